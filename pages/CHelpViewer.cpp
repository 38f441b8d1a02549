#include "CHelpViewer.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PageDrawing.h"
#include "aids/CRadicalChart.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileSystem.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CPainterSurface.h"

CHelpViewer::CHelpViewer(int nCourse, std::string strWubiText)
    : CContentPage(nCourse), m_strFile(nCourse == 1 ? kEnglishFile : kWubiFile), m_strWubiText(std::move(strWubiText)) {}

bool CHelpViewer::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  const int W = rc.Width();
  const int H = rc.Height();
  m_wndView.Create({40, 40, W - 40, H - 40}, this, kViewId);
  SetTimer(kTimerId, kTimerMs);
  m_nTickThreshold = kTickThreshold;
  m_nTickCount = 0;
  if (!IsEnglish()) {
    m_wndView.SetText(m_strWubiText);
    CreateChartButton();
    CreateLookupButton();
    return true;
  }
  // The page may open while the program starts, outside any message, so
  // the file error is reported here; the page stays with an empty view.
  try {
    m_wndView.SetText(content::ReadContentText(m_strFile));
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
  }
  return true;
}

namespace {

// The legend in the knowledge text's colour.
constexpr Color kLegendInk = Rgb(0xFA, 0xC8, 0xFE);

// GBK: "字根键盘图(T)" and "返回五笔知识(T)".
constexpr const char* kShowChart = "\xD7\xD6\xB8\xF9\xBC\xFC\xC5\xCC\xCD\xBC(T)";
constexpr const char* kShowText = "\xB7\xB5\xBB\xD8\xCE\xE5\xB1\xCA\xD6\xAA\xCA\xB6(T)";
// The lookup button's widths and the gap between the two buttons.
constexpr int kButtonWidth = 160;
constexpr int kButtonGap = 16;

std::string LookupCaption(bool bShown) {
  return gbk::Text(bShown ? u8"返回五笔知识(Esc)" : u8"拼音查字(P)");
}

}  // namespace

void CHelpViewer::CreateChartButton() {
  // In the frame below the text, at its right.
  const Rect rc = GetClientRect();
  m_wndChartButton.Create(this, {rc.right - 40 - 160, rc.bottom - 36, rc.right - 40, rc.bottom - 10}, kChartButtonId,
                          kShowChart, SongFont(16));
}

void CHelpViewer::CreateLookupButton() {
  // Left of the chart's button; the chart's legend takes its place while the chart is shown.
  const Rect rc = GetClientRect();
  const int nRight = rc.right - 40 - kButtonWidth - kButtonGap;
  m_wndLookupButton.Create(this, {nRight - kButtonWidth, rc.bottom - 36, nRight, rc.bottom - 10}, kLookupButtonId,
                           LookupCaption(false), SongFont(16));
}

void CHelpViewer::SetLookupTables(std::string strPinyinPath, std::string strCodeTable, const CChaifenTable* pChaifen) {
  m_strPinyinPath = std::move(strPinyinPath);
  m_codes.SetTable(std::move(strCodeTable));
  m_lookupView.SetTables(pChaifen, &m_codes);
}

