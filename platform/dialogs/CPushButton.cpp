/*
 * Turns mouse and Space presses into a sunken look and, on release, a command for the parent. Both
 * inputs show their state through SetPressed and end in Click, but the mouse and Space have flags
 * of their own, so letting go of Space does not undo a press the mouse still holds. Other keys are
 * offered to the parent dialog first and fall through to CWindow when it declines. Click comes
 * last in the handlers, because the dialog may be gone when it returns.
 */
#include "CPushButton.h"

#include "../core/Keys.h"
#include "CDialogWindow.h"

namespace {

// Every other pixel of the rectangle's outline, as the platform draws focus.
void DrawFocusRect(CPainter& dc, const Rect& rc, Color c) {
  // Both edges step from the same start, so their dots line up: left 4 and right 10 give columns
  // 4, 6 and 8.
  for (int x = rc.left; x < rc.right; x += 2) {
    dc.FillRect({x, rc.top, x + 1, rc.top + 1}, c);
    dc.FillRect({x, rc.bottom - 1, x + 1, rc.bottom}, c);
  }
  for (int y = rc.top; y < rc.bottom; y += 2) {
    dc.FillRect({rc.left, y, rc.left + 1, y + 1}, c);
    dc.FillRect({rc.right - 1, y, rc.right, y + 1}, c);
  }
}

void FrameRect(CPainter& dc, const Rect& rc, Color c) {
  dc.FillRect({rc.left, rc.top, rc.right, rc.top + 1}, c);
  dc.FillRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, c);
  dc.FillRect({rc.left, rc.top, rc.left + 1, rc.bottom}, c);
  dc.FillRect({rc.right - 1, rc.top, rc.right, rc.bottom}, c);
}

}  // namespace

bool CPushButton::Create(CWindow* pParent, const Rect& rc, int nId, const std::string& gbkText, const CTextFont& font,
                         bool bDefault) {
  m_strText = gbkText;
  m_font = font;
  m_bDefaultButton = bDefault;
  // The look starts out equal to the template's role, then changes on its own through
  // SetDefaultLook.
  m_bDefaultLook = bDefault;
  return CreateChild(pParent, rc, nId);
}

void CPushButton::SetWindowText(const std::string& gbk) {
  m_strText = gbk;
  Invalidate();
}

void CPushButton::SetDefaultLook(bool bDefault) {
  if (bDefault == m_bDefaultLook) return;
  m_bDefaultLook = bDefault;
  Invalidate();
}

void CPushButton::SetPressed(bool bPressed) {
  // Mouse moves during a drag call this repeatedly; the check avoids a repaint for each.
  if (bPressed == m_bPressed) return;
  m_bPressed = bPressed;
  Invalidate();
}

void CPushButton::Click() {
  CWindow* pParent = GetParent();
  if (pParent == nullptr) return;
  const int nId = GetDlgCtrlId();
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(pParent)) {
    pDlg->SendCommand(nId);  // may end or rebuild the dialog: nothing of ours is used after it
  } else {
    pParent->PostCommand(nId);
  }
}

void CPushButton::OnPaint(CPainter& dc) {
  Rect rc = GetClientRect();
  dc.FillRect(rc, kColor3dFace);
  if (m_bDefaultLook || m_bPressed) {
    FrameRect(dc, rc, kColor3dDarkShadow);
    // The frame takes the outermost pixel, so edge, text and focus dots all move in by one.
    rc = rc.Deflate(1);
  }
  if (m_bPressed) {
    FrameRect(dc, rc, kColor3dShadow);
  } else {
    dc.DrawEdge(rc, kEdgeRaisedOuter | kEdgeRaisedInner);
  }
  const int nShift = m_bPressed ? 1 : 0;
  // The caption moves one pixel right and down while pressed; the focus dots below stay put.
  const Rect rcText = rc.Deflate(2).Offset(nShift, nShift);
  dc.DrawText(rcText, m_strText, m_font, kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix, kColor3dDarkShadow);
  if (m_bFocused) DrawFocusRect(dc, rc.Deflate(3), kColor3dDarkShadow);
}

void CPushButton::OnLButtonDown(unsigned, Point) {
  m_bMouseTracking = true;
  SetCapture();
  if (GetFocus() != this) SetFocus();
  SetPressed(true);
}

// The second press of a quick pair arrives as a double click; treated as a press, it gives its own
// command on release.
void CPushButton::OnLButtonDblClk(unsigned nFlags, Point pt) { OnLButtonDown(nFlags, pt); }

void CPushButton::OnMouseMove(unsigned, Point pt) {
  // Dragging off the button lifts it and dragging back sinks it again, until the release.
  if (m_bMouseTracking) SetPressed(GetClientRect().Contains(pt));
}

void CPushButton::OnLButtonUp(unsigned, Point pt) {
  if (!m_bMouseTracking) return;
  m_bMouseTracking = false;
  if (GetCapture() == this) ReleaseCapture();
  // Decided before SetPressed clears the flag it reads.
  const bool bClick = m_bPressed && GetClientRect().Contains(pt);
  SetPressed(false);
  if (bClick) Click();
}

void CPushButton::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (nVirtKey == kVkShift) m_bShiftDown = true;
  if (nVirtKey == kVkSpace) {
    m_bSpaceDown = true;
    SetPressed(true);
    return;
  }
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) {
    if (pDlg->HandleDialogKey(nVirtKey, m_bShiftDown)) return;
  }
  CWindow::OnKeyDown(nVirtKey, nRepeat);
}

void CPushButton::OnKeyUp(unsigned nVirtKey) {
  if (nVirtKey == kVkShift) m_bShiftDown = false;
  // A Space that went down in another window and is released here does nothing.
  if (nVirtKey == kVkSpace && m_bSpaceDown) {
    m_bSpaceDown = false;
    const bool bClick = m_bPressed && !m_bMouseTracking;
    if (!m_bMouseTracking) SetPressed(false);
    if (bClick) Click();
    return;
  }
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) {
    if (pDlg->HandleDialogKeyUp(nVirtKey)) return;
  }
  CWindow::OnKeyUp(nVirtKey);
}

void CPushButton::OnChar(unsigned nChar) {
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) {
    if (pDlg->HandleDialogChar(nChar)) return;
  }
  CWindow::OnChar(nChar);
}

void CPushButton::OnSetFocus(CWindow* pOldFocus) {
  m_bFocused = true;
  Invalidate();
  if (auto* pDlg = dynamic_cast<CDialogWindow*>(GetParent())) pDlg->ControlFocused(this);
  CWindow::OnSetFocus(pOldFocus);
}

void CPushButton::OnKillFocus(CWindow* pNewFocus) {
  m_bFocused = false;
  // The key releases will go to another window, so both key flags are dropped here; a mouse press
  // carries on.
  m_bSpaceDown = false;
  m_bShiftDown = false;
  if (!m_bMouseTracking) SetPressed(false);
  Invalidate();
  CWindow::OnKillFocus(pNewFocus);
}

void CPushButton::OnSetCursor() { SetCursor(CursorShape::kArrow); }
