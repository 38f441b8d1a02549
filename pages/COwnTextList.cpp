/*
 * Draws a scrolling column of titles with a paste and a delete button below it, or a single button
 * in the compact form, and reports clicks to the parent as commands. A press is only remembered in
 * m_press; the release decides whether a command is posted. A clicked title goes into m_nChosen,
 * while the mark stays where it is until SetCurSel moves it. Painting and hit testing use the same
 * rectangle functions, and m_nFirst turns a visible row into a title index.
 */
#include "COwnTextList.h"

#include <algorithm>

#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr Color kPanel = Rgb(0x3C, 0x3C, 0x78);
constexpr Color kHeadColor = Rgb(0xC8, 0xFF, 0xFF);
constexpr Color kTitleColor = Rgb(0xFF, 0xC8, 0x96);
constexpr Color kMarkFill = Rgb(0xEB, 0xD7, 0x9B);
constexpr Color kMarkText = Rgb(0x53, 0x53, 0x96);
constexpr Color kEmptyColor = Rgb(0x9B, 0x9B, 0xC8);
constexpr Color kButtonText = Rgb(0x00, 0x00, 0x00);

// Fitted measures with the same font that OnPaint draws with; otherwise the shortened titles would
// not match their rows.
CTextFont ListFont() { return SongFont(12); }

const std::string& HeadText() {
  static const std::string str = gbk::Text(u8"我的文章");
  return str;
}
const std::string& EmptyText() {
  static const std::string str = gbk::Text(u8"（还没有）");
  return str;
}
const std::string& PasteText() {
  static const std::string str = gbk::Text(u8"粘贴文章");
  return str;
}
const std::string& DeleteText() {
  static const std::string str = gbk::Text(u8"删除");
  return str;
}

void DrawButton(CPainter& dc, const Rect& rc, const std::string& strText, bool bPressed) {
  dc.FillRect(rc, kColor3dFace);
  dc.DrawEdge(rc, bPressed ? (kEdgeSunkenOuter | kEdgeSunkenInner) : (kEdgeRaisedOuter | kEdgeRaisedInner));
  const int nShift = bPressed ? 1 : 0;
  dc.DrawText({rc.left + nShift, rc.top + nShift, rc.right + nShift, rc.bottom + nShift}, strText, ListFont(),
              kDtCenter | kDtVCenter | kDtSingleLine, kButtonText, BkMode::kTransparent);
}

}  // namespace

bool COwnTextList::Create(CWindow* pParent, const Rect& rc) {
  m_pParent = pParent;
  return CreateChild(pParent, rc, kTextChosen);
}

void COwnTextList::SetTitles(std::vector<std::string> arrTitles) {
  m_arrTitles = std::move(arrTitles);
  // These three are indexes into the old titles and mean nothing once the list is replaced.
  m_nSelected = -1;
  m_nChosen = -1;
  m_nFirst = 0;
  if (IsWindow()) Invalidate();
}

// An n outside the list clears the mark. Otherwise the list scrolls just far enough to show it:
// with 5 visible rows starting at title 0, choosing 7 makes 3 the first title, so 7 stands in the
// last row.
void COwnTextList::SetCurSel(int n) {
  m_nSelected = n >= 0 && n < GetCount() ? n : -1;
  if (m_nSelected >= 0) {
    if (m_nSelected < m_nFirst) ScrollTo(m_nSelected);
    if (m_nSelected >= m_nFirst + VisibleRows()) ScrollTo(m_nSelected - VisibleRows() + 1);
  }
  if (IsWindow()) Invalidate();
}

// Counts whole rows between the heading and the buttons, which have a margin above and below. The
// minimum of 1 keeps the scrolling sums valid in a very small window.
int COwnTextList::VisibleRowsIn(Size client) {
  return std::max(1, (client.cy - kHeadHeight - kButtonHeight - 2 * kMargin) / kItemHeight);
}

// nRow counts from the first visible row, not from the first title.
Rect COwnTextList::ItemRectIn(Size client, int nRow) {
  const int y = kHeadHeight + nRow * kItemHeight;
  return {kMargin, y, client.cx - kMargin, y + kItemHeight};
}

Rect COwnTextList::PasteRectIn(Size client) {
  // Three margins are taken off: left, between the buttons, and right. If 100 pixels remain, the
  // paste button gets 66 and the delete button the other 34, rounding included.
  const int nWidth = (client.cx - 3 * kMargin) * 2 / 3;
  return {kMargin, client.cy - kMargin - kButtonHeight, kMargin + nWidth, client.cy - kMargin};
}

Rect COwnTextList::DeleteRectIn(Size client) {
  const Rect rcPaste = PasteRectIn(client);
  return {rcPaste.right + kMargin, rcPaste.top, client.cx - kMargin, rcPaste.bottom};
}

void COwnTextList::ScrollTo(int nFirst) {
  // The highest first title that still fills the rows: 12 titles in 5 rows give 7. With fewer
  // titles than rows it is 0, as clamp needs an upper bound not below the lower one.
  const int nLast = std::max(0, GetCount() - VisibleRows());
  m_nFirst = std::clamp(nFirst, 0, nLast);
}

