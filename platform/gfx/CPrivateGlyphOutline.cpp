#include "CPrivateGlyphOutline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kGrid = CPrivateGlyphOutline::kGrid;

// Stroke widths in picture units: level, upright, slanting. A Song face's
// level strokes are thinner than its upright ones.
constexpr std::array<float, 3> kWidths = {0.85F, 1.2F, 1.05F};

using Grid = std::array<std::array<bool, kGrid>, kGrid>;

struct Point2 {
  int x;
  int y;
  bool operator==(const Point2&) const = default;
};

Grid InkOf(const PrivateGlyph& glyph) {
  Grid ink{};
  for (int y = 0; y < kGrid; ++y) {
    const char* row = glyph.m_arrRows[y];
    if (row == nullptr) continue;
    for (int x = 0; x < kGrid && row[x] != '\0'; ++x) ink[y][x] = row[x] == '#';
  }
  return ink;
}

bool InkAt(const Grid& ink, int x, int y) { return x >= 0 && y >= 0 && x < kGrid && y < kGrid && ink[y][x]; }

// The steps from a pixel to the eight around it. A slanting step joins two
// pixels only where no level and upright pair already turns that corner.
constexpr std::array<Point2, 8> kSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

bool Joins(const Grid& ink, int x, int y, const Point2& d) {
  if (!InkAt(ink, x, y) || !InkAt(ink, x + d.x, y + d.y)) return false;
  if (d.x == 0 || d.y == 0) return true;
  return !InkAt(ink, x + d.x, y) && !InkAt(ink, x, y + d.y);
}

int Degree(const Grid& ink, int x, int y) {
  int n = 0;
  for (const Point2& d : kSteps) n += Joins(ink, x, y, d) ? 1 : 0;
  return n;
}

// The pixels of a run drawn by hand stand a little off the line the pen
// meant; this far (in pixels) they may stand off the traced one.
constexpr float kTolerance = 0.6F;

float OffLine(const Point2& p, const Point2& a, const Point2& b) {
  const float dx = static_cast<float>(b.x - a.x);
  const float dy = static_cast<float>(b.y - a.y);
  const float nLength = std::sqrt(dx * dx + dy * dy);
  if (nLength == 0) return std::hypot(static_cast<float>(p.x - a.x), static_cast<float>(p.y - a.y));
  return std::fabs(dx * static_cast<float>(p.y - a.y) - dy * static_cast<float>(p.x - a.x)) / nLength;
}

// The corners of a path that stand more than the tolerance off the line
// between its ends, found again in each part (Ramer, Douglas and Peucker).
void KeepCorners(const std::vector<Point2>& arrPath, std::size_t nFrom, std::size_t nTo, std::vector<bool>& arrKeep) {
  if (nTo <= nFrom + 1) return;
  float fFar = 0;
  std::size_t nFar = nFrom;
  for (std::size_t i = nFrom + 1; i < nTo; ++i) {
    const float f = OffLine(arrPath[i], arrPath[nFrom], arrPath[nTo]);
    if (f > fFar) {
      fFar = f;
      nFar = i;
    }
  }
  if (fFar <= kTolerance) return;
  arrKeep[nFar] = true;
  KeepCorners(arrPath, nFrom, nFar, arrKeep);
  KeepCorners(arrPath, nFar, nTo, arrKeep);
}

// Level, upright or slanting: the group a line's width comes from.
std::size_t GroupOf(const CPrivateGlyphOutline::Line& line) {
  const float dx = std::fabs(line.m_fX1 - line.m_fX0);
  const float dy = std::fabs(line.m_fY1 - line.m_fY0);
  if (dy <= 0.4F * dx) return 0;
  if (dx <= 0.4F * dy) return 1;
  return 2;
}

CPrivateGlyphOutline::Line LineBetween(int x0, int y0, int x1, int y1) {
  return {static_cast<float>(x0) + 0.5F, static_cast<float>(y0) + 0.5F, static_cast<float>(x1) + 0.5F,
          static_cast<float>(y1) + 0.5F};
}

