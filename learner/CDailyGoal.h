#pragma once
// The daily goal: minutes of practice a local day, the share of it done
// today, and the streak, the run of days up to today on which the goal was
// met. Today counts once met; until then the streak is the run up to
// yesterday, which today can still carry on. Each day is judged by the goal
// in force on it, so a goal raised today leaves the days before as they were.
#include <cstdint>
#include <vector>

#include "LearnerTypes.h"

struct CGoalDay {
  std::int64_t m_nDay = 0;  // a LocalDayOf day
  std::int64_t m_nTotalMs = 0;
  int m_nGoalMinutes = CGoalSetting::kDefaultMinutes;
  bool m_bMet = false;
  int m_nRun = 0;  // days in a row met, ending on this one (0 when it was not met)
};

struct CGoalStatus {
  int m_nGoalMinutes = CGoalSetting::kDefaultMinutes;
  std::int64_t m_nTodayMs = 0;
  bool m_bMetToday = false;
  int m_nStreak = 0;
  // 0-1: how much of today's goal is done.
  double TodayShare() const;
};

class CDailyGoal {
 public:
  // The setting in force on nDay: the last one from that day or before, or
  // the defaults of the course.
  static CGoalSetting SettingOn(const std::vector<CGoalSetting>& arrGoals, std::int64_t nDay, int nCourse);
  // The goal's minutes on nDay.
  static int MinutesOn(const std::vector<CGoalSetting>& arrGoals, std::int64_t nDay) {
    return SettingOn(arrGoals, nDay, 1).m_nMinutes;
  }
  static bool IsMet(std::int64_t nTotalMs, int nGoalMinutes) { return nTotalMs >= std::int64_t{nGoalMinutes} * 60000; }

  // arrDays: the practice days, oldest first (CLearnerStore::GetPracticeDays);
  // arrGoals: the goals set, oldest first; nToday: the learner's local day.
  static CGoalStatus Make(const std::vector<CPracticeDay>& arrDays, const std::vector<CGoalSetting>& arrGoals,
                          std::int64_t nToday);
  // The nCount days up to nToday, oldest first, each judged by its goal.
  static std::vector<CGoalDay> Days(const std::vector<CPracticeDay>& arrDays,
                                    const std::vector<CGoalSetting>& arrGoals, std::int64_t nToday, int nCount);
};
