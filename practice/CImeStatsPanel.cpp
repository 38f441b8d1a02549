/*
 * Shows the typing figures as rows of label, value and unit. Update takes fresh figures from the
 * engine into m_shown, sets the clock timer if it is not running and redraws only the values; the
 * timer calls it again until the text is done. OnPaint adds the frame, labels and units and draws
 * the values from m_shown without asking the engine, so a repaint changes no figure.
 */
#include "CImeStatsPanel.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CFontEngine.h"
#include "../platform/gfx/CGbk.h"

namespace {

CTextFont LabelFont() { return SongFont(16, 300); }
CTextFont NumberFont() { return TimesFont(16, 600); }
CTextFont UnitFont() { return SongFont(12, 300); }

constexpr int kTop = 12;
constexpr int kLabelLeft = 12;
constexpr int kValueLeft = 46;
constexpr int kUnitWidth = 34;  // room for 字/分 at the right
// The row's index in RowLabel, RowUnit and RowValue alike; moving 码长 in one means moving it in all
// of them and here.
constexpr int kCodeRow = 2;
// 码长's row is full: its value starts under its label's end, and the text's
// ideal, named ("理论2.15"), stands in the unit's room and up to the edge.
constexpr int kCodeValueLeft = 44;
constexpr int kIdealRight = 10;
constexpr int kIdealGap = 2;

// Prints a figure held in hundredths: 215 gives "2.15" and 205 gives "2.05", the padding keeping
// the zero. n must not be negative, or the remainder would carry a sign of its own.
std::string Hundredths(int n) {
  char sz[24];
  std::snprintf(sz, sizeof sz, "%d.%02d", n / 100, n % 100);
  return sz;
}

}  // namespace

CImeStatsPanel::~CImeStatsPanel() {
  if (IsWindow()) DestroyWindow();
}

bool CImeStatsPanel::Create(CWindow* pParent, int nId, const Rect& rc) { return CreateChild(pParent, rc, nId); }

void CImeStatsPanel::DestroyWindow() {
  // Before the base call, as the timer can be killed only while the window exists.
  StopTimer();
  CWindow::DestroyWindow();
}

void CImeStatsPanel::StopTimer() {
  if (!m_bRunning) return;
  m_bRunning = false;
  if (IsWindow()) KillTimer(kTimerId);
}

// The texts are converted once, at the first call, and kept. Their order is the order of the rows
// on the panel; an index outside it gives an empty string.
std::string CImeStatsPanel::RowLabel(int n) {
  static const std::array<std::string, kRows> arrLabels = {gbk::Text(u8"速度"), gbk::Text(u8"击键"),
                                                           gbk::Text(u8"码长"), gbk::Text(u8"重码"),
                                                           gbk::Text(u8"正确"), gbk::Text(u8"退格")};
  return n >= 0 && n < kRows ? arrLabels[static_cast<std::size_t>(n)] : std::string();
}

std::string CImeStatsPanel::RowUnit(int n) {
  static const std::array<std::string, kRows> arrUnits = {gbk::Text(u8"字/分"), gbk::Text(u8"键/秒"), std::string(),
                                                          gbk::Text(u8"次"),   std::string("%"),      gbk::Text(u8"次")};
  return n >= 0 && n < kRows ? arrUnits[static_cast<std::size_t>(n)] : std::string();
}

// Speed, choices, accuracy and backspaces are whole numbers; keys a second and code length come in
// hundredths.
std::string CImeStatsPanel::RowValue(int n, const CImeFigures& figures) {
  switch (n) {
    case 0: return std::to_string(figures.m_nSpeed);
    case 1: return Hundredths(figures.m_nKeysPerSecond100);
    // Keys per character typed; the fewest the text takes stands beside it (RowIdeal).
    case kCodeRow: return Hundredths(figures.m_nCodeLength100);
    case 3: return std::to_string(figures.m_nChoices);
    case 4: return std::to_string(figures.m_nAccuracy);
    case 5: return std::to_string(figures.m_nBackspaces);
    default: return {};
  }
}

std::string CImeStatsPanel::RowIdeal(int n, const CImeFigures& figures) {
  static const std::string strIdeal = gbk::Text(u8"理论");
  return n == kCodeRow ? strIdeal + Hundredths(figures.m_nIdealLength100) : std::string();
}

