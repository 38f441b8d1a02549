// The history file as outside data: a file whose schema is not ours is
// damaged (whatever a planted trigger would have run is never run), crafted
// values come back within bounds, a history kept under the typed name joins
// its user key's, and the full check of every page is due when it should be.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "CHistoryFileTest.h"
#include "OlderHistory.h"
#include "TornPage.h"
#include "engines/CHintFader.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CIntegrityCheck.h"
#include "learner/CLearnerStore.h"
#include "learner/CWeakPractice.h"
#include "learner/CWeakTextMaker.h"
#include "learner/HistoryBounds.h"
#include "learner/LearnerDays.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr std::int64_t kToday = 20458;        // its day
constexpr int kEnglish = 1;
constexpr int kWubi = 0;

// One key judged at 300 and, when strChar is given, one character at 400, finished as a row of one
// character. A wrong exercise types 'q' for the key and "z" for the code "x", so the tests can
// look for 'q' as the key typed instead. The key is the first one of its exercise and so has no
// interval: its time is 0, not 300.
CExerciseRecord Exercise(int nCourse, char chKey, bool bRight, std::int64_t nWhen, const std::string& strChar = {}) {
  CExerciseRecorder recorder;
  recorder.Begin(nCourse, 3, 3, -1, false, 0);
  recorder.OnKeyJudged(chKey, bRight ? chKey : 'q', bRight, 300);
  if (!strChar.empty()) recorder.OnCharJudged(strChar, "x", bRight ? "x" : "z", bRight, 400);
  return recorder.Finish(400, nWhen, 1, 100, bRight ? 100 : 0, 0);
}

// Each test starts with an empty folder, so a history exists only once MakeHistory or a store of
// the test has made one. Stores are kept in inner scopes wherever Plant or a second store needs
// the file after them.
class ForeignHistory : public CHistoryFileTest {
 protected:
  ForeignHistory() : CHistoryFileTest("foreign") {}

  // A history of ours with one exercise in it.
  void MakeHistory() const {
    // The store is local, so it is gone before the caller plants anything in the file. An ASSERT
    // here ends only this helper, not the test that called it.
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li", Exercise(kEnglish, 'a', true, kMonday)));
  }
};

// Each statement leaves a file SQLite itself reads without complaint; only the comparison with the
// expected schema can tell it from ours. The list covers something added (trigger, view, table,
// index), something taken away and a changed application id.
TEST_F(ForeignHistory, AnythingTheSchemaDoesNotDefineMakesTheFileDamaged) {
  const char* const arrPlanted[] = {
      // Would loop for ever at the first exercise end.
      "CREATE TRIGGER hang AFTER INSERT ON history BEGIN"
      " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n; END",
      "CREATE VIEW everything AS SELECT * FROM history",
      "CREATE TABLE notes(text)",
      "CREATE INDEX by_speed ON history(speed)",
      "DROP INDEX history_by_user",
      "PRAGMA application_id = 7",
  };
  for (const char* pszSql : arrPlanted) {
    SCOPED_TRACE(pszSql);
    // The round before ended with its file moved away, so this makes a new history rather than
    // adding to a planted one.
    MakeHistory();
    // Planting the trigger does not fire it, as nothing is inserted here. The Open below must
    // refuse the file before it writes any row to history, or the test would hang instead of
    // failing.
    Plant(pszSql);
    CLearnerStore store;
    std::string strMessage;
    EXPECT_FALSE(store.Open(m_strPath, &strMessage));
    EXPECT_NE(strMessage.find("progress.db.damaged"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_strPath));
    EXPECT_TRUE(fs::exists(m_strPath + ".damaged"));
    // Without this the next round would find the old damaged file, and its check that one exists
    // would prove nothing.
    fs::remove(m_strPath + ".damaged");
  }
  // SQLite's own statistics are no foreign matter.
  MakeHistory();
  // ANALYZE adds a table named sqlite_stat1, which the schema check has to let through although
  // our schema does not define it. The row count afterwards shows that the old history was opened,
  // not a new empty file.
  Plant("ANALYZE");
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  EXPECT_EQ(store.GetHistory("Li", kEnglish, 10).size(), 1u);
}

