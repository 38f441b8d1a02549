#pragma once
// The program's two sounds, synthesised: 16-bit mono PCM WAVE files.
#include <cstdint>
#include <vector>

namespace wavesynth {

constexpr int kSampleRate = 22050;

// A RIFF/WAVE file around mono 16-bit samples.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& arrSamples, int nRate = kSampleRate);

// A short, soft click (about 40 ms): the menu and landing sound.
std::vector<std::int16_t> SoftClick();
// A short error buzz (about 120 ms): wrong keys and lesson titles.
std::vector<std::int16_t> ErrorBuzz();

}  // namespace wavesynth
