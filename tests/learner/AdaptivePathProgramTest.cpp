// The adaptive path in the whole program, run headless: reached from free
// practice and from the analysis page, its text is the one dactyra-progress
// prints for the same day, typed right it goes into the history as the
// path's own kind and never into the lesson table, and a Wubi character's
// 拆分 is on the coach line until it has been typed right twice in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CProgressRun.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "learner/CAdaptivePractice.h"
#include "learner/CLearnerStore.h"
#include "learner/CPathContent.h"
#include "pages/CAdaptiveLayout.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "results/CAnalysisLayout.h"
#include "results/CResultsView.h"

namespace {

constexpr int kFreePracticeItem = 2;
constexpr int kResultsItem = 3;
constexpr Point kPageOrigin{10, 65};
constexpr Size kScreen{1024, 768};
// The headless calendar starts on 2026-01-05 09:00 UTC.
constexpr std::int64_t kFirstDay = 20458;
// Free practice's last entry, 自适应练习, in either course.
const std::string kPathEntry = "click 924 722\nwait 600\n";
const std::string kToWubi = "click 675 45\nwait 600\n";

Size PageSize() { return {kScreen.cx - 15, kScreen.cy - 70}; }

std::string Click(const Rect& rcInPage) {
  const int x = kPageOrigin.x + (rcInPage.left + rcInPage.right) / 2;
  const int y = kPageOrigin.y + (rcInPage.top + rcInPage.bottom) / 2;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 600\n";
}

// The two-byte characters of a GBK text.
std::vector<std::string> Characters(const std::string& strText) {
  std::vector<std::string> arrChars;
  for (std::size_t i = 0; i + 1 < strText.size();) {
    if (static_cast<unsigned char>(strText[i]) >= 0x81) {
      arrChars.push_back(strText.substr(i, 2));
      i += 2;
    } else {
      ++i;
    }
  }
  return arrChars;
}

class AdaptivePathProgram : public CProgressRun {
 protected:
  std::unique_ptr<CLearnerStore> OpenStore() const {
    auto pStore = std::make_unique<CLearnerStore>();
    std::string strMessage;
    EXPECT_TRUE(pStore->OpenForReading((m_dir / "progress.db").string(), &strMessage)) << strMessage;
    return pStore;
  }

  // The Wubi path as the page makes it, on the built 拆分 table.
  std::optional<CAdaptivePath> BuiltWubiPath(std::string& strError) {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    std::optional<CAdaptivePath> path;
    if (m_chaifen.Parse(content::ReadContentText(".\\wb\\chaifen.kxt"))) {
      path = pathcontent::WubiPath(&m_chaifen, strError);
    } else {
      strError = "the 拆分 table cannot be read";
    }
    filesystem_paths::SetContentDir("");
    return path;
  }

  // The report's text: after the head, a blank line.
  static std::string ReportText(const std::string& strReport) {
    const std::size_t nHead = strReport.find("\n\n");
    return nHead == std::string::npos ? std::string() : strReport.substr(nHead + 2);
  }

  std::vector<CHistoryRow> PathRows(int nCourse) const {
    std::vector<CHistoryRow> arrRows;
    for (const CHistoryRow& row : OpenStore()->GetHistory("Li", nCourse, 50)) {
      if (row.m_nLesson == 0 && row.m_nExercise == CHistoryRow::kPathExercise) arrRows.push_back(row);
    }
    return arrRows;
  }

  // The box around what is drawn in rc of a shot (anything not the page's
  // ground); empty when nothing is.
  static Rect InkBox(const CPixelImage& shot, const Rect& rc) {
    Rect box{rc.right, rc.bottom, rc.left, rc.top};
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) {
        if (shot.GetPixel(x, y) == kPageBackground) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
    return box.IsEmpty() ? Rect{} : box;
  }