// In a panel 150 wide, a row with a unit has its value between 46 and 150 - 10 - 34 = 106. The 码长
// row is set out from the other side: it ends two pixels short of the ideal's box, wherever the
// width of that text puts it.
Rect CImeStatsPanel::ValueRect(const Rect& rc, int n) {
  const int y = rc.top + kTop + n * kRowHeight;
  if (n == kCodeRow) return {rc.left + kCodeValueLeft, y, IdealRect(rc).left - kIdealGap, y + kRowHeight};
  const int nRight = RowUnit(n).empty() ? rc.right - 10 : rc.right - 10 - kUnitWidth;
  return {rc.left + kValueLeft, y, nRight, y + kRowHeight};
}

// The width is measured once, on default figures, so the box and the value beside it stay put when
// the ideal changes.
Rect CImeStatsPanel::IdealRect(const Rect& rc) {
  // As wide as the widest ideal a text can have below ten keys a character.
  static const int nWidth = CFontEngine::Instance().TextWidth(UnitFont(), RowIdeal(kCodeRow, {})) + 1;
  const int y = rc.top + kTop + kCodeRow * kRowHeight;
  return {rc.right - kIdealRight - nWidth, y, rc.right - kIdealRight, y + kRowHeight};
}

void CImeStatsPanel::Update(std::int64_t nNowMs) {
  // The flag takes the timer's own result, so if it could not be set the next Update tries again.
  if (!m_bRunning && IsWindow()) m_bRunning = SetClockTimer();
  // Done even without a window, so that the first paint already has current figures. Without an
  // engine the old ones stand.
  if (m_pEngine != nullptr) m_shown = m_pEngine->Figures(nNowMs);
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  DrawValues(dc);
}

// Once the text is done the timer still fires but updates nothing; it goes on until StopTimer or
// DestroyWindow.
void CImeStatsPanel::OnTimer(int nId) {
  // Speed and keys a second go on between keys; the text done, they stand.
  if (m_pEngine != nullptr && !m_pEngine->IsDone()) Update(CDesktop::Get().NowMs());
  CWindow::OnTimer(nId);
}

void CImeStatsPanel::DrawValues(CPainter& dc) const {
  const Rect rc = GetClientRect();
  for (int n = 0; n < kRows; ++n) {
    // The panel colour first, so a longer value drawn before leaves nothing.
    const Rect rcValue = ValueRect(rc, n);
    dc.FillRect(rcValue, m_scheme.m_clrPanel);
    // Right-aligned, so the digits of a row stand under each other.
    const std::string strValue = RowValue(n, m_shown);
    const int w = CFontEngine::Instance().TextWidth(NumberFont(), strValue);
    // In a box from 46 to 106 a value 30 wide starts at 76. One wider than its box starts at the
    // left edge instead of running back over the label.
    dc.TextOut(std::max(rcValue.left, rcValue.right - w), rcValue.top + 2, strValue, NumberFont(), m_scheme.m_clrPanelText);
  }
  const Rect rcIdeal = IdealRect(rc);
  // Needs its own fill, because the value box of this row stops before it.
  dc.FillRect(rcIdeal, m_scheme.m_clrPanel);
  const std::string strIdeal = RowIdeal(kCodeRow, m_shown);
  const int w = CFontEngine::Instance().TextWidth(UnitFont(), strIdeal);
  dc.TextOut(std::max(rcIdeal.left, rcIdeal.right - w), rcIdeal.top + 3, strIdeal, UnitFont(), m_scheme.m_clrPanelText);
}

void CImeStatsPanel::OnPaint(CPainter& dc) {
  DrawFrame(dc);
  const Rect rc = GetClientRect();
  for (int n = 0; n < kRows; ++n) {
    const int y = rc.top + kTop + n * kRowHeight;
    // The label's cell is filled up to 46, while the 码长 value box already begins at 44. The labels
    // therefore have to be drawn before DrawValues, or they would cut into that value.
    dc.DrawText({rc.left + kLabelLeft, y, rc.left + kValueLeft, y + kRowHeight}, RowLabel(n), LabelFont(), kDtNoPrefix,
                m_scheme.m_clrPanelText, BkMode::kOpaque, m_scheme.m_clrPanel);
    // Starts two pixels right of where the value box ends, so clearing a value leaves the unit
    // alone. The 码长 row has no unit, which frees this space for its ideal.
    dc.DrawText({rc.right - 8 - kUnitWidth, y + 3, rc.right - 8, y + kRowHeight}, RowUnit(n), UnitFont(), kDtNoPrefix,
                m_scheme.m_clrPanelText);
  }
  DrawValues(dc);
}
