// The scale of a real screen: --scale as it is written, and what auto picks
// from the display's density without leaving the program too small a layout.
#include <gtest/gtest.h>

#include "DisplayScale.h"

namespace {

PixelScale Q(int nQuarters) { return PixelScale::FromQuarters(nQuarters); }

TEST(DisplayScale, TheOptionTakesQuarterStepsFromOneToFour) {
  struct Case {
    const char* m_psz;
    bool m_bOk;
    int m_nQuarters;
  };
  const Case arrCases[] = {
      {"1", true, 4},     {"1.5", true, 6},  {"2", true, 8},    {"1.25", true, 5}, {"3.75", true, 15},
      {"4", true, 16},    {"2.0", true, 8},  {"1.50", true, 6}, {"0.5", false, 0}, {"4.25", false, 0},
      {"1.3", false, 0},  {"1.", false, 0},  {".5", false, 0},  {"2x", false, 0},  {"", false, 0},
      {"-1", false, 0},   {"12", false, 0},  {"1.125", false, 0},
  };
  for (const Case& c : arrCases) {
    PixelScale s;
    EXPECT_EQ(displayscale::Parse(c.m_psz, s), c.m_bOk) << c.m_psz;
    if (c.m_bOk) {
      EXPECT_EQ(s.Quarters(), c.m_nQuarters) << c.m_psz;
      PixelScale back;
      EXPECT_TRUE(displayscale::Parse(displayscale::Text(s), back));
      EXPECT_EQ(back, s) << displayscale::Text(s);
    }
  }
  EXPECT_EQ(displayscale::Text(Q(6)), "1.5");
  EXPECT_EQ(displayscale::Text(Q(8)), "2");
  EXPECT_EQ(displayscale::Text(Q(13)), "3.25");
}

TEST(DisplayScale, AutoTakesTheStepNearestTheDensityAboveOneAndAHalfTimes96) {
  const Size k4k{3840, 2160};
  const Size kSmallest{800, 600};
  struct Case {
    double m_dDpi;
    Size m_display;
    Size m_window;
    int m_nQuarters;
  };
  const Case arrCases[] = {
      {0, k4k, {}, 4},           // unknown
      {96, k4k, {}, 4},          {144, k4k, {}, 4},  // up to 1.5 x 96: one pixel a pixel
      {150, k4k, {}, 6},         {163, k4k, {}, 7},  {192, k4k, {}, 8},
      {288, k4k, {}, 12},        {500, k4k, {}, 14},  // 2160 / 600 = 3.6: 3.5 is the most
      {200, {1366, 768}, {}, 5},  // 768 / 1.25 = 614 is the most that leaves 600
      {200, {1024, 768}, {}, 5},  // 819 x 614
      {192, {2560, 1600}, {1024, 768}, 8},   // a window of 2048 x 1536 fits
      {192, {1920, 1200}, {1024, 768}, 6},   // 2048 would not: 1536 x 1152 does
      {192, {1920, 1080}, {1024, 768}, 5},   // 1152 rows would not either
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(displayscale::Auto(c.m_dDpi, c.m_display, c.m_window, kSmallest).Quarters(), c.m_nQuarters)
        << c.m_dDpi << " dpi on " << c.m_display.cx << "x" << c.m_display.cy;
  }
}

TEST(DisplayScale, TheLargestFittingScaleNeverExceedsTheOneAsked) {
  EXPECT_EQ(displayscale::LargestFitting(Q(8), {3840, 2160}, {}, {800, 600}), Q(8));
  EXPECT_EQ(displayscale::LargestFitting(Q(8), {1366, 768}, {}, {800, 600}), Q(5));
  EXPECT_EQ(displayscale::LargestFitting(Q(8), {800, 600}, {}, {800, 600}), Q(4));
  EXPECT_EQ(displayscale::LargestFitting(Q(16), {1700, 1300}, {800, 600}, {}), Q(8));
  // Nothing fits: one pixel a pixel, and the program then says why.
  EXPECT_EQ(displayscale::LargestFitting(Q(8), {640, 480}, {}, {800, 600}), Q(4));
}

}  // namespace
