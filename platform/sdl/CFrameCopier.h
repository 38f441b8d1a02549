#pragma once
// Copies parts of the program's screen image into a 32-bit 0x00RRGGBB pixel
// buffer the size of the window: every pixel shown nScale times larger, and
// the caret inverted over what lies under it. Copying always starts again
// from the screen image, so copying a rectangle twice, or a caret rectangle
// that overlaps a damaged one, gives the same pixels as copying it once.
#include <cstdint>

#include "../gfx/CPixelImage.h"
#include "../gfx/Geometry.h"

class CFrameCopier {
 public:
  // pDst is the window's top-left pixel, nDstPitch its row length in bytes,
  // dstSize its size in window pixels. nOrMask is set in every pixel written
  // (an opaque alpha byte for targets that have one).
  CFrameCopier(std::uint8_t* pDst, int nDstPitch, Size dstSize, int nScale, std::uint32_t nOrMask = 0);

  // The caret rectangle (screen pixels) inverted in every copy; empty for none.
  void SetInverted(const Rect& rcScreen) { m_rcInvert = rcScreen; }

  // Copies rcScreen (clipped to the screen and to the target) and returns the
  // window rectangle written; empty when nothing was.
  Rect Copy(const CPixelImage& screen, const Rect& rcScreen) const;

  // The window rectangle that rcScreen covers, clipped to the target.
  Rect ToWindow(const CPixelImage& screen, const Rect& rcScreen) const;

 private:
  Rect ClipScreen(const CPixelImage& screen, const Rect& rcScreen) const;
  void CopyRow(const Color* pSrc, int y, int nLeft, int nRight, std::uint32_t* pOut) const;

  std::uint8_t* m_pDst;
  int m_nDstPitch;
  Size m_dstSize;
  int m_nScale;
  std::uint32_t m_nOrMask;
  Rect m_rcInvert;
};
