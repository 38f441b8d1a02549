#include "X11ErrorGuard.h"

#include <SDL2/SDL_video.h>

#include <cstring>

#ifdef DACTYRA_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace x11guard {

#ifdef DACTYRA_HAVE_X11
namespace {

// Set once, before any error can arrive, and never changed: the process has
// one Xlib error handler, so the guard's link to the previous one is global too.
XErrorHandler g_pPrevious = nullptr;

int OnXError(Display* pDisplay, XErrorEvent* pError) {
  if (pError->error_code == BadWindow && pError->request_code == X_SendEvent) return 0;
  return g_pPrevious ? g_pPrevious(pDisplay, pError) : 0;
}

}  // namespace

void Install() {
  static bool s_bInstalled = false;
  const char* pszDriver = SDL_GetCurrentVideoDriver();
  if (s_bInstalled || !pszDriver || std::strcmp(pszDriver, "x11") != 0) return;
  s_bInstalled = true;
  g_pPrevious = XSetErrorHandler(OnXError);
}
#else
void Install() {}
#endif

}  // namespace x11guard
