/*
 * Draws the goal and rhythm view from one CAnalysisData and keeps nothing between paints. Paint
 * builds a fresh CRhythmLayout from the client size, then passes it to the goal, forecast and pair
 * painters, which take their positions from it. Later drawing covers earlier drawing, so the order
 * of calls is part of the picture. When the records can't be read, only the frame, the title and a
 * message appear.
 */
#include "CRhythmScene.h"

#include <algorithm>
#include <cmath>

#include "AnalysisStyle.h"
#include "AnalysisText.h"
#include "RhythmText.h"
#include "platform/gfx/CChart.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

using namespace analysisstyle;

constexpr int kListLine = 22;
constexpr int kHeadingHeight = 24;
constexpr int kRingWidth = 14;
constexpr double kPi = 3.14159265358979323846;

int TextWidth(const CTextFont& font, const std::string& str) { return CFontEngine::Instance().TextWidth(font, str); }

std::string Number(double d) { return std::to_string(std::lround(d)); }

// Goes through whole tenths: 2.46 becomes 25 and then "2.5". Meant for values from zero up, since
// a negative n would put a minus sign on the remainder too.
std::string Tenths(double d) {
  const long n = std::lround(d * 10);
  return std::to_string(n / 10) + "." + std::to_string(n % 10);
}

Point MiddleOf(const Rect& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

}  // namespace

Point CRhythmScene::PairAt(const Rect& rcList, int n) { return {rcList.left, rcList.top + kHeadingHeight + n * kListLine}; }

Rect CRhythmScene::DaySquare(Point ptFirst, int n) {
  const int x = ptFirst.x + n * (CRhythmLayout::kDaySquare + CRhythmLayout::kDayGap);
  return {x, ptFirst.y, x + CRhythmLayout::kDaySquare, ptFirst.y + CRhythmLayout::kDaySquare};
}

std::string CRhythmScene::SpeedUnit() const { return gbk::Text(IsEnglish() ? u8"个/分" : u8"字/分"); }

void CRhythmScene::Paint(CPainter& dc, const Rect& rcClient, const CAnalysisData& data) const {
  dc.FillRect(rcClient, kBackground);
  dc.DrawEdge(rcClient, kEdgeRaisedOuter);
  dc.DrawEdge(rcClient.Deflate(5), kEdgeSunkenInner);
  // The layout knows only width and height, so its positions fit a client rectangle whose corner
  // is at 0, 0.
  const CRhythmLayout layout(rcClient.Width(), rcClient.Height(), IsEnglish());
  dc.TextOut(layout.m_ptTitle.x, layout.m_ptTitle.y,
             gbk::Text(IsEnglish() ? u8"英文指法 目标与节奏" : u8"五笔字型 目标与节奏"), TitleFont(), kHeading);
  if (!data.IsKept()) {
    dc.DrawText(layout.m_rcGoal, gbk::Text(u8"学习记录现在无法读取，每天的目标和速度预测要等记录能用时再看。"),
                TextFont(), kDtWordBreak | kDtNoPrefix, kText);
    return;
  }
  PaintGoal(dc, layout, data.Rhythm());
  PaintForecast(dc, layout, data.Rhythm());
  PaintPairs(dc, layout, data);
}

void CRhythmScene::PaintGoal(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData::CRhythm& rhythm) const {
  const Rect& rc = layout.m_rcGoal;
  dc.TextOut(rc.left, rc.top, gbk::Text(u8"每天的练习目标"), HeadingFont(), kHeading);
  const CGoalStatus& goal = rhythm.m_goal;
  PaintRing(dc, layout.m_rcRing, goal.TodayShare());
  // The share done in the ring's middle.
  const std::string strShare = Number(goal.TodayShare() * 100) + "%";
  // Half the text's width and line height are taken off the ring's middle to centre it. This must
  // follow PaintRing, whose last disc would cover the text.
  const int nLine = CFontEngine::Instance().LineHeight(HeadingFont());
  const Point ptMiddle = MiddleOf(layout.m_rcRing);
  dc.TextOut(ptMiddle.x - TextWidth(HeadingFont(), strShare) / 2, ptMiddle.y - nLine / 2, strShare, HeadingFont(),
             goal.m_bMetToday ? kGoalDone : kText);
  dc.TextOut(layout.m_ptToday.x, layout.m_ptToday.y, rhythmtext::TodayLine(goal), TextFont(), kText);
  dc.TextOut(layout.m_ptStreak.x, layout.m_ptStreak.y, rhythmtext::StreakLine(goal), HeadingFont(),
             goal.m_nStreak > 0 ? kGoalDone : kText);
  dc.TextOut(layout.m_ptGoalLabel.x, layout.m_ptGoalLabel.y, gbk::Text(u8"每天目标"), TextFont(), kText);
  const std::string strMinutes = std::to_string(rhythm.m_setting.m_nMinutes) + gbk::Text(u8" 分钟");
  dc.DrawText(layout.m_rcGoalValue, strMinutes, TextFont(), kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix,
              kHeading);
  PaintDays(dc, layout, rhythm);
}

