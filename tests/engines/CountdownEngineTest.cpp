/*
 * Runs a practice clock that counts down in ticks of five seconds while a sector grows on its
 * dial. The minutes are set first and the step, in degrees per tick, is worked out from them; each
 * tick then moves both the time left and the sector. A tick answers true once no time is left and
 * goes on doing so. The last test covers the dial's geometry, which needs no clock.
 */
#include <gtest/gtest.h>

#include "engines/CCountdownEngine.h"

namespace {

CCountdownEngine MakeClock(int nMinutes) {
  CCountdownEngine clock;
  clock.SetMinutes(nMinutes);
  clock.ComputeStep();
  return clock;
}

// Five minutes are 300 s, or 60 ticks, and 60 steps of 6 degrees close the circle exactly.
TEST(CountdownEngine, FiveMinutesEndAtTheSixtiethTick) {
  CCountdownEngine clock = MakeClock(5);
  EXPECT_EQ(clock.GetStep(), 6);
  EXPECT_EQ(clock.TimeText(), " 5: 0");
  for (int n = 1; n < 60; ++n) ASSERT_FALSE(clock.Tick()) << n;
  EXPECT_EQ(clock.TimeText(), " 0: 5");
  EXPECT_TRUE(clock.Tick());
  EXPECT_EQ(clock.TimeText(), " 0: 0");
  EXPECT_EQ(clock.TickSectorDegrees(), 360);
  EXPECT_TRUE(clock.Tick());  // still over until the session stops the clock
}

TEST(CountdownEngine, StepFromThePracticeTime) {
  // The step is 30 divided by the minutes in whole numbers, so 7 gives 4; zero and negative times
  // give 0.
  for (auto [nMinutes, nStep] : {std::pair{1, 30}, {5, 6}, {7, 4}, {10, 3}, {30, 1}, {0, 0}, {-2, 0}}) {
    EXPECT_EQ(MakeClock(nMinutes).GetStep(), nStep) << nMinutes;
  }
}

TEST(CountdownEngine, SevenMinutesCover336Degrees) {
  CCountdownEngine clock = MakeClock(7);
  // Starts at 1 because the tick that ends the loop does not reach the increment.
  int nTicks = 1;
  while (!clock.Tick()) ++nTicks;
  EXPECT_EQ(nTicks, 84);
  EXPECT_EQ(clock.TickSectorDegrees(), 336);
}

TEST(CountdownEngine, HugeMinuteCountsDoNotOverflow) {
  CCountdownEngine clock = MakeClock(0x7FFFFFFF);
  // The total is worked out in 64 bits, since these seconds do not fit in an int.
  EXPECT_EQ(clock.GetTotalSeconds(), 0x7FFFFFFFLL * 60);
  EXPECT_EQ(clock.GetStep(), 0);
  EXPECT_FALSE(clock.Tick());
  EXPECT_EQ(clock.TimeText(), "2147483646:55");
  EXPECT_TRUE(MakeClock(-0x7FFFFFFF - 1).Tick());
}

TEST(CountdownEngine, NoPracticeTimeEndsAtTheFirstTick) { EXPECT_TRUE(MakeClock(0).Tick()); }

TEST(CountdownEngine, RepaintDrawsOneDegreeFurther) {
  CCountdownEngine clock = MakeClock(10);
  EXPECT_EQ(clock.PaintSectorDegrees(), 1);
  clock.Tick();
  clock.Tick();
  EXPECT_EQ(clock.TickSectorDegrees(), 6);
  EXPECT_EQ(clock.PaintSectorDegrees(), 7);
}

TEST(CountdownEngine, TimeTextPadsWithSpaces) {
  CCountdownEngine clock = MakeClock(5);
  for (int n = 0; n < 11; ++n) clock.Tick();  // 245 s left
  EXPECT_EQ(clock.TimeText(), " 4: 5");
}

TEST(CountdownEngine, DialGeometry) {
  const Rect rc{0, 0, 140, 143};
  EXPECT_EQ(CCountdownEngine::DialBox(rc), (Rect{11, 11, 130, 65}));
  const Point c = CCountdownEngine::DialCentre(rc);
  EXPECT_EQ(c, (Point{70, 38}));
  // The end point lies 1000 pixels out, and its rounding is part of what is tested: -961, not the
  // exact -962.
  EXPECT_EQ(CCountdownEngine::RadialPoint(c, 90), (Point{70, -961}));
  EXPECT_EQ(CCountdownEngine::RadialPoint(c, 0), (Point{1070, 38}));
  EXPECT_EQ(CCountdownEngine::RadialPoint(c, 180), (Point{-929, 37}));
}

}  // namespace
