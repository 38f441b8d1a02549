/*
 * Allocates and overwrites the pixel store; a non-positive side leaves the image 0 x 0 with no
 * pixels.
 */
#include "CPixelImage.h"

#include <algorithm>

CPixelImage::CPixelImage(int nWidth, int nHeight, Color fill) {
  if (nWidth <= 0 || nHeight <= 0) return;
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_arrPixels.assign(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight), fill);
}

void CPixelImage::Fill(Color c) { std::fill(m_arrPixels.begin(), m_arrPixels.end(), c); }
