// Weak-spot practice in the whole program, run headless: a character
// mistyped in a Wubi exercise is not due the same day (the button says so
// and starts nothing), is due the next day, when the button starts the
// skill-practice screen on it three times over; typing it right moves it a
// box up. The English button starts the text the report prints for the day.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CProgressRun.h"
#include "WubiKeys.h"
#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "learner/CLearnerStore.h"
#include "learner/LearnerDays.h"
#include "pages/CWeakPracticePage.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "practice/CPracticeSession.h"
#include "practice/PracticeColors.h"
#include "practice/CWubiTypingLine.h"
#include "results/CAnalysisLayout.h"
#include "results/CResultsView.h"

namespace {

constexpr int kResultsItem = 3;
constexpr int kWubiItem = 5;
constexpr Point kPageOrigin{10, 65};
constexpr Size kScreen{1024, 768};
// The headless calendar starts on 2026-01-05 09:00 UTC.
constexpr std::int64_t kFirstDay = 20458;

Size PageSize() { return {kScreen.cx - 15, kScreen.cy - 70}; }

std::string Click(const Rect& rcInPage) {
  const int x = kPageOrigin.x + (rcInPage.left + rcInPage.right) / 2;
  const int y = kPageOrigin.y + (rcInPage.top + rcInPage.bottom) / 2;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 600\n";
}

Rect WeakButton(bool bEnglish) { return CAnalysisLayout(PageSize().cx, PageSize().cy, bEnglish).m_arrButtons[2]; }

class WeakPracticeProgram : public CProgressRun {
 protected:
  static std::string OpenAnalysis() {
    return ClickItem(kResultsItem) + Click(CResultsView::AnalysisButtonRect(PageSize().cx, PageSize().cy));
  }

  std::unique_ptr<CLearnerStore> OpenStore() const {
    auto pStore = std::make_unique<CLearnerStore>();
    std::string strMessage;
    EXPECT_TRUE(pStore->Open((m_dir / "progress.db").string(), &strMessage)) << strMessage;
    return pStore;
  }
};

// The image of one character cell of the Wubi line, untyped.
CPixelImage UntypedCell(const std::string& strChar, int nSize) {
  CPixelImage img(nSize, nSize, practice_colors::kPanel);
  CPainter dc(img);
  dc.TextOut(0, 0, strChar, SongFont(nSize, 0), practice_colors::kUntyped);
  return img;
}

bool CellShows(const CPixelImage& shot, const CPixelImage& cell, Point ptScreen) {
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      if (shot.GetPixel(ptScreen.x + x, ptScreen.y + y) != cell.GetPixel(x, y)) return false;
    }
  }
  return true;
}

// The practice screen shows the title line strTitle (GBK) under its text.
constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
bool ShowsTitle(const CPixelImage& shot, const std::string& strTitle) {
  const Rect rcTitle = CWeakPracticePage::TitleRect(kScreen.cx, kScreen.cy);
  CPixelImage expected(rcTitle.right - rcTitle.left, rcTitle.bottom - rcTitle.top, kBackground);
  CPainter dc(expected);
  CWeakPracticePage::PaintTitle(dc, {0, 0, expected.Width(), expected.Height()}, strTitle);
  int nDiffering = 0, nInk = 0;
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      const Color c = shot.GetPixel(kPageOrigin.x + rcTitle.left + x, kPageOrigin.y + rcTitle.top + y);
      nDiffering += c != expected.GetPixel(x, y) ? 1 : 0;
      nInk += c != kBackground ? 1 : 0;
    }
  }
  return nDiffering == 0 && nInk > 100;
}

}  // namespace

