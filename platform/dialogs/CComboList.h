#pragma once
// The dropped list of a CComboField: a top-level popup just below the field
// (above it when the screen has no room below). It takes no input itself:
// while it shows, the field holds the mouse capture and hands it the points.
#include "../core/CWindow.h"

class CComboField;

class CComboList : public CWindow {
 public:
  explicit CComboList(CComboField& field);

  // rcScreen: where the list goes; nHot: the string highlighted first.
  bool Open(const Rect& rcScreen, CWindow* pOwner, int nHot);

  int VisibleCount() const;
  int GetTopIndex() const { return m_nTop; }
  void SetTopIndex(int nTop);
  int GetHotItem() const { return m_nHot; }
  // Highlights nItem and scrolls it into view.
  void SetHotItem(int nItem);

  // The string under a screen point, or -1 (also outside the strings' area).
  int ItemAt(Point ptScreen) const;
  // A press at a screen point inside the list: the scroll bar scrolls.
  // True when the point was on the scroll bar.
  bool PressScrollBar(Point ptScreen);
  bool HasScrollBar() const;

 protected:
  void OnPaint(CPainter& dc) override;
  // The arrow, as over every part of a dialog but its text fields.
  void OnSetCursor() override;

 private:
  Rect ItemsRect() const;      // client coordinates, inside the border
  Rect ScrollBarRect() const;  // client coordinates, empty when not needed
  int MaxTop() const;
  void PaintScrollBar(CPainter& dc);

  CComboField& m_field;
  int m_nTop = 0;
  int m_nHot = -1;
};
