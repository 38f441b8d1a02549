// The goal and rhythm view of the analysis page in the whole program, run
// headless through its script driver on the virtual clock: "ed" typed
// slowly is the slowest pair and a mistyped "re" the most often wrong, as
// the view lists them and the lesson-finished box names the exercise's
// figures; the daily goal counts the learner's own days at UTC+8 across a
// local midnight that is no UTC one, a missed day breaks the streak, and
// the goal set on the page is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnalysisPageShots.h"
#include "CProgramRun.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "learner/CDailyGoal.h"
#include "learner/CLearnerStore.h"
#include "learner/LearnerDays.h"
#include "pages/CClassOverDlg.h"
#include "platform/core/WallClockText.h"
#include "platform/gfx/CGbk.h"
#include "results/AnalysisStyle.h"
#include "results/CAnalysisData.h"
#include "results/CAnalysisLayout.h"
#include "results/CResultsView.h"
#include "results/CRhythmLayout.h"
#include "results/CRhythmScene.h"
#include "results/RhythmText.h"

namespace {

namespace fs = std::filesystem;
using namespace analysisshots;

constexpr int kResultsItem = 3;
constexpr Size kScreen{1024, 768};

// The time zone of the test's program runs, set for as long as it lives.
class CZone {
 public:
  explicit CZone(const char* pszZone) {
    if (const char* p = std::getenv("TZ")) m_strBefore = p;
    ::setenv("TZ", pszZone, 1);
    ::tzset();
  }
  ~CZone() {
    if (m_strBefore) {
      ::setenv("TZ", m_strBefore->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  CZone(const CZone&) = delete;
  CZone& operator=(const CZone&) = delete;

 private:
  std::optional<std::string> m_strBefore;
};

class RhythmProgram : public CProgramRun {
 protected:
  static std::string OpenRhythm() {
    const Size page = PageSize(kScreen);
    const CAnalysisLayout keys(page.cx, page.cy, true);
    return ClickItem(kResultsItem) + Click(CResultsView::AnalysisButtonRect(page.cx, page.cy)) +
           Click(CRhythmLayout::OpenButton(keys));
  }
  static CRhythmLayout Layout() {
    const Size page = PageSize(kScreen);
    return CRhythmLayout(page.cx, page.cy, true);
  }
  // English lesson 3 on exercise nExercise, with a practice time of nMinutes.
  void StartLessonThree(int nExercise, int nMinutes) const {
    WriteRecord("Li.kxen", [&](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 3;
      r.m_nExercise = nExercise;
      r.m_nPracticeMinutes = nMinutes;
    });
  }
  // The built content with lesson 3's key drill replaced by strText.
  void UseDrill(const std::string& strText) {
    const fs::path copy = m_dir / "content";
    fs::create_directories(copy);
    for (const char* pszDir : {"Class", "wb"}) {
      fs::copy(fs::path(DACTYRA_RUN_DIR) / pszDir, copy / pszDir, fs::copy_options::recursive);
    }
    CContentCipher cipher;
    cipher.SetKey(content::ContentKey().data(), static_cast<short>(content::ContentKey().size()));
    WriteFile("content/Class/Class31.kxt", cipher.EncryptBytes(strText));
    m_content = copy;
  }
  std::unique_ptr<CLearnerStore> Store() const {
    auto pStore = std::make_unique<CLearnerStore>();
    std::string strReason;
    EXPECT_TRUE(pStore->OpenForReading((m_dir / "progress.db").string(), &strReason)) << strReason;
    return pStore;
  }
  // The log-in at a moment of the calendar clock (UTC), then strBody.
  int RunAt(const std::string& strWhen, const std::string& strBody) const {
    return RunScript("wallclock " + strWhen + "\nkey RETURN\ntype Li\nkey RETURN\nwait 100\n" + strBody,
                     ScreenText(kScreen));
  }
};

// Where img stands in the shot, looking only at its pixels of colour c
// (the glyphs' full strokes): the box is drawn over a picture.
bool Finds(const CPixelImage& shot, const CPixelImage& img, Color c) {
  std::vector<Point> arrInk;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.GetPixel(x, y) == c) arrInk.push_back({x, y});
  if (arrInk.empty()) return false;
  for (int y = 0; y + img.Height() <= shot.Height(); ++y) {
    for (int x = 0; x + img.Width() <= shot.Width(); ++x) {
      bool bAll = true;
      for (const Point& p : arrInk) {
        if (shot.GetPixel(x + p.x, y + p.y) != c) {
          bAll = false;
          break;
        }
      }
      if (bAll) return true;
    }
  }
  return false;
}

TEST_F(RhythmProgram, EdTypedSlowlyIsTheSlowestPairAndAMistypedReTheMostOftenWrong) {
  // Lesson 3's key drill on a text of its own: "fed red" 24 times.
  std::string strText;
  for (int n = 0; n < 24; ++n) strText += "fed red ";
  UseDrill(strText + "\r\n");
  StartLessonThree(1, 2);
  // Every key 150 ms after the one before, but d after e 900 ms; every
  // second "red" with w for its e first, then the e the drill waits for.
  std::string strScript;
  int nRed = 0;
  for (std::size_t i = 0; i < strText.size(); ++i) {
    const char ch = strText[i];
    if (ch == 'e' && strText[i - 1] == 'r' && nRed++ % 2 == 1) strScript += "wait 150\ntype w\n";
    strScript += "wait " + std::string(ch == 'd' ? "900" : "150") + "\n";
    strScript += ch == ' ' ? std::string("key SPACE\n") : "type " + std::string(1, ch) + "\n";
  }
  strScript += "wait 150\nkey RETURN\nwait 1000\nshot box.bmp\nkey RETURN\nwait 200\n" + OpenRhythm() +
               "shot rhythm.bmp\n";
  ASSERT_EQ(Run(strScript, ScreenText(kScreen)), 0);

  const std::unique_ptr<CLearnerStore> pStore = Store();
  CAnalysisData data;
  data.SetRhythm(CRhythmFigures::Load(*pStore, "Li", 1, DayOf(wallclock::kDefaultStart)));
  const std::vector<CPairStat> arrSlow = data.SlowestPairs(5);
  ASSERT_EQ(arrSlow.size(), 3u) << "fe, ed and re were pressed 20 times or more";
  EXPECT_EQ(rhythmtext::PairName(arrSlow[0]), "ed");
  EXPECT_EQ(arrSlow[0].m_nPresses, 48);
  EXPECT_EQ(arrSlow[0].AverageMs(), 900);
  const std::vector<CPairStat> arrMissed = data.MostMissedPairs(5);
  ASSERT_EQ(arrMissed.size(), 1u);
  EXPECT_EQ(rhythmtext::PairName(arrMissed[0]), "re");
  EXPECT_EQ(arrMissed[0].m_nErrors, 12);

  // The view lists them as the learner reads them: "ed 900毫秒 · 同指".
  const CPixelImage shot = ShotOrFail("rhythm.bmp");
  const CRhythmLayout layout = Layout();
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::SlowPairLine(arrSlow[0])), "ed 900毫秒 · 同指");
  EXPECT_TRUE(ShowsAt(shot, TextImage(rhythmtext::SlowPairLine(arrSlow[0]), analysisstyle::TextFont(),
                                      analysisstyle::kText),
                      CRhythmScene::PairAt(layout.m_rcSlowPairs, 0)));
  EXPECT_TRUE(ShowsAt(shot, TextImage(rhythmtext::MissedPairLine(arrMissed[0]), analysisstyle::TextFont(),
                                      analysisstyle::kText),
                      CRhythmScene::PairAt(layout.m_rcMissedPairs, 0)));
  // One exercise, and a drill at that: too little to forecast from.
  EXPECT_TRUE(ShowsAt(shot, TextImage(rhythmtext::TooThinSentence(), analysisstyle::TextFont(), analysisstyle::kText),
                      {layout.m_rcSentence.left, layout.m_rcSentence.top}));

