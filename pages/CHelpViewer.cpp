#include "CHelpViewer.h"

#include <filesystem>

#include "PageDrawing.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileSystem.h"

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

// GBK: "字根键盘图(T)" and "返回五笔知识(T)".
constexpr const char* kShowChart = "\xD7\xD6\xB8\xF9\xBC\xFC\xC5\xCC\xCD\xBC(T)";
constexpr const char* kShowText = "\xB7\xB5\xBB\xD8\xCE\xE5\xB1\xCA\xD6\xAA\xCA\xB6(T)";

}  // namespace

void CHelpViewer::CreateChartButton() {
  // In the frame below the text, at its right.
  const Rect rc = GetClientRect();
  m_wndChartButton.Create(this, {rc.right - 40 - 160, rc.bottom - 36, rc.right - 40, rc.bottom - 10}, kChartButtonId,
                          kShowChart, SongFont(16));
}

Rect CHelpViewer::ChartRect() const {
  // As large as the text's place allows, centred in it.
  const Rect rc = GetClientRect();
  const Rect rcRoom{40, 40, rc.right - 40, rc.bottom - 40};
  int w = rcRoom.Width();
  int h = w * CRadicalKeyboard::kPictureHeight / CRadicalKeyboard::kPictureWidth;
  if (h > rcRoom.Height()) {
    h = rcRoom.Height();
    w = h * CRadicalKeyboard::kPictureWidth / CRadicalKeyboard::kPictureHeight;
  }
  const int x = rcRoom.left + (rcRoom.Width() - w) / 2;
  const int y = rcRoom.top + (rcRoom.Height() - h) / 2;
  return {x, y, x + w, y + h};
}

void CHelpViewer::PrepareChart() {
  if (!m_chart.IsEmpty()) return;
  CRadicalKeyboard keyboard;
  // Without its key table the chart is the plain keyboard.
  if (std::filesystem::exists(filesystem_paths::ResolveContentPath(kKeyTableFile))) {
    keyboard.SetKeyTableText(content::ReadContentText(kKeyTableFile));
  }
  const Rect rc = ChartRect();
  m_chart = keyboard.Picture(rc.Width(), rc.Height());
}

void CHelpViewer::ToggleChart() {
  if (IsEnglish() || !IsWindow()) return;
  // The chart is drawn before the page switches to it: a key table that
  // cannot be read is reported from there, and the text stays as it was.
  if (!m_bChart) PrepareChart();
  m_bChart = !m_bChart;
  m_wndView.ShowWindow(!m_bChart);
  m_wndChartButton.SetWindowText(m_bChart ? kShowText : kShowChart);
  Invalidate();
}

void CHelpViewer::OnCommand(int nCommand) {
  if (nCommand != kChartButtonId) {
    CContentPage::OnCommand(nCommand);
    return;
  }
  ToggleChart();
  // The button took the focus with the click; the key T wants it here.
  SetFocus();
}

void CHelpViewer::OnChar(unsigned nChar) {
  if (nChar == 't' || nChar == 'T') {
    ToggleChart();
    return;
  }
  CContentPage::OnChar(nChar);
}

void CHelpViewer::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect());
  if (!m_bChart) return;
  const Rect rc = ChartRect();
  dc.Blit(rc.left, rc.top, m_chart.Width(), m_chart.Height(), m_chart, 0, 0);
}

void CHelpViewer::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // The text hidden under the chart does not move.
  if (m_bChart || !m_wndView.ScrollByKey(nVirtKey)) CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CHelpViewer::OnMouseWheel(unsigned /*nFlags*/, int nDelta, Point /*ptScreen*/) {
  if (!m_bChart) m_wndView.ScrollByWheel(nDelta);
}

void CHelpViewer::OnTimer(int nId) {
  if (nId != kTimerId) {
    CContentPage::OnTimer(nId);
    return;
  }
  // The text stands still while the chart covers it.
  if (m_bChart) return;
  if (m_nTickCount > m_nTickThreshold) {
    m_wndView.Tick();
    m_nTickCount = 0;
  }
  ++m_nTickCount;
}
