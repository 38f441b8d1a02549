/*
 * Draws the statistics panel and keeps its clock running, while m_engine does the arithmetic.
 * Update, called with the current totals, and OnTimer both pass the engine's answer to Show, which
 * paints just the changed parts straight onto the window. OnPaint restores the frame, labels and
 * dot rows from the engine's state and leaves the numbers to the next Show. The timer and the
 * engine's clock start and stop together.
 */
#include "CStatsPanel.h"

#include <cstdio>
#include <string>

#include "../platform/gfx/CGbk.h"

namespace {

CTextFont LabelFont() { return SongFont(16, 300); }
CTextFont NumberFont() { return TimesFont(16, 600); }

}  // namespace

// The window goes here, while this class's DestroyWindow can still run; a base destructor would no
// longer reach the override that stops the clock.
CStatsPanel::~CStatsPanel() {
  if (IsWindow()) DestroyWindow();
}

bool CStatsPanel::Create(CWindow* pParent, int nId, const Rect& rc, int /*nExtra: not used*/) {
  return CreateChild(pParent, rc, nId);
}

// The timer is stopped first because StopTimer kills it only while the window still exists.
void CStatsPanel::DestroyWindow() {
  StopTimer();
  CWindow::DestroyWindow();
}

// Does nothing when the clock is not running, so it may be called again, as DestroyWindow does
// after an earlier stop.
void CStatsPanel::StopTimer() {
  if (!m_engine.IsClockRunning()) return;
  m_engine.StopClock();
  if (IsWindow()) KillTimer(kTimerId);
}

Rect CStatsPanel::ItemRect(const Rect& rc, Item item) {
  const int L = rc.left;
  const int T = rc.top;
  const int R = rc.right;
  switch (item) {
    case Item::kSpeedValue: return {L + 50, T + 10, L + 84, T + 30};
    case Item::kSpeedDots: return {L + 8, T + 25, R - 4, T + 45};
    case Item::kAccuracyValue: return {L + 73, T + 55, L + 104, T + 70};
    case Item::kAccuracyDots: return {L + 8, T + 70, R - 4, T + 90};
    case Item::kBackspaceValue: return {L + 85, T + 97, L + 134, T + 115};
    case Item::kBackspaceDots: return {L + 8, T + 111, R - 4, T + 140};
  }
  return {};
}

Rect CStatsPanel::DotRect(const Rect& rcRow, int i) {
  // Integer division drops the remainder. A row from 0 to 140 with 20 dots gives d = 7: dot 18
  // spans 128 to 134, but dot 19 would end at 141, past the edge, and comes back empty.
  const int d = (rcRow.right - rcRow.left) / CStatsEngine::kDotsPerRow;
  const int x = rcRow.left + 2 + i * d;
  if (x + d - 1 > rcRow.right) return {};
  return {x, rcRow.top + 5, x + d - 1, rcRow.top + 25};
}

void CStatsPanel::Update(std::uint32_t nTyped, int nAccuracy, int nBackspaces) {
  // The clock starts with the first Update, not with Create. If the timer cannot be set, the
  // engine's clock stays stopped and the next Update tries again.
  if (!m_engine.IsClockRunning() && SetClockTimer()) m_engine.StartClock();
  Show(m_engine.Update(nTyped, nAccuracy, nBackspaces));
}

void CStatsPanel::OnTimer(int nId) {
  Show(m_engine.Tick());
  CWindow::OnTimer(nId);
}

void CStatsPanel::Show(const CStatsEffects& fx) {
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  // In a proportional font a padded number can be narrower than the one before it, as 9 after 120,
  // so the old one is wiped out first.
  DrawNumber(dc, Item::kSpeedValue, fx.m_nOldSpeed, true);
  DrawNumber(dc, Item::kSpeedValue, fx.m_nSpeed, false);
  DrawDots(dc, Item::kSpeedDots, fx.m_speedDots);
  if (fx.m_bAccuracy) {
    DrawNumber(dc, Item::kAccuracyValue, fx.m_nOldAccuracy, true);
    DrawNumber(dc, Item::kAccuracyValue, fx.m_nAccuracy, false);
    DrawDots(dc, Item::kAccuracyDots, fx.m_accuracyDots);
  }
  if (fx.m_bBackspaces) {
    DrawNumber(dc, Item::kBackspaceValue, fx.m_nBackspaces, false);
    DrawDots(dc, Item::kBackspaceDots, fx.m_backspaceDots);
  }
}

