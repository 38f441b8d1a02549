/*
 * Draws fills, 3D edges, bitmaps, ellipses, pies and text into a pixel image. Callers pass logical
 * coordinates; the origin is added to get target coordinates, and each drawing path then cuts its
 * area to the clip rectangles, which lie inside the image, before it touches a pixel row. What was
 * touched goes to the damage sink, if there is one. DrawText lays out lines and hands them to
 * DrawRun, which draws glyph by glyph and gathers the damage of a run into one report.
 */
#include "CPainter.h"

#include <algorithm>

#include "CEllipseShape.h"
#include "CFontEngine.h"
#include "CGbk.h"
#include "CTextLayout.h"

CPainter::CPainter(CPixelImage& img) : m_pTarget(&img) {
  if (!img.IsEmpty()) m_arrClip.push_back({0, 0, img.Width(), img.Height()});
}

// The clip is in target coordinates and is not moved by the origin. Its rectangles should not
// overlap: most paths handle them one by one, so a shared pixel would be inverted twice by
// kSrcInvert or get glyph edges blended twice.
CPainter::CPainter(CPixelImage& target, Point origin, std::vector<Rect> clip, IDamageSink* pSink)
    : m_pTarget(&target), m_origin(origin), m_pSink(pSink) {
  // Keep the clip inside the target whatever the caller passed, so no
  // drawing path needs its own bounds check.
  const Rect whole{0, 0, target.Width(), target.Height()};
  for (const Rect& r : clip) {
    Rect inside = r.Intersect(whole);
    if (!inside.IsEmpty()) m_arrClip.push_back(inside);
  }
}

Rect CPainter::ToTarget(const Rect& rc) const { return rc.Offset(m_origin.x, m_origin.y); }

void CPainter::Damage(const Rect& rcTarget) {
  if (m_pSink == nullptr || rcTarget.IsEmpty()) return;
  if (m_pDamageRun != nullptr)
    *m_pDamageRun = m_pDamageRun->Union(rcTarget);
  else
    m_pSink->OnDamage(rcTarget);
}

void CPainter::FillTargetRect(const Rect& rcTarget, Color c) {
  for (const Rect& clip : m_arrClip) {
    Rect r = rcTarget.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int y = r.top; y < r.bottom; ++y) {
      Color* row = m_pTarget->Row(y);
      std::fill(row + r.left, row + r.right, c);
    }
    Damage(r);
  }
}

// The top byte is cleared here because FillTargetRect stores the colour as it comes.
void CPainter::FillRect(const Rect& rc, Color c) { FillTargetRect(ToTarget(rc), c & 0xFFFFFF); }

namespace {

// Top-left and bottom-right colours of one border ring, by the edge flags'
// outer (bits 0-1) and inner (bits 2-3) halves. A lone inner border takes
// the outer ring's place.
struct EdgeRing {
  bool bDraw = false;
  Color topLeft = 0;
  Color bottomRight = 0;
};

// The raised flag is tested first, so it wins when both outer flags are set.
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
  // A lone inner ring moves to the outer place, so it is drawn on the rim of rc and not one pixel
  // in. With neither ring the swap changes nothing.
  if (!outer.bDraw) std::swap(outer, inner);
  if (outer.bDraw) {
    DrawEdgeRing(r, outer.topLeft, outer.bottomRight);
    r = r.Deflate(1);
  }
  if (inner.bDraw) DrawEdgeRing(r, inner.topLeft, inner.bottomRight);
}

namespace {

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

void CPainter::Blit(int x, int y, int w, int h, const CPixelImage& src, int sx, int sy, BlitOp op) {
  if (w <= 0 || h <= 0) return;
  if (&src == m_pTarget) {
    // Copying within one surface (scrolling): read from a copy so that
    // overlapping areas move intact in every direction.
    Rect part = Rect{sx, sy, sx + w, sy + h}.Intersect({0, 0, src.Width(), src.Height()});
    if (part.IsEmpty()) return;
    CPixelImage copy(part.Width(), part.Height());
    for (int row = 0; row < part.Height(); ++row)
      std::copy(src.Row(part.top + row) + part.left, src.Row(part.top + row) + part.right, copy.Row(row));
    // What the source bounds cut off at the left and top shifts the destination too: with sx = -2
    // the part starts at 0 and lands at x + 2. The copy is another object, so this recursion goes
    // one level deep.
    Blit(x + (part.left - sx), y + (part.top - sy), part.Width(), part.Height(), copy, 0, 0, op);
    return;
  }
  // Only pixels with a source pixel behind them are written.
  Rect srcPart = Rect{sx, sy, sx + w, sy + h}.Intersect({0, 0, src.Width(), src.Height()});
  if (srcPart.IsEmpty()) return;
  Rect dstRect = ToTarget(srcPart.Offset(x - sx, y - sy));
  // Offsets from a target pixel to its source pixel: with x = 5, origin 10 and sx = 2, dx is -13,
  // and target column 15 reads source column 2.
  const int dx = sx - (x + m_origin.x);
  const int dy = sy - (y + m_origin.y);
  for (const Rect& clip : m_arrClip) {
    Rect r = dstRect.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int ty = r.top; ty < r.bottom; ++ty) {
      Color* out = m_pTarget->Row(ty);
      const Color* in = src.Row(ty + dy) + dx;
      for (int tx = r.left; tx < r.right; ++tx) out[tx] = ApplyOp(out[tx], in[tx], op);
    }
    Damage(r);
  }
}