  // The box after the exercise named its figures, steadiness too.
  const std::vector<CHistoryRow> arrRows = pStore->GetHistory("Li", 1, 5);
  ASSERT_EQ(arrRows.size(), 1u);
  ASSERT_TRUE(arrRows[0].HasSteadiness());
  const std::string strResult = gbk::Text(u8"速度 ") + std::to_string(arrRows[0].m_nSpeed) + gbk::Text(u8"个/分") +
                                gbk::Text(u8" · 准确率 ") + std::to_string(arrRows[0].m_nAccuracy) + "%" +
                                gbk::Text(u8" · 稳定度 ") + std::to_string(arrRows[0].m_nSteadiness);
  constexpr Color kBoxText = Rgb(0xDC, 0xF0, 0x78);
  CFontEngine& fonts = CFontEngine::Instance();
  CPixelImage line(fonts.TextWidth(SongFont(12), strResult), fonts.LineHeight(SongFont(12)), 0);
  CPainter(line).TextOut(0, 0, strResult, SongFont(12), kBoxText);
  EXPECT_TRUE(Finds(ShotOrFail("box.bmp"), line, kBoxText));
}

TEST_F(RhythmProgram, TheGoalCountsLocalDaysAcrossAMidnightAtUtcPlusEightAndAMissedDayEndsTheStreak) {
  const CZone zone("CST-8");
  // Eleven minutes of skill practice: the countdown ends it.
  const std::string strExercise = "type a\nwait 661000\nkey RETURN\nwait 200\n";
  // 23:40 at UTC+8 on 1 March, then 00:05 on 2 March there: one UTC day.
  StartLessonThree(4, 11);
  ASSERT_EQ(RunAt("2026-03-01T15:40:00", strExercise), 0);
  StartLessonThree(4, 11);
  ASSERT_EQ(RunAt("2026-03-01T16:05:00", strExercise + OpenRhythm() + "shot second.bmp\n"), 0);

  const std::int64_t nFirst = DayOfCivil(2026, 3, 1);
  {
    const std::unique_ptr<CLearnerStore> pStore = Store();
    const std::vector<CPracticeDay> arrDays = pStore->GetPracticeDays("Li", 1);
    ASSERT_EQ(arrDays.size(), 2u);
    EXPECT_EQ(arrDays[0].m_nDay, nFirst);
    EXPECT_EQ(arrDays[1].m_nDay, nFirst + 1);
    EXPECT_EQ(pStore->GetHistory("Li", 1, 5)[0].m_nUtcOffset, 8 * 3600);
  }
  const CRhythmLayout layout = Layout();
  CGoalStatus two;
  two.m_nStreak = 2;
  const CPixelImage second = ShotOrFail("second.bmp");
  EXPECT_TRUE(ShowsAt(second, TextImage(rhythmtext::StreakLine(two), analysisstyle::HeadingFont(),
                                        analysisstyle::kGoalDone),
                      layout.m_ptStreak))
      << "both local days met their ten minutes";

  // 4 March: nothing on the 3rd, so no streak; the goal set down to 5 minutes.
  ASSERT_EQ(RunAt("2026-03-04T02:00:00", OpenRhythm() + "shot missed.bmp\n" + Click(layout.m_rcGoalMinus) +
                                             "shot lowered.bmp\n"),
            0);
  const CPixelImage missed = ShotOrFail("missed.bmp");
  EXPECT_TRUE(ShowsAt(missed, TextImage(rhythmtext::StreakLine(CGoalStatus{}), analysisstyle::HeadingFont(),
                                        analysisstyle::kText),
                      layout.m_ptStreak));
  CGoalStatus lowered;
  lowered.m_nGoalMinutes = 5;
  EXPECT_TRUE(ShowsAt(ShotOrFail("lowered.bmp"), TextImage(rhythmtext::TodayLine(lowered), analysisstyle::TextFont(),
                                                            analysisstyle::kText),
                      layout.m_ptToday));
  const std::unique_ptr<CLearnerStore> pStore = Store();
  const std::vector<CGoalSetting> arrGoals = pStore->GetGoals("Li", 1);
  ASSERT_EQ(arrGoals.size(), 1u);
  EXPECT_EQ(arrGoals[0].m_nFromDay, nFirst + 3);
  EXPECT_EQ(arrGoals[0].m_nMinutes, 5);
  EXPECT_EQ(arrGoals[0].m_nTargetSpeed, CGoalSetting::kEnglishTarget);
  EXPECT_TRUE(Trace("msgbox").empty());
}

}  // namespace
