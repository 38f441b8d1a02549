/*
 * Checks the painter's fills, edges and blits pixel by pixel on small surfaces. A test paints on a
 * CPixelImage and then looks at single pixels or turns the whole surface into letters with
 * Picture, so that a mismatch prints as a drawing. RecordingSink stands in as the damage listener
 * where the reported areas matter as well. Expected values follow from rectangles whose right and
 * bottom edges are excluded.
 */
#include <gtest/gtest.h>

#include <string>

#include "CPainter.h"

namespace {

// One character per pixel, from a legend, so expected pictures read as text.
std::string Picture(const CPixelImage& img, const std::string& legendChars, const std::vector<Color>& legendColors) {
  std::string s;
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) {
      // A colour missing from the legend stays a question mark, so a stray pixel fails the
      // comparison.
      char ch = '?';
      // The search goes on after a match: if two entries share a colour, the later letter wins.
      for (std::size_t i = 0; i < legendColors.size(); ++i)
        if (img.GetPixel(x, y) == legendColors[i]) ch = legendChars[i];
      s += ch;
    }
    s += '\n';
  }
  return s;
}

// Keeps the reports in order, so a test can check how many came as well as where they lie.
struct RecordingSink : IDamageSink {
  std::vector<Rect> arr;
  void OnDamage(const Rect& r) override { arr.push_back(r); }
};

TEST(Painter, FillRectExcludesRightAndBottomAndClips) {
  CPixelImage img(5, 4, 0);
  CPainter dc(img);
  // Covers columns and rows 1 and 2. Of the next fill just pixel (4, 3) is on the surface, and the
  // third ends at x = 0, which is excluded, so it paints nothing.
  dc.FillRect({1, 1, 3, 3}, 0xFF0000);
  dc.FillRect({4, 3, 9, 9}, 0x00FF00);    // runs off the surface
  dc.FillRect({-5, -5, 0, 9}, 0x0000FF);  // wholly outside
  EXPECT_EQ(Picture(img, ".RG", {0, 0xFF0000, 0x00FF00}),
            ".....\n"
            ".RR..\n"
            ".RR..\n"
            "....G\n");
}

TEST(Painter, OriginClipListAndDamage) {
  CPixelImage img(6, 3, 0);
  RecordingSink sink;
  // A window at (1, 0) whose middle column is covered by a child.
  CPainter dc(img, {1, 0}, {{1, 0, 3, 3}, {4, 0, 6, 3}}, &sink);
  // The fill is in window coordinates, the clip list in those of the surface. The origin moves it
  // to {1, 1, 11, 2}, and the two clips cut it to {1, 1, 3, 2} and {4, 1, 6, 2}, each reported as
  // its own damage.
  dc.FillRect({0, 1, 10, 2}, 0xFFFFFF);
  EXPECT_EQ(Picture(img, ".#", {0, 0xFFFFFF}),
            "......\n"
            ".##.##\n"
            "......\n");
  ASSERT_EQ(sink.arr.size(), 2u);
  EXPECT_EQ(sink.arr[0], (Rect{1, 1, 3, 2}));
  EXPECT_EQ(sink.arr[1], (Rect{4, 1, 6, 2}));
}

TEST(Painter, ClipOutsideTheTargetIsDropped) {
  CPixelImage img(2, 2, 0);
  // The clip is larger than the surface on every side. It has to be cut to 2x2, or the fill would
  // write outside the pixels.
  CPainter dc(img, {0, 0}, {{-3, -3, 10, 10}});
  dc.FillRect({-100, -100, 100, 100}, 0x123456);
  EXPECT_EQ(img.GetPixel(1, 1), 0x123456u);
}

