#pragma once
// Dialog units: a template's coordinates scale with its font. One horizontal
// unit is a quarter of the font's average character width, one vertical unit
// an eighth of its cell height; the font's points become pixels at 96 dpi.
#include "../gfx/CTextFont.h"
#include "../gfx/Geometry.h"

namespace dialogunits {

// Points to pixels at 96 dots per inch, rounded to the nearest pixel.
int PointsToPixels(int nPoints);

// The font a template names (face and points) as the program draws with it.
CTextFont DialogFont(FontFace face, int nPoints);

// cx = average character width, cy = cell height of the font, in pixels.
Size BaseUnits(const CTextFont& font);

// Scales and rounds the way the platform does (to the nearest pixel).
int MapX(int nUnits, const Size& base);
int MapY(int nUnits, const Size& base);
Rect MapRect(const Rect& rcUnits, const Size& base);

}  // namespace dialogunits