// Builds the ring from layers: a full disc for what is left, the part done over it, and a smaller
// background disc that leaves a band kRingWidth wide.
void CRhythmScene::PaintRing(CPainter& dc, const Rect& rc, double dShare) const {
  const PenSpec none{0, kGoalLeft};
  dc.Ellipse(rc, none, &kGoalLeft);
  // A full share gets a disc of its own, because the two rays of a pie would coincide at the top.
  // Shares above 1 end here too.
  if (dShare >= 1.0) {
    dc.Ellipse(rc, {0, kGoalDone}, &kGoalDone);
  } else if (dShare > 0.0) {
    // Clockwise from the top: a pie runs counter-clockwise from its first ray
    // to its second, so from the end of the part done back to the top.
    const Point ptMiddle = MiddleOf(rc);
    // A share of 0.25 gives angle 0, straight right, so the pie fills the quarter between there
    // and the top. Screen y grows downwards, hence the minus before the sine.
    const double dAngle = kPi / 2 - dShare * 2 * kPi;
    const int nReach = rc.Width();
    const Point ptEnd{ptMiddle.x + static_cast<int>(std::lround(nReach * std::cos(dAngle))),
                      ptMiddle.y - static_cast<int>(std::lround(nReach * std::sin(dAngle)))};
    dc.Pie(rc, ptEnd, {ptMiddle.x, rc.top - nReach}, {0, kGoalDone}, kGoalDone);
  }
  dc.Ellipse(rc.Deflate(kRingWidth), {0, kBackground}, &kBackground);
}

void CRhythmScene::PaintDays(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData::CRhythm& rhythm) const {
  // A square a day: full when the goal was met, a bar as high as the share
  // done when it was not, empty without practice.
  const std::vector<CGoalDay>& arrDays = rhythm.m_arrGoalDays;
  for (std::size_t i = 0; i < arrDays.size(); ++i) {
    const CGoalDay& day = arrDays[i];
    const Rect rc = DaySquare(layout.m_ptDays, static_cast<int>(i));
    dc.FillRect(rc, kGoalLeft);
    // Measured against the day's own goal in milliseconds: 15 minutes of 20 is 900000 / 1200000 =
    // 0.75, and 0.75 * 14 = 10.5 is cut to a bar 10 pixels high. The clamp keeps the bar inside
    // its square.
    const double dShare = std::clamp(static_cast<double>(day.m_nTotalMs) / (day.m_nGoalMinutes * 60000.0), 0.0, 1.0);
    const int nHigh = day.m_bMet ? rc.Height() : static_cast<int>(dShare * rc.Height());
    if (nHigh > 0) dc.FillRect({rc.left, rc.bottom - nHigh, rc.right, rc.bottom}, day.m_bMet ? kGoalDone : kText);
  }
  // front() and the last square below need at least one day.
  if (arrDays.empty()) return;
  const int y = layout.m_ptDays.y + CRhythmLayout::kDaySquare + 4;
  dc.TextOut(layout.m_ptDays.x, y, analysistext::MonthDay(arrDays.front().m_nDay), SmallFont(), kText);
  // The last entry is labelled as today, so m_arrGoalDays must run from the oldest day to the
  // current one.
  const Rect rcLast = DaySquare(layout.m_ptDays, static_cast<int>(arrDays.size()) - 1);
  const std::string strToday = gbk::Text(u8"今天");
  dc.TextOut(rcLast.right - TextWidth(SmallFont(), strToday), y, strToday, SmallFont(), kText);
}

