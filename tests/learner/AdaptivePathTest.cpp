// The adaptive path on a real history file: the confidence model's
// smoothing and target, a fresh learner's English and Wubi paths and their
// texts, practice typed through the recorder unlocking the next item one
// at a time, a slow item kept as the focus, and the Wubi characters' hints
// fading with right answers on the path and coming back after a mistake.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OlderHistory.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CHintFader.h"
#include "learner/CAdaptivePractice.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "learner/CPathContent.h"
#include "learner/cli/CProgressReport.h"
#include "platform/gfx/PrivateGlyphs.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr std::int64_t kMondayDay = 20458;
constexpr int kEnglish = 1;
constexpr int kWubi = 0;

// The words of a text, split at spaces and line ends.
std::vector<std::string> Words(const std::string& strText) {
  std::vector<std::string> arrWords;
  std::string strWord;
  for (const char c : strText + " ") {
    if (c == ' ' || c == '\r' || c == '\n') {
      if (!strWord.empty()) arrWords.push_back(strWord);
      strWord.clear();
    } else {
      strWord += c;
    }
  }
  return arrWords;
}

// The two-byte characters of a GBK text.
std::vector<std::string> Characters(const std::string& strText) {
  std::vector<std::string> arrChars;
  for (std::size_t i = 0; i < strText.size();) {
    if (static_cast<unsigned char>(strText[i]) >= 0x81 && i + 1 < strText.size()) {
      arrChars.push_back(strText.substr(i, 2));
      i += 2;
    } else {
      ++i;
    }
  }
  return arrChars;
}

std::string ItemNames(const CAdaptivePath& path, int nFrom, int nTo) {
  std::string str;
  for (int i = nFrom; i < nTo; ++i) str += path.Items()[static_cast<std::size_t>(i)].m_strName;
  return str;
}

class AdaptivePath : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::temp_directory_path() / ("dactyra-path-" + std::to_string(::getpid()) + "-" + pInfo->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    ASSERT_TRUE(m_store.Open((m_dir / "progress.db").string(), nullptr));
  }
  void TearDown() override {
    m_store.Close();
    filesystem_paths::SetContentDir("");
    if (!HasFailure()) fs::remove_all(m_dir);
  }

  // The Wubi path and the 拆分 table from the built content folder.
  void LoadWubi() {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    ASSERT_TRUE(m_chaifen.Parse(content::ReadContentText(".\\wb\\chaifen.kxt")));
    std::string strError;
    m_wubi = pathcontent::WubiPath(&m_chaifen, strError);
    ASSERT_TRUE(m_wubi.has_value()) << strError;
  }

  // The next step as the page makes it, its state kept as the page keeps it.
  CAdaptivePlan Next(const CAdaptivePath& path) {
    const CAdaptivePlan plan =
        CAdaptivePractice::Make(m_store, "Li", path, pathcontent::EnglishWords(), kMondayDay + m_nExercises);
    if (plan.m_bStateChanged) {
      EXPECT_TRUE(m_store.SetPathState("Li", path.Course(), plan.m_state));
    }
    return plan;
  }

  // An English text typed right key by key, nMsPerKey apart, the keys in
  // strSlow nSlowMs.
  void TypeEnglish(const std::string& strText, int nMsPerKey, const std::string& strSlow = "", int nSlowMs = 0) {
    CExerciseRecorder recorder;
    recorder.Begin(kEnglish, 0, CHistoryRow::kPathExercise, -1, false, 0);
    std::int64_t nMs = 0;
    int nChars = 0;
    for (const char c : strText) {
      if (c == '\r' || c == '\n') continue;
      nMs += strSlow.find(c) != std::string::npos ? nSlowMs : nMsPerKey;
      recorder.OnKeyJudged(c, c, true, nMs);
      ++nChars;
    }
    Write(recorder.Finish(nMs, kMonday + 600 * m_nExercises, nChars, 150, 100, 0));
  }

  // A Wubi text typed right by the codes the path gives its characters,
  // every letter nMsPerLetter apart.
  void TypeWubi(const CAdaptivePlan& plan, int nMsPerLetter) {
    std::istringstream codes(plan.m_strCodes);
    std::string strLine;
    std::vector<std::pair<std::string, std::string>> arrCodes;
    while (std::getline(codes, strLine)) {
      if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
      if (strLine.size() > 2) arrCodes.emplace_back(strLine.substr(0, 2), strLine.substr(2));
    }
    CExerciseRecorder recorder;
    recorder.SetChaifenTable(&m_chaifen);
    recorder.Begin(kWubi, 0, CHistoryRow::kPathExercise, -1, false, 0);
    std::int64_t nMs = 0;
    int nChars = 0;
    for (const std::string& strChar : Characters(plan.m_strText)) {
      const auto it = std::find_if(arrCodes.begin(), arrCodes.end(), [&](const auto& p) { return p.first == strChar; });
      if (it == arrCodes.end()) continue;  // a word's character
      const std::string& strCode = it->second;
      for (const char c : strCode) recorder.OnKeyJudged(c, c, true, nMs += nMsPerLetter);
      recorder.OnCharJudged(strChar, strCode, strCode, true, nMs);
      ++nChars;
    }
    Write(recorder.Finish(nMs, kMonday + 600 * m_nExercises, nChars, 60, 100, 0));
  }

  void Write(const CExerciseRecord& rec) {
    ASSERT_TRUE(m_store.WriteExercise("Li", rec));
    ++m_nExercises;
  }

  fs::path m_dir;
  CLearnerStore m_store;
  CChaifenTable m_chaifen;
  std::optional<CAdaptivePath> m_wubi;
  int m_nExercises = 0;
};

}  // namespace

