#pragma once
// Anti-aliased drawing for the generated pictures: shapes are given as signed
// distance functions (negative inside, in pixels), so every edge is smooth
// and every picture comes out the same on every run. Text goes through the
// project's painter; this adds what the painter leaves out (gradients, soft
// shapes, blending).
#include <functional>

#include "../../platform/gfx/CPixelImage.h"
#include "../../platform/gfx/Geometry.h"

namespace art {

struct PointF {
  double x = 0;
  double y = 0;
};

struct RectF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  RectF Inset(double dx, double dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
  RectF Offset(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

using Sdf = std::function<double(double, double)>;
using Paint = std::function<Color(double, double)>;

// Colour arithmetic.
Color Mix(Color a, Color b, double t);
Color Scale(Color c, double f);
double Luma(Color c);

// Distance functions of the shapes the pictures use.
double RoundRectDistance(const RectF& rc, double dRadius, double x, double y);
double CircleDistance(PointF centre, double dRadius, double x, double y);
double SegmentDistance(PointF a, PointF b, double x, double y);
double EllipseDistance(PointF centre, double rx, double ry, double x, double y);

Sdf RoundRect(const RectF& rc, double dRadius);
Sdf Circle(PointF centre, double dRadius);
// A stroke of width dWidth with round ends.
Sdf Capsule(PointF a, PointF b, double dWidth);
// A convex or concave polygon (points in order).
Sdf Polygon(std::vector<PointF> arrPoints);

Paint Solid(Color c);
// Top-to-bottom gradient over [y0, y1].
Paint VerticalGradient(double y0, Color top, double y1, Color bottom);
Paint RadialGradient(PointF centre, double dRadius, Color inner, Color outer);

class CArtCanvas {
 public:
  explicit CArtCanvas(CPixelImage& img) : m_pImage(&img) {}
  CPixelImage& Image() { return *m_pImage; }
  int Width() const { return m_pImage->Width(); }
  int Height() const { return m_pImage->Height(); }

  void Blend(int x, int y, Color c, double dAlpha);
  void FillAll(const Paint& paint);
  // Fills where sdf < 0 with paint, with an anti-aliased edge; dAlpha scales it.
  void Fill(const Sdf& sdf, const Paint& paint, double dAlpha = 1.0);
  // Strokes the outline of sdf with a line of dWidth pixels centred on it.
  void Stroke(const Sdf& sdf, double dWidth, Color c, double dAlpha = 1.0);
  // A soft shadow of sdf: dBlur pixels of falloff, offset by (dx, dy).
  void Shadow(const Sdf& sdf, double dx, double dy, double dBlur, Color c, double dAlpha);
  // Lightens or darkens inside sdf: a glow of colour c that fades over dWidth
  // pixels from the edge inward.
  void InnerGlow(const Sdf& sdf, double dWidth, Color c, double dAlpha);
  // A pool of light of colour c, strongest (dAlpha) at centre, gone at dRadius.
  void SoftLight(PointF centre, double dRadius, Color c, double dAlpha);

 private:
  CPixelImage* m_pImage;
};

}  // namespace art
