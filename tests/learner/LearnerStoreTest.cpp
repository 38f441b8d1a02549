// The learner store on SQLite: rows and sums written by exercise and read
// back, names kept byte for byte, clearing, and the files it cannot use.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OlderHistory.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "learner/LearnerDays.h"

namespace {

namespace fs = std::filesystem;

// Mid-morning UTC, so exercises written a few minutes later still count for the same day, while
// steps of 86400 seconds move to another one.
constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr int kEnglish = 1;
// The course number is stored with each row, and one test below selects the Wubi rows in raw SQL
// with "course = 0", so this value must match the database.
constexpr int kWubi = 0;

// An English exercise: each pair is (expected, typed), 100 ms apart.
CExerciseRecord EnglishExercise(const std::vector<std::pair<char, char>>& arrKeys, std::int64_t nWhen,
                                int nSpeed = 120, int nAccuracy = 90, int nBackspaces = 1) {
  // Lesson 3, exercise 3, no article (-1), not a review; the first test reads these back from the
  // history row.
  CExerciseRecorder recorder;
  recorder.Begin(kEnglish, 3, 3, -1, false, 0);
  std::int64_t nMs = 0;
  // The clock is advanced in the argument itself, so the first key falls at 100 ms and not at 0.
  // Two keys therefore end at 200 ms and last 100 ms, as the duration runs from the first key.
  for (const auto& [chExpected, chTyped] : arrKeys) recorder.OnKeyJudged(chExpected, chTyped, chExpected == chTyped, nMs += 100);
  // Speed, accuracy and backspaces are handed in and not worked out from the keys, so a test can
  // give each row figures that tell it apart.
  return recorder.Finish(nMs, nWhen, static_cast<int>(arrKeys.size()), nSpeed, nAccuracy, nBackspaces);
}

// One attempt at a single character whose code is the letter x. The key is judged before the
// character, so the record feeds both the key sums and the character sums; a wrong attempt types
// z.
CExerciseRecord WubiExercise(const std::string& strChar, bool bRight, std::int64_t nWhen) {
  CExerciseRecorder recorder;
  recorder.Begin(kWubi, 7, 3, -1, false, 0);
  recorder.OnKeyJudged('x', bRight ? 'x' : 'z', bRight, 200);
  recorder.OnCharJudged(strChar, "x", bRight ? "x" : "z", bRight, 400);
  return recorder.Finish(400, nWhen, 1, 150, bRight ? 100 : 0, 0);
}

class LearnerStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together give each test its own directory, so test programs running
    // side by side do not touch each other's files.
    m_dir = fs::temp_directory_path() / ("dactyra-store-" + std::to_string(::getpid()) + "-" + pInfo->name());
    // A failed run leaves its directory behind and process ids are used again, so old files are
    // removed before the test starts.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_strPath = (m_dir / "progress.db").string();
  }
  void TearDown() override {
    // After a failure the database stays on disk to be looked at.
    if (!HasFailure()) fs::remove_all(m_dir);
  }
  void WriteBytes(const fs::path& path, const std::string& strBytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a store opens it.
    std::ofstream(path, std::ios::binary) << strBytes;
  }
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, white space included; a file that cannot
    // be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path m_dir;
  std::string m_strPath;
};

TEST_F(LearnerStore, TwoExercisesGiveTwoRowsWithTheirFiguresOldestFirst) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  EXPECT_FALSE(store.HasHistory("Li", kEnglish));
  ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday, 100, 95, 2)));
  ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}, {'s', 's'}}, kMonday + 60, 130, 88, 0)));
  EXPECT_TRUE(store.HasHistory("Li", kEnglish));
  // History is kept per course: English exercises do not give the same user a Wubi history.
  EXPECT_FALSE(store.HasHistory("Li", kWubi));

  const std::vector<CHistoryRow> arrRows = store.GetHistory("Li", kEnglish, 30);
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_EQ(arrRows[0].m_nWhen, kMonday);
  EXPECT_EQ(arrRows[0].m_nSpeed, 100);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 95);
  EXPECT_EQ(arrRows[0].m_nBackspaces, 2);
  EXPECT_EQ(arrRows[1].m_nSpeed, 130);
  EXPECT_EQ(arrRows[1].m_nChars, 2);
  EXPECT_EQ(arrRows[1].m_nLesson, 3);
  EXPECT_EQ(arrRows[1].m_nExercise, 3);
  EXPECT_EQ(arrRows[1].m_nArticle, -1);
  EXPECT_EQ(arrRows[1].m_nDurationMs, 100);  // from the first key to the end
  // The last one only, and the keys of one exercise.
  const std::vector<CHistoryRow> arrLast = store.GetHistory("Li", kEnglish, 1);
  ASSERT_EQ(arrLast.size(), 1u);
  EXPECT_EQ(arrLast[0].m_nSpeed, 130);
  // The row's id leads from the history to the full exercise with its single keys.
  const CExerciseRecord rec = store.GetExercise(arrLast[0].m_nId);
  ASSERT_EQ(rec.m_arrKeys.size(), 2u);
  EXPECT_EQ(rec.m_arrKeys[1].m_chKey, 's');
}

