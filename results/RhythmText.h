#pragma once
// The texts of the analysis page's rhythm and goal view, GBK, made from the
// learner's figures so that their wording can be checked without drawing.
#include <string>

#include "engines/KeyboardFacts.h"
#include "learner/CDailyGoal.h"
#include "learner/CSpeedForecast.h"
#include "learner/ForecastText.h"
#include "learner/LearnerTypes.h"

namespace rhythmtext {

// The pair as typed: "ed", "s,".
std::string PairName(const CPairStat& pair);
// "同指", "同手", "异手"; "" when a key has no finger.
std::string ReachName(keyboardfacts::PairReach reach);
// "ed 410毫秒 · 同指".
std::string SlowPairLine(const CPairStat& pair);
// "ed 12% · 410毫秒 · 同指".
std::string MissedPairLine(const CPairStat& pair);
// "今天 6 / 10 分钟".
std::string TodayLine(const CGoalStatus& goal);
// "连续达标 3 天", or how the streak starts when there is none.
std::string StreakLine(const CGoalStatus& goal);
// The forecast as a sentence, and the one for a history too thin to forecast from.
using forecasttext::ForecastSentence;
using forecasttext::TooThinSentence;

}  // namespace rhythmtext
