/*
 * Carries out window operations by combining the window's own state (rectangle, flags, children,
 * invalid area) with the desktop's shared state, such as focus, capture, caret, activation and the
 * command queue. Creation fills in the fields, registers the window, links it under its parent or
 * among the top-level windows, then activates a visible popup and paints. Moving, hiding or
 * changing the z-band takes the visible region first, changes the state next and exposes the old
 * region last. Handlers run in the middle of several operations and may destroy windows, so
 * liveness is checked again after them.
 */
#include "CWindow.h"

#include "CDesktopImpl.h"

namespace {
// Null while no desktop exists, so callers test it: a window object can be created, queried or
// deleted without one.
CDesktop::Impl* Desk() { return CDesktop::Exists() ? &CDesktop::Get().GetImpl() : nullptr; }
}  // namespace

CWindow::~CWindow() {
  CDesktop::Impl* d = Desk();
  if (!d || m_hWnd == 0) return;
  if (m_bDestroying) {
    // Deleted while its subtree is coming down: what it holds is told now.
    d->CallDestroyHandlers(this);
    if (m_hWnd != 0) d->Unlink(this);
  } else
    d->Destroy(this);
  // Whichever branch ran, a window still holding its handle is unlinked here, since parents and
  // the desktop keep raw pointers to this object.
  if (m_hWnd != 0) d->Unlink(this);
}

bool CWindow::CreateChild(CWindow* pParent, const Rect& rc, int nId, bool bDoubleClicks) {
  CDesktop::Impl* d = Desk();
  // The parent must be live because CreateCommon adds to its child list without a further check.
  if (!d || !d->IsLive(pParent)) return false;
  return CreateCommon(pParent, rc, nId, false, true, false, bDoubleClicks, nullptr);
}

bool CWindow::CreatePopup(const Rect& rc, CWindow* pOwner, bool bVisible, bool bTopmost, bool bDoubleClicks) {
  return CreateCommon(nullptr, rc, 0, true, bVisible, bTopmost, bDoubleClicks, pOwner);
}

bool CWindow::CreateCommon(CWindow* pParent, const Rect& rc, int nId, bool bPopup, bool bVisible, bool bTopmost,
                           bool bDoubleClicks, CWindow* pOwner) {
  CDesktop::Impl* d = Desk();
  // One object holds one window at a time; a second Create fails until the first window is gone.
  if (!d || m_hWnd != 0) return false;
  m_pParent = pParent;
  m_pOwner = d->IsLive(pOwner) ? pOwner : nullptr;
  // Handles are never reused, so the stored one tells a dead owner from a later window at the same
  // address.
  m_hOwner = m_pOwner ? m_pOwner->m_hWnd : 0;
  m_rcWindow = rc;
  m_nId = nId;
  m_bPopup = bPopup;
  m_bVisible = bVisible;
  m_bTopmost = bPopup && bTopmost;
  m_bDoubleClicks = bDoubleClicks;
  m_rcInvalid = {};
  m_bDestroying = false;
  m_arrChildren.clear();
  m_hWnd = d->Register(this);
  if (pParent)
    pParent->m_arrChildren.push_back(this);
  else
    d->InsertTopLevel(this);
  // Activation and the first paint run handlers that may destroy this window or create it anew.
  // Comparing with the remembered handle detects both, where a test for nonzero would miss the
  // second.
  WindowHandle h = m_hWnd;
  if (bPopup && bVisible) d->Activate(this);
  if (m_hWnd != h) return false;
  // Shown and updated at once: the first paint happens before Create returns.
  d->InvalidateClient(this, GetClientRect());
  UpdateWindow();
  return m_hWnd == h;
}

void CWindow::DestroyWindow() {
  if (CDesktop::Impl* d = Desk()) d->Destroy(this);
}

Rect CWindow::GetScreenRect() const {
  CDesktop::Impl* d = Desk();
  return d && m_hWnd ? d->ScreenRectOf(this) : Rect{};
}

Point CWindow::ClientToScreen(Point p) const {
  CDesktop::Impl* d = Desk();
  if (!d || !m_hWnd) return p;
  // With the client origin at (100, 40), client point (5, 5) becomes (105, 45); ScreenToClient
  // subtracts the same origin.
  Point o = d->ClientOriginOf(this);
  return {p.x + o.x, p.y + o.y};
}

