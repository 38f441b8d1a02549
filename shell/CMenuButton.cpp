/*
 * Shows one picture at a time, named by m_nShown, and changes it through ShowImage for mouse and
 * key codes alike. SetCodes must come before SetBitmaps, since it clears the pictures. A flash
 * runs on a timer, and SetState puts off a release until OnTimer ends it. Letting the mouse button
 * go, or dragging off, also returns the keyboard focus.
 */
#include "CMenuButton.h"

void CMenuButton::SetCodes(unsigned nCode1, unsigned nCode2, unsigned nCode3) {
  m_arrCodes = {nCode1, nCode2, nCode3};
  m_nNormal = 0;
  m_nPressed = 0;
  m_nState2 = 0;
  m_nShown = 0;
  m_bCaptured = false;
}

void CMenuButton::SetBitmaps(int nNormal, int nPressed, int nState2, int nMark) {
  m_nNormal = nNormal;
  m_nPressed = nPressed;
  m_nState2 = nState2;
  m_nMark = nMark;
  m_nShown = nNormal;
}

bool CMenuButton::Create(CWindow* pParent, int nId, const Rect& rc) {
  m_pParent = pParent;
  m_nID = nId;
  if (!CreateChild(pParent, rc, nId)) return false;
  // Measured once here for ShowImage and IsOutside; OnPaint asks for the size anew.
  m_rcClient = GetClientRect();
  return true;
}

bool CMenuButton::AnswersTo(unsigned nCode) const {
  for (unsigned nMine : m_arrCodes) {
    // 0 marks an unused slot, so code 0 matches no button.
    if (nMine != 0 && nMine == nCode) return true;
  }
  return false;
}

void CMenuButton::SetState(unsigned nCode, int nState) {
  if (!AnswersTo(nCode)) return;
  if (m_bFlashing) {
    // The release of the key that flashes waits for the flash to end.
    if (nState == 0) {
      m_bReleasedInFlash = true;
      return;
    }
    // A state other than 0 cuts the flash short, so its timer cannot put the normal picture over
    // the new one.
    EndFlash();
  }
  switch (nState) {
    case 0: ShowImage(m_nNormal); break;
    case 1: ShowImage(m_nPressed); break;
    case 2: ShowImage(m_nState2); break;
    default: break;
  }
}

void CMenuButton::ShowMark(unsigned nCode) {
  if (!AnswersTo(nCode)) return;
  if (m_bFlashing) EndFlash();
  ShowImage(m_nMark);
}

void CMenuButton::Flash(unsigned nCode, int nState, int nMs) {
  if (!AnswersTo(nCode)) return;
  if (m_bFlashing) EndFlash();
  SetState(nCode, nState);
  m_bReleasedInFlash = false;
  // With nMs at 0 or no timer there is no flash to wait for, and the next release takes effect at
  // once.
  m_bFlashing = nMs > 0 && SetTimer(kFlashTimer, nMs);
}

void CMenuButton::EndFlash() {
  m_bFlashing = false;
  KillTimer(kFlashTimer);
}

void CMenuButton::OnTimer(int nId) {
  if (nId != kFlashTimer) {
    CWindow::OnTimer(nId);
    return;
  }
  EndFlash();
  // A key still held keeps its look until it is let go.
  if (m_bReleasedInFlash) ShowImage(m_nNormal);
}

void CMenuButton::ShowImage(int nBitmapId) {
  // Stored before the checks, so a look set before the window exists is there for its first paint.
  m_nShown = nBitmapId;
  if (!IsWindow() || m_nShown == 0) return;
  CPainter dc = GetPainter();
  DrawShown(dc, m_rcClient);
}

void CMenuButton::DrawShown(CPainter& dc, const Rect& rc) const {
  if (m_pFaces == nullptr) {
    m_dib.DrawResourceBitmap(m_nShown, dc, rc);
    return;
  }
  std::size_t nLook = 0;
  if (m_nShown == m_nPressed) {
    nLook = 1;
  } else if (m_nShown == m_nState2) {
    nLook = 2;
  } else if (m_nShown == m_nMark) {
    nLook = 3;
  }
  // Normal wins when identifiers coincide: if normal and pressed are both 10, showing 10 first
  // gives look 1, and this line makes it 0.
  if (m_nShown == m_nNormal) nLook = 0;
  const CPixelImage& face = (*m_pFaces)[nLook];
  dc.StretchBlit(rc, face, {0, 0, face.LayoutWidth(), face.LayoutHeight()});
}

void CMenuButton::OnPaint(CPainter& dc) {
  if (m_nShown != 0) DrawShown(dc, GetClientRect());
}

void CMenuButton::OnLButtonDown(unsigned nFlags, Point pt) {
  ShowImage(m_nPressed);
  SetCapture();
  m_bCaptured = true;
  CWindow::OnLButtonDown(nFlags, pt);
}

void CMenuButton::OnLButtonUp(unsigned nFlags, Point pt) {
  ShowImage(m_nNormal);
  if (m_pParent != nullptr) m_pParent->PostCommand(m_nID);
  if (m_bCaptured) {
    m_bCaptured = false;
    ReleaseCapture();
  }
  GiveFocusBack();
  CWindow::OnLButtonUp(nFlags, pt);
}

bool CMenuButton::IsOutside(Point pt) const {
  // The edges themselves still count as on the button.
  return pt.x < m_rcClient.left || pt.x > m_rcClient.right || pt.y < m_rcClient.top || pt.y > m_rcClient.bottom;
}

void CMenuButton::OnMouseMove(unsigned nFlags, Point pt) {
  if (IsOutside(pt)) {
    if (m_nShown != m_nNormal) ShowImage(m_nNormal);
    // Leaving cancels the press: without the capture, a release elsewhere does not reach the
    // button and posts no command.
    if (m_bCaptured) {
      m_bCaptured = false;
      ReleaseCapture();
    }
    GiveFocusBack();
  }
  CWindow::OnMouseMove(nFlags, pt);
}

void CMenuButton::GiveFocusBack() {
  if (!m_bRestoreFocus) return;
  // Cleared first, so one gain of the focus is answered by one return, however often this is
  // called.
  m_bRestoreFocus = false;
  if (m_pPrevFocus != nullptr && m_pPrevFocus->IsWindow()) m_pPrevFocus->SetFocus();
  m_pPrevFocus = nullptr;
}

void CMenuButton::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  m_pPrevFocus = pOldFocus;
  m_bRestoreFocus = true;
}
