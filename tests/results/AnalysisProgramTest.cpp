// The learning analysis in the whole program, run headless through its
// script driver: English exercises typed with R in place of every E show E
// as the worst key typed as R, grey with its key (four presses are too few to
// call it red) and a dot per exercise;
// a Wubi exercise with 经 mistyped puts 经 in the mistake book with its
// pinyin and codes; the buttons lead back to the table and clear the
// history after asking, leaving the user records as they were; and a
// restart after leaving on the analysis page shows the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisPageShots.h"
#include "CProgramRun.h"
#include "WubiKeys.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "engines/KeyboardFacts.h"
#include "learner/CLearnerStore.h"
#include "learner/CWubiDictionary.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "results/AnalysisStyle.h"
#include "results/AnalysisText.h"
#include "results/CAnalysisLayout.h"
#include "results/CAnalysisScene.h"
#include "results/CKeyHeatMap.h"
#include "results/CProgressChart.h"
#include "results/CResultsView.h"
#include "results/CRhythmLayout.h"
#include "shell/CDibImage.h"

namespace {

using namespace analysisshots;

constexpr int kResultsItem = 3;
constexpr int kWubiItem = 5;
CAnalysisLayout Layout(Size screen, bool bEnglish) {
  const Size page = PageSize(screen);
  return CAnalysisLayout(page.cx, page.cy, bEnglish);
}

struct Average {
  double m_dRed = 0, m_dGreen = 0, m_dBlue = 0;
};

Average AverageIn(const CPixelImage& img, const Rect& rc) {
  Average a;
  const double n = static_cast<double>(rc.Width()) * rc.Height();
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      a.m_dRed += RedOf(img.GetPixel(x, y)) / n;
      a.m_dGreen += GreenOf(img.GetPixel(x, y)) / n;
      a.m_dBlue += BlueOf(img.GetPixel(x, y)) / n;
    }
  }
  return a;
}

// The dots of a line: the centres of solid squares of the dot's side in its colour.
std::vector<Point> Dots(const CPixelImage& img, const Rect& rc, Color c) {
  std::vector<Point> arr;
  const int n = analysisstyle::kDot;
  for (int y = rc.top; y + n <= rc.bottom; ++y) {
    for (int x = rc.left; x + n <= rc.right; ++x) {
      bool bSolid = true;
      for (int dy = 0; dy < n && bSolid; ++dy)
        for (int dx = 0; dx < n && bSolid; ++dx) bSolid = img.GetPixel(x + dx, y + dy) == c;
      if (bSolid) arr.push_back({x + n / 2 - kPageOrigin.x, y + n / 2 - kPageOrigin.y});
    }
  }
  return arr;
}

class AnalysisProgram : public CProgramRun {
 protected:
  // The results item, then the table's analysis button.
  static std::string OpenAnalysis(Size screen) {
    const Size page = PageSize(screen);
    return ClickItem(kResultsItem) + Click(CResultsView::AnalysisButtonRect(page.cx, page.cy));
  }

  std::unique_ptr<CLearnerStore> OpenStore() const {
    auto pStore = std::make_unique<CLearnerStore>();
    std::string strMessage;
    EXPECT_TRUE(pStore->Open((m_dir / "progress.db").string(), &strMessage)) << strMessage;
    return pStore;
  }

  // English lesson 3, sentences then skill practice, each with R typed for
  // every E and ended by its one-minute clock; the box after each closed.
  void WriteEnglishLessonThree() const {
    WriteRecord("Li.kxen", [](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 3;
      r.m_nExercise = 3;
      r.m_nPracticeMinutes = 1;
    });
  }
  static std::string TwoEnglishExercises() {
    return "type a kid likrs a lakr\nwait 61000\nkey RETURN\nwait 100\n"
           "type all kids likr a lakr\nwait 61000\nkey RETURN\nwait 100\n";
  }

  void CheckEnglishAnalysis(Size screen);
};

