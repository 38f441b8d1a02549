// The window registry, z-order, geometry and destruction.
#include <algorithm>

#include "CDesktopImpl.h"

WindowHandle CDesktop::Impl::Register(CWindow* pWnd) {
  // The counter moves on with each registration, so a handle kept across a handler call tells a
  // deleted window from a new one at the same address.
  WindowHandle h = m_nNextHandle++;
  m_mapWindows.emplace(h, pWnd);
  return h;
}

CWindow* CDesktop::Impl::Lookup(WindowHandle h) const {
  auto it = m_mapWindows.find(h);
  return it == m_mapWindows.end() ? nullptr : it->second;
}

// A child's rectangle is relative to its parent, so the offsets add up along the chain: a child at
// (10, 20) in a top-level window at (100, 50) starts at (110, 70).
Point CDesktop::Impl::ClientOriginOf(const CWindow* pWnd) const {
  Point p{pWnd->m_rcWindow.left, pWnd->m_rcWindow.top};
  for (const CWindow* a = pWnd->m_pParent; a; a = a->m_pParent) {
    p.x += a->m_rcWindow.left;
    p.y += a->m_rcWindow.top;
  }
  return p;
}

Rect CDesktop::Impl::ScreenRectOf(const CWindow* pWnd) const {
  Point o = ClientOriginOf(pWnd);
  return {o.x, o.y, o.x + pWnd->m_rcWindow.Width(), o.y + pWnd->m_rcWindow.Height()};
}

CWindow* CDesktop::Impl::TopLevelOf(CWindow* pWnd) const {
  while (pWnd && pWnd->m_pParent) pWnd = pWnd->m_pParent;
  return pWnd;
}

CWindow* CDesktop::Impl::OwnerOf(const CWindow* pWnd) const {
  // The stored pointer may outlive its window. It is used only if the owner's handle still leads
  // to that same pointer.
  CWindow* p = Lookup(pWnd->m_hOwner);
  return p == pWnd->m_pOwner && IsLive(p) ? p : nullptr;
}

bool CDesktop::Impl::IsInTree(const CWindow* pWnd, const CWindow* pRoot) const {
  for (; pWnd; pWnd = pWnd->m_pParent)
    if (pWnd == pRoot) return true;
  return false;
}

// Starts from the window's rectangle cut to the screen and to its ancestors, then takes away what
// lies over it. A hidden or dying ancestor leaves nothing.
CRegion CDesktop::Impl::VisibleRegion(const CWindow* pWnd, bool bClipChildren) const {
  if (!IsLive(pWnd) || !pWnd->m_bVisible) return {};
  Size sz = m_backend.GetScreenSize();
  Rect rc = ScreenRectOf(pWnd).Intersect({0, 0, sz.cx, sz.cy});
  for (const CWindow* a = pWnd->m_pParent; a; a = a->m_pParent) {
    if (!a->m_bVisible || a->m_bDestroying) return {};
    rc = rc.Intersect(ScreenRectOf(a));
  }
  CRegion rgn(rc);
  if (rgn.IsEmpty()) return rgn;
  if (bClipChildren)
    for (const CWindow* c : pWnd->m_arrChildren)
      if (c->m_bVisible && !c->m_bDestroying) rgn.Subtract(ScreenRectOf(c));
  // Later entries in a child list lie above earlier ones. At each level up to the top-level
  // window, the siblings after the current branch are subtracted, since they cover everything
  // inside it.
  const CWindow* pTop = pWnd;
  for (; pTop->m_pParent; pTop = pTop->m_pParent) {
    const auto& sib = pTop->m_pParent->m_arrChildren;
    auto it = std::find(sib.begin(), sib.end(), pTop);
    for (++it; it != sib.end() && !rgn.IsEmpty(); ++it)
      if ((*it)->m_bVisible && !(*it)->m_bDestroying) rgn.Subtract(ScreenRectOf(*it));
  }
  auto it = std::find(m_arrTopLevels.begin(), m_arrTopLevels.end(), pTop);
  if (it == m_arrTopLevels.end()) return {};
  for (++it; it != m_arrTopLevels.end() && !rgn.IsEmpty(); ++it)
    if ((*it)->m_bVisible && !(*it)->m_bDestroying) rgn.Subtract((*it)->m_rcWindow);
  return rgn;
}