TEST_F(ForeignHistory, AnotherProgramsDatabaseIsNotTakenOverAndTheReportRefusesIt) {
  // sqlite3_open creates the missing file, so this is a sound database with none of our tables in
  // it.
  Plant("CREATE TABLE contacts(name, phone); INSERT INTO contacts VALUES('Li', '555')");
  CLearnerStore reader;
  std::string strReason;
  EXPECT_FALSE(reader.OpenForReading(m_strPath, &strReason));
  EXPECT_NE(strReason.find("not a history"), std::string::npos) << strReason;
  // Opening for reading must have left the file where it was. Had it been moved, Open would find
  // nothing at the path, make a new history and return true.
  CLearnerStore store;
  std::string strMessage;
  EXPECT_FALSE(store.Open(m_strPath, &strMessage));
  EXPECT_TRUE(fs::exists(m_strPath + ".damaged"));
  EXPECT_FALSE(fs::exists(m_strPath));
}

TEST_F(ForeignHistory, CraftedValuesComeBackWithinBoundsAndFeedNoOverflow) {
  MakeHistory();
  // The lowest 64-bit number has no positive counterpart, so negating it overflows. 2^62 fits by
  // itself, but two of them make 2^63, one more than the type holds; that is why key 101 and its
  // typed-instead key get two such rows each.
  const std::string strMin = std::to_string(std::numeric_limits<std::int64_t>::min());
  const std::string strBig = std::to_string(std::int64_t{1} << 62);
  // The rows go in as user 1, the "Li" that MakeHistory wrote first. Keys are stored as byte
  // values: 101 is 'e', 102 'f', 103 'g', and 1000 fits in no byte. A pair is its first key times
  // 256 plus its second, so 'e' then 'd' is 101 * 256 + 100 = 25956. The title is 2000 hex digits,
  // which make 1000 bytes. Today's practice day needs OR REPLACE because MakeHistory has already
  // written one.
  Plant("INSERT INTO key_days VALUES(1, 1, 101, " + strMin + ", " + strBig + ", " + strBig + ", " + strBig +
        ");"
        "INSERT INTO key_days VALUES(1, 1, 101, 5, " +
        strBig + ", " + strBig + ", " + strBig +
        ");"
        "INSERT INTO key_days VALUES(1, 1, 102, 6, " +
        strBig + ", -5, " + strMin +
        ");"
        "INSERT INTO key_days VALUES(1, 1, 103, 7, 10, 5, 1000);"
        "INSERT INTO key_days VALUES(1, 1, 1000, 7, 10, 1, 1000);"
        "INSERT INTO key_instead VALUES(1, 1, 101, 1, 102, " +
        strBig +
        ");"
        "INSERT INTO key_instead VALUES(1, 1, 101, 2, 102, " +
        strBig +
        ");"
        "INSERT INTO history VALUES(99, 1, " +
        strMin + ", 1, " + strBig + ", -7, -9, 1, " + strBig + ", " + strMin + ", " + strBig + ", -3, " + strBig +
        ", 0, 0, 0, " + strMin + ", x'" + std::string(2000, 'b') + "', " + strBig + ", " + strMin + ", NULL);"
        "INSERT INTO history VALUES(100, 1, " +
        std::to_string(kMonday) + ", 1, 3, 3, -1, 0, " + strBig +
        ", 1, 1, 1, 1, 0, 0, 0, 0, x'', NULL, NULL, NULL);"
        "INSERT INTO char_stats VALUES(1, x'BEAD', " +
        strMin + ", " + strBig + ", " + strBig + ", " + strMin +
        ");"
        "INSERT INTO review_cards VALUES(1, x'BEAD', " +
        strBig + ", " + strMin + ", " + strBig +
        ");"
        "INSERT INTO review_cards VALUES(1, x'B9A4B9A4B9', 2, 3, 0);"
        // Codes typed instead: a count past any bound, one with a byte no key
        // types, one longer than a typing line keeps, a character of three bytes.
        "INSERT INTO char_wrong_codes VALUES(1, x'BEAD', 'xca', " + strBig + ", " + strMin + ");"
        "INSERT INTO char_wrong_codes VALUES(1, x'BEAD', x'78000A', 5, 1);"
        "INSERT INTO char_wrong_codes VALUES(1, x'BEAD', 'xcagxcagxcag', 5, 1);"
        "INSERT INTO char_wrong_codes VALUES(1, x'BEADBE', 'x', 5, 1);"
        "INSERT OR REPLACE INTO practice_days VALUES(1, 1, " + std::to_string(kToday) + ", " + strBig + ", " + strBig + ");"
        "INSERT INTO practice_days VALUES(1, 1, " + strMin + ", -4, " + strMin + ");"
        "INSERT INTO pair_stats VALUES(1, 1, " + std::to_string('e' * 256 + 'd') + ", " + strBig + ", " + strBig +
        ", " + strBig + ");"
        "INSERT INTO pair_stats VALUES(1, 1, " + std::to_string('d' * 256 + 'e') + ", 30, " + strBig + ", " + strMin +
        ");"
        "INSERT INTO pair_stats VALUES(1, 1, 70000, 30, 3, 3000);"
        "INSERT INTO pair_stats VALUES(1, 1, 101, 30, 3, 3000);"
        "INSERT INTO goals VALUES(1, 1, " + strMin + ", " + strBig + ", " + strMin + ");");
  CLearnerStore store;
  std::string strMessage;
  // Strange values leave the schema as it was, so the file is not damaged and has to open. The
  // bounds are kept when the values are read.
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  namespace hb = historybounds;
  // The two rows of 'e' add up to 2^63 presses before any bound on the total could help, so each
  // value has to be bounded before it is summed.
  const std::vector<CKeyStat> arrKeys = store.GetKeyStats("Li", kEnglish);
  ASSERT_EQ(arrKeys.size(), 4u) << "a, e, f, g; no key beyond a byte";
  for (const CKeyStat& stat : arrKeys) {
    SCOPED_TRACE(stat.m_chKey);
    EXPECT_GE(stat.m_nPresses, 1);
    EXPECT_LE(stat.m_nPresses, hb::kMaxCount);
    EXPECT_GE(stat.m_nErrors, 0);
    EXPECT_LE(stat.m_nErrors, stat.m_nPresses);
    EXPECT_GE(stat.m_nTotalMs, 0);
    EXPECT_LE(stat.ErrorRate(), 1.0);
  }
  // 'e' has as many errors as presses, a rate of 1. 'g' follows with 5 of 10, while the -5 errors
  // of 'f' count as none.
  EXPECT_EQ(arrKeys[0].m_chKey, 'e') << "every press an error";
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'f');
  // The weak-spot text is made from them like any other.
  EXPECT_EQ(CWeakTextMaker::RankKeys(arrKeys).size(), 4u);
  EXPECT_FALSE(CWeakPractice::Make(store, "Li", kEnglish, kToday, 1, 0xFFFFF).m_strText.empty());

  const std::vector<CHistoryRow> arrRows = store.GetHistory("Li", kEnglish, 10);
  ASSERT_EQ(arrRows.size(), 3u);
  // The lowest possible time becomes 0, which still puts this row before the two of kMonday. Each
  // figure goes to the nearer end of its range: exercise -7 becomes 0, article -9 becomes -1, the
  // value for no article.
  const CHistoryRow& crafted = arrRows[0];  // the earliest: its end is clamped to 1970
  EXPECT_EQ(crafted.m_nWhen, 0);
  EXPECT_EQ(crafted.m_nLesson, hb::kMaxFigure);
  EXPECT_EQ(crafted.m_nExercise, 0);
  EXPECT_EQ(crafted.m_nArticle, -1);
  EXPECT_EQ(crafted.m_nDurationMs, hb::kMaxCount);
  EXPECT_EQ(crafted.m_nChars, 0);
  EXPECT_EQ(crafted.m_nAccuracy, 0);
  EXPECT_EQ(crafted.m_nBackspaces, hb::kMaxFigure);
  EXPECT_TRUE(crafted.m_bLeftEarly);
  EXPECT_EQ(crafted.m_strText.size(), hb::kMaxTitleBytes) << "a title no longer than the tutor keeps";
  std::int64_t nRows = 0;
  EXPECT_TRUE(store.ForEachExercise("Li", kEnglish, [&](const CHistoryRow&) { return ++nRows < 100; }));
  EXPECT_EQ(nRows, 3);
  // A day cannot hold more than its minutes, whatever the rows say.
  const std::vector<CDayMinutes> arrDays = store.GetDailyMinutes("Li", kEnglish, kToday, 14);
  // The last of the 14 days is kToday, where both an exercise of 2^62 ms and a practice day of
  // 2^62 ms were planted.
  EXPECT_EQ(arrDays.back().m_nMinutes, hb::kMaxMinutesADay);

  const std::vector<CPracticeDay> arrPractice = store.GetPracticeDays("Li", kEnglish);
  // Today's replaced row and the one on the lowest day. The latter is moved to the earliest day
  // allowed and its negative time becomes 0, so the order by day still holds.
  ASSERT_EQ(arrPractice.size(), 2u);
  EXPECT_EQ(arrPractice[0].m_nDay, -hb::kMaxDay);
  EXPECT_EQ(arrPractice[0].m_nTotalMs, 0);
  EXPECT_EQ(arrPractice[1].m_nTotalMs, hb::kMaxCount);
  // Pairs within bounds, their errors no more than their presses; a code
  // beyond two bytes, or with no first key, is no pair.
  const std::vector<CPairStat> arrPairs = store.GetPairStats("Li", kEnglish);
  // Of the four codes, 70000 is above 65535, the most two bytes hold, and 101 has a high byte of
  // 0. The history's own exercise has a single key and so adds no pair.
  ASSERT_EQ(arrPairs.size(), 2u);
  // The pair 'd' then 'e' has 30 presses and 2^62 errors. Its errors must be held to its own
  // presses, as a bound on counts in general would still leave a rate far above 1.
  for (const CPairStat& pair : arrPairs) {
    EXPECT_LE(pair.m_nPresses, hb::kMaxCount);
    EXPECT_LE(pair.m_nErrors, pair.m_nPresses);
    EXPECT_GE(pair.m_nTotalMs, 0);
  }
  const std::vector<CGoalSetting> arrGoals = store.GetGoals("Li", kEnglish);
  ASSERT_EQ(arrGoals.size(), 1u);
  EXPECT_EQ(arrGoals[0].m_nFromDay, -hb::kMaxDay);
  EXPECT_EQ(arrGoals[0].m_nMinutes, hb::kMaxGoalMinutes);
  EXPECT_EQ(arrGoals[0].m_nTargetSpeed, 1);

  const std::vector<CCharStat> arrChars = store.GetCharStats("Li");
  ASSERT_EQ(arrChars.size(), 1u);
  // Attempts below zero become 0, and the 2^62 errors follow them down, so that Rights, the
  // attempts without an error, cannot turn negative.
  EXPECT_EQ(arrChars[0].m_nAttempts, 0);
  EXPECT_EQ(arrChars[0].m_nErrors, 0);
  EXPECT_EQ(arrChars[0].Rights(), 0);
  EXPECT_EQ(arrChars[0].m_arrTypedInstead, std::vector<std::string>{"xca"}) << "only codes a typing line keeps";
  const std::vector<CReviewCard> arrCards = store.GetReviewCards("Li");
  ASSERT_EQ(arrCards.size(), 1u) << "a character is two bytes, a word two for each of its characters";
  // The box is used to choose what comes next, so it is held to 4, the last one, before anything
  // is worked out from it.
  EXPECT_EQ(arrCards[0].m_nBox, 4);
  EXPECT_EQ(arrCards[0].m_nDueDay, -hb::kMaxDay);
  EXPECT_EQ(arrCards[0].m_nRightsInRow, CHintFader::kMaxRights);
  // Reviewing it again takes the card's crafted box in its stride.
  EXPECT_TRUE(store.WriteExercise("Li", Exercise(kWubi, 'x', true, kMonday, "\xBE\xAD")));
  // The card's due day lies long before kMonday, so the right answer counts as a review and moves
  // the card on from box 4. There is no box after it, and the card goes.
  EXPECT_TRUE(store.GetReviewCards("Li").empty()) << "reviewed right out of the last box";
}