void AnalysisProgram::CheckEnglishAnalysis(Size screen) {
  WriteEnglishLessonThree();
  ASSERT_EQ(Run(TwoEnglishExercises() + OpenAnalysis(screen) + "shot analysis.bmp\n", ScreenText(screen)), 0);
  const CPixelImage shot = ShotOrFail("analysis.bmp");
  const CAnalysisLayout layout = Layout(screen, true);

  const std::unique_ptr<CLearnerStore> pStore = OpenStore();
  const std::vector<CKeyStat> arrKeys = pStore->GetKeyStats(gbk::Text("Li"), 1);
  ASSERT_FALSE(arrKeys.empty());
  EXPECT_EQ(arrKeys[0].m_chKey, 'e');
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'r');
  // The first line of the list: "E 100% · 4次 · ...毫秒 · 常打成 R", as the page
  // draws it, in grey: four presses are too few to judge.
  EXPECT_EQ(arrKeys[0].m_nPresses, 4);
  const std::string strLine = analysistext::WorstKeyLine(arrKeys[0]);
  EXPECT_NE(gbk::ToUtf8(strLine).find("常打成 R"), std::string::npos);
  EXPECT_NE(gbk::ToUtf8(strLine).find(" · 4次 · "), std::string::npos);
  EXPECT_TRUE(ShowsAt(shot, TextImage(strLine, analysisstyle::TextFont(), analysisstyle::kTooFew),
                      CAnalysisScene::WorstKeyAt(layout.m_rcKeyList, 0)));

  // E and A grey, not red or green; R, typed but never expected, and Q,
  // never typed, keep the picture.
  CPixelImage picture;
  ASSERT_TRUE(CDibImage().LoadResourceBitmap(keyboardfacts::kPicture, picture));
  const Point ptMap = layout.m_ptHeatMap;
  const Average e = AverageIn(shot, OnScreen(CKeyHeatMap::KeyRect('e').Offset(ptMap.x, ptMap.y)));
  EXPECT_LT(e.m_dRed, e.m_dGreen + 20);
  EXPECT_LT(std::abs(e.m_dRed - e.m_dBlue), 40);
  for (char ch : {'r', 'q'}) {
    const Rect rcKey = CKeyHeatMap::KeyRect(ch);
    int nDifferent = 0;
    for (int y = rcKey.top; y < rcKey.bottom; ++y)
      for (int x = rcKey.left; x < rcKey.right; ++x)
        nDifferent += shot.GetPixel(kPageOrigin.x + ptMap.x + x, kPageOrigin.y + ptMap.y + y) != picture.GetPixel(x, y);
    EXPECT_EQ(nDifferent, 0) << ch;
  }
  const Average a = AverageIn(shot, OnScreen(CKeyHeatMap::KeyRect('a').Offset(ptMap.x, ptMap.y)));
  EXPECT_LT(std::abs(a.m_dGreen - a.m_dRed), 40) << "A was typed right, but only a few times";

  // Two exercises, two dots on the speed line where their figures put them.
  const std::vector<CHistoryRow> arrHistory = pStore->GetHistory(gbk::Text("Li"), 1, 30);
  ASSERT_EQ(arrHistory.size(), 2u);
  const Rect rcPlot = OnScreen(CProgressChart::PlotRect(layout.m_rcProgress).Deflate(-4));
  std::vector<Point> arrDots = Dots(shot, rcPlot, analysisstyle::kSpeed);
  std::vector<Point> arrExpected = {CProgressChart::SpeedPoint(layout.m_rcProgress, arrHistory, 0),
                                    CProgressChart::SpeedPoint(layout.m_rcProgress, arrHistory, 1)};
  auto byX = [](const Point& p, const Point& q) { return p.x < q.x; };
  std::sort(arrDots.begin(), arrDots.end(), byX);
  EXPECT_EQ(arrDots, arrExpected);
  // The accuracy dots, unless a speed dot lies over one (the figures may meet).
  const std::vector<Point> arrAccuracy = Dots(shot, rcPlot, analysisstyle::kAccuracy);
  for (std::size_t i = 0; i < arrHistory.size(); ++i) {
    const Point p = CProgressChart::AccuracyPoint(layout.m_rcProgress, arrHistory, i);
    const bool bShown = std::find(arrAccuracy.begin(), arrAccuracy.end(), p) != arrAccuracy.end();
    const bool bCovered = std::abs(p.x - arrDots[i].x) < analysisstyle::kDot &&
                          std::abs(p.y - arrDots[i].y) < analysisstyle::kDot;
    EXPECT_TRUE(bShown || bCovered) << i;
  }
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(AnalysisProgram, EIsTheWorstKeyTypedAsRGreyForFewPressesWithADotPerExerciseOn800x600) {
  CheckEnglishAnalysis({800, 600});
}

