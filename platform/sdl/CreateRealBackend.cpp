// The real window of this build is the SDL2 one.
#include <errno.h>

#include <cstdlib>

#include "../runner/RealBackend.h"
#include "CSdlBackend.h"

std::unique_ptr<CBackend> CreateRealBackend(const RealBackendOptions& options, std::string& strProblem) {
  SdlBackendOptions sdl;
  sdl.m_window = options.m_window;
  sdl.m_scale = options.m_scale;
  sdl.m_bAutoScale = options.m_bAutoScale;
  sdl.m_smallest = options.m_smallest;
  // The window is named after the program, so the desktop (and a test
  // looking for it) can tell which it is.
  sdl.m_strTitle = program_invocation_short_name;
  // Benchmarks ask for the presenting times through the environment.
  if (const char* psz = std::getenv("DACTYRA_TIMING_LOG")) sdl.m_strTimingLog = psz;
  return CSdlBackend::Create(sdl, strProblem);
}

void ShowRefusalBox(const std::string& strTitle, const std::string& strTextUtf8) {
  ShowStandaloneMessageBox(strTitle, strTextUtf8);
}