// '/' and '\' both become '~' in the user key, so three names share Li~Ming. The figures differ by
// name, which makes a lost or doubled history show in the sums.
TEST_F(ForeignHistory, AHistoryUnderTheTypedNameJoinsItsUserKeysOnce) {
  // What the tutor of version 2 kept: Li/Ming as typed, Li~Ming after a
  // start through the key, Li\Ming once too, Bob apart.
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li/Ming", Exercise(kEnglish, 'e', false, kMonday)));
    ASSERT_TRUE(store.WriteExercise("Li/Ming", Exercise(kWubi, 'x', false, kMonday, "\xBE\xAD")));
    ASSERT_TRUE(store.WriteExercise("Li~Ming", Exercise(kEnglish, 'e', true, kMonday + 10)));
    ASSERT_TRUE(store.WriteExercise("Li~Ming", Exercise(kWubi, 'x', true, kMonday + 10, "\xBE\xAD")));
    ASSERT_TRUE(store.WriteExercise("Li\\Ming", Exercise(kEnglish, 'e', true, kMonday + 20)));
    ASSERT_TRUE(store.WriteExercise("Bob", Exercise(kEnglish, 'e', false, kMonday)));
  }
  // Takes the closed file back to version 2, so that the next Open has an upgrade to do. Joining
  // the names is part of that upgrade.
  Plant(olderhistory::kBackToVersion2);
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  EXPECT_FALSE(store.HasUser("Li/Ming"));
  EXPECT_FALSE(store.HasUser("Li\\Ming"));
  EXPECT_EQ(store.GetHistory("Li~Ming", kEnglish, 10).size(), 3u);
  EXPECT_EQ(store.GetHistory("Li~Ming", kWubi, 10).size(), 2u);
  const std::vector<CKeyStat> arrKeys = store.GetKeyStats("Li~Ming", kEnglish);
  ASSERT_EQ(arrKeys.size(), 1u);
  // One press from each of the three names; the single error is the one typed under Li/Ming. Rows
  // for the same key have to be added together, not replaced or kept side by side.
  EXPECT_EQ(arrKeys[0].m_nPresses, 3);
  EXPECT_EQ(arrKeys[0].m_nErrors, 1);
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'q');
  const std::vector<CCharStat> arrChars = store.GetCharStats("Li~Ming");
  ASSERT_EQ(arrChars.size(), 1u);
  EXPECT_EQ(arrChars[0].m_nAttempts, 2);
  EXPECT_EQ(arrChars[0].m_nErrors, 1);
  EXPECT_EQ(store.GetReviewCards("Li~Ming").size(), 1u);
  // A name that is already its own key keeps its history, and nobody else's is added to it.
  EXPECT_EQ(store.GetHistory("Bob", kEnglish, 10).size(), 1u);
  store.Close();
  // Once: a second open finds the file as the first left it.
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  // A second joining would show here as more than 3 presses.
  EXPECT_EQ(store.GetKeyStats("Li~Ming", kEnglish)[0].m_nPresses, 3);
}

