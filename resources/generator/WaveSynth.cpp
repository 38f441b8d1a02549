/*
 * Builds two short sounds sample by sample from a time in seconds and wraps 16-bit samples in a
 * WAVE header. Both generators compute a double near -1..1, shape it with envelopes and pass it
 * through ToSample. EncodeWave then writes header and samples low byte first through the Put
 * helpers, independent of the machine's byte order.
 */
#include "WaveSynth.h"

#include <algorithm>
#include <cmath>

namespace wavesynth {

namespace {

constexpr double kPi = 3.14159265358979323846;

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Low half first, matching Put16: 0x12345678 becomes 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Copies exactly four characters without a terminator, so sz must hold at least four; "fmt " needs
// its trailing space.
void PutTag(std::vector<std::uint8_t>& out, const char* sz) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(sz[i]));
}

// Clamping comes before scaling, so a loud mix flattens at the limit instead of wrapping to the
// opposite sign. The result lies in -32767..32767.
std::int16_t ToSample(double v) {
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// A fixed linear congruential sequence, so the noise is the same on every build.
class CNoise {
 public:
  double Next() {
    m_nState = m_nState * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give 0 up to just under 1, which is stretched to -1 up to
    // just under 1.
    return static_cast<double>(m_nState >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

 private:
  std::uint32_t m_nState = 0x2545F491u;
};

}  // namespace

std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& arrSamples, int nRate) {
  const std::uint32_t nData = static_cast<std::uint32_t>(arrSamples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + nData);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 + nData - 8.
  Put32(out, 36 + nData);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(nRate));
  // Bytes per second: 22050 samples of two bytes make 44100.
  Put32(out, static_cast<std::uint32_t>(nRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, nData);
  for (std::int16_t s : arrSamples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

std::vector<std::int16_t> SoftClick() {
  // A wooden tick: a damped 1.9 kHz tone over a brief noise transient, with a
  // low body at 420 Hz; quiet, so it never startles.
  const int n = kSampleRate * 40 / 1000;
  std::vector<std::int16_t> out(static_cast<std::size_t>(n));
  CNoise noise;
  double lowPassed = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The ramp starts the first sample at zero, and fadeOut brings the last ones down near zero,
    // so neither end jumps.
    const double attack = std::min(1.0, t / 0.0008);
    const double tone = std::sin(2 * kPi * 1900 * t) * std::exp(-t / 0.006);
    const double body = std::sin(2 * kPi * 420 * t) * std::exp(-t / 0.011) * 0.6;
    // A one-pole low-pass: each step moves 35% of the way to the new noise value, dulling the
    // hiss. Its state must carry over between samples.
    lowPassed += (noise.Next() - lowPassed) * 0.35;
    const double tick = lowPassed * std::exp(-t / 0.0015) * 0.8;
    const double fadeOut = std::min(1.0, (0.040 - t) / 0.004);
    out[static_cast<std::size_t>(i)] = ToSample(0.33 * attack * fadeOut * (tone + body + tick));
  }
  return out;
}

std::vector<std::int16_t> ErrorBuzz() {
  // Two slightly detuned band-limited square waves near 150 Hz: a short,
  // unmistakable "no" without being harsh.
  const int n = kSampleRate * 120 / 1000;
  std::vector<std::int16_t> out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    // Odd harmonics at 1/k strength approximate a square wave. Stopping at 11 keeps the highest at
    // 157 * 11 = 1727 Hz, far below half the sample rate, so nothing aliases.
    for (int k = 1; k <= 11; k += 2) {
      v += std::sin(2 * kPi * 150 * k * t) / k;
      v += std::sin(2 * kPi * 157 * k * t) / k * 0.7;
    }
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (0.120 - t) / 0.025);
    out[static_cast<std::size_t>(i)] = ToSample(0.25 * attack * release * v);
  }
  return out;
}

}  // namespace wavesynth
