/*
 * Shows a page of English text and redraws it as keys are typed. SetText measures the font, hands
 * the text to m_engine and draws the page; TypeKey lets the engine judge a key, then carries out
 * the effects it returns: cell or whole page, sound, caret, end of text. OnPaint rebuilds the same
 * picture from the engine's page and marks, so both paths must draw a cell alike.
 */
#include "CTypingLine.h"

#include <utility>

#include "../content/ContentKey.h"
#include "../platform/gfx/CFontEngine.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"

Color CTypingLine::InkColor(CellInk ink) const {
  switch (ink) {
    case CellInk::kCorrect: return m_scheme.m_clrRight;
    case CellInk::kWrong: return m_scheme.m_clrWrong;
    case CellInk::kMarked: return m_scheme.m_clrMarked;
    case CellInk::kHidden: return m_scheme.m_clrPanel;
    case CellInk::kUntyped: break;
  }
  return m_scheme.m_clrUntyped;
}

CTypingLine::~CTypingLine() {
  if (IsWindow()) DestroyWindow();
}

// Belongs before the first SetText or paint: the layout is measured once with the font size of
// that moment, while drawing asks Font() afresh each time.
void CTypingLine::SetUserFile(const std::string& strPath) {
  LoadTypingSettings(strPath);
  m_engine.SetErrorSound(m_bErrorSound);
}

CTextFont CTypingLine::Font() const { return TimesFont(m_nFontSize, 0); }


void CTypingLine::PrepareLayout() {
  if (m_bLayoutReady) return;
  const CTextFont font = Font();
  CFontEngine& fonts = CFontEngine::Instance();
  // The width callback refers to the local font, so it is good only during this call.
  m_engine.SetLayout(GetClientRect(), fonts.LineHeight(font),
                     [&](unsigned char b) { return fonts.CharWidth(font, b); });
  m_bLayoutReady = true;
}

void CTypingLine::Load(const std::string& strPath) { SetText(content::ReadContentText(strPath)); }

void CTypingLine::SetText(std::string strText, std::size_t nStart) {
  // The engine gets its layout before the text and also when there is no window yet; only the
  // drawing below needs one.
  PrepareLayout();
  m_engine.SetText(std::move(strText), nStart);
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  DrawPage(dc);
  // The caret shows under the first character before the first key.
  PlaceCaret(m_engine.CaretWidthAt(0));
}

void CTypingLine::DrawCell(CPainter& dc, int x, int y, char chGlyph, CellInk ink) const {
  // Smoothed glyph edges would keep a trace of a yellow bar drawn over in the
  // background colour; a space's cell holds nothing else, so it is cleared.
  if (ink == CellInk::kHidden && chGlyph == '|') {
    dc.FillRect({x, y, x + m_engine.Width(' '), y + m_engine.GetPitch()}, m_scheme.m_clrPanel);
  }
  dc.TextOut(x, y, std::string_view(&chGlyph, 1), Font(), InkColor(ink));
  if (ink == CellInk::kWrong) DrawWrongMark(dc, x, y, m_engine.Width(static_cast<unsigned char>(chGlyph)), Font());
}

int CTypingLine::LineEndWidth() const { return CFontEngine::Instance().GetGlyph(Font(), kLineEndMark).m_nAdvance; }

// Page and marks run in parallel, one mark for each character. x advances by the width of the
// page's own character, not of the glyph drawn for it, so a substituted glyph does not shift the
// rest of the line.
void CTypingLine::DrawPage(CPainter& dc) const {
  const std::string& strPage = m_engine.GetPage();
  const std::string& strMarks = m_engine.GetMarks();
  const Rect& rc = m_engine.GetClient();
  int x = rc.left + CTypingEngine::kMargin;
  int y = rc.top + CTypingEngine::kMargin;
  for (std::size_t n = 0; n < strPage.size(); ++n) {
    const char c = strPage[n];
    const CellInk ink = CTypingEngine::InkFor(c, strMarks[n]);
    // A line end shows '^' when marked, otherwise the faint mark if that is switched on. Either
    // way the next character starts at the left margin one pitch lower.
    if (c == CTypingEngine::kCr) {
      if (ink == CellInk::kMarked)
        DrawCell(dc, x, y, '^', ink);
      else if (m_bLineEndMarks)
        DrawLineEndMark(dc, x, y, Font(), 0);
      x = rc.left + CTypingEngine::kMargin;
      y += m_engine.GetPitch();
      continue;
    }
    // Untyped spaces would be drawn in the background colour: nothing to see.
    if (ink != CellInk::kHidden) DrawCell(dc, x, y, CTypingEngine::GlyphFor(c, ink), ink);
    x += m_engine.Width(static_cast<unsigned char>(c));
  }
}

// The caret is created anew each time because its width follows the character. It is 3 high and
// lies one pitch below the cell's top: a cell at y 10 with pitch 30 puts it at 40.
void CTypingLine::PlaceCaret(int nWidth) {
  CreateCaret(nWidth, 3);
  SetCaretPos(m_engine.GetCaretX(), m_engine.GetCaretY() + m_engine.GetPitch());
  ShowCaret();
  m_bCaretMine = true;
}

void CTypingLine::TypeKey(unsigned nChar, std::int64_t nNowMs) {
  const CKeyEffects fx = m_engine.TypeKey(nChar, nNowMs);
  if ((fx.m_bCell || fx.m_bPageTurned) && IsWindow()) {
    CPainter dc = GetPainter();
    // A turned page replaces every cell, so the single cell of this key is not drawn as well.
    if (fx.m_bPageTurned) {
      dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
      DrawPage(dc);
    } else {
      // Clearing has to come before drawing, or it would wipe out the new glyph.
      PrepareCell(dc, fx);
      DrawCell(dc, fx.m_nCellX, fx.m_nCellY, fx.m_chCell, fx.m_ink);
    }
  }
  if (fx.m_bPlayError) resources::PlayWave(kErrorWave);
  if (IsWindow()) PlaceCaret(fx.m_nCaretWidth);
  // Sent to this window itself; the base class's OnCommand passes the news on to the parent.
  if (fx.m_bTextDone) PostCommand(commands::kTextDone);
}

void CTypingLine::PrepareCell(CPainter& dc, const CKeyEffects& fx) const {
  // A character taken back had its wrong mark under it; a missed line end
  // is drawn where its faint mark was.
  const std::size_t nPos = m_engine.GetPosition();
  const std::string& strMarks = m_engine.GetMarks();
  if (fx.m_ink == CellInk::kUntyped && nPos < strMarks.size() && strMarks[nPos] == CTypingEngine::kMarkWrong) {
    dc.FillRect(WrongMarkRect(fx.m_nCellX, fx.m_nCellY, m_engine.Width(static_cast<unsigned char>(fx.m_chCell)), Font()),
                m_scheme.m_clrPanel);
  }
  if (fx.m_chCell == '^' && fx.m_ink == CellInk::kMarked && m_bLineEndMarks) {
    dc.FillRect({fx.m_nCellX, fx.m_nCellY, fx.m_nCellX + LineEndWidth(), fx.m_nCellY + m_engine.GetPitch()},
                m_scheme.m_clrPanel);
  }
}

void CTypingLine::OnPaint(CPainter& dc) {
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  if (m_bFirstPaint) {
    // Measures here only if no text came before the first paint; otherwise it returns at once.
    PrepareLayout();
    m_bFirstPaint = false;
  }
  DrawPage(dc);
}
