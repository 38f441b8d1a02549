#pragma once
// The pixel scale a real screen is drawn at. A density of more than 1.5 x
// 96 dots an inch makes the interface too small to read at one pixel a
// pixel: --scale auto then takes the step nearest the density, but never
// one that leaves the program less room than its smallest layout, and never
// one that makes a window larger than the display.
#include <string>
#include <string_view>

#include "../gfx/Geometry.h"

namespace displayscale {

// Above this density (dots an inch) auto scaling starts.
constexpr double kAutoFromDpi = 1.5 * 96.0;

// dDpi: the display's density (0 or less when unknown); display: its size in
// pixels; window: the window's layout size (0 x 0 for full screen);
// smallest: the smallest layout the program accepts (0 x 0 for any).
PixelScale Auto(double dDpi, Size display, Size window, Size smallest);

// The largest scale (at most asked) at which a full screen of display
// pixels still gives at least smallest layout pixels, or a window of window
// layout pixels still fits display; 1 when none does.
PixelScale LargestFitting(PixelScale asked, Size display, Size window, Size smallest);

// "2", "1.5", "1.25": the scale as --scale takes it.
std::string Text(PixelScale scale);
// The other way: a number from 1 to 4 in quarter steps; false for anything else.
bool Parse(std::string_view str, PixelScale& scale);

}  // namespace displayscale
