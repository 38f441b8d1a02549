/*
 * Looks up one description by character, keeps it in m_strDescription and draws it wrapped and
 * vertically centred. ShowKey paints a new text at once, OnPaint restores the stored one, and both
 * go through DrawDescription. Create picks the font height, so it belongs before the first
 * drawing.
 */
#include "CKeyDrillWnd.h"

#include "../content/ContentKey.h"
#include "../platform/core/CDesktop.h"

namespace {

constexpr int kFontWeight = 900;
constexpr int kWideScreen = 1000;
constexpr int kWideFont = 24;
constexpr int kNarrowFont = 16;
// Descriptions name keys such as "&": it is shown as itself, never as an
// underline prefix.
constexpr unsigned kTextFlags = kDtWordBreak | kDtVCenter | kDtNoPrefix;

}  // namespace

CKeyDrillWnd::~CKeyDrillWnd() {
  if (IsWindow()) DestroyWindow();
}

void CKeyDrillWnd::LoadKeyTable(const std::string& strPath) { m_table.Parse(content::ReadContentText(strPath)); }

bool CKeyDrillWnd::Create(CWindow* pParent, int nId, const Rect& rc, int nExtra) {
  m_nExtra = nExtra;
  // A screen 1000 wide gets height 24, one 999 wide gets 16.
  m_nFontHeight = CDesktop::Get().ScreenWidth() >= kWideScreen ? kWideFont : kNarrowFont;
  return CreateChild(pParent, rc, nId);
}

CTextFont CKeyDrillWnd::Font() const { return SongFont(m_nFontHeight, kFontWeight); }

void CKeyDrillWnd::ShowKey(int ch) {
  m_strDescription = m_table.Find(ch);
  // The text is already stored, so a window created later still paints it.
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  DrawDescription(dc);
}

void CKeyDrillWnd::DrawDescription(CPainter& dc) const {
  const Rect rc = TextRect(GetClientRect());
  // Wipes the previous key's text, which would otherwise show through the new one.
  dc.FillRect(rc, m_scheme.m_clrPanel);
  dc.DrawText(rc, m_strDescription, Font(), kTextFlags, m_scheme.m_clrDrillText);
}

void CKeyDrillWnd::OnPaint(CPainter& dc) {
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  DrawDescription(dc);
}

void CKeyDrillWnd::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keys.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}
