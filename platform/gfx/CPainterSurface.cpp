#include "CPainterSurface.h"

void CPainterSurface::FillRoundRect(const Rect& rc, int nRadius, Color c) {
  // Row by row: only the rows within the corners' reach are shorter.
  const int h = rc.Height();
  int y = 0;
  while (y < h) {
    const int nInset = CornerInset(y, h, nRadius);
    int nTo = y + 1;
    while (nTo < h && CornerInset(nTo, h, nRadius) == nInset) ++nTo;
    m_dc.FillRect({rc.left + nInset, rc.top + y, rc.right - nInset, rc.top + nTo}, c);
    y = nTo;
  }
}