// Checks the sums over two days: presses and errors are added per key, the order is by error rate
// and then by time, and each key names the wrong key most often hit in its place.
TEST_F(LearnerStore, KeysAreSummedOverDaysWorstFirstWithTheKeyMostOftenTypedInstead) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  // Monday: E typed as R twice and as W once, right once; Tuesday: E right, D slow.
  ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'e', 'r'}, {'e', 'w'}, {'e', 'e'}, {'d', 'd'}, {'E', 'R'}}, kMonday)));
  CExerciseRecorder recorder;
  recorder.Begin(kEnglish, 3, 4, -1, false, 0);
  recorder.OnKeyJudged('e', 'e', true, 100);
  recorder.OnKeyJudged('d', 'd', true, 900);
  recorder.OnKeyJudged('k', 'k', true, 1000);
  // One day after the first exercise, so the figures below are right only if both days are added
  // up.
  ASSERT_TRUE(store.WriteExercise("Li", recorder.Finish(1000, kMonday + 86400, 3, 0, 100, 0)));

  const std::vector<CKeyStat> arrKeys = store.GetKeyStats("Li", kEnglish);
  ASSERT_EQ(arrKeys.size(), 3u);
  EXPECT_EQ(arrKeys[0].m_chKey, 'e');  // upper and lower case are one key
  // Four presses on Monday, the capital among them, and one on Tuesday. The errors are r, w and R,
  // which gives 3 / 5 = 0.6.
  EXPECT_EQ(arrKeys[0].m_nPresses, 5);
  EXPECT_EQ(arrKeys[0].m_nErrors, 3);
  EXPECT_DOUBLE_EQ(arrKeys[0].ErrorRate(), 0.6);
  // r counts twice, as the capital R is folded into it, against once for w.
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'r');
  // No errors: the slower key first.
  EXPECT_EQ(arrKeys[1].m_chKey, 'd');
  // A key's time is the gap since the key before it: 400 - 300 = 100 ms on Monday and 900 - 100 =
  // 800 ms on Tuesday, on average 450. The k took 100 ms and so comes after d.
  EXPECT_DOUBLE_EQ(arrKeys[1].AverageMs(), 450.0);
  // Zero stands for a key that was not mistyped.
  EXPECT_EQ(arrKeys[1].m_chTypedInstead, 0);
  EXPECT_EQ(arrKeys[2].m_chKey, 'k');
  EXPECT_TRUE(store.GetKeyStats("Li", kWubi).empty());
}

TEST_F(LearnerStore, CharactersMostErrorsFirstWithTheirLastTime) {
  // The names are written as bytes of the GBK encoding, so the test does not depend on the
  // encoding of the source file.
  const std::string strJing = "\xBE\xAD";  // 经
  const std::string strGong = "\xB9\xA4";  // 工
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  // The character without errors is written first, so a list in order of writing would fail the
  // check of the order below.
  ASSERT_TRUE(store.WriteExercise("Li", WubiExercise(strGong, true, kMonday)));
  ASSERT_TRUE(store.WriteExercise("Li", WubiExercise(strJing, false, kMonday + 10)));
  ASSERT_TRUE(store.WriteExercise("Li", WubiExercise(strJing, true, kMonday + 20)));
  const std::vector<CCharStat> arrChars = store.GetCharStats("Li");
  ASSERT_EQ(arrChars.size(), 2u);
  EXPECT_EQ(arrChars[0].m_strChar, strJing);
  EXPECT_EQ(arrChars[0].m_nAttempts, 2);
  EXPECT_EQ(arrChars[0].m_nErrors, 1);
  EXPECT_EQ(arrChars[0].Rights(), 1);
  // The time of the last attempt, right or wrong, here the right one 20 seconds after the first
  // exercise.
  EXPECT_EQ(arrChars[0].m_nLastSeen, kMonday + 20);
  EXPECT_EQ(arrChars[1].m_strChar, strGong);
  // The code letters count as keys of the Wubi course.
  const std::vector<CKeyStat> arrKeys = store.GetKeyStats("Li", kWubi);
  ASSERT_EQ(arrKeys.size(), 1u);
  EXPECT_EQ(arrKeys[0].m_chKey, 'x');
  // Presses count for the letter expected: one x in each of the three exercises, although z was
  // typed in one of them.
  EXPECT_EQ(arrKeys[0].m_nPresses, 3);
  EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'z');
}

