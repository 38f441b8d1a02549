/*
 * Reads one learner's stored rows for a course and passes them to the goal and forecast
 * calculations. The setting has to be found before the forecast, which takes its target speed from
 * it.
 */
#include "CRhythmFigures.h"

#include "CLearnerStore.h"
#include "HistoryBounds.h"

CRhythmFigures CRhythmFigures::Load(const CLearnerStore& store, const std::string& strUser, int nCourse,
                                    std::int64_t nToday, int nDays) {
  CRhythmFigures figures;
  figures.m_arrPairs = store.GetPairStats(strUser, nCourse);
  const std::vector<CGoalSetting> arrGoals = store.GetGoals(strUser, nCourse);
  const std::vector<CPracticeDay> arrDays = store.GetPracticeDays(strUser, nCourse);
  figures.m_setting = CDailyGoal::SettingOn(arrGoals, nToday, nCourse);
  figures.m_goal = CDailyGoal::Make(arrDays, arrGoals, nToday);
  figures.m_arrGoalDays = CDailyGoal::Days(arrDays, arrGoals, nToday, nDays);
  // Summed over all the practice days, as the history read below stops at kForecastRows and would
  // miss earlier practice.
  std::int64_t nTotalMs = 0;
  for (const CPracticeDay& day : arrDays) nTotalMs = historybounds::Count(nTotalMs + day.m_nTotalMs);
  figures.m_forecast = CSpeedForecast::Make(store.GetHistory(strUser, nCourse, kForecastRows), nTotalMs, arrDays,
                                            figures.m_setting.m_nTargetSpeed);
  return figures;
}
