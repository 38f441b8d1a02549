#include "CLessonList.h"

#include <algorithm>
#include <optional>

#include "platform/gfx/CPixelImage.h"
#include "resources/CResourceRegistry.h"
#include "shell/Commands.h"

namespace {

constexpr Color kTextColor = Rgb(0xFF, 0xC8, 0x96);
// The sunken inner edge lies 6 pixels inside the list; texts end 2 before it.
constexpr int kTextRightInset = 8;

}  // namespace

CTextFont CLessonList::ItemFont() { return TimesFont(15, 300); }

void CLessonList::AddString(const std::string& strItem) { m_arrItems.push_back(strItem); }

bool CLessonList::Create(CWindow* pParent, int nId, const Rect& rc, int nBitmapId) {
  m_pParent = pParent;
  m_nId = nId;
  m_nBitmapId = nBitmapId;
  m_rcClient = {0, 0, rc.Width(), rc.Height()};
  return CreateChild(pParent, rc, nId, true);
}

Rect CLessonList::ItemRect(int i) const {
  const int L = m_rcClient.left;
  const int T = m_rcClient.top;
  return {L + kLeftMargin, T + kTopMargin + kItemHeight * i, L + kLeftMargin + m_nItemWidth,
          T + kTopMargin + kItemHeight + kItemHeight * i};
}

Rect CLessonList::TextRect(int i) const {
  const Rect rcItem = ItemRect(i);
  return {rcItem.left + 10, rcItem.top + 3, std::max(rcItem.right, m_rcClient.right - kTextRightInset), rcItem.bottom};
}

void CLessonList::SetCurSel(int nItem) {
  // The highlight leaves the item that carries it, even when it comes back
  // to the same one.
  InvertItemNow(m_nHighlighted);
  m_nSelected = nItem - 1;
  m_nHighlighted = nItem - 1;
  InvertItemNow(m_nHighlighted);
}

void CLessonList::OnPaint(CPainter& dc) {
  m_rcClient = GetClientRect();
  m_nItemWidth = m_rcClient.Width() - 30;
  DrawItems(dc);
  const Rect& rc = m_rcClient;
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge({rc.left + 6, rc.top + 8, rc.right - 6, rc.bottom - 8}, kEdgeSunkenInner);
  InvertItem(dc, m_nHighlighted);
}

void CLessonList::DrawItems(CPainter& dc) const {
  const int w = m_rcClient.Width();
  const int h = m_rcClient.Height();
  // The texts go onto a fresh copy of the background, which then covers the
  // whole control at once.
  std::optional<CPixelImage> bmp = resources::LoadBitmap(m_nBitmapId);
  CPixelImage picture(w, h, 0);
  if (bmp) CPainter(picture).Blit(0, 0, w, h, *bmp, 0, 0);
  CPainter mem(picture);
  for (int i = 0; i < GetCount(); ++i) {
    // Without single-line the vertical centring has no effect: the text
    // stays at the top of its rectangle.
    mem.DrawText(TextRect(i), m_arrItems[i], ItemFont(), kDtVCenter, kTextColor, BkMode::kTransparent);
  }
  dc.Blit(m_rcClient.left, m_rcClient.top, w, h, picture, 0, 0);
}

void CLessonList::InvertItem(CPainter& dc, int i) const {
  std::optional<CPixelImage> bmp = resources::LoadBitmap(kHighlightBitmap);
  if (!bmp) return;
  dc.StretchBlit(ItemRect(i), *bmp, {0, 0, bmp->Width(), bmp->Height()}, BlitOp::kSrcInvert);
}

void CLessonList::InvertItemNow(int i) {
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  InvertItem(dc, i);
}

void CLessonList::OnLButtonDown(unsigned nFlags, Point pt) {
  m_bPressed = true;
  for (int i = 0; i < GetCount(); ++i) {
    // Strict on every side: the borders belong to no item.
    if (!ItemRect(i).ContainsStrict(pt)) continue;
    m_nSelected = i;
    if (i != m_nHighlighted) {
      InvertItemNow(m_nHighlighted);
      m_nHighlighted = i;
      InvertItemNow(i);
    }
  }
  CWindow::OnLButtonDown(nFlags, pt);
}

void CLessonList::OnLButtonUp(unsigned nFlags, Point pt) {
  if (m_bPressed) {
    m_bPressed = false;
    if (m_pParent != nullptr) m_pParent->PostCommand(m_nId);
  }
  CWindow::OnLButtonUp(nFlags, pt);
}

void CLessonList::OnLButtonDblClk(unsigned nFlags, Point pt) {
  if (m_pParent != nullptr) m_pParent->PostCommand(commands::kLessonDoubleClicked);
  CWindow::OnLButtonDblClk(nFlags, pt);
}

void CLessonList::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // Key input stays with the page.
  if (pOldFocus != nullptr && pOldFocus->IsWindow()) pOldFocus->SetFocus();
}