// One Wubi exercise: each pair a character's letters typed and whether the
// line judged them right.
CExerciseRecord WubiAttempts(const std::vector<std::pair<std::string, bool>>& arrTyped, std::int64_t nWhen,
                             bool bReview = false) {
  CExerciseRecorder recorder;
  // A review belongs to no lesson or exercise, so both are 0 when bReview is set.
  recorder.Begin(kWubi, bReview ? 0 : 7, bReview ? 0 : 3, -1, bReview, 0);
  std::int64_t nMs = 0;
  // Every attempt is at the same character with the code x, so a test's exercises all add to one
  // entry. No single keys are recorded here.
  for (const auto& [strTyped, bRight] : arrTyped) recorder.OnCharJudged("\xBE\xAD", "x", strTyped, bRight, nMs += 300);
  return recorder.Finish(nMs, nWhen, static_cast<int>(arrTyped.size()), 60, 50, 0);
}

TEST_F(LearnerStore, TheCodesTypedInsteadAreKeptMostFrequentFirst) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"c", false}, {"xcag", false}, {"x", true}, {"c", false}}, kMonday)));
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"v", false}, {"xc", false}}, kMonday + 60)));
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"xc", false}}, kMonday + 120)));
  const std::vector<CCharStat> arrChars = store.GetCharStats("Li");
  ASSERT_EQ(arrChars.size(), 1u);
  // The wrong answers are c, xcag and c, then v and xc, then xc: six in three exercises. Of the
  // codes typed once v is the later, so xcag is the one left out below.
  EXPECT_EQ(arrChars[0].m_nErrors, 6);
  // c and xc twice each (xc the later), then the latest of the rest; three at most.
  EXPECT_EQ(arrChars[0].m_arrTypedInstead, (std::vector<std::string>{"xc", "c", "v"}));
  ASSERT_TRUE(store.ClearUser("Li", kWubi));
  // A right answer after clearing brings the character back into the statistics, so there is an
  // entry whose wrong codes can be checked.
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"x", true}}, kMonday + 180)));
  EXPECT_TRUE(store.GetCharStats("Li")[0].m_arrTypedInstead.empty()) << "cleared with the course";
}

TEST_F(LearnerStore, OnlyTheReviewsRightAnswersInARowMakeTheHintFadeAndAMistakeAnywhereBringsItBack) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  const std::int64_t kDay = 86400;
  const auto rights = [&store] {
    // Gives -1 when the book holds no card, so a missing card is not taken for one with a count of
    // 0.
    const std::vector<CReviewCard> arrCards = store.GetReviewCards("Li");
    return arrCards.empty() ? -1 : arrCards[0].m_nRightsInRow;
  };
  // Into the book in a lesson, typed right afterwards: a lesson's rights do not count.
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"c", false}, {"x", true}}, kMonday)));
  EXPECT_EQ(rights(), 0);
  // The next day's review: wrong, then right once; the day after, right twice more.
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"x", true}, {"v", false}, {"x", true}}, kMonday + kDay, true)));
  // The first right answer is undone by the mistake after it, so the count goes 1, 0, 1.
  EXPECT_EQ(rights(), 1);
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"x", true}, {"x", true}}, kMonday + 2 * kDay, true)));
  // The row goes on from one review to the next: 1 from the day before and 2 more make 3.
  EXPECT_EQ(rights(), 3);
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"x", true}}, kMonday + 2 * kDay + 60)));
  // A right answer in a lesson leaves the count where it was, neither raising nor resetting it.
  EXPECT_EQ(rights(), 3);
  ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"c", false}, {"x", true}}, kMonday + 2 * kDay + 120)));
  // A mistake in a lesson does reset it, and the right answer that follows in the same lesson does
  // not start a new row.
  EXPECT_EQ(rights(), 0);
}

