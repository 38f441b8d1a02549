// The message loop (main and modal) and the routing of input.
#include <cstdlib>

#include "CDesktopImpl.h"

namespace {
constexpr std::int64_t kDoubleClickMs = 500;
constexpr int kDoubleClickHalfBox = 2;  // the 4 x 4 box around the first press
}  // namespace

// A null frame is the main loop, which ends only by quitting. For a modal loop the registry is
// asked before the window pointer is followed, since the window may have been destroyed and its
// object freed.
bool CDesktop::Impl::LoopDone(const ModalFrame* pFrame) const {
  if (m_bQuitting) return true;
  if (!pFrame) return false;
  return pFrame->m_bEnded || Lookup(pFrame->m_hWnd) != pFrame->m_pWnd || pFrame->m_pWnd->m_bDestroying;
}

bool CDesktop::Impl::DeliverPosted() {
  if (m_queue.empty()) return false;
  Posted msg = m_queue.front();
  // Removed before the handler runs: the handler may start a nested loop, which must go on with
  // the next message and not deliver this one again.
  m_queue.pop_front();
  CWindow* pWnd = Lookup(msg.m_hWnd);
  if (!pWnd || pWnd->m_bDestroying) return true;  // its window is gone: dropped
  Dispatch([&] { pWnd->OnCommand(msg.m_nCommand); });
  return true;
}

// Every step that did some work starts the turn over, so whatever a handler posts or invalidates
// is dealt with before lower-ranking work gets its chance.
int CDesktop::Impl::RunLoop(ModalFrame* pFrame) {
  while (!LoopDone(pFrame)) {
    // Posted messages first, then paint, then input, then timers.
    if (DeliverPosted()) continue;
    if (HasInvalid()) {
      PaintAll();
      continue;
    }
    MarkDueTimers();
    Present();
    // A task may have posted a command or invalidated a window, so look again before blocking in
    // the wait.
    if (RunAfterPresentTasks()) continue;
    InputEvent ev;
    // With a timer pending the deadline is now, which turns the wait into a poll: waiting input is
    // dispatched first, and the timer gets its turn only when a poll finds none.
    std::int64_t nDeadline = HasPendingTimer() ? m_backend.NowMs() : NextDeadline();
    if (m_backend.WaitEvent(ev, nDeadline)) {
      DispatchInput(ev);
      continue;
    }
    if (m_backend.IsInputEnded()) {
      m_desk.Quit(m_nExitCode);
      continue;
    }
    // Time has passed during the wait, so newly due timers are marked first. One is delivered per
    // turn, which lets the painting it causes happen before the next timer.
    MarkDueTimers();
    DeliverOneTimer();
  }
  return pFrame ? pFrame->m_nResult : m_nExitCode;
}

CWindow* CDesktop::Impl::Modal() const {
  // Innermost first. A frame already ended is skipped although its loop may still be unwinding, so
  // input passes to the modal window outside it.
  for (auto it = m_arrModal.rbegin(); it != m_arrModal.rend(); ++it) {
    CWindow* p = Lookup((*it)->m_hWnd);
    if (p == (*it)->m_pWnd && !(*it)->m_bEnded) return p;
  }
  return nullptr;
}

bool CDesktop::Impl::AcceptsInput(const CWindow* pWnd) const {
  if (!IsLive(pWnd)) return false;
  CWindow* pModal = Modal();
  return !pModal || IsInTree(pWnd, pModal);
}

// Focus left outside the running modal window is ignored: with the focus still in the main window
// and a dialog open, keys go to the dialog itself. The active window gets them only when there is
// neither a usable focus nor a modal window.
CWindow* CDesktop::Impl::KeyTarget() const {
  CWindow* pModal = Modal();
  if (IsLive(m_pFocus) && (!pModal || IsInTree(m_pFocus, pModal))) return m_pFocus;
  if (pModal) return pModal;
  return IsLive(m_pActive) ? m_pActive : nullptr;
}

void CDesktop::Impl::DispatchInput(const InputEvent& ev) {
  switch (ev.m_kind) {
    case InputKind::kKeyDown:
    case InputKind::kKeyUp:
    case InputKind::kChar:
    case InputKind::kText:
      DispatchKey(ev);
      break;
    case InputKind::kMouseDown:
    case InputKind::kMouseUp:
    case InputKind::kMouseMove:
      DispatchMouse(ev);
      break;
    case InputKind::kMouseWheel:
      DispatchWheel(ev);
      break;
    case InputKind::kCloseRequest:
      OnCloseRequest();
      break;
    case InputKind::kFocusOut:
      // Keys let go elsewhere never come back as releases.
      m_keysDown.reset();
      if (m_bAppActive && IsLive(m_pActive)) {
        m_bAppActive = false;
        CWindow* p = m_pActive;
        Dispatch([&] { p->OnActivate(false); });
      }
      m_bAppActive = false;
      break;
    case InputKind::kFocusIn:
      if (!m_bAppActive && IsLive(m_pActive)) {
        m_bAppActive = true;
        CWindow* p = m_pActive;
        Dispatch([&] { p->OnActivate(true); });
      }
      m_bAppActive = true;
      break;
  }
}