  CChaifenTable m_chaifen;
};

// Each character's code in a plan's code lines ("经xcag\r\n").
std::map<std::string, std::string> CodesOf(const CAdaptivePlan& plan) {
  std::map<std::string, std::string> codes;
  std::istringstream lines(plan.m_strCodes);
  for (std::string strLine; std::getline(lines, strLine);) {
    if (strLine.size() > 3) codes[strLine.substr(0, 2)] = strLine.substr(2, strLine.find('\r') - 2);
  }
  return codes;
}

// "工 = 工A×4 → AAAA | ": the character the coach line explains, "" for none.
std::string CoachChar(const std::string& strLine) {
  const std::size_t n = strLine.find(" = ");
  return n == std::string::npos ? std::string() : strLine.substr(0, n);
}

}  // namespace

TEST_F(AdaptivePathProgram, TheEnglishPathTypesTheTextTheReportPrintsAndCountsAsItsOwnKind) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  // The page opened once: the path starts, kept in the history file.
  ASSERT_EQ(Run(ClickItem(kFreePracticeItem) + kPathEntry + "shot page.bmp\nkey ESCAPE\nwait 600\n"), 0)
      << ReadFile("output.txt");
  std::string strReport;
  ASSERT_EQ(Report("Li path english --date 2026-01-05", strReport), 0) << strReport;
  EXPECT_EQ(strReport.rfind("unlocked 6/49: a s h d l f\n", 0), 0u) << strReport;
  EXPECT_NE(strReport.find("\nnext: e\n"), std::string::npos) << strReport;
  EXPECT_NE(strReport.find("\n目标：175 个/分，错误率 5% 以下\n"), std::string::npos) << strReport;
  const std::string strText = ReportText(strReport);
  EXPECT_EQ(strText.find_first_not_of("asdfhl \n"), std::string::npos) << strText;
  // The day's seed is the default.
  std::string strSeeded;
  ASSERT_EQ(Report("Li path english --date 2026-01-05 --seed " +
                       std::to_string(CAdaptivePractice::SeedOf(kFirstDay, 0)),
                   strSeeded),
            0);
  EXPECT_EQ(strSeeded, strReport);

  // The report's first line typed on the page: all right.
  const std::string strLine = strText.substr(0, strText.find('\n'));
  ASSERT_GT(strLine.size(), 20u);
  ASSERT_EQ(Run(ClickItem(kFreePracticeItem) + "shot free.bmp\n" + kPathEntry + "key RETURN\nwait 600\ntype " +
                strLine + "\nwait 100\nkey ESCAPE\nwait 600\nkey ESCAPE\nwait 600\nshot back.bmp\n"),
            0)
      << ReadFile("output.txt");
  const std::vector<CHistoryRow> arrRows = PathRows(1);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  EXPECT_EQ(arrRows[0].m_nChars, static_cast<int>(strLine.size()));
  // Free practice's and the lessons' places are where they were.
  EXPECT_EQ(ReadRecord("Li.kxen").m_nLesson, CUserSettings().m_nLesson);
  EXPECT_EQ(ReadRecord("Li.kxen").m_nExercise, CUserSettings().m_nExercise);
  // Escape on the overview leaves for free practice, where it came from.
  const Rect rcList{860, 640, 1000, 740};
  EXPECT_EQ(CountDifferences(ShotOrFail("free.bmp"), ShotOrFail("back.bmp"), rcList), 0);
  EXPECT_GT(CountDifferences(ShotOrFail("free.bmp"), ShotOrFail("page.bmp"), rcList), 1000);
  // A second text on the same day is another one.
  std::string strNext;
  ASSERT_EQ(Report("Li path english --date 2026-01-05", strNext), 0);
  EXPECT_NE(ReportText(strNext), strText);
}

