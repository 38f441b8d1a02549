// Window timers and the caret's blink.
#include <algorithm>
#include <limits>

#include "CDesktopImpl.h"

namespace {
// The platform's smallest timer interval; a zero interval would spin.
constexpr int kMinTimerMs = 10;
constexpr int kCaretBlinkMs = 530;
}  // namespace

// A timer is keyed by window and id together. Setting it again replaces the interval, restarts the
// countdown from now and drops a firing that was marked but not delivered. An interval of 3, 0 or
// -5 becomes 10.
bool CDesktop::Impl::SetTimer(CWindow* pWnd, int nId, int nIntervalMs) {
  if (m_bTimersFail || !IsLive(pWnd)) return false;
  int nInterval = std::max(nIntervalMs, kMinTimerMs);
  std::int64_t nDue = m_backend.NowMs() + nInterval;
  for (Timer& t : m_arrTimers) {
    if (t.m_pWnd == pWnd && t.m_nId == nId) {
      t.m_nInterval = nInterval;
      t.m_nDue = nDue;
      t.m_bPending = false;
      return true;
    }
  }
  Timer t;
  t.m_pWnd = pWnd;
  t.m_hWnd = pWnd->m_hWnd;
  t.m_nId = nId;
  t.m_nInterval = nInterval;
  t.m_nDue = nDue;
  m_arrTimers.push_back(t);
  return true;
}

void CDesktop::Impl::KillTimer(CWindow* pWnd, int nId) {
  std::erase_if(m_arrTimers, [&](const Timer& t) { return t.m_pWnd == pWnd && t.m_nId == nId; });
}

void CDesktop::Impl::KillTimers(CWindow* pWnd) {
  std::erase_if(m_arrTimers, [&](const Timer& t) { return t.m_pWnd == pWnd; });
}

// Marks timers but calls no handler; DeliverOneTimer does that, one timer per call.
void CDesktop::Impl::MarkDueTimers() {
  std::int64_t now = m_backend.NowMs();
  for (Timer& t : m_arrTimers) {
    if (t.m_bPending || t.m_nDue > now) continue;
    // One message however late it is; the next one counts from now.
    t.m_bPending = true;
    // The stamp keeps delivery in marking order: a timer marked in an earlier pass goes before one
    // marked later, wherever they stand in the array.
    t.m_nOrder = m_nTimerOrder++;
    t.m_nDue = now + t.m_nInterval;
  }
  StepCaretBlink();
}

bool CDesktop::Impl::HasPendingTimer() const {
  return std::any_of(m_arrTimers.begin(), m_arrTimers.end(), [](const Timer& t) { return t.m_bPending; });
}

bool CDesktop::Impl::DeliverOneTimer() {
  auto best = m_arrTimers.end();
  for (auto it = m_arrTimers.begin(); it != m_arrTimers.end(); ++it)
    if (it->m_bPending && (best == m_arrTimers.end() || it->m_nOrder < best->m_nOrder)) best = it;
  if (best == m_arrTimers.end()) return false;
  // Clear the flag and copy the window and id before dispatching: the handler may set or kill
  // timers, which changes the array and can leave the iterator invalid.
  best->m_bPending = false;
  CWindow* pWnd = best->m_pWnd;
  int nId = best->m_nId;
  Dispatch([&] { pWnd->OnTimer(nId); });
  return true;
}

// A marked timer counts as due now, because its due time has already moved on to the next firing.
// The result is -1 when neither a timer nor the caret has a deadline.
std::int64_t CDesktop::Impl::NextDeadline() const {
  std::int64_t n = std::numeric_limits<std::int64_t>::max();
  for (const Timer& t : m_arrTimers) n = std::min(n, t.m_bPending ? m_backend.NowMs() : t.m_nDue);
  if (m_caret.m_nNextBlink >= 0) n = std::min(n, m_caret.m_nNextBlink);
  return n == std::numeric_limits<std::int64_t>::max() ? -1 : n;
}

void CDesktop::Impl::StepCaretBlink() {
  Caret& k = m_caret;
  if (k.m_nNextBlink < 0) return;
  std::int64_t now = m_backend.NowMs();
  if (now < k.m_nNextBlink) return;
  k.m_bOn = !k.m_bOn;
  // Counted from now, so a late call toggles once: a blink due at 1000 and seen at 1700 sets the
  // next for 2230.
  k.m_nNextBlink = now + kCaretBlinkMs;
}

void CDesktop::Impl::RestartBlink() {
  Caret& k = m_caret;
  k.m_bOn = true;
  // A caret that is hidden or has no owner gets -1, which stops StepCaretBlink and keeps it out of
  // NextDeadline.
  k.m_nNextBlink = (k.m_pOwner && k.m_nHideLevel == 0) ? m_backend.NowMs() + kCaretBlinkMs : -1;
}

void CDesktop::Impl::CreateCaret(CWindow* pOwner, int nWidth, int nHeight) {
  m_caret = Caret{};
  m_caret.m_pOwner = pOwner;
  m_caret.m_nWidth = nWidth;
  m_caret.m_nHeight = nHeight;
  RestartBlink();
}

void CDesktop::Impl::DestroyCaret() {
  m_caret = Caret{};
}
