/*
 * Two charts are laid over one plot rectangle: one scales speeds, the other runs from 0 to 100 and
 * carries both accuracy and steadiness. Paint first draws the legend row, whose end position
 * decides how much room the newest text's name gets, then axes and lines. The static point
 * functions build their charts through the same helpers as Paint, so the positions they return
 * match the drawn dots. Nothing is kept between calls except the unit, the drill setting and the
 * colours.
 */
#include "CProgressChart.h"

#include <algorithm>

#include "AnalysisStyle.h"
#include "platform/gfx/CChart.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr int kHeadingHeight = 22;
constexpr int kLeftLabels = 40;
constexpr int kRightLabels = 40;
constexpr int kBottomLabels = 20;

// Half an exercise of air at both ends keeps the first and last dots off the axes.
constexpr double kXMin = 0.5;
double XMax(const std::vector<CHistoryRow>& arr) { return static_cast<double>(arr.size()) + 0.5; }

double SpeedMax(const std::vector<CHistoryRow>& arr) {
  // Starting from 10 keeps the axis from collapsing to zero height when the speeds are all 0. The
  // last tick becomes the top of the scale, so the uppermost label sits at the plot's top edge.
  int nMax = 10;
  for (const CHistoryRow& row : arr) nMax = std::max(nMax, row.m_nSpeed);
  return CChart::NiceTicks(0, nMax, 4).back();
}

CChart SpeedChart(const Rect& rc, const std::vector<CHistoryRow>& arr) {
  return CChart(CProgressChart::PlotRect(rc), kXMin, XMax(arr), 0, SpeedMax(arr));
}

CChart AccuracyChart(const Rect& rc, const std::vector<CHistoryRow>& arr) {
  return CChart(CProgressChart::PlotRect(rc), kXMin, XMax(arr), 0, 100);
}

std::vector<CChart::Tick> Ticks(const std::vector<double>& arrValues, const std::string& strSuffix) {
  std::vector<CChart::Tick> arr;
  // The cast drops any fraction, so 25.0 with the suffix "%" reads "25%".
  for (double d : arrValues) arr.push_back({d, std::to_string(static_cast<long long>(d)) + strSuffix});
  return arr;
}

// Every exercise when few, else every fifth, always the newest.
std::vector<CChart::Tick> ExerciseTicks(std::size_t nCount) {
  std::vector<CChart::Tick> arr;
  const std::size_t nStep = nCount <= 10 ? 1 : 5;
  for (std::size_t n = 1; n <= nCount; ++n) {
    if (n == 1 || n % nStep == 0 || n == nCount) arr.push_back({static_cast<double>(n), std::to_string(n)});
  }
  // The newest number needs room, so a neighbour less than 3 away gives way to it. With 12
  // exercises the ticks 1, 5, 10, 12 become 1, 5, 12; with 13 the gap is 3 and 10 stays. With
  // exactly 10 exercises, 9 is dropped.
  if (nCount >= 10 && arr.size() >= 2 && arr[arr.size() - 1].m_dValue - arr[arr.size() - 2].m_dValue < 3) {
    arr.erase(arr.end() - 2);
  }
  return arr;
}

}  // namespace

Rect CProgressChart::PlotRect(const Rect& rc) {
  return {rc.left + kLeftLabels, rc.top + kHeadingHeight + 8, rc.right - kRightLabels, rc.bottom - kBottomLabels};
}

// The index i counts from 0 and must be below arr.size(), as it is not checked; on the axis the
// same exercise is number i + 1.
Point CProgressChart::SpeedPoint(const Rect& rc, const std::vector<CHistoryRow>& arr, std::size_t i) {
  return SpeedChart(rc, arr).ToPixel(static_cast<double>(i + 1), arr[i].m_nSpeed);
}

Point CProgressChart::AccuracyPoint(const Rect& rc, const std::vector<CHistoryRow>& arr, std::size_t i) {
  return AccuracyChart(rc, arr).ToPixel(static_cast<double>(i + 1), arr[i].m_nAccuracy);
}

Point CProgressChart::SteadinessPoint(const Rect& rc, const std::vector<CHistoryRow>& arr, std::size_t i) {
  return AccuracyChart(rc, arr).ToPixel(static_cast<double>(i + 1), arr[i].m_nSteadiness);
}