void CPainter::StretchBlit(const Rect& dst, const CPixelImage& src, const Rect& srcRect, BlitOp op) {
  // Mirroring (negative sizes) is not supported: such a call draws nothing.
  if (dst.IsEmpty() || srcRect.IsEmpty() || src.IsEmpty()) return;
  if (&src == m_pTarget) {
    CPixelImage copy = src;
    StretchBlit(dst, copy, srcRect, op);
    return;
  }
  if (dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height()) {
    Blit(dst.left, dst.top, dst.Width(), dst.Height(), src, srcRect.left, srcRect.top, op);
    return;
  }
  const Rect dstTarget = ToTarget(dst);
  // The sampling products below are formed in 64 bits, since a coordinate times a size can exceed
  // an int.
  const long long dw = dst.Width(), dh = dst.Height();
  const long long sw = srcRect.Width(), sh = srcRect.Height();
  for (const Rect& clip : m_arrClip) {
    Rect r = dstTarget.Intersect(clip);
    if (r.IsEmpty()) continue;
    for (int ty = r.top; ty < r.bottom; ++ty) {
      // Nearest neighbour, sampling at the centre of each target pixel.
      long long sy = srcRect.top + ((2LL * (ty - dstTarget.top) + 1) * sh) / (2 * dh);
      if (sy < 0 || sy >= src.Height()) continue;
      Color* out = m_pTarget->Row(ty);
      const Color* in = src.Row(static_cast<int>(sy));
      for (int tx = r.left; tx < r.right; ++tx) {
        // Halving 4 columns to 2 samples columns 1 (1 * 4 / 4) and 3 (3 * 4 / 4). The offset is
        // measured from dstTarget and not from the clipped r, so redrawing a part picks the same
        // source pixels as drawing the whole.
        long long sx = srcRect.left + ((2LL * (tx - dstTarget.left) + 1) * sw) / (2 * dw);
        if (sx < 0 || sx >= src.Width()) continue;
        out[tx] = ApplyOp(out[tx], in[sx], op);
      }
    }
    Damage(r);
  }
}

namespace {

// kMergeNotPen with white leaves dst as it is, and with black gives white. The mask removes the
// top byte that ~c sets.
inline Color Mix(Color dst, Color c, PenMix mix) {
  return mix == PenMix::kMergeNotPen ? (dst | ~c) & 0xFFFFFF : c & 0xFFFFFF;
}

}  // namespace

void CPainter::PlotTarget(int x, int y, Color c, PenMix mix) {
  for (const Rect& clip : m_arrClip) {
    if (clip.Contains({x, y})) {
      Color& px = m_pTarget->Row(y)[x];
      px = Mix(px, c, mix);
      return;
    }
  }
}

