/*
 * Keeps a list of stops and the index of the one in the frame. OnKeyDown moves the frame through
 * Move and SetFocus, which only mark the old and new places for repainting; the frame itself
 * appears when the page calls Paint. StopRect and IsShown cover both kinds of stop, the fixed
 * rectangle and the child window that is asked anew.
 */
#include "CKeyFocusRing.h"

#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"

void CKeyFocusRing::Clear() {
  m_arrStops.clear();
  // An index kept from the old list could point past the end of the next one.
  m_nFocus = -1;
}

void CKeyFocusRing::Add(const Rect& rc, std::function<void()> fnPress, std::function<void(int)> fnStep) {
  Stop stop;
  stop.m_rc = rc;
  stop.m_fnPress = std::move(fnPress);
  stop.m_fnStep = std::move(fnStep);
  m_arrStops.push_back(std::move(stop));
}

void CKeyFocusRing::AddWindow(const CWindow& wnd, std::function<void()> fnPress) {
  Stop stop;
  stop.m_fnPress = std::move(fnPress);
  // The window is held by reference: it must outlive this stop, or Clear must run before it goes.
  stop.m_fnRect = [&wnd] { return wnd.GetWindowRect(); };
  stop.m_fnShown = [&wnd] { return wnd.IsWindow() && wnd.IsVisible(); };
  m_arrStops.push_back(std::move(stop));
}

bool CKeyFocusRing::IsShown(int nStop) const {
  const Stop& stop = m_arrStops[static_cast<std::size_t>(nStop)];
  return !stop.m_fnShown || stop.m_fnShown();
}

Rect CKeyFocusRing::StopRect(int nStop) const {
  const Stop& stop = m_arrStops[static_cast<std::size_t>(nStop)];
  return stop.m_fnRect ? stop.m_fnRect() : stop.m_rc;
}

void CKeyFocusRing::SetFocus(CWindow& page, int nStop) {
  if (nStop < -1 || nStop >= Count() || nStop == m_nFocus) return;
  // The old place must be marked while m_nFocus still names it. An nStop of -1 passes the check
  // above and just takes the frame away.
  if (m_nFocus >= 0) page.InvalidateRect(FrameRect(StopRect(m_nFocus)));
  m_nFocus = nStop;
  if (m_nFocus >= 0) page.InvalidateRect(FrameRect(StopRect(m_nFocus)));
}

void CKeyFocusRing::MoveStop(int nStop, const Rect& rc) {
  if (nStop < 0 || nStop >= Count()) return;
  m_arrStops[static_cast<std::size_t>(nStop)].m_rc = rc;
}

void CKeyFocusRing::Move(CWindow& page, int nBy) {
  if (Count() == 0) return;
  // The first key shows the frame on the first (or the last) stop; the
  // stops not there now are passed over.
  int n = m_nFocus < 0 ? (nBy > 0 ? -1 : 0) : m_nFocus;
  for (int nTried = 0; nTried < Count(); ++nTried) {
    // Adding Count() keeps the remainder from going negative. With three stops, a first step back
    // starts at 0 and gives (0 - 1 + 3) % 3 = 2, the last one.
    n = (n + (nBy > 0 ? 1 : -1) + Count()) % Count();
    if (IsShown(n)) {
      SetFocus(page, n);
      return;
    }
  }
}

bool CKeyFocusRing::OnKeyDown(CWindow& page, unsigned nVirtKey) {
  if (Count() == 0) return false;
  switch (nVirtKey) {
    case kVkTab:
      Move(page, CDesktop::Get().IsKeyDown(kVkShift) ? -1 : 1);
      return true;
    case kVkDown:
      Move(page, 1);
      return true;
    case kVkUp:
      Move(page, -1);
      return true;
    case kVkLeft:
    case kVkRight:
    case kVkSpace:
    case kVkReturn: {
      // Without a visible frame the key only brings one up; nothing is pressed unseen.
      if (m_nFocus < 0 || !IsShown(m_nFocus)) {
        Move(page, 1);
        return true;
      }
      // A copy: pressing may lay the page out again.
      const Stop stop = m_arrStops[static_cast<std::size_t>(m_nFocus)];
      const int nStep = nVirtKey == kVkLeft ? -1 : 1;
      if ((nVirtKey == kVkLeft || nVirtKey == kVkRight) && stop.m_fnStep) {
        stop.m_fnStep(nStep);
      } else if (stop.m_fnPress) {
        stop.m_fnPress();
      }
      return true;
    }
    default:
      return false;
  }
}

void CKeyFocusRing::Paint(CPainter& dc) const {
  if (m_nFocus < 0 || m_nFocus >= Count() || !IsShown(m_nFocus)) return;
  const Rect rc = FrameRect(StopRect(m_nFocus));
  dc.FillRect({rc.left, rc.top, rc.right, rc.top + kFrame}, kFrameColor);
  dc.FillRect({rc.left, rc.bottom - kFrame, rc.right, rc.bottom}, kFrameColor);
  dc.FillRect({rc.left, rc.top + kFrame, rc.left + kFrame, rc.bottom - kFrame}, kFrameColor);
  dc.FillRect({rc.right - kFrame, rc.top + kFrame, rc.right, rc.bottom - kFrame}, kFrameColor);
}
