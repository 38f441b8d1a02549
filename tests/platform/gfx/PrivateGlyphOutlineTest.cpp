// The private glyphs' outline form: traced from their pictures, it covers
// the same shape at any size, and the font engine draws large sizes from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CFontEngine.h"
#include "CPrivateGlyphOutline.h"

namespace {

bool Ink(const PrivateGlyph& glyph, int x, int y) {
  if (x < 0 || y < 0 || x >= 16 || y >= 16 || glyph.m_arrRows[y] == nullptr) return false;
  for (int k = 0; k < x; ++k) {
    if (glyph.m_arrRows[y][k] == '\0') return false;
  }
  return glyph.m_arrRows[y][x] == '#';
}

TEST(PrivateGlyphOutline, EveryGlyphIsDrawnWhereItsPictureHasInkAndNowhereElse) {
  constexpr int s = 64;  // four pixels a picture pixel
  ASSERT_GT(privateglyphs::kGlyphCount, 0u);
  for (std::size_t n = 0; n < privateglyphs::kGlyphCount; ++n) {
    const PrivateGlyph& glyph = privateglyphs::kGlyphs[n];
    const std::vector<std::uint8_t> arrCoverage = CPrivateGlyphOutline(glyph).Render(s);
    ASSERT_EQ(arrCoverage.size(), static_cast<std::size_t>(s * s));
    auto at = [&](int x, int y) { return arrCoverage[static_cast<std::size_t>(y) * s + x]; };
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (!Ink(glyph, x, y)) continue;
        // The stroke passes within a picture pixel of every ink pixel.
        int nMost = 0;
        for (int py = std::max(0, y * 4 - 2); py < std::min(s, y * 4 + 6); ++py) {
          for (int px = std::max(0, x * 4 - 2); px < std::min(s, x * 4 + 6); ++px) nMost = std::max<int>(nMost, at(px, py));
        }
        EXPECT_GE(nMost, 200) << std::hex << static_cast<unsigned>(glyph.m_code) << std::dec << " at " << x << "," << y;
      }
    }
    // And every well covered pixel lies near ink of the picture.
    for (int py = 0; py < s; ++py) {
      for (int px = 0; px < s; ++px) {
        if (at(px, py) < 128) continue;
        bool bNear = false;
        for (int dy = -1; dy <= 1 && !bNear; ++dy) {
          for (int dx = -1; dx <= 1 && !bNear; ++dx) bNear = Ink(glyph, px / 4 + dx, py / 4 + dy);
        }
        EXPECT_TRUE(bNear) << std::hex << static_cast<unsigned>(glyph.m_code) << std::dec << " pixel " << px << "," << py;
      }
    }
  }
}

TEST(PrivateGlyphOutline, RunsBecomeLinesCornersStayAndALonePixelIsADot) {
  PrivateGlyph glyph;
  const char* arrRows[16] = {"................", "..######........", "................", "...........#....",
                             "....#####.......", "....#...#.......", "....#...#.......", "....#####.......",
                             "................", ".#..............", "..#.............", "...#............",
                             "................", "................", "................", "................"};
  for (int y = 0; y < 16; ++y) glyph.m_arrRows[y] = arrRows[y];
  const CPrivateGlyphOutline outline(glyph);
  const std::vector<CPrivateGlyphOutline::StrokeGroup>& arrGroups = outline.Groups();
  ASSERT_EQ(arrGroups.size(), 3u);
  // Level: the run of row 1 and the square's two sides; upright: its two
  // sides and the dot; slanting: the diagonal.
  EXPECT_EQ(arrGroups[0].m_arrLines.size(), 3u);
  EXPECT_EQ(arrGroups[1].m_arrLines.size(), 3u);
  EXPECT_EQ(arrGroups[2].m_arrLines.size(), 1u);
  EXPECT_EQ(outline.LineCount(), 7u);
  bool bRun = false;
  for (const CPrivateGlyphOutline::Line& line : arrGroups[0].m_arrLines) {
    bRun = bRun || (line.m_fY0 == 1.5F && line.m_fY1 == 1.5F && std::min(line.m_fX0, line.m_fX1) == 2.5F &&
                    std::max(line.m_fX0, line.m_fX1) == 7.5F);
  }
  EXPECT_TRUE(bRun);
  const CPrivateGlyphOutline::Line& diagonal = arrGroups[2].m_arrLines[0];
  EXPECT_EQ(std::fabs(diagonal.m_fX1 - diagonal.m_fX0), 2.0F);
  EXPECT_EQ(std::fabs(diagonal.m_fY1 - diagonal.m_fY0), 2.0F);
  // Upright strokes are heavier than level ones.
  EXPECT_GT(arrGroups[1].m_fWidth, arrGroups[0].m_fWidth);
}

TEST(PrivateGlyphOutline, TheFontEngineDrawsLargeSizesFromTheOutlineAndSmallOnesFromThePicture) {
  CFontEngine& fonts = CFontEngine::Instance();
  const PrivateGlyph& glyph = privateglyphs::kGlyphs[0];
  for (int nHeight : {20, 40, 96}) {
    const CGlyph& g = fonts.GetGlyph(SongFont(nHeight), glyph.m_code);
    ASSERT_EQ(g.m_nWidth, g.m_nHeight);
    EXPECT_EQ(g.m_arrCoverage, CPrivateGlyphOutline(glyph).Render(g.m_nWidth)) << nHeight;
  }
  // At the picture's own size, the picture itself: only full and empty pixels.
  const CGlyph& g16 = fonts.GetGlyph(SongFont(16), glyph.m_code);
  ASSERT_EQ(g16.m_nWidth, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(g16.m_arrCoverage[static_cast<std::size_t>(y) * 16 + x], Ink(glyph, x, y) ? 255 : 0);
  }
}

}  // namespace