TEST_F(LearnerStore, AHistoryOfBeforeTheCoachIsReadAsItIsAndBroughtUpToDate) {
  {
    // The block closes the store before the file is changed through a plain SQLite connection.
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li", WubiAttempts({{"c", false}}, kMonday)));
  }
  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pDb), SQLITE_OK);
  // Takes the file just written back to the form of version 7, so the test needs no old database
  // kept beside it.
  ASSERT_EQ(sqlite3_exec(pDb, olderhistory::kBackToVersion7.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(pDb);
  // Reading has to come first: opening for writing brings the file up to date, and the old form
  // would be gone for the second round.
  for (const bool bUpgrade : {false, true}) {
    SCOPED_TRACE(bUpgrade ? "brought up to date" : "read as it is");
    CLearnerStore store;
    std::string strMessage;
    ASSERT_TRUE(bUpgrade ? store.Open(m_strPath, &strMessage) : store.OpenForReading(m_strPath, &strMessage))
        << strMessage;
    // The mistake itself was already kept in the old form, so the card is there; the count in a
    // row and the codes typed instead begin empty.
    ASSERT_EQ(store.GetReviewCards("Li").size(), 1u);
    EXPECT_EQ(store.GetReviewCards("Li")[0].m_nRightsInRow, 0);
    ASSERT_EQ(store.GetCharStats("Li").size(), 1u);
    EXPECT_TRUE(store.GetCharStats("Li")[0].m_arrTypedInstead.empty());
  }
}

TEST_F(LearnerStore, NamesWithQuotesSemicolonsAndDashesAreKeptApartAndUnchanged) {
  const std::vector<std::string> arrNames = {"O'Brien", "a;b", "x -- y", "'; DROP TABLE users; --",
                                             "\xC0\xEE\xC3\xF7" /* 李明 */, "Li"};
  CLearnerStore store;
  ASSERT_TRUE(store.Open(m_strPath, nullptr));
  for (std::size_t i = 0; i < arrNames.size(); ++i) {
    // The speed is the name's place in the list plus one, so a row filed under another name shows
    // up as a wrong speed or a wrong number of rows.
    ASSERT_TRUE(store.WriteExercise(arrNames[i], EnglishExercise({{'a', 'a'}}, kMonday, static_cast<int>(i) + 1)));
  }
  // Closing and opening again makes the answers come from the file.
  store.Close();
  ASSERT_TRUE(store.Open(m_strPath, nullptr));
  for (std::size_t i = 0; i < arrNames.size(); ++i) {
    EXPECT_TRUE(store.HasUser(arrNames[i])) << arrNames[i];
    const std::vector<CHistoryRow> arrRows = store.GetHistory(arrNames[i], kEnglish, 30);
    ASSERT_EQ(arrRows.size(), 1u) << arrNames[i];
    EXPECT_EQ(arrRows[0].m_nSpeed, static_cast<int>(i) + 1) << arrNames[i];
  }
  // Names are compared exactly: a trailing space or a small first letter makes another user.
  EXPECT_FALSE(store.HasUser("O'Brien "));
  EXPECT_FALSE(store.HasUser("li"));
}

TEST_F(LearnerStore, DailyMinutesCoverEveryDayUpToToday) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  auto Minutes = [](std::int64_t nMs, std::int64_t nWhen) {
    CExerciseRecorder recorder;
    recorder.Begin(kEnglish, 1, 3, -1, false, 0);
    // The first key falls at 0 ms, so the duration of the exercise is exactly the nMs given to
    // Finish.
    recorder.OnKeyJudged('a', 'a', true, 0);
    return recorder.Finish(nMs, nWhen, 1, 0, 100, 0, true);  // the clock ran out
  };
  const std::int64_t nToday = DayOf(kMonday);
  ASSERT_TRUE(store.WriteExercise("Li", Minutes(60000, kMonday)));
  ASSERT_TRUE(store.WriteExercise("Li", Minutes(120000, kMonday + 600)));
  ASSERT_TRUE(store.WriteExercise("Li", Minutes(180000, kMonday - 2 * 86400)));
  ASSERT_TRUE(store.WriteExercise("Li", Minutes(600000, kMonday - 20 * 86400)));  // outside the window
  // The list has one entry for each day of the window, oldest first, and days without practice are
  // there with 0. With 14 days the first is nToday - 13, and index 13 is today.
  const std::vector<CDayMinutes> arrDays = store.GetDailyMinutes("Li", kEnglish, nToday, 14);
  ASSERT_EQ(arrDays.size(), 14u);
  EXPECT_EQ(arrDays.front().m_nDay, nToday - 13);
  EXPECT_EQ(arrDays.back().m_nDay, nToday);
  // One and two minutes on Monday make 3; Sunday at index 12 is empty, and Saturday at index 11
  // has 3.
  EXPECT_EQ(arrDays[13].m_nMinutes, 3);
  EXPECT_EQ(arrDays[12].m_nMinutes, 0);
  EXPECT_EQ(arrDays[11].m_nMinutes, 3);
  int nTotal = 0;
  for (const CDayMinutes& day : arrDays) nTotal += day.m_nMinutes;
  // 3 + 3, so the ten minutes of 20 days ago have not slipped into any day of the window.
  EXPECT_EQ(nTotal, 6);
}