void CRhythmScene::PaintForecast(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData::CRhythm& rhythm) const {
  const Rect& rc = layout.m_rcForecast;
  dc.TextOut(rc.left, rc.top, gbk::Text(u8"速度预测"), HeadingFont(), kHeading);
  dc.TextOut(layout.m_ptTargetLabel.x, layout.m_ptTargetLabel.y, gbk::Text(u8"目标速度"), TextFont(), kText);
  const std::string strTarget = std::to_string(rhythm.m_setting.m_nTargetSpeed) + " " + SpeedUnit();
  dc.DrawText(layout.m_rcTargetValue, strTarget, TextFont(), kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix,
              kTarget);
  // The returned height places the hint 2 pixels under the sentence, however many lines that took.
  const int nHigh = dc.DrawText(layout.m_rcSentence, rhythmtext::ForecastSentence(rhythm.m_forecast, SpeedUnit()),
                                TextFont(), kDtWordBreak | kDtNoPrefix, kText);
  if (rhythm.m_forecast.m_state == CForecast::State::kTooThin) {
    // What "more" is.
    const std::string strHint = gbk::Text(u8"（至少要有 ") + std::to_string(CSpeedForecast::kLeastDays) +
                                gbk::Text(u8" 天里的 ") + std::to_string(CSpeedForecast::kLeastExercises) +
                                gbk::Text(u8" 次练习，每次 ") +
                                std::to_string(CSpeedForecast::kLeastDurationMs / 1000) +
                                gbk::Text(u8" 秒以上，键练习不算）");
    dc.DrawText({layout.m_rcSentence.left, layout.m_rcSentence.top + nHigh + 2, layout.m_rcSentence.right,
                 layout.m_rcSentence.bottom},
                strHint, SmallFont(), kDtWordBreak | kDtNoPrefix, kText);
  }
  PaintCurve(dc, layout.m_rcCurve, rhythm.m_forecast);
}

void CRhythmScene::PaintCurve(CPainter& dc, const Rect& rc, const CForecast& forecast) const {
  const std::vector<CSpeedPoint>& arrPoints = forecast.m_arrPoints;
  // Leaves room for the speed labels on the left, and for the tick labels and the axis title
  // below. A page of 785 x 530 gives a plot from 438 to 762 across and 148 to 301 down.
  const Rect rcPlot{rc.left + 40, rc.top + 8, rc.right - 8, rc.bottom - 34};
  if (arrPoints.empty() || rcPlot.IsEmpty()) return;
  // From the first exercise shown to the day the curve meets the target.
  double dEnd = forecast.m_dMinutesNow;
  // With 120 minutes now, 10 days to go and 15 minutes a day, the range ends at 120 + 10 * 15 =
  // 270. In the other states it ends at the present total.
  if (forecast.m_state == CForecast::State::kDays) dEnd += forecast.m_nDays * forecast.m_dPaceMinutes;
  const double dStart = arrPoints.front().m_dMinutes;
  // A single exercise could leave a range of no width, so it is at least one minute.
  dEnd = std::max(dEnd, dStart + 1.0);
  // Starting from the target keeps its dashed line in range even when every exercise was slower.
  double dTop = forecast.m_nTarget;
  for (const CSpeedPoint& p : arrPoints) dTop = std::max(dTop, p.m_dSpeed);
  const std::vector<double> arrY = CChart::NiceTicks(0, dTop, 4);
  // A little air before the first exercise, so its dot is off the axis.
  const std::vector<double> arrX = CChart::NiceTicks(std::max(0.0, dStart - (dEnd - dStart) * 0.05), dEnd, 4);
  const CChart chart(rcPlot, arrX.front(), arrX.back(), 0, arrY.back());
  std::vector<CChart::Tick> arrYTicks, arrXTicks;
  for (double d : arrY) arrYTicks.push_back({d, Number(d)});
  // Short practice is told in tenths of a minute.
  const bool bTenths = arrX.size() >= 2 && arrX[1] - arrX[0] < 1.0;
  for (double d : arrX) arrXTicks.push_back({d, bTenths ? Tenths(d) : Number(d)});
  chart.DrawYTicks(dc, arrYTicks, CChart::Side::kLeft, SmallFont(), kAxis, kText, &kGrid);
  chart.DrawAxes(dc, kAxis, false);
  chart.DrawXTicks(dc, arrXTicks, SmallFont(), kAxis, kText);
  const std::string strAxis = gbk::Text(u8"练习时间（分钟）");
  dc.TextOut(rcPlot.right - TextWidth(SmallFont(), strAxis), rc.bottom - 14, strAxis, SmallFont(), kText);
  // The target across the plot, dashed.
  for (double dX = arrX.front(); dX < arrX.back(); dX += (arrX.back() - arrX.front()) / 40) {
    // Each step is a fortieth of the range and a dash is half a step; the minimum keeps the last
    // dash inside the plot.
    const double dTo = std::min(arrX.back(), dX + (arrX.back() - arrX.front()) / 80);
    chart.DrawPolyline(dc, {{dX, double(forecast.m_nTarget)}, {dTo, double(forecast.m_nTarget)}}, {1, kTarget}, 0);
  }
  // Drawn over the target and under the dots, as 40 short segments that start at the first
  // exercise rather than at the axis.
  if (forecast.HasCurve()) {
    std::vector<CChart::Value> arrCurve;
    for (int n = 0; n <= 40; ++n) {
      const double dX = dStart + (dEnd - dStart) * n / 40;
      arrCurve.push_back({dX, forecast.SpeedAt(dX)});
    }
    chart.DrawPolyline(dc, arrCurve, {1, kCurve}, 0);
  }
  std::vector<CChart::Value> arrDots;
  for (const CSpeedPoint& p : arrPoints) arrDots.push_back({p.m_dMinutes, p.m_dSpeed});
  // One value per call, so no line joins the exercises.
  for (const CChart::Value& v : arrDots) chart.DrawPolyline(dc, {v}, {1, kSpeed}, 3);
}