TEST(ConfidenceModel, SmoothsTowardsTheLatestPressesAndHoldsThemToTheTarget) {
  // Two exercises of a half-life each: the newer weighs twice the older.
  CConfidenceModel model;
  model.Add(25, 0, 25 * 100);
  model.Add(25, 5, 25 * 400);
  CConfidence conf = model.Get();
  EXPECT_EQ(conf.m_nPresses, 50);
  EXPECT_NEAR(conf.m_dMs, (2 * 100.0 + 400.0) / 3, 0.01);
  EXPECT_NEAR(conf.m_dErrorRate, (2 * 0.0 + 0.2) / 3, 1e-6);
  // More errors than presses count as every press wrong.
  CConfidenceModel wild;
  wild.Add(4, 9, 400);
  EXPECT_DOUBLE_EQ(wild.Get().m_dErrorRate, 1.0);

  struct Case {
    const char* m_pszWhat;
    std::int64_t m_nPresses, m_nErrors, m_nTotalMs;
    bool m_bMet;
  };
  const CConfidenceTarget target{300, CConfidenceTarget::kMaxErrorRate, 20};
  const Case arrCases[] = {
      {"fast and sure", 40, 0, 40 * 250, true},
      {"just at the time", 40, 0, 40 * 300, true},
      {"too slow", 40, 0, 40 * 320, false},
      {"fast with 5 % wrong", 40, 2, 40 * 200, false},
      {"fast with fewer than 5 % wrong", 40, 1, 40 * 200, true},
      {"too few presses", 19, 0, 19 * 100, false},
  };
  for (const Case& c : arrCases) {
    CConfidenceModel one;
    one.Add(c.m_nPresses, c.m_nErrors, c.m_nTotalMs);
    EXPECT_EQ(target.IsMet(one.Get()), c.m_bMet) << c.m_pszWhat;
    EXPECT_EQ(target.Level(one.Get()) >= 1, c.m_bMet) << c.m_pszWhat;
  }
  EXPECT_EQ(target.Level(CConfidence{}), 0);
}