bool CDesktop::Impl::TakeAccelerator(const InputEvent& ev) {
  const bool bAlt = (ev.m_nFlags & kKeyAltHeld) != 0;
  bool bTaken = false;
  if (m_pAccelerators != nullptr && Modal() == nullptr) {
    IKeyAccelerators* p = m_pAccelerators;
    Dispatch([&] { bTaken = p->OnAcceleratorKey(ev.m_nVirtKey, bAlt); });
  }
  m_bSwallowChar = bTaken;
  // With no box up an Alt chord is a menu key, taken or not; a box up takes
  // its own (Alt+Down opens a drop-down list).
  return bTaken || (bAlt && Modal() == nullptr);
}

void CDesktop::Impl::DispatchKey(const InputEvent& ev) {
  if (ev.m_nVirtKey < m_keysDown.size() && ev.m_kind == InputKind::kKeyDown) m_keysDown.set(ev.m_nVirtKey);
  if (ev.m_nVirtKey < m_keysDown.size() && ev.m_kind == InputKind::kKeyUp) m_keysDown.reset(ev.m_nVirtKey);
  if (ev.m_kind == InputKind::kKeyDown && TakeAccelerator(ev)) return;
  if (ev.m_kind == InputKind::kChar && m_bSwallowChar) {
    m_bSwallowChar = false;
    return;
  }
  CWindow* pWnd = KeyTarget();
  if (!pWnd) return;
  switch (ev.m_kind) {
    case InputKind::kKeyDown:
      Dispatch([&] { pWnd->OnKeyDown(ev.m_nVirtKey, 1); });
      break;
    case InputKind::kKeyUp:
      Dispatch([&] { pWnd->OnKeyUp(ev.m_nVirtKey); });
      break;
    case InputKind::kChar:
      Dispatch([&] { pWnd->OnChar(ev.m_nChar); });
      break;
    default:
      if (pWnd->WantsTextInput()) Dispatch([&] { pWnd->OnTextInput(ev.m_strText); });
      break;
  }
}

void CDesktop::Impl::DispatchMouse(const InputEvent& ev) {
  // A capturing window gets the mouse even when the pointer is outside it, but the test below
  // still shuts it out if it is not part of the running modal window.
  CWindow* pWnd = IsLive(m_pCapture) ? m_pCapture : HitTest(ev.m_pt);
  if (!pWnd || !AcceptsInput(pWnd)) return;
  WindowHandle h = pWnd->m_hWnd;
  Point pt = pWnd->ScreenToClient(ev.m_pt);
  unsigned nFlags = ev.m_nFlags;
  if (pWnd != m_pCapture && ev.m_kind != InputKind::kMouseUp) {
    Dispatch([&] { pWnd->OnSetCursor(); });
    // The cursor handler may have destroyed the window. The handle lookup comes first because pWnd
    // may no longer be followed.
    if (Lookup(h) != pWnd || pWnd->m_bDestroying) return;
  }
  switch (ev.m_kind) {
    case InputKind::kMouseMove:
      Dispatch([&] { pWnd->OnMouseMove(nFlags, pt); });
      break;
    case InputKind::kMouseUp:
      Dispatch([&] { pWnd->OnLButtonUp(nFlags, pt); });
      break;
    default: {
      // Clicking another top-level window brings it forward, as the window
      // system does (not while a modal window holds the input).
      CWindow* pTop = TopLevelOf(pWnd);
      if (pTop != m_pActive && !Modal()) {
        Activate(pTop);
        if (Lookup(h) != pWnd || pWnd->m_bDestroying) return;
      }
      std::int64_t nNow = m_backend.NowMs();
      // Both limits are inclusive: presses at 1000 ms on (100,100) and 1500 ms on (102,98) make a
      // double click, while 1501 ms or x = 103 does not.
      bool bDouble = pWnd->m_bDoubleClicks && m_hLastDown == h && nNow - m_nLastDownMs <= kDoubleClickMs &&
                     std::abs(ev.m_pt.x - m_ptLastDown.x) <= kDoubleClickHalfBox &&
                     std::abs(ev.m_pt.y - m_ptLastDown.y) <= kDoubleClickHalfBox;
      if (bDouble) {
        m_hLastDown = 0;  // a third press starts over
        Dispatch([&] { pWnd->OnLButtonDblClk(nFlags, pt); });
      } else {
        // Stored before the handler runs, since the handler may start a nested loop that
        // dispatches further presses.
        m_hLastDown = h;
        m_nLastDownMs = nNow;
        m_ptLastDown = ev.m_pt;
        Dispatch([&] { pWnd->OnLButtonDown(nFlags, pt); });
      }
      break;
    }
  }
}

void CDesktop::Impl::DispatchWheel(const InputEvent& ev) {
  // The wheel scrolls what lies under the pointer, not what has the focus.
  CWindow* pWnd = IsLive(m_pCapture) ? m_pCapture : HitTest(ev.m_pt);
  if (!pWnd || !AcceptsInput(pWnd)) return;
  // Unlike the other mouse handlers, this one receives the point in screen coordinates.
  Dispatch([&] { pWnd->OnMouseWheel(ev.m_nFlags, ev.m_nWheel, ev.m_pt); });
}

void CDesktop::Impl::OnCloseRequest() {
  // While a modal window runs, its caller is on the stack inside windows the
  // close would tear down: end every loop instead and let the program shut
  // down in its own order.
  if (!Modal() && IsLive(m_pMain)) m_pMain->SendClose();
  // Runs whether or not the main window went away on SendClose. Passing the current code keeps one
  // already set.
  m_desk.Quit(m_nExitCode);
}