TEST(Painter, EdgesFollowTheClassicScheme) {
  // H highlight, L 3D light (= face), S shadow, D dark shadow, . untouched.
  const std::string legend = "HLSD.";
  // Colours pair with the letters by position. The last is the background the images below start
  // with, so untouched pixels print as a dot.
  const std::vector<Color> colors = {kColor3dHighlight, kColor3dLight, kColor3dShadow, kColor3dDarkShadow, 0x112233};
  struct Case {
    unsigned flags;
    const char* picture;
  } cases[] = {
      {kEdgeRaisedOuter,
       "LLLLD\n"
       "L...D\n"
       "L...D\n"
       "DDDDD\n"},
      {kEdgeSunkenInner,  // alone, it takes the outermost pixels
       "DDDDL\n"
       "D...L\n"
       "D...L\n"
       "LLLLL\n"},
      {kEdgeRaisedOuter | kEdgeSunkenInner,
       "LLLLD\n"
       "LDDLD\n"
       "LLLLD\n"
       "DDDDD\n"},
      {kEdgeSunkenOuter | kEdgeRaisedInner,
       "SSSSH\n"
       "SHHSH\n"
       "SSSSH\n"
       "HHHHH\n"},
  };
  // The right and bottom lines own the shared corners: a raised outer edge has D at top right and
  // bottom left. A second edge goes one pixel further in, here into a 3x2 area.
  for (const Case& c : cases) {
    CPixelImage img(5, 4, 0x112233);
    CPainter dc(img);
    dc.DrawEdge({0, 0, 5, 4}, c.flags);
    EXPECT_EQ(Picture(img, legend, colors), c.picture) << "flags " << c.flags;
  }
}

TEST(Painter, BlitRasterOperations) {
  CPixelImage src(2, 1);
  src.SetPixel(0, 0, 0x0F0F0F);
  src.SetPixel(1, 0, 0xFF00FF);
  struct Case {
    BlitOp op;
    Color expect0, expect1;
  } cases[] = {
      {BlitOp::kSrcCopy, 0x0F0F0F, 0xFF00FF},
      {BlitOp::kSrcAnd, 0x0C0C0C & 0x0F0F0F, 0xFF00FF & 0x3C3C3C},
      {BlitOp::kSrcInvert, 0x0C0C0C ^ 0x0F0F0F, 0xFF00FF ^ 0x3C3C3C},
  };
  for (const Case& c : cases) {
    // The extra column on the left shows that a blit at x = 1 leaves its neighbour alone. For the
    // first pixel, 0x0F on 0x0C gives 0x0F copied, 0x0C with AND and 0x03 with XOR.
    CPixelImage dst(3, 1, 0);
    dst.SetPixel(1, 0, 0x0C0C0C);
    dst.SetPixel(2, 0, 0x3C3C3C);
    CPainter dc(dst);
    dc.Blit(1, 0, 2, 1, src, 0, 0, c.op);
    EXPECT_EQ(dst.GetPixel(0, 0), 0u);
    EXPECT_EQ(dst.GetPixel(1, 0), c.expect0);
    EXPECT_EQ(dst.GetPixel(2, 0), c.expect1);
  }
}

TEST(Painter, InvertTwiceRestoresAndMaskThenInvertComposites) {
  CPixelImage bg(4, 4, 0x336699);
  CPixelImage mask(4, 4, 0xFFFFFF);  // white keeps the background
  CPixelImage icon(4, 4, 0x000000);  // black leaves it as it is after the AND
  mask.SetPixel(1, 1, 0);
  icon.SetPixel(1, 1, 0xFF0000);
  CPainter dc(bg);
  // The AND must come first: it clears (1, 1) to 0, and the XOR then puts in pure red. The other
  // way round, the black mask pixel would wipe the icon out.
  dc.Blit(0, 0, 4, 4, mask, 0, 0, BlitOp::kSrcAnd);
  dc.Blit(0, 0, 4, 4, icon, 0, 0, BlitOp::kSrcInvert);
  EXPECT_EQ(bg.GetPixel(1, 1), 0xFF0000u);
  EXPECT_EQ(bg.GetPixel(2, 2), 0x336699u);
  CPixelImage before = bg;
  // The first pass turns (1, 1) to red XOR red = 0, the second brings red back.
  dc.Blit(0, 0, 4, 4, icon, 0, 0, BlitOp::kSrcInvert);
  dc.Blit(0, 0, 4, 4, icon, 0, 0, BlitOp::kSrcInvert);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bg.GetPixel(x, y), before.GetPixel(x, y));
}

