/*
 * Builds short GBK lines from pair timings and goal figures. The two pair lines share their
 * pieces: the name, a rounded time and an optional reach with its own separator in front. The goal
 * lines read a CGoalStatus and change nothing.
 */
#include "RhythmText.h"

#include <cmath>

#include "platform/gfx/CGbk.h"

namespace rhythmtext {

namespace {

std::string Ms(double dMs) { return std::to_string(std::lround(dMs)) + gbk::Text(u8"毫秒"); }

const std::string& Dot() {
  static const std::string str = gbk::Text(u8" · ");
  return str;
}

std::string Reach(const CPairStat& pair) {
  const std::string str = ReachName(keyboardfacts::ReachOf(pair.m_chFirst, pair.m_chSecond));
  // The separator comes only with a name, so a pair of unknown reach leaves no dangling dot at the
  // line's end.
  return str.empty() ? str : Dot() + str;
}

}  // namespace

std::string PairName(const CPairStat& pair) { return std::string{pair.m_chFirst, pair.m_chSecond}; }

std::string ReachName(keyboardfacts::PairReach reach) {
  switch (reach) {
    case keyboardfacts::PairReach::kSameFinger: return gbk::Text(u8"同指");
    case keyboardfacts::PairReach::kSameHand: return gbk::Text(u8"同手");
    case keyboardfacts::PairReach::kTwoHands: return gbk::Text(u8"异手");
    case keyboardfacts::PairReach::kUnknown: break;
  }
  return {};
}

std::string SlowPairLine(const CPairStat& pair) { return PairName(pair) + " " + Ms(pair.AverageMs()) + Reach(pair); }

std::string MissedPairLine(const CPairStat& pair) {
  // A rate of 0.123 gives 12.3 and prints as 12%.
  return PairName(pair) + " " + std::to_string(std::lround(pair.ErrorRate() * 100)) + "%" + Dot() +
         Ms(pair.AverageMs()) + Reach(pair);
}

// 419999 ms still reads 6 minutes; 420000 reads 7.
std::string TodayLine(const CGoalStatus& goal) {
  // Whole minutes done, rounded down: the ring is full only when the line says so.
  return gbk::Text(u8"今天 ") + std::to_string(goal.m_nTodayMs / 60000) + " / " + std::to_string(goal.m_nGoalMinutes) +
         gbk::Text(u8" 分钟");
}

std::string StreakLine(const CGoalStatus& goal) {
  if (goal.m_nStreak == 0) return gbk::Text(u8"今天达标就开始连续记录");
  return gbk::Text(u8"连续达标 ") + std::to_string(goal.m_nStreak) + gbk::Text(u8" 天");
}

}  // namespace rhythmtext