TEST_F(AnalysisProgram, EIsTheWorstKeyTypedAsRGreyForFewPressesWithADotPerExerciseOn1024x768) {
  CheckEnglishAnalysis({1024, 768});
}

TEST_F(AnalysisProgram, AMistypedCharacterGoesIntoTheMistakeBookWithItsPinyinAndCodes) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 3;
    r.m_nPracticeMinutes = 1;
  });
  // Lesson 7's sentences typed right up to the first 经, which gets wrong
  // letters, and the character after it right again.
  const std::string strJing = gbk::Text("经");
  const CWubiKeys keys = WubiKeysMistyping(DACTYRA_RUN_DIR, ".\\wb\\Wb73.kxt", strJing, true);
  const std::string& strKeys = keys.m_strKeys;
  const std::string& strCode = keys.m_strCode;
  ASSERT_FALSE(strCode.empty());
  const CAnalysisLayout layout = Layout({1024, 768}, false);
  // Then cleared: the question says that the mistake book goes too.
  const std::string strScript = ClickItem(kWubiItem) + "type " + strKeys + "\nwait 61000\nkey RETURN\nwait 100\n" +
                                OpenAnalysis({1024, 768}) + "shot analysis.bmp\n" + Click(layout.m_arrButtons[1]) +
                                "key RETURN\nwait 100\n";
  ASSERT_EQ(Run(strScript), 0);
  const CPixelImage shot = ShotOrFail("analysis.bmp");
  ASSERT_EQ(Trace("msgbox").size(), 1u);
  EXPECT_NE(Trace("msgbox")[0].find("错字本"), std::string::npos) << Trace("msgbox")[0];
  EXPECT_TRUE(OpenStore()->GetCharStats(gbk::Text("Li")).empty());
  EXPECT_TRUE(OpenStore()->GetReviewCards(gbk::Text("Li")).empty());

  CWubiDictionary dictionary;
  ASSERT_TRUE(dictionary.Load(std::string(DACTYRA_RUN_DIR) + "/wb/" + CWubiDictionary::kFileName));
  const std::string strPinyin = dictionary.GetPinyin(strJing);
  const std::string strFull = dictionary.GetFullCode(strJing);
  EXPECT_EQ(strPinyin, "jing");
  EXPECT_EQ(strFull, "xcag");
  using Column = CAnalysisScene::BookColumn;
  const Rect& rcBook = layout.m_rcMistakes;
  const CTextFont small = analysisstyle::SmallFont();
  const Color c = analysisstyle::kText;
  EXPECT_TRUE(ShowsAt(shot, TextImage(strJing, analysisstyle::TextFont(), c),
                      CAnalysisScene::MistakeAt(rcBook, 0, Column::kChar)));
  EXPECT_TRUE(ShowsAt(shot, TextImage(strPinyin, small, c), CAnalysisScene::MistakeAt(rcBook, 0, Column::kPinyin)));
  const std::string strCell = analysistext::CodeCell(strCode, strFull);
  // In capitals, as the codes typed instead and the keys are.
  EXPECT_EQ(gbk::ToUtf8(strCell), strCode == strFull ? "XCAG" : "X · 全码 XCAG");
  EXPECT_TRUE(ShowsAt(shot, TextImage(strCell, small, c), CAnalysisScene::MistakeAt(rcBook, 0, Column::kCode)));
  EXPECT_TRUE(ShowsAt(shot, TextImage("1", small, c), CAnalysisScene::MistakeAt(rcBook, 0, Column::kWrong)));
  EXPECT_TRUE(ShowsAt(shot, TextImage("0", small, c), CAnalysisScene::MistakeAt(rcBook, 0, Column::kRight)));
  // Under them its 拆分 with every radical's key, then the code typed instead.
  CChaifenTable chaifen;
  ASSERT_TRUE(chaifen.Parse(content::ReadContentText(".\\wb\\chaifen.kxt")));
  const std::string strSpelling = CChaifenTable::Spelling(*chaifen.Find(strJing));
  EXPECT_EQ(gbk::ToUtf8(strSpelling), "纟X 又C 工A ＋ 识别码G");
  const Point ptSplit = CAnalysisScene::MistakeAt(rcBook, 0, Column::kSplit);
  const CPixelImage spelling = TextImage(strSpelling, small, analysisstyle::kHeading);
  EXPECT_TRUE(ShowsAt(shot, spelling, ptSplit));
  const int xTyped = ptSplit.x + spelling.Width() + CFontEngine::Instance().TextWidth(small, gbk::Text("　"));
  EXPECT_TRUE(ShowsAt(shot, TextImage(gbk::Text("打成"), small, analysisstyle::kHeading), {xTyped, ptSplit.y}));
  // Only 经 was wrong: no second row.
  const Point ptSecond = CAnalysisScene::MistakeAt(rcBook, 1, Column::kChar);
  EXPECT_EQ(CountNot(shot, OnScreen({rcBook.left, ptSecond.y, rcBook.right, ptSecond.y + 18})), 0);
}

