#include "CTypingLine.h"

#include <utility>

#include "../content/ContentKey.h"
#include "../platform/gfx/CFontEngine.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"
#include "PracticeColors.h"

namespace {

Color InkColor(CellInk ink) {
  switch (ink) {
    case CellInk::kCorrect: return practice_colors::kCorrect;
    case CellInk::kWrong: return practice_colors::kWrong;
    case CellInk::kMarked: return practice_colors::kMarked;
    case CellInk::kHidden: return practice_colors::kPanel;
    case CellInk::kUntyped: break;
  }
  return practice_colors::kUntyped;
}

}  // namespace

CTypingLine::~CTypingLine() {
  if (IsWindow()) DestroyWindow();
}

void CTypingLine::SetUserFile(const std::string& strPath) {
  LoadTypingSettings(strPath);
  m_engine.SetErrorSound(m_bErrorSound);
}

CTextFont CTypingLine::Font() const { return TimesFont(m_nFontSize, 0); }


void CTypingLine::PrepareLayout() {
  if (m_bLayoutReady) return;
  const CTextFont font = Font();
  CFontEngine& fonts = CFontEngine::Instance();
  m_engine.SetLayout(GetClientRect(), fonts.LineHeight(font),
                     [&](unsigned char b) { return fonts.CharWidth(font, b); });
  m_bLayoutReady = true;
}

void CTypingLine::Load(const std::string& strPath) { SetText(content::ReadContentText(strPath)); }

void CTypingLine::SetText(std::string strText, std::size_t nStart) {
  PrepareLayout();
  m_engine.SetText(std::move(strText), nStart);
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  dc.FillRect(GetClientRect(), practice_colors::kPanel);
  DrawPage(dc);
  // The caret shows under the first character before the first key.
  PlaceCaret(m_engine.CaretWidthAt(0));
}

void CTypingLine::DrawCell(CPainter& dc, int x, int y, char chGlyph, CellInk ink) const {
  // Smoothed glyph edges would keep a trace of a yellow bar drawn over in the
  // background colour; a space's cell holds nothing else, so it is cleared.
  if (ink == CellInk::kHidden && chGlyph == '|') {
    dc.FillRect({x, y, x + m_engine.Width(' '), y + m_engine.GetPitch()}, practice_colors::kPanel);
  }
  dc.TextOut(x, y, std::string_view(&chGlyph, 1), Font(), InkColor(ink));
}

void CTypingLine::DrawPage(CPainter& dc) const {
  const std::string& strPage = m_engine.GetPage();
  const std::string& strMarks = m_engine.GetMarks();
  const Rect& rc = m_engine.GetClient();
  int x = rc.left + CTypingEngine::kMargin;
  int y = rc.top + CTypingEngine::kMargin;
  for (std::size_t n = 0; n < strPage.size(); ++n) {
    const char c = strPage[n];
    const CellInk ink = CTypingEngine::InkFor(c, strMarks[n]);
    if (c == CTypingEngine::kCr) {
      if (ink == CellInk::kMarked) DrawCell(dc, x, y, '^', ink);
      x = rc.left + CTypingEngine::kMargin;
      y += m_engine.GetPitch();
      continue;
    }
    // Untyped spaces would be drawn in the background colour: nothing to see.
    if (ink != CellInk::kHidden) DrawCell(dc, x, y, CTypingEngine::GlyphFor(c, ink), ink);
    x += m_engine.Width(static_cast<unsigned char>(c));
  }
}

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
    if (fx.m_bPageTurned) {
      dc.FillRect(GetClientRect(), practice_colors::kPanel);
      DrawPage(dc);
    } else {
      DrawCell(dc, fx.m_nCellX, fx.m_nCellY, fx.m_chCell, fx.m_ink);
    }
  }
  if (fx.m_bPlayError) resources::PlayWave(kErrorWave);
  if (IsWindow()) PlaceCaret(fx.m_nCaretWidth);
  if (fx.m_bTextDone) PostCommand(commands::kTextDone);
}

void CTypingLine::OnPaint(CPainter& dc) {
  dc.FillRect(GetClientRect(), practice_colors::kPanel);
  if (m_bFirstPaint) {
    PrepareLayout();
    m_bFirstPaint = false;
  }
  DrawPage(dc);
}
