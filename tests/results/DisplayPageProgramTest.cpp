// The page 显示与辅助 in the whole program: reached from the settings page by
// its button or by the keys alone, every choice worked from the keyboard and
// by the mouse, saved at once beside the records (never in them), shared by
// both courses, and the settings page kept as the page to start on.
#include <string>

#include "CProgramRun.h"
#include "content/CDisplaySettings.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CPainter.h"
#include "results/CDisplayPage.h"
#include "shell/CColorScheme.h"

namespace {

// The page lies at (10, 65) of a 1024 x 768 screen and is 698 high.
constexpr Point kPage{10, 65};
constexpr Size kPageSize{1009, 698};

Point Centre(const Rect& rc) { return {kPage.x + (rc.left + rc.right) / 2, kPage.y + (rc.top + rc.bottom) / 2}; }
std::string ClickAt(Point pt) { return "click " + std::to_string(pt.x) + " " + std::to_string(pt.y) + "\nwait 100\n"; }

// The settings page's keys down to its last control, the button to 显示与辅助.
const std::string kToDisplayByKeys = "key UP\nkey RETURN\nwait 100\n";

class DisplayPage : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 7; });
  }
  CDisplaySettings Saved() const {
    CDisplaySettings s;
    s.Load((m_dir / "Li.display").string());
    return s;
  }
};

TEST_F(DisplayPage, TheKeysAloneReachItAndChangeEverythingOnIt) {
  // From the settings page: the button; then the schemes (Right twice from
  // the first key's frame), the line ends and the sound (Space), back by Escape.
  ASSERT_EQ(Run(kToDisplayByKeys + "shot display.bmp\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey DOWN\nkey SPACE\n"
                                   "key DOWN\nkey DOWN\nkey RETURN\nshot changed.bmp\nkey ESCAPE\nwait 100\n"
                                   "shot settings.bmp\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  CDisplaySettings expected;
  expected.m_nScheme = CDisplaySettings::kHighContrast;
  expected.m_bLineEndMarks = true;
  expected.m_bKeySound = true;
  EXPECT_EQ(Saved(), expected);
  // The sample line shows the scheme chosen; Escape is back on the settings page.
  const CPixelImage changed = ShotOrFail("changed.bmp");
  const Rect rcSample = CDisplayPage::SampleRect(kPageSize.cx, kPageSize.cy);
  EXPECT_EQ(changed.GetPixel(kPage.x + rcSample.left + 4, kPage.y + rcSample.top + 4),
            CColorScheme::Of(CDisplaySettings::kHighContrast).m_clrPanel);
  EXPECT_NE(CountDifferences(ShotOrFail("display.bmp"), ShotOrFail("settings.bmp"), {10, 65, 1019, 763}), 0);
  // The record is left as it was: 876 bytes, the settings page to start on.
  EXPECT_EQ(ReadFile("Li.kxen").size(), 876u);
  EXPECT_EQ(ReadRecord().m_nPageType, 7);
}

TEST_F(DisplayPage, TheMouseWorksItTooAndBothCoursesShareWhatIsChosen) {
  const Rect rcSafe = CDisplayPage::SchemeRect(CDisplaySettings::kColourSafe, kPageSize.cx, kPageSize.cy);
  const Rect rcFlash = CDisplayPage::SwitchRect(CDisplayPage::kWrongKeyFlash, kPageSize.cx, kPageSize.cy);
  // The button on the settings page, a scheme's box, a switch, and the way
  // back to the settings page; then the Wubi course's 显示与辅助.
  ASSERT_EQ(Run(kToDisplayByKeys + ClickAt(Centre(rcSafe)) + ClickAt(Centre(rcFlash)) +
                ClickAt(Centre(CDisplayPage::BackRect(kPageSize.cx, kPageSize.cy))) + "shot back.bmp\n" +
                ClickItem(5) + ClickItem(4) + kToDisplayByKeys + "shot wubi.bmp\n"),
            0);
  CDisplaySettings expected;
  expected.m_nScheme = CDisplaySettings::kColourSafe;
  expected.m_bWrongKeyFlash = true;
  EXPECT_EQ(Saved(), expected);
  const CPixelImage wubi = ShotOrFail("wubi.bmp");
  const Rect rcSample = CDisplayPage::SampleRect(kPageSize.cx, kPageSize.cy);
  const CColorScheme& safe = CColorScheme::Of(CDisplaySettings::kColourSafe);
  EXPECT_EQ(wubi.GetPixel(kPage.x + rcSample.left + 4, kPage.y + rcSample.top + 4), safe.m_clrPanel);
  // The Wubi course's sample line is Chinese, as its typing lines are: its
  // first character typed right.
  const CTextFont song = SongFont(28, 0);
  CFontEngine& fonts = CFontEngine::Instance();
  const std::string strFirst = gbk::Text(u8"五");
  CPixelImage first(fonts.TextWidth(song, strFirst), fonts.LineHeight(song), safe.m_clrPanel);
  CPainter(first).TextOut(0, 0, strFirst, song, safe.m_clrRight);
  const Point ptFirst{kPage.x + rcSample.left + 14,
                      kPage.y + rcSample.top + (rcSample.Height() - fonts.LineHeight(song)) / 2};
  int nDifferent = 0;
  for (int y = 0; y < first.Height(); ++y) {
    for (int x = 0; x < first.Width(); ++x) nDifferent += wubi.GetPixel(ptFirst.x + x, ptFirst.y + y) != first.GetPixel(x, y);
  }
  EXPECT_EQ(nDifferent, 0);
  EXPECT_EQ(ReadFile("Li.kxwb").size(), 876u);
}

TEST_F(DisplayPage, AStartOnItsSettingsItemOpensTheSettingsAndTheMenuItemLeavesIt) {
  // The settings item chosen again on 显示与辅助 brings the settings back.
  ASSERT_EQ(Run(kToDisplayByKeys + "key 3\nshot display.bmp\n" + ClickItem(4) + "shot settings.bmp\n"), 0);
  EXPECT_EQ(Saved().m_nScheme, CDisplaySettings::kHighContrast);
  EXPECT_NE(CountDifferences(ShotOrFail("display.bmp"), ShotOrFail("settings.bmp"), {10, 65, 1019, 763}), 0);
  ASSERT_EQ(Run("shot start.bmp\n"), 0);
  EXPECT_EQ(CountDifferences(ShotOrFail("settings.bmp"), ShotOrFail("start.bmp"), {10, 65, 1019, 763}), 0);
}

}  // namespace
