// The twenty Wubi lesson descriptions on the lesson page of the running
// program, on the smallest screen and a common one: each is drawn whole,
// with room to spare above the bottom of its box, where DrawText would
// silently cut off a text too long for the page.
#include <gtest/gtest.h>

#include <string>

#include "CProgramRun.h"

namespace {

// The description colour of the lesson page.
constexpr Color kDescription = Rgb(0xFA, 0xC8, 0x82);

struct Screen {
  int m_nWidth;
  int m_nHeight;
  int m_nFont;  // description font height on this screen
};

// The lowest row of description ink of a shot inside the description box:
// the page lies at (10, 65) of the screen and is W - 15 by H - 70; the box
// is (150, 70, R - 85, B - 10) of the page. -1 when there is none.
int LowestInkRow(const CPixelImage& shot, const Screen& screen) {
  for (int y = screen.m_nHeight - 15 - 1; y >= 135; --y) {
    for (int x = 160; x < screen.m_nWidth - 90; ++x) {
      if (shot.GetPixel(x, y) == kDescription) return y;
    }
  }
  return -1;
}

class WubiDescriptions : public CProgramRun {
 protected:
  // Shows the twenty lessons one after another and measures each shot.
  void ExpectAllFit(const Screen& screen) {
    const std::string strSize = std::to_string(screen.m_nWidth) + "x" + std::to_string(screen.m_nHeight);
    WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 1; });
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
    // The other course's item, then each lesson of the list.
    std::string strScript = ClickItem(5);
    for (int n = 1; n <= 20; ++n)
      strScript += "click 60 " + std::to_string(148 + 20 * n) + "\nwait 600\nshot lesson" + std::to_string(n) + ".bmp\n";
    ASSERT_EQ(Run(strScript, strSize), 0);
    const int nBottom = screen.m_nHeight - 15;
    for (int n = 1; n <= 20; ++n) {
      const CPixelImage shot = ShotOrFail("lesson" + std::to_string(n) + ".bmp");
      const int nLowest = LowestInkRow(shot, screen);
      EXPECT_GT(nLowest, 135) << "lesson " << n << " shows no description";
      // A whole line cut off can leave a gap of up to a line pitch and a
      // descent above the box's bottom; more than that is room to spare.
      EXPECT_LT(nLowest, nBottom - screen.m_nFont * 3 / 2) << "lesson " << n << " runs to the bottom of its box, ink to row "
                                                          << nLowest << " of " << nBottom;
    }
  }
};

}  // namespace

TEST_F(WubiDescriptions, FitTheirBoxOnTheSmallestScreen) { ExpectAllFit(Screen{800, 600, 18}); }

TEST_F(WubiDescriptions, FitTheirBoxOnACommonScreen) { ExpectAllFit(Screen{1024, 768, 24}); }
