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
  struct Stop {
    Rect m_rc;                           // in the page's client coordinates
    std::function<void()> m_fnPress;     // Space, Enter
    std::function<void(int)> m_fnStep;   // Left (-1), Right (+1); empty: as a press
  };
  static constexpr int kFrame = 2;  // the frame's width, outside the stop
  static constexpr int kGap = 2;    // between the stop and the frame
  static constexpr Color kFrameColor = Rgb(0xFF, 0xE0, 0x40);

  void Add(Stop stop) { m_arrStops.push_back(std::move(stop)); }
  void Clear();
  int Count() const { return static_cast<int>(m_arrStops.size()); }
  // The stop in the frame, -1 for none (the frame shows from the first key on).
  int Focus() const { return m_nFocus; }
  void SetFocus(CWindow& page, int nStop);
  // A stop moved (a page laid out again).
  void MoveStop(int nStop, const Rect& rc);

  // A key-down or key-up of the page; true when it was the ring's.
  bool OnKeyDown(CWindow& page, unsigned nVirtKey);
  void OnKeyUp(unsigned nVirtKey);
  // The frame, for the page's paint handler (after everything else).
  void Paint(CPainter& dc) const;
  // Where the frame of a stop lies.
  static Rect FrameRect(const Rect& rcStop) { return rcStop.Deflate(-(kFrame + kGap)); }

 private:
  void Move(CWindow& page, int nBy);

  std::vector<Stop> m_arrStops;
  int m_nFocus = -1;
  bool m_bShift = false;
};
