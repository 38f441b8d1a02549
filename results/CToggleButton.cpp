/*
 * Painting draws m_nCurrent, and Flip reads the present side from it, so SetState changes picture
 * and state number together. The capture taken on a press keeps mouse moves outside the window
 * coming to OnMouseMove, which can then undo the flip.
 */
#include "CToggleButton.h"

#include "shell/CDibImage.h"

bool CToggleButton::Create(CWindow* pParent, int nId, const Rect& rc) {
  if (!CreateChild(pParent, rc, nId, true)) return false;
  m_rcClient = GetClientRect();
  return true;
}

void CToggleButton::SetImages(int nOn, int nOff) {
  m_nOnImage = nOn;
  m_nOffImage = nOff;
  m_nState = 1;
  m_nCurrent = nOn;
  Invalidate();
}

void CToggleButton::SetState(bool bOn) {
  m_nState = bOn ? 1 : 0;
  m_nCurrent = bOn ? m_nOnImage : m_nOffImage;
  Invalidate();
}

// The side comes from the picture shown, so the two picture numbers must differ. A press dragged
// out posts the command twice, once per flip.
void CToggleButton::Flip() {
  SetState(m_nCurrent != m_nOnImage);
  if (m_nNotify != 0 && GetParent() != nullptr) GetParent()->PostCommand(m_nNotify);
}

void CToggleButton::OnPaint(CPainter& dc) {
  if (m_nCurrent != 0) CDibImage().DrawResourceBitmap(m_nCurrent, dc, m_rcClient);
}

void CToggleButton::OnLButtonDown(unsigned nFlags, Point pt) {
  m_bHeld = true;
  SetCapture();
  m_bCaptured = true;
  Flip();
  CWindow::OnLButtonDown(nFlags, pt);
}

void CToggleButton::StopHolding() {
  m_bHeld = false;
  if (m_bCaptured) {
    m_bCaptured = false;
    ReleaseCapture();
  }
}

void CToggleButton::OnLButtonUp(unsigned nFlags, Point pt) {
  StopHolding();
  CWindow::OnLButtonUp(nFlags, pt);
}

void CToggleButton::OnMouseMove(unsigned nFlags, Point pt) {
  if (m_bHeld && !m_rcClient.Contains(pt)) {
    // Ending the hold first keeps further moves outside from flipping again.
    StopHolding();
    Flip();
  }
  CWindow::OnMouseMove(nFlags, pt);
}
