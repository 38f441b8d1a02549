#include "DialogUnits.h"

#include "../gfx/CFontEngine.h"

namespace dialogunits {

namespace {

// a * b / c rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c) {
  const long long n = static_cast<long long>(a) * b;
  const long long q = (n >= 0 ? n + c / 2 : n - c / 2) / c;
  return static_cast<int>(q);
}

}  // namespace

int PointsToPixels(int nPoints) { return MulDiv(nPoints, 96, 72); }

CTextFont DialogFont(FontFace face, int nPoints) {
  // Templates give the character height in points; a negative height asks the
  // font layer for that em size, as the platform's dialog code does.
  return CTextFont{face, -PointsToPixels(nPoints), 400};
}

Size BaseUnits(const CTextFont& font) {
  CFontEngine& engine = CFontEngine::Instance();
  return {engine.AverageCharWidth(font), engine.LineHeight(font)};
}

int MapX(int nUnits, const Size& base) { return MulDiv(nUnits, base.cx, 4); }
int MapY(int nUnits, const Size& base) { return MulDiv(nUnits, base.cy, 8); }

Rect MapRect(const Rect& rcUnits, const Size& base) {
  return {MapX(rcUnits.left, base), MapY(rcUnits.top, base), MapX(rcUnits.right, base), MapY(rcUnits.bottom, base)};
}

}  // namespace dialogunits
