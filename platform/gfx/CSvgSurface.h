#pragma once
// A vector file (SVG) as a surface: rectangles as rectangles, text as text
// in the program's font families, placed character by character where the
// font engine puts them on screen, and the private glyphs, which no font
// has, as the strokes of their outlines.
#include <string>

#include "CSurface.h"

class CSvgSurface : public CSurface {
 public:
  // A picture of w x h units shown wMm x hMm large.
  CSvgSurface(int w, int h, double dWidthMm, double dHeightMm);

  void FillRect(const Rect& rc, Color c) override;
  void FillRoundRect(const Rect& rc, int nRadius, Color c) override;
  void Text(int x, int y, std::string_view gbk, const CTextFont& font, Color c) override;

  // The whole file, UTF-8.
  std::string Document() const;

 private:
  void PrivateGlyph(char32_t code, int x, int nCellTop, const CTextFont& font, Color c);

  int m_nWidth;
  int m_nHeight;
  double m_dWidthMm;
  double m_dHeightMm;
  std::string m_strBody;
};
