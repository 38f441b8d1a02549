/*
 * Draws soft-edged shapes into a CPixelImage. RoundRect and its siblings wrap a distance rule as
 * an Sdf, Solid and the gradients wrap a colour rule as a Paint, and the drawing methods sample
 * them at pixel centres, turn distance into coverage and blend by it. Each of those methods visits
 * the whole image, however small the shape. The canvas borrows the image, which must outlive it,
 * and later calls paint over earlier ones.
 */
#include "CArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

namespace {

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Clamped before rounding, so a channel scaled to 300 becomes 255 instead of spilling over.
int Channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

// Pixel centres are sampled: pixel (x, y) covers [x, x + 1) x [y, y + 1).
template <typename F>
void ForEachPixel(CPixelImage& img, F f) {
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) f(x, y, x + 0.5, y + 0.5);
  }
}

}  // namespace

Color Mix(Color a, Color b, double t) {
  // The gradients rely on this clamp: points beyond either end keep the end colour.
  t = Clamp01(t);
  return Rgb(Channel(RedOf(a) + (RedOf(b) - RedOf(a)) * t), Channel(GreenOf(a) + (GreenOf(b) - GreenOf(a)) * t),
             Channel(BlueOf(a) + (BlueOf(b) - BlueOf(a)) * t));
}

Color Scale(Color c, double f) { return Rgb(Channel(RedOf(c) * f), Channel(GreenOf(c) * f), Channel(BlueOf(c) * f)); }

double Luma(Color c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

double RoundRectDistance(const RectF& rc, double dRadius, double x, double y) {
  const double cx = (rc.left + rc.right) / 2;
  const double cy = (rc.top + rc.bottom) / 2;
  // Shrinks the box by the radius, measures to that and takes the radius off at the end. For 20 x
  // 10 with radius 2, hx = 8 and hy = 3: a point in the middle of the right edge gives 2 - 2 = 0,
  // the centre -3 - 2 = -5. Keep the radius within half the shorter side, or hx or hy turns
  // negative and the shape changes.
  const double hx = rc.Width() / 2 - dRadius;
  const double hy = rc.Height() / 2 - dRadius;
  const double qx = std::abs(x - cx) - hx;
  const double qy = std::abs(y - cy) - hy;
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - dRadius;
}

double CircleDistance(PointF centre, double dRadius, double x, double y) {
  return std::hypot(x - centre.x, y - centre.y) - dRadius;
}

double SegmentDistance(PointF a, PointF b, double x, double y) {
  const double px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  const double len2 = bx * bx + by * by;
  // The nearest point's place along the segment, held between its ends. From (0, 0) to (10, 0),
  // the point (13, 4) gives 1.3, held to 1, and a distance of 5. A segment of no length measures
  // to a and avoids dividing by zero.
  const double h = len2 > 0 ? Clamp01((px * bx + py * by) / len2) : 0.0;
  return std::hypot(px - bx * h, py - by * h);
}

double EllipseDistance(PointF centre, double rx, double ry, double x, double y) {
  // Scaled-circle estimate corrected by the gradient length: close enough
  // for the small ellipses drawn here.
  const double dx = (x - centre.x) / rx, dy = (y - centre.y) / ry;
  // k is 1 on the outline. With rx 10 and ry 5, a point 12 to the right of the centre gives k =
  // 1.2, g = 0.12 and a distance of 2.
  const double k = std::hypot(dx, dy);
  const double g = std::hypot(dx / rx, dy / ry);
  // At the centre both k and g are 0 and the formula would divide by zero.
  if (g <= 0) return -std::min(rx, ry);
  return (k - 1) * k / g;
}

Sdf RoundRect(const RectF& rc, double dRadius) {
  // Captured by value, so the function stays usable after the caller's rectangle is gone.
  return [rc, dRadius](double x, double y) { return RoundRectDistance(rc, dRadius, x, y); };
}

Sdf Circle(PointF centre, double dRadius) {
  return [centre, dRadius](double x, double y) { return CircleDistance(centre, dRadius, x, y); };
}

Sdf Capsule(PointF a, PointF b, double dWidth) {
  return [a, b, dWidth](double x, double y) { return SegmentDistance(a, b, x, y) - dWidth / 2; };
}

Sdf Polygon(std::vector<PointF> arrPoints) {
  return [pts = std::move(arrPoints)](double x, double y) {
    double d = 1e9;
    bool bInside = false;
    const std::size_t n = pts.size();
    // j starts at the last point, so the closing edge is included. With no points the loop does
    // not run and the distance stays 1e9, outside.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      d = std::min(d, SegmentDistance(pts[j], pts[i], x, y));
      // Counts edges crossed to the right of the point; an odd count means inside. A level edge
      // fails this test, so the division below cannot be by zero.
      const bool bCross = (pts[i].y > y) != (pts[j].y > y);
      if (bCross && x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) bInside = !bInside;
    }
    return bInside ? -d : d;
  };
}