Point CWindow::ScreenToClient(Point p) const {
  CDesktop::Impl* d = Desk();
  if (!d || !m_hWnd) return p;
  Point o = d->ClientOriginOf(this);
  return {p.x - o.x, p.y - o.y};
}

void CWindow::SetWindowPos(const Rect& rc) {
  CDesktop::Impl* d = Desk();
  if (!d || !d->IsLive(this)) {
    // Without a window the rectangle is only stored, and a later Create overwrites it.
    m_rcWindow = rc;
    return;
  }
  if (rc == m_rcWindow) return;
  // Taken before the rectangle changes, as afterwards the area the window used to cover could no
  // longer be worked out.
  CRegion rgnOld = d->VisibleRegion(this, false);
  m_rcWindow = rc;
  // Moved or sized, the window repaints whole; what it left repaints below.
  d->InvalidateTree(this);
  d->Expose(rgnOld);
}

void CWindow::SetTopmost(bool bTopmost) {
  CDesktop::Impl* d = Desk();
  if (!m_bPopup || !d || !d->IsLive(this) || m_bTopmost == bTopmost) return;
  CRegion rgnOld = d->VisibleRegion(this, false);
  d->RemoveTopLevel(this);
  // Changed between removal and insertion, so that the insertion sees the new band.
  m_bTopmost = bTopmost;
  d->InsertTopLevel(this);
  d->InvalidateTree(this);
  d->Expose(rgnOld);
}

void CWindow::ShowWindow(bool bShow) {
  CDesktop::Impl* d = Desk();
  if (!d || !d->IsLive(this) || m_bVisible == bShow) return;
  if (bShow) {
    m_bVisible = true;
    d->InvalidateTree(this);
    if (m_bPopup) d->Activate(this);
    return;
  }
  CRegion rgnOld = d->VisibleRegion(this, false);
  m_bVisible = false;
  // Focus held by this window or a descendant is dropped without OnKillFocus. The text input is
  // updated afterwards, when the focus is already settled.
  if (d->m_pFocus && d->IsInTree(d->m_pFocus, this)) d->m_pFocus = nullptr;
  d->UpdateTextInput();
  if (d->m_pCapture && d->IsInTree(d->m_pCapture, this)) d->m_pCapture = nullptr;
  d->Expose(rgnOld);
  if (m_bPopup && d->m_pActive == this) {
    // Cleared before the handler runs, so OnActivate(false) already finds no active window. The
    // handler may destroy this one, hence the liveness test before activation passes on, starting
    // from the owner.
    d->m_pActive = nullptr;
    d->Dispatch([&] { OnActivate(false); });
    if (d->IsLive(this)) d->ActivateAfterLoss(d->OwnerOf(this));
  }
}

CPainter CWindow::GetPainter() {
  CDesktop::Impl* d = Desk();
  if (!d) {
    static CPixelImage s_nowhere;  // no screen: a painter that draws nothing
    return CPainter(s_nowhere, {0, 0}, {}, nullptr);
  }
  CRegion rgn = d->VisibleRegion(this, true);
  return CPainter(d->m_backend.GetScreen(), d->ClientOriginOf(this), rgn.TakeRects(), d);
}

PixelScale CWindow::GetPixelScale() const {
  CDesktop::Impl* d = Desk();
  return d ? d->m_backend.GetScreen().Scale() : PixelScale{};
}

CPixelImage CWindow::CompatibleImage(int w, int h, Color fill) const {
  return CPixelImage::ForLayout(w, h, GetPixelScale(), fill);
}

void CWindow::Invalidate() { InvalidateRect(GetClientRect()); }

void CWindow::InvalidateRect(const Rect& rc) {
  if (CDesktop::Impl* d = Desk()) d->InvalidateClient(this, rc);
}

void CWindow::UpdateWindow() {
  CDesktop::Impl* d = Desk();
  if (d && d->IsLive(this) && !m_rcInvalid.IsEmpty()) d->PaintWindow(this);
}

void CWindow::PostCommand(int nCommand) {
  CDesktop::Impl* d = Desk();
  // Queued by handle rather than pointer, and OnCommand does not run before this returns.
  // SendClose, by contrast, calls its handler at once, so the window may be gone when it returns.
  if (d && m_hWnd) d->m_queue.push_back({m_hWnd, nCommand});
}

void CWindow::SendClose() {
  CDesktop::Impl* d = Desk();
  if (!d || !d->IsLive(this)) return;
  d->Dispatch([&] { OnClose(); });
}

