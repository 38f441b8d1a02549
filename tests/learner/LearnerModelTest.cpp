// The sharper learner model on its own: pairs of keys as the recorder
// counts them, the steadiness of a rhythm, the daily goal's streak, and the
// forecast to a target speed; then the store keeping pairs, practice days
// and goals, and bringing a file of the version before up to date.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CHistoryFileTest.h"
#include "OlderHistory.h"
#include "learner/CDailyGoal.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerHistory.h"
#include "learner/CLearnerStore.h"
#include "learner/CSpeedForecast.h"
#include "learner/CSteadiness.h"
#include "learner/LearnerDays.h"

namespace {

namespace fs = std::filesystem;

// The two constants belong together: 20458 * 86400 is 1767571200, and 9 * 3600 seconds more make
// kMonday. Tests use one for a row's time and the other for its day, so changing one means
// changing both.
constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr std::int64_t kToday = 20458;        // its day
constexpr int kEnglish = 1;
constexpr int kWubi = 0;

// Gives a pointer into rec itself, or null when the pair has no tally. The record must outlive the
// pointer, so callers keep it in a named variable first.
const CPairTally* FindPair(const CExerciseRecord& rec, const char* szPair) {
  for (const CPairTally& pair : rec.m_arrPairs) {
    if (pair.m_chFirst == szPair[0] && pair.m_chSecond == szPair[1]) return &pair;
  }
  return nullptr;
}

// Keys typed as (expected, typed, ms since the last key); Backspace is '\b'.
struct CStroke {
  char m_chExpected;
  char m_chTyped;
  int m_nGapMs;
};

// Plays the strokes through a recorder on a clock that starts at 1000 ms and moves on by each
// stroke's gap. The first gap therefore only shifts the start. A key is right when the typed
// character equals the expected one exactly, and a Backspace stroke's typed character is not
// looked at.
CExerciseRecord Type(int nCourse, const std::vector<CStroke>& arrStrokes) {
  CExerciseRecorder recorder;
  recorder.Begin(nCourse, 3, 3, -1, false, 0);
  std::int64_t nMs = 1000;
  for (const CStroke& s : arrStrokes) {
    nMs += s.m_nGapMs;
    if (s.m_chExpected == '\b') {
      recorder.OnBackspace(nMs);
    } else {
      recorder.OnKeyJudged(s.m_chExpected, s.m_chTyped, s.m_chExpected == s.m_chTyped, nMs);
    }
  }
  // The speed and accuracy figures handed over here are only filler, as the test that uses this
  // helper reads nothing but the pairs.
  return recorder.Finish(nMs, kMonday, 1, 1, 1, 0);
}

// A wrong second key still counts as a press and its time is kept, while a wrong first key starts
// no pair. In the case "twice" the gaps 300 and 500 add up to 800, and the 100 ms around the Space
// belong to no pair. The two pause cases put the limit at 5000 ms or more, but below 6000.
TEST(LetterPairs, ThePairIsTheSecondKeyAfterAFirstTypedRight) {
  struct Case {
    const char* m_szWhat;
    std::vector<CStroke> m_arrStrokes;
    const char* m_szPair;
    int m_nPresses, m_nErrors, m_nMs;
  } cases[] = {
      {"two letters", {{'e', 'e', 0}, {'d', 'd', 300}}, "ed", 1, 0, 300},
      {"a capital is its letter", {{'E', 'E', 0}, {'d', 'd', 250}}, "ed", 1, 0, 250},
      {"a wrong second key", {{'e', 'e', 0}, {'d', 'f', 200}}, "ed", 1, 1, 200},
      {"after a wrong first key", {{'e', 'w', 0}, {'d', 'd', 200}}, "ed", 0, 0, 0},
      {"retyped after a wrong try", {{'e', 'e', 0}, {'d', 'f', 200}, {'d', 'd', 300}}, "dd", 0, 0, 0},
      {"punctuation", {{'s', 's', 0}, {',', ',', 400}}, "s,", 1, 0, 400},
      {"across a space", {{'e', 'e', 0}, {' ', ' ', 100}, {'d', 'd', 100}}, "ed", 0, 0, 0},
      {"across a digit", {{'e', 'e', 0}, {'4', '4', 100}, {'d', 'd', 100}}, "ed", 0, 0, 0},
      {"after a Backspace", {{'e', 'e', 0}, {'\b', 0, 100}, {'d', 'd', 100}}, "ed", 0, 0, 0},
      {"after a long pause", {{'e', 'e', 0}, {'d', 'd', 6000}}, "ed", 0, 0, 0},
      {"a pause just short of it", {{'e', 'e', 0}, {'d', 'd', 5000}}, "ed", 1, 0, 5000},
      {"twice", {{'e', 'e', 0}, {'d', 'd', 300}, {' ', ' ', 100}, {'e', 'e', 100}, {'d', 'd', 500}}, "ed", 2, 0, 800},
      {"a doubled letter", {{'e', 'e', 0}, {'e', 'e', 150}}, "ee", 1, 0, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    const CExerciseRecord rec = Type(kEnglish, c.m_arrStrokes);
    const CPairTally* pPair = FindPair(rec, c.m_szPair);
    // No presses means no entry at all, not an entry with zeros, so a null pointer is the expected
    // result and there is nothing further to compare.
    if (c.m_nPresses == 0) {
      EXPECT_EQ(pPair, nullptr);
      continue;
    }
    // ASSERT leaves the test here on null, before the lines below read through the pointer.
    ASSERT_NE(pPair, nullptr);
    EXPECT_EQ(pPair->m_nPresses, c.m_nPresses);
    EXPECT_EQ(pPair->m_nErrors, c.m_nErrors);
    EXPECT_EQ(pPair->m_nTotalMs, c.m_nMs);
  }
}

// Judging a whole character must not break the chain of keys. The last key of the first character
// comes at 450 and the first key of the next at 800, so a-a gets 350 ms although OnCharJudged is
// called between them.
TEST(LetterPairs, WubiCodeLettersPairWithinAndAcrossCharacters) {
  // 经 xca, then 工 a: x-c and c-a within, a-a across.
  CExerciseRecorder recorder;
  recorder.Begin(kWubi, 7, 3, -1, false, 0);
  recorder.OnKeyJudged('x', 'x', true, 100);
  recorder.OnKeyJudged('c', 'c', true, 300);
  recorder.OnKeyJudged('a', 'a', true, 450);
  // The character is given as its two GBK bytes, and the call comes after its last key, with that
  // key's time.
  recorder.OnCharJudged("\xBE\xAD", "xca", "xca", true, 450);
  recorder.OnKeyJudged('a', 'a', true, 800);
  recorder.OnCharJudged("\xB9\xA4", "a", "a", true, 800);
  const CExerciseRecord rec = recorder.Finish(900, kMonday, 2, 1, 100, 0);
  ASSERT_EQ(rec.m_arrPairs.size(), 3u);
  EXPECT_EQ(FindPair(rec, "xc")->m_nTotalMs, 200);
  EXPECT_EQ(FindPair(rec, "ca")->m_nTotalMs, 150);
  EXPECT_EQ(FindPair(rec, "aa")->m_nTotalMs, 350);
}

// Units typed in each second: an even rhythm, and one of bursts and stops
// with the same mean.
std::vector<std::uint16_t> Rhythm(const std::vector<std::uint16_t>& arrPattern, int nSeconds) {
  std::vector<std::uint16_t> arr;
  for (int n = 0; n < nSeconds; ++n) arr.push_back(arrPattern[static_cast<std::size_t>(n) % arrPattern.size()]);
  return arr;
}

TEST(Steadiness, AnEvenRhythmScoresAboveAnUnevenOneOfTheSameMean) {
  const int nEven = CSteadiness::Of(Rhythm({4}, 60));
  const int nWobbly = CSteadiness::Of(Rhythm({3, 5}, 60));
  // This pattern and the next both hold as many eights as zeros, so their mean and their spread
  // over single seconds are equal. Only the length of the runs differs, so the score has to take
  // the order of the seconds into account to tell them apart.
  const int nBursts = CSteadiness::Of(Rhythm({8, 8, 8, 0, 0, 0, 8, 8, 0, 0}, 60));
  const int nStopAndGo = CSteadiness::Of(Rhythm({8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 60));
  EXPECT_EQ(nEven, 100);
  EXPECT_GT(nEven, nWobbly);
  EXPECT_GT(nWobbly, nBursts);
  EXPECT_GT(nBursts, nStopAndGo);
  EXPECT_GE(nStopAndGo, 0);
  // A slower even typist is as steady as a fast one.
  EXPECT_EQ(CSteadiness::Of(Rhythm({1}, 60)), 100);
  // kUnknown is kept apart from a low score: nine seconds are too few to judge even a perfectly
  // even rhythm, and a rhythm of zeros has no mean to measure against.
  EXPECT_EQ(CSteadiness::Of(Rhythm({4}, 9)), CSteadiness::kUnknown) << "too short";
  EXPECT_EQ(CSteadiness::Of(Rhythm({0}, 60)), CSteadiness::kUnknown) << "nothing typed";
}

TEST(Steadiness, TheRecorderFollowsTheExercisesSecondsFromTheFirstKey) {
  // 30 seconds at a key every 250 ms, then the same mean in bursts.
  auto Typed = [](bool bEven) {
    CExerciseRecorder recorder;
    recorder.Begin(kEnglish, 3, 3, -1, false, 0);
    std::int64_t nMs = 5000;  // the reading before the first key is no typing time
    for (int n = 0; n < 120; ++n) {
      recorder.OnKeyJudged('a', 'a', true, nMs);
      // In the uneven case forty keys take 20 * 50 + 20 * 450 = 10000 ms, just as forty even keys
      // at 250 ms do. Both runs thus last 30 seconds with 120 keys, and only the rhythm can change
      // the score.
      nMs += bEven ? 250 : (n % 40 < 20 ? 50 : 450);
    }
    return recorder.Finish(nMs, kMonday, 120, 240, 100, 0).m_row.m_nSteadiness;
  };
  const int nEven = Typed(true);
  const int nUneven = Typed(false);
  EXPECT_GE(nEven, 95);
  EXPECT_LT(nUneven, nEven - 10);
  CExerciseRecorder recorder;
  recorder.Begin(kEnglish, 3, 3, -1, false, 0);
  recorder.OnKeyJudged('a', 'a', true, 100);
  // One key and an end 2.9 seconds later are too little to judge, and the row then holds its own
  // marker instead of a score.
  EXPECT_EQ(recorder.Finish(3000, kMonday, 1, 20, 100, 0).m_row.m_nSteadiness, CHistoryRow::kNoSteadiness);
}

// Practice days from minutes per day, counted back from kToday: the last
// entry is today.
std::vector<CPracticeDay> Days(const std::vector<int>& arrMinutes) {
  std::vector<CPracticeDay> arr;
  for (std::size_t i = 0; i < arrMinutes.size(); ++i) {
    // A day without practice gets no entry, so a missed day shows only as a jump in the day
    // numbers, which the streak has to notice.
    if (arrMinutes[i] == 0) continue;
    arr.push_back({kToday - static_cast<std::int64_t>(arrMinutes.size() - 1 - i), 1, arrMinutes[i] * 60000LL});
  }
  return arr;
}

// Today may still be unfinished, so falling short today does not end a run: {10, 15, 4} counts the
// two days up to yesterday. In {10, 10, 0, 3} yesterday itself is missing, and the streak is 0.
TEST(DailyGoal, TheStreakIsTheRunOfDaysMetUpToTodayOrYesterday) {
  struct Case {
    const char* m_szWhat;
    std::vector<int> m_arrMinutes;
    int m_nStreak;
    bool m_bMetToday;
  } cases[] = {
      {"nothing yet", {}, 0, false},
      {"today met", {12}, 1, true},
      {"three days met", {10, 15, 11}, 3, true},
      {"today not yet met: yesterday's run goes on", {10, 15, 4}, 2, false},
      {"nothing today yet", {10, 15, 0}, 2, false},
      {"a missed day breaks it", {10, 10, 0, 10, 10}, 2, true},
      {"a day short of its goal breaks it", {10, 10, 9, 10, 10}, 2, true},
      {"missed yesterday", {10, 10, 0, 3}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    // With no goals set the default applies. The cases rely on it being 10 minutes: a day of 10
    // meets it and a day of 9 does not.
    const CGoalStatus status = CDailyGoal::Make(Days(c.m_arrMinutes), {}, kToday);
    EXPECT_EQ(status.m_nGoalMinutes, CGoalSetting::kDefaultMinutes);
    EXPECT_EQ(status.m_nStreak, c.m_nStreak);
    EXPECT_EQ(status.m_bMetToday, c.m_bMetToday);
  }
  // Today's share is 5 of 10 minutes, and 25 of 10 is held at 1.0 rather than 2.5.
  const CGoalStatus half = CDailyGoal::Make(Days({5}), {}, kToday);
  EXPECT_DOUBLE_EQ(half.TodayShare(), 0.5);
  EXPECT_DOUBLE_EQ(CDailyGoal::Make(Days({25}), {}, kToday).TodayShare(), 1.0);
}

TEST(DailyGoal, EachDayIsJudgedByTheGoalInForceOnIt) {
  // 12 minutes every day; the goal raised to 20 from yesterday on.
  const std::vector<CGoalSetting> arrGoals = {{kToday - 1, 20, 200}};
  const std::vector<CPracticeDay> arrDays = Days({12, 12, 12, 12});
  const CGoalStatus status = CDailyGoal::Make(arrDays, arrGoals, kToday);
  EXPECT_EQ(status.m_nGoalMinutes, 20);
  EXPECT_FALSE(status.m_bMetToday);
  EXPECT_EQ(status.m_nStreak, 0) << "yesterday was judged by its 20 minutes";
  // The four days come oldest first, so index 1 is kToday - 2 and index 2 is yesterday. The run
  // reaches 2 at index 1, then drops to 0 because 12 minutes miss the new goal of 20.
  const std::vector<CGoalDay> arr = CDailyGoal::Days(arrDays, arrGoals, kToday, 4);
  ASSERT_EQ(arr.size(), 4u);
  EXPECT_EQ(arr[0].m_nGoalMinutes, 10);
  EXPECT_TRUE(arr[1].m_bMet);
  EXPECT_EQ(arr[1].m_nRun, 2);
  EXPECT_EQ(arr[2].m_nGoalMinutes, 20);
  EXPECT_FALSE(arr[2].m_bMet);
  EXPECT_EQ(arr[2].m_nRun, 0);
  // The day lies before the first setting, so the default answers, and the course number chooses
  // which default target speed that is.
  EXPECT_EQ(CDailyGoal::SettingOn(arrGoals, kToday - 2, kWubi).m_nTargetSpeed, CGoalSetting::kWubiTarget);
}

// A learner who practises nDays days, nPerDay exercises of three minutes a
// day, whose speed follows dScale × minutes^dExponent, a little off each time.
std::vector<CHistoryRow> Learner(int nDays, int nPerDay, double dScale, double dExponent, std::int64_t& nTotalMs,
                                 std::vector<CPracticeDay>& arrDays) {
  std::vector<CHistoryRow> arrRows;
  nTotalMs = 0;
  arrDays.clear();
  // The seven deviations add up to zero, so they roughen the curve without pushing it up or down
  // over a full round. Being fixed, they give the same history on every run.
  const double arrWobble[] = {0.02, -0.015, 0.01, -0.02, 0.0, 0.015, -0.01};
  for (int d = 0; d < nDays; ++d) {
    for (int e = 0; e < nPerDay; ++e) {
      CHistoryRow row;
      row.m_nWhen = (kToday - nDays + 1 + d) * 86400 + 9 * 3600 + e * 300;
      row.m_nLesson = 4;
      row.m_nExercise = 4;
      row.m_nDurationMs = 180000;
      row.m_nUtcOffset = 0;
      nTotalMs += row.m_nDurationMs;
      const double dMinutes = static_cast<double>(nTotalMs) / 60000.0;
      const double dWobble = arrWobble[arrRows.size() % std::size(arrWobble)];
      row.m_nSpeed = static_cast<int>(std::lround(dScale * std::pow(dMinutes, dExponent) * (1 + dWobble)));
      arrRows.push_back(row);
    }
    arrDays.push_back({kToday - nDays + 1 + d, nPerDay, nPerDay * 180000LL});
  }
  return arrRows;
}

TEST(SpeedForecast, ASteadilyRisingHistoryGivesAFiniteForecastNearTheTruth) {
  std::int64_t nTotalMs = 0;
  std::vector<CPracticeDay> arrDays;
  // 20 days of 15 minutes: 300 minutes, about 221 a minute now.
  const std::vector<CHistoryRow> arrRows = Learner(20, 5, 40.0, 0.3, nTotalMs, arrDays);
  const CForecast forecast = CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 300);
  ASSERT_EQ(forecast.m_state, CForecast::State::kDays);
  // The truth: 300 a minute at (300 / 40)^(1 / 0.3) minutes, at 15 a day.
  const double dTrueDays = (std::pow(300.0 / 40.0, 1 / 0.3) - 300.0) / 15.0;
  EXPECT_NEAR(forecast.m_nDays, dTrueDays, dTrueDays * 0.15);
  EXPECT_LE(forecast.m_nDaysLow, dTrueDays);
  // The upper end may be open, so that marker is accepted before the number is compared as a count
  // of days.
  EXPECT_TRUE(forecast.m_nDaysHigh == CForecast::kOpenEnded || forecast.m_nDaysHigh >= dTrueDays);
  EXPECT_LE(forecast.m_nDaysLow, forecast.m_nDays);
  EXPECT_DOUBLE_EQ(forecast.m_dPaceMinutes, 15.0);
  EXPECT_NEAR(forecast.m_dExponent, 0.3, 0.05);
  EXPECT_NEAR(forecast.m_dSpeedNow, 40 * std::pow(300.0, 0.3), 8);
}

TEST(SpeedForecast, ThinFlatOrReachedHistoriesGiveNoDays) {
  std::int64_t nTotalMs = 0;
  std::vector<CPracticeDay> arrDays;
  std::vector<CHistoryRow> arrRows = Learner(3, 1, 40.0, 0.3, nTotalMs, arrDays);
  EXPECT_EQ(CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 300).m_state, CForecast::State::kTooThin)
      << "three exercises";
  // Twelve exercises on a single day are still too thin: more exercises do not make up for the
  // lack of further days.
  arrRows = Learner(1, 12, 40.0, 0.3, nTotalMs, arrDays);
  EXPECT_EQ(CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 300).m_state, CForecast::State::kTooThin)
      << "one day";
  // An exponent of 0 keeps the speed at 150 apart from the small deviations, so the target of 300
  // is never approached.
  arrRows = Learner(20, 5, 150.0, 0.0, nTotalMs, arrDays);
  EXPECT_EQ(CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 300).m_state, CForecast::State::kNotRising);
  arrRows = Learner(20, 5, 40.0, 0.3, nTotalMs, arrDays);
  // The history ends near 221 a minute, already above this target of 200.
  EXPECT_EQ(CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 200).m_state, CForecast::State::kReached);
  // Key drills count keys, not text: a history of drills alone says nothing.
  for (CHistoryRow& row : arrRows) row.m_nExercise = CHistoryRow::kKeyDrill;
  EXPECT_EQ(CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 300).m_state, CForecast::State::kTooThin);
}