bool CHelpViewer::PrepareLookup() {
  if (!m_lookup.IsEmpty()) return true;
  std::ifstream in(m_strPinyinPath, std::ios::binary);
  const std::string strTable{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  m_lookup.SetTable(strTable);
  if (std::filesystem::exists(filesystem_paths::ResolveContentPath(kKeyTableFile))) {
    m_lookupView.SetKeyTableText(content::ReadContentText(kKeyTableFile));
  }
  if (m_lookup.IsEmpty()) {
    // The build always writes the table; a copy without it says so.
    CDesktop::Get().ShowMessageBox(gbk::Text(u8"拼音查字需要的拼音表读不出来：") + m_strPinyinPath);
    return false;
  }
  return true;
}

void CHelpViewer::ShowMode(bool bChart, bool bLookup) {
  m_bChart = bChart;
  m_bLookup = bLookup;
  m_wndView.ShowWindow(!m_bChart && !m_bLookup);
  m_wndChartButton.SetWindowText(m_bChart ? kShowText : kShowChart);
  m_wndLookupButton.ShowWindow(!m_bChart);
  m_wndLookupButton.SetWindowText(LookupCaption(m_bLookup));
  Invalidate();
}

void CHelpViewer::ToggleLookup() {
  if (IsEnglish() || !IsWindow()) return;
  if (m_bLookup) {
    ShowMode(false, false);
  } else if (PrepareLookup()) {
    // Each visit starts with nothing typed.
    m_lookup.Clear();
    ShowMode(false, true);
  }
}

Rect CHelpViewer::ChartRect() const {
  // The page above the row of the button; the legend shares that row.
  const Rect rc = GetClientRect();
  return {20, 16, rc.right - 20, rc.bottom - 44};
}

Rect CHelpViewer::LegendRect() const {
  const Rect rc = GetClientRect();
  return {24, rc.bottom - 36, rc.right - 40 - 160 - 16, rc.bottom - 10};
}

void CHelpViewer::PrepareChart() {
  if (!m_chart.IsEmpty()) return;
  CRadicalChart chart;
  // Without its key table the chart is empty.
  if (std::filesystem::exists(filesystem_paths::ResolveContentPath(kKeyTableFile))) {
    chart.SetKeyTableText(content::ReadContentText(kKeyTableFile));
  }
  // One picture from the chart's top to the legend's foot, on the page's
  // background (the button draws itself over its corner).
  const Rect rcChart = ChartRect();
  const Rect rcLegend = LegendRect();
  m_ptChart = {rcChart.left, rcChart.top};
  m_chart = CompatibleImage(rcChart.Width(), rcLegend.bottom - rcChart.top, pagedraw::kPageBackground);
  CPainter dc(m_chart);
  CPainterSurface surface(dc);
  chart.Draw(surface, rcChart.Offset(-m_ptChart.x, -m_ptChart.y));
  chart.DrawLegend(surface, rcLegend.Offset(-m_ptChart.x, -m_ptChart.y), kLegendInk);
}

void CHelpViewer::ToggleChart() {
  if (IsEnglish() || !IsWindow()) return;
  // The chart is drawn before the page switches to it: a key table that
  // cannot be read is reported from there, and the text stays as it was.
  if (!m_bChart) PrepareChart();
  ShowMode(!m_bChart, false);
}

void CHelpViewer::OnCommand(int nCommand) {
  if (nCommand == kChartButtonId) {
    ToggleChart();
  } else if (nCommand == kLookupButtonId) {
    ToggleLookup();
  } else {
    CContentPage::OnCommand(nCommand);
    return;
  }
  // The button took the focus with the click; the keys want it here.
  SetFocus();
}

void CHelpViewer::OnChar(unsigned nChar) {
  if (m_bLookup) {
    // Every letter is pinyin here; Escape (a key-down) goes back.
    if (m_lookup.TypeChar(nChar)) InvalidateRect(LookupRect());
    return;
  }
  if (nChar == 't' || nChar == 'T') {
    ToggleChart();
    return;
  }
  if (!IsEnglish() && (nChar == 'p' || nChar == 'P')) {
    ToggleLookup();
    return;
  }
  CContentPage::OnChar(nChar);
}

void CHelpViewer::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect());
  if (m_bLookup) m_lookupView.Paint(dc, LookupRect(), m_lookup);
  if (!m_bChart) return;
  dc.Blit(m_ptChart.x, m_ptChart.y, m_chart.LayoutWidth(), m_chart.LayoutHeight(), m_chart, 0, 0);
}

void CHelpViewer::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (m_bLookup) {
    const bool bChanged = nVirtKey == kVkPrior ? m_lookup.PreviousPage() : nVirtKey == kVkNext && m_lookup.NextPage();
    if (bChanged) InvalidateRect(LookupRect());
    if (nVirtKey == kVkEscape) ToggleLookup();
    return;
  }
  // Escape leaves the chart as T does.
  if (m_bChart && nVirtKey == kVkEscape) {
    ToggleChart();
    return;
  }
  // The text hidden under the chart does not move.
  if (m_bChart || !m_wndView.ScrollByKey(nVirtKey)) CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CHelpViewer::OnMouseWheel(unsigned /*nFlags*/, int nDelta, Point /*ptScreen*/) {
  if (!m_bChart && !m_bLookup) m_wndView.ScrollByWheel(nDelta);
}

void CHelpViewer::OnTimer(int nId) {
  if (nId != kTimerId) {
    CContentPage::OnTimer(nId);
    return;
  }
  // The text stands still while the chart or the lookup covers it.
  if (m_bChart || m_bLookup) return;
  if (m_nTickCount > m_nTickThreshold) {
    m_wndView.Tick();
    m_nTickCount = 0;
  }
  ++m_nTickCount;
}