TEST_F(AdaptivePath, AFreshEnglishPathHoldsTheHomeRowAndItsTextOnlyThoseKeys) {
  const CAdaptivePath path = CAdaptivePath::English();
  const CAdaptivePlan plan = Next(path);
  EXPECT_EQ(plan.m_eval.m_nUnlocked, 6);
  EXPECT_EQ(ItemNames(path, 0, plan.m_eval.m_nUnlocked), "ashdlf");
  EXPECT_EQ(plan.m_nTarget, 175);
  ASSERT_TRUE(plan.m_eval.m_bHasFocus);
  const std::string strFocus = path.MeasureName(plan.m_eval.m_nFocusMeasure);
  const std::vector<std::string> arrWords = Words(plan.m_strText);
  ASSERT_EQ(arrWords.size(), 30u);
  int nHolding = 0;
  for (const std::string& strWord : arrWords) {
    EXPECT_EQ(strWord.find_first_not_of("asdfhl"), std::string::npos) << strWord;
    nHolding += strWord.find(strFocus) != std::string::npos ? 1 : 0;
  }
  EXPECT_GE(nHolding, 15) << "about half the words hold the focus " << strFocus;
  // The same day and seed make the same text, another seed another.
  EXPECT_EQ(CAdaptivePractice::Make(m_store, "Li", path, pathcontent::EnglishWords(), kMondayDay).m_strText,
            plan.m_strText);
  EXPECT_NE(CAdaptivePractice::Make(m_store, "Li", path, pathcontent::EnglishWords(), kMondayDay, 7).m_strText,
            plan.m_strText);
}

TEST_F(AdaptivePath, FastRightPracticeOfEveryUnlockedKeyUnlocksExactlyOneMore) {
  const CAdaptivePath path = CAdaptivePath::English();
  CAdaptivePlan plan = Next(path);
  // Texts typed fast and right until the path moves on.
  for (int n = 0; n < 8 && plan.m_eval.m_nUnlocked == 6; ++n) {
    TypeEnglish(plan.m_strText, 150);
    plan = Next(path);
  }
  ASSERT_EQ(plan.m_eval.m_nUnlocked, 7);
  EXPECT_EQ(ItemNames(path, 6, 7), "e");
  EXPECT_EQ(plan.m_next.m_state, CUnlockForecast::State::kNow);
  // Unlocked only once every home key had its presses.
  for (const char c : std::string("ashdlf")) {
    const CConfidence& conf = plan.m_arrConfidence[path.MeasureOf(PathMeasure::kKey, std::string(1, c))];
    EXPECT_GE(conf.m_nPresses, CAdaptivePath::kLeastKeyPresses) << c;
  }
  // The new key is the focus, and the text now holds it.
  EXPECT_EQ(path.MeasureName(plan.m_eval.m_nFocusMeasure), "e");
  EXPECT_NE(plan.m_strText.find('e'), std::string::npos);
  EXPECT_EQ(plan.m_strText.find_first_not_of("asdfhle \r\n"), std::string::npos);
  // Kept: the next step without more practice unlocks nothing more.
  EXPECT_EQ(Next(path).m_eval.m_nUnlocked, 7);
}

TEST_F(AdaptivePath, ASlowKeyStaysTheFocusAndHoldsThePathBack) {
  const CAdaptivePath path = CAdaptivePath::English();
  CAdaptivePlan plan = Next(path);
  for (int n = 0; n < 6; ++n) {
    TypeEnglish(plan.m_strText, 150, "d", 700);
    plan = Next(path);
    EXPECT_EQ(plan.m_eval.m_nUnlocked, 6) << "after text " << n;
  }
  EXPECT_EQ(path.MeasureName(plan.m_eval.m_nFocusMeasure), "d");
  ASSERT_FALSE(plan.m_next.m_arrBlocking.empty());
  EXPECT_EQ(path.MeasureName(plan.m_next.m_arrBlocking[0]), "d");
  int nHolding = 0;
  for (const std::string& strWord : Words(plan.m_strText)) nHolding += strWord.find('d') != std::string::npos ? 1 : 0;
  EXPECT_GE(nHolding, 15);
}