TEST_F(WeakPracticeProgram, AMistypedCharacterIsReviewedTheNextDayThreeTimesOverAndMovesUpABox) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 3;
    r.m_nPracticeMinutes = 1;
  });
  // Lesson 7's sentences up to its first 经, typed wrong, and the next character.
  const CWubiKeys keys = WubiKeysMistyping(DACTYRA_RUN_DIR, ".\\wb\\Wb73.kxt", gbk::Text("经"), true);
  const std::string& strKeys = keys.m_strKeys;
  const std::string& strCode = keys.m_strCode;
  ASSERT_FALSE(strCode.empty());
  const std::string strScript =
      ClickItem(kWubiItem) + "type " + strKeys + "\nwait 61000\nkey RETURN\nwait 100\n" + OpenAnalysis() +
      // Mistyped today: nothing is due yet.
      Click(WeakButton(false)) + "key RETURN\nwait 100\nshot today.bmp\n" +
      // The next day the button starts the review.
      "wallclock 2026-01-06T09:30:00\n" + Click(WeakButton(false)) + "shot review.bmp\n" + "type " + strCode +
      strCode + strCode +
      // The last character shown ends the review.
      "\nwait 100\nshot back.bmp\n";
  ASSERT_EQ(Run(strScript), 0) << ReadFile("output.txt");

  // The box names the day the character comes due.
  const std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_EQ(arrBoxes[0], "今天没有需要复习的字，下次复习在 1月6日（明天）。");

  // The review screen: 经 in the first three cells of the line and nothing after.
  const CPixelImage review = ShotOrFail("review.bmp");
  const int h = CUserSettings().m_nTypingFontSize;
  const Rect rcLine = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, 4, kScreen.cx, kScreen.cy);
  const Point ptFirst{kPageOrigin.x + rcLine.left + CWubiTypingEngine::kLeftMargin,
                      kPageOrigin.y + rcLine.top + CWubiTypingEngine::kTopMargin};
  const CPixelImage jing = UntypedCell(gbk::Text("经"), h);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(CellShows(review, jing, {ptFirst.x + i * h, ptFirst.y})) << "cell " << i;
  EXPECT_EQ(CountNot(review, {ptFirst.x + 3 * h, ptFirst.y, ptFirst.x + 8 * h, ptFirst.y + h}), 0);
  // Under the text, its title: what is reviewed and why.
  EXPECT_TRUE(ShowsTitle(review, gbk::Text("复习：经 · 上次打错的字")));
  // Back on the analysis page after the box.
  EXPECT_EQ(CountDifferences(ShotOrFail("today.bmp"), ShotOrFail("back.bmp"), {0, 0, 10, 10}), 0);

  std::unique_ptr<CLearnerStore> pStore = OpenStore();
  const std::vector<CHistoryRow> arrRows = pStore->GetHistory("Li", 0, 10);
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_FALSE(arrRows[0].m_bWeakSpot);
  EXPECT_TRUE(arrRows[1].m_bWeakSpot);
  EXPECT_EQ(arrRows[1].m_nLesson, 0);
  EXPECT_EQ(arrRows[1].m_nAccuracy, 100);
  const std::vector<CReviewCard> arrCards = pStore->GetReviewCards("Li");
  ASSERT_EQ(arrCards.size(), 1u);
  EXPECT_EQ(arrCards[0].m_strChar, gbk::Text("经"));
  EXPECT_EQ(arrCards[0].m_nBox, 2);
  EXPECT_EQ(arrCards[0].m_nDueDay, kFirstDay + 1 + 2);
  // The lesson table never counts weak-spot practice.
  EXPECT_EQ(ReadRecord("Li.kxwb").m_nExercise, 4);

  std::string strOut;
  ASSERT_EQ(Report("Li practice wubi --date 2026-01-08", strOut), 0) << strOut;
  EXPECT_EQ(strOut, "due: 1\nin book: 1\n复习：经 · 打错过、今天该复习的字\n\n经经经经\n");
  ASSERT_EQ(Report("Li practice wubi --date 2026-01-07", strOut), 0) << strOut;
  EXPECT_EQ(strOut, "due: 0\nin book: 1\nnext due: 2026-01-08\n\n");
}

TEST_F(WeakPracticeProgram, TheReviewShowsADueCharactersSplitUntilItIsTypedRightTwice) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 3;
    r.m_nPracticeMinutes = 1;
  });
  const CWubiKeys keys = WubiKeysMistyping(DACTYRA_RUN_DIR, ".\\wb\\Wb73.kxt", gbk::Text("经"), true);
  ASSERT_FALSE(keys.m_strCode.empty());
  const std::string& strCode = keys.m_strCode;
  const std::string strScript = ClickItem(kWubiItem) + "type " + keys.m_strKeys +
                                "\nwait 61000\nkey RETURN\nwait 100\n" + OpenAnalysis() +
                                "wallclock 2026-01-06T09:30:00\n" + Click(WeakButton(false)) + "shot first.bmp\n" +
                                "type " + strCode + "\nshot second.bmp\ntype " + strCode + "\nshot third.bmp\nquit\n";
  ASSERT_EQ(Run(strScript), 0) << ReadFile("output.txt");
  // The lesson explained the mistake; the review shows the 拆分 before the
  // first 经 is typed, and none after two right.
  const std::vector<std::string> arrCoach = Trace("coach");
  ASSERT_EQ(arrCoach.size(), 3u);
  EXPECT_EQ(arrCoach[0].rfind("经 = 纟X 又C 工A ＋ 识别码G → XCAG · 简码 X | 第1码：纟在X，打成了", 0), 0u);
  EXPECT_EQ(arrCoach[1], "经 = 纟X 又C 工A ＋ 识别码G → XCAG · 简码 X | ");
  EXPECT_EQ(arrCoach[2], "");
  const Rect rcLine = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, 4, kScreen.cx, kScreen.cy);
  Rect rc = CWubiTypingLine::CoachRectIn({0, 0, rcLine.right - rcLine.left, rcLine.bottom - rcLine.top},
                                         CUserSettings().m_nTypingFontSize);
  rc = {rc.left + kPageOrigin.x + rcLine.left, rc.top + kPageOrigin.y + rcLine.top,
        rc.right + kPageOrigin.x + rcLine.left, rc.bottom + kPageOrigin.y + rcLine.top};
  EXPECT_GT(CountNot(ShotOrFail("first.bmp"), rc), 200);
  EXPECT_GT(CountNot(ShotOrFail("second.bmp"), rc), 200);
  EXPECT_EQ(CountNot(ShotOrFail("third.bmp"), rc), 0);
}

