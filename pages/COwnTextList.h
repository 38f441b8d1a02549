#pragma once
// The learner's own texts on the free practice page: a heading, the titles
// of the course's texts (the one in practice marked), and two buttons, to
// paste a new text from the clipboard and to delete the marked one. A click
// on a title, or on a button, is posted to the parent as a command of its
// own; the wheel scrolls a list longer than the panel. It never keeps the
// keyboard focus. Where the page has no room for that much (the Wubi page
// of a small screen, whose list is longer), the panel is one button that
// opens the same list in a box of its own.
#include <string>
#include <vector>

#include "platform/core/CWindow.h"

class COwnTextList : public CWindow {
 public:
  // Posted to the parent.
  static constexpr int kTextChosen = 180;  // GetChosen() names the title clicked
  static constexpr int kPasteText = 181;
  static constexpr int kDeleteText = 182;
  static constexpr int kOpenShelf = 183;  // the button of a panel too low for the list

  static constexpr int kHeadHeight = 20;
  static constexpr int kItemHeight = 18;
  static constexpr int kButtonHeight = 22;
  static constexpr int kMargin = 6;
  // The heights of the whole panel with one title, and of its button alone.
  static constexpr int kFullHeight = kHeadHeight + kItemHeight + kButtonHeight + 2 * kMargin;
  static constexpr int kLeastHeight = kButtonHeight;

  bool Create(CWindow* pParent, const Rect& rc);

  // Titles, GBK.
  void SetTitles(std::vector<std::string> arrTitles);
  int GetCount() const { return static_cast<int>(m_arrTitles.size()); }
  const std::string& GetTitle(int n) const { return m_arrTitles[static_cast<std::size_t>(n)]; }
  // The text in practice (-1: none); scrolled into view.
  void SetCurSel(int n);
  int GetCurSel() const { return m_nSelected; }
  // The title the last click chose.
  int GetChosen() const { return m_nChosen; }
  int GetFirstVisible() const { return m_nFirst; }
  // Too low for the list: the panel is its button.
  static bool IsCompact(Size client) { return client.cy < kFullHeight; }
  bool IsCompact() const { return IsCompact(ClientSize()); }

  // In client coordinates of a panel of that size: row n of the titles on
  // view (n counted from the first visible), and the two buttons.
  static Rect ItemRectIn(Size client, int nRow);
  static Rect PasteRectIn(Size client);
  static Rect DeleteRectIn(Size client);
  static int VisibleRowsIn(Size client);
  Rect ItemRect(int nRow) const { return ItemRectIn(ClientSize(), nRow); }
  Rect PasteRect() const { return PasteRectIn(ClientSize()); }
  Rect DeleteRect() const { return DeleteRectIn(ClientSize()); }
  int VisibleRows() const { return VisibleRowsIn(ClientSize()); }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnMouseWheel(unsigned nFlags, int nDelta, Point ptScreen) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  enum class Press { kNone, kItem, kPaste, kDelete };
  Size ClientSize() const { return {GetClientRect().Width(), GetClientRect().Height()}; }
  void ScrollTo(int nFirst);
  // The title as wide as the row, cut with an ellipsis.
  static std::string Fitted(const std::string& gbkTitle, int nWidth);

  CWindow* m_pParent = nullptr;
  std::vector<std::string> m_arrTitles;
  int m_nSelected = -1;
  int m_nChosen = -1;
  int m_nFirst = 0;
  Press m_press = Press::kNone;
  int m_nPressedItem = -1;
};
