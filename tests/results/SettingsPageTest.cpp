// The settings page in the headless desktop of the test process: the narrow
// layout of screens up to 1000 pixels (the title down the left edge, smaller
// labels) against the wide one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "HeadlessDesktop.h"
#include "platform/gfx/CImageCodec.h"
#include "results/CSettingsPage.h"

namespace {

constexpr Color kLabelColor = Rgb(0xFA, 0xC8, 0xFE);

struct Layout {
  int m_nLabelHeight = 0;
  int m_nTitleTop = 10000;  // label-coloured pixels in the strip left of the labels
  int m_nTitleBottom = -1;
  int m_nWideTitlePixels = 0;  // label-coloured pixels where the wide title stands
  int m_nLabelInk = 0;  // rows of the first label holding its colour
};

// The page where a course pane puts it: (10, 40) to (width - 5, height - 30).
Layout RunPage(int nCourse, Size screen) {
  CScratchDir dir("settings-layout");
  Layout layout;
  {
    CHeadlessDesktop desk("shot page.bmp\n", screen);
    CWindow host;
    host.CreatePopup({0, 0, screen.cx, screen.cy}, nullptr);
    CSettingsPage page(nCourse);
    page.SetUserFile("Li.kxen");
    page.CreatePage(&host, 134, {10, 40, screen.cx - 5, screen.cy - 30});
    layout.m_nLabelHeight = page.GetLabelHeight();
    desk.Run(host);
  }
  std::optional<CPixelImage> shot = imagecodec::LoadBmpFile("page.bmp");
  EXPECT_TRUE(shot);
  if (!shot) return layout;
  const int y0 = (screen.cy - 70 - 600) / 2 + 20;
  // Page x 20 to 64 (the title's rectangle and its shadow), on the screen 30 to 74.
  for (int y = 40; y < screen.cy - 30; ++y) {
    for (int x = 30; x < 74; ++x) {
      if (shot->GetPixel(x, y) != kLabelColor) continue;
      layout.m_nTitleTop = std::min(layout.m_nTitleTop, y);
      layout.m_nTitleBottom = std::max(layout.m_nTitleBottom, y);
    }
  }
  // The wide title's line: page (120, y0 - 20), 30 pixels high.
  for (int y = 40 + y0 - 20; y < 40 + y0 + 12; ++y) {
    for (int x = 10 + 120; x < 10 + 500; ++x) layout.m_nWideTitlePixels += shot->GetPixel(x, y) == kLabelColor;
  }
  // The first label, "菜单 音效:" at page (80, y0 + 50), up to its switch.
  for (int y = 40 + y0 + 40; y < 40 + y0 + 100; ++y) {
    for (int x = 10 + 80; x < 10 + 255; ++x) {
      if (shot->GetPixel(x, y) != kLabelColor) continue;
      ++layout.m_nLabelInk;
      break;
    }
  }
  return layout;
}

TEST(SettingsPage, UpTo1000PixelsTheTitleRunsDownTheLeftEdgeOverTheLabelsOf28) {
  for (int nCourse : {1, 0}) {
    for (Size screen : {Size{1000, 700}, Size{800, 600}}) {
      Layout layout = RunPage(nCourse, screen);
      EXPECT_EQ(layout.m_nLabelHeight, 28) << screen.cx;
      EXPECT_LT(layout.m_nLabelInk, RunPage(nCourse, {1024, 768}).m_nLabelInk - 2) << screen.cx;
      // Twelve characters of 32 pixels, one a line, from page y 40.
      ASSERT_GE(layout.m_nTitleBottom, 0) << screen.cx;
      EXPECT_LT(layout.m_nTitleTop, 40 + 40 + 32) << screen.cx;
      EXPECT_GT(layout.m_nTitleBottom - layout.m_nTitleTop, 10 * 32) << screen.cx;
      EXPECT_EQ(layout.m_nWideTitlePixels, 0) << screen.cx;
    }
  }
}

TEST(SettingsPage, WiderScreensShowTheTitleAsOneLineAboveTheLabelsOf32) {
  for (int nCourse : {1, 0}) {
    Layout layout = RunPage(nCourse, {1001, 768});
    EXPECT_EQ(layout.m_nLabelHeight, 32);
    EXPECT_EQ(layout.m_nTitleBottom, -1);
    EXPECT_GT(layout.m_nWideTitlePixels, 200);
  }
}

}  // namespace
