#pragma once
// The few ways the program draws bitmaps that need more than a plain copy:
// resource pictures stretched into a rectangle, and the caption's icon file
// drawn through its own mask. Every call loads, draws and frees; nothing is
// kept between calls. Our screen is true-colour, so there is no palette to
// realise.
#include <string>

#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

class CDibImage {
 public:
  // The resource picture nId; false (and bitmap untouched) when there is none.
  bool LoadResourceBitmap(int nId, CPixelImage& bitmap) const;
  // Stretches the whole resource picture into (l, t, r, b); nothing when the
  // resource is missing.
  void DrawResourceBitmap(int nId, CPainter& dc, int l, int t, int r, int b) const;
  void DrawResourceBitmap(int nId, CPainter& dc, const Rect& rc) const {
    DrawResourceBitmap(nId, dc, rc.left, rc.top, rc.right, rc.bottom);
  }
  // Reads a BMP file from disk; false for a missing, short or malformed file.
  bool LoadBmpFile(const std::string& path, CPixelImage& bitmap) const;
  // Draws a 36 x 18 file (left half the mask, right half the icon) as a
  // 19 x 19 icon at (1, 1). A file that cannot serve draws nothing.
  void DrawMaskedIconFile(CPainter& dc, const std::string& path) const;
};
