#pragma once
// The keyboard picture under the key windows, and the cap pictures it is
// made of.
#include <map>

#include "../../platform/gfx/CPixelImage.h"
#include "KeyCapTable.h"

namespace keyboardart {

constexpr int kWidth = 499;
constexpr int kHeight = 162;
// Where the Q key's top-left corner lies in the picture: the keyboard draws
// the picture at (origin x - 50, origin y - 33).
constexpr int kOriginX = 50;
constexpr int kOriginY = 33;

// Size of the cap picture of a key: its own rectangle's, so wide keys are
// drawn 1:1 rather than stretched from a square cap. A picture shared by keys
// of different widths (Ctrl) takes the first key's size.
Size CapSize(const KeyCap& key);

// Every cap picture by number, in all looks.
std::map<int, CPixelImage> DrawAllCaps();

// The whole keyboard: the case with every key in its normal look, each cap
// laid into its rectangle exactly as its key window draws it.
CPixelImage DrawKeyboard(const std::map<int, CPixelImage>& caps);

}  // namespace keyboardart