bool CWindow::SetTimer(int nId, int nIntervalMs) {
  CDesktop::Impl* d = Desk();
  return d && d->SetTimer(this, nId, nIntervalMs);
}

void CWindow::KillTimer(int nId) {
  if (CDesktop::Impl* d = Desk()) d->KillTimer(this, nId);
}

CWindow* CWindow::SetFocus() {
  CDesktop::Impl* d = Desk();
  return d ? d->SetFocus(this) : nullptr;
}

CWindow* CWindow::GetFocus() {
  CDesktop::Impl* d = Desk();
  return d ? d->m_pFocus : nullptr;
}

void CWindow::SetCapture() {
  CDesktop::Impl* d = Desk();
  if (d && d->IsLive(this)) d->m_pCapture = this;
}

void CWindow::ReleaseCapture() {
  // Releases the capture whichever window holds it, and tells none of them.
  if (CDesktop::Impl* d = Desk()) d->m_pCapture = nullptr;
}

CWindow* CWindow::GetCapture() {
  CDesktop::Impl* d = Desk();
  return d ? d->m_pCapture : nullptr;
}

void CWindow::CreateCaret(int nWidth, int nHeight) {
  CDesktop::Impl* d = Desk();
  if (d && d->IsLive(this)) d->CreateCaret(this, nWidth, nHeight);
}

void CWindow::SetCaretPos(int x, int y) {
  CDesktop::Impl* d = Desk();
  if (!d || d->m_caret.m_pOwner != this) return;
  d->m_caret.m_pos = {x, y};
  d->RestartBlink();
}

void CWindow::ShowCaret() {
  CDesktop::Impl* d = Desk();
  // Hides are counted and zero means shown. From level 1, HideCaret gives 2, one ShowCaret gives 1
  // (still hidden) and the next gives 0. Stopping at 0 keeps surplus calls from cancelling a later
  // HideCaret.
  if (!d || d->m_caret.m_pOwner != this || d->m_caret.m_nHideLevel == 0) return;
  if (--d->m_caret.m_nHideLevel == 0) d->RestartBlink();
}

void CWindow::HideCaret() {
  CDesktop::Impl* d = Desk();
  if (!d || d->m_caret.m_pOwner != this) return;
  ++d->m_caret.m_nHideLevel;
  d->RestartBlink();
}

void CWindow::DestroyCaret() {
  if (CDesktop::Impl* d = Desk()) d->DestroyCaret();
}

void CWindow::SetCursor(CursorShape shape) {
  CDesktop::Impl* d = Desk();
  if (d == nullptr) return;
  // Only changes are traced: handlers set the shape at every pointer move.
  if (shape != d->m_cursor) {
    d->m_cursor = shape;
    d->m_desk.Trace("cursor", shape == CursorShape::kWait ? "wait" : shape == CursorShape::kIBeam ? "ibeam" : "arrow");
  }
  // Passed on even when the shape is unchanged; only the trace is limited to changes.
  d->m_backend.SetCursorShape(shape);
}

// Clicks, keys and commands a window does not override end here; unlike the wheel and the cursor,
// they are not handed to the parent.
void CWindow::OnPaint(CPainter&) {}
void CWindow::OnTimer(int) {}
void CWindow::OnCommand(int) {}
void CWindow::OnClose() { DestroyWindow(); }
void CWindow::OnDestroy() {}
void CWindow::OnLButtonDown(unsigned, Point) {}
void CWindow::OnLButtonUp(unsigned, Point) {}
void CWindow::OnLButtonDblClk(unsigned, Point) {}
void CWindow::OnMouseMove(unsigned, Point) {}
void CWindow::OnMouseWheel(unsigned nFlags, int nDelta, Point ptScreen) {
  // The point needs no conversion on its way up, being in screen coordinates; a window without a
  // parent ends the chain.
  if (m_pParent != nullptr) m_pParent->OnMouseWheel(nFlags, nDelta, ptScreen);
}
void CWindow::OnSetCursor() {
  // A window with no cursor of its own shows its parent's.
  if (m_pParent != nullptr) m_pParent->OnSetCursor();
}
void CWindow::OnKeyDown(unsigned, unsigned) {}
void CWindow::OnKeyUp(unsigned) {}
void CWindow::OnChar(unsigned) {}
void CWindow::OnTextInput(const std::string&) {}
void CWindow::OnSetFocus(CWindow*) {}
void CWindow::OnKillFocus(CWindow*) {}
void CWindow::OnActivate(bool) {}
