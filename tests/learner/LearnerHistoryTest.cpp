// The program's link to the history: the file made only with a row worth
// writing, and a failed write reported once before history is switched off.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TornPage.h"
#include "engines/IPracticeObserver.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerHistory.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kToday = 20458;  // 2026-01-05

// The scratch folder is kept when a test fails, so its file can be looked at. Tests that need no
// file open ":memory:" instead.
class LearnerHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("dactyra-history-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failed run leaves its folder behind, and a later process may be given the same id, so the
    // folder is emptied before use.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_strPath = (m_dir / CLearnerHistory::kFileName).string();
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(m_dir);
  }
  // One exercise with a right key; the message of its end.
  static std::string TypeOneKey(CLearnerHistory& history) {
    // BeginExercise gives no observer when no history is kept, and the text returned then sets
    // that apart from "", a row written without trouble. The key comes at 1100 and the end at
    // 2000, so the exercise lasts 900 ms; the 100 ms before the key do not count.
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
  // History counts as kept from the log-in on, although no file exists yet.
  EXPECT_TRUE(history.IsKept());
  ASSERT_NE(history.BeginExercise(1, 2, 3, -1, 0), nullptr);
  // An exercise without a key is no failure: it gives no message, writes no row and makes no file.
  EXPECT_EQ(history.EndExercise(5000, 1767603600, CExerciseFigures{}), "");
  EXPECT_FALSE(fs::exists(m_strPath));

  EXPECT_EQ(TypeOneKey(history), "");
  EXPECT_TRUE(fs::exists(m_strPath));
  const std::vector<CHistoryRow> arrRows = history.GetStore().GetHistory("Li", 1, 10);
  ASSERT_EQ(arrRows.size(), 1u);
  // Figures the results record did not get come from the keys: one key in 0.9 s.
  EXPECT_EQ(arrRows[0].m_nChars, 1);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  // One character in 900 ms is 60000 / 900 = 66.67 a minute, cut to 66 rather than rounded.
  EXPECT_EQ(arrRows[0].m_nSpeed, 66);
  EXPECT_EQ(arrRows[0].m_nDurationMs, 900);
}

TEST_F(LearnerHistory, TheFiguresOfTheResultsRecordAreTakenAsTheyAre) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(":memory:", "Li", kToday, nullptr));
  IPracticeObserver* pObserver = history.BeginExercise(1, 0, 4, -1, 0, /*bWeakSpot=*/true);
  ASSERT_NE(pObserver, nullptr);
  // The only key is wrong, so figures made from the keys would be an accuracy of 0 and no
  // backspaces. 55 and 4 can come only from the record, which counts because m_bKnown is set.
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

// An exercise is left early when its end was not reached and it had fewer than ten keys or lasted
// under ten seconds. The cases sit on both sides of each limit: nine and ten keys, 9999 and 10000
// ms.
TEST_F(LearnerHistory, AnExerciseLeftBeforeItsEndAfterAFewKeysOrSecondsIsMarkedLeftEarly) {
  struct Case {
    const char* m_pszWhat;
    int m_nKeys;
    int m_nPressed;      // keys nothing judges, as through the input method
    std::int64_t m_nMs;  // from the first key to the end
    bool m_bReachedEnd;
    bool m_bLeftEarly;
  };
  const Case arrCases[] = {
      {"three keys, then left", 3, 0, 60000, false, true},
      {"nine keys in a minute, then left", 9, 0, 60000, false, true},
      {"ten keys in nine seconds, then left", 10, 0, 9999, false, true},
      {"ten keys in ten seconds, then left", 10, 0, 10000, false, false},
      {"ten keys through the input method, then left", 0, 10, 30000, false, false},
      {"three keys to the text's end", 3, 0, 2000, true, false},
      {"a few keys until the clock ran out", 4, 0, 60000, true, false},
  };
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(":memory:", "Li", kToday, nullptr));
  std::int64_t nNow = 0;
  for (const Case& c : arrCases) {
    IPracticeObserver* pObserver = history.BeginExercise(1, 2, 3, -1, nNow);
    ASSERT_NE(pObserver, nullptr);
    // All keys fall at the moment the exercise begins, so m_nMs is exactly the time from the first
    // key to the end.
    for (int n = 0; n < c.m_nKeys; ++n) pObserver->OnKeyJudged('a', 'a', true, nNow);
    for (int n = 0; n < c.m_nPressed; ++n) pObserver->OnKeyPressed(nNow);
    // The input method delivers a finished character, not judged letters. The ten keys of this
    // case are therefore known only from OnKeyPressed.
    if (c.m_nPressed > 0) pObserver->OnCharJudged("\xBE\xAD", "xcag", "xcag", true, nNow);
    EXPECT_EQ(history.EndExercise(nNow + c.m_nMs, 1767603600, CExerciseFigures{}, c.m_bReachedEnd), "");
    nNow += c.m_nMs;
    // All rows carry the same end time, so a limit of one has to give the row written last, not
    // just any of the latest moment.
    const std::vector<CHistoryRow> arrRows = history.GetStore().GetHistory("Li", 1, 1);
    ASSERT_EQ(arrRows.size(), 1u);
    EXPECT_EQ(arrRows[0].m_bLeftEarly, c.m_bLeftEarly) << c.m_pszWhat;
  }
}

