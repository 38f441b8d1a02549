#pragma once
// Something a picture can be drawn on the same way whatever it is: the
// painter of a screen or a bitmap, or a vector file. Filled rectangles,
// round-cornered ones and text in the program's fonts; text is measured
// and placed by the font engine on every surface, so all come out alike.
#include <string_view>

#include "CTextFont.h"
#include "Geometry.h"

class CSurface {
 public:
  virtual ~CSurface() = default;

  virtual void FillRect(const Rect& rc, Color c) = 0;
  // A rectangle whose corners are quarter circles of radius nRadius.
  virtual void FillRoundRect(const Rect& rc, int nRadius, Color c) = 0;
  // GBK text on one line, its cell's top-left at (x, y), the background left as it is.
  virtual void Text(int x, int y, std::string_view gbk, const CTextFont& font, Color c) = 0;

  // The width of text in font, the same on every surface.
  static int TextWidth(const CTextFont& font, std::string_view gbk);
  // The outline of rc, nWidth pixels wide, inside it.
  void Frame(const Rect& rc, int nWidth, Color c);

 protected:
  // How far row y (0 at the top) of a round-cornered rectangle nHeight high
  // starts inside its straight sides.
  static int CornerInset(int y, int nHeight, int nRadius);
};