TEST_F(LearnerStore, ClearingForgetsOneUsersCourseOnly) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'e', 'r'}}, kMonday)));
  ASSERT_TRUE(store.WriteExercise("Li", WubiExercise("\xBE\xAD", false, kMonday)));
  ASSERT_TRUE(store.WriteExercise("Bob", EnglishExercise({{'e', 'r'}}, kMonday)));
  // The same key mistake was written for both users, so clearing too much would show in the other
  // user's history.
  ASSERT_TRUE(store.ClearUser("Li", kEnglish));
  EXPECT_FALSE(store.HasHistory("Li", kEnglish));
  EXPECT_TRUE(store.GetKeyStats("Li", kEnglish).empty());
  EXPECT_TRUE(store.HasHistory("Li", kWubi));
  // Character statistics belong to the Wubi course and outlast clearing the English one.
  EXPECT_EQ(store.GetCharStats("Li").size(), 1u);
  EXPECT_TRUE(store.HasHistory("Bob", kEnglish));
  ASSERT_TRUE(store.ClearUser("Li", kWubi));
  EXPECT_TRUE(store.GetCharStats("Li").empty());
  EXPECT_TRUE(store.GetKeyStats("Li", kWubi).empty());
  // Clearing a user the store does not know counts as success.
  EXPECT_TRUE(store.ClearUser("Nobody", kWubi));
}

TEST_F(LearnerStore, ASecondOpenFindsTheSchemaAndTheRows) {
  {
    // A file and not ":memory:", as a database in memory is gone once its store is closed.
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday)));
  }
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  EXPECT_EQ(store.GetHistory("Li", kEnglish, 30).size(), 1u);
  // The reader opens the file while the first store still has it open.
  CLearnerStore reader;
  ASSERT_TRUE(reader.OpenForReading(m_strPath, &strMessage)) << strMessage;
  EXPECT_EQ(reader.GetHistory("Li", kEnglish, 30).size(), 1u);
}

