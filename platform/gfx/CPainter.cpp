/*
 * Turns drawing calls made in layout pixels into clipped writes on the target's device pixels.
 * Coordinates take one path: the origin is added first, the result is scaled to the device, and
 * that is cut against m_arrClip just before pixels are written, which is what keeps Row() accesses
 * inside the target. Fills, edges and lines end in FillTargetRect, pictures in CopySameScale,
 * Resample or the nearest-neighbour loop, shapes in PlotTarget and text in DrawGlyph. What was
 * touched goes to Damage, which tells the sink in layout pixels; a text run diverts those reports
 * through m_pDamageRun and sends one at its end.
 */
#include "CPainter.h"

#include <algorithm>

#include "CEllipseShape.h"
#include "CFontEngine.h"
#include "CGbk.h"
#include "CTextLayout.h"

// An empty image gets no clip rectangle, so the drawing loops find nothing to do and no row of it
// is touched.
CPainter::CPainter(CPixelImage& img) : m_pTarget(&img), m_scale(img.Scale()) {
  if (!img.IsEmpty()) m_arrClip.push_back({0, 0, img.Width(), img.Height()});
}

// The clip arrives in layout pixels of the target, so it is scaled but not moved by origin. The
// rectangles should not overlap: glyph blending and kSrcInvert run once per rectangle, and a pixel
// lying in two of them would be blended twice or inverted back.
CPainter::CPainter(CPixelImage& target, Point origin, std::vector<Rect> clip, IDamageSink* pSink)
    : m_pTarget(&target), m_origin(origin), m_scale(target.Scale()), m_pSink(pSink) {
  // Keep the clip inside the target whatever the caller passed, so no
  // drawing path needs its own bounds check.
  const Rect whole{0, 0, target.Width(), target.Height()};
  for (const Rect& r : clip) {
    Rect inside = DeviceEdges(r).Intersect(whole);
    if (!inside.IsEmpty()) m_arrClip.push_back(inside);
  }
}

// When the scales differ, a temporary painter without a sink draws the picture over the whole new
// surface. Its Blit sees two scales and goes on to StretchBlit, so the enlargement follows the
// same rules as a direct draw and reports no damage.
CPixelImage CPainter::CompatibleCopy(const CPixelImage& picture) const {
  if (picture.Scale() == m_scale) return picture;
  CPixelImage surface = CompatibleImage(picture.LayoutWidth(), picture.LayoutHeight());
  CPainter(surface).Blit(0, 0, picture.LayoutWidth(), picture.LayoutHeight(), picture, 0, 0);
  return surface;
}

Rect CPainter::ToTarget(const Rect& rc) const { return rc.Offset(m_origin.x, m_origin.y); }

// The edges are mapped, not the width, so two rectangles that share an edge in layout pixels still
// share it on the device, without gap or overlap.
Rect CPainter::DeviceEdges(const Rect& rc) const {
  return m_scale.IsOne() ? rc : m_scale.ToDevice(rc);
}

Rect CPainter::DeviceFill(const Rect& rc) const {
  // An empty rectangle has to leave here, because the tests for thin lines below are also true of
  // a width or height of zero. The widening moves just the right and bottom edges; left and top
  // stay where DeviceEdges put them.
  if (m_scale.IsOne() || rc.IsEmpty()) return rc;
  Rect r = DeviceEdges(rc);
  // Lines and frames keep one width wherever they fall, as wide as the
  // scale makes a pixel; larger areas meet their neighbours edge to edge.
  if (rc.Width() <= 2) r.right = std::max(r.right, r.left + m_scale.Length(rc.Width()));
  if (rc.Height() <= 2) r.bottom = std::max(r.bottom, r.top + m_scale.Length(rc.Height()));
  return r;
}

Point CPainter::DevicePoint(Point pt) const { return {m_scale.ToDevice(pt.x), m_scale.ToDevice(pt.y)}; }

// Callers pass rectangles already cut to the clip. During a text run they are gathered in device
// pixels and converted once at the end. Without a sink the first test returns before the union, so
// the run's rectangle simply stays empty.
void CPainter::Damage(const Rect& rcDevice) {
  if (m_pSink == nullptr || rcDevice.IsEmpty()) return;
  if (m_pDamageRun != nullptr) {
    *m_pDamageRun = m_pDamageRun->Union(rcDevice);
    return;
  }
  if (m_scale.IsOne()) {
    m_pSink->OnDamage(rcDevice);
    return;
  }
  m_pSink->OnDamage(m_scale.ToLayout(rcDevice));
}

