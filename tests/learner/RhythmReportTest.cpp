// The report's pairs and goal: their command lines, and what they print
// over a small store, as text and as CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "learner/LearnerDays.h"
#include "learner/cli/CProgressReport.h"

namespace {

using Kind = CProgressReport::Kind;
// Checks what the pairs and goal reports print for practice whose rhythm is fixed in advance.
// Typed builds an exercise from a repeated run of six keys with set gaps, and SetUp stores four of
// them, one on each of the two days before kToday and two on kToday itself. Report sends a command
// line through ParseArgs and Write, with today pinned to kToday unless the line gives a date, so
// the tables do not depend on the day the tests run.
constexpr std::int64_t kToday = 20458;  // 2026-01-05

TEST(RhythmReport, CommandLines) {
  struct Case {
    std::vector<std::string> m_arrArgs;
    bool m_bOk;
    Kind m_kind;
    int m_nCourse;
    int m_nDays;
  } cases[] = {
      {{"Li", "pairs"}, true, Kind::kPairs, 1, 14},
      {{"Li", "pairs", "--course", "wubi", "--csv"}, true, Kind::kPairs, 0, 14},
      {{"Li", "goal"}, true, Kind::kGoal, 1, 14},
      {{"Li", "goal", "--days", "30", "--date", "2026-03-02"}, true, Kind::kGoal, 1, 30},
      {{"Li", "goal", "--days", "0"}, false, Kind::kGoal, 1, 14},
      {{"Li", "goal", "--days", "3661"}, false, Kind::kGoal, 1, 14},
      {{"Li", "goal", "--days", "-3"}, false, Kind::kGoal, 1, 14},
      {{"Li", "goal", "--days"}, false, Kind::kGoal, 1, 14},
      {{"Li", "goals"}, false, Kind::kGoal, 1, 14},
  };
  for (const Case& c : cases) {
    const std::string strLine = ::testing::PrintToString(c.m_arrArgs);
    CProgressReport::COptions options;
    std::string strError;
    const bool bOk = CProgressReport::ParseArgs(c.m_arrArgs, options, strError);
    EXPECT_EQ(bOk, c.m_bOk) << strLine;
    if (!bOk) {
      EXPECT_FALSE(strError.empty()) << strLine;
      continue;
    }
    EXPECT_EQ(options.m_kind, c.m_kind) << strLine;
    EXPECT_EQ(options.m_nCourse, c.m_nCourse) << strLine;
    EXPECT_EQ(options.m_nDays, c.m_nDays) << strLine;
  }
}

// "ed" then "s," typed n times, d after e after nEdMs, every fourth comma wrong.
CExerciseRecord Typed(int n, int nEdMs, std::int64_t nWhen) {
  CExerciseRecorder recorder;
  recorder.Begin(1, 3, 3, -1, false, 0);
  std::int64_t nMs = 0;
  for (int i = 0; i < n; ++i) {
    recorder.OnKeyJudged('e', 'e', true, nMs += 100);
    recorder.OnKeyJudged('d', 'd', true, nMs += nEdMs);
    // The space keeps d and s apart, so that ed and s, are the pairs the report is expected to
    // list.
    recorder.OnKeyJudged(' ', ' ', true, nMs += 100);
    recorder.OnKeyJudged('s', 's', true, nMs += 100);
    // Wrong at i = 0, 4, 8 and so on: 5 times in 20 rounds and once in 2, so the stored exercises
    // make 3 * 5 + 1 = 16 errors in 62 presses, 25.8%.
    recorder.OnKeyJudged(',', i % 4 == 0 ? '.' : ',', i % 4 != 0, nMs += 200);
    recorder.OnKeyJudged(' ', ' ', true, nMs += 100);
  }
  // Eleven minutes from the first key, bar a tenth of a second: ten whole minutes.
  CExerciseRecord rec = recorder.Finish(660000, nWhen, 6 * n, 100, 95, 0, true);
  // With no offset the exercise falls on the day nWhen / 86400, whatever the machine's time zone.
  rec.m_row.m_nUtcOffset = 0;
  return rec;
}

class RhythmReportOnStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_store.Open(":memory:", nullptr));
    // Two days met in a row, then today's practice.
    for (std::int64_t nDay : {kToday - 2, kToday - 1, kToday}) {
      ASSERT_TRUE(m_store.WriteExercise("Li", Typed(20, 400, nDay * 86400 + 9 * 3600)));
    }
    ASSERT_TRUE(m_store.WriteExercise("Li", Typed(2, 1000, kToday * 86400 + 10 * 3600)));
  }
  std::string Report(const std::vector<std::string>& arrArgs) const {
    CProgressReport::COptions options;
    std::string strError, strOut;
    EXPECT_TRUE(CProgressReport::ParseArgs(arrArgs, options, strError)) << strError;
    if (!options.m_bDateGiven) options.m_nDay = kToday;
    EXPECT_TRUE(CProgressReport().Write(m_store, options, strOut, strError)) << strError;
    return strOut;
  }

  CLearnerStore m_store;
};

TEST_F(RhythmReportOnStore, PairsSlowestFirstWithTheirFingersInTextAndCsv) {
  // Each pair was typed 3 * 20 + 2 = 62 times. For ed that is 60 gaps of 400 ms and 2 of 1000,
  // 26000 / 62 = 419 ms, which puts it ahead of the other pair's 200 ms.
  EXPECT_EQ(Report({"Li", "pairs"}),
            "pair  presses  errors  error rate  average ms  fingers\n"
            "ed    62       0       0.0%        419         same finger\n"
            "s,    62       16      25.8%       200         two hands\n");
  EXPECT_EQ(Report({"Li", "pairs", "--csv"}),
            "pair,presses,errors,error_percent,average_ms,fingers\r\n"
            "ed,62,0,0.0,419,same_finger\r\n"
            "\"s,\",62,16,25.8,200,two_hands\r\n");
  // No Wubi exercise was stored, which leaves the heading alone.
  EXPECT_EQ(Report({"Li", "pairs", "--course", "wubi"}), "pair  presses  errors  error rate  average ms  fingers\n");
}

TEST_F(RhythmReportOnStore, GoalWithItsStreakAndTheLastDays) {
  const std::string strText = Report({"Li", "goal", "--days", "4"});
  // Today's two exercises last 659.9 s each, together 1319.8 s or 21 whole minutes: they are added
  // before rounding down, or the sum would be 20. The forecast is held back, as the store has four
  // exercises where the line asks for eight.
  EXPECT_EQ(strText,
            "goal: 10 minutes a day\n"
            "today: 2026-01-05, 21 minutes, met\n"
            "streak: 3 days\n"
            "target speed: 200 a minute\n"
            "forecast: needs more practice to tell (8 exercises of 20 seconds or more from 3 days)\n"
            "\n"
            "day         minutes  goal  met  streak\n"
            "2026-01-02  0        10    no   0\n"
            "2026-01-03  10       10    yes  1\n"
            "2026-01-04  10       10    yes  2\n"
            "2026-01-05  21       10    yes  3\n");
  // Nothing was practised on the 6th, so the three days met before it no longer count as a streak.
  EXPECT_EQ(Report({"Li", "goal", "--days", "2", "--csv", "--date", "2026-01-07"}),
            "day,minutes,goal_minutes,met,streak_days\r\n"
            "2026-01-06,0,10,0,0\r\n"
            "2026-01-07,0,10,0,0\r\n");
  EXPECT_NE(Report({"Li", "goal", "--date", "2026-01-07"}).find("streak: 0 days\n"), std::string::npos)
      << "a day missed";
}

}  // namespace
