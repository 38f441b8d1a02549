/*
 * Paints a row of fixed-size items and turns mouse presses on them into one posted command.
 * OnPaint draws the items afresh and inverts the selected one; OnLButtonDown then moves the
 * inversion without a full repaint, by inverting the old item back and the new one over. That
 * works only while m_nHighlight names the item inverted on screen, so SetSelected on a visible bar
 * needs a repaint.
 */
#include "CMenuBar.h"

#include <optional>

#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CPixelImage.h"
#include "resources/CResourceRegistry.h"

namespace {

constexpr Point kItemOrigin{5, 5};
constexpr Color kItemTextColor = Rgb(0xFF, 0xFF, 0xFF);
constexpr int kItemFontHeight = 16;
constexpr int kItemFontWeight = 600;
constexpr Rect kItemTextRect{0, 5, CMenuBar::kItemWidth, 30};
constexpr int kInversionBitmap = 374;
// The keys of an item, small in its top right corner, a little dimmer than its text.
constexpr Color kKeysColor = Rgb(0xD8, 0xD8, 0xF0);
constexpr int kKeysFontHeight = 10;

}  // namespace

void CMenuBar::AddItem(const std::string& strGbk) {
  m_arrItems.push_back(strGbk);
  m_nCount = static_cast<int>(m_arrItems.size());
  // DrawItem reads both lists with one index, so the keys grow along, empty until SetItemKeys
  // fills them.
  m_arrKeys.resize(m_arrItems.size());
}

void CMenuBar::SetItemKeys(int nIndex, const std::string& strGbk) {
  if (nIndex < 0 || nIndex >= m_nCount) return;
  m_arrKeys[static_cast<std::size_t>(nIndex)] = strGbk;
}

void CMenuBar::SetSelected(int nIndex) {
  m_nSel = nIndex;
  m_nHighlight = nIndex;
}

bool CMenuBar::Create(CWindow* pParent, int nId, const Rect& rc) {
  m_pParent = pParent;
  m_nID = nId;
  return CreateChild(pParent, rc, nId, /*bDoubleClicks=*/true);
}

Rect CMenuBar::ItemRect(int nIndex) {
  // Item 2 begins at 5 + 120 * 2 = 245 and ends at 365, where item 3 begins.
  int nLeft = kItemOrigin.x + kItemWidth * nIndex;
  return {nLeft, kItemOrigin.y, nLeft + kItemWidth, kItemOrigin.y + kItemHeight};
}

Color CMenuBar::BackgroundColor() const {
  return m_nStyle == 1 ? Rgb(0x53, 0x53, 0x96) : Rgb(0x67, 0x67, 0xC8);
}

int CMenuBar::ItemPictureId() const { return m_nStyle == 1 ? 348 : 305; }

void CMenuBar::OnPaint(CPainter& dc) {
  m_rcClient = GetClientRect();
  dc.FillRect(m_rcClient, BackgroundColor());
  for (int i = 0; i < m_nCount; ++i) DrawItem(dc, i);
  dc.DrawEdge(m_rcClient, kEdgeRaisedOuter);
  dc.DrawEdge(m_rcClient.Deflate(5), kEdgeSunkenInner);
  // Last, because the edges overwrite pixels: drawn over the inversion, they would come out wrong
  // when a later press inverts the item back.
  InvertItem(dc, m_nSel);
}

void CMenuBar::DrawItem(CPainter& dc, int nIndex) const {
  // Every item is drawn on a fresh copy of the same picture, so all items
  // share one background.
  std::optional<CPixelImage> picture = resources::LoadBitmap(ItemPictureId());
  // Without the picture the item still gets a surface of its size, filled with the bar's colour.
  CPixelImage surface =
      picture ? dc.CompatibleCopy(*picture) : dc.CompatibleImage(kItemWidth, kItemHeight, BackgroundColor());
  CPainter memory(surface);
  const std::string& strText = m_arrItems[static_cast<std::size_t>(nIndex)];
  const std::string& strKeys = m_arrKeys[static_cast<std::size_t>(nIndex)];
  const CTextFont font = SongFont(kItemFontHeight, kItemFontWeight);
  const CTextFont keysFont = ArialBoldFont(kKeysFontHeight);
  CFontEngine& fonts = CFontEngine::Instance();
  const int nKeysWidth = strKeys.empty() ? 0 : fonts.TextWidth(keysFont, strKeys);
  // A text too long to leave the keys their corner goes a little lower, under them.
  Rect rcText = kItemTextRect;
  const int nTextWidth = fonts.TextWidth(font, strText);
  // With keys 20 wide, a text of 80 leaves (120 - 80) / 2 = 20 on each side, less than 23, and
  // moves down; one of 60 leaves 30 and stays.
  if (nKeysWidth > 0 && (kItemWidth - nTextWidth) / 2 < nKeysWidth + 3) rcText.top += 4;
  memory.DrawText(rcText, strText, font, kDtCenter | kDtVCenter | kDtWordBreak, kItemTextColor);
  if (nKeysWidth > 0) memory.TextOut(kItemWidth - 3 - nKeysWidth, 0, strKeys, keysFont, kKeysColor);
  Rect rc = ItemRect(nIndex);
  dc.Blit(rc.left, rc.top, kItemWidth, kItemHeight, surface, 0, 0, BlitOp::kSrcCopy);
}

void CMenuBar::InvertItem(CPainter& dc, int nIndex) const {
  std::optional<CPixelImage> picture = resources::LoadBitmap(kInversionBitmap);
  if (!picture || picture->IsEmpty()) return;
  // Inverting twice with the same picture restores the pixels, which is how OnLButtonDown removes
  // the old highlight.
  dc.StretchBlit(ItemRect(nIndex), *picture, {0, 0, picture->Width(), picture->Height()}, BlitOp::kSrcInvert);
}

void CMenuBar::OnLButtonDown(unsigned nFlags, Point pt) {
  m_bPressed = true;
  for (int i = 0; i < m_nCount; ++i) {
    if (!ItemRect(i).ContainsStrict(pt)) continue;
    m_nSel = i;
    if (i != m_nHighlight) {
      CPainter dc = GetPainter();
      InvertItem(dc, m_nHighlight);
      m_nHighlight = i;
      InvertItem(dc, i);
    }
  }
  CWindow::OnLButtonDown(nFlags, pt);
}

void CMenuBar::OnLButtonUp(unsigned nFlags, Point pt) {
  if (m_bPressed) {
    // Only the bar's identifier goes out; GetSelected tells which item it was. It is posted
    // because the lines below still use the bar, which a handler run at once might destroy.
    if (ItemRect(m_nSel).ContainsStrict(pt) && m_pParent != nullptr) m_pParent->PostCommand(m_nID);
    m_bPressed = false;
  }
  CWindow::OnLButtonUp(nFlags, pt);
}

void CMenuBar::OnSetFocus(CWindow* pOldFocus) {
  // The bar never keeps the keyboard: whoever had it gets it back.
  if (pOldFocus != nullptr && pOldFocus != this && pOldFocus->IsWindow()) pOldFocus->SetFocus();
}