// Writes c as it stands, so callers clear its top byte first, as FillRect, DrawLine and MakeRun
// do. Damage is reported for the visible pieces, not for the rectangle asked for.
void CPainter::FillTargetRect(const Rect& rcDevice, Color c) {
  for (const Rect& clip : m_arrClip) {
    Rect r = rcDevice.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int y = r.top; y < r.bottom; ++y) {
      Color* row = m_pTarget->Row(y);
      std::fill(row + r.left, row + r.right, c);
    }
    Damage(r);
  }
}

// The origin is added before scaling, so rounding depends on the position in the target and areas
// drawn by painters with different origins still meet.
void CPainter::FillRect(const Rect& rc, Color c) { FillTargetRect(DeviceFill(ToTarget(rc)), c & 0xFFFFFF); }

namespace {

// Top-left and bottom-right colours of one border ring, by the edge flags'
// outer (bits 0-1) and inner (bits 2-3) halves. A lone inner border takes
// the outer ring's place.
struct EdgeRing {
  bool bDraw = false;
  Color topLeft = 0;
  Color bottomRight = 0;
};

// The raised bit is tested first and wins when both bits of a half are set; InnerRing decides in
// the same way.
EdgeRing OuterRing(unsigned nFlags) {
  if (nFlags & kEdgeRaisedOuter) return {true, kColor3dLight, kColor3dDarkShadow};
  if (nFlags & kEdgeSunkenOuter) return {true, kColor3dShadow, kColor3dHighlight};
  return {};
}

EdgeRing InnerRing(unsigned nFlags) {
  if (nFlags & kEdgeRaisedInner) return {true, kColor3dHighlight, kColor3dShadow};
  if (nFlags & kEdgeSunkenInner) return {true, kColor3dDarkShadow, kColor3dLight};
  return {};
}

}  // namespace

// A ring of 10 x 10 at (0, 0) gets its top line on x 0 to 8 and its right line on x 9. Bottom and
// right are drawn last, so they win where lines coincide: one pixel wide, the left and right lines
// are the same column.
void CPainter::DrawEdgeRing(const Rect& rc, Color topLeft, Color bottomRight) {
  if (rc.IsEmpty()) return;
  // The bottom and right lines run the full length (they own the bottom-left
  // and top-right corners); the top and left lines stop one pixel short.
  FillRect({rc.left, rc.top, rc.right - 1, rc.top + 1}, topLeft);
  FillRect({rc.left, rc.top, rc.left + 1, rc.bottom - 1}, topLeft);
  FillRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, bottomRight);
  FillRect({rc.right - 1, rc.top, rc.right, rc.bottom}, bottomRight);
}

void CPainter::DrawEdge(const Rect& rc, unsigned nEdgeFlags) {
  EdgeRing outer = OuterRing(nEdgeFlags);
  EdgeRing inner = InnerRing(nEdgeFlags);
  Rect r = rc;
  // A lone inner border moves into the outer slot and leaves the inner one not drawn, so it lands
  // on the outermost pixels and DrawEdgeRing runs once. With neither border set the swap changes
  // nothing. The rectangle shrinks only after a ring has been drawn.
  if (!outer.bDraw) std::swap(outer, inner);
  if (outer.bDraw) {
    DrawEdgeRing(r, outer.topLeft, outer.bottomRight);
    r = r.Deflate(1);
  }
  if (inner.bDraw) DrawEdgeRing(r, inner.topLeft, inner.bottomRight);
}

namespace {

// Copy and invert clear the top byte of the result. The AND needs no mask as long as dst has a
// clear top byte, which the masked writes of this painter leave. An operation not listed is
// treated as a copy.
inline Color ApplyOp(Color dst, Color src, BlitOp op) {
  switch (op) {
    case BlitOp::kSrcAnd:
      return dst & src;
    case BlitOp::kSrcInvert:
      return (dst ^ src) & 0xFFFFFF;
    case BlitOp::kSrcCopy:
    default:
      return src & 0xFFFFFF;
  }
}

}  // namespace