TEST_F(AnalysisProgram, ClearingAsksFirstThenForgetsTheHistoryButNotTheRecords) {
  WriteEnglishLessonThree();
  const Size screen{1024, 768};
  const CAnalysisLayout layout = Layout(screen, true);
  // Escape answers the question with Cancel; the shot shows the page unchanged.
  ASSERT_EQ(Run(TwoEnglishExercises() + OpenAnalysis(screen) + "shot before.bmp\n" + Click(layout.m_arrButtons[1]) +
                "key ESCAPE\nwait 100\nshot kept.bmp\n"),
            0);
  EXPECT_EQ(Trace("msgbox").size(), 1u);
  EXPECT_EQ(OpenStore()->GetHistory(gbk::Text("Li"), 1, 30).size(), 2u);
  // Below the buttons (the clicked one shows the focus).
  const int nBelowButtons = kPageOrigin.y + layout.m_ptHeatMap.y;
  EXPECT_EQ(CountDifferences(ShotOrFail("before.bmp"), ShotOrFail("kept.bmp"), {0, nBelowButtons, 1024, 768}), 0);

  const std::string strRecordBefore = ReadFile("Li.kxen");
  ASSERT_EQ(Run(OpenAnalysis(screen) + Click(layout.m_arrButtons[1]) + "key RETURN\nwait 100\nshot cleared.bmp\n"), 0);
  ASSERT_EQ(Trace("msgbox").size(), 1u);
  EXPECT_NE(Trace("msgbox")[0].find("清除"), std::string::npos);
  EXPECT_TRUE(OpenStore()->GetHistory(gbk::Text("Li"), 1, 30).empty());
  EXPECT_TRUE(OpenStore()->GetKeyStats(gbk::Text("Li"), 1).empty());
  EXPECT_EQ(ReadFile("Li.kxen"), strRecordBefore);
  // The page now says there is nothing yet: no heat map, no charts.
  const CPixelImage cleared = ShotOrFail("cleared.bmp");
  EXPECT_GT(CountNot(cleared, OnScreen(layout.m_rcMessage)), 200);
  EXPECT_EQ(CountNot(cleared, OnScreen({layout.m_rcMessage.left, layout.m_rcMessage.bottom, 990, 680})), 0);
}

