#include "CRegion.h"

CRegion::CRegion(const Rect& rc) {
  if (!rc.IsEmpty()) m_arrRects.push_back(rc);
}

Rect CRegion::Bounds() const {
  Rect rc;
  for (const Rect& r : m_arrRects) rc = rc.Union(r);
  return rc;
}

bool CRegion::Intersects(const Rect& rc) const {
  for (const Rect& r : m_arrRects)
    if (!r.Intersect(rc).IsEmpty()) return true;
  return false;
}

void CRegion::Add(const Rect& rc) {
  if (rc.IsEmpty()) return;
  // Keep the pieces disjoint: add only what the region does not hold yet.
  CRegion fresh(rc);
  for (const Rect& r : m_arrRects) {
    fresh.Subtract(r);
    if (fresh.IsEmpty()) return;
  }
  m_arrRects.insert(m_arrRects.end(), fresh.m_arrRects.begin(), fresh.m_arrRects.end());
}

void CRegion::Subtract(const Rect& cut) {
  // Most cuts miss: no new list then.
  if (cut.IsEmpty() || !Intersects(cut)) return;
  std::vector<Rect> arrOut;
  arrOut.reserve(m_arrRects.size() + 4);
  for (const Rect& r : m_arrRects) {
    Rect in = r.Intersect(cut);
    if (in.IsEmpty()) {
      arrOut.push_back(r);
      continue;
    }
    // Up to four pieces: the full-width bands above and below, then the sides.
    if (r.top < in.top) arrOut.push_back({r.left, r.top, r.right, in.top});
    if (in.bottom < r.bottom) arrOut.push_back({r.left, in.bottom, r.right, r.bottom});
    if (r.left < in.left) arrOut.push_back({r.left, in.top, in.left, in.bottom});
    if (in.right < r.right) arrOut.push_back({in.right, in.top, r.right, in.bottom});
  }
  m_arrRects.swap(arrOut);
}

void CRegion::IntersectWith(const Rect& rc) {
  std::vector<Rect> arrOut;
  for (const Rect& r : m_arrRects) {
    Rect in = r.Intersect(rc);
    if (!in.IsEmpty()) arrOut.push_back(in);
  }
  m_arrRects.swap(arrOut);
}

CRegion CRegion::Intersected(const Rect& rc) const {
  CRegion out = *this;
  out.IntersectWith(rc);
  return out;
}
