/*
 * Paints the dropped strings and turns screen points into string indexes or scroll steps. Strings,
 * font and row height are read from the field at each use; the list itself keeps only the first
 * visible index and the highlighted one. Visible rows, scroll range and bar follow from these and
 * the client rectangle, so the window must exist before an index is scrolled into view.
 */
#include "CComboList.h"

#include <algorithm>

#include "CComboField.h"

namespace {

constexpr int kScrollBarWidth = 16;
constexpr Color kListBackground = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kHighlight = Rgb(0x00, 0x00, 0x80);
constexpr Color kHighlightText = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kText = Rgb(0x00, 0x00, 0x00);

// A small solid triangle pointing up or down, centred in rc.
void DrawArrow(CPainter& dc, const Rect& rc, bool bUp) {
  const int cx = rc.left + rc.Width() / 2;
  const int cy = rc.top + rc.Height() / 2;
  // Row i is 2i + 1 pixels wide, so the rows grow from 1 to 7. Both directions fill the lines cy -
  // 2 to cy + 1 and differ only in the end that holds the tip.
  for (int i = 0; i < 4; ++i) {
    const int y = bUp ? cy - 2 + i : cy + 1 - i;
    dc.FillRect({cx - i, y, cx + i + 1, y + 1}, kText);
  }
}

}  // namespace

CComboList::CComboList(CComboField& field) : m_field(field) {}

bool CComboList::Open(const Rect& rcScreen, CWindow* pOwner, int nHot) {
  m_nTop = 0;
  m_nHot = -1;
  if (!CreatePopup(rcScreen, pOwner, true, true)) return false;
  // Comes after the window is created, as VisibleCount divides its client height.
  SetHotItem(nHot);
  return true;
}

Rect CComboList::ItemsRect() const {
  Rect rc = GetClientRect().Deflate(1);
  if (HasScrollBar()) rc.right -= kScrollBarWidth;
  return rc;
}

int CComboList::VisibleCount() const {
  const int nItem = m_field.GetItemHeight();
  // Counts whole rows inside the one-pixel border: a client height of 98 with rows of 16 gives 96
  // / 16 = 6. The result is at least 1, so a page step still moves.
  return std::max(1, (GetClientRect().Height() - 2) / std::max(1, nItem));
}

bool CComboList::HasScrollBar() const { return m_field.GetCount() > VisibleCount(); }

int CComboList::MaxTop() const { return std::max(0, m_field.GetCount() - VisibleCount()); }

void CComboList::SetTopIndex(int nTop) {
  nTop = std::clamp(nTop, 0, MaxTop());
  if (nTop == m_nTop) return;
  m_nTop = nTop;
  Invalidate();
}

void CComboList::SetHotItem(int nItem) {
  if (nItem < -1 || nItem >= m_field.GetCount()) nItem = -1;
  if (nItem >= 0) {
    if (nItem < m_nTop) SetTopIndex(nItem);
    // With 6 rows visible from 0, item 8 sets the top to 8 - 6 + 1 = 3 and becomes the last row.
    if (nItem >= m_nTop + VisibleCount()) SetTopIndex(nItem - VisibleCount() + 1);
  }
  if (nItem == m_nHot) return;
  m_nHot = nItem;
  Invalidate();
}

int CComboList::ItemAt(Point ptScreen) const {
  if (!IsWindow()) return -1;
  const Point pt = ScreenToClient(ptScreen);
  const Rect rc = ItemsRect();
  if (!rc.Contains(pt)) return -1;
  const int nItem = m_nTop + (pt.y - rc.top) / std::max(1, m_field.GetItemHeight());
  return nItem < m_field.GetCount() ? nItem : -1;
}

Rect CComboList::ScrollBarRect() const {
  if (!HasScrollBar()) return {};
  const Rect rc = GetClientRect().Deflate(1);
  return {rc.right - kScrollBarWidth, rc.top, rc.right, rc.bottom};
}

