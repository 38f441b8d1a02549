/*
 * Paints the letter keys of the Wubi chart with learning progress laid over them. Draw has the
 * layout sized to the rectangle, pairs each cell with its key and its marks by letter, and hands
 * them to DrawCell, which paints from the back forwards: edge, ground, head, one-key box,
 * radicals. DrawMarked is the shared step for a piece of text on its marked square. Nothing is
 * kept between calls; the returned layout tells the caller where things went.
 */
#include "CPathChart.h"

#include <algorithm>

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A key may come with fewer marks than radicals; the rest take a default CPathMark. It is static
// because the caller holds the result by reference.
const CPathMark& MarkOf(const std::vector<CPathMark>& arrMarks, std::size_t n) {
  static const CPathMark kNone;
  return n < arrMarks.size() ? arrMarks[n] : kNone;
}

}  // namespace

CRadicalChartLayout CPathChart::Draw(CSurface& surface, const Rect& rc, const CRadicalLayout& layout,
                                     const KeyMarks& marks, const CPathColours& colours, Color cellGround) {
  CRadicalChartLayout chart = CRadicalChartLayout::Fit(rc, layout);
  for (const ChartCell& cell : chart.Cells()) {
    const RadicalKey* pKey = layout.Find(cell.m_chLetter);
    const int nLetter = cell.m_chLetter - 'a';
    // The letter range is checked before marks is indexed, since that array has just 26 places.
    if (pKey == nullptr || nLetter < 0 || nLetter >= 26) continue;
    DrawCell(surface, cell, chart.Type(), *pKey, marks[static_cast<std::size_t>(nLetter)], colours, cellGround);
  }
  return chart;
}

void CPathChart::DrawMarked(CSurface& surface, const Rect& rc, std::string_view gbk, const CTextFont& font,
                            const CPathMark& mark, const CPathColours& colours) {
  // A hidden mark leaves out the ground but not the text, which is still drawn in the ordinary
  // ink.
  if (mark.m_look != PathLook::kHidden) surface.FillRect(rc, colours.Ground(mark));
  const Color ink = mark.m_look == PathLook::kLocked ? colours.m_lockedInk : colours.m_ink;
  const int x = rc.left + (rc.Width() - CSurface::TextWidth(font, gbk)) / 2;
  surface.Text(x, rc.top + (rc.Height() - font.m_nHeight) / 2, gbk, font, ink);
  // Deflating by -2 grows the frame two pixels beyond the square. Its thickness follows the width:
  // 3 for a square 30 wide, 2 for one of 20 or less.
  if (mark.m_bFocus) surface.Frame(rc.Deflate(-2), std::max(2, rc.Width() / 10), colours.m_focus);
}

void CPathChart::DrawCell(CSurface& surface, const ChartCell& cell, const ChartType& type, const RadicalKey& key,
                          const CPathKeyMarks& marks, const CPathColours& colours, Color cellGround) {
  const int nRadius = std::max(2, cell.m_rc.Width() / 12);
  surface.FillRoundRect(cell.m_rc, nRadius, colours.m_lockedInk);
  // The second fill, one pixel smaller all round, leaves the first showing as a thin edge.
  surface.FillRoundRect(cell.m_rc.Deflate(1), std::max(1, nRadius - 1), cellGround);
  // The letter and its code stand for the key's 二级简码 characters.
  const Rect rcHead{cell.m_rcLetter.left, cell.m_rcLetter.top, std::max(cell.m_rcLetter.right, cell.m_rcCode.right),
                    cell.m_rcCode.bottom};
  if (marks.m_twoKey.m_look != PathLook::kHidden) surface.FillRect(rcHead, colours.Ground(marks.m_twoKey));
  const char szLetter[2] = {Upper(key.m_chLetter), '\0'};
  const Color headInk = marks.m_twoKey.m_look == PathLook::kLocked ? colours.m_lockedInk : colours.m_ink;
  surface.Text(cell.m_rcLetter.left, cell.m_rcLetter.top, szLetter, ArialBoldFont(type.m_nLetter), headInk);
  surface.Text(cell.m_rcCode.left, cell.m_rcCode.top, key.m_strCode, ArialBoldFont(type.m_nCode), headInk);
  if (marks.m_twoKey.m_bFocus) surface.Frame(rcHead.Deflate(-2), 2, colours.m_focus);
  if (!key.m_strOneKey.empty()) {
    DrawMarked(surface, cell.m_rcOneKey, key.m_strOneKey, SongFont(type.m_nOneKey), marks.m_oneKey, colours);
  }
  // The key name, then every character of the other radicals in its square.
  std::size_t nCell = 0;
  for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
    const CPathMark& mark = MarkOf(marks.m_arrRadicals, n);
    for (std::string_view ch : CRadicalLayout::Characters(key.m_arrRadicals[n])) {
      if (n == 0) {
        DrawMarked(surface, cell.m_rcKeyName, ch, SongFont(type.m_nKeyName), mark, colours);
        break;
      }
      // nCell counts squares across all radicals after the key name, while the mark goes by
      // radical: one of two characters fills two squares with the same mark. Characters beyond the
      // last square are dropped.
      if (nCell >= cell.m_arrRadicals.size()) break;
      DrawMarked(surface, cell.m_arrRadicals[nCell++], ch, SongFont(type.m_nRadical), mark, colours);
    }
  }
}
