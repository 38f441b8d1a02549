#pragma once
// Plays WAVE file images asynchronously, one at a time: a new sound cuts off
// the one playing. Every failure is silent. Without a sound server the audio
// falls back to the dummy driver, so the program never waits for a device
// and never fails for want of one. The device is closed again after a short
// quiet spell, so an idle program has no audio thread running.
#include <SDL2/SDL_audio.h>

#include <cstddef>
#include <cstdint>

class CSdlSound {
 public:
  CSdlSound() = default;
  ~CSdlSound();
  CSdlSound(const CSdlSound&) = delete;
  CSdlSound& operator=(const CSdlSound&) = delete;

  // Brings the audio driver up (without opening a device). Cheap to call
  // again; the first call may take a few milliseconds.
  void Init();
  void Play(const std::uint8_t* pData, std::size_t nSize, std::int64_t nNowMs);
  // Closes the device once the last sound has ended and the quiet spell is
  // over. Returns the clock time it wants to be called again, or -1.
  std::int64_t Tick(std::int64_t nNowMs);

 private:
  bool OpenDevice(const SDL_AudioSpec& wanted);
  bool OpenWithFallback(const SDL_AudioSpec& wanted);
  void CloseDevice();
  bool Queue(const std::uint8_t* pSamples, std::uint32_t nBytes, const SDL_AudioSpec& spec);

  bool m_bInitTried = false;
  bool m_bSubsystem = false;  // started through SDL_InitSubSystem
  bool m_bAudio = false;
  bool m_bDummy = false;
  SDL_AudioDeviceID m_nDevice = 0;
  SDL_AudioSpec m_spec{};
  std::int64_t m_nEndsMs = -1;  // when the queued sound has played out
};
