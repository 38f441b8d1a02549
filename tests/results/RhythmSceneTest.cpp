// The goal and rhythm view's drawing on its own, from figures given
// directly: the ring fills clockwise from the top by the share of today's
// goal, the days' squares, the texts of the pairs, the goal and the
// forecast, and both courses within the pages of 800 x 600 and 1024 x 768.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "learner/CSpeedForecast.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CImageCodec.h"
#include "results/AnalysisStyle.h"
#include "results/CAnalysisData.h"
#include "results/CRhythmLayout.h"
#include "results/CRhythmScene.h"
#include "results/RhythmText.h"

namespace {

// The page is the screen less 15 pixels of width and 70 of height: 800 x 600 leaves 785 x 530, and
// 1024 x 768 leaves 1009 x 698.
constexpr Size kSmallPage{785, 530};
constexpr Size kLargePage{1009, 698};

// Paints into memory with the page's corner at (0, 0), so layout rectangles can be used as pixel
// coordinates directly. The picture is written to disk only when the caller names it and
// DACTYRA_KEEP_SHOTS is set, whatever its value.
CPixelImage Render(const CRhythmScene& scene, const CAnalysisData& data, Size page, const std::string& strShot = {}) {
  CPixelImage img(page.cx, page.cy, 0);
  CPainter dc(img);
  scene.Paint(dc, {0, 0, page.cx, page.cy}, data);
  if (!strShot.empty() && std::getenv("DACTYRA_KEEP_SHOTS") != nullptr) {
    imagecodec::SaveImageFile(img, "/tmp/" + strShot + ".png");
  }
  return img;
}

CAnalysisData WithGoal(std::int64_t nTodayMs) {
  // Everything but the goal stays empty. The goal's minutes keep their default of ten, so the met
  // flag, which is set by hand here, has to turn at 600000 ms to agree with it.
  CAnalysisData data;
  data.Set({}, {}, {}, {});
  CAnalysisData::CRhythm rhythm;
  rhythm.m_goal.m_nTodayMs = nTodayMs;
  rhythm.m_goal.m_bMetToday = nTodayMs >= 600000;
  data.SetRhythm(rhythm);
  return data;
}

// The pixel on the ring's band at an angle clockwise from the top.
Color RingAt(const CPixelImage& img, const Rect& rcRing, double dDegrees) {
  // Sampling mid-band keeps the rounded point off both rims of the ring.
  const double dRadius = rcRing.Width() / 2.0 - 7;  // the middle of its 14-pixel band
  const double dAngle = dDegrees * 3.14159265358979 / 180;
  // Sine goes to x and minus cosine to y because y grows downwards: 0 degrees is the top, 90 gives
  // the rightmost point, 180 the bottom.
  const int x = static_cast<int>(std::lround((rcRing.left + rcRing.right) / 2.0 + dRadius * std::sin(dAngle)));
  const int y = static_cast<int>(std::lround((rcRing.top + rcRing.bottom) / 2.0 - dRadius * std::cos(dAngle)));
  return img.GetPixel(x, y);
}

TEST(RhythmScene, TheRingFillsClockwiseFromTheTopByTodaysShare) {
  const CRhythmScene scene(1);
  const CRhythmLayout layout(kSmallPage.cx, kSmallPage.cy, true);
  // Angles that must show as done and as left for each amount. The samples stay 10 degrees clear
  // of every boundary: 150000 of 600000 ms ends at 90 degrees, so 80 is done and 100 is left. The
  // top itself, where the fill starts and ends, is not sampled.
  struct Case {
    std::int64_t m_nTodayMs;
    std::vector<double> m_arrDone, m_arrLeft;
  } cases[] = {
      {0, {}, {10, 90, 180, 270, 350}},
      {150000, {10, 80}, {100, 180, 270, 350}},  // a quarter
      {450000, {10, 90, 180, 260}, {280, 350}},  // three quarters
      {600000, {10, 90, 180, 270, 350}, {}},
      {1800000, {10, 90, 180, 270, 350}, {}},    // more than the goal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_nTodayMs);
    const CPixelImage img = Render(scene, WithGoal(c.m_nTodayMs), kSmallPage);
    for (double d : c.m_arrDone) EXPECT_EQ(RingAt(img, layout.m_rcRing, d), analysisstyle::kGoalDone) << d;
    for (double d : c.m_arrLeft) EXPECT_EQ(RingAt(img, layout.m_rcRing, d), analysisstyle::kGoalLeft) << d;
  }
}

TEST(RhythmScene, TheDaysStripShowsMetDaysFullAndOthersByTheirShare) {
  CAnalysisData data = WithGoal(0);
  // Starting from the figures already in data keeps the goal that WithGoal set when SetRhythm is
  // called again below.
  CAnalysisData::CRhythm rhythm = data.Rhythm();
  for (int n = 0; n < CAnalysisData::kDaysShown; ++n) {
    CGoalDay day;
    day.m_nDay = 20000 + n;
    // Day 0 meets the ten minutes, day 1 has half of them, and the rest have none.
    day.m_nTotalMs = n == 0 ? 600000 : n == 1 ? 300000 : 0;
    day.m_bMet = n == 0;
    rhythm.m_arrGoalDays.push_back(day);
  }
  data.SetRhythm(rhythm);
  const CRhythmLayout layout(kSmallPage.cx, kSmallPage.cy, true);
  const CPixelImage img = Render(CRhythmScene(1), data, kSmallPage);
  const Rect rcMet = CRhythmScene::DaySquare(layout.m_ptDays, 0);
  const Rect rcHalf = CRhythmScene::DaySquare(layout.m_ptDays, 1);
  const Rect rcNone = CRhythmScene::DaySquare(layout.m_ptDays, 2);
  // The samples lie just inside the squares. A partly done day fills from the bottom, so the half
  // day is still unfilled near its top but filled near its bottom, in the text colour and not the
  // colour of a met day.
  EXPECT_EQ(img.GetPixel(rcMet.left + 2, rcMet.top + 1), analysisstyle::kGoalDone);
  EXPECT_EQ(img.GetPixel(rcHalf.left + 2, rcHalf.top + 1), analysisstyle::kGoalLeft);
  EXPECT_EQ(img.GetPixel(rcHalf.left + 2, rcHalf.bottom - 2), analysisstyle::kText);
  EXPECT_EQ(img.GetPixel(rcNone.left + 2, rcNone.bottom - 2), analysisstyle::kGoalLeft);
}

TEST(RhythmText, PairGoalAndForecastLines) {
  // 16400 ms over 40 presses averages 410 ms, and 4 errors in 40 presses are 10%. The ending of
  // each line tells how the two keys are struck: e and d with the same finger, t and h with
  // different hands, e and r with one hand but different fingers.
  CPairStat ed{'e', 'd', 40, 4, 16400};
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::SlowPairLine(ed)), "ed 410毫秒 · 同指");
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::MissedPairLine(ed)), "ed 10% · 410毫秒 · 同指");
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::SlowPairLine({'t', 'h', 20, 0, 2000})), "th 100毫秒 · 异手");
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::SlowPairLine({'e', 'r', 20, 0, 2000})), "er 100毫秒 · 同手");
  CGoalStatus goal;
  // One millisecond short of six minutes, so rounding to the nearest minute would wrongly print 6.
  goal.m_nTodayMs = 359999;
  goal.m_nStreak = 3;
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::TodayLine(goal)), "今天 5 / 10 分钟") << "whole minutes done";
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::StreakLine(goal)), "连续达标 3 天");
  CForecast forecast;
  // A target alone is not enough: the default state still gives the sentence asking for more
  // practice.
  forecast.m_nTarget = 200;
  const std::string strUnit = gbk::Text(u8"个/分");
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::ForecastSentence(forecast, strUnit)), "还需要更多练习才能估计");
  forecast.m_state = CForecast::State::kDays;
  forecast.m_dPaceMinutes = 12.4;
  forecast.m_nDays = 9;
  forecast.m_nDaysLow = 6;
  forecast.m_nDaysHigh = 14;
  EXPECT_EQ(gbk::ToUtf8(rhythmtext::ForecastSentence(forecast, strUnit)),
            "照现在每天约 12 分钟的练习，大约再练 9 天（6-14 天）能达到 200 个/分。");
  // With no upper bound the sentence gives only the lower one, "at least 6 days", in place of the
  // range.
  forecast.m_nDaysHigh = CForecast::kOpenEnded;
  EXPECT_NE(gbk::ToUtf8(rhythmtext::ForecastSentence(forecast, strUnit)).find("（至少 6 天）"), std::string::npos);
}

