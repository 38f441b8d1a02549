#pragma once
// SDL wakes its own event wait by sending a message to the window over a
// second display connection. When such a message is still on its way as the
// window is destroyed (the close box, the end of the program), the X server
// answers with a BadWindow error, and Xlib's default answer to an error is to
// end the process. The guard lets exactly that error pass and hands every
// other error to the handler that was there before.
namespace x11guard {

// Installs the guard when the X11 video driver is in use; once per process.
void Install();

}  // namespace x11guard
