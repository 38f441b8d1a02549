/*
 * Measures practice days against the goal in force on each day, and counts the days in a row that
 * met it. Both lists must be sorted by day, oldest first: the searches and the early stop in
 * SettingOn depend on it.
 */
#include "CDailyGoal.h"

#include <algorithm>

namespace {

// The practice time of nDay in the days sorted oldest first; 0 for none.
std::int64_t TimeOn(const std::vector<CPracticeDay>& arrDays, std::int64_t nDay) {
  const auto it = std::lower_bound(arrDays.begin(), arrDays.end(), nDay,
                                   [](const CPracticeDay& day, std::int64_t n) { return day.m_nDay < n; });
  return it != arrDays.end() && it->m_nDay == nDay ? it->m_nTotalMs : 0;
}

// Days in a row met, ending on nDay.
int RunUpTo(const std::vector<CPracticeDay>& arrDays, const std::vector<CGoalSetting>& arrGoals, std::int64_t nDay) {
  // Walks back over the practice days themselves: a day missing from them is a day missed.
  auto it = std::upper_bound(arrDays.begin(), arrDays.end(), nDay,
                             [](std::int64_t n, const CPracticeDay& day) { return n < day.m_nDay; });
  int nRun = 0;
  std::int64_t nExpected = nDay;
  while (it != arrDays.begin()) {
    --it;
    // With days 8, 9 and 11 and a run ending on 11, the walk finds 9 where 10 is expected and
    // stops at 1.
    if (it->m_nDay != nExpected) break;
    if (!CDailyGoal::IsMet(it->m_nTotalMs, CDailyGoal::MinutesOn(arrGoals, it->m_nDay))) break;
    ++nRun;
    --nExpected;
  }
  return nRun;
}

}  // namespace

double CGoalStatus::TodayShare() const {
  // No goal counts as fully reached, which also avoids dividing by zero.
  if (m_nGoalMinutes <= 0) return 1.0;
  return std::clamp(static_cast<double>(m_nTodayMs) / (m_nGoalMinutes * 60000.0), 0.0, 1.0);
}

CGoalSetting CDailyGoal::SettingOn(const std::vector<CGoalSetting>& arrGoals, std::int64_t nDay, int nCourse) {
  CGoalSetting setting;
  setting.m_nTargetSpeed = CGoalSetting::DefaultTarget(nCourse);
  for (const CGoalSetting& goal : arrGoals) {
    // The last setting begun by nDay wins: with settings from days 10 and 20, day 15 uses the
    // first. Before any setting, the defaults hold with the course's target speed.
    if (goal.m_nFromDay > nDay) break;
    setting = goal;
  }
  return setting;
}

CGoalStatus CDailyGoal::Make(const std::vector<CPracticeDay>& arrDays, const std::vector<CGoalSetting>& arrGoals,
                             std::int64_t nToday) {
  CGoalStatus status;
  status.m_nGoalMinutes = MinutesOn(arrGoals, nToday);
  status.m_nTodayMs = TimeOn(arrDays, nToday);
  status.m_bMetToday = IsMet(status.m_nTodayMs, status.m_nGoalMinutes);
  // A goal not yet met today does not break the streak; it is then counted up to yesterday.
  status.m_nStreak = RunUpTo(arrDays, arrGoals, status.m_bMetToday ? nToday : nToday - 1);
  return status;
}

std::vector<CGoalDay> CDailyGoal::Days(const std::vector<CPracticeDay>& arrDays,
                                       const std::vector<CGoalSetting>& arrGoals, std::int64_t nToday, int nCount) {
  std::vector<CGoalDay> arr;
  if (nCount <= 0) return arr;
  const std::int64_t nFirst = nToday - nCount + 1;
  // The run already going before the window is carried in, so its first day continues it: 7 days
  // ending on day 100 start at 94, with the run taken up to 93.
  int nRun = RunUpTo(arrDays, arrGoals, nFirst - 1);
  for (std::int64_t nDay = nFirst; nDay <= nToday; ++nDay) {
    CGoalDay day;
    day.m_nDay = nDay;
    day.m_nTotalMs = TimeOn(arrDays, nDay);
    day.m_nGoalMinutes = MinutesOn(arrGoals, nDay);
    day.m_bMet = IsMet(day.m_nTotalMs, day.m_nGoalMinutes);
    nRun = day.m_bMet ? nRun + 1 : 0;
    day.m_nRun = nRun;
    arr.push_back(day);
  }
  return arr;
}