// Works wholly in device pixels and needs src to be another image than the target, since it reads
// while it writes; Blit and StretchBlit see to that by copying first.
void CPainter::CopySameScale(const Rect& rcDst, const CPixelImage& src, Point ptSrc, BlitOp op) {
  // Only pixels with a source pixel behind them are written.
  const Rect rcHasSource = Rect{0, 0, src.Width(), src.Height()}.Offset(rcDst.left - ptSrc.x, rcDst.top - ptSrc.y);
  const Rect rcPart = rcDst.Intersect(rcHasSource);
  if (rcPart.IsEmpty()) return;
  // Added to a target coordinate, these give the source coordinate. With rcDst.left 100 and
  // ptSrc.x 4, dx is -96 and target column 100 reads source column 4. A source 10 wide then covers
  // target columns 96 to 105, and the intersection above drops the rest.
  const int dx = ptSrc.x - rcDst.left;
  const int dy = ptSrc.y - rcDst.top;
  for (const Rect& clip : m_arrClip) {
    Rect r = rcPart.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int ty = r.top; ty < r.bottom; ++ty) {
      Color* out = m_pTarget->Row(ty);
      const Color* in = src.Row(ty + dy) + dx;
      for (int tx = r.left; tx < r.right; ++tx) out[tx] = ApplyOp(out[tx], in[tx], op);
    }
    Damage(r);
  }
}

// Takes one of three ways: a copy within the target goes through a temporary image, a source of
// the target's scale is copied pixel for pixel, and another scale goes to StretchBlit.
void CPainter::Blit(int x, int y, int w, int h, const CPixelImage& src, int sx, int sy, BlitOp op) {
  if (w <= 0 || h <= 0) return;
  const PixelScale srcScale = src.Scale();
  if (&src == m_pTarget) {
    // Copying within one surface (scrolling): read from a copy so that
    // overlapping areas move intact in every direction.
    Rect part = Rect{sx, sy, sx + w, sy + h}.Intersect({0, 0, src.LayoutWidth(), src.LayoutHeight()});
    if (part.IsEmpty()) return;
    CPixelImage copy = CPixelImage::ForLayout(part.Width(), part.Height(), srcScale);
    const int nLeft = srcScale.ToDevice(part.left);
    const int nTop = srcScale.ToDevice(part.top);
    // The copy's size is rounded from its layout size, while nLeft is rounded on its own, so the
    // copy can come out wider than what the source has left. The minimum here and the row test in
    // the loop keep the reads inside src.
    const int nColumns = std::min(copy.Width(), src.Width() - nLeft);
    for (int row = 0; row < copy.Height() && nTop + row < src.Height(); ++row)
      std::copy(src.Row(nTop + row) + nLeft, src.Row(nTop + row) + nLeft + nColumns, copy.Row(row));
    // The copy is a different image, so this second call does not come back here. The target moves
    // by whatever was trimmed from the source: with sx -3, part.left is 0 and the picture starts
    // at x + 3.
    Blit(x + (part.left - sx), y + (part.top - sy), part.Width(), part.Height(), copy, 0, 0, op);
    return;
  }
  if (srcScale == m_scale) {
    CopySameScale(DeviceEdges(ToTarget({x, y, x + w, y + h})), src, {srcScale.ToDevice(sx), srcScale.ToDevice(sy)}, op);
    return;
  }
  // A picture of another scale is stretched over the same layout pixels.
  const Rect part = Rect{sx, sy, sx + w, sy + h}.Intersect({0, 0, src.LayoutWidth(), src.LayoutHeight()});
  if (part.IsEmpty()) return;
  // Source and target are trimmed by the same amount, so the part that exists keeps its place and
  // size in layout pixels.
  StretchBlit(part.Offset(x - sx, y - sy), src, part, op);
}

