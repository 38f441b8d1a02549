#pragma once
// Colours shared by the exercise windows.
#include "../platform/gfx/Geometry.h"

namespace practice_colors {

constexpr Color kPanel = Rgb(0x53, 0x53, 0x96);     // backgrounds of the line, the panel and the dial sectors
constexpr Color kUntyped = Rgb(0xC8, 0xFF, 0xFF);
constexpr Color kCorrect = Rgb(0x00, 0xFF, 0x00);
constexpr Color kWrong = Rgb(0xFF, 0x9B, 0x7D);
constexpr Color kMarked = Rgb(0xFF, 0xFF, 0x00);    // a missed space or line end
constexpr Color kWhite = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kDotFilled = Rgb(0x00, 0xFF, 0x00);
constexpr Color kDotEmpty = Rgb(0x00, 0x00, 0xFF);
constexpr Color kClockText = Rgb(0xFF, 0xFF, 0x00);
constexpr Color kClockLabel = Rgb(0x69, 0xFF, 0x37);
constexpr Color kDialRim = Rgb(0x5A, 0x34, 0x1E);

}  // namespace practice_colors