// The list runs from bottom to top, with the topmost windows as one block at its end. With five
// windows, two of them topmost, a new plain window goes in at index 3, just below that block.
void CDesktop::Impl::InsertTopLevel(CWindow* pWnd) {
  if (pWnd->m_bTopmost) {
    m_arrTopLevels.push_back(pWnd);
    ++m_nTopmostCount;
  } else {
    m_arrTopLevels.insert(m_arrTopLevels.end() - static_cast<std::ptrdiff_t>(m_nTopmostCount), pWnd);
  }
}

void CDesktop::Impl::RemoveTopLevel(CWindow* pWnd) {
  auto it = std::find(m_arrTopLevels.begin(), m_arrTopLevels.end(), pWnd);
  if (it == m_arrTopLevels.end()) return;
  m_arrTopLevels.erase(it);
  // The count follows the flag, so the flag must be the same here as when the window was inserted.
  if (pWnd->m_bTopmost) --m_nTopmostCount;
}

bool CDesktop::Impl::RaiseTopLevel(CWindow* pWnd) {
  auto it = std::find(m_arrTopLevels.begin(), m_arrTopLevels.end(), pWnd);
  if (it == m_arrTopLevels.end()) return false;
  // With five windows, two of them topmost, the highest place is index 4 for a topmost window and
  // 2 for a plain one.
  std::size_t nTopOfBand = pWnd->m_bTopmost ? m_arrTopLevels.size() - 1 : m_arrTopLevels.size() - 1 - m_nTopmostCount;
  std::size_t nAt = static_cast<std::size_t>(it - m_arrTopLevels.begin());
  if (nAt == nTopOfBand) return false;
  m_arrTopLevels.erase(it);
  // The index holds for the list with the window already taken out, so erasing must come before
  // inserting.
  m_arrTopLevels.insert(m_arrTopLevels.begin() + static_cast<std::ptrdiff_t>(nTopOfBand), pWnd);
  return true;
}

// Children are tried from the last, which is the uppermost, and win over their parent. A point
// outside the parent ends the search there, so a child's part that sticks out cannot be hit.
CWindow* CDesktop::Impl::HitTestIn(CWindow* pWnd, Point pt) const {
  if (!pWnd->m_bVisible || pWnd->m_bDestroying || !ScreenRectOf(pWnd).Contains(pt)) return nullptr;
  for (auto it = pWnd->m_arrChildren.rbegin(); it != pWnd->m_arrChildren.rend(); ++it)
    if (CWindow* pHit = HitTestIn(*it, pt)) return pHit;
  return pWnd;
}

CWindow* CDesktop::Impl::HitTest(Point pt) const {
  for (auto it = m_arrTopLevels.rbegin(); it != m_arrTopLevels.rend(); ++it)
    if (CWindow* pHit = HitTestIn(*it, pt)) return pHit;
  return nullptr;
}

// Runs OnDestroy for the parent before its children, and at most once per window while the flag
// stands. The window must already be marked by MarkDestroying.
void CDesktop::Impl::CallDestroyHandlers(CWindow* pWnd) {
  WindowHandle h = pWnd->m_hWnd;
  if (!pWnd->m_bDestroyNotified) {
    pWnd->m_bDestroyNotified = true;
    Dispatch([&] { pWnd->OnDestroy(); });
    if (Lookup(h) != pWnd) return;  // the handler deleted the object
  }
  // Children may be deleted by an earlier sibling's handler: go by handle.
  std::vector<WindowHandle> arrKids;
  for (CWindow* c : pWnd->m_arrChildren) arrKids.push_back(c->m_hWnd);
  for (WindowHandle hKid : arrKids) {
    CWindow* c = Lookup(hKid);
    // A child that was deleted, moved to another parent or added unmarked by a handler is passed
    // over here.
    if (c && c->m_pParent == pWnd && c->m_bDestroying) CallDestroyHandlers(c);
  }
}

// Takes a window and its whole subtree out of the desktop's state without calling handlers or
// deleting objects. Children go first, and each call removes itself from the parent's list, which
// is what ends the loop.
void CDesktop::Impl::Unlink(CWindow* pWnd) {
  while (!pWnd->m_arrChildren.empty()) Unlink(pWnd->m_arrChildren.back());
  KillTimers(pWnd);
  if (m_caret.m_pOwner == pWnd) DestroyCaret();
  if (m_pCapture == pWnd) m_pCapture = nullptr;
  if (m_pFocus == pWnd) m_pFocus = nullptr;
  if (m_pActive == pWnd) m_pActive = nullptr;
  if (m_pMain == pWnd) m_pMain = nullptr;
  if (m_hLastDown == pWnd->m_hWnd) m_hLastDown = 0;
  // The registry entry is keyed by the handle, so it must go before the handle is set to 0 below.
  m_mapWindows.erase(pWnd->m_hWnd);
  if (pWnd->m_pParent) {
    auto& sib = pWnd->m_pParent->m_arrChildren;
    sib.erase(std::remove(sib.begin(), sib.end(), pWnd), sib.end());
  } else {
    RemoveTopLevel(pWnd);
  }
  pWnd->m_hWnd = 0;
  pWnd->m_pParent = nullptr;
  pWnd->m_pOwner = nullptr;
  pWnd->m_hOwner = 0;
  pWnd->m_bDestroying = false;
  pWnd->m_bDestroyNotified = false;
  pWnd->m_rcInvalid = {};
}