float DistanceToLine(float px, float py, const CPrivateGlyphOutline::Line& line) {
  const float dx = line.m_fX1 - line.m_fX0;
  const float dy = line.m_fY1 - line.m_fY0;
  const float nLength2 = dx * dx + dy * dy;
  float t = 0;
  if (nLength2 > 0) t = std::clamp(((px - line.m_fX0) * dx + (py - line.m_fY0) * dy) / nLength2, 0.0F, 1.0F);
  const float ex = px - (line.m_fX0 + t * dx);
  const float ey = py - (line.m_fY0 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

CPrivateGlyphOutline::CPrivateGlyphOutline(const PrivateGlyph& glyph) {
  const Grid ink = InkOf(glyph);
  m_arrGroups.resize(kWidths.size());
  for (std::size_t n = 0; n < kWidths.size(); ++n) m_arrGroups[n].m_fWidth = kWidths[n];
  // The joins between pixels are walked once each, from the ends and forks
  // of the strokes (any pixel for a closed loop) to the next end or fork.
  std::array<std::array<std::uint8_t, kGrid>, kGrid> walked{};  // a bit a step taken
  auto stepBit = [](std::size_t n) { return static_cast<std::uint8_t>(1u << n); };
  auto walkFrom = [&](int x, int y, std::size_t nStep) {
    std::vector<Point2> arrPath{{x, y}};
    for (;;) {
      const Point2 d = kSteps[nStep];
      walked[y][x] |= stepBit(nStep);
      x += d.x;
      y += d.y;
      walked[y][x] |= stepBit(nStep ^ 1);  // the same join seen from its other end
      arrPath.push_back({x, y});
      if (Degree(ink, x, y) != 2) break;
      std::size_t nNext = kSteps.size();
      for (std::size_t n = 0; n < kSteps.size(); ++n) {
        if (Joins(ink, x, y, kSteps[n]) && (walked[y][x] & stepBit(n)) == 0) nNext = n;
      }
      if (nNext == kSteps.size()) break;  // round a loop
      nStep = nNext;
    }
    std::vector<bool> arrKeep(arrPath.size(), false);
    arrKeep.front() = arrKeep.back() = true;
    KeepCorners(arrPath, 0, arrPath.size() - 1, arrKeep);
    // A loop's ends meet: keep its farthest point so it stays a loop.
    if (arrPath.front() == arrPath.back() && arrPath.size() > 2) arrKeep[arrPath.size() / 2] = true;
    std::size_t nLast = 0;
    for (std::size_t i = 1; i < arrPath.size(); ++i) {
      if (!arrKeep[i]) continue;
      const Line line = LineBetween(arrPath[nLast].x, arrPath[nLast].y, arrPath[i].x, arrPath[i].y);
      m_arrGroups[GroupOf(line)].m_arrLines.push_back(line);
      nLast = i;
    }
  };
  for (int nPass = 0; nPass < 2; ++nPass) {
    for (int y = 0; y < kGrid; ++y) {
      for (int x = 0; x < kGrid; ++x) {
        if (!ink[y][x]) continue;
        const int nDegree = Degree(ink, x, y);
        if (nDegree == 0 && nPass == 0) {
          m_arrGroups[1].m_arrLines.push_back(LineBetween(x, y, x, y));  // a dot
          continue;
        }
        // Ends and forks first; what is left are loops.
        if (nPass == 0 && nDegree == 2) continue;
        for (std::size_t n = 0; n < kSteps.size(); ++n) {
          if (Joins(ink, x, y, kSteps[n]) && (walked[y][x] & stepBit(n)) == 0) walkFrom(x, y, n);
        }
      }
    }
  }
}

std::size_t CPrivateGlyphOutline::LineCount() const {
  std::size_t n = 0;
  for (const StrokeGroup& group : m_arrGroups) n += group.m_arrLines.size();
  return n;
}

std::vector<std::uint8_t> CPrivateGlyphOutline::Render(int s) const {
  std::vector<std::uint8_t> arrCoverage(static_cast<std::size_t>(std::max(0, s)) * std::max(0, s), 0);
  if (s <= 0) return arrCoverage;
  const float k = static_cast<float>(s) / kGrid;  // pixels per picture unit
  for (const StrokeGroup& group : m_arrGroups) {
    // A pixel is covered by how far it lies inside the stroke's edge, over
    // one pixel of soft edge.
    const float fHalf = group.m_fWidth * k / 2;
    for (const Line& line : group.m_arrLines) {
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(line.m_fX0, line.m_fX1) * k - fHalf - 1)));
      const int x1 = std::min(s - 1, static_cast<int>(std::ceil(std::max(line.m_fX0, line.m_fX1) * k + fHalf + 1)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min(line.m_fY0, line.m_fY1) * k - fHalf - 1)));
      const int y1 = std::min(s - 1, static_cast<int>(std::ceil(std::max(line.m_fY0, line.m_fY1) * k + fHalf + 1)));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const float d = DistanceToLine((static_cast<float>(x) + 0.5F) / k, (static_cast<float>(y) + 0.5F) / k, line) * k;
          const float c = std::clamp(fHalf - d + 0.5F, 0.0F, 1.0F);
          std::uint8_t& dst = arrCoverage[static_cast<std::size_t>(y) * s + x];
          dst = std::max(dst, static_cast<std::uint8_t>(std::lround(c * 255)));
        }
      }
    }
  }
  return arrCoverage;
}