TEST_F(LearnerHistory, AFailedWriteIsReportedOnceAndHistoryStops) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, nullptr));
  ASSERT_EQ(TypeOneKey(history), "");
  sqlite3* pOther = nullptr;
  ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pOther), SQLITE_OK);
  // The first exercise has made the file, so it can be locked from a second connection. The next
  // write then fails although the file itself is whole.
  ASSERT_EQ(sqlite3_exec(pOther, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string strMessage = TypeOneKey(history);
  // The lock is gone before the checks, so history stays off because of the earlier failure and
  // not because the file is still busy.
  sqlite3_exec(pOther, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(pOther);
  EXPECT_NE(strMessage.find("progress.db"), std::string::npos);
  EXPECT_FALSE(history.IsKept());
  EXPECT_EQ(history.BeginExercise(1, 2, 3, -1, 0), nullptr);
  // The failure was told once already; ending a further exercise stays silent and writes nothing.
  EXPECT_EQ(history.EndExercise(100, 1767603600, CExerciseFigures{}), "");
}

TEST_F(LearnerHistory, TheFileIsTheUsersAloneWhateverTheUmask) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, nullptr));
  // With a umask of 0 nothing narrows the permissions a new file is given, so owner-only access
  // has to come from the code that makes it. The file is made inside TypeOneKey, which is why the
  // mask is changed around that call. It holds for the whole process and is put back before an
  // ASSERT can leave the test.
  const mode_t nOldMask = ::umask(0);
  const std::string strMessage = TypeOneKey(history);
  ::umask(nOldMask);
  ASSERT_EQ(strMessage, "");
  EXPECT_EQ(fs::status(m_strPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  history.Close();
  EXPECT_FALSE(fs::exists(m_strPath + "-wal")) << "closed cleanly";
}

TEST_F(LearnerHistory, ALinkInTheFilesPlaceIsRefusedAndNothingIsMadeOrWrittenOutsideTheFolder) {
  // Lies beside the test's folder, not in it, so TearDown does not reach it and the test removes
  // it itself at the end.
  const fs::path outside = m_dir.parent_path() / (m_dir.filename().string() + "-outside");
  fs::create_directories(outside);
  {
    CLearnerStore other;
    ASSERT_TRUE(other.Open((outside / "victim.db").string(), nullptr));
  }
  const auto before = fs::last_write_time(outside / "victim.db");
  // The first target is a sound history that would open if the link were followed; the second does
  // not exist and would be created through the link.
  for (const fs::path& target : {outside / "victim.db", outside / "dangling.db"}) {
    SCOPED_TRACE(target.string());
    // Removes the link of the round before, not the file it points to.
    fs::remove(m_strPath);
    fs::create_symlink(target, m_strPath);
    CLearnerHistory history;
    std::string strMessage;
    EXPECT_FALSE(history.Open(m_strPath, "Li", kToday, &strMessage));
    EXPECT_NE(strMessage.find("progress.db"), std::string::npos);
    EXPECT_EQ(TypeOneKey(history), "no observer");
    EXPECT_TRUE(fs::is_symlink(m_strPath));
  }
  EXPECT_FALSE(fs::exists(outside / "dangling.db"));
  EXPECT_EQ(fs::last_write_time(outside / "victim.db"), before);
  std::size_t nOutside = 0;
  // Counts whatever else appeared there, such as a log or journal that SQLite puts beside the file
  // it opens.
  for (const auto& entry : fs::directory_iterator(outside)) nOutside += entry.path().filename() != "victim.db";
  EXPECT_EQ(nOutside, 0u);
  fs::remove_all(outside);
}

TEST_F(LearnerHistory, DamageTheFullCheckFindsIsReportedAtTheNextRowAndTheFileSetAside) {
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    for (int n = 0; n < 300; ++n) {
      CExerciseRecorder recorder;
      recorder.Begin(1, 2, 3, -1, false, 0);
      // The letters go round from 'a' to 'z'; the many rows give the table a middle page to tear.
      recorder.OnKeyJudged('a' + n % 26, 'a' + n % 26, true, 100);
      ASSERT_TRUE(store.WriteExercise("Li", recorder.Finish(200, 1767603600 + n, 1, 0, 100, 0)));
    }
  }
  ASSERT_TRUE(tornpage::TearAPageOfTheHistory(m_strPath));
  CLearnerHistory history;
  std::string strMessage;
  // Never checked: the check runs behind the log-in, which it does not hold up.
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, &strMessage)) << strMessage;
  // The damage has to be told at this row, so ending an exercise also takes up what the check has
  // found. The file is moved away then, and the row is not kept.
  strMessage = TypeOneKey(history);
  EXPECT_NE(strMessage.find("progress.db.damaged"), std::string::npos);
  EXPECT_FALSE(history.IsKept());
  EXPECT_TRUE(fs::exists(m_strPath + ".damaged"));
  EXPECT_FALSE(fs::exists(m_strPath));
  // The damage was reported with the row, so closing does not repeat it.
  EXPECT_EQ(history.Close(), "");
}

TEST_F(LearnerHistory, AWholeFileIsCheckedOnceAWeekAndTheCheckNotedAtClose) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, nullptr));
  ASSERT_EQ(TypeOneKey(history), "");
  EXPECT_EQ(history.Close(), "");
  // The second log-in is a day later, within the week of a check already noted.
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday + 1, nullptr));
  EXPECT_EQ(history.Close(), "");
  CLearnerStore store;
  ASSERT_TRUE(store.Open(m_strPath, nullptr));
  EXPECT_FALSE(store.IsFullCheckDue(kToday + 2));
  // Seven days after the second log-in. The check is due by then whether it was noted on kToday or
  // the day after.
  EXPECT_TRUE(store.IsFullCheckDue(kToday + 8));
}

}  // namespace
