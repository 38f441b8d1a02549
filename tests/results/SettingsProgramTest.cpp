// The settings page in the whole program: the buttons' ranges as stored when
// the page closes, the presets, the switches, the web-site button, the
// preview and minutes redraws, and what leaving the page keeps.
#include <algorithm>
#include <string>

#include "CProgramRun.h"

namespace {

constexpr int kSettingsItem = 4;
constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);

// A control's centre on the screen, from its offsets to (x0, y0): the page
// lies at (10, 65) and is (height - 70) high; x0 = 40, y0 = (page height - 600) / 2 + 20.
std::string At(const char* pszVerb, int dx, int dy, int nScreenHeight = 768) {
  // On a 768-line screen y0 is (768 - 70 - 600) / 2 + 20 = 69, so the upper minutes button at
  // (225, 245) is clicked at screen (275, 379). Another height moves every control, because the
  // layout is centred in the page.
  const int y0 = (nScreenHeight - 70 - 600) / 2 + 20;
  return std::string(pszVerb) + " " + std::to_string(10 + 40 + dx) + " " + std::to_string(65 + y0 + dy) + "\n";
}
// No screen height is passed on to At, so these lines fit a run 768 pixels high; a test on another
// height has to call At itself. The last click gets its wait too.
std::string Click(int dx, int dy, int nTimes = 1) {
  std::string str;
  for (int i = 0; i < nTimes; ++i) str += At("click", dx, dy) + "wait 100\n";
  return str;
}

// Centres of the buttons and switches.
constexpr int kUpX = 225, kDownX = 257;
constexpr int kMinutesY = 245, kTypingY = 305, kGameY = 365;
constexpr int kSwitchX = 247;
constexpr int kMenuSwitchY = 65, kPracticeSwitchY = 125, kGameSwitchY = 185;
const std::string kRestore = Click(240, 425);
const std::string kWebSite = Click(85, 505);

class SettingsPage : public CProgramRun {
 protected:
  // Page type 7 makes the pane reopen the settings page, so a script can click its controls at
  // once without going through the menu. The edit runs after that assignment and would win if it
  // set the page type as well.
  void WriteSettingsRecord(const std::function<void(CUserSettings&)>& edit) const {
    WriteRecord("Li.kxen", [&edit](CUserSettings& r) {
      r.m_nPageType = 7;
      edit(r);
    });
  }
};

// Each case runs the program anew and reads the file after it has ended, so the number has passed
// through loading, clicking and closing. The ends are 19 and 41 for typing, 19 and 33 for the
// game, 1 and 30 for minutes: from 21, three clicks down give 20, 19 and a refused third.
TEST_F(SettingsPage, TheButtonsKeepEachValueInItsRangeAndClosingStoresIt) {
  enum class Field { kTyping, kGame, kMinutes };
  struct Case {
    Field m_field;
    int m_nStart;
    int m_nX;
    int m_nClicks;
    int m_nStored;
  };
  const Case arrCases[] = {
      {Field::kTyping, 40, kUpX, 1, 41},   {Field::kTyping, 40, kUpX, 2, 41},   {Field::kTyping, 20, kDownX, 2, 19},
      {Field::kGame, 32, kUpX, 1, 33},     {Field::kGame, 33, kUpX, 1, 33},     {Field::kGame, 21, kDownX, 3, 19},
      {Field::kMinutes, 28, kUpX, 4, 30},  {Field::kMinutes, 2, kDownX, 2, 1},  {Field::kMinutes, 5, kUpX, 1, 6},
  };
  for (const Case& c : arrCases) {
    // The conditional yields the field itself, not a copy, so the assignment reaches the record.
    // That needs the three fields to keep one common type.
    WriteSettingsRecord([&c](CUserSettings& r) {
      (c.m_field == Field::kTyping ? r.m_nTypingFontSize
       : c.m_field == Field::kGame ? r.m_nGameFontSize
                                   : r.m_nPracticeMinutes) = c.m_nStart;
    });
    const int nY = c.m_field == Field::kTyping ? kTypingY : c.m_field == Field::kGame ? kGameY : kMinutesY;
    ASSERT_EQ(Run(Click(c.m_nX, nY, c.m_nClicks)), 0);
    const CUserSettings record = ReadRecord();
    const int nStored = c.m_field == Field::kTyping ? record.m_nTypingFontSize
                        : c.m_field == Field::kGame ? record.m_nGameFontSize
                                                    : record.m_nPracticeMinutes;
    EXPECT_EQ(nStored, c.m_nStored) << static_cast<int>(c.m_field) << " from " << c.m_nStart << " x" << c.m_nClicks;
  }
}