// A history of version 4 knew nothing of exercises left early and kept a
// Wubi key drill as no characters: brought up to date, its short rows are
// marked and its drills get the figures of their keys.
TEST_F(LearnerStore, AnOlderHistoryMarksItsShortExercisesAndCountsItsWubiDrillsInKeys) {
  // The first nErrors keys are wrong and the rest right. Finish gets zeros for characters, speed
  // and accuracy, so figures found after the upgrade must have come from the stored keys and the
  // duration.
  auto Exercise = [](int nCourse, int nExercise, int nKeys, int nErrors, std::int64_t nMs) {
    CExerciseRecorder recorder;
    recorder.Begin(nCourse, 7, nExercise, -1, false, 0);
    for (int n = 0; n < nKeys; ++n) recorder.OnKeyJudged('g', n < nErrors ? 'h' : 'g', n >= nErrors, 0);
    return recorder.Finish(nMs, kMonday, 0, 0, 0, 0, true);
  };
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li", Exercise(kEnglish, 3, 3, 0, 60000)));     // 3 keys
    ASSERT_TRUE(store.WriteExercise("Li", Exercise(kEnglish, 3, 40, 0, 8000)));     // 8 seconds
    ASSERT_TRUE(store.WriteExercise("Li", Exercise(kEnglish, 3, 40, 4, 60000)));    // a real one
    ASSERT_TRUE(store.WriteExercise("Li", Exercise(kWubi, 1, 215, 1, 60000)));      // a Wubi drill
  }
  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pDb), SQLITE_OK);
  // Zeroes the figures of the Wubi row, as version 4 kept them, and then takes the schema back, in
  // one script.
  ASSERT_EQ(sqlite3_exec(pDb,
                         ("UPDATE history SET chars = 0, speed = 0, accuracy = 0 WHERE course = 0;" +
                          olderhistory::kBackToVersion4)
                             .c_str(),
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(pDb);
  CLearnerStore old;
  std::string strMessage;
  ASSERT_TRUE(old.OpenForReading(m_strPath, &strMessage)) << strMessage;
  EXPECT_EQ(old.GetHistory("Li", kEnglish, 30).size(), 3u) << "the report reads it as it is";
  // The reader lets go of the file before the next store changes it.
  old.Close();

  CLearnerStore store;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  const std::vector<CHistoryRow> arrEnglish = store.GetHistory("Li", kEnglish, 30);
  ASSERT_EQ(arrEnglish.size(), 3u);
  // All three rows bear the same time, so the order expected here is the order of writing: too few
  // keys, too short a time, then the full exercise.
  EXPECT_TRUE(arrEnglish[0].m_bLeftEarly);
  EXPECT_TRUE(arrEnglish[1].m_bLeftEarly);
  EXPECT_FALSE(arrEnglish[2].m_bLeftEarly);
  const std::vector<CHistoryRow> arrDrill = store.GetHistory("Li", kWubi, 30);
  ASSERT_EQ(arrDrill.size(), 1u);
  EXPECT_EQ(arrDrill[0].m_nChars, 215);
  // 215 keys in 60000 ms are 215 a minute.
  EXPECT_EQ(arrDrill[0].m_nSpeed, 215);
  // 214 of 215 keys were right, 99.5 percent, which is cut down to 99 and not rounded up to 100.
  EXPECT_EQ(arrDrill[0].m_nAccuracy, 99);
  EXPECT_FALSE(arrDrill[0].m_bLeftEarly);
}

TEST_F(LearnerStore, TheChartsTakeTheLastExercisesNotLeftEarlyAndCountTheOthers) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  auto Exercise = [](bool bLeftEarly, std::int64_t nWhen) {
    CExerciseRecorder recorder;
    recorder.Begin(kEnglish, 3, 3, -1, false, 0);
    recorder.OnKeyJudged('a', 'a', true, 0);
    // An exercise left early lasts one second and says so in the last argument; a finished one
    // lasts a full minute.
    return recorder.Finish(bLeftEarly ? 1000 : 60000, nWhen, 1, 10, 100, 0, !bLeftEarly);
  };
  // Left early: the 1st, the 3rd and the last two of 8.
  for (int n = 0; n < 8; ++n) ASSERT_TRUE(store.WriteExercise("Li", Exercise(n == 0 || n == 2 || n >= 6, kMonday + n)));
  // Starts at a value that is no possible count, so a call that left it unset would be noticed.
  int nLeftEarly = -1;
  // Finished are numbers 1, 3, 4 and 5, counted from 0. The last three of them are shown, and of
  // those left early only 6 and 7 come after number 3.
  std::vector<CHistoryRow> arrRows = store.GetChartedHistory("Li", kEnglish, 3, nLeftEarly);
  ASSERT_EQ(arrRows.size(), 3u);
  EXPECT_EQ(arrRows[0].m_nWhen, kMonday + 3);
  EXPECT_EQ(arrRows[2].m_nWhen, kMonday + 5);
  EXPECT_EQ(nLeftEarly, 2) << "the two after the oldest shown";
  arrRows = store.GetChartedHistory("Li", kEnglish, 30, nLeftEarly);
  EXPECT_EQ(arrRows.size(), 4u);
  EXPECT_EQ(nLeftEarly, 4) << "all of them, while fewer than asked are shown";
  EXPECT_EQ(store.GetHistory("Li", kEnglish, 30).size(), 8u) << "every exercise is kept";
  // Their minutes do not count either: four minutes, on one day.
  EXPECT_EQ(store.GetDailyMinutes("Li", kEnglish, DayOf(kMonday), 1)[0].m_nMinutes, 4);
}

