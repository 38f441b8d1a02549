/*
 * Create makes the hidden owner first, then a popup sized from the picture, and DestroyWindow
 * takes them down in reverse order.
 */
#include "CSplashWnd.h"

#include <algorithm>

#include "platform/core/CDesktop.h"
#include "shell/CDibImage.h"

bool CSplashWnd::Create() {
  if (!m_wndOwner.CreatePopup({0, 0, 0, 0}, nullptr, /*bVisible=*/false)) return false;
  // A picture handed over by SetPicture is kept; the size below is read from it.
  if (m_picture.IsEmpty()) CDibImage().LoadResourceBitmap(kPicture, m_picture);
  int w = m_picture.Width();
  int h = m_picture.Height();
  CDesktop& desktop = CDesktop::Get();
  int x = (desktop.ScreenWidth() - w) / 2;
  int y = (desktop.ScreenHeight() - h) / 2;
  if (!CreatePopup({x, y, x + w, y + h}, &m_wndOwner, /*bVisible=*/true, /*bTopmost=*/true)) return false;
  SetCursor(CursorShape::kWait);
  return true;
}

void CSplashWnd::DestroyWindow() {
  // The wait is over: the boxes that follow wait for the learner.
  if (IsWindow()) {
    CWindow::DestroyWindow();
    SetCursor(CursorShape::kArrow);
  }
  // Outside the check above, because Create leaves the owner standing when the popup itself could
  // not be made.
  if (m_wndOwner.IsWindow()) m_wndOwner.DestroyWindow();
  m_picture = CPixelImage();
}

void CSplashWnd::OnPaint(CPainter& dc) {
  if (m_picture.IsEmpty()) return;
  Rect rcClient = GetClientRect();
  int w = std::min(rcClient.Width(), m_picture.Width());
  int h = std::min(rcClient.Height(), m_picture.Height());
  dc.Blit(0, 0, w, h, m_picture, 0, 0);
}
