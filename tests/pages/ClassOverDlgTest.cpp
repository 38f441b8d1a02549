// The lesson-finished box in the headless desktop: what closes it, with
// which result, and where its two lines stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "HeadlessDesktop.h"
#include "pages/CClassOverDlg.h"
#include "platform/gfx/CImageCodec.h"

namespace {

constexpr Color kTextColor = Rgb(0xDC, 0xF0, 0x78);

TEST(ClassOverDlg, EnterEscapeAndAClickAnywhereCloseIt) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    int m_nResult;
  };
  const Case arrCases[] = {
      {"Enter", "key RETURN\n", kIdOk},
      {"Escape", "key ESCAPE\n", kIdCancel},
      {"a click in the middle", "click 512 384\n", kIdOk},
      {"a click near a corner", "click 452 350\n", kIdOk},
  };
  for (const Case& c : arrCases) {
    CHeadlessDesktop desk(c.m_strScript);
    CClassOverDlg dlg;
    EXPECT_EQ(dlg.DoModal(), c.m_nResult) << c.m_pszWhat;
    EXPECT_FALSE(dlg.IsWindow()) << c.m_pszWhat;
  }
}

TEST(ClassOverDlg, BothLinesStartAtTheTopOfTheirRectangleEachCentred) {
  CScratchDir dir("class-over");
  {
    CHeadlessDesktop desk("shot box.bmp\nkey RETURN\n");
    CClassOverDlg dlg;
    dlg.DoModal();
  }
  std::optional<CPixelImage> shot = imagecodec::LoadBmpFile("box.bmp");
  ASSERT_TRUE(shot);
  // Where the text colour is on the screen.
  int nTop = 10000, nBottom = -1, nLeft = 10000, nRight = -1;
  for (int y = 0; y < shot->Height(); ++y) {
    for (int x = 0; x < shot->Width(); ++x) {
      if (shot->GetPixel(x, y) != kTextColor) continue;
      nTop = std::min(nTop, y);
      nBottom = std::max(nBottom, y);
      nLeft = std::min(nLeft, x);
      nRight = std::max(nRight, x);
    }
  }
  ASSERT_GE(nBottom, 0);
  // The box is centred on the 1024 x 768 screen: the text starts a little
  // above the middle and two lines of 26 pixels end below it.
  EXPECT_LT(nTop, 384);
  EXPECT_GT(nTop, 384 - 45);
  EXPECT_GT(nBottom, 384 + 5);
  EXPECT_LT(nBottom, 384 + 26 + 30);
  // Centred across the screen, 2 pixels left of the middle (the text
  // rectangle is 18 from the left and 22 from the right).
  EXPECT_NEAR((nLeft + nRight) / 2.0, 510.0, 3.0);
}

}  // namespace
