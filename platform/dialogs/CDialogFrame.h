#pragma once
// The top-level window around a dialog's client area: the border of a modal
// frame (or the thin border of a captioned one), the caption bar with the
// title and the close box, and dragging by the caption. The dialog itself is
// its only child.
#include "../core/CWindow.h"

class CDialogWindow;

class CDialogFrame : public CWindow {
 public:
  explicit CDialogFrame(CDialogWindow& dlg);

  // Widths of the frame around the client area, from the dialog's template.
  int BorderWidth() const;
  int CaptionHeight() const;  // 0 without a caption; includes the line below it
  // The frame that holds a client area of szClient.
  Size OuterSize(Size szClient) const;
  // The client area inside a frame of size szOuter, in frame coordinates.
  Rect ClientRectFor(Size szOuter) const;

  // Frame coordinates.
  Rect CaptionRect() const;
  Rect CloseBoxRect() const;
  bool HasCloseBox() const;
  bool IsActive() const { return m_bActive; }

 protected:
  void OnPaint(CPainter& dc) override;
  // The arrow, as over every part of a dialog but its text fields.
  void OnSetCursor() override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnLButtonDblClk(unsigned nFlags, Point pt) override;
  void OnMouseMove(unsigned nFlags, Point pt) override;
  void OnActivate(bool bActive) override;
  void OnClose() override;

 private:
  void PaintBorder(CPainter& dc);
  void PaintCaption(CPainter& dc);
  void PaintCloseBox(CPainter& dc);

  CDialogWindow& m_dlg;
  bool m_bActive = true;
  bool m_bCloseTracking = false;  // the button went down on the close box
  bool m_bClosePressed = false;   // ... and the mouse is still over it
  bool m_bDragging = false;
  Point m_ptDragStart;            // screen point where the caption was taken
  Rect m_rcDragStart;
};
