/*
 * Draws the raised and sunken page border, and text with a shadow behind it. Text to be wrapped is
 * broken by WrapToBox first, measured in the font it is drawn with, so the painter gets finished
 * lines.
 */
#include "PageDrawing.h"

#include "engines/TextWrap.h"
#include "platform/gfx/CFontEngine.h"

namespace pagedraw {

void PaintPageFrame(CPainter& dc, const Rect& rc, Color background) {
  dc.FillRect(rc, background);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rc.Deflate(5), kEdgeSunkenInner);
}

std::string WrapToBox(std::string_view gbk, int nWidth, const CTextFont& font) {
  CFontEngine& fonts = CFontEngine::Instance();
  const std::vector<std::string> arrLines =
      textwrap::WrapToWidth(gbk, nWidth, [&fonts, &font](std::string_view run) { return fonts.TextWidth(font, run); });
  std::string out;
  for (std::size_t i = 0; i < arrLines.size(); ++i) {
    if (i > 0) out += '\n';
    out += arrLines[i];
  }
  return out;
}

void DrawShadowed(CPainter& dc, const Rect& rc, std::string_view gbk, const CTextFont& font, Color text,
                  Color shadow, int nOffset, unsigned nFlags) {
  std::string strWrapped;
  if (nFlags & kDtWordBreak) {
    // The painter only breaks where the lines end.
    strWrapped = WrapToBox(gbk, rc.Width(), font);
    // gbk now views strWrapped, which is declared outside the if so that it outlives both draws.
    gbk = strWrapped;
    nFlags = (nFlags & ~kDtWordBreak) | kDtNoPrefix;
  }
  // The shadow goes first so that the text covers it where they overlap.
  dc.DrawText(rc.Offset(nOffset, nOffset), gbk, font, nFlags, shadow, BkMode::kTransparent);
  dc.DrawText(rc, gbk, font, nFlags, text, BkMode::kTransparent);
}

}  // namespace pagedraw
