// The chart helper: values to pixels at the plot's edges, round tick values,
// lines that touch every pixel between their ends, bars standing on the
// bottom axis, and tick labels on the side they belong to.
#include <gtest/gtest.h>

#include <vector>

#include "CChart.h"

namespace {

constexpr Color kBg = 0x000000;
constexpr Color kInk = 0xFFFFFF;

// Text is smoothed: its pixels are anything but the background.
int Ink(const CPixelImage& img, const Rect& rc) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) != kBg;
  return n;
}

int Count(const CPixelImage& img, const Rect& rc, Color c) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) == c;
  return n;
}

TEST(Chart, ValuesMapOntoThePlotAndOutsideValuesLandOnItsEdge) {
  const CChart chart({10, 20, 111, 71}, 0, 100, 0, 50);
  EXPECT_EQ(chart.ToPixel(0, 0), (Point{10, 70}));
  EXPECT_EQ(chart.ToPixel(100, 50), (Point{110, 20}));
  EXPECT_EQ(chart.ToPixel(50, 25), (Point{60, 45}));
  EXPECT_EQ(chart.ToPixel(-5, 80), (Point{10, 20}));
  EXPECT_EQ(chart.ToPixel(200, -1), (Point{110, 70}));
  // A range of one value is widened instead of dividing by zero.
  const CChart flat({0, 0, 11, 11}, 3, 3, 7, 7);
  EXPECT_EQ(flat.ToPixel(3, 7), (Point{0, 10}));
}

TEST(Chart, NiceTicksAreRoundStepsCoveringTheRange) {
  struct Case {
    double m_dMin, m_dMax;
    int m_nTicks;
    std::vector<double> m_arrExpected;
  };
  const std::vector<Case> arrCases = {
      {0, 47, 5, {0, 10, 20, 30, 40, 50}},
      {0, 100, 5, {0, 20, 40, 60, 80, 100}},
      {0, 7, 4, {0, 2, 4, 6, 8}},
      {0, 3, 5, {0, 1, 2, 3}},
      {35, 95, 3, {20, 40, 60, 80, 100}},
      {0, 0.9, 3, {0, 0.5, 1.0}},
      {0, 0, 5, {0}},
  };
  for (const Case& c : arrCases) {
    const std::vector<double> arr = CChart::NiceTicks(c.m_dMin, c.m_dMax, c.m_nTicks);
    ASSERT_EQ(arr.size(), c.m_arrExpected.size()) << c.m_dMax;
    for (std::size_t i = 0; i < arr.size(); ++i) EXPECT_NEAR(arr[i], c.m_arrExpected[i], 1e-9) << c.m_dMax;
  }
}

TEST(Chart, LinesReachBothEndsWithoutGaps) {
  CPixelImage img(20, 20, kBg);
  CPainter dc(img);
  CChart::DrawLine(dc, {2, 3}, {15, 9}, {1, kInk});
  EXPECT_EQ(img.GetPixel(2, 3), kInk);
  EXPECT_EQ(img.GetPixel(15, 9), kInk);
  // One pixel in every column between the ends, none beyond.
  for (int x = 2; x <= 15; ++x) EXPECT_EQ(Count(img, {x, 0, x + 1, 20}, kInk), 1) << x;
  EXPECT_EQ(Count(img, {0, 0, 20, 20}, kInk), 14);
  // A steep line: one pixel in every row; a wider pen paints a band.
  CPixelImage steep(20, 20, kBg);
  CPainter dc2(steep);
  CChart::DrawLine(dc2, {10, 18}, {12, 1}, {1, kInk});
  for (int y = 1; y <= 18; ++y) EXPECT_EQ(Count(steep, {0, y, 20, y + 1}, kInk), 1) << y;
  CPixelImage wide(20, 20, kBg);
  CPainter dc3(wide);
  CChart::DrawLine(dc3, {3, 10}, {16, 10}, {3, kInk});
  // Square dots centred on the line: one pixel more at each end.
  EXPECT_EQ(Count(wide, {0, 0, 20, 20}, kInk), 3 * 16);
  EXPECT_EQ(Count(wide, {2, 9, 18, 12}, kInk), 3 * 16);
}

