#pragma once
// The pixels of an ellipse and of a pie sector in a bounding rectangle, by
// the platform's rules: the rectangle excludes its right and bottom edges,
// the pen's outline runs along the inside of the boundary for a one-pixel
// pen (wider pens are centred on that line), and a sector runs
// counter-clockwise (as seen on the screen) from the ray through the first
// radial point to the ray through the second. Pixels are tested at their
// centres.
#include "Geometry.h"

class CEllipseShape {
 public:
  CEllipseShape(const Rect& rc, int nPenWidth);

  // Pixels the shape can touch (the rectangle, grown for wide pens).
  Rect Bounds() const;
  // Inside the ellipse (the brush's area).
  bool IsInside(int x, int y) const;
  // On the pen's outline of the ellipse.
  bool IsOnOutline(int x, int y) const;

  // Limits the shape to the sector from radial1 to radial2; the same
  // direction twice keeps the whole ellipse.
  void SetSector(Point radial1, Point radial2);
  bool IsInSector(int x, int y) const;
  // On the pen's line along either radius of the sector.
  bool IsOnRadius(int x, int y) const;

 private:
  double Norm(double px, double py, double ra, double rb) const;
  static double AngleOf(double dx, double dy);
  void RayEnd(Point p, double& ex, double& ey) const;
  bool NearSegment(double px, double py, double ex, double ey, bool bTieIn) const;

  Rect m_rc;
  int m_nPen = 1;
  double m_cx = 0, m_cy = 0, m_a = 0, m_b = 0;
  bool m_bSector = false;
  double m_start = 0, m_sweep = 0;
  double m_end1x = 0, m_end1y = 0, m_end2x = 0, m_end2y = 0;
};
