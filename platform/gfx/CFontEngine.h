#pragma once
// Measures and renders text in the program's three faces. The program asks for
// widths through here when it lays text out (the typing line), so layout does
// not need a painter.
#include <string>
#include <string_view>
#include <vector>

#include "CGlyph.h"
#include "CTextFont.h"
#include "Geometry.h"

class CFontEngine {
 public:
  // The one engine of the process (it owns the FreeType library and the glyph cache).
  static CFontEngine& Instance();

  // Width in pixels of one character: a single byte (code < 256) or a GBK
  // double-byte character given as (lead << 8) | trail.
  virtual int CharWidth(const CTextFont& font, unsigned nCode) = 0;
  // Width of a GBK byte string on one line.
  virtual int TextWidth(const CTextFont& font, std::string_view gbk) = 0;
  // The cell height the font was created with (what the platform's GetObject
  // reads back as the font height).
  virtual int LineHeight(const CTextFont& font) = 0;
  // Average character width as the dialog-unit conversion uses it: the mean
  // advance of the 52 ASCII letters, rounded.
  virtual int AverageCharWidth(const CTextFont& font) = 0;

  // --- used by the painter ---
  // Distance from the cell top to the baseline.
  virtual int Ascent(const CTextFont& font) = 0;
  // The em of the font's first face in pixels, what a vector file gives as
  // its font size.
  virtual int EmSize(const CTextFont& font) = 0;
  // The cached glyph of a Unicode character (never null: characters no face
  // has come back as a framed placeholder box). The cache is bounded, so the
  // glyph is valid for the next thousand lookups at least: long enough to
  // draw or measure it, not to keep.
  virtual const CGlyph& GetGlyph(const CTextFont& font, char32_t code) = 0;

  // The scale of the screen text is drawn on: the glyph cache is bounded by
  // the bytes a few screens' glyphs take at that scale.
  virtual void SetScreenScale(PixelScale scale) = 0;

  // Looks for the faces the program's fonts are drawn with. Adds one line to
  // arrProblems for each family no installed font provides, naming the
  // Debian package that does. False when no face at all was found, so no
  // text could be drawn.
  virtual bool CheckFaces(std::vector<std::string>& arrProblems) = 0;

 protected:
  virtual ~CFontEngine() = default;
};
