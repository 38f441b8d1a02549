#pragma once
// A device-independent picture held as 32-bit 0x00RRGGBB pixels, top row first.
// Bitmap resources, memory drawing surfaces and the screen itself are all of
// this form; a CPainter draws into one. A picture normally owns its pixels;
// the screen may instead lie in memory of the window system's (Attach), so
// that what is drawn is what is shown, without a copy.
//
// A picture has a pixel scale: how many of its pixels one layout pixel
// takes (PixelScale). Bitmaps read from files and resources are at 1; the
// screen and the memory surfaces made for it (ForLayout) are at the
// screen's scale. Width and Height are always the picture's own pixels; a
// painter drawing into it maps layout coordinates through the scale.
#include <cstdint>
#include <vector>

#include "Geometry.h"

class CPixelImage {
 public:
  CPixelImage() = default;
  CPixelImage(int nWidth, int nHeight, Color fill = 0);
  // A surface of nWidth x nHeight layout pixels at scale: as many pixels of
  // its own as the scale gives them.
  static CPixelImage ForLayout(int nWidth, int nHeight, PixelScale scale, Color fill = 0);
  // Copies own their pixels, whatever the original does.
  CPixelImage(const CPixelImage& other);
  CPixelImage& operator=(const CPixelImage& other);
  CPixelImage(CPixelImage&& other) noexcept;
  CPixelImage& operator=(CPixelImage&& other) noexcept;

  // Draws from now on into nWidth x nHeight pixels at pPixels, rows back to
  // back, which the caller keeps alive until Detach (or another Attach); the
  // pixels there are left as they are.
  void Attach(Color* pPixels, int nWidth, int nHeight);
  // Takes a copy of the attached pixels into memory of its own.
  void Detach();
  bool IsAttached() const { return m_pPixels != nullptr && m_arrPixels.empty(); }

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
  Color* Row(int y) { return m_pPixels + static_cast<std::size_t>(y) * m_nWidth; }
  const Color* Row(int y) const { return m_pPixels + static_cast<std::size_t>(y) * m_nWidth; }
  Color GetPixel(int x, int y) const { return Row(y)[x]; }
  void SetPixel(int x, int y, Color c) { Row(y)[x] = c; }
  void Fill(Color c);

  PixelScale Scale() const { return m_scale; }
  void SetScale(PixelScale scale) { m_scale = scale; }
  // The layout pixels the picture holds (its own pixels at scale 1).
  int LayoutWidth() const { return m_scale.ToLayoutFloor(m_nWidth); }
  int LayoutHeight() const { return m_scale.ToLayoutFloor(m_nHeight); }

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
  PixelScale m_scale;
  std::vector<Color> m_arrPixels;  // empty when attached
  Color* m_pPixels = nullptr;      // the first row: in m_arrPixels, or attached memory
};
