#pragma once
// Key caps of the on-screen keyboard in their four looks.
#include "../../platform/gfx/CPixelImage.h"
#include "KeyCapTable.h"

enum class KeyLook { kNormal, kPressed, kWrong, kNext };

namespace keycapart {

// The cap of key in look, nWidth x nHeight, its corners in the keyboard's
// case colour so it sits seamlessly over the keyboard picture.
CPixelImage Draw(const KeyCap& key, KeyLook look, int nWidth, int nHeight);

// The greyed Shift cap (kept with the caps, not shown by the keyboard).
CPixelImage DrawGreyedShift(int nWidth, int nHeight);

}  // namespace keycapart