TEST_F(AdaptivePathProgram, TheOverviewIsWorkedByTheKeys) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  ASSERT_EQ(Run(ClickItem(kFreePracticeItem) + kPathEntry + "key ESCAPE\nwait 600\n"), 0) << ReadFile("output.txt");
  std::string strReport;
  ASSERT_EQ(Report("Li path english --date 2026-01-05", strReport), 0) << strReport;
  const std::string strText = ReportText(strReport);
  const std::string strWords = strText.substr(0, strText.find(' ', 12));
  // + twice, - once; Tab frames 开始练习 and Enter presses it; its Enter is
  // not typed into the text.
  ASSERT_EQ(Run(ClickItem(kFreePracticeItem) + kPathEntry + "type ++-+\nwait 100\nkey TAB\nkey RETURN\nwait 600\ntype " +
                strWords + "\nwait 100\nkey ESCAPE\nwait 600\n"),
            0)
      << ReadFile("output.txt");
  const std::vector<CHistoryRow> arrRows = PathRows(1);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  EXPECT_EQ(arrRows[0].m_nChars, static_cast<int>(strWords.size()));
  ASSERT_EQ(Report("Li path english --date 2026-01-05", strReport), 0) << strReport;
  EXPECT_NE(strReport.find("\n目标：185 个/分，错误率 5% 以下\n"), std::string::npos) << strReport;
}

TEST_F(AdaptivePathProgram, TheAnalysisPageOpensThePathAndEscapeComesBack) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  // One lesson exercise for a history, then the analysis page, the path, back.
  const std::string strAnalysis =
      ClickItem(kResultsItem) + Click(CResultsView::AnalysisButtonRect(PageSize().cx, PageSize().cy));
  const CAnalysisLayout layout(PageSize().cx, PageSize().cy, true);
  ASSERT_EQ(Run("type asdf\nwait 61000\nkey RETURN\nwait 100\n" + strAnalysis + "shot analysis.bmp\n" +
                Click(layout.m_rcAdaptiveButton) + "shot path.bmp\nkey ESCAPE\nwait 600\nshot again.bmp\n"),
            0)
      << ReadFile("output.txt");
  const CPixelImage analysis = ShotOrFail("analysis.bmp");
  EXPECT_GT(CountDifferences(analysis, ShotOrFail("path.bmp"), {0, 60, kScreen.cx, kScreen.cy}), 10000);
  EXPECT_EQ(CountDifferences(analysis, ShotOrFail("again.bmp"), {0, 60, kScreen.cx, kScreen.cy}), 0);
}

TEST_F(AdaptivePathProgram, TheWubiPathsCharactersShowTheirSplitUntilTypedRightTwiceInARow) {
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 1; });
  ASSERT_EQ(Run(kToWubi + ClickItem(kFreePracticeItem) + kPathEntry + "key ESCAPE\nwait 600\n"), 0)
      << ReadFile("output.txt");
  // The plan as the page makes it, for its codes.
  std::string strError;
  const std::optional<CAdaptivePath> path = BuiltWubiPath(strError);
  ASSERT_TRUE(path.has_value()) << strError;
  const CAdaptivePlan plan =
      CAdaptivePractice::Make(*OpenStore(), "Li", *path, pathcontent::EnglishWords(), kFirstDay);
  std::string strReport;
  ASSERT_EQ(Report("Li path wubi --date 2026-01-05", strReport), 0) << strReport;
  EXPECT_EQ(strReport.rfind("unlocked 5/", 0), 0u) << strReport;
  std::string strPlanText;
  for (const char c : gbk::ToUtf8(plan.m_strText)) {
    if (c != '\r') strPlanText += c;
  }
  EXPECT_EQ(ReportText(strReport), strPlanText);

  std::map<std::string, std::string> codes = CodesOf(plan);
  // The first twelve characters typed right, each code letter 200 ms apart.
  const std::vector<std::string> arrChars = Characters(plan.m_strText);
  ASSERT_GE(arrChars.size(), 13u);
  std::string strTyping;
  for (std::size_t i = 0; i < 12; ++i) {
    ASSERT_TRUE(codes.contains(arrChars[i])) << gbk::ToUtf8(arrChars[i]);
    for (const char c : codes[arrChars[i]]) strTyping += std::string("type ") + c + "\nwait 200\n";
  }
  ASSERT_EQ(Run(kToWubi + ClickItem(kFreePracticeItem) + kPathEntry + "key RETURN\nwait 600\n" + strTyping +
                "key ESCAPE\nwait 600\n"),
            0)
      << ReadFile("output.txt");

  // What the coach line showed as the caret moved on to the thirteenth: a
  // character's 拆分 while it has fewer than two right answers in a row behind it.
  std::vector<std::string> arrExpected;
  std::map<std::string, int> rights;
  for (std::size_t i = 0; i <= 12; ++i) {
    const std::string strShown = rights[arrChars[i]] < 2 ? gbk::ToUtf8(arrChars[i]) : std::string();
    if (arrExpected.empty() || arrExpected.back() != strShown) arrExpected.push_back(strShown);
    ++rights[arrChars[i]];
  }
  std::vector<std::string> arrShown;
  for (const std::string& strLine : Trace("coach")) {
    const std::string strChar = CoachChar(strLine);
    if (arrShown.empty() || arrShown.back() != strChar) arrShown.push_back(strChar);
  }
  // The line goes when the exercise ends.
  if (!arrShown.empty() && arrShown.back().empty() && arrShown.size() == arrExpected.size() + 1) arrShown.pop_back();
  EXPECT_EQ(arrShown, arrExpected);

  const std::vector<CHistoryRow> arrRows = PathRows(0);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  // The right answers are kept: the next exercise starts with them.
  int nKept = 0;
  for (const auto& [strChar, nRights] : OpenStore()->GetCharHints("Li")) nKept += nRights >= 2 ? 1 : 0;
  EXPECT_GT(nKept, 0);
}