void CPainter::DrawShape(const CEllipseShape& shape, const PenSpec& pen, const Color* pFill, PenMix mix) {
  const Rect bounds = ToTarget(shape.Bounds());
  // One box around the whole clip only shortens the loops; PlotTarget still drops pixels in gaps
  // between the rectangles.
  Rect clipBox;
  for (const Rect& clip : m_arrClip) clipBox = clipBox.Union(clip);
  const Rect area = bounds.Intersect(clipBox);
  for (int ty = area.top; ty < area.bottom; ++ty) {
    for (int tx = area.left; tx < area.right; ++tx) {
      const int x = tx - m_origin.x, y = ty - m_origin.y;
      // Radii are tested before the sector, so their pixels take the pen colour whatever
      // IsInSector says about them.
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
  for (const Rect& clip : m_arrClip) Damage(area.Intersect(clip));
}

void CPainter::Ellipse(const Rect& rc, const PenSpec& pen, const Color* pFill, PenMix mix) {
  DrawShape(CEllipseShape(rc, pen.m_nWidth), pen, pFill, mix);
}

void CPainter::Pie(const Rect& rc, Point radial1, Point radial2, const PenSpec& pen, Color fill) {
  CEllipseShape shape(rc, pen.m_nWidth);
  shape.SetSector(radial1, radial2);
  DrawShape(shape, pen, &fill, PenMix::kCopyPen);
}

namespace {

// Adding a >> 7 stretches 255 to 256, so full coverage gives exactly fg. The weights sum to 256,
// which keeps each channel's sum within 16 bits and red and blue from running into each other.
// White on black at a = 128 uses weight 129 and gives 255 * 129 >> 8 = 128 in each channel.
inline Color Blend(Color dst, Color fg, unsigned a) {
  // Red and blue blended together in one word, green in another; a in 0..256.
  a += a >> 7;
  const unsigned na = 256 - a;
  const std::uint32_t rb = (((fg & 0xFF00FFu) * a + (dst & 0xFF00FFu) * na) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((fg & 0x00FF00u) * a + (dst & 0x00FF00u) * na) >> 8) & 0x00FF00u;
  return rb | g;
}

}  // namespace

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
      // The row pointer is shifted back by box.left, so cov can be indexed with the target x even
      // when clipping cuts the glyph's left side.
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

int CPainter::DrawRun(int x, int y, std::string_view gbk, const CTextFont& font, Color fg, BkMode mode, Color bk,
                      const Rect& rcLimit, bool bSkipLineBreaks, const std::vector<std::size_t>* pUnderlined) {
  CFontEngine& engine = CFontEngine::Instance();
  const int nCell = engine.LineHeight(font);
  // The underline sits one row below the ascent but stays in the cell: ascent 13 in a cell of 14
  // gives row 13, not 14.
  const int nUnderlineY = std::min(engine.Ascent(font) + 1, nCell - 1);
  fg &= 0xFFFFFF;
  int penX = x + m_origin.x;
  const int top = y + m_origin.y;
  // One damage report for the whole run rather than one per glyph.
  Rect rcRun;
  // This points at a local, so it must be reset before every way out of the function.
  m_pDamageRun = &rcRun;
  for (std::size_t i = 0; i < gbk.size();) {
    const std::size_t nAt = i;
    char32_t cp = gbk::NextChar(gbk, i);
    if (bSkipLineBreaks && (cp == U'\r' || cp == U'\n')) continue;
    const CGlyph& g = engine.GetGlyph(font, cp);
    // The background goes down per character, just before its glyph, so in opaque mode it covers
    // whatever the previous glyph extended into this cell.
    if (mode == BkMode::kOpaque)
      FillTargetRect(Rect{penX, top, penX + g.m_nAdvance, top + nCell}.Intersect(rcLimit), bk & 0xFFFFFF);
    DrawGlyph(g, penX, top, fg, rcLimit);
    if (pUnderlined != nullptr && std::find(pUnderlined->begin(), pUnderlined->end(), nAt) != pUnderlined->end())
      FillTargetRect(Rect{penX, top + nUnderlineY, penX + g.m_nAdvance, top + nUnderlineY + 1}.Intersect(rcLimit), fg);
    penX += g.m_nAdvance;
  }
  // Reset before the report: while it is set, Damage only adds to rcRun and the sink hears
  // nothing.
  m_pDamageRun = nullptr;
  Damage(rcRun);
  return penX - m_origin.x;
}

void CPainter::TextOut(int x, int y, std::string_view gbk, const CTextFont& font, Color fg, BkMode mode, Color bk) {
  // Large enough not to clip, yet the width of 1 << 30 still fits an int.
  static constexpr Rect kNoLimit{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};
  DrawRun(x, y, gbk, font, fg, mode, bk, kNoLimit, false, nullptr);
}

int CPainter::DrawText(const Rect& rc, std::string_view gbk, const CTextFont& font, unsigned nFlags, Color fg,
                       BkMode mode, Color bk) {
  CFontEngine& engine = CFontEngine::Instance();
  std::string stripped;
  std::vector<std::size_t> arrUnderlined;  // byte offsets, in the stripped text
  if (!(nFlags & kDtNoPrefix)) {
    stripped = CTextLayout::StripPrefixes(gbk, &arrUnderlined);
    // gbk now views stripped, which therefore has to live until the last line is drawn.
    gbk = stripped;
  }
  // Lines are measured with the same glyph advances that DrawRun moves the pen by, so wrapping and
  // centring match what is drawn.
  CTextLayout layout([&engine, &font](char32_t cp) { return engine.GetGlyph(font, cp).m_nAdvance; });
  const std::vector<TextLine> lines = layout.Layout(gbk, rc.Width(), nFlags);
  const int nCell = engine.LineHeight(font);
  int y = rc.top;
  if ((nFlags & kDtSingleLine) && (nFlags & kDtVCenter)) y = rc.top + (rc.Height() - nCell) / 2;
  // Text is clipped to its rectangle, as the platform's DrawText does without DT_NOCLIP.
  const Rect rcLimit = ToTarget(rc);
  for (const TextLine& line : lines) {
    int x = rc.left;
    if (nFlags & kDtCenter) x = rc.left + (rc.Width() - line.m_nWidth) / 2;
    // Lines wholly outside rc are not drawn, but y still moves on, so the returned height covers
    // every line, plus the offset from vertical centring.
    if (y < rc.bottom && y + nCell > rc.top) {
      std::vector<std::size_t> arrLineMarks;
      for (std::size_t at : arrUnderlined)
        if (at >= line.m_nStart && at < line.m_nEnd) arrLineMarks.push_back(at - line.m_nStart);
      DrawRun(x, y, gbk.substr(line.m_nStart, line.m_nEnd - line.m_nStart), font, fg, mode, bk, rcLimit, true,
              arrLineMarks.empty() ? nullptr : &arrLineMarks);
    }
    y += nCell;
  }
  return y - rc.top;
}