class ModelStore : public CHistoryFileTest {
 protected:
  ModelStore() : CHistoryFileTest("model") {}
};

// "ed" typed n times, each second key after nMs, one wrong in nWrong.
CExerciseRecord Pairs(int nCourse, int n, int nMs, int nWrong, std::int64_t nWhen, int nOffset) {
  CExerciseRecorder recorder;
  recorder.Begin(nCourse, 3, 3, -1, false, 0);
  std::int64_t nNow = 0;
  for (int i = 0; i < n; ++i) {
    recorder.OnKeyJudged('e', 'e', true, nNow += 200);
    const bool bRight = nWrong == 0 || i % nWrong != 0;
    recorder.OnKeyJudged('d', bRight ? 'd' : 'f', bRight, nNow += nMs);
    recorder.OnKeyJudged(' ', ' ', true, nNow += 200);
  }
  CExerciseRecord rec = recorder.Finish(nNow, nWhen, 3 * n, 100, 90, 0, true);
  // Set after Finish so that the learner's day follows from the test's own offset and not from the
  // time zone of the machine running it.
  rec.m_row.m_nUtcOffset = nOffset;
  return rec;
}

TEST_F(ModelStore, PairsPracticeDaysAndGoalsAreKeptPerUserAndCourse) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(m_strPath, nullptr));
  ASSERT_TRUE(store.WriteExercise("Li", Pairs(kEnglish, 10, 400, 5, kMonday, 0)));
  ASSERT_TRUE(store.WriteExercise("Li", Pairs(kEnglish, 10, 200, 0, kMonday + 86400, 0)));
  ASSERT_TRUE(store.WriteExercise("Li", Pairs(kWubi, 4, 100, 0, kMonday, 0)));
  // 23:30 at UTC+8 on Monday is 15:30 UTC: Monday for both; 00:30 on Tuesday
  // there is still Monday in UTC, but Tuesday for the learner.
  const std::int64_t nMidnight = kToday * 86400 + 16 * 3600;  // 00:00 at UTC+8
  ASSERT_TRUE(store.WriteExercise("Bob", Pairs(kEnglish, 2, 100, 0, nMidnight - 1800, 8 * 3600)));
  ASSERT_TRUE(store.WriteExercise("Bob", Pairs(kEnglish, 2, 100, 0, nMidnight + 1800, 8 * 3600)));

  const std::vector<CPairStat> arrPairs = store.GetPairStats("Li", kEnglish);
  ASSERT_EQ(arrPairs.size(), 1u) << "d and Space, Space and e are no pairs";
  const CPairStat* pEd = &arrPairs[0];
  EXPECT_EQ(pEd->m_chFirst, 'e');
  EXPECT_EQ(pEd->m_chSecond, 'd');
  EXPECT_EQ(pEd->m_nPresses, 20);
  EXPECT_EQ(pEd->m_nErrors, 2);
  // The two English exercises are added together: 4000 ms and 2000 ms. The Wubi exercise has the
  // same pair but stays out of the sum.
  EXPECT_EQ(pEd->m_nTotalMs, 10 * 400 + 10 * 200);
  EXPECT_TRUE(pEd->IsJudged());
  EXPECT_EQ(store.GetPairStats("Li", kWubi).size(), 1u);

  const std::vector<CPracticeDay> arrLi = store.GetPracticeDays("Li", kEnglish);
  ASSERT_EQ(arrLi.size(), 2u);
  EXPECT_EQ(arrLi[0].m_nDay, kToday);
  EXPECT_EQ(arrLi[1].m_nExercises, 1);
  const std::vector<CPracticeDay> arrBob = store.GetPracticeDays("Bob", kEnglish);
  ASSERT_EQ(arrBob.size(), 2u) << "one UTC day, two of the learner's";
  EXPECT_EQ(arrBob[0].m_nDay, kToday);
  // The second row is at 16:30 UTC, and eight hours more carry it past midnight into the next day
  // number.
  EXPECT_EQ(arrBob[1].m_nDay, kToday + 1);
  const std::vector<CHistoryRow> arrRows = store.GetHistory("Bob", kEnglish, 5);
  ASSERT_EQ(arrRows.size(), 2u);
  EXPECT_EQ(arrRows[0].m_nUtcOffset, 8 * 3600);

  EXPECT_TRUE(store.GetGoals("Li", kEnglish).empty());
  ASSERT_TRUE(store.SetGoal("Li", kEnglish, {kToday, 20, 250}));
  // Same user, course and day as the call before, so 25 minutes take the place of 20. The setting
  // three days later is a second entry, which makes two in all.
  ASSERT_TRUE(store.SetGoal("Li", kEnglish, {kToday, 25, 250}));
  ASSERT_TRUE(store.SetGoal("Li", kEnglish, {kToday + 3, 15, 220}));
  const std::vector<CGoalSetting> arrGoals = store.GetGoals("Li", kEnglish);
  ASSERT_EQ(arrGoals.size(), 2u) << "a day's later setting replaces its earlier one";
  EXPECT_EQ(arrGoals[0].m_nMinutes, 25);
  EXPECT_EQ(arrGoals[1].m_nTargetSpeed, 220);
  EXPECT_TRUE(store.GetGoals("Li", kWubi).empty());

  // Clearing the course forgets its pairs and days, not the goal the learner set.
  ASSERT_TRUE(store.ClearUser("Li", kEnglish));
  EXPECT_TRUE(store.GetPairStats("Li", kEnglish).empty());
  EXPECT_TRUE(store.GetPracticeDays("Li", kEnglish).empty());
  EXPECT_EQ(store.GetGoals("Li", kEnglish).size(), 2u);
  EXPECT_EQ(store.GetPairStats("Li", kWubi).size(), 1u);
}

