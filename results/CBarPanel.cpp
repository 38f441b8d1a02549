/*
 * Draws a headed bar chart into a painter and keeps nothing between calls but the heading, the
 * unit and the least height of the axis. Paint first looks for a note, since that decides how much
 * room PlotRect leaves below the bars. It then fits the value axis to the tallest bar and draws
 * grid, axes, bars and texts over one another.
 */
#include "CBarPanel.h"

#include <algorithm>
#include <cmath>

#include "AnalysisStyle.h"
#include "platform/gfx/CChart.h"
#include "platform/gfx/CFontEngine.h"

namespace {

constexpr int kHeadingHeight = 22;
constexpr int kAxisLabelWidth = 40;
constexpr int kLabelsHeight = 18;
constexpr int kValueHeight = 14;
constexpr int kNoteHeight = 14;

}  // namespace

CBarPanel::CBarPanel(std::string strHeading, std::string strUnit, double dLeastMax)
    : m_strHeading(std::move(strHeading)), m_strUnit(std::move(strUnit)), m_dLeastMax(dLeastMax) {}

// A 200 by 150 rectangle at the origin gives 40, 36, 196, 132; with notes the bottom rises to 118.
Rect CBarPanel::PlotRect(const Rect& rc, bool bNotes) {
  const int nBelow = kLabelsHeight + (bNotes ? kNoteHeight : 0);
  return {rc.left + kAxisLabelWidth, rc.top + kHeadingHeight + kValueHeight, rc.right - 4, rc.bottom - nBelow};
}

void CBarPanel::Paint(CPainter& dc, const Rect& rc, const std::vector<Bar>& arrBars) const {
  using namespace analysisstyle;
  dc.TextOut(rc.left, rc.top, m_strHeading, HeadingFont(), kHeading);
  const bool bNotes =
      std::any_of(arrBars.begin(), arrBars.end(), [](const Bar& bar) { return !bar.m_strNote.empty(); });
  const Rect rcPlot = PlotRect(rc, bNotes);
  // The heading is drawn by now, so a panel without bars still shows it. The slot width below is
  // divided by the number of bars, which must not be zero.
  if (rcPlot.IsEmpty() || arrBars.empty()) return;
  double dMax = m_dLeastMax;
  for (const Bar& bar : arrBars) dMax = std::max(dMax, bar.m_dValue);
  const std::vector<double> arrValues = CChart::NiceTicks(0, dMax, 4);
  // One unit across per bar, so bar i is centred on i + 0.5. The top is the last tick, not the
  // largest value.
  const CChart chart(rcPlot, 0, static_cast<double>(arrBars.size()), 0, arrValues.back());
  std::vector<CChart::Tick> arrTicks;
  for (double d : arrValues) arrTicks.push_back({d, std::to_string(std::lround(d)) + m_strUnit});
  chart.DrawYTicks(dc, arrTicks, CChart::Side::kLeft, SmallFont(), kAxis, kText, &kGrid);
  chart.DrawAxes(dc, kAxis, false);

  CFontEngine& fonts = CFontEngine::Instance();
  const double dSlot = static_cast<double>(rcPlot.Width()) / static_cast<double>(arrBars.size());
  for (std::size_t i = 0; i < arrBars.size(); ++i) {
    const Bar& bar = arrBars[i];
    const double dX = static_cast<double>(i) + 0.5;
    chart.DrawBar(dc, dX, 0.6, bar.m_dValue, bar.m_color);
    const int nCentre = chart.ToPixel(dX, 0).x;
    if (!bar.m_strLabel.empty()) {
      const int nWidth = fonts.TextWidth(SmallFont(), bar.m_strLabel);
      dc.TextOut(nCentre - nWidth / 2, rcPlot.bottom + 3, bar.m_strLabel, SmallFont(), kText);
    }
    if (!bar.m_strNote.empty()) {
      const int nWidth = fonts.TextWidth(SmallFont(), bar.m_strNote);
      dc.TextOut(nCentre - nWidth / 2, rcPlot.bottom + 3 + kLabelsHeight - 4, bar.m_strNote, SmallFont(), kText);
    }
    if (!bar.m_strValue.empty()) {
      const int nWidth = fonts.TextWidth(SmallFont(), bar.m_strValue);
      // A value wider than its slot would run into its neighbours. The skip costs nothing else
      // only while this is the loop's last step.
      if (nWidth > dSlot) continue;
      const int nTop = chart.ToPixel(dX, bar.m_dValue).y - kValueHeight;
      dc.TextOut(nCentre - nWidth / 2, nTop, bar.m_strValue, SmallFont(), kText);
    }
  }
}
