#pragma once
// A device-independent picture held as 32-bit 0x00RRGGBB pixels, top row first.
// Bitmap resources, memory drawing surfaces and the screen itself are all of
// this form; a CPainter draws into one.
#include <cstdint>
#include <vector>

#include "Geometry.h"

class CPixelImage {
 public:
  CPixelImage() = default;
  CPixelImage(int nWidth, int nHeight, Color fill = 0);

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
  Color* Row(int y) { return m_arrPixels.data() + static_cast<std::size_t>(y) * m_nWidth; }
  const Color* Row(int y) const { return m_arrPixels.data() + static_cast<std::size_t>(y) * m_nWidth; }
  Color GetPixel(int x, int y) const { return Row(y)[x]; }
  void SetPixel(int x, int y, Color c) { Row(y)[x] = c; }
  void Fill(Color c);

  // Colour depth and table size of the file the picture came from (24 and 0
  // for drawn pictures). Our screen is true-colour, so they only matter to
  // callers that report them.
  int SourceBitCount() const { return m_nSourceBits; }
  int SourceColorCount() const { return m_nSourceColors; }
  void SetSourceFormat(int nBits, int nColors) { m_nSourceBits = nBits; m_nSourceColors = nColors; }

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nSourceBits = 24;
  int m_nSourceColors = 0;
  std::vector<Color> m_arrPixels;
};