// Once a 一级简码 character's item is unlocked the path's texts hold it, and
// the typing line takes it by its one letter.
TEST_F(AdaptivePathProgram, AnUnlockedSimpleCodeIsTypedByItsOneLetter) {
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 1; });
  ASSERT_EQ(Run(kToWubi + ClickItem(kFreePracticeItem) + kPathEntry + "key ESCAPE\nwait 600\n"), 0)
      << ReadFile("output.txt");
  std::string strError;
  const std::optional<CAdaptivePath> path = BuiltWubiPath(strError);
  ASSERT_TRUE(path.has_value()) << strError;
  const std::string strWei = gbk::Text("为");
  int nItem = -1;
  for (std::size_t i = 0; i < path->Items().size(); ++i) {
    if (path->Items()[i].m_tier == PathTier::kOneKey && path->Items()[i].m_strName == strWei) nItem = static_cast<int>(i);
  }
  ASSERT_GE(nItem, 0);
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open((m_dir / "progress.db").string(), nullptr));
    ASSERT_TRUE(store.SetPathState("Li", 0, {nItem + 1 - path->StartCount(), 0}));
  }
  const CAdaptivePlan plan =
      CAdaptivePractice::Make(*OpenStore(), "Li", *path, pathcontent::EnglishWords(), kFirstDay);
  ASSERT_EQ(path->MeasureName(plan.m_eval.m_nFocusMeasure), strWei);
  EXPECT_NE(plan.m_strCodes.find(strWei + "o\r\n"), std::string::npos);
  std::map<std::string, std::string> codes = CodesOf(plan);
  const std::vector<std::string> arrChars = Characters(plan.m_strText);
  std::string strTyping;
  int nWei = 0;
  for (std::size_t i = 0; i < 10 && i < arrChars.size(); ++i) {
    ASSERT_TRUE(codes.contains(arrChars[i])) << gbk::ToUtf8(arrChars[i]);
    strTyping += "type " + codes[arrChars[i]] + "\nwait 300\n";
    nWei += arrChars[i] == strWei ? 1 : 0;
  }
  EXPECT_GT(nWei, 0);
  ASSERT_EQ(Run(kToWubi + ClickItem(kFreePracticeItem) + kPathEntry + "key RETURN\nwait 600\n" + strTyping +
                "key ESCAPE\nwait 600\n"),
            0)
      << ReadFile("output.txt");
  const std::vector<CHistoryRow> arrRows = PathRows(0);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  EXPECT_EQ(arrRows[0].m_nChars, 10);
  // 为 typed by its simple code counts for its item.
  const CAdaptivePlan after =
      CAdaptivePractice::Make(*OpenStore(), "Li", *path, pathcontent::EnglishWords(), kFirstDay);
  EXPECT_EQ(after.m_arrConfidence[path->MeasureOf(PathMeasure::kShortChar, strWei)].m_nPresses, nWei);
}

