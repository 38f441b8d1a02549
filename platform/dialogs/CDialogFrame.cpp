/*
 * Draws a dialog's frame and turns mouse input on it into moves and close requests. Every measure
 * comes from the template's flags through BorderWidth and CaptionHeight, which sizing, painting
 * and hit tests share. A press starts either tracking of the close box or a drag, holds the mouse
 * capture, and ends with the button's release. The frame does not move or close itself but asks
 * the dialog, which keeps both windows in step.
 */
#include "CDialogFrame.h"

#include <algorithm>

#include "CDialogWindow.h"

namespace {

constexpr int kModalFrameWidth = 3;  // raised edge and one line of face
constexpr int kThinBorderWidth = 1;
constexpr int kCaptionBarHeight = 18;
constexpr int kCloseBoxWidth = 16;
constexpr int kCloseBoxHeight = 14;

// Classic caption colours, a gradient from left to right.
constexpr Color kActiveCaptionLeft = Rgb(0x00, 0x00, 0x80);
constexpr Color kActiveCaptionRight = Rgb(0x10, 0x84, 0xD0);
constexpr Color kInactiveCaptionLeft = Rgb(0x80, 0x80, 0x80);
constexpr Color kInactiveCaptionRight = Rgb(0xB5, 0xB5, 0xB5);
constexpr Color kActiveCaptionText = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kInactiveCaptionText = Rgb(0xC0, 0xC0, 0xC0);

Color Blend(Color a, Color b, int nPos, int nSpan) {
  if (nSpan <= 0) return a;
  // Position 0 gives a and position nSpan gives b; halfway through a span of 200, green going from
  // 0 to 132 is 132 * 100 / 200 = 66.
  auto mix = [&](int ca, int cb) { return ca + (cb - ca) * nPos / nSpan; };
  return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

const CTextFont& CaptionFont() {
  static const CTextFont font = SongFont(12, 700);
  return font;
}

}  // namespace

CDialogFrame::CDialogFrame(CDialogWindow& dlg) : m_dlg(dlg) {}

int CDialogFrame::BorderWidth() const {
  const DialogTemplate& t = m_dlg.GetTemplate();
  // The modal frame wins when the template asks for both it and a caption.
  if (t.m_bModalFrame) return kModalFrameWidth;
  if (t.m_bCaption) return kThinBorderWidth;
  return 0;
}

int CDialogFrame::CaptionHeight() const { return m_dlg.GetTemplate().m_bCaption ? kCaptionBarHeight + 1 : 0; }

Size CDialogFrame::OuterSize(Size szClient) const {
  const int b = BorderWidth();
  // A client area of 200 x 100 with modal frame and caption needs 206 x 125: 3 on each side, plus
  // 19 for the caption and its line. ClientRectFor undoes this and gives {3, 22, 203, 122}.
  return {szClient.cx + 2 * b, szClient.cy + 2 * b + CaptionHeight()};
}

Rect CDialogFrame::ClientRectFor(Size szOuter) const {
  const int b = BorderWidth();
  Rect rc{b, b + CaptionHeight(), szOuter.cx - b, szOuter.cy - b};
  // A frame smaller than its own borders gives an empty client area, not an inverted one.
  if (rc.right < rc.left) rc.right = rc.left;
  if (rc.bottom < rc.top) rc.bottom = rc.top;
  return rc;
}

Rect CDialogFrame::CaptionRect() const {
  if (!m_dlg.GetTemplate().m_bCaption) return {};
  const int b = BorderWidth();
  return {b, b, GetClientRect().right - b, b + kCaptionBarHeight};
}

bool CDialogFrame::HasCloseBox() const {
  const DialogTemplate& t = m_dlg.GetTemplate();
  return t.m_bCaption && t.m_bSysMenu;
}

Rect CDialogFrame::CloseBoxRect() const {
  if (!HasCloseBox()) return {};
  const Rect cap = CaptionRect();
  const int top = cap.top + (kCaptionBarHeight - kCloseBoxHeight) / 2;
  return {cap.right - 2 - kCloseBoxWidth, top, cap.right - 2, top + kCloseBoxHeight};
}

void CDialogFrame::OnPaint(CPainter& dc) {
  // The order matters: for a modal frame PaintBorder fills the whole window, and the close box
  // lies on top of the caption's gradient.
  PaintBorder(dc);
  PaintCaption(dc);
  PaintCloseBox(dc);
}

void CDialogFrame::PaintBorder(CPainter& dc) {
  const Rect rc = GetClientRect();
  const int b = BorderWidth();
  if (b == 0) return;
  if (b == kThinBorderWidth) {
    dc.FillRect({rc.left, rc.top, rc.right, rc.top + 1}, kColor3dDarkShadow);
    dc.FillRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, kColor3dDarkShadow);
    dc.FillRect({rc.left, rc.top, rc.left + 1, rc.bottom}, kColor3dDarkShadow);
    dc.FillRect({rc.right - 1, rc.top, rc.right, rc.bottom}, kColor3dDarkShadow);
    return;
  }
  dc.FillRect(rc, kColor3dFace);
  dc.DrawEdge(rc, kEdgeRaisedOuter | kEdgeRaisedInner);
}

