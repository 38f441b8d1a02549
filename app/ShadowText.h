#pragma once
// Shadowed text: drawn word-wrapped twice with a transparent background,
// first in the shadow colour with the rectangle moved nOffset pixels right
// and down, then in the text colour in the rectangle itself.
#include <string_view>

#include "platform/gfx/CPainter.h"

namespace shadowtext {

void Draw(CPainter& dc, const Rect& rc, std::string_view gbk, const CTextFont& font, Color text, Color shadow,
          int nOffset);

}  // namespace shadowtext