// At the path's end its texts hold two-character words, typed by their
// phrase codes (the first two letters of each character's full code).
TEST_F(AdaptivePathProgram, TheLastTiersWordsAreTypedByTheirPhraseCodes) {
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 1; });
  ASSERT_EQ(Run(kToWubi + ClickItem(kFreePracticeItem) + kPathEntry + "key ESCAPE\nwait 600\n"), 0)
      << ReadFile("output.txt");
  std::string strError;
  const std::optional<CAdaptivePath> path = BuiltWubiPath(strError);
  ASSERT_TRUE(path.has_value()) << strError;
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open((m_dir / "progress.db").string(), nullptr));
    ASSERT_TRUE(store.SetPathState("Li", 0, {static_cast<int>(path->Items().size()), 0}));
  }
  const CAdaptivePlan plan =
      CAdaptivePractice::Make(*OpenStore(), "Li", *path, pathcontent::EnglishWords(), kFirstDay);
  ASSERT_TRUE(plan.m_bWords);
  std::map<std::string, std::string> codes = CodesOf(plan);
  // The units up to the second word: groups of characters, words alone between spaces.
  std::istringstream units(plan.m_strText);
  std::string strTyping, strUnit;
  int nWords = 0, nChars = 0;
  while (nWords < 2 && units >> strUnit) {
    // (a group of two characters that make a word is typed as one, too)
    const bool bWord = std::ranges::find(path->Words(), strUnit) != path->Words().end();
    if (bWord) {
      const ChaifenEntry* pFirst = m_chaifen.Find(strUnit.substr(0, 2));
      const ChaifenEntry* pSecond = m_chaifen.Find(strUnit.substr(2, 2));
      ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr) << gbk::ToUtf8(strUnit);
      strTyping += "type " + pFirst->m_strCode.substr(0, 2) + pSecond->m_strCode.substr(0, 2) + "\nwait 300\n";
      ++nWords;
      ++nChars;  // a word is one unit of the line, as in word practice
      continue;
    }
    for (const std::string& strChar : Characters(strUnit)) {
      ASSERT_TRUE(codes.contains(strChar)) << gbk::ToUtf8(strChar);
      strTyping += "type " + codes[strChar] + "\nwait 300\n";
      ++nChars;
    }
  }
  ASSERT_EQ(nWords, 2) << gbk::ToUtf8(plan.m_strText);
  ASSERT_EQ(Run(kToWubi + ClickItem(kFreePracticeItem) + kPathEntry + "key RETURN\nwait 600\n" + strTyping +
                "key ESCAPE\nwait 600\n"),
            0)
      << ReadFile("output.txt");
  const std::vector<CHistoryRow> arrRows = PathRows(0);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  EXPECT_EQ(arrRows[0].m_nChars, nChars);
}

