/*
 * Turns the store's pair statistics and the daily goal's figures into rows of text fields, heading
 * row first, and leaves the layout to Table. Neither report keeps state between calls; each
 * returns its whole text as one string. In text form the goal report puts five summary lines, the
 * last a forecast in words, above its table of days.
 */
#include "CRhythmReport.h"

#include <algorithm>
#include <cmath>

#include "ReportTable.h"
#include "engines/KeyboardFacts.h"
#include "learner/CLearnerStore.h"
#include "learner/CRhythmFigures.h"

namespace {

using namespace reporttable;

std::string Reach(const CPairStat& pair, bool bCsv) {
  switch (keyboardfacts::ReachOf(pair.m_chFirst, pair.m_chSecond)) {
    case keyboardfacts::PairReach::kSameFinger: return bCsv ? "same_finger" : "same finger";
    case keyboardfacts::PairReach::kSameHand: return bCsv ? "same_hand" : "same hand";
    case keyboardfacts::PairReach::kTwoHands: return bCsv ? "two_hands" : "two hands";
    case keyboardfacts::PairReach::kUnknown: break;
  }
  // A pair whose reach is unknown leaves the field empty, in text and CSV alike.
  return {};
}

std::string Count(std::int64_t n, const char* pszOne, const char* pszMany) {
  return std::to_string(n) + " " + (n == 1 ? pszOne : pszMany);
}

std::string ForecastLine(const CForecast& forecast) {
  switch (forecast.m_state) {
    case CForecast::State::kTooThin:
      return "needs more practice to tell (" + std::to_string(CSpeedForecast::kLeastExercises) +
             " exercises of 20 seconds or more from " + std::to_string(CSpeedForecast::kLeastDays) + " days)";
    case CForecast::State::kReached: return "reached";
    case CForecast::State::kNotRising: return "the speed is not rising";
    case CForecast::State::kDays: break;
  }
  std::string strRange;
  // The open-ended marker is tested before the bounds are compared, so it is never printed as a
  // number of days. Equal bounds show no range. With 12 days, bounds 9 and 20 and a pace of 15.4,
  // the line reads "12 days (9-20) at 15 minutes a day".
  if (forecast.m_nDaysHigh == CForecast::kOpenEnded) {
    strRange = " (at least " + std::to_string(forecast.m_nDaysLow) + ")";
  } else if (forecast.m_nDaysHigh > forecast.m_nDaysLow) {
    strRange = " (" + std::to_string(forecast.m_nDaysLow) + "-" + std::to_string(forecast.m_nDaysHigh) + ")";
  }
  return Count(forecast.m_nDays, "day", "days") + strRange + " at " + Fixed(forecast.m_dPaceMinutes, 0) +
         " minutes a day";
}

}  // namespace

std::string CRhythmReport::Pairs(const CLearnerStore& store, const std::string& strUser, int nCourse, bool bCsv) {
  std::vector<CPairStat> arrPairs = store.GetPairStats(strUser, nCourse);
  // The flag is compared before the time, so a slow pair with too few presses cannot rise above a
  // judged one. Pairs equal in both keep the order the store gave them.
  std::stable_sort(arrPairs.begin(), arrPairs.end(), [](const CPairStat& a, const CPairStat& b) {
    if (a.IsJudged() != b.IsJudged()) return a.IsJudged();
    return a.AverageMs() > b.AverageMs();
  });
  std::vector<Row> arrRows;
  if (bCsv) {
    arrRows.push_back({"pair", "presses", "errors", "error_percent", "average_ms", "fingers"});
  } else {
    arrRows.push_back({"pair", "presses", "errors", "error rate", "average ms", "fingers"});
  }
  for (const CPairStat& pair : arrPairs) {
    // The rate is a fraction: 0.034 becomes "3.4" in CSV and "3.4%" in text.
    const std::string strRate = Fixed(pair.ErrorRate() * 100.0, 1);
    // The braces build a string of the two characters; parentheses would take the first as a
    // repeat count.
    arrRows.push_back({std::string{pair.m_chFirst, pair.m_chSecond}, std::to_string(pair.m_nPresses),
                       std::to_string(pair.m_nErrors), bCsv ? strRate : strRate + "%", Fixed(pair.AverageMs(), 0),
                       Reach(pair, bCsv)});
  }
  return Table(arrRows, bCsv);
}

std::string CRhythmReport::Goal(const CLearnerStore& store, const std::string& strUser, int nCourse,
                                std::int64_t nToday, int nDays, bool bCsv) {
  const CRhythmFigures figures = CRhythmFigures::Load(store, strUser, nCourse, nToday, nDays);
  std::vector<Row> arrRows;
  if (bCsv) {
    arrRows.push_back({"day", "minutes", "goal_minutes", "met", "streak_days"});
  } else {
    arrRows.push_back({"day", "minutes", "goal", "met", "streak"});
  }
  for (const CGoalDay& day : figures.m_arrGoalDays) {
    // Minutes are rounded down, so 119999 ms shows as 1. Whether the goal was met comes from the
    // day's flag, not from the minutes shown.
    arrRows.push_back({IsoDate(day.m_nDay), std::to_string(day.m_nTotalMs / 60000), std::to_string(day.m_nGoalMinutes),
                       day.m_bMet ? (bCsv ? "1" : "yes") : (bCsv ? "0" : "no"), std::to_string(day.m_nRun)});
  }
  if (bCsv) return Table(arrRows, true);
  const CGoalStatus& goal = figures.m_goal;
  std::string strOut = "goal: " + Count(goal.m_nGoalMinutes, "minute", "minutes") + " a day\n";
  strOut += "today: " + IsoDate(nToday) + ", " + Count(goal.m_nTodayMs / 60000, "minute", "minutes") + ", " +
            (goal.m_bMetToday ? "met" : "not met yet") + "\n";
  strOut += "streak: " + Count(goal.m_nStreak, "day", "days") + "\n";
  strOut += "target speed: " + std::to_string(figures.m_setting.m_nTargetSpeed) + " a minute\n";
  strOut += "forecast: " + ForecastLine(figures.m_forecast) + "\n\n";
  return strOut + Table(arrRows, false);
}