void CDesktop::Impl::MarkDestroying(CWindow* pWnd, bool& bFocusLost) {
  pWnd->m_bDestroying = true;
  if (pWnd == m_pFocus) bFocusLost = true;
  for (CWindow* c : pWnd->m_arrChildren) MarkDestroying(c, bFocusLost);
}

void CDesktop::Impl::DestroyOwnedBy(CWindow* pWnd) {
  // Popups owned by the window or by anything inside it go first, as the
  // window system does; a list or dialog never outlives what it belongs to.
  for (;;) {
    // The search starts afresh after each destruction, because handlers may have changed the list
    // of top-level windows.
    CWindow* pOwned = nullptr;
    for (CWindow* pTop : m_arrTopLevels) {
      CWindow* pOwner = pTop != pWnd && !pTop->m_bDestroying ? OwnerOf(pTop) : nullptr;
      if (pOwner && IsInTree(pOwner, pWnd)) pOwned = pTop;
    }
    if (!pOwned) return;
    WindowHandle h = pOwned->m_hWnd;
    Destroy(pOwned);
    // A popup still registered after Destroy is unlinked here; otherwise the next search could
    // meet it again and the loop might not end.
    if (Lookup(h) == pOwned) Unlink(pOwned);
  }
}

void CDesktop::Impl::Destroy(CWindow* pWnd) {
  if (!pWnd || pWnd->m_hWnd == 0 || pWnd->m_bDestroying) return;
  WindowHandle h = pWnd->m_hWnd;
  DestroyOwnedBy(pWnd);
  // Handlers of the owned popups have run by now and may have deleted this window or begun
  // destroying it.
  if (Lookup(h) != pWnd || pWnd->m_bDestroying) return;
  // Taken while the window is still linked: Unlink removes the parent and the place in the z-order
  // that the region is worked out from.
  CRegion rgnLeft = VisibleRegion(pWnd, false);
  bool bWasActive = pWnd->m_pParent == nullptr && m_pActive == pWnd;
  // Unlink clears these pointers and the owner's handle, and a handler may delete the object, so
  // what the last steps need is saved first.
  bool bWasMain = pWnd == m_pMain;
  WindowHandle hOwner = pWnd->m_hOwner;

  bool bFocusLost = false;
  MarkDestroying(pWnd, bFocusLost);
  // Focus, capture and activation are dropped before any handler runs, so that handlers don't find
  // them on a dying window.
  if (bFocusLost) m_pFocus = nullptr;
  if (m_pCapture && IsInTree(m_pCapture, pWnd)) m_pCapture = nullptr;
  if (bWasActive) m_pActive = nullptr;

  CallDestroyHandlers(pWnd);
  // Unlink only if the handle still leads to this object; a handler may have deleted it.
  if (Lookup(h) == pWnd) Unlink(pWnd);
  Expose(rgnLeft);
  UpdateTextInput();

  if (bWasMain) {
    m_pMain = nullptr;
    m_desk.Quit(0);
  }
  if (bWasActive) {
    // Looked up again by handle, since the owner may have gone while the handlers ran.
    CWindow* pOwner = Lookup(hOwner);
    ActivateAfterLoss(pOwner && !pOwner->m_bDestroying ? pOwner : nullptr);
  }
}

// Works from the uppermost window down and looks at the list anew each time, so windows opened by
// a destroy handler are taken too.
void CDesktop::Impl::DestroyAll() {
  while (!m_arrTopLevels.empty()) {
    CWindow* pWnd = m_arrTopLevels.back();
    if (pWnd->m_bDestroying) {
      Unlink(pWnd);  // torn down from inside its own destroy handling
      continue;
    }
    Destroy(pWnd);
    // If the window is still last in the list it is unlinked by force, so that the loop moves on.
    if (!m_arrTopLevels.empty() && m_arrTopLevels.back() == pWnd) Unlink(pWnd);
  }
}
