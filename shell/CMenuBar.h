#pragma once
// The horizontal menu of a course pane: picture-backed items in white text,
// one of them inverted. A press moves the highlight; the command goes to the
// parent only when the button comes up over the same item.
#include <string>
#include <vector>

#include "platform/core/CWindow.h"

class CMenuBar : public CWindow {
 public:
  static constexpr int kItemWidth = 120;
  static constexpr int kItemHeight = 30;

  void AddItem(const std::string& strGbk);
  // The keys that choose item n (GBK, "F1 K"), shown small in its corner.
  void SetItemKeys(int nIndex, const std::string& strGbk);
  // 1: English look, 0: Wubi look.
  void SetStyle(int nStyle) { m_nStyle = nStyle; }
  // Sets the selection and the highlight without drawing.
  void SetSelected(int nIndex);
  int GetSelected() const { return m_nSel; }
  int GetHighlight() const { return m_nHighlight; }
  int GetCount() const { return m_nCount; }
  bool Create(CWindow* pParent, int nId, const Rect& rc);

  // Item i in client coordinates; items follow each other without gaps.
  static Rect ItemRect(int nIndex);

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  Color BackgroundColor() const;
  int ItemPictureId() const;
  void DrawItem(CPainter& dc, int nIndex) const;
  void InvertItem(CPainter& dc, int nIndex) const;

  CWindow* m_pParent = nullptr;
  int m_nID = 0;
  bool m_bPressed = false;
  int m_nStyle = 1;
  Rect m_rcClient;
  std::vector<std::string> m_arrItems;
  std::vector<std::string> m_arrKeys;
  int m_nCount = 0;
  int m_nHighlight = 0;
  int m_nSel = 0;
};
