#pragma once
// The sharper model's figures of one learner and course on a local day, as
// the analysis page's second view and the report show them: the pairs of
// keys, the daily goal in force with today's share and the streak, the last
// days judged by their goals, and the forecast to the target speed.
#include <string>
#include <vector>

#include "CDailyGoal.h"
#include "CSpeedForecast.h"
#include "LearnerTypes.h"

class CLearnerStore;

struct CRhythmFigures {
  static constexpr int kDaysShown = 14;
  // The latest exercises the forecast reads (enough for its fitted ones).
  static constexpr int kForecastRows = 200;

  std::vector<CPairStat> m_arrPairs;
  CGoalSetting m_setting;               // in force today
  CGoalStatus m_goal;
  std::vector<CGoalDay> m_arrGoalDays;  // the last nDays days, oldest first
  CForecast m_forecast;

  // nToday: the learner's local day (LocalDayOf).
  static CRhythmFigures Load(const CLearnerStore& store, const std::string& strUser, int nCourse, std::int64_t nToday,
                             int nDays = kDaysShown);
};