TEST_F(LearnerStore, AnEmptyFileIsGivenTheSchemaAndANewerOneIsLeftAlone) {
  // A file of no bytes is taken for a new database, not for a damaged one.
  WriteBytes(m_strPath, "");
  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  EXPECT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday)));
  store.Close();

  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pDb), SQLITE_OK);
  // One above the version this program writes, so the test holds when the schema moves on.
  const std::string strNewer = "PRAGMA user_version=" + std::to_string(CLearnerStore::kSchemaVersion + 1);
  ASSERT_EQ(sqlite3_exec(pDb, strNewer.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(pDb);
  // A newer history is refused for writing and for reading alike. The last checks see that it
  // stays in place and is not set aside as damaged, since a newer program can still use it.
  EXPECT_FALSE(store.Open(m_strPath, &strMessage));
  EXPECT_NE(strMessage.find("progress.db"), std::string::npos);
  EXPECT_FALSE(store.OpenForReading(m_strPath, &strMessage));
  EXPECT_NE(strMessage.find("newer"), std::string::npos);
  EXPECT_TRUE(fs::exists(m_strPath));
  EXPECT_FALSE(fs::exists(m_strPath + ".damaged"));
}

TEST_F(LearnerStore, AStoreThatIsNotOpenAnswersWithNothing) {
  CLearnerStore store;
  EXPECT_FALSE(store.IsOpen());
  EXPECT_FALSE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday)));
  EXPECT_TRUE(store.GetKeyStats("Li", kEnglish).empty());
  EXPECT_TRUE(store.GetCharStats("Li").empty());
  EXPECT_TRUE(store.GetHistory("Li", kEnglish, 30).empty());
  // The window keeps its length without a database, so a caller can rely on one entry for each day
  // asked for.
  EXPECT_EQ(store.GetDailyMinutes("Li", kEnglish, 100, 14).size(), 14u);
  EXPECT_FALSE(store.HasHistory("Li", kEnglish));
  EXPECT_FALSE(store.ClearUser("Li", kEnglish));
}

TEST_F(LearnerStore, AGarbageFileIsMovedAsideNumberedAndReported) {
  // These bytes lack the header text every SQLite database begins with, and there are enough of
  // them that the file is not simply empty.
  const std::string strGarbage(5000, '\x5A');
  WriteBytes(m_strPath, strGarbage);
  // The first name for a damaged file is already taken, which forces the number 1 and shows that
  // the older copy is not overwritten.
  WriteBytes(m_strPath + ".damaged", "older");
  CLearnerStore store;
  std::string strMessage;
  // Opening fails even though the bad file has been moved out of the way, so the loss is reported
  // before a new history is begun.
  EXPECT_FALSE(store.Open(m_strPath, &strMessage));
  EXPECT_FALSE(store.IsOpen());
  EXPECT_NE(strMessage.find("progress.db.damaged.1"), std::string::npos);
  EXPECT_FALSE(fs::exists(m_strPath));
  // Compared inside EXPECT_TRUE, so a failure does not print thousands of bytes.
  EXPECT_TRUE(ReadBytes(m_strPath + ".damaged.1") == strGarbage);
  EXPECT_EQ(ReadBytes(m_strPath + ".damaged"), "older");
  // The next start makes a fresh one.
  ASSERT_TRUE(store.Open(m_strPath, &strMessage));
  EXPECT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday)));
}

