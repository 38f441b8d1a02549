#pragma once
// An on/off switch of the settings page: one of two pictures, flipped by a
// press. Dragging out of it before the release flips it back, so a press the
// learner thinks better of changes nothing. The settings page reads its
// state when it closes; a page that acts on every change asks for a command.
#include "platform/core/CWindow.h"

class CToggleButton : public CWindow {
 public:
  // Its window class reports double clicks apart, and the switch ignores
  // them: a quick double click flips it once.
  bool Create(CWindow* pParent, int nId, const Rect& rc);
  // Turns the switch on, showing nOn.
  void SetImages(int nOn, int nOff);
  void SetState(bool bOn);
  int GetState() const { return m_nState; }
  int GetShown() const { return m_nCurrent; }
  // Posts nCommand to the parent whenever the mouse flips the switch (0: nothing).
  void SetNotify(int nCommand) { m_nNotify = nCommand; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnMouseMove(unsigned nFlags, Point pt) override;

 private:
  void Flip();
  void StopHolding();

  Rect m_rcClient;
  int m_nOnImage = 0;
  int m_nOffImage = 0;
  int m_nCurrent = 0;
  int m_nState = 0;
  bool m_bHeld = false;
  bool m_bCaptured = false;
  int m_nNotify = 0;
};
