/*
 * Runs the typing window as a view over m_engine: a key goes to the engine, and the effects it
 * returns decide which cells are redrawn, whether the page is repainted, a sound played or a
 * command posted. Cell text, ink and positions are read from the engine at each drawing. Its
 * layout depends on the client rectangle and font size, so PrepareLayout runs ahead of text, keys
 * and painting, and works once until the settings are loaded again.
 */
#include "CImeTypingLine.h"

#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"

Color CImeTypingLine::InkColor(ImeInk ink) const {
  switch (ink) {
    case ImeInk::kRight: return m_scheme.m_clrRight;
    case ImeInk::kWrong: return m_scheme.m_clrWrong;
    case ImeInk::kUntyped: break;
  }
  return m_scheme.m_clrUntyped;
}

CImeTypingLine::~CImeTypingLine() {
  if (IsWindow()) DestroyWindow();
}

void CImeTypingLine::SetUserFile(const std::string& strPath) {
  LoadTypingSettings(strPath);
  m_engine.SetErrorSound(m_bErrorSound);
  m_bLayoutReady = false;
}

CTextFont CImeTypingLine::Font() const { return SongFont(m_nFontSize, 0); }

void CImeTypingLine::PrepareLayout() {
  // Without a window there is no client rectangle to lay out in; the flag stays false, so a later
  // call does the work.
  if (m_bLayoutReady || !IsWindow()) return;
  m_engine.SetLayout(GetClientRect(), m_nFontSize);
  m_bLayoutReady = true;
}

void CImeTypingLine::SetText(const std::string& strText) {
  PrepareLayout();
  m_engine.SetText(strText);
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  DrawPage(dc);
  PlaceCaret();
}

void CImeTypingLine::DrawCell(CPainter& dc, int nCell, bool bClear) const {
  const Point pt = m_engine.GetCellPoint(nCell);
  const int h = m_engine.GetCell();
  // Drawn over itself in another colour, a glyph would keep the old colour
  // in its smoothed edges: the cell is cleared first.
  if (bClear) dc.FillRect({pt.x, pt.y, pt.x + h, pt.y + h}, m_scheme.m_clrPanel);
  const ImeInk ink = m_engine.GetCellInk(nCell);
  dc.TextOut(pt.x, pt.y, m_engine.GetCellText(nCell), Font(), InkColor(ink));
  if (ink == ImeInk::kWrong) DrawWrongMark(dc, pt.x, pt.y, h, Font());
}

void CImeTypingLine::DrawPage(CPainter& dc) const {
  for (int n = 0; n < m_engine.GetPageCells(); ++n) DrawCell(dc, n, false);
}

void CImeTypingLine::PlaceCaret() {
  const int h = m_engine.GetCell();
  const Point pt = m_engine.GetCellPoint(m_engine.GetCaretCell());
  CreateCaret(h, 3);
  // The bar lies just under the cell: a cell of 24 at (40, 20) gets one 24 wide and 3 high,
  // starting at (40, 44).
  SetCaretPos(pt.x, pt.y + h);
  ShowCaret();
  m_bCaretMine = true;
}

CImePracticeEffects CImeTypingLine::TypeKey(unsigned nChar, std::int64_t nNowMs) {
  PrepareLayout();
  const CImePracticeEffects fx = m_engine.TypeKey(nChar, nNowMs);
  if (IsWindow()) {
    CPainter dc = GetPainter();
    if (fx.m_bPageTurned) {
      dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
      DrawPage(dc);
    }
    // The last cell is not included: 4 to 6 redraws cells 4 and 5, and equal ends redraw nothing.
    for (int n = fx.m_nFirstCell; n < fx.m_nLastCell; ++n) DrawCell(dc, n, true);
    PlaceCaret();
  }
  if (fx.m_bPlayError) resources::PlayWave(kErrorWave);
  if (fx.m_bTextDone) PostCommand(commands::kTextDone);
  return fx;
}

void CImeTypingLine::OnPaint(CPainter& dc) {
  PrepareLayout();
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  DrawPage(dc);
}
