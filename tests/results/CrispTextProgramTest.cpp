// The small 宋体 text of the results table in the whole program, run headless
// through its script driver: drawn from the face's own bitmaps, its pixels
// are the text colour itself rather than blends into the dark page.
#include <gtest/gtest.h>

#include <string>

#include "CProgramRun.h"

namespace {

constexpr Color kTableText = Rgb(0xE6, 0xC8, 0xFE);

class CrispText : public CProgramRun {};

bool Near(Color a, Color b) {
  for (int nShift : {16, 8, 0}) {
    if (std::abs(static_cast<int>((a >> nShift) & 0xFF) - static_cast<int>((b >> nShift) & 0xFF)) > 16) return false;
  }
  return true;
}

TEST_F(CrispText, TheResultsTableIsDrawnInTheTextColourOnEveryScreenSize) {
  struct Case {
    const char* m_pszScreen;
    Rect m_rcTable;  // headings, rows and units, without the buttons
  };
  const Case arrCases[] = {{"800x600", {60, 85, 740, 545}}, {"1024x768", {170, 170, 850, 625}}};
  for (const Case& c : arrCases) {
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
    ASSERT_EQ(Run("wait 300\nshot table.bmp\n", c.m_pszScreen), 0) << c.m_pszScreen;
    const CPixelImage shot = ShotOrFail("table.bmp");
    int nText = 0;
    int nNear = 0;
    for (int y = c.m_rcTable.top; y < c.m_rcTable.bottom; ++y) {
      for (int x = c.m_rcTable.left; x < c.m_rcTable.right; ++x) {
        const Color p = shot.GetPixel(x, y);
        if (p == kPageBackground) continue;
        ++nText;
        nNear += Near(p, kTableText);
      }
    }
    EXPECT_GT(nText, 5000) << c.m_pszScreen;
    EXPECT_GE(nNear * 100, nText * 95) << c.m_pszScreen << ": " << nNear << " of " << nText;
  }
}

}  // namespace