TEST_F(AdaptivePath, AHistoryFromBeforeThePathPlacesItAtOnceAndATargetSlowsIt) {
  const CAdaptivePath path = CAdaptivePath::English();
  // The lessons' practice: every letter fast and right, forty times.
  CExerciseRecorder recorder;
  recorder.Begin(kEnglish, 5, 2, -1, false, 0);
  std::int64_t nMs = 0;
  for (int n = 0; n < 40; ++n) {
    for (char c = 'a'; c <= 'z'; ++c) recorder.OnKeyJudged(c, c, true, nMs += 150);
  }
  Write(recorder.Finish(nMs, kMonday, 26 * 40, 400, 100, 0));
  // A target of 600 a minute (100 ms a key) is not met: only the first step.
  ASSERT_TRUE(m_store.SetPathState("Li", kEnglish, {CPathState::kNotStarted, 600}));
  EXPECT_EQ(Next(path).m_eval.m_nUnlocked, 6);
  // At the default target the path starts past every letter, and no further.
  ASSERT_TRUE(m_store.SetPathState("Li", kEnglish, {CPathState::kNotStarted, 0}));
  const CAdaptivePlan plan = Next(path);
  EXPECT_EQ(plan.m_eval.m_nUnlocked, 27);
  EXPECT_EQ(ItemNames(path, 26, 27), ",");
}

TEST_F(AdaptivePath, AFreshWubiPathHoldsZoneOnesKeyNamesAndItsTextOnlyTheirCharacters) {
  LoadWubi();
  const CAdaptivePath& path = *m_wubi;
  const CAdaptivePlan plan = Next(path);
  EXPECT_EQ(plan.m_eval.m_nUnlocked, 5);
  EXPECT_EQ(ItemNames(path, 0, 5), gbk::Text("王土大木工"));
  const std::set<std::string> unlocked = {gbk::Text("王"), gbk::Text("土"), gbk::Text("大"), gbk::Text("木"),
                                          gbk::Text("工")};
  const std::vector<std::string> arrChars = Characters(plan.m_strText);
  ASSERT_GE(arrChars.size(), 40u);
  std::set<std::string> seen;
  for (const std::string& strChar : arrChars) {
    const ChaifenEntry* pEntry = m_chaifen.Find(strChar);
    ASSERT_NE(pEntry, nullptr) << gbk::ToUtf8(strChar);
    // The radicals its code is typed by: a key name by itself.
    std::vector<std::string> arrCoded;
    if (pEntry->m_kind != ChaifenKind::kRadicals) {
      arrCoded.push_back(pEntry->m_arrRadicals.at(0));
    } else {
      for (std::size_t n = 0; n < pEntry->m_arrRadicals.size(); ++n) {
        if (pEntry->IsCoded(n)) arrCoded.push_back(pEntry->m_arrRadicals[n]);
      }
    }
    for (const std::string& strRadical : arrCoded) {
      EXPECT_TRUE(unlocked.contains(strRadical)) << gbk::ToUtf8(strChar) << " holds " << gbk::ToUtf8(strRadical);
    }
    seen.insert(strChar);
  }
  // More than the five key names alone: 林 森 杜 are made of them.
  EXPECT_GT(seen.size(), 5u);
  // Each character's code for the typing line, its full code until its simple code is unlocked.
  EXPECT_NE(plan.m_strCodes.find(gbk::Text("工") + "aaaa\r\n"), std::string::npos);
}

