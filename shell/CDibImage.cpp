#include "CDibImage.h"

#include <optional>

#include "platform/gfx/CImageCodec.h"
#include "resources/CResourceRegistry.h"

namespace {

constexpr int kIconHalf = 18;              // each half of the file is 18 x 18
constexpr Rect kIconTarget{1, 1, 20, 20};  // drawn stretched to 19 x 19

}  // namespace

bool CDibImage::LoadResourceBitmap(int nId, CPixelImage& bitmap) const {
  std::optional<CPixelImage> picture = resources::LoadBitmap(nId);
  if (!picture || picture->IsEmpty()) return false;
  bitmap = std::move(*picture);
  return true;
}

void CDibImage::DrawResourceBitmap(int nId, CPainter& dc, int l, int t, int r, int b) const {
  CPixelImage bitmap;
  if (!LoadResourceBitmap(nId, bitmap)) return;
  dc.StretchBlit({l, t, r, b}, bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, BlitOp::kSrcCopy);
}

bool CDibImage::LoadBmpFile(const std::string& path, CPixelImage& bitmap) const {
  // The icon file is laid out by its headers alone; its bit offset is not read.
  std::optional<CPixelImage> picture = imagecodec::LoadBmpFileIgnoringOffset(path);
  if (!picture || picture->IsEmpty()) return false;
  bitmap = std::move(*picture);
  return true;
}

void CDibImage::DrawMaskedIconFile(CPainter& dc, const std::string& path) const {
  CPixelImage bitmap;
  if (!LoadBmpFile(path, bitmap)) return;
  // A picture too small for both halves would make the blits read outside it.
  if (bitmap.Width() < 2 * kIconHalf || bitmap.Height() < kIconHalf) return;
  dc.StretchBlit(kIconTarget, bitmap, {0, 0, kIconHalf, kIconHalf}, BlitOp::kSrcAnd);
  dc.StretchBlit(kIconTarget, bitmap, {kIconHalf, 0, 2 * kIconHalf, kIconHalf}, BlitOp::kSrcInvert);
}
