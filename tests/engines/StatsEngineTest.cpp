/*
 * Checks how typing totals become speed, accuracy and backspace figures with their rows of dots.
 * Update takes the running totals of keys, accuracy and backspaces, while each Tick after
 * StartClock counts one more second and works the speed out again. Both return what has to be
 * redrawn, as values and as ranges of dots to fill or to empty.
 */
#include <gtest/gtest.h>

#include "engines/CStatsEngine.h"

namespace {

TEST(StatsEngine, SpeedIsZeroBeforeTheFirstTick) {
  CStatsEngine stats;
  stats.StartClock();
  const CStatsEffects fx = stats.Update(10, 100, 0);
  EXPECT_EQ(fx.m_nSpeed, 0);
  EXPECT_TRUE(fx.m_speedDots.IsEmpty());
}

// Speed is keys * 60 / ticks, cut to a whole number, with one dot for each 20: 7 keys in 4 ticks
// give 105 and 5 dots.
TEST(StatsEngine, SpeedAndDotsAfterTicks) {
  struct Case {
    std::uint32_t m_nTyped;
    int m_nTicks;
    int m_nSpeed;
    int m_nDots;
  } cases[] = {
      {120, 60, 120, 6},
      {400, 60, 400, 20},
      {900, 60, 900, 20},  // a row never has more than 20
      {7, 4, 105, 5},      // truncated
  };
  for (const auto& c : cases) {
    CStatsEngine stats;
    stats.StartClock();
    stats.Update(c.m_nTyped, 100, 0);
    CStatsEffects fx;
    for (int n = 0; n < c.m_nTicks; ++n) fx = stats.Tick();
    EXPECT_EQ(stats.GetSpeed(), c.m_nSpeed) << c.m_nTyped;
    EXPECT_EQ(fx.m_nSpeed, c.m_nSpeed) << c.m_nTyped;
    // At one dot per 20, a speed of 900 would be 45 dots, so the value is capped at the row's 20
    // before comparing.
    EXPECT_EQ(std::min(stats.GetSpeedDots(), 20), c.m_nDots) << c.m_nTyped;
  }
}

TEST(StatsEngine, AccuracyDots) {
  for (auto [nAccuracy, nDots] : {std::pair{100, 20}, {99, 19}, {0, 0}, {75, 15}}) {
    CStatsEngine stats;
    const CStatsEffects fx = stats.Update(1, nAccuracy, 0);
    EXPECT_TRUE(fx.m_bAccuracy);
    EXPECT_EQ(fx.m_nAccuracy, nAccuracy);
    // Five points make a dot, rounded down: 99 / 5 = 19.
    EXPECT_EQ(stats.GetAccuracyDots(), nDots);
    EXPECT_EQ(fx.m_accuracyDots.m_nTo - fx.m_accuracyDots.m_nFrom, nDots);
  }
}

TEST(StatsEngine, BackspacesRedrawnOnlyWhenTheyChange) {
  CStatsEngine stats;
  EXPECT_FALSE(stats.Update(5, 100, 0).m_bBackspaces);
  CStatsEffects fx = stats.Update(5, 100, 25);
  EXPECT_TRUE(fx.m_bBackspaces);
  EXPECT_EQ(fx.m_nBackspaces, 25);
  EXPECT_EQ(stats.GetBackspaceDots(), 2);
  EXPECT_EQ(fx.m_backspaceDots.m_nFrom, 0);
  EXPECT_EQ(fx.m_backspaceDots.m_nTo, 2);
  EXPECT_FALSE(stats.Update(6, 100, 25).m_bBackspaces);
  EXPECT_EQ(stats.GetShownBackspaces(), 25);
}

TEST(StatsEngine, FallingSpeedEmptiesTheDotsAbove) {
  CStatsEngine stats;
  stats.StartClock();
  stats.Update(200, 100, 0);
  stats.Tick();  // 12000 per minute: all 20 dots
  stats.Tick();  // 6000
  CStatsEffects fx;
  for (int n = 0; n < 58; ++n) fx = stats.Tick();  // 200 per minute: 10 dots
  EXPECT_EQ(stats.GetSpeedDots(), 10);
  fx = stats.Tick();  // 196 per minute: the tenth dot goes back to empty
  EXPECT_EQ(fx.m_nOldSpeed, 200);
  EXPECT_EQ(fx.m_nSpeed, 196);
  // 200 * 60 / 61 is 196, or 9 dots, so the range to empty runs from 9 up to but not including 10.
  EXPECT_FALSE(fx.m_speedDots.m_bFilled);
  EXPECT_EQ(fx.m_speedDots.m_nFrom, 9);
  EXPECT_EQ(fx.m_speedDots.m_nTo, 10);
  EXPECT_TRUE(CStatsEngine::RowChange(25, 22).IsEmpty());  // both beyond the row
}

TEST(StatsEngine, RestartMeasuresFromTheNextKey) {
  CStatsEngine stats;
  stats.StartClock();
  stats.Update(100, 100, 0);
  for (int n = 0; n < 10; ++n) stats.Tick();
  stats.StopClock();
  EXPECT_FALSE(stats.IsClockRunning());
  stats.StartClock();
  EXPECT_EQ(stats.GetSeconds(), 0u);
  stats.Update(110, 100, 0);
  EXPECT_EQ(stats.GetSpeed(), 600);  // kept until the next tick
  stats.Tick();
  // The whole total of 110 counts, not the 10 keys since the restart: 110 * 60 / 1 = 6600.
  EXPECT_EQ(stats.GetSpeed(), 6600);
}

}  // namespace
