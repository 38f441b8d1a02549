// The rectangle lists behind clipping and uncovering.
#include <gtest/gtest.h>

#include "CRegion.h"

namespace {

// Adds up the pieces one by one, so an overlap would be counted twice. The sum is the covered area
// just when Disjoint holds as well.
long Area(const CRegion& rgn) {
  long n = 0;
  for (const Rect& r : rgn.Rects()) n += static_cast<long>(r.Width()) * r.Height();
  return n;
}

// Compares each pair once. Pieces that merely share an edge have an empty intersection and pass.
bool Disjoint(const CRegion& rgn) {
  const auto& v = rgn.Rects();
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (!v[i].Intersect(v[j]).IsEmpty()) return false;
  return true;
}

}  // namespace

TEST(Region, SubtractAndAddKeepDisjointPiecesOfTheRightArea) {
  struct Case {
    Rect m_rcCut;
    long m_nArea;
  };
  const Case kCases[] = {
      {{40, 40, 60, 60}, 10000 - 400},   // a hole in the middle
      {{-10, -10, 50, 200}, 5000},       // the left half
      {{100, 0, 200, 100}, 10000},       // touching only: nothing goes
      {{0, 0, 100, 100}, 0},             // everything
      {{90, 90, 120, 120}, 10000 - 100}, // a corner
      {{}, 10000},                       // empty
  };
  for (const Case& c : kCases) {
    CRegion rgn(Rect{0, 0, 100, 100});
    rgn.Subtract(c.m_rcCut);
    EXPECT_EQ(Area(rgn), c.m_nArea);
    EXPECT_TRUE(Disjoint(rgn));
    EXPECT_FALSE(rgn.Intersects(c.m_rcCut.Intersect({0, 0, 100, 100})));
    // The cut is clipped to the square first, as some reach beyond it: {-10, -10, 50, 200} becomes
    // {0, 0, 50, 100}. Adding the clipped part must restore exactly the 10000.
    rgn.Add(c.m_rcCut.Intersect({0, 0, 100, 100}));
    EXPECT_EQ(Area(rgn), 10000);
    EXPECT_TRUE(Disjoint(rgn));
    EXPECT_EQ(rgn.Bounds(), (Rect{0, 0, 100, 100}));
  }
  CRegion rgn(Rect{0, 0, 10, 10});
  rgn.Add({5, 5, 15, 15});
  // Two squares of 100 share 5 by 5, so 100 + 100 - 25.
  EXPECT_EQ(Area(rgn), 175);
  rgn.IntersectWith({0, 0, 6, 6});
  EXPECT_EQ(Area(rgn), 36);
}
