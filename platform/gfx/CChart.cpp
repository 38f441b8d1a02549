/*
 * Scales values linearly onto the pixels of a plot rectangle and draws a chart's parts at the
 * places this gives. Ticks, polylines and bars all get their positions from ToPixel, which clamps,
 * so a value out of range is drawn on the plot's edge rather than outside it. Drawing changes
 * nothing in the chart, so calls may come in whatever order the layering needs. NiceTicks stands
 * apart: its values can reach beyond dMin and dMax, so a chart whose range is narrower than the
 * ticks piles the outer ones onto its edge.
 */
#include "CChart.h"

#include <algorithm>
#include <cmath>

#include "CFontEngine.h"

namespace {

// Divides by the span, so it needs dMax > dMin; the constructor guarantees that.
double Fraction(double d, double dMin, double dMax) { return std::clamp((d - dMin) / (dMax - dMin), 0.0, 1.0); }

}  // namespace

// A reversed range is treated like an empty one: 8 to 3 becomes 8 to 9.
CChart::CChart(const Rect& rcPlot, double dXMin, double dXMax, double dYMin, double dYMax)
    : m_rcPlot(rcPlot), m_dXMin(dXMin), m_dXMax(dXMax > dXMin ? dXMax : dXMin + 1),
      m_dYMin(dYMin), m_dYMax(dYMax > dYMin ? dYMax : dYMin + 1) {}

Point CChart::ToPixel(double dX, double dY) const {
  // The right and bottom edges are exclusive, so 101 pixels leave 100 steps between the first and
  // the last.
  const int nWidth = std::max(0, m_rcPlot.Width() - 1);
  const int nHeight = std::max(0, m_rcPlot.Height() - 1);
  const int x = m_rcPlot.left + static_cast<int>(std::lround(Fraction(dX, m_dXMin, m_dXMax) * nWidth));
  // Screen y grows downwards: with top 0 and bottom 101, a quarter of the range lands on 100 - 25
  // = 75.
  const int y = m_rcPlot.bottom - 1 - static_cast<int>(std::lround(Fraction(dY, m_dYMin, m_dYMax) * nHeight));
  return {x, y};
}

void CChart::DrawAxes(CPainter& dc, Color c, bool bRightAxis) const {
  const Rect& r = m_rcPlot;
  // The axes lie just outside the plot, so bars and lines never cover them.
  dc.FillRect({r.left - 1, r.top, r.left, r.bottom + 1}, c);
  dc.FillRect({r.left - 1, r.bottom, r.right + 1, r.bottom + 1}, c);
  if (bRightAxis) dc.FillRect({r.right, r.top, r.right + 1, r.bottom + 1}, c);
}

void CChart::DrawYTicks(CPainter& dc, const std::vector<Tick>& arrTicks, Side side, const CTextFont& font,
                        Color tick, Color text, const Color* pGrid) const {
  CFontEngine& fonts = CFontEngine::Instance();
  const int nLineHeight = fonts.LineHeight(font);
  for (const Tick& t : arrTicks) {
    const int y = ToPixel(m_dXMin, t.m_dValue).y;
    if (pGrid != nullptr) dc.FillRect({m_rcPlot.left, y, m_rcPlot.right, y + 1}, *pGrid);
    const int nTextTop = y - nLineHeight / 2;
    if (side == Side::kLeft) {
      // The axis's own column, which is where the tick's exclusive right end stops.
      const int x = m_rcPlot.left - 1;
      dc.FillRect({x - kTickLength, y, x, y + 1}, tick);
      const int nWidth = fonts.TextWidth(font, t.m_strLabel);
      dc.TextOut(x - kTickLength - kLabelGap - nWidth, nTextTop, t.m_strLabel, font, text);
    } else {
      const int x = m_rcPlot.right + 1;
      dc.FillRect({x, y, x + kTickLength, y + 1}, tick);
      dc.TextOut(x + kTickLength + kLabelGap, nTextTop, t.m_strLabel, font, text);
    }
  }
}

void CChart::DrawXTicks(CPainter& dc, const std::vector<Tick>& arrTicks, const CTextFont& font, Color tick,
                        Color text) const {
  CFontEngine& fonts = CFontEngine::Instance();
  const int y = m_rcPlot.bottom + 1;
  for (const Tick& t : arrTicks) {
    const int x = ToPixel(t.m_dValue, m_dYMin).x;
    dc.FillRect({x, y, x + 1, y + kTickLength}, tick);
    const int nWidth = fonts.TextWidth(font, t.m_strLabel);
    dc.TextOut(x - nWidth / 2, y + kTickLength + 1, t.m_strLabel, font, text);
  }
}

void CChart::DrawPolyline(CPainter& dc, const std::vector<Value>& arrValues, const PenSpec& pen, int nDot) const {
  for (std::size_t i = 1; i < arrValues.size(); ++i) {
    DrawLine(dc, ToPixel(arrValues[i - 1].m_dX, arrValues[i - 1].m_dY), ToPixel(arrValues[i].m_dX, arrValues[i].m_dY),
             pen);
  }
  if (nDot <= 0) return;
  for (const Value& v : arrValues) {
    const Point p = ToPixel(v.m_dX, v.m_dY);
    // An even dot has its extra pixel left and above: 4 covers p - 2 to p + 1.
    const int nBefore = nDot / 2;
    dc.FillRect({p.x - nBefore, p.y - nBefore, p.x - nBefore + nDot, p.y - nBefore + nDot}, pen.m_color);
  }
}

void CChart::DrawBar(CPainter& dc, double dX, double dWidth, double dY, Color fill) const {
  // One corner supplies the left and top, the other the right and baseline. Both are clamped, so a
  // bar partly outside is cut at the plot's edge.
  const Point left = ToPixel(dX - dWidth / 2, dY);
  const Point right = ToPixel(dX + dWidth / 2, m_dYMin);
  const int nRight = std::max(right.x, left.x + 1);
  // A value above the bottom of the range shows at least one pixel high.
  const int nTop = dY > m_dYMin ? std::min(left.y, right.y) : right.y + 1;
  // At or below the minimum, nTop equals the bottom and the bar has no height.
  dc.FillRect({left.x, nTop, nRight, right.y + 1}, fill);
}

void CChart::DrawLine(CPainter& dc, Point a, Point b, const PenSpec& pen) { dc.DrawLine(a, b, pen); }

// For 3 to 47 with 5 steps, the rough step 8.8 rises to 10, giving 0, 10, 20, 30, 40, 50.
std::vector<double> CChart::NiceTicks(double dMin, double dMax, int nMaxTicks) {
  const int nSteps = std::max(1, nMaxTicks);
  const double dSpan = dMax > dMin ? dMax - dMin : 1.0;
  const double dRough = dSpan / nSteps;
  const double dPower = std::pow(10.0, std::floor(std::log10(dRough)));
  double dStep = 10 * dPower;
  for (double dFactor : {1.0, 2.0, 5.0}) {
    // The tolerance keeps rounding noise from pushing an exact fit to the next larger step.
    if (dFactor * dPower >= dRough - 1e-9 * dPower) {
      dStep = dFactor * dPower;
      break;
    }
  }
  std::vector<double> arrTicks;
  // Without the small addition, 0.3 / 0.1 would floor to 2 and start a step too low.
  const double dFirst = std::floor(dMin / dStep + 1e-9) * dStep;
  for (double d = dFirst; arrTicks.size() <= static_cast<std::size_t>(nSteps) + 1; d += dStep) {
    arrTicks.push_back(d);
    if (d >= dMax - 1e-9 * dStep) break;
  }
  return arrTicks;
}
