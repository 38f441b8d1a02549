/*
 * Keeps a picture's pixels reachable through one pointer, whether they lie in the image's own
 * vector or in memory lent through Attach. An empty vector beside a non-null pointer marks
 * borrowed pixels, so code that changes one of the two must set the other to match. Copying ends
 * in owned pixels while moving keeps borrowed ones borrowed, and Detach is built on that
 * difference.
 */
#include "CPixelImage.h"

#include <algorithm>
#include <utility>

CPixelImage::CPixelImage(int nWidth, int nHeight, Color fill) {
  // A size of zero or less leaves the defaults: 0 x 0 and a null pointer.
  if (nWidth <= 0 || nHeight <= 0) return;
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_arrPixels.assign(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight), fill);
  m_pPixels = m_arrPixels.data();
}

CPixelImage CPixelImage::ForLayout(int nWidth, int nHeight, PixelScale scale, Color fill) {
  CPixelImage img(scale.ToDevice(nWidth), scale.ToDevice(nHeight), fill);
  img.m_scale = scale;
  return img;
}

CPixelImage::CPixelImage(const CPixelImage& other)
    : m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_nSourceBits(other.m_nSourceBits),
      m_nSourceColors(other.m_nSourceColors),
      m_scale(other.m_scale) {
  if (other.m_pPixels)
    m_arrPixels.assign(other.m_pPixels, other.m_pPixels + static_cast<std::size_t>(m_nWidth) * m_nHeight);
  m_pPixels = m_arrPixels.empty() ? nullptr : m_arrPixels.data();
}

CPixelImage& CPixelImage::operator=(const CPixelImage& other) {
  // The copy is complete before the move touches this image, so a failed allocation leaves it
  // unchanged.
  if (this != &other) *this = CPixelImage(other);
  return *this;
}

CPixelImage::CPixelImage(CPixelImage&& other) noexcept { *this = std::move(other); }

CPixelImage& CPixelImage::operator=(CPixelImage&& other) noexcept {
  if (this == &other) return *this;
  // Must be asked before the vector is moved out: an emptied vector with the pointer still set
  // would pass for attached.
  const bool bAttached = other.IsAttached();
  m_nWidth = std::exchange(other.m_nWidth, 0);
  m_nHeight = std::exchange(other.m_nHeight, 0);
  m_nSourceBits = other.m_nSourceBits;
  m_nSourceColors = other.m_nSourceColors;
  m_scale = other.m_scale;
  m_arrPixels = std::move(other.m_arrPixels);
  other.m_arrPixels.clear();
  // A vector's storage stays where it is when the vector is moved.
  m_pPixels = bAttached ? other.m_pPixels : (m_arrPixels.empty() ? nullptr : m_arrPixels.data());
  other.m_pPixels = nullptr;
  return *this;
}

void CPixelImage::Attach(Color* pPixels, int nWidth, int nHeight) {
  m_arrPixels.clear();
  m_arrPixels.shrink_to_fit();
  const bool bAny = pPixels != nullptr && nWidth > 0 && nHeight > 0;
  m_nWidth = bAny ? nWidth : 0;
  m_nHeight = bAny ? nHeight : 0;
  m_pPixels = bAny ? pPixels : nullptr;
}

void CPixelImage::Detach() {
  // The temporary copy owns its pixels and is moved in, with size, scale and source format kept.
  if (IsAttached()) *this = CPixelImage(*this);
}

void CPixelImage::Fill(Color c) {
  if (m_pPixels) std::fill(m_pPixels, m_pPixels + static_cast<std::size_t>(m_nWidth) * m_nHeight, c);
}