void CProgressChart::Paint(CPainter& dc, const Rect& rc, const std::vector<CHistoryRow>& arrHistory,
                           int nLeftOut) const {
  using namespace analysisstyle;
  // The legend names drills and steadiness only if some row has them, so these flags must be known
  // before it is drawn.
  const bool bDrills =
      std::any_of(arrHistory.begin(), arrHistory.end(), [this](const CHistoryRow& row) { return IsDrillLine(row); });
  const bool bSteadiness =
      std::any_of(arrHistory.begin(), arrHistory.end(), [](const CHistoryRow& row) { return row.HasSteadiness(); });
  DrawLastText(dc, rc, DrawLegend(dc, rc, bDrills, bSteadiness, nLeftOut), arrHistory);
  // The legend is already drawn here, so a learner without exercises still sees the heading and
  // line names. A rectangle too small for its margins also stops at this point.
  if (PlotRect(rc).IsEmpty() || arrHistory.empty()) return;
  const CChart speed = SpeedChart(rc, arrHistory);
  const CChart accuracy = AccuracyChart(rc, arrHistory);
  // Only the speed axis is given the grid colour; the accuracy ticks have their own spacing and
  // get labels on the right instead.
  speed.DrawYTicks(dc, Ticks(CChart::NiceTicks(0, SpeedMax(arrHistory), 4), ""), CChart::Side::kLeft, SmallFont(),
                   kAxis, m_scheme.m_clrSpeed, &kGrid);
  accuracy.DrawYTicks(dc, Ticks({0, 25, 50, 75, 100}, "%"), CChart::Side::kRight, SmallFont(), kAxis,
                      m_scheme.m_clrAccuracy);
  speed.DrawAxes(dc, kAxis, true);
  speed.DrawXTicks(dc, ExerciseTicks(arrHistory.size()), SmallFont(), kAxis, kText);

  // Each value keeps its exercise's number as x, even when its list skips some. If exercises 1 and
  // 3 are drills and 2 is not, the drill line runs straight from 1 to 3 while 2 belongs to the
  // speed line.
  std::vector<CChart::Value> arrSpeed;
  std::vector<CChart::Value> arrDrillSpeed;
  std::vector<CChart::Value> arrAccuracy;
  std::vector<CChart::Value> arrSteadiness;
  for (std::size_t i = 0; i < arrHistory.size(); ++i) {
    const CHistoryRow& row = arrHistory[i];
    const double dX = static_cast<double>(i + 1);
    (IsDrillLine(row) ? arrDrillSpeed : arrSpeed).push_back({dX, static_cast<double>(row.m_nSpeed)});
    arrAccuracy.push_back({dX, static_cast<double>(row.m_nAccuracy)});
    // Exercises too short to tell, and those of earlier versions, have none.
    if (row.HasSteadiness()) arrSteadiness.push_back({dX, static_cast<double>(row.m_nSteadiness)});
  }
  // Later lines cover earlier ones where they cross, so the thin steadiness line goes first and
  // the speed last.
  accuracy.DrawPolyline(dc, arrSteadiness, {1, kSteadiness}, kDot);
  accuracy.DrawPolyline(dc, arrAccuracy, {2, m_scheme.m_clrAccuracy}, kDot);
  speed.DrawPolyline(dc, arrDrillSpeed, {2, m_scheme.m_clrDrillSpeed}, kDot);
  speed.DrawPolyline(dc, arrSpeed, {2, m_scheme.m_clrSpeed}, kDot);
}

