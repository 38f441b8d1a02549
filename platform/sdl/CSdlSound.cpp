#include "CSdlSound.h"

#include <SDL2/SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
// How long the device stays open after a sound, so a quick run of sounds
// (menu clicks, wrong keys) does not reopen it every time.
constexpr std::int64_t kQuietCloseMs = 1500;

// The drivers that talk to the hardware directly start even where there is
// no such hardware and then fill standard error with complaints when a
// device is opened; they are tried only where their device files exist.
bool IsWorthTrying(const char* pszName) {
  if (!pszName) return false;
  const std::string strName = pszName;
  if (strName == "disk" || strName == "dummy") return false;
  // sndio falls back to the sound card when no sndio server runs.
  if (strName == "alsa" || strName == "sndio") return ::access("/dev/snd", F_OK) == 0;
  if (strName == "dsp") return ::access("/dev/dsp", F_OK) == 0;
  return true;
}

}  // namespace

CSdlSound::~CSdlSound() {
  CloseDevice();
  if (m_bSubsystem)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  else if (m_bAudio)
    SDL_AudioQuit();
}

void CSdlSound::Init() {
  if (m_bInitTried) return;
  m_bInitTried = true;
  if (std::getenv("SDL_AUDIODRIVER")) {
    // The driver asked for (tests use the disk driver) or nothing.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      m_bSubsystem = true;
      m_bAudio = true;
      return;
    }
  } else {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
      const char* pszName = SDL_GetAudioDriver(i);
      if (IsWorthTrying(pszName) && SDL_AudioInit(pszName) == 0) {
        m_bAudio = true;
        return;
      }
    }
  }
  // No driver would start: the dummy driver takes the sounds and plays nothing.
  if (SDL_AudioInit("dummy") == 0) {
    m_bAudio = true;
    m_bDummy = true;
  }
}

bool CSdlSound::OpenDevice(const SDL_AudioSpec& wanted) {
  SDL_AudioSpec got{};
  m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (m_nDevice == 0) return false;
  m_spec = got;
  SDL_PauseAudioDevice(m_nDevice, 0);
  return true;
}

bool CSdlSound::OpenWithFallback(const SDL_AudioSpec& wanted) {
  if (OpenDevice(wanted)) return true;
  if (m_bDummy) return false;
  // A driver that starts but has no device behind it (no sound server, no
  // card): the dummy driver from now on.
  SDL_AudioQuit();
  m_bDummy = true;
  if (SDL_AudioInit("dummy") != 0) return false;
  return OpenDevice(wanted);
}

void CSdlSound::CloseDevice() {
  if (m_nDevice == 0) return;
  SDL_CloseAudioDevice(m_nDevice);
  m_nDevice = 0;
  m_nEndsMs = -1;
}

bool CSdlSound::Queue(const std::uint8_t* pSamples, std::uint32_t nBytes, const SDL_AudioSpec& spec) {
  SDL_AudioCVT cvt;
  int nBuild = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, m_spec.format, m_spec.channels,
                                 m_spec.freq);
  if (nBuild < 0) return false;
  if (nBuild == 0) return SDL_QueueAudio(m_nDevice, pSamples, nBytes) == 0;
  std::vector<std::uint8_t> arrBuf(static_cast<std::size_t>(nBytes) * cvt.len_mult);
  std::copy(pSamples, pSamples + nBytes, arrBuf.begin());
  cvt.buf = arrBuf.data();
  cvt.len = static_cast<int>(nBytes);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  return SDL_QueueAudio(m_nDevice, cvt.buf, static_cast<Uint32>(cvt.len_cvt)) == 0;
}

void CSdlSound::Play(const std::uint8_t* pData, std::size_t nSize, std::int64_t nNowMs) {
  Init();
  if (!m_bAudio || !pData || nSize == 0 || nSize > 0x7FFFFFFF) return;
  SDL_RWops* pRw = SDL_RWFromConstMem(pData, static_cast<int>(nSize));
  if (!pRw) return;
  SDL_AudioSpec spec{};
  Uint8* pSamples = nullptr;
  Uint32 nBytes = 0;
  if (!SDL_LoadWAV_RW(pRw, 1, &spec, &pSamples, &nBytes)) return;
  if (m_nDevice == 0) {
    SDL_AudioSpec wanted = spec;
    wanted.samples = 1024;
    wanted.callback = nullptr;
    if (!OpenWithFallback(wanted)) {
      SDL_FreeWAV(pSamples);
      return;
    }
  }
  // The sound playing stops where it is.
  SDL_ClearQueuedAudio(m_nDevice);
  if (Queue(pSamples, nBytes, spec)) {
    const std::int64_t nBytesPerSecond =
        static_cast<std::int64_t>(m_spec.freq) * m_spec.channels * (SDL_AUDIO_BITSIZE(m_spec.format) / 8);
    const Uint32 nQueued = SDL_GetQueuedAudioSize(m_nDevice);
    m_nEndsMs = nNowMs + (nBytesPerSecond > 0 ? nQueued * 1000 / nBytesPerSecond : 0);
  }
  SDL_FreeWAV(pSamples);
}

std::int64_t CSdlSound::Tick(std::int64_t nNowMs) {
  if (m_nDevice == 0) return -1;
  const std::int64_t nCloseAt = m_nEndsMs + kQuietCloseMs;
  if (nNowMs < nCloseAt) return nCloseAt;
  if (SDL_GetQueuedAudioSize(m_nDevice) > 0) return nNowMs + kQuietCloseMs;
  CloseDevice();
  return -1;
}
