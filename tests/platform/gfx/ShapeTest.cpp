#include <gtest/gtest.h>

#include <string>

#include "CPainter.h"

namespace {

constexpr Color kPaper = 0xFFFFFF;
constexpr Color kBrush = 0xFF0000;
const PenSpec kBlackPen{1, 0x000000};

std::string Picture(const CPixelImage& img) {
  std::string s;
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) {
      Color c = img.GetPixel(x, y);
      s += c == 0 ? '#' : c == kPaper ? '.' : c == kBrush ? 'o' : '?';
    }
    s += '\n';
  }
  return s;
}

TEST(Shapes, EllipseStaysInsideItsRectangle) {
  CPixelImage img(8, 7, kPaper);
  CPainter(img).Ellipse({0, 0, 7, 6}, kBlackPen, &kBrush);
  EXPECT_EQ(Picture(img),
            "..###...\n"
            "##ooo##.\n"
            "#ooooo#.\n"
            "#ooooo#.\n"
            "##ooo##.\n"
            "..###...\n"
            "........\n");
  CPixelImage dot(4, 4, kPaper);
  CPainter(dot).Ellipse({0, 0, 4, 4}, kBlackPen, &kBrush);
  EXPECT_EQ(Picture(dot), ".##.\n#oo#\n#oo#\n.##.\n");
}

TEST(Shapes, PieRunsCounterClockwiseFromTheFirstRadialPoint) {
  // Right, then up: the upper-right quarter.
  CPixelImage quarter(10, 10, kPaper);
  CPainter(quarter).Pie({0, 0, 9, 9}, {100, 4}, {4, -100}, kBlackPen, kBrush);
  EXPECT_EQ(Picture(quarter),
            "....###...\n"
            "....#o##..\n"
            "....#oo##.\n"
            "....#ooo#.\n"
            "....#####.\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n");
  // Up, then right: the other three quarters.
  CPixelImage rest(10, 10, kPaper);
  CPainter(rest).Pie({0, 0, 9, 9}, {4, -100}, {100, 4}, kBlackPen, kBrush);
  EXPECT_EQ(Picture(rest),
            "..###.....\n"
            ".##o#.....\n"
            "##oo#.....\n"
            "#ooo#.....\n"
            "#ooo#####.\n"
            "#ooooooo#.\n"
            "##ooooo##.\n"
            ".##ooo##..\n"
            "..#####...\n"
            "..........\n");
}

TEST(Shapes, PieSweepsAndDegenerateCases) {
  auto count = [](const CPixelImage& img, Color c) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
      for (int x = 0; x < img.Width(); ++x) n += img.GetPixel(x, y) == c;
    return n;
  };
  // The same ray twice is the whole ellipse (with its radius drawn).
  CPixelImage whole(40, 40, kPaper), ellipse(40, 40, kPaper);
  CPainter(whole).Pie({0, 0, 40, 40}, {20, -5}, {20, -5}, kBlackPen, kBrush);
  CPainter(ellipse).Ellipse({0, 0, 40, 40}, kBlackPen, &kBrush);
  EXPECT_NEAR(count(whole, kBrush), count(ellipse, kBrush), 40);
  // Half a turn covers about half the brush area of the whole.
  CPixelImage half(40, 40, kPaper);
  CPainter(half).Pie({0, 0, 40, 40}, {100, 20}, {-100, 20}, kBlackPen, kBrush);
  EXPECT_NEAR(count(half, kBrush) * 2, count(ellipse, kBrush), 80);
  for (int x = 0; x < 40; ++x) EXPECT_NE(half.GetPixel(x, 30), kBrush);  // nothing below the centre
  // Empty rectangles draw nothing.
  CPixelImage none(5, 5, kPaper);
  CPainter(none).Pie({3, 3, 3, 8}, {0, 0}, {1, 1}, kBlackPen, kBrush);
  CPainter(none).Ellipse({3, 3, 1, 1}, kBlackPen, &kBrush);
  EXPECT_EQ(count(none, kPaper), 25);
}

TEST(Shapes, MergeNotPenRimLeavesTheInsideAlone) {
  // The countdown rim: a 2-pixel pen mixed as dst | ~pen, no brush.
  const Color bg = 0x535396;
  const Color pen = 0x5A341E;
  CPixelImage img(30, 20, bg);
  CPainter(img).Ellipse({2, 2, 28, 18}, {2, pen}, nullptr, PenMix::kMergeNotPen);
  const Color rim = (bg | ~pen) & 0xFFFFFF;
  int nRimRows = 0;
  for (int y = 0; y < 8; ++y) nRimRows += img.GetPixel(15, y) == rim;
  EXPECT_EQ(nRimRows, 2);  // the pen is two pixels wide
  EXPECT_EQ(img.GetPixel(15, 2), rim);
  EXPECT_EQ(img.GetPixel(15, 10), bg);   // the inside is untouched
  EXPECT_EQ(img.GetPixel(0, 0), bg);
  // Copy mode paints the pen colour itself.
  CPixelImage copy(30, 20, bg);
  CPainter(copy).Ellipse({2, 2, 28, 18}, {2, pen}, nullptr);
  EXPECT_EQ(copy.GetPixel(15, 2), pen);
  EXPECT_EQ(copy.GetPixel(15, 10), bg);
}

TEST(Shapes, ShapesHonourOriginAndClip) {
  CPixelImage img(20, 10, kPaper);
  // A window at (10, 0) with only its left half visible.
  CPainter dc(img, {10, 0}, {{10, 0, 15, 10}});
  dc.Ellipse({0, 0, 10, 10}, kBlackPen, &kBrush);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) EXPECT_EQ(img.GetPixel(x, y), kPaper);
    for (int x = 15; x < 20; ++x) EXPECT_EQ(img.GetPixel(x, y), kPaper);
  }
  EXPECT_EQ(img.GetPixel(12, 5), kBrush);
}

}  // namespace
