/*
 * Draws the shadow first so that the text covers it; an offset of 2 moves 20, 25 to 22, 27.
 */
#include "ShadowText.h"

namespace shadowtext {

void Draw(CPainter& dc, const Rect& rc, std::string_view gbk, const CTextFont& font, Color text, Color shadow,
          int nOffset) {
  dc.DrawText(rc.Offset(nOffset, nOffset), gbk, font, kDtWordBreak, shadow, BkMode::kTransparent);
  dc.DrawText(rc, gbk, font, kDtWordBreak, text, BkMode::kTransparent);
}

}  // namespace shadowtext