TEST_F(ForeignHistory, TheFullCheckIsDueWeeklyAndAfterAnUncleanEndAndFindsDamageTheOpenCannot) {
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    EXPECT_TRUE(store.IsFullCheckDue(kToday)) << "never checked";
    ASSERT_TRUE(store.NoteFullCheck(kToday));
    // The check is good for the day it was noted and the six after it. A noted day later than
    // today, as after a clock set back, cannot be trusted to run out, so it counts as due.
    EXPECT_FALSE(store.IsFullCheckDue(kToday + 6));
    EXPECT_TRUE(store.IsFullCheckDue(kToday + 7));
    EXPECT_TRUE(store.IsFullCheckDue(kToday - 1)) << "a check dated after today";
    // Enough rows to spread the history table over many pages, so that a page in its middle can be
    // torn further down.
    for (int n = 0; n < 300; ++n) {
      ASSERT_TRUE(store.WriteExercise("Li", Exercise(kEnglish, static_cast<char>('a' + n % 26), true, kMonday + n)));
    }
  }
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    EXPECT_FALSE(store.IsFullCheckDue(kToday)) << "checked today";
  }
  // A tutor that dies with the file open leaves its log behind with pages in it.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto* pStore = new CLearnerStore;  // never closed
    const bool bOk =
        pStore->Open(m_strPath, nullptr) && pStore->WriteExercise("Li", Exercise(kEnglish, 'z', true, kMonday));
    ::_exit(bOk ? 0 : 1);
  }
  int nStatus = 0;
  ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
  ASSERT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
  // Has to be looked at before the next open, since a clean close would remove the log and with it
  // the sign of the unclean end.
  ASSERT_GT(fs::file_size(m_strPath + "-wal"), 0u);
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    // The day noted is still kToday, so by the calendar alone no check would be due.
    EXPECT_TRUE(store.IsFullCheckDue(kToday)) << "after an unclean end";
  }
  CIntegrityCheck check;
  check.Start(m_strPath);
  EXPECT_EQ(check.Wait(), CIntegrityCheck::Outcome::kWhole);
  // Wait hands over an outcome once. With no new Start there is nothing more to report.
  EXPECT_EQ(check.Wait(), CIntegrityCheck::Outcome::kNone);

  // A page in the middle of the exercises torn: the open's cheap look passes it.
  ASSERT_TRUE(tornpage::TearAPageOfTheHistory(m_strPath));
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  check.Start(m_strPath);
  EXPECT_EQ(check.Wait(), CIntegrityCheck::Outcome::kDamaged);
  // Closes the store as well as moving the file, so no later write can go to the damaged history.
  strMessage = store.SetAsideDamaged();
  EXPECT_NE(strMessage.find("progress.db.damaged"), std::string::npos);
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(fs::exists(m_strPath + ".damaged"));
  EXPECT_FALSE(fs::exists(m_strPath));
}

