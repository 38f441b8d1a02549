#pragma once
// Drawing shared by the lesson pages: the page frame (background inside a
// raised outer and a sunken inner edge) and shadowed text.
#include <string>
#include <string_view>

#include "platform/gfx/CPainter.h"

namespace pagedraw {

constexpr Color kPageBackground = Rgb(0x53, 0x53, 0x96);

// Fills rc with the page background (an exercise page: its colour scheme's),
// a raised outer edge around it and a sunken inner edge 5 pixels inside.
void PaintPageFrame(CPainter& dc, const Rect& rc, Color background = kPageBackground);

// The text's lines in a box nWidth wide in font, by the program's own
// wrapping rule (engines/TextWrap: no Latin word cut or parted from the
// character after it, no line opening with closing punctuation), one line
// a line feed.
std::string WrapToBox(std::string_view gbk, int nWidth, const CTextFont& font);

// The text drawn twice with a transparent background: first in the shadow
// colour moved nOffset pixels right and down, then in its own colour. With
// kDtWordBreak it wraps as WrapToBox does ('&' is then shown as it is).
void DrawShadowed(CPainter& dc, const Rect& rc, std::string_view gbk, const CTextFont& font, Color text,
                  Color shadow, int nOffset, unsigned nFlags = kDtWordBreak);

}  // namespace pagedraw