void CRhythmScene::PaintPairs(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData& data) const {
  struct CList {
    const Rect* m_prc;
    const char8_t* m_pszHeading;
    std::vector<CPairStat> m_arrPairs;
    bool m_bMissed;
  };
  const CList arrLists[] = {
      {&layout.m_rcSlowPairs, IsEnglish() ? u8"最慢的字母组合" : u8"最慢的编码字母组合", data.SlowestPairs(kPairsShown),
       false},
      {&layout.m_rcMissedPairs, IsEnglish() ? u8"最常打错的字母组合" : u8"最常打错的编码字母组合",
       data.MostMissedPairs(kPairsShown), true},
  };
  for (const CList& list : arrLists) {
    const Rect& rc = *list.m_prc;
    dc.TextOut(rc.left, rc.top, gbk::Text(list.m_pszHeading), HeadingFont(), kHeading);
    if (list.m_arrPairs.empty()) {
      // An empty list of wrong pairs has two causes. If there is even one slowest pair, some pair
      // was pressed often enough and none went wrong; otherwise none has been pressed often enough
      // yet. The 20 is written out in these strings and in the note, so they have to follow the
      // limit the data uses.
      const std::string strNone = list.m_bMissed && !data.SlowestPairs(1).empty()
                                      ? gbk::Text(u8"按够 20 次的组合还没有打错过。")
                                      : gbk::Text(u8"还没有按够 20 次的组合。");
      const Point pt = PairAt(rc, 0);
      dc.TextOut(pt.x, pt.y, strNone, TextFont(), kText);
      continue;
    }
    for (std::size_t n = 0; n < list.m_arrPairs.size(); ++n) {
      const Point pt = PairAt(rc, static_cast<int>(n));
      const CPairStat& pair = list.m_arrPairs[n];
      dc.TextOut(pt.x, pt.y, list.m_bMissed ? rhythmtext::MissedPairLine(pair) : rhythmtext::SlowPairLine(pair),
                 TextFont(), kText);
    }
  }
  dc.DrawText(layout.m_rcNote,
              gbk::Text(u8"组合：前一个键打对后紧接着打的下一个键，时间是打这个键用的时间，只列按过 20 次以上的。"
                        u8"同指：同一个手指连按；同手：同一只手的两个手指；异手：左右手交替。"),
              SmallFont(), kDtWordBreak | kDtNoPrefix, kText);
}