TEST_F(ModelStore, AFileOfTheVersionBeforeGetsItsPracticeDaysInTheMachinesTimeZone) {
  {
    // The inner block ends this store's life before Plant is called on the file.
    CLearnerStore store;
    ASSERT_TRUE(store.Open(m_strPath, nullptr));
    // 20:00 UTC: the same day in UTC, the next one at UTC+8.
    ASSERT_TRUE(store.WriteExercise("Li", Pairs(kEnglish, 3, 100, 0, kToday * 86400 + 20 * 3600, 0)));
    ASSERT_TRUE(store.WriteExercise("Li", Pairs(kEnglish, 3, 100, 0, kToday * 86400 + 10 * 3600, 0)));
  }
  Plant(olderhistory::kBackToVersion6);
  // The old value is copied because setenv may invalidate the text getenv points to. Afterwards
  // the pointer is only compared with null, to tell an unset TZ from an empty one.
  const char* pszZone = std::getenv("TZ");
  const std::string strZone = pszZone ? pszZone : "";
  ::setenv("TZ", "CST-8", 1);
  ::tzset();
  {
    // A report reads the older file as it is, with the days made the same way.
    CLearnerStore reader;
    // Reading has to come before the Open below, which brings the file up to date. The rows at
    // 10:00 and 20:00 UTC share a UTC day but fall on two days at UTC+8, so a count of 2 shows
    // that the local zone was used.
    ASSERT_TRUE(reader.OpenForReading(m_strPath, nullptr));
    EXPECT_EQ(reader.GetPracticeDays("Li", kEnglish).size(), 2u);
    EXPECT_TRUE(reader.GetPairStats("Li", kEnglish).empty());
    EXPECT_EQ(reader.GetHistory("Li", kEnglish, 5)[0].m_nUtcOffset, CHistoryRow::kNoOffset);
  }
  CLearnerStore store;
  std::string strMessage;
  // The result is only stored here and asserted once TZ is restored, since a failing ASSERT
  // returns at once and would leave the changed zone to later tests.
  const bool bOpen = store.Open(m_strPath, &strMessage);
  if (pszZone) {
    ::setenv("TZ", strZone.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  ASSERT_TRUE(bOpen) << strMessage;
  const std::vector<CPracticeDay> arrDays = store.GetPracticeDays("Li", kEnglish);
  ASSERT_EQ(arrDays.size(), 2u);
  EXPECT_EQ(arrDays[0].m_nDay, kToday);
  EXPECT_EQ(arrDays[1].m_nDay, kToday + 1);
  const std::vector<CHistoryRow> arrRows = store.GetHistory("Li", kEnglish, 5);
  ASSERT_EQ(arrRows.size(), 2u);
  // The machine's zone places the practice days, but it is not written into the old rows as if it
  // had been recorded with them.
  EXPECT_EQ(arrRows[0].m_nUtcOffset, CHistoryRow::kNoOffset);
  EXPECT_EQ(arrRows[0].m_nSteadiness, CHistoryRow::kNoSteadiness);
  // It writes on as any file does.
  EXPECT_TRUE(store.WriteExercise("Li", Pairs(kEnglish, 3, 100, 0, kMonday, 0)));
  // The one pair comes from the exercise just written, as the older rows brought none with them.
  EXPECT_EQ(store.GetPairStats("Li", kEnglish).size(), 1u);
}

TEST_F(ModelStore, AGoalSetBeforeAnyExerciseMakesTheFileTheUsersAlone) {
  CLearnerHistory history;
  ASSERT_TRUE(history.Open(m_strPath, "Li", kToday, nullptr));
  // Opening alone leaves no file behind; the first goal set below creates it.
  EXPECT_FALSE(fs::exists(m_strPath)) << "made with the first thing worth keeping";
  std::string strMessage;
  ASSERT_TRUE(history.SetGoal(kEnglish, {kToday, 20, 250}, &strMessage)) << strMessage;
  // The word struct is needed because the function stat hides the type of the same name.
  struct stat st {};
  ASSERT_EQ(::stat(m_strPath.c_str(), &st), 0);
  // The mask keeps only the permission bits, and 0600 means reading and writing for the owner and
  // nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::vector<CGoalSetting> arrGoals = history.GetStore().GetGoals("Li", kEnglish);
  ASSERT_EQ(arrGoals.size(), 1u);
  EXPECT_EQ(arrGoals[0].m_nMinutes, 20);
  history.Close();
  EXPECT_FALSE(history.SetGoal(kEnglish, {kToday, 25, 250}, &strMessage)) << "closed";
  EXPECT_FALSE(strMessage.empty());
}

}  // namespace
