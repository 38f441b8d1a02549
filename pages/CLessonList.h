#pragma once
// The bitmap list of the lesson pages: a column of texts over a background
// picture, the selected item marked by a highlight picture XORed into the
// screen. A release after a press inside it posts the control id to the
// parent, a double-click posts 135; it never captures the mouse and never
// keeps the keyboard focus.
#include <string>
#include <vector>

#include "platform/core/CWindow.h"

class CLessonList : public CWindow {
 public:
  static constexpr int kHighlightBitmap = 372;
  static constexpr int kLeftMargin = 15;
  static constexpr int kTopMargin = 20;
  static constexpr int kItemHeight = 20;

  CLessonList() = default;

  void AddString(const std::string& strItem);
  bool Create(CWindow* pParent, int nId, const Rect& rc, int nBitmapId);

  // nItem is 1-based (the item's number, not its index).
  void SetCurSel(int nItem);
  int GetCurSel() const { return m_nSelected; }
  int GetCount() const { return static_cast<int>(m_arrItems.size()); }
  int GetHighlighted() const { return m_nHighlighted; }
  bool IsPressed() const { return m_bPressed; }

  // Item i in client coordinates, for the current item width.
  Rect ItemRect(int i) const;
  // Where the text of item i is drawn: from inside the item to the list's
  // inner edge, so a text wider than the highlight ("指法练习20:") is not cut.
  Rect TextRect(int i) const;
  static CTextFont ItemFont();

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnLButtonDblClk(unsigned nFlags, Point pt) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  void DrawItems(CPainter& dc) const;
  void InvertItem(CPainter& dc, int i) const;
  void InvertItemNow(int i);

  CWindow* m_pParent = nullptr;
  int m_nId = 0;
  int m_nBitmapId = 0;
  std::vector<std::string> m_arrItems;
  int m_nSelected = 0;
  int m_nHighlighted = 0;
  bool m_bPressed = false;
  Rect m_rcClient;
  int m_nItemWidth = 110;
};