// The six settings all start away from their presets, so one that is not written on leaving shows
// up as its old value. The lesson and result 35 are no settings and must come through untouched.
TEST_F(SettingsPage, RestoreThenLeavingStoresThePresetsAndKeepsTheRestOfTheRecord) {
  WriteSettingsRecord([](CUserSettings& r) {
    r.m_bMenuSound = 0;
    r.m_bPracticeSound = 1;
    r.m_bGameSound = 0;
    r.m_nTypingFontSize = 22;
    r.m_nGameFontSize = 25;
    r.m_nPracticeMinutes = 12;
    r.m_nLesson = 9;
    r.m_nResult[35] = -77;
  });
  // Leaving for the results table: the pane stores its page type just before
  // the settings page closes and writes its values.
  ASSERT_EQ(Run(kRestore + ClickItem(3)), 0);
  const CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_bMenuSound, 1);
  EXPECT_EQ(record.m_bPracticeSound, 0);
  EXPECT_EQ(record.m_bGameSound, 1);
  EXPECT_EQ(record.m_nTypingFontSize, 30);
  EXPECT_EQ(record.m_nGameFontSize, 30);
  EXPECT_EQ(record.m_nPracticeMinutes, 5);
  EXPECT_EQ(record.m_nLesson, 9);
  EXPECT_EQ(record.m_nResult[35], -77);
  // The record started with 7 and the pane wrote 4 before the page closed. A page that saved a
  // whole copy taken when it opened would bring the 7 back here.
  EXPECT_EQ(record.m_nPageType, 4);
  EXPECT_EQ(ReadFile("Li.kxen").size(), 876u);
}

TEST_F(SettingsPage, AClickFlipsASwitchADragOutDoesNotAndOnlyOneCountsAsOn) {
  WriteSettingsRecord([](CUserSettings& r) {
    r.m_bMenuSound = 1;
    r.m_bPracticeSound = 1;
    r.m_bGameSound = 2;
  });
  // One run covers two switches: a full click on the first, and on the second a press whose
  // pointer leaves before the release. The offsets 600 and 500 lie far from any switch.
  ASSERT_EQ(Run(Click(kSwitchX, kMenuSwitchY) + At("press", kSwitchX, kPracticeSwitchY) + At("move", 600, 500) +
                At("release", 600, 500) + "wait 100\n"),
            0);
  const CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_bMenuSound, 0);
  EXPECT_EQ(record.m_bPracticeSound, 1);
  // 2 showed as off and is stored as off.
  EXPECT_EQ(record.m_bGameSound, 0);

  WriteSettingsRecord([](CUserSettings& r) { r.m_bGameSound = 0; });
  // A double click must count as one flip, 0 to 1; counted as two it would end at 0 again.
  ASSERT_EQ(Run(At("dblclick", kSwitchX, kGameSwitchY) + "wait 100\n"), 0);
  EXPECT_EQ(ReadRecord().m_bGameSound, 1);
}

