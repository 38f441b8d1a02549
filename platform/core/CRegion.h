#pragma once
// A set of screen pixels kept as a short list of non-overlapping rectangles:
// a window's visible part, an area a destroyed window uncovers, what the
// desktop still has to fill. Windows overlap little, so a list beats bands.
#include <utility>
#include <vector>

#include "../gfx/Geometry.h"

class CRegion {
 public:
  CRegion() = default;
  explicit CRegion(const Rect& rc);

  bool IsEmpty() const { return m_arrRects.empty(); }
  const std::vector<Rect>& Rects() const { return m_arrRects; }
  Rect Bounds() const;
  bool Intersects(const Rect& rc) const;

  void Add(const Rect& rc);
  void Subtract(const Rect& rc);
  void IntersectWith(const Rect& rc);
  CRegion Intersected(const Rect& rc) const;
  void Clear() { m_arrRects.clear(); }
  void Swap(CRegion& o) { m_arrRects.swap(o.m_arrRects); }
  // Hands the pieces over (a painter's clip), leaving the region empty.
  std::vector<Rect> TakeRects() { return std::move(m_arrRects); }

 private:
  std::vector<Rect> m_arrRects;
};
