#include "PageDrawing.h"

namespace pagedraw {

void PaintPageFrame(CPainter& dc, const Rect& rc, Color background) {
  dc.FillRect(rc, background);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rc.Deflate(5), kEdgeSunkenInner);
}

void DrawShadowed(CPainter& dc, const Rect& rc, std::string_view gbk, const CTextFont& font, Color text,
                  Color shadow, int nOffset, unsigned nFlags) {
  dc.DrawText(rc.Offset(nOffset, nOffset), gbk, font, nFlags, shadow, BkMode::kTransparent);
  dc.DrawText(rc, gbk, font, nFlags, text, BkMode::kTransparent);
}

}  // namespace pagedraw
