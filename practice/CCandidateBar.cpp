/*
 * Lays out and paints one page of input candidates and turns a click on one into a callback. No
 * positions are stored: the type size is settled first, and CandidatePoint then walks the page
 * from its first candidate each time it is asked. Painting, hit testing and the choice of size all
 * rely on that walk, so what is drawn and what can be clicked agree. Without an engine the bar
 * shows only the panel colour.
 */
#include "CCandidateBar.h"

#include <array>

#include "../platform/gfx/CFontEngine.h"

namespace {

constexpr int kGap = 12;

// "1." ... "9.", built once.
std::string_view NumberOf(int n) {
  static const std::array<char, 18> arrNumbers = {'1', '.', '2', '.', '3', '.', '4', '.', '5', '.',
                                                  '6', '.', '7', '.', '8', '.', '9', '.'};
  // n counts from 0 and must stay within 0 to 8: n = 2 reads from offset 4 and gives "3.".
  return {arrNumbers.data() + 2 * n, 2};
}

}  // namespace

CCandidateBar::~CCandidateBar() {
  if (IsWindow()) DestroyWindow();
}

bool CCandidateBar::Create(CWindow* pParent, int nId, const Rect& rc) { return CreateChild(pParent, rc, nId); }

// Has to add up the same pieces in the same font as Draw puts side by side, or wrapping and clicks
// no longer match the picture. m_pInput must not be null here; the callers check it.
int CCandidateBar::CandidateWidth(int n, const CTextFont& font) const {
  const CWubiPhraseTable::CEntry entry = m_pInput->GetCandidate(n);
  CFontEngine& fonts = CFontEngine::Instance();
  int w = fonts.TextWidth(font, NumberOf(n)) + fonts.TextWidth(font, entry.m_strText);
  if (m_pInput->IsWildcard()) w += fonts.TextWidth(font, entry.m_strCode);
  return w;
}

Point CCandidateBar::CandidatePoint(int n, int nFontSize) const {
  Point pt{kMargin, kMargin + kLineHeight};
  if (m_pInput == nullptr) return pt;
  const CTextFont font = Font(nFontSize);
  const int nRight = GetClientRect().Width() - kMargin;
  // Candidate n is measured too, since its own width decides whether it wraps. With nRight at 200,
  // one 60 wide reaching x = 150 would end at 210, so it moves to x = 6 on the next line. One too
  // wide for any line stays at the left margin, without leaving an empty line above it.
  for (int i = 0; i <= n && i < m_pInput->GetCandidateCount(); ++i) {
    const int w = CandidateWidth(i, font);
    // A candidate that would run past the right edge starts the next line.
    if (pt.x > kMargin && pt.x + w > nRight) pt = {kMargin, pt.y + LineHeightOf(nFontSize)};
    if (i == n) break;
    pt.x += w + kGap;
  }
  return pt;
}

int CCandidateBar::CandidateFontSize() const {
  const int nCount = m_pInput != nullptr ? m_pInput->GetCandidateCount() : 0;
  if (nCount == 0) return kFontSize;
  // The largest type at which the page's last line still ends inside the box.
  const int nBottom = GetClientRect().Height() - 2;
  // Sizes 16 down to 13 are tested and 12 is taken as the floor without a test. Smaller type also
  // closes up the lines, from 22 pixels at size 16 to 18 at size 12, and may change where they
  // wrap, so each try lays out the page anew.
  int nSize = kFontSize;
  for (; nSize > kSmallestFontSize; --nSize) {
    if (CandidatePoint(nCount - 1, nSize).y + nSize <= nBottom) break;
  }
  return nSize;
}

Point CCandidateBar::CandidatePoint(int n) const { return CandidatePoint(n, CandidateFontSize()); }

Rect CCandidateBar::CandidateRect(int n) const {
  const int nSize = CandidateFontSize();
  const Point pt = CandidatePoint(n, nSize);
  // An index outside the page gets no width.
  const int w = m_pInput != nullptr && n >= 0 && n < m_pInput->GetCandidateCount() ? CandidateWidth(n, Font(nSize)) : 0;
  return {pt.x, pt.y, pt.x + w, pt.y + nSize};
}

void CCandidateBar::Refresh() {
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  Draw(dc);
}

void CCandidateBar::Draw(CPainter& dc) const {
  const Rect rc = GetClientRect();
  if (m_pInput == nullptr || !m_pInput->IsComposing()) {
    dc.FillRect(rc, m_clrPanel);
    return;
  }
  dc.FillRect(rc, kFrame);
  // The inset of one pixel leaves the fill beneath showing as the frame.
  dc.FillRect({rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1}, kBox);
  const CTextFont font = Font();
  dc.TextOut(kMargin, kMargin, m_pInput->GetCode(), font, kCodeInk);
  CFontEngine& fonts = CFontEngine::Instance();
  // Pages before and after, at the right of the code's line.
  const int nArrow = fonts.TextWidth(font, "<");
  // Each arrow has a fixed place, one arrow's width apart, so neither moves when the other comes
  // or goes.
  if (m_pInput->HasPreviousPage()) dc.TextOut(rc.right - kMargin - 3 * nArrow, kMargin, "<", font, kNumberInk);
  if (m_pInput->HasNextPage()) dc.TextOut(rc.right - kMargin - nArrow, kMargin, ">", font, kNumberInk);
  const int nSize = CandidateFontSize();
  const CTextFont candidateFont = Font(nSize);
  for (int n = 0; n < m_pInput->GetCandidateCount(); ++n) {
    const CWubiPhraseTable::CEntry entry = m_pInput->GetCandidate(n);
    Point pt = CandidatePoint(n, nSize);
    dc.TextOut(pt.x, pt.y, NumberOf(n), candidateFont, kNumberInk);
    pt.x += fonts.TextWidth(candidateFont, NumberOf(n));
    dc.TextOut(pt.x, pt.y, entry.m_strText, candidateFont, n == 0 ? kFirstInk : kTextInk);
    if (!m_pInput->IsWildcard()) continue;
    pt.x += fonts.TextWidth(candidateFont, entry.m_strText);
    dc.TextOut(pt.x, pt.y, entry.m_strCode, candidateFont, kNumberInk);
  }
}

void CCandidateBar::OnPaint(CPainter& dc) { Draw(dc); }

int CCandidateBar::CandidateAt(Point pt) const {
  if (m_pInput == nullptr) return -1;
  for (int n = 0; n < m_pInput->GetCandidateCount(); ++n) {
    if (CandidateRect(n).Contains(pt)) return n;
  }
  return -1;
}

void CCandidateBar::OnLButtonDown(unsigned nFlags, Point pt) {
  const int n = CandidateAt(pt);
  // The handler may end the exercise, and this bar with it.
  if (n >= 0 && m_onChoose) {
    // The copy keeps the function alive while it runs, even if m_onChoose is destroyed with the
    // bar. After the call no member may be touched, hence the immediate return.
    const std::function<void(int)> onChoose = m_onChoose;
    onChoose(n);
    return;
  }
  CWindow::OnLButtonDown(nFlags, pt);
}

void CCandidateBar::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keyboard.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}