TEST(Chart, PolylineDotsAndBarsStandWhereTheirValuesAre) {
  CPixelImage img(60, 40, kBg);
  CPainter dc(img);
  const CChart chart({10, 5, 51, 36}, 1, 3, 0, 10);
  chart.DrawPolyline(dc, {{1, 0}, {2, 10}, {3, 5}}, {1, kInk}, 3);
  EXPECT_EQ(Count(img, {9, 34, 12, 37}, kInk), 9) << "the dot on (1, 0)";
  EXPECT_EQ(Count(img, {29, 4, 32, 7}, kInk), 9) << "the dot on (2, 10)";
  EXPECT_EQ(img.GetPixel(20, 20), kInk) << "half way up the first segment";

  CPixelImage bars(60, 40, kBg);
  CPainter dcBars(bars);
  const CChart barChart({0, 0, 41, 21}, 0, 4, 0, 20);
  barChart.DrawBar(dcBars, 2, 1, 10, kInk);
  EXPECT_EQ(Count(bars, {0, 0, 60, 40}, kInk), 10 * 11) << "x 1.5 to 2.5, y 0 to 10, both on the 10-pixel grid";
  EXPECT_EQ(bars.GetPixel(20, 20), kInk) << "it stands on the bottom";
  EXPECT_EQ(bars.GetPixel(20, 9), kBg);
  // A small value still shows; nothing shows for the bottom of the range.
  barChart.DrawBar(dcBars, 0.5, 0.5, 0.1, 0x00FF00);
  EXPECT_GE(Count(bars, {0, 0, 60, 40}, 0x00FF00), 1);
  barChart.DrawBar(dcBars, 3.5, 0.5, 0, 0xFF0000);
  EXPECT_EQ(Count(bars, {0, 0, 60, 40}, 0xFF0000), 0);
}

TEST(Chart, AxesLieOutsideThePlotAndLabelsBesideTheirTicks) {
  CPixelImage img(200, 100, kBg);
  CPainter dc(img);
  const Rect rcPlot{50, 10, 150, 71};
  const CChart chart(rcPlot, 0, 10, 0, 100);
  chart.DrawAxes(dc, kInk, true);
  EXPECT_EQ(Count(img, rcPlot, kInk), 0);
  EXPECT_EQ(Count(img, {49, 10, 50, 72}, kInk), 62);
  EXPECT_EQ(Count(img, {150, 10, 151, 72}, kInk), 62);
  EXPECT_EQ(Count(img, {49, 71, 151, 72}, kInk), 102);

  CPixelImage left(200, 100, kBg);
  CPainter dcLeft(left);
  chart.DrawYTicks(dcLeft, {{50, "50"}}, CChart::Side::kLeft, SongFont(12), 0x00FF00, kInk);
  EXPECT_GT(Ink(left, {20, 30, 45, 50}), 5) << "the label left of the axis";
  EXPECT_EQ(Ink(left, {150, 0, 200, 100}), 0);
  EXPECT_EQ(left.GetPixel(46, chart.ToPixel(0, 50).y), 0x00FF00u) << "the tick";

  CPixelImage right(200, 100, kBg);
  CPainter dcRight(right);
  const Color grid = 0x333333;
  chart.DrawYTicks(dcRight, {{50, "50"}}, CChart::Side::kRight, SongFont(12), 0x00FF00, kInk, &grid);
  EXPECT_GT(Ink(right, {155, 30, 180, 50}), 5);
  EXPECT_EQ(Ink(right, {0, 0, 50, 100}), 0);
  EXPECT_EQ(Count(right, {50, 40, 150, 41}, grid), 100) << "the grid line across the plot";

  CPixelImage below(200, 100, kBg);
  CPainter dcBelow(below);
  chart.DrawXTicks(dcBelow, {{5, "5"}}, SongFont(12), 0x00FF00, kInk);
  EXPECT_GT(Ink(below, {90, 76, 110, 92}), 3) << "the label centred below its tick";
  EXPECT_EQ(Ink(below, {0, 0, 200, 72}), 0);
}

}  // namespace