void CStatsPanel::DrawNumber(CPainter& dc, Item item, int nValue, bool bErase) const {
  char sz[16];
  // Any 32-bit int needs at most 11 characters, so n stays within the buffer.
  const int n = std::snprintf(sz, sizeof sz, "%3d", nValue);
  // Drawn over the old value in the panel colour, the old number disappears.
  const Color fg = bErase ? m_scheme.m_clrPanel : m_scheme.m_clrPanelText;
  dc.DrawText(ItemRect(GetClientRect(), item), std::string_view(sz, static_cast<std::size_t>(n)), NumberFont(),
              kDtNoPrefix, fg, BkMode::kOpaque, m_scheme.m_clrPanel);
}

void CStatsPanel::DrawDots(CPainter& dc, Item row, const CDotRun& run) const {
  const Rect rcRow = ItemRect(GetClientRect(), row);
  const Color fill = run.m_bFilled ? m_scheme.m_clrDotFilled : m_scheme.m_clrDotEmpty;
  const PenSpec pen{1, 0x000000};
  // The run is half open: from 5 to 8 draws dots 5, 6 and 7, and equal ends draw nothing.
  for (int i = run.m_nFrom; i < run.m_nTo; ++i) {
    const Rect rcDot = DotRect(rcRow, i);
    if (!rcDot.IsEmpty()) dc.Ellipse(rcDot, pen, &fill);
  }
}

void CStatsPanel::OnPaint(CPainter& dc) {
  DrawFrame(dc);
  const Rect rc = GetClientRect();
  struct Label {
    const char8_t* m_szUtf8;
    Rect m_rc;
  };
  const int L = rc.left;
  const int T = rc.top;
  // These rectangles count from the panel's top left corner; Offset moves them into place when
  // drawing.
  static const Label kLabels[] = {
      {u8"速 度", {8, 10, 49, 25}},   {u8"个/分", {86, 10, 134, 25}},     {u8"正 确 率", {8, 54, 74, 70}},
      {u8"%", {108, 55, 124, 70}},    {u8"BackSpace", {8, 97, 104, 115}}, {u8"次", {113, 97, 154, 115}},
  };
  static const std::string kLabelText[] = {gbk::Text(kLabels[0].m_szUtf8), gbk::Text(kLabels[1].m_szUtf8),
                                           gbk::Text(kLabels[2].m_szUtf8), gbk::Text(kLabels[3].m_szUtf8),
                                           gbk::Text(kLabels[4].m_szUtf8), gbk::Text(kLabels[5].m_szUtf8)};
  for (std::size_t n = 0; n < 6; ++n) {
    dc.DrawText(kLabels[n].m_rc.Offset(L, T), kLabelText[n], LabelFont(), kDtNoPrefix, m_scheme.m_clrPanelText,
                BkMode::kOpaque, m_scheme.m_clrPanel);
  }
  const int nRows[3] = {m_engine.GetSpeedDots(), m_engine.GetAccuracyDots(), m_engine.GetBackspaceDots()};
  const Item items[3] = {Item::kSpeedDots, Item::kAccuracyDots, Item::kBackspaceDots};
  for (int n = 0; n < 3; ++n) {
    const CDotRun full = CStatsEngine::RowChange(0, nRows[n]);
    DrawDots(dc, items[n], full);
    // The empty dots begin where the filled run ended, so the two runs cover the row without a
    // gap.
    DrawDots(dc, items[n], {full.m_nTo, CStatsEngine::kDotsPerRow, false});
  }
  // Numbers come back with the next tick, update or change.
}