// Escape goes up one step at a time: from 目标与节奏 back to 按键分析,
// from there to the results table.
TEST_F(AnalysisProgram, EscapeLeavesTheGoalViewForTheKeysThenForTheResults) {
  WriteEnglishLessonThree();
  const Size screen{1024, 768};
  const CAnalysisLayout layout = Layout(screen, true);
  ASSERT_EQ(Run(TwoEnglishExercises() + ClickItem(kResultsItem) + "shot results.bmp\n" + OpenAnalysis(screen) +
                    "shot keys.bmp\n" + Click(CRhythmLayout::OpenButton(layout)) + "shot goal.bmp\n" +
                    "key ESCAPE\nwait 100\nshot back.bmp\nkey ESCAPE\nwait 100\nshot up.bmp\n",
                ScreenText(screen)),
            0);
  // Below the buttons: after a key the focus ring stands on 目标与节奏.
  const Rect rcBelow{0, OnScreen(CRhythmLayout::OpenButton(layout)).bottom + 1, 1024, 768};
  ASSERT_GT(CountDifferences(ShotOrFail("keys.bmp"), ShotOrFail("goal.bmp"), rcBelow), 1000);
  EXPECT_EQ(CountDifferences(ShotOrFail("keys.bmp"), ShotOrFail("back.bmp"), rcBelow), 0);
  EXPECT_EQ(CountDifferences(ShotOrFail("results.bmp"), ShotOrFail("up.bmp"), rcBelow), 0);
}

// Sentence practice left after a few keys is kept, marked left early: the
// page shows its keys but no dot, rather than a speed of 0.
TEST_F(AnalysisProgram, AnExerciseLeftAfterAFewKeysIsNoPointOfTheChart) {
  WriteEnglishLessonThree();
  const Size screen{1024, 768};
  ASSERT_EQ(Run("type a kid\nwait 2000\n" + OpenAnalysis(screen) + "shot analysis.bmp\n"), 0);
  const std::vector<CHistoryRow> arrRows = OpenStore()->GetHistory(gbk::Text("Li"), 1, 30);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_TRUE(arrRows[0].m_bLeftEarly);
  const CPixelImage shot = ShotOrFail("analysis.bmp");
  const CAnalysisLayout layout = Layout(screen, true);
  const Rect rcPlot = OnScreen(CProgressChart::PlotRect(layout.m_rcProgress).Deflate(-4));
  EXPECT_TRUE(Dots(shot, rcPlot, analysisstyle::kSpeed).empty());
  EXPECT_TRUE(Dots(shot, rcPlot, analysisstyle::kAccuracy).empty());
  // The page itself is there: the keyboard, not the sentence for no history.
  const Point ptMap = layout.m_ptHeatMap;
  EXPECT_GT(CountNot(shot, OnScreen({ptMap.x, ptMap.y, ptMap.x + 400, ptMap.y + 100})), 1000);
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(AnalysisProgram, TheBackButtonAndTheResultsItemReturnToTheTableWhichARestartShowsToo) {
  const Size screen{1024, 768};
  const CAnalysisLayout layout = Layout(screen, true);
  ASSERT_EQ(Run(ClickItem(kResultsItem) + "shot table.bmp\n" + OpenAnalysis(screen) + "shot empty.bmp\n" +
                Click(layout.m_arrButtons[0]) + "shot back.bmp\n" +
                Click(CResultsView::AnalysisButtonRect(PageSize(screen).cx, PageSize(screen).cy)) +
                ClickItem(kResultsItem) + "shot item.bmp\n" +
                Click(CResultsView::AnalysisButtonRect(PageSize(screen).cx, PageSize(screen).cy))),
            0);
  const CPixelImage table = ShotOrFail("table.bmp");
  const Rect rcPage{10, 65, 1019, 763};
  EXPECT_GT(CountDifferences(table, ShotOrFail("empty.bmp"), rcPage), 1000);
  EXPECT_EQ(CountDifferences(table, ShotOrFail("back.bmp"), rcPage), 0);
  EXPECT_EQ(CountDifferences(table, ShotOrFail("item.bmp"), rcPage), 0);
  // Without history the page says so: the sentence and no keyboard.
  const CPixelImage empty = ShotOrFail("empty.bmp");
  EXPECT_GT(CountNot(empty, OnScreen(layout.m_rcMessage)), 200);
  EXPECT_EQ(CountNot(empty, OnScreen({layout.m_rcMessage.left, layout.m_rcMessage.bottom, 990, 680})), 0);
  EXPECT_FALSE(Exists("progress.db")) << "looking makes no history file";
  // The record still names the table, which the next start opens.
  EXPECT_EQ(ReadRecord().m_nPageType, 4);
  ASSERT_EQ(Run("shot restart.bmp\n"), 0);
  EXPECT_EQ(CountDifferences(table, ShotOrFail("restart.bmp"), rcPage), 0);
}

}  // namespace