// Rectangles equal in device size are copied 1:1. Otherwise a plain copy involving a larger scale
// is resampled, and the remaining cases take the nearest pixel.
void CPainter::StretchBlit(const Rect& dst, const CPixelImage& src, const Rect& srcRect, BlitOp op) {
  // Mirroring (negative sizes) is not supported: such a call draws nothing.
  if (dst.IsEmpty() || srcRect.IsEmpty() || src.IsEmpty()) return;
  if (&src == m_pTarget) {
    CPixelImage copy = src;
    StretchBlit(dst, copy, srcRect, op);
    return;
  }
  const PixelScale srcScale = src.Scale();
  const Rect rcSrc{srcScale.ToDevice(srcRect.left), srcScale.ToDevice(srcRect.top), srcScale.ToDevice(srcRect.right),
                   srcScale.ToDevice(srcRect.bottom)};
  const Rect dstTarget = DeviceEdges(ToTarget(dst));
  if (dstTarget.IsEmpty() || rcSrc.IsEmpty()) return;
  if (dstTarget.Width() == rcSrc.Width() && dstTarget.Height() == rcSrc.Height()) {
    CopySameScale(dstTarget, src, {rcSrc.left, rcSrc.top}, op);
    return;
  }
  // Resample does not test its reads against the source's size, so it gets just rectangles lying
  // wholly inside. For others the loop below tests each sample and leaves the target pixel alone
  // when no source pixel is behind it.
  const bool bInside = rcSrc.Intersect({0, 0, src.Width(), src.Height()}) == rcSrc;
  if (!(m_scale.IsOne() && srcScale.IsOne()) && op == BlitOp::kSrcCopy && bInside) {
    Resample(dstTarget, src, rcSrc, op);
    return;
  }
  // 64-bit sizes keep the products below from overflowing. Stretching 2 source columns to 4 reads
  // columns 0, 0, 1, 1; shrinking 4 to 2 reads 1 and 3. Positions count from dstTarget, not from
  // the clipped piece, so neighbouring clip pieces join without a seam.
  const long long dw = dstTarget.Width(), dh = dstTarget.Height();
  const long long sw = rcSrc.Width(), sh = rcSrc.Height();
  for (const Rect& clip : m_arrClip) {
    Rect r = dstTarget.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int ty = r.top; ty < r.bottom; ++ty) {
      // Nearest neighbour, sampling at the centre of each target pixel.
      long long sy = rcSrc.top + ((2LL * (ty - dstTarget.top) + 1) * sh) / (2 * dh);
      if (sy < 0 || sy >= src.Height()) continue;
      Color* out = m_pTarget->Row(ty);
      const Color* in = src.Row(static_cast<int>(sy));
      for (int tx = r.left; tx < r.right; ++tx) {
        long long sx = rcSrc.left + ((2LL * (tx - dstTarget.left) + 1) * sw) / (2 * dw);
        if (sx < 0 || sx >= src.Width()) continue;
        out[tx] = ApplyOp(out[tx], in[sx], op);
      }
    }
    Damage(r);
  }
}

