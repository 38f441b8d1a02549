#include "CCandidateBar.h"

#include <algorithm>
#include <array>

#include "../platform/gfx/CFontEngine.h"
#include "PracticeColors.h"

namespace {

constexpr int kGap = 12;

// "1." ... "9.", built once.
std::string_view NumberOf(int n) {
  static const std::array<char, 18> arrNumbers = {'1', '.', '2', '.', '3', '.', '4', '.', '5', '.',
                                                  '6', '.', '7', '.', '8', '.', '9', '.'};
  return {arrNumbers.data() + 2 * n, 2};
}

}  // namespace

CCandidateBar::~CCandidateBar() {
  if (IsWindow()) DestroyWindow();
}

bool CCandidateBar::Create(CWindow* pParent, int nId, const Rect& rc) { return CreateChild(pParent, rc, nId); }

int CCandidateBar::CandidateWidth(int n, bool bCodes) const {
  const CWubiPhraseTable::CEntry entry = m_pInput->GetCandidate(n);
  CFontEngine& fonts = CFontEngine::Instance();
  int w = fonts.TextWidth(Font(), NumberOf(n)) + fonts.TextWidth(Font(), entry.m_strText);
  if (bCodes) w += fonts.TextWidth(Font(), entry.m_strCode);
  return w;
}

Point CCandidateBar::CandidatePoint(int n, bool bCodes) const {
  Point pt{kMargin, kMargin + kLineHeight};
  if (m_pInput == nullptr) return pt;
  const int nRight = GetClientRect().Width() - kMargin;
  for (int i = 0; i <= n && i < m_pInput->GetCandidateCount(); ++i) {
    const int w = CandidateWidth(i, bCodes);
    // A candidate that would run past the right edge starts the next line.
    if (pt.x > kMargin && pt.x + w > nRight) pt = {kMargin, pt.y + kLineHeight};
    if (i == n) break;
    pt.x += w + kGap;
  }
  return pt;
}

int CCandidateBar::CandidateLines(bool bCodes) const {
  const int nCount = m_pInput == nullptr ? 0 : m_pInput->GetCandidateCount();
  if (nCount == 0) return 1;
  return (CandidatePoint(nCount - 1, bCodes).y - kMargin) / kLineHeight;
}

bool CCandidateBar::ShowsCodes() const {
  return m_pInput != nullptr && m_pInput->IsWildcard() && CandidateLines(true) <= kCandidateLines;
}

void CCandidateBar::Refresh() {
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  Draw(dc);
}

void CCandidateBar::Draw(CPainter& dc) const {
  const Rect rc = GetClientRect();
  if (m_pInput == nullptr || !m_pInput->IsComposing()) {
    dc.FillRect(rc, practice_colors::kPanel);
    return;
  }
  // The box as tall as its lines; the window's foot shows the panel.
  const bool bCodes = ShowsCodes();
  const int nBottom = std::min(rc.bottom, rc.top + kBoxHeight + (CandidateLines(bCodes) - 1) * kLineHeight);
  dc.FillRect({rc.left, nBottom, rc.right, rc.bottom}, practice_colors::kPanel);
  dc.FillRect({rc.left, rc.top, rc.right, nBottom}, kFrame);
  dc.FillRect({rc.left + 1, rc.top + 1, rc.right - 1, nBottom - 1}, kBox);
  const CTextFont font = Font();
  dc.TextOut(kMargin, kMargin, m_pInput->GetCode(), font, kCodeInk);
  CFontEngine& fonts = CFontEngine::Instance();
  // Pages before and after, at the right of the code's line.
  const int nArrow = fonts.TextWidth(font, "<");
  if (m_pInput->HasPreviousPage()) dc.TextOut(rc.right - kMargin - 3 * nArrow, kMargin, "<", font, kNumberInk);
  if (m_pInput->HasNextPage()) dc.TextOut(rc.right - kMargin - nArrow, kMargin, ">", font, kNumberInk);
  for (int n = 0; n < m_pInput->GetCandidateCount(); ++n) {
    const CWubiPhraseTable::CEntry entry = m_pInput->GetCandidate(n);
    Point pt = CandidatePoint(n, bCodes);
    dc.TextOut(pt.x, pt.y, NumberOf(n), font, kNumberInk);
    pt.x += fonts.TextWidth(font, NumberOf(n));
    dc.TextOut(pt.x, pt.y, entry.m_strText, font, n == 0 ? kFirstInk : kTextInk);
    if (!bCodes) continue;
    pt.x += fonts.TextWidth(font, entry.m_strText);
    dc.TextOut(pt.x, pt.y, entry.m_strCode, font, kNumberInk);
  }
}

void CCandidateBar::OnPaint(CPainter& dc) { Draw(dc); }

void CCandidateBar::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keyboard.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}
