#include "CHelpViewer.h"

#include "PageDrawing.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"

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

void CHelpViewer::OnPaint(CPainter& dc) { pagedraw::PaintPageFrame(dc, GetClientRect()); }

void CHelpViewer::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (!m_wndView.ScrollByKey(nVirtKey)) CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CHelpViewer::OnMouseWheel(unsigned /*nFlags*/, int nDelta, Point /*ptScreen*/) {
  m_wndView.ScrollByWheel(nDelta);
}

void CHelpViewer::OnTimer(int nId) {
  if (nId != kTimerId) {
    CContentPage::OnTimer(nId);
    return;
  }
  if (m_nTickCount > m_nTickThreshold) {
    m_wndView.Tick();
    m_nTickCount = 0;
  }
  ++m_nTickCount;
}