bool CComboList::PressScrollBar(Point ptScreen) {
  if (!IsWindow()) return false;
  const Rect bar = ScrollBarRect();
  const Point pt = ScreenToClient(ptScreen);
  if (!bar.Contains(pt)) return false;
  // On a bar too short for two full arrows, each takes half. Between the arrows the middle of the
  // bar, not the thumb, decides whether a press pages up or down; SetTopIndex stops the steps at
  // the ends.
  const int nArrow = std::min(kScrollBarWidth, bar.Height() / 2);
  if (pt.y < bar.top + nArrow) {
    SetTopIndex(m_nTop - 1);
  } else if (pt.y >= bar.bottom - nArrow) {
    SetTopIndex(m_nTop + 1);
  } else if (pt.y < bar.top + bar.Height() / 2) {
    SetTopIndex(m_nTop - VisibleCount());
  } else {
    SetTopIndex(m_nTop + VisibleCount());
  }
  return true;
}

void CComboList::OnPaint(CPainter& dc) {
  const Rect rcClient = GetClientRect();
  dc.FillRect(rcClient, kListBackground);
  // One black line around, as the dropped list of the platform has.
  dc.FillRect({rcClient.left, rcClient.top, rcClient.right, rcClient.top + 1}, kText);
  dc.FillRect({rcClient.left, rcClient.bottom - 1, rcClient.right, rcClient.bottom}, kText);
  dc.FillRect({rcClient.left, rcClient.top, rcClient.left + 1, rcClient.bottom}, kText);
  dc.FillRect({rcClient.right - 1, rcClient.top, rcClient.right, rcClient.bottom}, kText);

  const Rect rcItems = ItemsRect();
  const int nItem = m_field.GetItemHeight();
  const auto& items = m_field.Items();
  for (int i = m_nTop; i < static_cast<int>(items.size()); ++i) {
    const int y = rcItems.top + (i - m_nTop) * nItem;
    if (y + nItem > rcItems.bottom) break;
    const Rect rcRow{rcItems.left, y, rcItems.right, y + nItem};
    const bool bHot = i == m_nHot;
    if (bHot) dc.FillRect(rcRow, kHighlight);
    dc.DrawText({rcRow.left + 2, rcRow.top, rcRow.right - 1, rcRow.bottom}, items[static_cast<std::size_t>(i)],
                m_field.GetFont(), kDtLeft | kDtVCenter | kDtSingleLine | kDtNoPrefix, bHot ? kHighlightText : kText);
  }
  PaintScrollBar(dc);
}

void CComboList::PaintScrollBar(CPainter& dc) {
  const Rect bar = ScrollBarRect();
  if (bar.IsEmpty()) return;
  // The track: the classic checker of face and highlight, drawn as a light grey.
  dc.FillRect(bar, Rgb(0xE0, 0xE0, 0xE0));
  // Must match the arrow height in PressScrollBar, or presses would miss the arrows drawn here.
  const int nArrow = std::min(kScrollBarWidth, bar.Height() / 2);
  const Rect up{bar.left, bar.top, bar.right, bar.top + nArrow};
  const Rect down{bar.left, bar.bottom - nArrow, bar.right, bar.bottom};
  for (const Rect& r : {up, down}) {
    dc.FillRect(r, kColor3dFace);
    dc.DrawEdge(r, kEdgeRaisedOuter | kEdgeRaisedInner);
  }
  DrawArrow(dc, up, true);
  DrawArrow(dc, down, false);
  // The thumb: its size is the visible share of the strings.
  const int nTrack = bar.Height() - 2 * nArrow;
  const int nCount = std::max(1, m_field.GetCount());
  if (nTrack <= 4) return;
  // With a track of 64 and 6 of 12 strings visible, the thumb is 32 high; at top index 3 it sits
  // 32 * 3 / 6 = 16 below the up arrow, and at 6 it touches the down arrow.
  const int nThumb = std::max(8, nTrack * VisibleCount() / nCount);
  const int nRange = std::max(1, MaxTop());
  const int y = bar.top + nArrow + (nTrack - nThumb) * m_nTop / nRange;
  const Rect thumb{bar.left, y, bar.right, y + nThumb};
  dc.FillRect(thumb, kColor3dFace);
  dc.DrawEdge(thumb, kEdgeRaisedOuter | kEdgeRaisedInner);
}

void CComboList::OnSetCursor() { SetCursor(CursorShape::kArrow); }
