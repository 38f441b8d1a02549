#include "CEllipseShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

}  // namespace

CEllipseShape::CEllipseShape(const Rect& rc, int nPenWidth)
    : m_rc(rc),
      m_nPen(std::max(1, nPenWidth)),
      m_cx((rc.left + rc.right) / 2.0),
      m_cy((rc.top + rc.bottom) / 2.0),
      m_a(rc.Width() / 2.0),
      m_b(rc.Height() / 2.0) {}

Rect CEllipseShape::Bounds() const {
  int grow = m_nPen / 2;
  return {m_rc.left - grow, m_rc.top - grow, m_rc.right + grow, m_rc.bottom + grow};
}

double CEllipseShape::Norm(double px, double py, double ra, double rb) const {
  if (ra <= 0 || rb <= 0) return 2;  // nothing is inside an empty ellipse
  double dx = (px - m_cx) / ra;
  double dy = (py - m_cy) / rb;
  return dx * dx + dy * dy;
}

bool CEllipseShape::IsInside(int x, int y) const {
  if (m_rc.IsEmpty()) return false;
  return Norm(x + 0.5, y + 0.5, m_a, m_b) <= 1.0;
}

bool CEllipseShape::IsOnOutline(int x, int y) const {
  if (m_rc.IsEmpty()) return false;
  // The ring centred on the boundary pixels' centres, as wide as the pen; a
  // pixel centre exactly on the ring's outer edge belongs to it, so an even
  // pen covers one pixel more outside than inside.
  const double half = m_nPen / 2.0;
  const double outerA = m_a - 0.5 + half, outerB = m_b - 0.5 + half;
  const double innerA = m_a - 0.5 - half, innerB = m_b - 0.5 - half;
  if (Norm(x + 0.5, y + 0.5, outerA, outerB) > 1.0 + 1e-9) return false;
  return innerA <= 0 || innerB <= 0 || Norm(x + 0.5, y + 0.5, innerA, innerB) > 1.0;
}

double CEllipseShape::AngleOf(double dx, double dy) {
  double a = std::atan2(-dy, dx);  // screen y grows downwards
  return a < 0 ? a + kTwoPi : a;
}

void CEllipseShape::SetSector(Point radial1, Point radial2) {
  m_bSector = true;
  m_start = AngleOf(radial1.x - m_cx, radial1.y - m_cy);
  double end = AngleOf(radial2.x - m_cx, radial2.y - m_cy);
  m_sweep = end - m_start;
  if (m_sweep <= 0) m_sweep += kTwoPi;
  RayEnd(radial1, m_end1x, m_end1y);
  RayEnd(radial2, m_end2x, m_end2y);
}

bool CEllipseShape::IsInSector(int x, int y) const {
  if (!m_bSector || m_sweep >= kTwoPi) return true;
  double a = AngleOf(x + 0.5 - m_cx, y + 0.5 - m_cy) - m_start;
  if (a < 0) a += kTwoPi;
  return a <= m_sweep;
}

void CEllipseShape::RayEnd(Point p, double& ex, double& ey) const {
  double dx = p.x - m_cx, dy = p.y - m_cy;
  ex = m_cx;
  ey = m_cy;
  if ((dx == 0 && dy == 0) || m_a <= 0 || m_b <= 0) return;
  // Where the ray meets the pen's centre line, half a pixel inside the boundary.
  const double a = std::max(m_a - 0.5, 0.0), b = std::max(m_b - 0.5, 0.0);
  if (a <= 0 || b <= 0) return;
  double t = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
  ex = m_cx + dx * t;
  ey = m_cy + dy * t;
}

bool CEllipseShape::NearSegment(double px, double py, double ex, double ey, bool bTieIn) const {
  const double vx = ex - m_cx, vy = ey - m_cy;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((px - m_cx) * vx + (py - m_cy) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - (m_cx + t * vx), dy = py - (m_cy + t * vy);
  const double d = std::sqrt(dx * dx + dy * dy);
  const double half = m_nPen / 2.0;
  // A radius lying on a pixel boundary touches two rows equally; the row
  // inside the sector takes the line.
  if (std::abs(d - half) < 1e-9) return bTieIn;
  return d < half;
}

bool CEllipseShape::IsOnRadius(int x, int y) const {
  if (!m_bSector || m_rc.IsEmpty()) return false;
  const double px = x + 0.5, py = y + 0.5;
  const bool bIn = IsInSector(x, y);
  return NearSegment(px, py, m_end1x, m_end1y, bIn) || NearSegment(px, py, m_end2x, m_end2y, bIn);
}