TEST(Painter, BlitWritesOnlyWhereTheSourceHasPixels) {
  CPixelImage src(2, 2, 0xFFFFFF);
  CPixelImage dst(4, 4, 0);
  CPainter dc(dst);
  // Target (x, y) reads source (x - 1, y - 1), which exists for 1 and 2; the border is left
  // unpainted.
  dc.Blit(0, 0, 4, 4, src, -1, -1);  // source area hangs over the top-left
  EXPECT_EQ(Picture(dst, ".#", {0, 0xFFFFFF}),
            "....\n"
            ".##.\n"
            ".##.\n"
            "....\n");
}

TEST(Painter, BlitWithinOneSurfaceMovesOverlappingAreasIntact) {
  // Scrolling down by one row and right by one column: a naive copy would
  // smear the first row over the whole area.
  CPixelImage img(4, 4, 0);
  // Each value is distinct and not zero, so a pixel that was repeated, lost or misplaced can be
  // told from the rest.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) img.SetPixel(x, y, static_cast<Color>(10 * y + x + 1));
  CPainter dc(img);
  dc.Blit(1, 1, 3, 3, img, 0, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(img.GetPixel(x + 1, y + 1), static_cast<Color>(10 * y + x + 1));
  // After the move this 2x2 source holds 1, 2, 11, 12. Doubled in size, its last pixel fills the
  // bottom right quarter, so (3, 3) becomes 12.
  dc.StretchBlit({0, 0, 4, 4}, img, {1, 1, 3, 3});
  EXPECT_EQ(img.GetPixel(3, 3), 12u);
}

TEST(Painter, StretchBlitNearestNeighbour) {
  CPixelImage src(2, 2);
  src.SetPixel(0, 0, 0xAAAAAA);
  src.SetPixel(1, 0, 0xBBBBBB);
  src.SetPixel(0, 1, 0xCCCCCC);
  src.SetPixel(1, 1, 0xDDDDDD);
  CPixelImage dst(5, 3, 0);
  CPainter dc(dst);
  // Three rows share two source rows: their centres fall at 0.33, 1.0 and 1.67, so the first takes
  // row 0 and the others row 1.
  dc.StretchBlit({1, 0, 5, 3}, src, {0, 0, 2, 2});
  EXPECT_EQ(Picture(dst, ".abcd", {0, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xDDDDDD}),
            ".aabb\n"
            ".ccdd\n"
            ".ccdd\n");
  // Shrinking picks the pixel under each target pixel's centre.
  CPixelImage small(1, 1, 0);
  CPainter dc2(small);
  dc2.StretchBlit({0, 0, 1, 1}, src, {0, 0, 2, 2});
  // The centre falls at 0.5 * 2 = 1.0 both ways, which is pixel (1, 1).
  EXPECT_EQ(small.GetPixel(0, 0), 0xDDDDDDu);
}

TEST(Painter, StretchBlitIconOntoLargerSquareWithAndThenXor) {
  // The caption icon's case: an 18-pixel mask and icon stretched to 19.
  CPixelImage file(36, 18, 0xFFFFFF);
  // The left half is the mask, white throughout, and the right half the icon, black throughout,
  // until one pixel of each is set.
  for (int y = 0; y < 18; ++y)
    for (int x = 18; x < 36; ++x) file.SetPixel(x, y, 0);
  file.SetPixel(0, 0, 0);          // mask: one black pixel
  file.SetPixel(18, 0, 0x00FF00);  // icon: green there
  CPixelImage screen(21, 21, 0x404040);
  CPainter dc(screen);
  // Both blits use the same 18 to 19 scale, so mask and icon stay aligned. Target pixels 0 and 1
  // have centres at 0.47 and 1.42 and read source 0 and 1, so the green pixel is not doubled and
  // (2, 2) keeps the background.
  dc.StretchBlit({1, 1, 20, 20}, file, {0, 0, 18, 18}, BlitOp::kSrcAnd);
  dc.StretchBlit({1, 1, 20, 20}, file, {18, 0, 36, 18}, BlitOp::kSrcInvert);
  EXPECT_EQ(screen.GetPixel(1, 1), 0x00FF00u);
  EXPECT_EQ(screen.GetPixel(2, 2), 0x404040u);
  EXPECT_EQ(screen.GetPixel(0, 0), 0x404040u);
  EXPECT_EQ(screen.GetPixel(20, 20), 0x404040u);
}

}  // namespace
