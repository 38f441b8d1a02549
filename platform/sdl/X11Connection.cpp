/*
 * Asks Xlib about the X server; built without X11 support, both functions give their answers for
 * no server.
 */
#include "X11Connection.h"

#ifdef DACTYRA_HAVE_X11
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace x11connection {

int DisplayFd(SDL_Window* pWindow) {
#if defined(DACTYRA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in before the call.
  SDL_VERSION(&info.version);
  if (!pWindow || !SDL_GetWindowWMInfo(pWindow, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
#else
  (void)pWindow;
  return -1;
#endif
}

double ScreenDpi() {
#ifdef DACTYRA_HAVE_X11
  Display* pDisplay = XOpenDisplay(nullptr);
  if (pDisplay == nullptr) return 0;
  const int nScreen = DefaultScreen(pDisplay);
  const int nMm = DisplayWidthMM(pDisplay, nScreen);
  const int nPixels = DisplayWidth(pDisplay, nScreen);
  XCloseDisplay(pDisplay);
  // 1920 pixels over 508 mm give 96; an unreported width gives 0 instead of a division by zero.
  return nMm > 0 ? nPixels * 25.4 / nMm : 0;
#else
  return 0;
#endif
}

}  // namespace x11connection
