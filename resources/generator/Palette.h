#pragma once
// The colours every generated picture is drawn from: the page colour and its
// neighbours, so the pictures sit well on the program's pages.
#include "../../platform/gfx/Geometry.h"

namespace palette {

constexpr Color kPage = Rgb(0x53, 0x53, 0x96);       // content pages and the English menu bar
constexpr Color kPageLight = Rgb(0x67, 0x67, 0xC8);  // the Wubi menu bar
constexpr Color kPageDark = Rgb(0x3A, 0x3A, 0x76);
constexpr Color kPageDeep = Rgb(0x24, 0x24, 0x52);
constexpr Color kNight = Rgb(0x16, 0x16, 0x38);
constexpr Color kCaption = Rgb(0x83, 0x56, 0xBE);    // the main window's caption
constexpr Color kBody = Rgb(0x64, 0x7B, 0xF4);       // the main window's body
constexpr Color kLavender = Rgb(0xE6, 0xC8, 0xFE);
constexpr Color kPeach = Rgb(0xFF, 0xC8, 0x96);      // list text
constexpr Color kGold = Rgb(0xF2, 0xC8, 0x4B);
constexpr Color kGreen = Rgb(0x5E, 0xD0, 0x5E);
constexpr Color kRed = Rgb(0xE0, 0x4C, 0x5C);
constexpr Color kMagenta = Rgb(0xFF, 0x00, 0xFF);
constexpr Color kInk = Rgb(0x23, 0x23, 0x4F);        // legends on light caps
constexpr Color kKeyboardCase = Rgb(0x2A, 0x2A, 0x50);

}  // namespace palette