int CProgressChart::DrawLegend(CPainter& dc, const Rect& rc, bool bDrills, bool bSteadiness, int nLeftOut) const {
  using namespace analysisstyle;
  static const std::string strHeading = gbk::Text(u8"最近的练习");
  static const std::string strSpeed = gbk::Text(u8"速度");
  static const std::string strDrill = gbk::Text(u8"键练习(键/分)");
  static const std::string strAccuracy = gbk::Text(u8"准确率(%)");
  static const std::string strSteadiness = gbk::Text(u8"稳定度");
  CFontEngine& fonts = CFontEngine::Instance();
  dc.TextOut(rc.left, rc.top, strHeading, HeadingFont(), kHeading);
  int x = rc.left + fonts.TextWidth(HeadingFont(), strHeading) + 16;
  const int y = rc.top + 2;
  const std::string strSpeedLabel = strSpeed + "(" + m_strSpeedUnit + ")";
  // The entries hold pointers, not copies, so the strings must outlive the loop below: the fixed
  // labels are static and strSpeedLabel lives until the function returns.
  std::vector<std::pair<const std::string*, Color>> arrLines = {{&strSpeedLabel, m_scheme.m_clrSpeed}};
  if (bDrills) arrLines.emplace_back(&strDrill, m_scheme.m_clrDrillSpeed);
  arrLines.emplace_back(&strAccuracy, m_scheme.m_clrAccuracy);
  if (bSteadiness) arrLines.emplace_back(&strSteadiness, kSteadiness);
  for (const auto& [pstrLabel, colour] : arrLines) {
    dc.FillRect({x, y + 6, x + 16, y + 8}, colour);
    dc.FillRect({x + 6, y + 5, x + 11, y + 10}, colour);
    x += 20;
    dc.TextOut(x, y, *pstrLabel, SmallFont(), colour);
    x += fonts.TextWidth(SmallFont(), *pstrLabel) + 14;
  }
  if (nLeftOut <= 0) return x;
  // On a narrow chart the note goes to the row of the axes' top labels,
  // between them, so that it ends where the plot does, above its top line
  // and the dots drawn there.
  const std::string strNote =
      gbk::Text(u8"另有 ") + std::to_string(nLeftOut) + gbk::Text(u8" 次中途退出的练习未画出");
  // If the note fits, it follows the legend; otherwise it is right-aligned to the plot, 14 pixels
  // lower. With rc.right 600, x 400 and a width of 250, it would end at 650, so it starts at 560 -
  // 250 = 310. A note that does not fit always starts left of x, which is why comparing xNote with
  // x tells the two cases apart at the end.
  const int nWidth = fonts.TextWidth(SmallFont(), strNote);
  const int xNote = x + nWidth <= rc.right ? x : PlotRect(rc).right - nWidth;
  const int yNote = x + nWidth <= rc.right ? y : y + kHeadingHeight - 8;
  dc.TextOut(std::max(rc.left, xNote), yNote, strNote, SmallFont(), kText);
  // Nothing more goes on the row when the note took its end.
  return xNote == x ? x + nWidth + 14 : rc.right;
}

std::string CProgressChart::LastTextLine(const std::vector<CHistoryRow>& arrHistory, int nWidth) {
  if (arrHistory.empty() || arrHistory.back().m_strText.empty()) return {};
  static const std::string strOpen = gbk::Text(u8"最后一次：《");
  static const std::string strClose = gbk::Text(u8"》");
  static const std::string strEllipsis = gbk::Text(u8"…");
  CFontEngine& fonts = CFontEngine::Instance();
  const std::string& strTitle = arrHistory.back().m_strText;
  std::string strLine = strOpen + strTitle + strClose;
  if (fonts.TextWidth(analysisstyle::SmallFont(), strLine) <= nWidth) return strLine;
  // A long title loses its end, a character at a time.
  std::size_t nKeep = 0;
  // A GBK character of two bytes is taken whole, so the cut never leaves half of one; a lead byte
  // with nothing after it counts as one byte. Each trial is measured with the ellipsis and closing
  // mark included, so the last length kept is known to fit.
  for (std::size_t i = 0; i < strTitle.size();) {
    const std::size_t n = gbk::IsLeadByte(static_cast<unsigned char>(strTitle[i])) && i + 1 < strTitle.size() ? 2 : 1;
    const std::string strTry = strOpen + strTitle.substr(0, i + n) + strEllipsis + strClose;
    if (fonts.TextWidth(analysisstyle::SmallFont(), strTry) > nWidth) break;
    i += n;
    nKeep = i;
  }
  // When not even one character fits, no line is returned rather than empty title marks.
  return nKeep == 0 ? std::string() : strOpen + strTitle.substr(0, nKeep) + strEllipsis + strClose;
}

void CProgressChart::DrawLastText(CPainter& dc, const Rect& rc, int x, const std::vector<CHistoryRow>& arrHistory) const {
  // The line may run up to the plot's right edge. When the legend's end is rc.right, the width
  // comes to -40, nothing fits and no text is drawn.
  const std::string strLine = LastTextLine(arrHistory, rc.right - kRightLabels - x);
  if (!strLine.empty()) dc.TextOut(x, rc.top + 2, strLine, analysisstyle::SmallFont(), analysisstyle::kText);
}
