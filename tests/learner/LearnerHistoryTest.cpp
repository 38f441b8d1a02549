// The program's link to the history: the file made only with a row worth
// writing, and a failed write reported once before history is switched off.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engines/IPracticeObserver.h"
#include "learner/CLearnerHistory.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kToday = 20458;  // 2026-01-05

class LearnerHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("dactyra-history-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_strPath = (m_dir / CLearnerHistory::kFileName).string();
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(m_dir);
  }
  // One exercise with a right key; the message of its end.
  static std::string TypeOneKey(CLearnerHistory& history) {
    IPracticeObserver* pObserver = history.BeginExercise(1, 2, 3, -1, 1000);
    if (pObserver == nullptr) return "no observer";
    pObserver->OnKeyJudged('a', 'a', true, 1100);
    return history.EndExercise(2000, 1767603600, CExerciseFigures{});
  }
  fs::path m_dir;
  std::string m_strPath;
};

TEST_F(LearnerHistory, TheFileIsMadeWithTheFirstExerciseInWhichSomethingWasTyped) {
  CLearnerHistory history;
  std::string strMessage;
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, &strMessage));
  EXPECT_TRUE(history.IsKept());
  ASSERT_NE(history.BeginExercise(1, 2, 3, -1, 0), nullptr);
  EXPECT_EQ(history.EndExercise(5000, 1767603600, CExerciseFigures{}), "");
  EXPECT_FALSE(fs::exists(m_strPath));

  EXPECT_EQ(TypeOneKey(history), "");
  EXPECT_TRUE(fs::exists(m_strPath));
  const std::vector<CHistoryRow> arrRows = history.GetStore().GetHistory("Li", 1, 10);
  ASSERT_EQ(arrRows.size(), 1u);
  // Figures the results record did not get come from the keys: one key in 0.9 s.
  EXPECT_EQ(arrRows[0].m_nChars, 1);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  EXPECT_EQ(arrRows[0].m_nSpeed, 66);
  EXPECT_EQ(arrRows[0].m_nDurationMs, 900);
}

TEST_F(LearnerHistory, TheFiguresOfTheResultsRecordAreTakenAsTheyAre) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(":memory:", "Li", kToday, nullptr));
  IPracticeObserver* pObserver = history.BeginExercise(1, 0, 4, -1, 0, /*bWeakSpot=*/true);
  ASSERT_NE(pObserver, nullptr);
  pObserver->OnKeyJudged('a', 's', false, 100);
  CExerciseFigures figures;
  figures.m_bKnown = true;
  figures.m_nSpeed = 77;
  figures.m_nAccuracy = 55;
  figures.m_nBackspaces = 4;
  EXPECT_EQ(history.EndExercise(200, 1767603600, figures), "");
  const std::vector<CHistoryRow> arrRows = history.GetStore().GetHistory("Li", 1, 10);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_nSpeed, 77);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 55);
  EXPECT_EQ(arrRows[0].m_nBackspaces, 4);
  EXPECT_TRUE(arrRows[0].m_bWeakSpot);
}

TEST_F(LearnerHistory, AFailedWriteIsReportedOnceAndHistoryStops) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, nullptr));
  ASSERT_EQ(TypeOneKey(history), "");
  sqlite3* pOther = nullptr;
  ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pOther), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(pOther, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string strMessage = TypeOneKey(history);
  sqlite3_exec(pOther, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(pOther);
  EXPECT_NE(strMessage.find("progress.db"), std::string::npos);
  EXPECT_FALSE(history.IsKept());
  EXPECT_EQ(history.BeginExercise(1, 2, 3, -1, 0), nullptr);
  EXPECT_EQ(history.EndExercise(100, 1767603600, CExerciseFigures{}), "");
}

}  // namespace
