/*
 * Paints a panel from back to front, bitmap, inner fill, then edges, so that each layer covers the
 * one below; it also starts the clock timer and returns the focus to the window that lost it.
 */
#include "CPanelWindow.h"

#include <string>

#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CGbk.h"
#include "../resources/CResourceRegistry.h"

bool CPanelWindow::SetClockTimer() {
  if (SetTimer(kTimerId, kTimerMs)) return true;
  static const std::string strFail = gbk::Text(u8"can not set Timer");
  CDesktop::Get().ShowMessageBox(strFail);
  return false;
}

void CPanelWindow::DrawFrame(CPainter& dc) const {
  const Rect rc = GetClientRect();
  if (const auto bmp = resources::LoadBitmap(kBackgroundBitmap)) {
    const Rect rcPart{0, 0, rc.Width() + 4, rc.Height()};
    dc.StretchBlit(rcPart.Offset(rc.left, rc.top), *bmp, rcPart);
  }
  // A panel of 140 by 150 keeps 128 by 134 inside this border.
  const Rect rcInner{rc.left + 6, rc.top + 8, rc.right - 6, rc.bottom - 8};
  dc.FillRect(rcInner, m_scheme.m_clrPanel);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rcInner, kEdgeSunkenInner);
}

void CPanelWindow::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // With no previous window, or this one itself, there is nowhere to return the focus.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}