Paint Solid(Color c) {
  return [c](double, double) { return c; };
}

Paint VerticalGradient(double y0, Color top, double y1, Color bottom) {
  // y0 and y1 must differ, as their difference is the divisor.
  return [=](double, double y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

Paint RadialGradient(PointF centre, double dRadius, Color inner, Color outer) {
  return [=](double x, double y) { return Mix(inner, outer, std::hypot(x - centre.x, y - centre.y) / dRadius); };
}

void CArtCanvas::Blend(int x, int y, Color c, double dAlpha) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height() || dAlpha <= 0) return;
  m_pImage->SetPixel(x, y, Mix(m_pImage->GetPixel(x, y), c, dAlpha));
}

void CArtCanvas::FillAll(const Paint& paint) {
  // Replaces the old pixels outright instead of blending with them.
  ForEachPixel(*m_pImage, [&](int x, int y, double fx, double fy) { m_pImage->SetPixel(x, y, paint(fx, fy)); });
}

void CArtCanvas::Fill(const Sdf& sdf, const Paint& paint, double dAlpha) {
  ForEachPixel(*m_pImage, [&](int x, int y, double fx, double fy) {
    // The edge is one pixel wide: full cover at half a pixel inside, half on the outline, none at
    // half a pixel outside.
    const double cover = Clamp01(0.5 - sdf(fx, fy));
    if (cover > 0) Blend(x, y, paint(fx, fy), cover * dAlpha);
  });
}

void CArtCanvas::Stroke(const Sdf& sdf, double dWidth, Color c, double dAlpha) {
  ForEachPixel(*m_pImage, [&](int x, int y, double fx, double fy) {
    // A width of 2 is solid up to 0.5 from the outline and gone at 1.5. Widths under 1 stay below
    // full cover: 0.8 peaks at 0.9.
    const double cover = Clamp01(dWidth / 2 + 0.5 - std::abs(sdf(fx, fy)));
    if (cover > 0) Blend(x, y, c, cover * dAlpha);
  });
}

void CArtCanvas::Shadow(const Sdf& sdf, double dx, double dy, double dBlur, Color c, double dAlpha) {
  ForEachPixel(*m_pImage, [&](int x, int y, double fx, double fy) {
    // Sampling at the point moved back by (dx, dy) moves the shadow forward by as much.
    const double d = sdf(fx - dx, fy - dy);
    // Falls from 1 to 0 across dBlur pixels centred on the outline: a blur of 2.2 reaches 1.1
    // pixels either way. The cubic below eases both ends of that ramp.
    const double t = Clamp01(0.5 - d / dBlur);
    if (t > 0) Blend(x, y, c, t * t * (3 - 2 * t) * dAlpha);
  });
}

void CArtCanvas::InnerGlow(const Sdf& sdf, double dWidth, Color c, double dAlpha) {
  ForEachPixel(*m_pImage, [&](int x, int y, double fx, double fy) {
    const double d = sdf(fx, fy);
    // Leaves the lambda for this pixel only; the walk goes on.
    if (d >= 0.5) return;
    const double cover = Clamp01(0.5 - d);
    // 1 at the edge and 0 at dWidth inside. Squared below, it is down to a quarter at half that
    // depth.
    const double t = Clamp01(1 + d / dWidth);
    Blend(x, y, c, cover * t * t * dAlpha);
  });
}

void CArtCanvas::SoftLight(PointF centre, double dRadius, Color c, double dAlpha) {
  ForEachPixel(*m_pImage, [&](int x, int y, double fx, double fy) {
    const double d = std::hypot(fx - centre.x, fy - centre.y) / dRadius;
    // Squaring the falloff flattens it towards the rim, so the pool ends without a visible ring.
    // Halfway out it is 0.75 x 0.75, about 0.56 of dAlpha.
    if (d < 1) Blend(x, y, c, dAlpha * (1 - d * d) * (1 - d * d));
  });
}

}  // namespace art
