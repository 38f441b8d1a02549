#pragma once
// An editable drop-down list: a one-line edit field with a drop button, and a
// list of strings (kept in the order they are added) that drops down below the
// field. The field takes typed characters and input-method text and never
// splits a double-byte character; Up and Down choose the previous or next
// string, Alt+Down or F4 or the drop button show the list, the mouse chooses
// in it. Without its drop button it is a plain one-line edit field.
#include <memory>
#include <string>
#include <vector>

#include "../core/CWindow.h"
#include "../gfx/CTextFont.h"
#include "CGbkEditBuffer.h"
#include "IWindowText.h"

class CComboList;

class CComboField : public CWindow, public IWindowText {
 public:
  CComboField();
  ~CComboField() override;

  // rc is the field; nDroppedHeight the height of the list when it drops.
  bool Create(CWindow* pParent, const Rect& rc, int nId, const CTextFont& font, int nDroppedHeight = 0);
  void DestroyWindow() override;

  // Appends a string (a sorted list inserts it in order, without regard to
  // case); returns its index.
  int AddString(const std::string& gbk);
  void SetSorted(bool bSorted) { m_bSorted = bSorted; }
  // Off: no drop button and no list, a plain edit field (before Create).
  void SetDropButton(bool bOn) { m_bDropButton = bOn; }
  // The most bytes the field takes (0: no limit); typing stops there, never
  // inside a double-byte character.
  void SetLimitText(int nBytes) { m_nLimit = nBytes; }
  int GetCount() const { return static_cast<int>(m_arrItems.size()); }
  std::string GetLBText(int nIndex) const;
  void ResetContent();
  // -1: none.
  int GetCurSel() const { return m_nCurSel; }
  // Chooses a string and puts it in the field, selected (-1 clears the choice
  // and leaves the text).
  void SetCurSel(int nIndex);

  std::string GetWindowText() const override { return m_edit.GetText(); }
  void SetWindowText(const std::string& gbk) override;
  void SelectAll();
  const CGbkEditBuffer& GetEditBuffer() const { return m_edit; }

  void ShowDropDown(bool bShow);
  bool GetDroppedState() const;
  // The list's rectangle on the screen when it drops.
  Rect GetDroppedRect() const;
  int GetItemHeight() const;
  int GetDroppedHeight() const { return m_nDroppedHeight; }
  void SetDroppedHeight(int nHeight) { m_nDroppedHeight = nHeight; }

  // --- used by the list ---
  void OnListChoice(int nIndex);  // a click chose a string; the list closes
  const std::vector<std::string>& Items() const { return m_arrItems; }
  const CTextFont& GetFont() const { return m_font; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnLButtonDblClk(unsigned nFlags, Point pt) override;
  void OnMouseMove(unsigned nFlags, Point pt) override;
  void OnSetCursor() override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnChar(unsigned nChar) override;
  void OnTextInput(const std::string& gbk) override;
  bool WantsTextInput() const override { return true; }
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnKillFocus(CWindow* pNewFocus) override;
  void OnDestroy() override;

 private:
  Rect EditRect() const;    // the text area, inside the sunken border
  Rect ButtonRect() const;  // the drop button
  int TextX(int nByte) const;  // client x of the boundary before byte nByte
  int ByteAtX(int x) const;
  void ScrollToCaret();
  void UpdateCaret();
  void TextChanged();  // after an edit: the choice is forgotten, the field redrawn
  void Choose(int nIndex);
  void InsertTyped(const std::string& gbk);
  void Step(int nDelta);  // Up / Down: the previous or next string
  void MouseWhileDropped(Point ptScreen, bool bDown, bool bUp);

  CGbkEditBuffer m_edit;
  std::vector<std::string> m_arrItems;
  std::unique_ptr<CComboList> m_pList;
  CTextFont m_font;
  int m_nCurSel = -1;
  int m_nDroppedHeight = 0;
  int m_nScrollX = 0;    // pixels of text scrolled out on the left
  unsigned m_nPendingLead = 0;  // a lead byte typed on its own, waiting for its trail
  bool m_bSorted = false;
  bool m_bDropButton = true;
  int m_nLimit = 0;
  bool m_bFocused = false;
  bool m_bSelecting = false;    // dragging a selection in the field
  bool m_bButtonDown = false;   // the drop button is held
  bool m_bAltDown = false;
  bool m_bShiftDown = false;
  bool m_bOpenedByPress = false;  // the press that dropped the list is still held
};
