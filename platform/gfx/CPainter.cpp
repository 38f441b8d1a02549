#include "CPainter.h"

CPainter::CPainter(CPixelImage& img) : m_pTarget(&img) {
  if (!img.IsEmpty()) m_arrClip.push_back({0, 0, img.Width(), img.Height()});
}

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
  if (m_pSink != nullptr && !rcTarget.IsEmpty()) m_pSink->OnDamage(rcTarget);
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
  // Only pixels with a source pixel behind them are written.
  Rect srcPart = Rect{sx, sy, sx + w, sy + h}.Intersect({0, 0, src.Width(), src.Height()});
  if (srcPart.IsEmpty()) return;
  Rect dstRect = ToTarget(srcPart.Offset(x - sx, y - sy));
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
  if (dst.IsEmpty() || srcRect.IsEmpty() || src.IsEmpty()) return;
  if (dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height()) {
    Blit(dst.left, dst.top, dst.Width(), dst.Height(), src, srcRect.left, srcRect.top, op);
    return;
  }
  const Rect dstTarget = ToTarget(dst);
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
        long long sx = srcRect.left + ((2LL * (tx - dstTarget.left) + 1) * sw) / (2 * dw);
        if (sx < 0 || sx >= src.Width()) continue;
        out[tx] = ApplyOp(out[tx], in[sx], op);
      }
    }
    Damage(r);
  }
}

// Drawn in a later stage; for now the shapes and text draw nothing.
void CPainter::Ellipse(const Rect&, const PenSpec&, const Color*, PenMix) {}
void CPainter::Pie(const Rect&, Point, Point, const PenSpec&, Color) {}
void CPainter::TextOut(int, int, std::string_view, const CTextFont&, Color, BkMode, Color) {}
int CPainter::DrawText(const Rect&, std::string_view, const CTextFont&, unsigned, Color, BkMode, Color) { return 0; }
