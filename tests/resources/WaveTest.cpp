// The two sounds: valid 16-bit PCM WAVE files of the right length, and the
// sound helper plays them through the desktop, silently skipping what is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "CDesktop.h"
#include "CHeadlessBackend.h"
#include "CResourceRegistry.h"

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
unsigned Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

struct WaveCase {
  int m_nId;
  int m_nMinMs;
  int m_nMaxMs;
};

class Waves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(Waves, HeaderIsPcm16AndLengthFits) {
  const std::uint8_t* p = nullptr;
  std::size_t n = 0;
  ASSERT_TRUE(resources::FindWave(GetParam().m_nId, p, n));
  ASSERT_GE(n, 44u);
  EXPECT_EQ(std::memcmp(p, "RIFF", 4), 0);
  EXPECT_EQ(Read32(p + 4), n - 8);
  EXPECT_EQ(std::memcmp(p + 8, "WAVE", 4), 0);
  EXPECT_EQ(std::memcmp(p + 12, "fmt ", 4), 0);
  EXPECT_EQ(Read32(p + 16), 16u);
  EXPECT_EQ(Read16(p + 20), 1u);  // PCM
  const unsigned nChannels = Read16(p + 22);
  const std::uint32_t nRate = Read32(p + 24);
  EXPECT_EQ(nChannels, 1u);
  EXPECT_EQ(Read32(p + 28), nRate * nChannels * 2);
  EXPECT_EQ(Read16(p + 32), nChannels * 2);
  EXPECT_EQ(Read16(p + 34), 16u);
  EXPECT_EQ(std::memcmp(p + 36, "data", 4), 0);
  const std::uint32_t nData = Read32(p + 40);
  ASSERT_EQ(nData, n - 44);
  const double ms = nData / 2.0 / nRate * 1000;
  EXPECT_GE(ms, GetParam().m_nMinMs);
  EXPECT_LE(ms, GetParam().m_nMaxMs);
  // Audible but never clipped, and it fades to silence at the end.
  int nPeak = 0;
  for (std::uint32_t i = 0; i < nData; i += 2) {
    nPeak = std::max(nPeak, std::abs(static_cast<int>(static_cast<std::int16_t>(Read16(p + 44 + i)))));
  }
  EXPECT_GT(nPeak, 3000);
  EXPECT_LT(nPeak, 32000);
  EXPECT_LT(std::abs(static_cast<int>(static_cast<std::int16_t>(Read16(p + n - 2)))), 400);
}

INSTANTIATE_TEST_SUITE_P(BothSounds, Waves, ::testing::Values(WaveCase{384, 30, 50}, WaveCase{388, 100, 140}));

TEST(SoundHelper, PlaysThroughTheDesktopAndSkipsMissingSounds) {
  resources::PlayWave(384);  // no desktop: nothing happens
  CHeadlessBackend backend({800, 600}, nullptr);
  CDesktop desktop(backend);
  resources::PlayWave(384);
  resources::PlayWave(388);
  EXPECT_EQ(backend.WavesPlayed(), 2);
  resources::PlayWave(385);
  resources::PlayWave(129);  // a picture, not a sound
  EXPECT_EQ(backend.WavesPlayed(), 2);
}

}  // namespace