TEST_F(AdaptivePath, WubiRadicalsPractisedToConfidenceUnlockTheNextRadicalOfTheChart) {
  LoadWubi();
  const CAdaptivePath& path = *m_wubi;
  CAdaptivePlan plan = Next(path);
  for (int n = 0; n < 10 && plan.m_eval.m_nUnlocked == 5; ++n) {
    TypeWubi(plan, 200);
    plan = Next(path);
  }
  // One step: the next radical of the chart that a character of the
  // unlocked ones can practise, and those before it that none can yet.
  const int nNew = plan.m_eval.m_nUnlocked;
  ASSERT_GT(nNew, 5);
  for (int i = 5; i < nNew; ++i) {
    EXPECT_EQ(path.Items()[static_cast<std::size_t>(i)].m_tier, PathTier::kRadicals);
    EXPECT_EQ(plan.m_eval.m_arrItems[static_cast<std::size_t>(i)].m_bPractisable, i == nNew - 1) << i;
  }
  EXPECT_EQ(path.Items()[5].m_chKey, 'g');  // the chart goes on at 王's key
  EXPECT_EQ(Next(path).m_eval.m_nUnlocked, nNew) << "no more without practice";
  // The radicals were measured per code letter, through the 拆分 table.
  for (const char* psz : {"王", "土", "大", "木", "工"}) {
    const CConfidence& conf = plan.m_arrConfidence[path.MeasureOf(PathMeasure::kRadical, gbk::Text(psz))];
    EXPECT_GE(conf.m_nPresses, CAdaptivePath::kLeastRadicalPresses) << psz;
    EXPECT_NEAR(conf.m_dMs, 200, 20) << psz;  // an exercise's first letter has no time before it
  }
  // Its characters come in, and the focus is on it.
  const CPathItem& added = path.Items()[static_cast<std::size_t>(nNew - 1)];
  EXPECT_EQ(path.MeasureName(plan.m_eval.m_nFocusMeasure), added.m_strName);
  bool bHolds = false;
  for (const std::string& strChar : Characters(plan.m_strText)) {
    const ChaifenEntry* pEntry = m_chaifen.Find(strChar);
    ASSERT_NE(pEntry, nullptr);
    bHolds = bHolds || std::ranges::find(pEntry->m_arrRadicals, added.m_strName) != pEntry->m_arrRadicals.end();
  }
  EXPECT_TRUE(bHolds);
}

TEST_F(AdaptivePath, ACharactersHintsFadeAfterTwoRightAnswersOnThePathAndComeBackAfterAMistake) {
  const std::string strGong = gbk::Text("工");
  // One answer for 工 in an exercise of the path or of a lesson.
  auto answer = [&](bool bRight, int nLesson) {
    CExerciseRecorder recorder;
    recorder.Begin(kWubi, nLesson, nLesson == 0 ? CHistoryRow::kPathExercise : 3, -1, false, 0);
    if (!bRight) recorder.OnKeyJudged('a', 'z', false, 200);
    for (int n = 1; n <= 4; ++n) recorder.OnKeyJudged('a', 'a', true, 200 + 200 * n);
    recorder.OnCharJudged(strGong, "aaaa", bRight ? "aaaa" : "zaaa", bRight, 1000);
    Write(recorder.Finish(1000, kMonday + 600 * m_nExercises, 1, 60, bRight ? 100 : 0, 0));
  };
  auto shown = [&] {
    CHintFader fader;
    for (const auto& [str, n] : m_store.GetCharHints("Li")) fader.SetRights(str, n);
    return fader.IsShown(strGong);
  };
  struct Step {
    const char* m_pszWhat;
    bool m_bRight;
    int m_nLesson;
    bool m_bShown;
  };
  const Step arrSteps[] = {
      {"right once on the path", true, 0, true},
      {"right twice in a row", true, 0, false},
      {"and again", true, 0, false},
      {"a mistake on the path", false, 0, true},
      {"right once after it", true, 0, true},
      {"right twice after it", true, 0, false},
      {"right in a lesson, where the code stands on screen", true, 7, false},
      {"a mistake in a lesson", false, 7, true},
  };
  EXPECT_TRUE(shown()) << "never typed";
  for (const Step& step : arrSteps) {
    answer(step.m_bRight, step.m_nLesson);
    EXPECT_EQ(shown(), step.m_bShown) << step.m_pszWhat;
  }
}

