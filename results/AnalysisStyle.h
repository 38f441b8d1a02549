#pragma once
// The colours and fonts of the analysis page, in the look of the other
// content pages: light violet text on the page's blue, warm headings.
#include "platform/gfx/CTextFont.h"
#include "platform/gfx/Geometry.h"

namespace analysisstyle {

constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr Color kText = Rgb(0xE6, 0xC8, 0xFE);
constexpr Color kHeading = Rgb(0xEB, 0xD7, 0x9B);
constexpr Color kAxis = Rgb(0xC8, 0xC8, 0xE8);
constexpr Color kGrid = Rgb(0x66, 0x66, 0xA8);
constexpr Color kSpeed = Rgb(0x50, 0xE8, 0x68);
constexpr Color kAccuracy = Rgb(0xFF, 0xC0, 0x30);
constexpr Color kMinutes = Rgb(0x8C, 0xB4, 0xFF);
// A key or finger pressed too few times to judge: neither green nor red.
constexpr Color kTooFew = Rgb(0xA8, 0xA8, 0xB4);
// The Wubi key drills' speed, in keys a minute beside the characters'.
constexpr Color kDrillSpeed = Rgb(0x60, 0xD8, 0xF0);
// The steadiness of each exercise (0-100), on the accuracy's axis.
constexpr Color kSteadiness = Rgb(0xF0, 0x88, 0xD8);
// The daily goal's ring: the part done, the part still to do.
constexpr Color kGoalDone = Rgb(0x50, 0xE8, 0x68);
constexpr Color kGoalLeft = Rgb(0x6E, 0x6E, 0xB4);
// The forecast's fitted curve and its target.
constexpr Color kCurve = Rgb(0xEB, 0xD7, 0x9B);
constexpr Color kTarget = Rgb(0xFF, 0xC0, 0x30);
// Side of the square dot on each exercise of the progress chart.
constexpr int kDot = 5;

inline CTextFont TitleFont() { return SongFont(16, 700); }
inline CTextFont HeadingFont() { return SongFont(14, 700); }
inline CTextFont TextFont() { return SongFont(14); }
inline CTextFont SmallFont() { return SongFont(12); }

}  // namespace analysisstyle