TEST(RhythmScene, AFullViewOfBothCoursesKeepsWithinEitherPage) {
  CAnalysisData data = WithGoal(400000);
  CAnalysisData::CRhythm rhythm = data.Rhythm();
  // 26 pairs with distinct averages, from 197 ms for a to 222 ms for z, and 0 to 4 errors in 30
  // presses, so both pair lists have plenty to draw.
  for (char a = 'a'; a <= 'z'; ++a) rhythm.m_arrPairs.push_back({a, 'e', 30, a % 5, 30 * (100 + a)});
  std::vector<CHistoryRow> arrRows;
  std::vector<CPracticeDay> arrDays;
  std::int64_t nTotalMs = 0;
  for (int n = 0; n < 60; ++n) {
    CHistoryRow row;
    // Integer division puts four exercises on each of 15 days. The first moment falls on day 20458
    // counted from 1970, the same day number the practice days below start from.
    row.m_nWhen = 1767603600 + n / 4 * 86400;
    row.m_nLesson = 4;
    row.m_nExercise = 4;
    row.m_nDurationMs = 180000;
    nTotalMs += row.m_nDurationMs;
    // Speed follows a power curve of the minutes practised so far, this exercise included: 41
    // after the first 3 minutes, 142 after all 180. It is still rising and short of the target of
    // 200, which leaves something to forecast.
    row.m_nSpeed = static_cast<int>(30 * std::pow(nTotalMs / 60000.0, 0.3));
    arrRows.push_back(row);
    // One entry a day, added at its first exercise: 4 exercises of 180000 ms make the 720000.
    if (n % 4 == 0) arrDays.push_back({20458 + n / 4, 4, 720000});
  }
  rhythm.m_forecast = CSpeedForecast::Make(arrRows, nTotalMs, arrDays, 200);
  // Without a forecast in days the view would draw a different sentence, and the checks below
  // would not cover the long one.
  ASSERT_EQ(rhythm.m_forecast.m_state, CForecast::State::kDays);
  data.SetRhythm(rhythm);
  for (int nCourse : {0, 1}) {
    for (Size page : {kSmallPage, kLargePage}) {
      SCOPED_TRACE(std::to_string(nCourse) + " " + std::to_string(page.cx));
      const CRhythmLayout layout(page.cx, page.cy, nCourse == 1);
      // Boxes and the outermost buttons must keep 10 pixels from the sides and bottom, and start
      // no higher than 38.
      for (const Rect& rc : {layout.m_rcGoal, layout.m_rcForecast, layout.m_rcSlowPairs, layout.m_rcMissedPairs,
                             layout.m_rcNote, layout.m_rcGoalPlus, layout.m_rcTargetPlus}) {
        EXPECT_GE(rc.left, 10);
        EXPECT_LE(rc.right, page.cx - 10);
        EXPECT_GE(rc.top, 38);
        EXPECT_LE(rc.bottom, page.cy - 10);
      }
      EXPECT_LE(layout.m_rcGoal.bottom, layout.m_rcSlowPairs.top);
      EXPECT_LE(layout.m_rcGoalPlus.right, layout.m_rcGoal.right);
      const CPixelImage img =
          Render(CRhythmScene(nCourse), data, page, "rhythm-" + std::to_string(nCourse) + "-" + std::to_string(page.cx));
      // The frame's inner edge is left as drawn: nothing spills onto it.
      for (int x = 6; x < page.cx - 6; ++x) EXPECT_EQ(img.GetPixel(x, page.cy - 7), analysisstyle::kBackground) << x;
    }
  }
}

}  // namespace