// The figures under the keyboard or the chart grow with the page: on the
// pages of 1024 x 768 and 1920 x 1080 screens every line is drawn larger
// than on 800 x 600 and stays inside the page, the target's text clear of
// its - and +, which work where they stand.
TEST_F(AdaptivePathProgram, TheFiguresGrowWithThePageAndStayInsideIt) {
  const std::string arrScreens[] = {"800x600", "1024x768", "1920x1080"};
  for (const bool bEnglish : {true, false}) {
    WriteRecord(bEnglish ? "Li.kxen" : "Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 1; });
    // The path's entry is free practice's fourth (English) or seventh (Wubi).
    const std::string strOpen = (bEnglish ? std::string() : kToWubi) + ClickItem(kFreePracticeItem) +
                                "down CONTROL\nkey " + (bEnglish ? "4" : "7") + "\nup CONTROL\nwait 600\n";
    std::vector<int> arrSmallHeights;
    int nTarget = bEnglish ? CAdaptivePath::kEnglishTarget : CAdaptivePath::kWubiTarget;
    for (const std::string& strScreen : arrScreens) {
      SCOPED_TRACE(strScreen + (bEnglish ? " English" : " Wubi"));
      const int nWidth = std::stoi(strScreen);
      const int nHeight = std::stoi(strScreen.substr(strScreen.find('x') + 1));
      const Size page{nWidth - 15, nHeight - 70};
      const CAdaptiveLayout layout(page.cx, page.cy, bEnglish);
      ASSERT_EQ(Run(strOpen + "shot page.bmp\n" + Click(layout.m_rcTargetPlus) + "key ESCAPE\nwait 600\n", strScreen),
                0)
          << ReadFile("output.txt");
      const CPixelImage shot = ShotOrFail("page.bmp");
      const Rect rcLines = layout.m_rcLines.Offset(kPageOrigin.x, kPageOrigin.y);
      std::vector<int> arrHeights;
      for (int n = 0; n < CAdaptiveLayout::kLines; ++n) {
        // Each line's band across the page inside the frame 5 pixels in
        // from its edges; the target's only up to its buttons.
        const int nTop = kPageOrigin.y + layout.LineTop(n);
        const int nRight = n == 2 ? kPageOrigin.x + layout.m_rcTargetMinus.left : kPageOrigin.x + page.cx - 6;
        const Rect box = InkBox(shot, {kPageOrigin.x + 6, nTop, nRight, nTop + layout.m_nLineHeight});
        ASSERT_FALSE(box.IsEmpty()) << "line " << n;
        EXPECT_GE(box.left, rcLines.left) << "line " << n;
        EXPECT_LE(box.right, rcLines.right) << "line " << n;
        EXPECT_LE(box.bottom, kPageOrigin.y + page.cy - 6) << "line " << n;
        if (n == 2) {
          EXPECT_LT(box.right, nRight - 4) << "the target's text runs into its - button";
        }
        arrHeights.push_back(box.Height());
      }
      // The buttons on the target's line, inside the page.
      const Rect rcTarget{0, layout.LineTop(2), page.cx, layout.LineTop(3)};
      for (const Rect& rc : {layout.m_rcTargetMinus, layout.m_rcTargetPlus}) {
        EXPECT_EQ(rc.Intersect(rcTarget), rc);
      }
      if (arrSmallHeights.empty()) {
        arrSmallHeights = arrHeights;
      } else {
        for (int n = 0; n < CAdaptiveLayout::kLines; ++n) EXPECT_GT(arrHeights[n], arrSmallHeights[n]) << "line " << n;
      }
      // The + clicked where the layout put it asked a step more (for Wubi a
      // shorter time a radical).
      nTarget += bEnglish ? CAdaptivePath::kEnglishTargetStep : -CAdaptivePath::kWubiTargetStep;
      std::string strReport;
      ASSERT_EQ(Report(std::string("Li path ") + (bEnglish ? "english" : "wubi") + " --date 2026-01-05", strReport), 0);
      const std::string strTarget = gbk::ToUtf8(CAdaptivePractice::TargetLine(bEnglish ? 1 : 0, nTarget));
      EXPECT_NE(strReport.find("\n" + strTarget + "\n"), std::string::npos) << strReport;
    }
  }
}

TEST_F(AdaptivePathProgram, TheReportRefusesWhatItCannotAnswer) {
  std::string strOut;
  EXPECT_EQ(Report("Li path english", strOut), 1) << strOut;  // no database yet
  struct Case {
    const char* m_pszArgs;
    const char* m_pszSays;
  };
  const Case arrCases[] = {
      {"Li path german", "english or wubi"},
      {"Li path wubi --date 2026-13-01", "YYYY-MM-DD"},
      {"Li path english --seed -", "number"},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(Report(c.m_pszArgs, strOut), 2) << c.m_pszArgs;
    EXPECT_NE(strOut.find(c.m_pszSays), std::string::npos) << c.m_pszArgs << ": " << strOut;
  }
}
