#pragma once
// How many more days of practice, at the learner's recent pace, bring the
// speed to a target. Speed grows with practice as a power law (the power
// law of practice): speed = a × minutes^b, minutes being the practice time
// of the course so far. The law is fitted by least squares on the
// logarithms of both, over the latest exercises; the days are when the
// fitted curve meets the target, going on at the practice minutes a day of
// the latest practice days. The range is where the fit's 80 % band meets it.
// A function of the history's rows alone, so the analysis page, the report
// and any later use of it agree.
#include <cstdint>
#include <vector>

#include "LearnerTypes.h"

struct CSpeedPoint {
  double m_dMinutes = 0;  // practice time of the course when the exercise ended
  double m_dSpeed = 0;
};

struct CForecast {
  enum class State {
    kTooThin,    // too few exercises or days to fit
    kReached,    // the speed is at the target already
    kNotRising,  // the speed does not rise, or would take longer than kMaxDays
    kDays,       // m_nDays, between m_nDaysLow and m_nDaysHigh
  };
  static constexpr int kOpenEnded = -1;  // m_nDaysHigh beyond kMaxDays

  State m_state = State::kTooThin;
  int m_nTarget = 0;
  int m_nDays = 0;
  int m_nDaysLow = 0;
  int m_nDaysHigh = kOpenEnded;
  double m_dPaceMinutes = 0;  // practice minutes a practice day, lately
  double m_dMinutesNow = 0;   // practice time so far
  double m_dSpeedNow = 0;     // the fitted speed now
  // The fitted curve: speed = exp(m_dLogScale) × minutes^m_dExponent.
  double m_dLogScale = 0;
  double m_dExponent = 0;
  std::vector<CSpeedPoint> m_arrPoints;  // the exercises fitted, oldest first
  bool HasCurve() const { return m_state != State::kTooThin; }
  double SpeedAt(double dMinutes) const;
};

class CSpeedForecast {
 public:
  static constexpr int kFitExercises = 50;   // the latest exercises the curve is fitted on
  static constexpr int kLeastExercises = 8;  // fewer say too little
  static constexpr int kLeastDays = 3;       // and they must come from this many days
  static constexpr int kPaceDays = 14;       // the latest practice days the pace is taken from
  static constexpr int kMaxDays = 730;
  static constexpr std::int64_t kLeastDurationMs = 20000;  // a shorter exercise's speed is chance

  // Whether an exercise's speed is one the curve is fitted on: not a key
  // drill (keys a minute, not text), long enough, something typed.
  static bool IsFitted(const CHistoryRow& row);

  // arrRecent: the latest exercises of the course, oldest first (enough to
  // hold kFitExercises fitted ones); nTotalMs: the course's practice time
  // so far, these included; arrDays: its practice days, oldest first;
  // nTarget: the speed aimed at (the history's unit: characters a minute).
  static CForecast Make(const std::vector<CHistoryRow>& arrRecent, std::int64_t nTotalMs,
                        const std::vector<CPracticeDay>& arrDays, int nTarget);
};