// Returns the title unchanged if it fits, else its longest fitting start plus an ellipsis. The
// ellipsis width is set aside first; if that leaves no room for a character, the ellipsis stands
// alone.
std::string COwnTextList::Fitted(const std::string& gbkTitle, int nWidth) {
  CFontEngine& fonts = CFontEngine::Instance();
  const CTextFont font = ListFont();
  if (fonts.TextWidth(font, gbkTitle) <= nWidth) return gbkTitle;
  static const std::string strEllipsis = gbk::Text(u8"…");
  const int nRoom = nWidth - fonts.TextWidth(font, strEllipsis);
  std::size_t nFit = 0;
  for (std::size_t i = 0; i < gbkTitle.size();) {
    // Steps by whole GBK characters so that a two-byte one is never cut in half. A lead byte at
    // the very end has no partner and counts as one byte.
    const std::size_t n = gbk::IsLeadByte(static_cast<unsigned char>(gbkTitle[i])) && i + 1 < gbkTitle.size() ? 2 : 1;
    if (fonts.TextWidth(font, std::string_view(gbkTitle).substr(0, i + n)) > nRoom) break;
    i += n;
    nFit = i;
  }
  return gbkTitle.substr(0, nFit) + strEllipsis;
}

void COwnTextList::OnPaint(CPainter& dc) {
  const Rect rc = GetClientRect();
  const CTextFont font = ListFont();
  if (IsCompact()) {
    static const std::string strOpen = gbk::Text(u8"我的文章…");
    DrawButton(dc, rc, strOpen, m_press == Press::kPaste);
    return;
  }
  dc.FillRect(rc, kPanel);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rc.Deflate(2), kEdgeSunkenInner);
  dc.DrawText({rc.left, rc.top + 2, rc.right, rc.top + kHeadHeight}, HeadText(), font,
              kDtCenter | kDtVCenter | kDtSingleLine, kHeadColor, BkMode::kTransparent);
  if (m_arrTitles.empty()) {
    dc.DrawText(ItemRect(0), EmptyText(), font, kDtCenter | kDtVCenter | kDtSingleLine, kEmptyColor,
                BkMode::kTransparent);
  }
  const int nRows = VisibleRows();
  for (int nRow = 0; nRow < nRows && m_nFirst + nRow < GetCount(); ++nRow) {
    const int n = m_nFirst + nRow;
    const Rect rcItem = ItemRect(nRow);
    const bool bMarked = n == m_nSelected;
    if (bMarked) dc.FillRect(rcItem, kMarkFill);
    // The text is inset by 3 pixels on the left and 2 on the right, hence the 5 taken off the
    // width.
    dc.DrawText({rcItem.left + 3, rcItem.top, rcItem.right - 2, rcItem.bottom}, Fitted(GetTitle(n), rcItem.Width() - 5),
                font, kDtVCenter | kDtSingleLine, bMarked ? kMarkText : kTitleColor, BkMode::kTransparent);
  }
  DrawButton(dc, PasteRect(), PasteText(), m_press == Press::kPaste);
  DrawButton(dc, DeleteRect(), DeleteText(), m_press == Press::kDelete);
}

void COwnTextList::OnLButtonDown(unsigned nFlags, Point pt) {
  m_press = Press::kNone;
  m_nPressedItem = -1;
  if (IsCompact()) {
    // The one button (drawn pressed as the paste button would be).
    m_press = Press::kPaste;
    Invalidate();
    CWindow::OnLButtonDown(nFlags, pt);
    return;
  }
  if (PasteRect().Contains(pt)) {
    m_press = Press::kPaste;
  } else if (DeleteRect().Contains(pt)) {
    m_press = Press::kDelete;
  } else {
    for (int nRow = 0; nRow < VisibleRows() && m_nFirst + nRow < GetCount(); ++nRow) {
      if (ItemRect(nRow).Contains(pt)) {
        m_press = Press::kItem;
        m_nPressedItem = m_nFirst + nRow;
      }
    }
  }
  // A pressed title looks no different, so only the buttons need repainting.
  if (m_press == Press::kPaste || m_press == Press::kDelete) Invalidate();
  CWindow::OnLButtonDown(nFlags, pt);
}

void COwnTextList::OnLButtonUp(unsigned nFlags, Point pt) {
  const Press press = m_press;
  // Cleared before the repaint, so the button is drawn raised again; the copy tells the code below
  // what was pressed.
  m_press = Press::kNone;
  if (press == Press::kPaste || press == Press::kDelete) Invalidate();
  // A press counts where it is let go: sliding off a button takes it back.
  const int nRow = m_nPressedItem - m_nFirst;
  if (m_pParent != nullptr) {
    switch (press) {
      case Press::kItem:
        // The row comes from the current m_nFirst, so if the wheel turned during the press, the
        // title is tested where it lies now.
        if (!ItemRect(nRow).Contains(pt)) break;
        // Set before the command is posted, so the parent finds the index in place when it handles
        // it.
        m_nChosen = m_nPressedItem;
        m_pParent->PostCommand(kTextChosen);
        break;
      case Press::kPaste:
        // The compact form's only button also presses as kPaste, but it opens the shelf instead of
        // pasting.
        if (IsCompact()) {
          if (GetClientRect().Contains(pt)) m_pParent->PostCommand(kOpenShelf);
        } else if (PasteRect().Contains(pt)) {
          m_pParent->PostCommand(kPasteText);
        }
        break;
      case Press::kDelete:
        if (DeleteRect().Contains(pt)) m_pParent->PostCommand(kDeleteText);
        break;
      case Press::kNone: break;
    }
  }
  CWindow::OnLButtonUp(nFlags, pt);
}

void COwnTextList::OnMouseWheel(unsigned, int nDelta, Point) {
  const int nBefore = m_nFirst;
  // One wheel notch is 120 and moves one row; a delta of -240 raises m_nFirst by 2, and ScrollTo
  // stops it at either end.
  ScrollTo(m_nFirst - nDelta / 120);
  if (m_nFirst != nBefore) Invalidate();
}

// When no earlier window is given, the focus stays here.
void COwnTextList::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // Key input stays with the page.
  if (pOldFocus != nullptr && pOldFocus->IsWindow()) pOldFocus->SetFocus();
}
