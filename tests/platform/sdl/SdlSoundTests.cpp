// Sounds through SDL's disk audio driver, which writes what it plays to a
// file at the pace a sound card would take it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "CSdlSound.h"
#include "SdlTestSupport.h"

namespace {

// A mono 16-bit WAVE file of nSamples samples, each made from nSeed and its index.
std::string Wave(int nSamples, int nSeed, int nRate = 22050) {
  auto put32 = [](std::string& s, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  };
  auto put16 = [](std::string& s, unsigned n) {
    s.push_back(static_cast<char>(n & 0xFF));
    s.push_back(static_cast<char>((n >> 8) & 0xFF));
  };
  std::string s = "RIFF";
  put32(s, 36 + nSamples * 2);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, 1);
  put32(s, nRate);
  put32(s, nRate * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, nSamples * 2);
  for (int i = 0; i < nSamples; ++i) put16(s, static_cast<unsigned>((i * 7 + nSeed * 1000 + 1) & 0x7FFF));
  return s;
}

std::string Samples(const std::string& wave, std::size_t nFrom, std::size_t nBytes) {
  return wave.substr(44 + nFrom, nBytes);
}

class SdlSound : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = sdltest::ScratchDir("sound");
    m_file = m_dir / "played.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "5", 1);
  }
  void TearDown() override {
    m_pSound.reset();
    SDL_Quit();
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    if (!HasFailure()) std::filesystem::remove_all(m_dir);
  }
  void Play(const std::string& wave, std::int64_t nNow = 0) {
    m_pSound->Play(reinterpret_cast<const std::uint8_t*>(wave.data()), wave.size(), nNow);
  }
  bool PlayedContains(const std::string& bytes) {
    return sdltest::WaitFor([&] { return sdltest::ReadFile(m_file).find(bytes) != std::string::npos; });
  }

  std::filesystem::path m_dir, m_file;
  std::unique_ptr<CSdlSound> m_pSound = std::make_unique<CSdlSound>();
};

TEST_F(SdlSound, AWaveFromMemoryIsPlayedWhole) {
  const std::string wave = Wave(3000, 1);
  Play(wave);
  EXPECT_TRUE(PlayedContains(Samples(wave, 0, 6000)));
}

TEST_F(SdlSound, ANewSoundCutsOffTheOnePlaying) {
  const std::string longWave = Wave(22050 * 4, 2);  // four seconds
  const std::string shortWave = Wave(2000, 3);
  Play(longWave);
  Play(shortWave);
  EXPECT_TRUE(PlayedContains(Samples(shortWave, 0, 4000)));
  // Give the long one time to have been heard to its end, had it gone on.
  SDL_Delay(200);
  EXPECT_EQ(sdltest::ReadFile(m_file).find(Samples(longWave, longWave.size() - 44 - 2000, 2000)), std::string::npos);
}

TEST_F(SdlSound, BrokenOrMissingSoundsAreSilent) {
  const std::string wave = Wave(500, 4);
  Play(std::string("RIFF\x10\0\0\0WAVEjunk", 16));
  Play(wave.substr(0, 30));
  m_pSound->Play(nullptr, 100, 0);
  m_pSound->Play(reinterpret_cast<const std::uint8_t*>(wave.data()), 0, 0);
  // Still able to play afterwards.
  Play(wave);
  EXPECT_TRUE(PlayedContains(Samples(wave, 0, 1000)));
}

TEST_F(SdlSound, SoundsOfAnotherRateAreConvertedToTheDevice) {
  Play(Wave(1000, 5));  // the device opens at 22050 Hz
  const std::string fast = Wave(4410, 6, 44100);
  Play(fast);
  // Half as many samples come out; the file grows by about that much.
  EXPECT_TRUE(sdltest::WaitFor([&] { return sdltest::ReadFile(m_file).size() >= 2000 + 4410; }));
}

TEST_F(SdlSound, TheDeviceClosesAfterAQuietSpell) {
  Play(Wave(200, 7), 1000);
  std::int64_t nNext = m_pSound->Tick(1000);
  EXPECT_GT(nNext, 1000);
  // Once the queue has played out, a call at the asked time closes it.
  EXPECT_TRUE(sdltest::WaitFor([&] { return m_pSound->Tick(nNext + 100000) == -1; }));
  EXPECT_EQ(m_pSound->Tick(nNext + 200000), -1);
}

TEST(SdlSoundFallback, WithoutAnyDeviceNothingFails) {
  // A driver name that does not exist: the sound falls back to the dummy driver.
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    CSdlSound sound;
    const std::string wave = Wave(100, 8);
    sound.Play(reinterpret_cast<const std::uint8_t*>(wave.data()), wave.size(), 0);
    sound.Play(reinterpret_cast<const std::uint8_t*>(wave.data()), wave.size(), 10);
  }
  SDL_Quit();
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
