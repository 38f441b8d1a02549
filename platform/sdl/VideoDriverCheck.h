#pragma once
// Whether SDL's choice of video driver leaves the program without a screen.
// With no display to talk to, SDL falls back to drivers that draw into
// memory; a window there is never seen and never gets a key, so the program
// would run unseen until killed. Asked for by name they are what the caller
// wants (tests, benchmarks).
#include <string_view>

namespace sdlvideo {

// strDriver: the driver SDL started; strAsked: the SDL_VIDEODRIVER setting
// (one name or a comma-separated list; empty when unset).
bool MeansNoScreen(std::string_view strDriver, std::string_view strAsked);

}  // namespace sdlvideo
