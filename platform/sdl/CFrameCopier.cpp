/*
 * Clips a screen rectangle, enlarges it by a whole factor and writes it into the window's buffer.
 * Copy builds the first window row of each screen row, by memcpy where the pixels need no change
 * and through CopyRow otherwise, then repeats it downwards. The caret rectangle must be set before
 * the copy that should show it.
 */
#include "CFrameCopier.h"

#include <algorithm>
#include <cstring>

CFrameCopier::CFrameCopier(std::uint8_t* pDst, int nDstPitch, Size dstSize, int nScale, std::uint32_t nOrMask)
    : m_pDst(pDst), m_nDstPitch(nDstPitch), m_dstSize(dstSize), m_nScale(nScale < 1 ? 1 : nScale), m_nOrMask(nOrMask) {}

Rect CFrameCopier::ClipScreen(const CPixelImage& screen, const Rect& rcScreen) const {
  // Only whole enlarged pixels are written, so a target smaller than the
  // enlarged screen loses its last partial column and row.
  const int s = m_nScale;
  // At scale 3 a target 1000 pixels wide takes 333 screen columns, and its last column is left as
  // it was.
  return rcScreen.Intersect(
      {0, 0, std::min(screen.Width(), m_dstSize.cx / s), std::min(screen.Height(), m_dstSize.cy / s)});
}

Rect CFrameCopier::ToWindow(const CPixelImage& screen, const Rect& rcScreen) const {
  Rect rc = ClipScreen(screen, rcScreen);
  if (rc.IsEmpty()) return {};
  const int s = m_nScale;
  return {rc.left * s, rc.top * s, rc.right * s, rc.bottom * s};
}

// pSrc is the start of the whole screen row, but pOut is already the place of column nLeft.
void CFrameCopier::CopyRow(const Color* pSrc, int y, int nLeft, int nRight, std::uint32_t* pOut) const {
  const bool bCaretRow = !m_rcInvert.IsEmpty() && y >= m_rcInvert.top && y < m_rcInvert.bottom;
  const int s = m_nScale;
  for (int x = nLeft; x < nRight; ++x) {
    std::uint32_t c = pSrc[x] | m_nOrMask;
    // Flips the colour bits only, so an alpha byte from m_nOrMask survives: 0xFF3A6EA5 becomes
    // 0xFFC5915A.
    if (bCaretRow && x >= m_rcInvert.left && x < m_rcInvert.right) c ^= 0xFFFFFF;
    for (int k = 0; k < s; ++k) *pOut++ = c;
  }
}

Rect CFrameCopier::Copy(const CPixelImage& screen, const Rect& rcScreen) const {
  const Rect rc = ClipScreen(screen, rcScreen);
  if (rc.IsEmpty()) return {};
  const int s = m_nScale;
  const int nLeft = rc.left, nRight = rc.right, nTop = rc.top, nBottom = rc.bottom;
  const bool bPlain = s == 1 && m_nOrMask == 0;
  for (int y = nTop; y < nBottom; ++y) {
    const Color* pSrc = screen.Row(y);
    // The pitch counts bytes, so the row offset is added before the cast and the column offset
    // after it.
    auto* pFirst = reinterpret_cast<std::uint32_t*>(m_pDst + static_cast<std::size_t>(y * s) * m_nDstPitch) + nLeft * s;
    const bool bCaretRow = !m_rcInvert.IsEmpty() && y >= m_rcInvert.top && y < m_rcInvert.bottom;
    if (bPlain && !bCaretRow)
      std::memcpy(pFirst, pSrc + nLeft, static_cast<std::size_t>(nRight - nLeft) * sizeof(Color));
    else
      CopyRow(pSrc, y, nLeft, nRight, pFirst);
    // The other rows of an enlarged pixel repeat the first one.
    for (int k = 1; k < s; ++k)
      std::memcpy(reinterpret_cast<std::uint8_t*>(pFirst) + static_cast<std::size_t>(k) * m_nDstPitch, pFirst,
                  static_cast<std::size_t>(nRight - nLeft) * s * sizeof(std::uint32_t));
  }
  return {rc.left * s, rc.top * s, rc.right * s, rc.bottom * s};
}