TEST_F(LearnerStore, ALockedFileIsReportedAndLeftAlone) {
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday)));
  }
  sqlite3* pOther = nullptr;
  ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pOther), SQLITE_OK);
  // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement and leave
  // the file open to the store.
  ASSERT_EQ(sqlite3_exec(pOther, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  CLearnerStore store;
  std::string strMessage;
  EXPECT_FALSE(store.Open(m_strPath, &strMessage));
  EXPECT_NE(strMessage.find("progress.db"), std::string::npos);
  sqlite3_exec(pOther, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(pOther);
  EXPECT_TRUE(fs::exists(m_strPath));
  // A file in use by another connection must not be treated like a damaged one, or a good history
  // would be moved away.
  EXPECT_FALSE(fs::exists(m_strPath + ".damaged"));
  // The same store object can be opened again after a failure, and the exercise is still there.
  ASSERT_TRUE(store.Open(m_strPath, &strMessage));
  EXPECT_EQ(store.GetHistory("Li", kEnglish, 30).size(), 1u);
}

TEST_F(LearnerStore, AReadOnlyFileIsReportedAndLeftAlone) {
  {
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    ASSERT_TRUE(store.WriteExercise("Li", EnglishExercise({{'a', 'a'}}, kMonday)));
  }
  const std::string strBefore = ReadBytes(m_strPath);
  ASSERT_EQ(::chmod(m_strPath.c_str(), 0444), 0);
  // The super-user writes read-only files, so the check runs as nobody there.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // As root the child first opens the directory to everyone, so that what stops it is the file's
    // mode and not the directory's. The group is changed before the user, since without root
    // rights it could no longer be changed.
    if (::geteuid() == 0) {
      ::chmod(m_dir.c_str(), 0777);
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    }
    CLearnerStore store;
    std::string strMessage;
    // The exit status carries the result to the parent: 0 for refused with the file named, 1 for
    // opened, 2 for refused without the name, 3 for rights that could not be dropped. _exit ends
    // the child without running TearDown on the shared directory.
    const bool bOpened = store.Open(m_strPath, &strMessage);
    ::_exit(bOpened ? 1 : strMessage.find("progress.db") == std::string::npos ? 2 : 0);
  }
  int nStatus = 0;
  ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
  ASSERT_TRUE(WIFEXITED(nStatus));
  EXPECT_EQ(WEXITSTATUS(nStatus), 0);
  EXPECT_TRUE(fs::exists(m_strPath));
  EXPECT_FALSE(fs::exists(m_strPath + ".damaged"));
  ::chmod(m_strPath.c_str(), 0644);
}

// A writer killed at any moment of its writes leaves a database that opens
// with whole exercises only: every row has all its key presses.
TEST_F(LearnerStore, AWriterKilledMidWriteLeavesOldOrNewState) {
  {
    // The schema is made beforehand, so the kill strikes while exercises are written. The store is
    // closed before the fork, as an SQLite connection must not be carried into a child process.
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
  }
  // The pipe tells the parent when the child is well into its writing, without guessing at a
  // delay.
  int arrPipe[2];
  ASSERT_EQ(::pipe(arrPipe), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(arrPipe[0]);
    CLearnerStore store;
    if (!store.Open(m_strPath, nullptr)) ::_exit(1);
    std::vector<std::pair<char, char>> arrKeys;
    // Each letter comes once in every exercise, and e alone is mistyped; the checks at the end
    // rest on both.
    for (char c = 'a'; c <= 'z'; ++c) arrKeys.push_back({c, c == 'e' ? 'r' : c});
    const CExerciseRecord rec = EnglishExercise(arrKeys, kMonday);
    // The loop has no end of its own; the parent's SIGKILL stops it.
    for (int n = 0;; ++n) {
      store.WriteExercise("Li", rec);
      // Signals after the fourth exercise and goes on writing, so the kill can land at any point
      // of a later one.
      if (n == 3) (void)!::write(arrPipe[1], "w", 1);
    }
  }
  ::close(arrPipe[1]);
  char ch = 0;
  // Waits for the child's byte. The parent has closed its own writing end, so if the child exits
  // early the read returns 0 and the test fails instead of hanging.
  ASSERT_EQ(::read(arrPipe[0], &ch, 1), 1);
  ::close(arrPipe[0]);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);

  CLearnerStore store;
  std::string strMessage;
  ASSERT_TRUE(store.Open(m_strPath, &strMessage)) << strMessage;
  // The limit is set high so that the history is counted in full; how many rows there are depends
  // on when the kill came.
  const std::size_t nRows = store.GetHistory("Li", kEnglish, 1000000).size();
  EXPECT_GE(nRows, 4u);
  const std::vector<CKeyStat> arrKeys = store.GetKeyStats("Li", kEnglish);
  ASSERT_EQ(arrKeys.size(), 26u);
  // With one press of each letter per exercise, 10 rows must give 10 presses of every key. An
  // exercise stored in part would make a count differ from the number of rows.
  for (const CKeyStat& stat : arrKeys) EXPECT_EQ(stat.m_nPresses, static_cast<std::int64_t>(nRows)) << stat.m_chKey;
  // The one key with errors leads the list, with one error for each row.
  EXPECT_EQ(arrKeys[0].m_chKey, 'e');
  EXPECT_EQ(arrKeys[0].m_nErrors, static_cast<std::int64_t>(nRows));
}

}  // namespace