TEST_F(WeakPracticeProgram, TheEnglishButtonStartsTheTextTheReportPrintsForTheDay) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 3;
    r.m_nExercise = 3;
    r.m_nPracticeMinutes = 1;
    r.m_nResult[0] = 1;  // lesson 1's key drill done
  });
  const int nExerciseBefore = 4;
  // Some keys of lesson 3's sentences, right and wrong, for statistics; the
  // exercise's results make lesson 3 one the learner has done.
  ASSERT_EQ(Run("type asdfjkl;lkj\nwait 61000\nkey RETURN\nwait 100\n"), 0) << ReadFile("output.txt");
  std::string strReport;
  ASSERT_EQ(Report("Li practice english --date 2026-01-05", strReport), 0) << strReport;
  // The aim line, a blank line, the text.
  const std::size_t nHead = strReport.find("\n\n");
  ASSERT_NE(nHead, std::string::npos) << strReport;
  const std::string strAim = strReport.substr(0, nHead);
  const std::string strText = strReport.substr(nHead + 2);
  EXPECT_EQ(strAim.rfind("本次练习重点：", 0), 0u) << strAim;
  const std::size_t nWhy = strAim.find(" · ");
  ASSERT_NE(nWhy, std::string::npos) << strAim;
  EXPECT_EQ(strAim.substr(nWhy), " · 打错多或打得慢的键");
  // Lessons 1 and 3 done (lesson 2 skipped): the home row, E and I.
  EXPECT_EQ(strText.find_first_not_of("asdfjkl;ei \n"), std::string::npos) << strText;
  EXPECT_NE(strText.find_first_of("ei"), std::string::npos) << strText;
  const std::string strKeys = strAim.substr(strAim.find("：") + 3, nWhy - strAim.find("：") - 3);
  EXPECT_EQ(strKeys.find_first_not_of("ASDFJKL;EI "), std::string::npos) << strAim;
  // The first words, which the typing line's first line surely holds (it
  // lays the text out to its own width).
  std::istringstream words(strText);
  std::string strLine, strWord;
  for (int i = 0; i < 5 && words >> strWord; ++i) strLine += (i > 0 ? " " : "") + strWord;
  ASSERT_GT(strLine.size(), 10u) << strText;
  std::string strAgain;
  ASSERT_EQ(Report("Li practice english --date 2026-01-05 --seed " + std::to_string(kFirstDay), strAgain), 0);
  EXPECT_EQ(strAgain, strReport);

  // The first words typed as the report gave them: all right.
  ASSERT_EQ(Run(OpenAnalysis() + Click(WeakButton(true)) + "shot weak.bmp\ntype " + strLine + "\nwait 61000\n" +
                "key RETURN\nwait 100\n"),
            0)
      << ReadFile("output.txt");
  // Under the typing line, the title line the report printed.
  EXPECT_TRUE(ShowsTitle(ShotOrFail("weak.bmp"), gbk::Text(strAim)));

  std::unique_ptr<CLearnerStore> pStore = OpenStore();
  const std::vector<CHistoryRow> arrRows = pStore->GetHistory("Li", 1, 10);
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_TRUE(arrRows[1].m_bWeakSpot);
  EXPECT_EQ(arrRows[1].m_nAccuracy, 100);
  EXPECT_GE(arrRows[1].m_nChars, static_cast<int>(strLine.size()));
  EXPECT_EQ(ReadRecord("Li.kxen").m_nExercise, nExerciseBefore);
}

TEST_F(WeakPracticeProgram, TheReportRefusesWhatItCannotAnswer) {
  std::string strOut;
  EXPECT_EQ(Report("Li practice english", strOut), 1) << strOut;  // no database yet
  struct Case { const char* pszArgs; const char* pszSays; };
  const Case cases[] = {
      {"Li practice german", "english or wubi"},
      {"Li practice english --date 2026-02-30", "YYYY-MM-DD"},
      {"Li practice english --date 26-1-5", "YYYY-MM-DD"},
      {"Li practice english --seed x1", "number"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Report(c.pszArgs, strOut), 2) << c.pszArgs;
    EXPECT_NE(strOut.find(c.pszSays), std::string::npos) << c.pszArgs << ": " << strOut;
  }
}