namespace {

// Where one target column (or row) samples its source: the two source
// pixels around the target pixel's centre and the weight (0..256) of the second.
struct Tap {
  int m_n0 = 0;
  int m_n1 = 0;
  unsigned m_nWeight = 0;
};

// For 2 source pixels over 4 target pixels, nPos is -64, 64, 192 and 320. The first takes pixel 0
// alone, the next two mix pixels 0 and 1 with weights 64 and 192 for pixel 1, and the last clamps
// both taps to pixel 1. The clamping stays within the source rectangle, so pixels beside it do not
// bleed in.
Tap TapFor(int nTarget, int nDstFirst, int nDstSize, int nSrcFirst, int nSrcSize) {
  // Source position of the target pixel's centre, in 1/256 pixels, less half a pixel.
  const long long nPos =
      ((2LL * (nTarget - nDstFirst) + 1) * nSrcSize * 256) / (2LL * nDstSize) - 128;
  Tap t;
  if (nPos <= 0) {
    t.m_n0 = t.m_n1 = nSrcFirst;
    return t;
  }
  const int nWhole = static_cast<int>(nPos >> 8);
  t.m_n0 = nSrcFirst + std::min(nWhole, nSrcSize - 1);
  t.m_n1 = nSrcFirst + std::min(nWhole + 1, nSrcSize - 1);
  t.m_nWeight = static_cast<unsigned>(nPos & 255);
  return t;
}

// Red and blue share one multiplication because 8 free bits lie between them. The weights add up
// to 256, so a channel reaches at most 255 * 256 and cannot spill into its neighbour; the mask
// drops the fraction. A weight of 0 gives a back exactly.
inline Color Lerp(Color a, Color b, unsigned w) {
  const unsigned nw = 256 - w;
  const std::uint32_t rb = (((a & 0xFF00FFu) * nw + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((a & 0x00FF00u) * nw + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return rb | g;
}

}  // namespace

void CPainter::Resample(const Rect& rcDst, const CPixelImage& src, const Rect& rcSrc, BlitOp op) {
  // Bilinear: smooth enough for the program's pictures at the scales it
  // offers, and a few nanoseconds a pixel.
  for (const Rect& clip : m_arrClip) {
    Rect r = rcDst.Intersect(clip);
    if (r.IsEmpty()) continue;
    // The column taps are the same for each row of the piece, so they are worked out once. They
    // are measured from the whole of rcDst, which makes the pieces of a divided clip match at
    // their borders.
    std::vector<Tap> arrColumns(static_cast<std::size_t>(r.Width()));
    for (int tx = r.left; tx < r.right; ++tx)
      arrColumns[static_cast<std::size_t>(tx - r.left)] =
          TapFor(tx, rcDst.left, rcDst.Width(), rcSrc.left, rcSrc.Width());
    for (int ty = r.top; ty < r.bottom; ++ty) {
      const Tap row = TapFor(ty, rcDst.top, rcDst.Height(), rcSrc.top, rcSrc.Height());
      const Color* in0 = src.Row(row.m_n0);
      const Color* in1 = src.Row(row.m_n1);
      Color* out = m_pTarget->Row(ty) + r.left;
      for (const Tap& col : arrColumns) {
        // Two blends along x, one in each source row, then one along y between their results.
        const Color top = Lerp(in0[col.m_n0], in0[col.m_n1], col.m_nWeight);
        const Color bottom = Lerp(in1[col.m_n0], in1[col.m_n1], col.m_nWeight);
        *out = ApplyOp(*out, Lerp(top, bottom, row.m_nWeight), op);
        ++out;
      }
    }
    Damage(r);
  }
}

namespace {

// With kMergeNotPen a white pen leaves the target as it was and a black pen turns it white; pen
// 0x0000FF over black gives 0xFFFF00.
inline Color Mix(Color dst, Color c, PenMix mix) {
  return mix == PenMix::kMergeNotPen ? (dst | ~c) & 0xFFFFFF : c & 0xFFFFFF;
}

}  // namespace

// Stops at the first clip rectangle that holds the pixel and ignores a pixel outside them. It
// reports no damage; DrawShape does so once for the whole shape.
void CPainter::PlotTarget(int x, int y, Color c, PenMix mix) {
  for (const Rect& clip : m_arrClip) {
    if (clip.Contains({x, y})) {
      Color& px = m_pTarget->Row(y)[x];
      px = Mix(px, c, mix);
      return;
    }
  }
}

void CPainter::DrawShape(const CEllipseShape& shape, Point off, const PenSpec& pen, const Color* pFill, PenMix mix) {
  const Rect bounds = shape.Bounds().Offset(off.x, off.y);
  Rect clipBox;
  // The box around the clip just shortens the scan. It can include pixels between the clip
  // rectangles, which PlotTarget then rejects.
  for (const Rect& clip : m_arrClip) clipBox = clipBox.Union(clip);
  const Rect area = bounds.Intersect(clipBox);
  for (int ty = area.top; ty < area.bottom; ++ty) {
    for (int tx = area.left; tx < area.right; ++tx) {
      const int x = tx - off.x, y = ty - off.y;
      // The radii come before the sector test, so their pixels are drawn even where they fall just
      // outside the sector. Outline comes before fill, so a pixel gets one colour and is mixed
      // once.
      if (shape.IsOnRadius(x, y)) {
        PlotTarget(tx, ty, pen.m_color, mix);
        continue;
      }
      if (!shape.IsInSector(x, y)) continue;
      if (shape.IsOnOutline(x, y))
        PlotTarget(tx, ty, pen.m_color, mix);
      else if (pFill != nullptr && shape.IsInside(x, y))
        PlotTarget(tx, ty, *pFill, mix);
    }
  }
  // Reports the shape's whole bounding area inside each clip rectangle, including corners the
  // shape left untouched.
  for (const Rect& clip : m_arrClip) Damage(area.Intersect(clip));
}

// At scale 1 the shape is built in the caller's coordinates and shifted by the origin while
// drawing. At other scales it is built directly on the device, with the origin already added, so
// the offset is zero and the curve is computed at full resolution.
void CPainter::Ellipse(const Rect& rc, const PenSpec& pen, const Color* pFill, PenMix mix) {
  if (m_scale.IsOne()) {
    DrawShape(CEllipseShape(rc, pen.m_nWidth), m_origin, pen, pFill, mix);
    return;
  }
  DrawShape(CEllipseShape(DeviceEdges(ToTarget(rc)), m_scale.Length(pen.m_nWidth)), {}, pen, pFill, mix);
}

void CPainter::Pie(const Rect& rc, Point radial1, Point radial2, const PenSpec& pen, Color fill) {
  if (m_scale.IsOne()) {
    CEllipseShape shape(rc, pen.m_nWidth);
    shape.SetSector(radial1, radial2);
    DrawShape(shape, m_origin, pen, &fill, PenMix::kCopyPen);
    return;
  }
  const Point o = m_origin;
  CEllipseShape shape(DeviceEdges(ToTarget(rc)), m_scale.Length(pen.m_nWidth));
  // The radial points take the same path as the rectangle, origin first and then scale, so the
  // rays keep their direction from the ellipse's centre apart from rounding.
  shape.SetSector(DevicePoint({radial1.x + o.x, radial1.y + o.y}), DevicePoint({radial2.x + o.x, radial2.y + o.y}));
  DrawShape(shape, {}, pen, &fill, PenMix::kCopyPen);
}

// The dots are centred on the line for odd widths: width 3 starts one pixel before the point.
// Width 2 starts on the point and reaches right and down. A width below 1 counts as 1.
void CPainter::DrawLine(Point a, Point b, const PenSpec& pen) {
  const int nWidth = std::max(1, pen.m_nWidth);
  const int nBefore = (nWidth - 1) / 2;
  // The dots' top-left corners, on the device; the line between them is
  // stepped there, so a slope stays smooth at every scale.
  const Point from = DevicePoint({a.x - nBefore + m_origin.x, a.y - nBefore + m_origin.y});
  const Point to = DevicePoint({b.x - nBefore + m_origin.x, b.y - nBefore + m_origin.y});
  const int nDot = m_scale.Length(nWidth);
  const Color c = pen.m_color & 0xFFFFFF;
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  // Integer line stepping: nError decides whether x, y or both move. From (0, 0) to (4, 2) it
  // starts at 2 and visits (1, 1), (2, 1), (3, 2) and (4, 2).
  int nError = dx + dy;
  Point p = from;
  for (;;) {
    FillTargetRect({p.x, p.y, p.x + nDot, p.y + nDot}, c);
    // Tested after drawing, so the end point gets its dot and a line whose ends coincide draws a
    // single one.
    if (p == to) break;
    const int e2 = 2 * nError;
    if (e2 >= dy) {
      nError += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      nError += dx;
      p.y += sy;
    }
  }
}

namespace {

// Coverage 0..255 is first stretched to 0..256 by adding 1 from 128 upwards, so 127 stays 127 and
// 255 becomes 256. The two weights then add up to 256 and the shift by 8 divides exactly.
inline Color Blend(Color dst, Color fg, unsigned a) {
  // Red and blue blended together in one word, green in another; a in 0..256.
  a += a >> 7;
  const unsigned na = 256 - a;
  const std::uint32_t rb = (((fg & 0xFF00FFu) * a + (dst & 0xFF00FFu) * na) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((fg & 0x00FF00u) * a + (dst & 0x00FF00u) * na) >> 8) & 0x00FF00u;
  return rb | g;
}

}  // namespace

// Position and limit are device pixels, and fg must have a clear top byte because full coverage
// writes it directly. The coverage must hold a byte for each pixel of the glyph's box.
void CPainter::DrawGlyph(const CGlyph& g, int penX, int cellTop, Color fg, const Rect& rcLimit) {
  if (g.m_nWidth <= 0 || g.m_nHeight <= 0) return;
  const Rect box{penX + g.m_nLeft, cellTop + g.m_nTop, penX + g.m_nLeft + g.m_nWidth, cellTop + g.m_nTop + g.m_nHeight};
  const Rect limited = box.Intersect(rcLimit);
  if (limited.IsEmpty()) return;
  for (const Rect& clip : m_arrClip) {
    Rect r = limited.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int y = r.top; y < r.bottom; ++y) {
      Color* out = m_pTarget->Row(y);
      // Shifted back by box.left so that the target's x is the index: with the box at 50, x 52
      // reads byte 2 of the glyph's row.
      const std::uint8_t* cov = g.m_arrCoverage.data() + static_cast<std::size_t>(y - box.top) * g.m_nWidth - box.left;
      for (int x = r.left; x < r.right; ++x) {
        unsigned a = cov[x];
        if (a == 255)
          out[x] = fg;
        else if (a != 0)
          out[x] = Blend(out[x], fg, a);
      }
    }
    Damage(r);
  }
}

// What every character of one run shares, in device pixels.
struct CPainter::RunStyle {
  CTextFont m_font;        // the layout's font: advances
  CTextFont m_inkFont;     // the font at the device's size: the glyphs drawn
  Color m_fg = 0;
  BkMode m_mode = BkMode::kTransparent;
  Color m_bk = 0;
  Rect m_rcLimit;          // device
  int m_nTop = 0;          // the cell's top, device
  int m_nCell = 0;         // the cell's height, device
  int m_nUnderlineY = 0;   // from the cell's top, device
  int m_nUnderline = 1;    // the underline's thickness, device
};

// The advance comes from the layout glyph and the ink from the device-size one, so text takes the
// same room at any scale. layoutGlyph is read again after the second lookup, so the engine's
// reference must survive it. The order is background, ink, underline; nRight is where the next
// character's nLeft falls, so opaque cells meet without gaps.
int CPainter::DrawRunChar(const RunStyle& run, int penX, char32_t cp, bool bUnderlined) {
  CFontEngine& engine = CFontEngine::Instance();
  const CGlyph& layoutGlyph = engine.GetGlyph(run.m_font, cp);
  const CGlyph& g = m_scale.IsOne() ? layoutGlyph : engine.GetGlyph(run.m_inkFont, cp);
  const int nLeft = m_scale.ToDevice(penX);
  const int nRight = m_scale.ToDevice(penX + layoutGlyph.m_nAdvance);
  if (run.m_mode == BkMode::kOpaque)
    FillTargetRect(Rect{nLeft, run.m_nTop, nRight, run.m_nTop + run.m_nCell}.Intersect(run.m_rcLimit), run.m_bk);
  DrawGlyph(g, nLeft, run.m_nTop, run.m_fg, run.m_rcLimit);
  if (bUnderlined) {
    const int y = run.m_nTop + run.m_nUnderlineY;
    FillTargetRect(Rect{nLeft, y, nRight, y + run.m_nUnderline}.Intersect(run.m_rcLimit), run.m_fg);
  }
  return layoutGlyph.m_nAdvance;
}

// y is in the caller's coordinates and gets the origin here, while rcLimit must already include
// it. A font height of 0 stands for the default height and is replaced before scaling.
CPainter::RunStyle CPainter::MakeRun(const CTextFont& font, Color fg, BkMode mode, Color bk, const Rect& rcLimit,
                                     int y) const {
  CFontEngine& engine = CFontEngine::Instance();
  RunStyle run;
  run.m_font = font;
  run.m_inkFont = font;
  run.m_inkFont.m_nHeight = m_scale.Length(font.m_nHeight == 0 ? CTextFont::kDefaultHeight : font.m_nHeight);
  run.m_fg = fg & 0xFFFFFF;
  run.m_mode = mode;
  run.m_bk = bk & 0xFFFFFF;
  run.m_rcLimit = DeviceEdges(rcLimit);
  run.m_nTop = m_scale.ToDevice(y + m_origin.y);
  const CTextFont& ink = m_scale.IsOne() ? font : run.m_inkFont;
  run.m_nCell = engine.LineHeight(ink);
  run.m_nUnderline = m_scale.Length(1);
  // One thickness below the ascent, but raised where needed to stay inside the cell: with ascent
  // 13, cell 14 and thickness 1 it lands on row 13, not 14.
  run.m_nUnderlineY = std::min(engine.Ascent(ink) + run.m_nUnderline, run.m_nCell - run.m_nUnderline);
  return run;
}

int CPainter::DrawRun(int x, int y, std::string_view gbk, const CTextFont& font, Color fg, BkMode mode, Color bk,
                      const Rect& rcLimit, bool bSkipLineBreaks, const std::vector<std::size_t>* pUnderlined) {
  const RunStyle run = MakeRun(font, fg, mode, bk, rcLimit, y);
  int penX = x + m_origin.x;
  // One damage report for the whole run rather than one per glyph.
  Rect rcRun;
  m_pDamageRun = &rcRun;
  // NextChar moves i on, so nAt is saved first: pUnderlined holds the offset at which a character
  // begins.
  for (std::size_t i = 0; i < gbk.size();) {
    const std::size_t nAt = i;
    char32_t cp = gbk::NextChar(gbk, i);
    if (bSkipLineBreaks && (cp == U'\r' || cp == U'\n')) continue;
    const bool bUnderlined =
        pUnderlined != nullptr && std::find(pUnderlined->begin(), pUnderlined->end(), nAt) != pUnderlined->end();
    penX += DrawRunChar(run, penX, cp, bUnderlined);
  }
  // Must be cleared before Damage is called, or the report would be added to rcRun again instead
  // of reaching the sink. It also must not outlive the local rectangle it points to.
  m_pDamageRun = nullptr;
  Damage(rcRun);
  return penX - m_origin.x;
}

namespace {
constexpr Rect kNoLimit{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};
}  // namespace

// Draws one line: an '&' is drawn as it is, and line breaks go to the font like other characters.
void CPainter::TextOut(int x, int y, std::string_view gbk, const CTextFont& font, Color fg, BkMode mode, Color bk) {
  DrawRun(x, y, gbk, font, fg, mode, bk, kNoLimit, false, nullptr);
}

void CPainter::TextOutUnicode(int x, int y, std::u32string_view text, const CTextFont& font, Color fg) {
  // The same run as TextOut's, fed code points instead of GBK bytes.
  const RunStyle run = MakeRun(font, fg, BkMode::kTransparent, 0, kNoLimit, y);
  int penX = x + m_origin.x;
  Rect rcRun;
  m_pDamageRun = &rcRun;
  for (char32_t cp : text) penX += DrawRunChar(run, penX, cp, false);
  m_pDamageRun = nullptr;
  Damage(rcRun);
}

int CPainter::DrawText(const Rect& rc, std::string_view gbk, const CTextFont& font, unsigned nFlags, Color fg,
                       BkMode mode, Color bk) {
  CFontEngine& engine = CFontEngine::Instance();
  std::string stripped;
  std::vector<std::size_t> arrUnderlined;  // byte offsets, in the stripped text
  if (!(nFlags & kDtNoPrefix)) {
    stripped = CTextLayout::StripPrefixes(gbk, &arrUnderlined);
    // From here on offsets refer to the stripped text, which has to live until the last line is
    // drawn because gbk now points into it.
    gbk = stripped;
  }
  // Measured with the layout font whatever the scale, so lines break at the same characters on
  // each device.
  CTextLayout layout([&engine, &font](char32_t cp) { return engine.GetGlyph(font, cp).m_nAdvance; });
  const std::vector<TextLine> lines = layout.Layout(gbk, rc.Width(), nFlags);
  const int nCell = engine.LineHeight(font);
  int y = rc.top;
  // A cell of 14 in a rectangle of 20 starts 3 below the top, and the function returns 17. A cell
  // taller than the rectangle starts above it and is cut at both ends.
  if ((nFlags & kDtSingleLine) && (nFlags & kDtVCenter)) y = rc.top + (rc.Height() - nCell) / 2;
  // Text is clipped to its rectangle, as the platform's DrawText does without DT_NOCLIP.
  const Rect rcLimit = ToTarget(rc);
  for (const TextLine& line : lines) {
    int x = rc.left;
    if (nFlags & kDtCenter) x = rc.left + (rc.Width() - line.m_nWidth) / 2;
    // Lines wholly outside the rectangle are not drawn, but y still moves on, so the returned
    // height counts them.
    if (y < rc.bottom && y + nCell > rc.top) {
      std::vector<std::size_t> arrLineMarks;
      // Offsets become relative to the line, as DrawRun expects: a mark at 7 in a line starting at
      // 5 becomes 2.
      for (std::size_t at : arrUnderlined)
        if (at >= line.m_nStart && at < line.m_nEnd) arrLineMarks.push_back(at - line.m_nStart);
      DrawRun(x, y, gbk.substr(line.m_nStart, line.m_nEnd - line.m_nStart), font, fg, mode, bk, rcLimit, true,
              arrLineMarks.empty() ? nullptr : &arrLineMarks);
    }
    y += nCell;
  }
  return y - rc.top;
}