TEST_F(AdaptivePath, AHistoryOfBeforeThePathIsReadAsItIsAndBroughtUpToDate) {
  const CAdaptivePath path = CAdaptivePath::English();
  TypeEnglish("salad flask", 150);
  m_store.Close();
  sqlite3* pDb = nullptr;
  const std::string strPath = (m_dir / "progress.db").string();
  ASSERT_EQ(sqlite3_open(strPath.c_str(), &pDb), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(pDb, olderhistory::kBackToVersion8.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(pDb);
  for (const bool bUpgrade : {false, true}) {
    SCOPED_TRACE(bUpgrade ? "brought up to date" : "read as it is");
    CLearnerStore store;
    std::string strMessage;
    ASSERT_TRUE(bUpgrade ? store.Open(strPath, &strMessage) : store.OpenForReading(strPath, &strMessage)) << strMessage;
    EXPECT_EQ(store.GetPathState("Li", kEnglish).m_nUnlocked, CPathState::kNotStarted);
    EXPECT_TRUE(store.GetCharHints("Li").empty());
    // The keys the older file kept still count.
    const CAdaptivePlan plan = CAdaptivePractice::Make(store, "Li", path, pathcontent::EnglishWords(), kMondayDay);
    EXPECT_EQ(plan.m_arrConfidence[path.MeasureOf(PathMeasure::kKey, "a")].m_nPresses, 3);
    if (bUpgrade) {
      EXPECT_TRUE(store.SetPathState("Li", kEnglish, {0, 200}));
      EXPECT_EQ(store.GetPathState("Li", kEnglish).m_nTarget, 200);
    }
  }
}

// A radical the program draws itself (a private character of GBK) is named
// by its name wherever the report prints it, the title line too.
TEST_F(AdaptivePath, TheReportNamesAPrivateRadicalInTheFocusAndTheTitle) {
  LoadWubi();
  const CAdaptivePath& path = *m_wubi;
  const std::vector<CPathItem>& arrItems = path.Items();
  // The first private radical a character of the radicals up to it can practise.
  std::size_t nItem = arrItems.size();
  for (std::size_t i = static_cast<std::size_t>(path.StartCount()); i < arrItems.size() && nItem == arrItems.size(); ++i) {
    std::size_t n = 0;
    const PrivateGlyph* pGlyph = FindPrivateGlyph(gbk::NextChar(arrItems[i].m_strName, n));
    if (pGlyph == nullptr || pGlyph->m_szName == nullptr) continue;
    CPathState state{static_cast<int>(i) + 1 - path.StartCount(), 0};
    const CPathEvaluation eval = path.Evaluate(std::vector<CConfidence>(path.Measures().size()), 0, state);
    if (eval.m_arrItems[i].m_bPractisable) nItem = i;
  }
  ASSERT_LT(nItem, arrItems.size());
  std::size_t n = 0;
  const std::string strName =
      reinterpret_cast<const char*>(FindPrivateGlyph(gbk::NextChar(arrItems[nItem].m_strName, n))->m_szName);
  ASSERT_TRUE(m_store.SetPathState("Li", kWubi, {static_cast<int>(nItem) + 1 - path.StartCount(), 0}));
  // The newest of equally weak items is the focus: this one.
  CProgressReport report;
  report.SetWubiPath(&path);
  CProgressReport::COptions options;
  std::string strError, strOut;
  ASSERT_TRUE(CProgressReport::ParseArgs({"Li", "path", "wubi", "--date", "2026-01-05"}, options, strError)) << strError;
  ASSERT_TRUE(report.Write(m_store, options, strOut, strError)) << strError;
  EXPECT_NE(strOut.find("\nfocus: " + strName + "\n"), std::string::npos) << strOut;
  EXPECT_NE(strOut.find("重点：" + strName + " · "), std::string::npos) << strOut;
}