// English goes from 7 to 8, Wubi from its default 5 to 7, and the English page is then opened a
// second time and closed at the end. A value leaking from one course to the other would change one
// of the two sums.
TEST_F(SettingsPage, ChangedSettingsSurviveAChangeOfCourseAndStayWithTheirCourse) {
  WriteSettingsRecord([](CUserSettings& r) { r.m_nPracticeMinutes = 7; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 7; });
  // Wubi: two minutes more, then back to the English course.
  ASSERT_EQ(Run(Click(kUpX, kMinutesY) + ClickItem(5) + Click(kUpX, kMinutesY, 2) + ClickItem(5)), 0);
  EXPECT_EQ(ReadRecord("Li.kxen").m_nPracticeMinutes, 8);
  EXPECT_EQ(ReadRecord("Li.kxwb").m_nPracticeMinutes, 7);
}

TEST_F(SettingsPage, TheWebSiteButtonOpensTheAddressOnceAtTheRelease) {
  WriteSettingsRecord([](CUserSettings&) {});
  ASSERT_EQ(Run(At("press", 85, 505) + "wait 100\nshot held.bmp\n" + At("release", 85, 505) + "wait 100\n"), 0);
  // The whole list is compared, so a second opening in the same press and release would fail as
  // well.
  EXPECT_EQ(Trace("open"), std::vector<std::string>{DACTYRA_WEB_SITE});
}

// The rows of rc holding anything but the background, top to bottom.
int InkHeight(const CPixelImage& shot, const Rect& rc) {
  // -1 means that no row with ink has been found yet. The break leaves a row at its first ink
  // pixel, since one is enough to count it.
  int nTop = -1, nBottom = -1;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      if (shot.GetPixel(x, y) == kBackground) continue;
      if (nTop < 0) nTop = y;
      nBottom = y;
      break;
    }
  }
  // Blank rows between the first and the last ink row are included: ink in rows 3 and 10 alone
  // gives 8. An empty rectangle gives 0.
  return nTop < 0 ? 0 : nBottom - nTop + 1;
}

// With sizes starting at 30, eight steps up show 38 and eight steps down on the game size show 22.
// The minutes click before the second shot also proves that minutes do not take over the preview.
TEST_F(SettingsPage, ThePreviewShowsTheSizeChangedLastAndRestoreDrawsThePresetsAgain) {
  WriteSettingsRecord([](CUserSettings&) {});
  ASSERT_EQ(Run("shot fresh.bmp\n" + Click(kUpX, kTypingY, 8) + Click(kUpX, kMinutesY) + "shot larger.bmp\n" +
                Click(kDownX, kGameY, 8) + "shot smaller.bmp\n" + kRestore + "shot restored.bmp\n"),
            0);
  std::optional<CPixelImage> fresh = Shot("fresh.bmp");
  std::optional<CPixelImage> larger = Shot("larger.bmp");
  std::optional<CPixelImage> smaller = Shot("smaller.bmp");
  std::optional<CPixelImage> restored = Shot("restored.bmp");
  ASSERT_TRUE(fresh && larger && smaller && restored);
  const int y0 = 65 + 69;
  const Rect rcPreview{10 + 40 + 330, y0 + 280, 1019 - 40 - 25, y0 + 435};
  const Rect rcMinutes{10 + 40 + 325, y0 + 225, 10 + 40 + 365, y0 + 275};
  const int nFresh = InkHeight(*fresh, rcPreview);
  EXPECT_GT(nFresh, 20);
  EXPECT_GT(InkHeight(*larger, rcPreview), nFresh + 5);
  EXPECT_LT(InkHeight(*smaller, rcPreview), nFresh - 5);
  EXPECT_GT(CountDifferences(*fresh, *larger, rcMinutes), 20);
  // No pixel may differ, so the redraw after Restore has to clear what the larger and smaller
  // samples left behind.
  EXPECT_EQ(CountDifferences(*fresh, *restored, rcPreview), 0);
  EXPECT_EQ(CountDifferences(*fresh, *restored, rcMinutes), 0);
  // The presets leave the practice sound off.
  const Rect rcPracticeSwitch{10 + 40 + 220, y0 + 110, 10 + 40 + 275, y0 + 140};
  EXPECT_GT(CountDifferences(*fresh, *restored, rcPracticeSwitch), 50);
}

}  // namespace