TEST(LearnerDaysBounds, EveryMomentHasADayAndEveryDayADate) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Integer division cuts towards zero, while a day before 1970 has to be rounded down. The lowest
  // time is no multiple of 86400, so its day is one below the quotient. -86400 is an exact
  // multiple and stays at -1; -86401 goes to -2.
  EXPECT_EQ(DayOf(kMin), kMin / 86400 - 1);
  EXPECT_EQ(DayOf(kMax), kMax / 86400);
  EXPECT_EQ(DayOf(-1), -1);
  EXPECT_EQ(DayOf(-86400), -1);
  EXPECT_EQ(DayOf(-86401), -2);
  // The outer two are taken as day numbers, far beyond any day a time can give, so the calendar
  // sums must not overflow even there.
  for (std::int64_t nDay : {kMin, kMin / 86400, kMax}) {
    const CCivilDate date = CivilOfDay(nDay);
    EXPECT_GE(date.m_nMonth, 1);
    EXPECT_LE(date.m_nMonth, 12);
  }
  // Counts of 2^62 presses: the ranking sums them without overflow.
  std::vector<CKeyStat> arrStats;
  // These go straight to RankKeys without the store's bounds. Two of the press counts already
  // reach 2^63, so totals kept in 64-bit integers would overflow. The ordinary 'j' must still get
  // a finite score beside them.
  for (char ch : {'a', 's', 'd', 'f'}) arrStats.push_back({ch, std::int64_t{1} << 62, std::int64_t{1} << 61, kMax, 0});
  arrStats.push_back({'j', 100, 50, 3000, 0});
  const std::vector<CWeakTextMaker::CKeyWeakness> arrRank = CWeakTextMaker::RankKeys(arrStats);
  ASSERT_EQ(arrRank.size(), 5u);
  for (const CWeakTextMaker::CKeyWeakness& weak : arrRank) EXPECT_TRUE(std::isfinite(weak.m_dScore)) << weak.m_chKey;
}

}  // namespace
