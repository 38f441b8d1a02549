#include "CCoachLineView.h"

#include <algorithm>

#include "platform/gfx/CFontEngine.h"

namespace {

constexpr unsigned kRowFlags = kDtLeft | kDtSingleLine | kDtVCenter | kDtNoPrefix;

int Width(const Rect& rc) { return rc.right - rc.left; }

}  // namespace

bool CCoachLineView::Fits(const Rect& rc, const CCoachLine& line, int nSize) {
  if (2 * (nSize + 2) > rc.bottom - rc.top) return false;
  CFontEngine& fonts = CFontEngine::Instance();
  const CTextFont font = SongFont(nSize);
  return fonts.TextWidth(font, line.FirstRow()) <= Width(rc) &&
         fonts.TextWidth(font, line.m_diagnosis.m_strLine) <= Width(rc);
}

int CCoachLineView::FontSize(const Rect& rc, const CCoachLine& line) {
  for (int nSize = kLargestFont; nSize > kSmallestFont; --nSize) {
    if (Fits(rc, line, nSize)) return nSize;
  }
  return kSmallestFont;
}

void CCoachLineView::Draw(CPainter& dc, const Rect& rc, const CCoachLine& line, const CCoachLook& look) {
  dc.FillRect(rc, look.m_background);
  if (!line.IsShown() || Width(rc) <= 0) return;
  const int nSize = FontSize(rc, line);
  const CTextFont font = SongFont(nSize);
  const int nMiddle = (rc.top + rc.bottom) / 2;
  const Rect rcFirst{rc.left, rc.top, rc.right, nMiddle};
  const Rect rcSecond{rc.left, nMiddle, rc.right, rc.bottom};
  std::string strFirst = line.FirstRow();
  if (CFontEngine::Instance().TextWidth(font, strFirst) > Width(rc)) strFirst = line.m_strSpelling;
  dc.DrawText(rcFirst, strFirst, font, kRowFlags, look.m_spelling);
  if (!line.m_diagnosis.m_strLine.empty()) {
    dc.DrawText(rcSecond, line.m_diagnosis.m_strLine, font, kRowFlags, look.m_diagnosis);
  }
}
