// Invalid areas, painting, the desktop colour and presenting.
#include "CDesktopImpl.h"

namespace {
constexpr Color kDesktopColor = Rgb(0x3A, 0x6E, 0xA5);
constexpr std::size_t kMaxDirtyRects = 48;
}  // namespace

// Grows the list that Present hands to the backend. A rectangle already inside a listed one adds
// nothing, and one that covers a listed one takes its place. Partial overlaps stay as separate
// entries, so the list is not disjoint.
void CDesktop::Impl::OnDamage(const Rect& r) {
  if (r.IsEmpty()) return;
  for (Rect& d : m_arrDirty) {
    if (d.Intersect(r) == r) return;
    if (r.Intersect(d) == d) {
      d = r;
      return;
    }
  }
  // With 48 entries listed, the next one that fits none of them collapses the list to a single
  // rectangle.
  if (m_arrDirty.size() >= kMaxDirtyRects) {
    // Many scattered rectangles: one bounding box presents faster.
    Rect all = r;
    for (const Rect& d : m_arrDirty) all = all.Union(d);
    m_arrDirty.assign(1, all);
    return;
  }
  m_arrDirty.push_back(r);
}

void CDesktop::Impl::InvalidateClient(CWindow* pWnd, const Rect& rcClient) {
  if (!IsLive(pWnd)) return;
  Rect rc = rcClient.Intersect(pWnd->GetClientRect());
  if (rc.IsEmpty()) return;
  // A window keeps one invalid rectangle, not a region, so two far corners cost everything
  // between: (0,0,10,10) and (90,90,100,100) become (0,0,100,100).
  pWnd->m_rcInvalid = pWnd->m_rcInvalid.Union(rc);
  m_bAnyInvalid = true;
}

void CDesktop::Impl::InvalidateTree(CWindow* pWnd) {
  InvalidateClient(pWnd, pWnd->GetClientRect());
  for (CWindow* c : pWnd->m_arrChildren) InvalidateTree(c);
}

void CDesktop::Impl::ExposeInTree(CWindow* pWnd, const CRegion& rgn) {
  if (!pWnd->m_bVisible || pWnd->m_bDestroying) return;
  Rect rcScreen = ScreenRectOf(pWnd);
  CRegion part = rgn.Intersected(rcScreen);
  if (part.IsEmpty()) return;
  Point o{rcScreen.left, rcScreen.top};
  // Screen to client coordinates: for a window at (100,50), the screen area (120,60,140,80)
  // becomes (20,10,40,30).
  InvalidateClient(pWnd, part.Bounds().Offset(-o.x, -o.y));
  for (CWindow* c : pWnd->m_arrChildren) ExposeInTree(c, part);
}

void CDesktop::Impl::Expose(const CRegion& rgn) {
  if (rgn.IsEmpty()) return;
  for (CWindow* pTop : m_arrTopLevels) ExposeInTree(pTop, rgn);
  // The whole area is queued here, windows included; PaintDesktop takes the windows out when it
  // paints.
  for (const Rect& r : rgn.Rects()) m_rgnDesktop.Add(r);
}

void CDesktop::Impl::PaintWindow(CWindow* pWnd) {
  Rect rcInvalid = pWnd->m_rcInvalid;
  // Emptied before the handler runs, so that an area it invalidates while painting is kept for the
  // next pass.
  pWnd->m_rcInvalid = {};
  if (rcInvalid.IsEmpty()) return;
  Point o = ClientOriginOf(pWnd);
  CRegion rgn = VisibleRegion(pWnd, true);
  rgn.IntersectWith(rcInvalid.Offset(o.x, o.y));
  if (rgn.IsEmpty()) return;  // covered: whatever uncovers it later invalidates it again
  CPainter dc(m_backend.GetScreen(), o, rgn.TakeRects(), this);
  Dispatch([&] { pWnd->OnPaint(dc); });
}

void CDesktop::Impl::PaintTree(CWindow* pWnd) {
  WindowHandle h = pWnd->m_hWnd;
  if (!pWnd->m_rcInvalid.IsEmpty()) PaintWindow(pWnd);
  // OnPaint may have destroyed the window, so the handle is looked up before pWnd is touched
  // again.
  if (Lookup(h) != pWnd) return;
  // A paint handler may create or destroy windows: walk by handle.
  std::vector<WindowHandle> arrKids;
  for (CWindow* c : pWnd->m_arrChildren) arrKids.push_back(c->m_hWnd);
  for (WindowHandle hKid : arrKids)
    if (CWindow* c = Lookup(hKid)) PaintTree(c);
}

void CDesktop::Impl::PaintDesktop() {
  if (m_rgnDesktop.IsEmpty()) return;
  CRegion rgn;
  // Leaves m_rgnDesktop empty; otherwise HasInvalid would stay true and RunLoop would paint
  // forever without reaching input.
  rgn.Swap(m_rgnDesktop);
  for (const CWindow* pTop : m_arrTopLevels)
    if (pTop->m_bVisible && !pTop->m_bDestroying) rgn.Subtract(pTop->m_rcWindow);
  Size sz = m_backend.GetScreenSize();
  rgn.IntersectWith({0, 0, sz.cx, sz.cy});
  CPainter dc(m_backend.GetScreen(), {}, rgn.TakeRects(), this);
  dc.FillRect({0, 0, sz.cx, sz.cy}, kDesktopColor);
}

void CDesktop::Impl::PaintAll() {
  PaintDesktop();
  // Must come before the windows are painted: a handler that invalidates sets the flag again and
  // gets another PaintAll. Cleared afterwards, that request would be lost from HasInvalid.
  m_bAnyInvalid = false;
  std::vector<WindowHandle> arrTops;
  for (CWindow* pTop : m_arrTopLevels) arrTops.push_back(pTop->m_hWnd);
  for (WindowHandle h : arrTops)
    if (CWindow* p = Lookup(h)) PaintTree(p);
}

CaretOverlay CDesktop::Impl::CaretNow() const {
  CaretOverlay c;
  const Caret& k = m_caret;
  if (!k.m_pOwner || k.m_nHideLevel > 0 || !k.m_bOn) return c;
  Point o = ClientOriginOf(k.m_pOwner);
  Rect rc{o.x + k.m_pos.x, o.y + k.m_pos.y, o.x + k.m_pos.x + k.m_nWidth, o.y + k.m_pos.y + k.m_nHeight};
  CRegion rgn = VisibleRegion(k.m_pOwner, true);
  rgn.IntersectWith(rc);
  if (rgn.IsEmpty()) return c;
  // The overlay is one rectangle: when something covers part of the caret,
  // show the largest piece left.
  Rect best;
  for (const Rect& r : rgn.Rects())
    if (r.Width() * r.Height() > best.Width() * best.Height()) best = r;
  c.m_bVisible = true;
  c.m_rcScreen = best;
  return c;
}

void CDesktop::Impl::Present() {
  CaretOverlay caret = CaretNow();
  // A caret hidden both times counts as unmoved, whatever its rectangle. On a change both the old
  // and the new place are damaged, so the old image goes away.
  bool bCaretMoved = caret.m_bVisible != m_caretPresented.m_bVisible ||
                     (caret.m_bVisible && !(caret.m_rcScreen == m_caretPresented.m_rcScreen));
  if (bCaretMoved) {
    if (m_caretPresented.m_bVisible) OnDamage(m_caretPresented.m_rcScreen);
    if (caret.m_bVisible) OnDamage(caret.m_rcScreen);
  }
  if (m_arrDirty.empty()) return;
  m_backend.Present(m_arrDirty, caret);
  m_caretPresented = caret;
  m_arrDirty.clear();
}
