#pragma once
// A push button in the classic look: raised grey face, sunken while pressed,
// a black frame when it is the button Enter presses, a dotted focus
// rectangle. A click (mouse released inside, or Space) sends its id as a
// command: to its dialog through the dialog manager, to any other parent as a
// posted command.
#include <string>

#include "../core/CWindow.h"
#include "../gfx/CTextFont.h"
#include "IWindowText.h"

class CPushButton : public CWindow, public IWindowText {
 public:
  bool Create(CWindow* pParent, const Rect& rc, int nId, const std::string& gbkText, const CTextFont& font,
              bool bDefault = false);

  std::string GetWindowText() const override { return m_strText; }
  void SetWindowText(const std::string& gbk) override;

  // Draws the default-button frame (the dialog manager moves it with the focus).
  void SetDefaultLook(bool bDefault);
  bool HasDefaultLook() const { return m_bDefaultLook; }
  // Declared the default button by its template.
  bool IsDefaultButton() const { return m_bDefaultButton; }
  bool IsPressed() const { return m_bPressed; }
  // As if clicked: sends the command.
  void Click();

 protected:
  void OnPaint(CPainter& dc) override;
  // The arrow, as over every part of a dialog but its text fields.
  void OnSetCursor() override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnLButtonDblClk(unsigned nFlags, Point pt) override;
  void OnMouseMove(unsigned nFlags, Point pt) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnChar(unsigned nChar) override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnKillFocus(CWindow* pNewFocus) override;

 private:
  void SetPressed(bool bPressed);

  std::string m_strText;
  CTextFont m_font;
  bool m_bDefaultButton = false;
  bool m_bDefaultLook = false;
  bool m_bPressed = false;
  bool m_bMouseTracking = false;  // the left button went down on us
  bool m_bSpaceDown = false;
  bool m_bShiftDown = false;
  bool m_bFocused = false;
};
