/*
 * Measures text through the shared font engine and builds frames and round corners from plain rows
 * and rectangles.
 */
#include "CSurface.h"

#include <algorithm>
#include <cmath>

#include "CFontEngine.h"

int CSurface::TextWidth(const CTextFont& font, std::string_view gbk) {
  return CFontEngine::Instance().TextWidth(font, gbk);
}

void CSurface::Frame(const Rect& rc, int nWidth, Color c) {
  // Capped at half of each side so that opposite bars never overlap.
  const int w = std::min({nWidth, rc.Width() / 2, rc.Height() / 2});
  if (w <= 0) return;
  FillRect({rc.left, rc.top, rc.right, rc.top + w}, c);
  FillRect({rc.left, rc.bottom - w, rc.right, rc.bottom}, c);
  FillRect({rc.left, rc.top + w, rc.left + w, rc.bottom - w}, c);
  FillRect({rc.right - w, rc.top + w, rc.right, rc.bottom - w}, c);
}

int CSurface::CornerInset(int y, int nHeight, int nRadius) {
  const int r = std::min(nRadius, nHeight / 2);
  const int nFromEdge = std::min(y, nHeight - 1 - y);
  if (r <= 0 || nFromEdge >= r) return 0;
  // The circle's width at the row's middle.
  const double dy = r - nFromEdge - 0.5;
  // With radius 4 and height 20, row 0 has dy 3.5 and inset 2, row 1 inset 1, row 2 none.
  return static_cast<int>(std::lround(r - std::sqrt(std::max(0.0, double(r) * r - dy * dy))));
}