void CDialogFrame::PaintCaption(CPainter& dc) {
  const Rect cap = CaptionRect();
  if (cap.IsEmpty()) return;
  // The line between the caption and the client area.
  dc.FillRect({cap.left, cap.bottom, cap.right, cap.bottom + 1}, kColor3dFace);
  const Color left = m_bActive ? kActiveCaptionLeft : kInactiveCaptionLeft;
  const Color right = m_bActive ? kActiveCaptionRight : kInactiveCaptionRight;
  // Bands of a few pixels are enough for a smooth-looking gradient.
  constexpr int kBand = 4;
  for (int x = cap.left; x < cap.right; x += kBand) {
    // Each band takes the colour at its left edge, and the last one is cut at the caption's end.
    dc.FillRect({x, cap.top, std::min(x + kBand, cap.right), cap.bottom}, Blend(left, right, x - cap.left, cap.Width()));
  }
  Rect rcText{cap.left + 4, cap.top, cap.right - 4, cap.bottom};
  if (HasCloseBox()) rcText.right = CloseBoxRect().left - 2;
  dc.DrawText(rcText, m_dlg.GetTemplate().m_strCaption, CaptionFont(), kDtLeft | kDtVCenter | kDtSingleLine | kDtNoPrefix,
              m_bActive ? kActiveCaptionText : kInactiveCaptionText);
}

void CDialogFrame::PaintCloseBox(CPainter& dc) {
  const Rect box = CloseBoxRect();
  if (box.IsEmpty()) return;
  dc.FillRect(box, kColor3dFace);
  if (m_bClosePressed) {
    dc.DrawEdge(box, kEdgeSunkenOuter | kEdgeSunkenInner);
  } else {
    dc.DrawEdge(box, kEdgeRaisedOuter | kEdgeRaisedInner);
  }
  // The cross: two diagonals two pixels thick, 8 wide and 7 high.
  const int nShift = m_bClosePressed ? 1 : 0;
  const int x0 = box.left + 4 + nShift;
  const int y0 = box.top + 3 + nShift;
  // Each row draws two pixels of both diagonals: row 0 covers columns 0-1 and 6-7, in row 3 both
  // meet at 3-4, and row 6 mirrors row 0.
  for (int i = 0; i < 7; ++i) {
    dc.FillRect({x0 + i, y0 + i, x0 + i + 2, y0 + i + 1}, kColor3dDarkShadow);
    dc.FillRect({x0 + 6 - i, y0 + i, x0 + 8 - i, y0 + i + 1}, kColor3dDarkShadow);
  }
}

void CDialogFrame::OnLButtonDown(unsigned, Point pt) {
  // Tested before the caption, which contains the box; otherwise a press on it would start a drag.
  if (CloseBoxRect().Contains(pt)) {
    m_bCloseTracking = m_bClosePressed = true;
    SetCapture();
    InvalidateRect(CloseBoxRect());
    return;
  }
  if (CaptionRect().Contains(pt)) {
    m_bDragging = true;
    // Kept in screen coordinates, because the frame's own coordinates move along with it during
    // the drag.
    m_ptDragStart = ClientToScreen(pt);
    m_rcDragStart = GetWindowRect();
    SetCapture();
  }
}

// The second press of a quick pair arrives here, and must still work the close box or take the
// caption.
void CDialogFrame::OnLButtonDblClk(unsigned nFlags, Point pt) { OnLButtonDown(nFlags, pt); }

void CDialogFrame::OnMouseMove(unsigned, Point pt) {
  if (m_bCloseTracking) {
    // Leaving the box raises it again and returning presses it, so a release outside cancels the
    // close.
    const bool bOver = CloseBoxRect().Contains(pt);
    if (bOver != m_bClosePressed) {
      m_bClosePressed = bOver;
      InvalidateRect(CloseBoxRect());
    }
    return;
  }
  if (m_bDragging) {
    const Point ptScreen = ClientToScreen(pt);
    // Adds the whole way since the press to the starting rectangle: taken at (100, 50) with the
    // mouse now at (130, 45), the frame stands 30 right of and 5 above its start.
    m_dlg.SetWindowPos(m_rcDragStart.Offset(ptScreen.x - m_ptDragStart.x, ptScreen.y - m_ptDragStart.y));
  }
}

void CDialogFrame::OnLButtonUp(unsigned, Point pt) {
  if (GetCapture() == this) ReleaseCapture();
  m_bDragging = false;
  if (!m_bCloseTracking) return;
  m_bCloseTracking = false;
  const bool bClose = m_bClosePressed && CloseBoxRect().Contains(pt);
  m_bClosePressed = false;
  InvalidateRect(CloseBoxRect());
  // Comes last, when the capture is released and the flags are cleared, so nothing here touches
  // the frame after the request.
  if (bClose) m_dlg.SendClose();
}

void CDialogFrame::OnActivate(bool bActive) {
  // Runs even when the frame already counts as active, so the focus is put back on each
  // activation.
  if (bActive) m_dlg.RestoreFocus();
  // While a field's list is dropped the caption keeps its active colours, as the user is still
  // working in this dialog.
  if (!bActive && m_dlg.HasDroppedList()) return;
  if (bActive == m_bActive) return;
  m_bActive = bActive;
  InvalidateRect(CaptionRect());
}

void CDialogFrame::OnClose() {
  // The window system's close request for the frame is the dialog's close box.
  m_dlg.SendClose();
}

void CDialogFrame::OnSetCursor() { SetCursor(CursorShape::kArrow); }
