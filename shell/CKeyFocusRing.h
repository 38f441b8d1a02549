#pragma once
// Keyboard operation of the controls of a page that keeps the keyboard
// focus itself: Tab and Shift+Tab, or the arrow keys up and down, move a
// frame from one control ("stop") to the next; Space and Enter press the
// control in the frame; Left and Right step a control that has steps (a
// choice among several, a switch). The frame is drawn around the stop on the
// page, outside the control's own window, so it shows whatever the control
// draws. Not a window: the page hands it its keys and its paint.
#include <functional>
#include <vector>

#include "platform/core/CWindow.h"

class CKeyFocusRing {
 public:
  static constexpr int kFrame = 2;  // the frame's width, outside the stop
  static constexpr int kGap = 2;    // between the stop and the frame
  static constexpr Color kFrameColor = Rgb(0xFF, 0xE0, 0x40);

  void Add(const Rect& rc, std::function<void()> fnPress, std::function<void(int)> fnStep = {});
  // A child window of the page (a push button) as a stop, wherever it is
  // and while it exists; fnPress is what its press does.
  void AddWindow(const CWindow& wnd, std::function<void()> fnPress);
  void Clear();
  int Count() const { return static_cast<int>(m_arrStops.size()); }
  // The stop in the frame, -1 for none (the frame shows from the first key on).
  int Focus() const { return m_nFocus; }
  void SetFocus(CWindow& page, int nStop);
  // A stop moved (a page laid out again).
  void MoveStop(int nStop, const Rect& rc);

  // A key-down or key-up of the page; true when it was the ring's.
  bool OnKeyDown(CWindow& page, unsigned nVirtKey);
  // Whether Shift is down is asked of the desktop, which forgets the keys
  // held when the window loses the keyboard (their releases go elsewhere):
  // nothing to note here.
  void OnKeyUp(unsigned) {}
  // The frame, for the page's paint handler (after everything else).
  void Paint(CPainter& dc) const;
  // Where the frame of a stop lies.
  static Rect FrameRect(const Rect& rcStop) { return rcStop.Deflate(-(kFrame + kGap)); }

 private:
  struct Stop {
    Rect m_rc;                           // in the page's client coordinates
    std::function<void()> m_fnPress;     // Space, Enter
    std::function<void(int)> m_fnStep;   // Left (-1), Right (+1); empty: as a press
    // A control that comes and goes: where it is now, and whether it is
    // there at all (empty: always, at m_rc). The frame passes over one
    // that is not there.
    std::function<Rect()> m_fnRect;
    std::function<bool()> m_fnShown;
  };
  void Move(CWindow& page, int nBy);
  bool IsShown(int nStop) const;
  Rect StopRect(int nStop) const;

  std::vector<Stop> m_arrStops;
  int m_nFocus = -1;
};
