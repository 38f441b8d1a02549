#pragma once
// The file descriptor of the window's X server connection, so the event
// wait can sleep on it directly. SDL's own wait wakes itself by sending a
// message to the window over a second connection; one still on its way when
// the window is destroyed makes the server answer with an error that Xlib,
// as SDL shuts down, reports by ending the process. Waiting here sends none.
#include <SDL2/SDL_video.h>

namespace x11connection {

// -1 when the window is not on an X server (other video drivers).
int DisplayFd(SDL_Window* pWindow);

// The density of the X server's first screen in dots an inch, from its size
// in millimetres (what xdpyinfo calls its resolution), for when SDL finds
// none (its outputs report no size, as Xvfb's); 0 without an X server.
double ScreenDpi();

}  // namespace x11connection
