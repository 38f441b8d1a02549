#include "CWubiTypingLine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "../content/ContentKey.h"
#include "../engines/IdentificationNote.h"
#include "../platform/gfx/CFontEngine.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"
#include "PracticeColors.h"

namespace {

constexpr Color kProgress = Rgb(0xEB, 0xD7, 0x9B);

Color InkColor(WubiInk ink) {
  switch (ink) {
    case WubiInk::kProgress: return kProgress;
    case WubiInk::kWrong: return practice_colors::kWrong;
    case WubiInk::kRight: return practice_colors::kCorrect;
    case WubiInk::kUntyped: break;
  }
  return practice_colors::kUntyped;
}

}  // namespace

CWubiTypingLine::~CWubiTypingLine() {
  if (IsWindow()) DestroyWindow();
}

void CWubiTypingLine::SetUserFile(const std::string& strPath) {
  LoadTypingSettings(strPath);
  m_engine.SetErrorSound(m_bErrorSound);
  m_bLayoutReady = false;
}

CTextFont CWubiTypingLine::Font() const { return SongFont(m_nFontSize, 0); }


void CWubiTypingLine::PrepareLayout() {
  if (m_bLayoutReady || !IsWindow()) return;
  m_engine.SetLayout(GetClientRect(), m_nFontSize);
  m_bLayoutReady = true;
}

void CWubiTypingLine::Load(const std::string& strPath) { SetText(content::ReadContentText(strPath)); }

void CWubiTypingLine::SetText(std::string strText, std::size_t nStart) {
  PrepareLayout();
  m_engine.SetText(std::move(strText), nStart);
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  dc.FillRect(GetClientRect(), practice_colors::kPanel);
  m_bHintShown = false;
  DrawPage(dc);
  DrawHint(dc, 0);
  PlaceCaret();
}

void CWubiTypingLine::DrawCell(CPainter& dc, const CWubiCell& cell, bool bClear) const {
  const std::string& strPage = m_engine.GetPage();
  if (cell.m_nByte + cell.m_nBytes > strPage.size()) return;
  const int h = m_engine.GetCell();
  const int w = static_cast<int>(cell.m_nBytes / 2) * h;
  // A glyph drawn over itself in another colour would keep the old colour in
  // its smoothed edges: the cell is cleared first.
  if (bClear) dc.FillRect({cell.m_nX, cell.m_nY, cell.m_nX + w, cell.m_nY + h}, practice_colors::kPanel);
  dc.TextOut(cell.m_nX, cell.m_nY, std::string_view(strPage).substr(cell.m_nByte, cell.m_nBytes), Font(),
             InkColor(cell.m_ink));
}

void CWubiTypingLine::DrawPage(CPainter& dc) const {
  const std::string& strPage = m_engine.GetPage();
  const std::string& strMarks = m_engine.GetMarks();
  const std::vector<Point>& arrCells = m_engine.GetCells();
  for (std::size_t nUnit = 0; nUnit < arrCells.size(); ++nUnit) {
    const int n = static_cast<int>(nUnit);
    const std::size_t nByte = m_engine.GetUnitStart(n);
    if (nByte + 1 >= strPage.size() || CWubiTypingEngine::IsLineBreak(strPage, nByte)) continue;
    const char chMark = nUnit < strMarks.size() ? strMarks[nUnit] : '\x7F';
    DrawCell(dc, {arrCells[nUnit].x, arrCells[nUnit].y, nByte, CWubiTypingEngine::InkFor(chMark), m_engine.GetUnitBytes(n)},
             false);
  }
}

std::string CWubiTypingLine::HintText(const std::string& strCode, int nRank) {
  // A line break has no letters to show.
  std::string strHint = strCode == "\r" ? std::string() : strCode;
  // Not the first candidate at its code: its place, as a circled number.
  if (nRank >= 2 && nRank <= 10) {
    strHint += ' ';
    strHint += '\xA2';
    strHint += static_cast<char>(0xD9 + nRank - 1);  // ① is A2 D9
  }
  // Spaces up to eight half-width cells wipe out the rest of a longer hint
  // shown before (a double-byte character is two of them).
  if (strHint.size() < kHintHalves) strHint.append(kHintHalves - strHint.size(), ' ');
  return strHint;
}

void CWubiTypingLine::DrawHint(CPainter& dc, int nUnit) {
  const std::string* pCode = m_engine.HintFor(nUnit);
  if (pCode == nullptr) {
    // The cell after the last shown character has nothing to type: no code
    // of a character the learner cannot see stays up there.
    if (m_bHintShown) {
      dc.TextOut(0, 0, HintText(std::string(), 0), Font(), practice_colors::kUntyped, BkMode::kOpaque,
                 practice_colors::kPanel);
      DrawNote(dc, nUnit, nullptr);
    }
    m_bHintShown = false;
    return;
  }
  m_bHintShown = true;
  dc.TextOut(0, 0, HintText(*pCode, m_engine.HintRankFor(nUnit)), Font(), practice_colors::kUntyped, BkMode::kOpaque,
             practice_colors::kPanel);
  DrawNote(dc, nUnit, pCode);
}

Rect CWubiTypingLine::TypedLettersRect() const {
  // The hint's longest text, four letters and four spaces of half-width
  // cells, ends at 4 h; half a cell apart, room for eight letters.
  const int h = m_engine.GetCell();
  const int nLeft = 9 * h / 2;
  return {nLeft, 0, nLeft + 4 * h, h};
}

void CWubiTypingLine::DrawTypedLetters(CPainter& dc) const {
  // The test shows neither the code nor what was typed of it.
  if (!m_engine.HasCodeHint()) return;
  const Rect rc = TypedLettersRect();
  dc.FillRect(rc, practice_colors::kPanel);
  const std::string_view strLetters = m_engine.GetTypedLetters();
  const CTextFont font = Font();
  CFontEngine& fonts = CFontEngine::Instance();
  int x = rc.left;
  for (std::size_t n = 0; n < strLetters.size(); ++n) {
    const Color ink = m_engine.IsTypedLetterWrong(n) ? practice_colors::kWrong : kProgress;
    dc.TextOut(x, rc.top, strLetters.substr(n, 1), font, ink);
    x += fonts.CharWidth(font, static_cast<unsigned char>(strLetters[n]));
  }
}

Rect CWubiTypingLine::NoteRect() const {
  const int h = m_engine.GetCell();
  const Rect rcLetters = TypedLettersRect();
  return {rcLetters.right + h / 2, 0, std::max(rcLetters.right + h / 2, GetClientRect().right), h};
}

void CWubiTypingLine::DrawNote(CPainter& dc, int nUnit, const std::string* pCode) const {
  if (m_pNotes == nullptr || !m_engine.HasCodeHint()) return;
  const Rect rc = NoteRect();
  dc.FillRect(rc, practice_colors::kPanel);
  // Only a single character has a 识别码, never a word of 词组练习.
  const std::string& strPage = m_engine.GetPage();
  const std::size_t nByte = m_engine.GetUnitStart(nUnit);
  if (pCode == nullptr || m_engine.GetUnitBytes(nUnit) != 2 || nByte + 2 > strPage.size()) return;
  const std::string strNote = identification::Note(*m_pNotes, std::string_view(strPage).substr(nByte, 2), *pCode);
  if (strNote.empty()) return;
  // The note takes the typing font where it fits beside the hint, a smaller
  // one on a narrow line with a large font.
  const int h = m_engine.GetCell();
  CTextFont font = Font();
  const int nWidth = CFontEngine::Instance().TextWidth(font, strNote);
  if (nWidth > rc.Width() && nWidth > 0) font = SongFont(std::max(12, h * rc.Width() / nWidth), 0);
  dc.TextOut(rc.left, rc.top + (h - font.m_nHeight) / 2, strNote, font, practice_colors::kUntyped);
}

void CWubiTypingLine::PlaceCaret() {
  const int h = m_engine.GetCell();
  // Under the whole unit to type: a word of 词组练习 is typed as one.
  const bool bLineBreak = m_engine.IsLineBreak(m_engine.GetPage(), m_engine.GetBytePos());
  const std::size_t nBytes = bLineBreak ? 2 : std::max<std::size_t>(2, m_engine.GetUnitBytes(m_engine.GetUnit()));
  const int nCells = static_cast<int>(nBytes / 2);
  CreateCaret(h * nCells, 3);
  SetCaretPos(m_engine.GetCaretX(), m_engine.GetCaretY() + h);
  ShowCaret();
  m_bCaretMine = true;
}

void CWubiTypingLine::TypeKey(unsigned nChar, std::int64_t nNowMs) {
  PrepareLayout();
  const CWubiKeyEffects fx = m_engine.TypeKey(nChar, nNowMs);
  Show(fx);
  if (fx.m_bPlayError) resources::PlayWave(kErrorWave);
  if (fx.m_bTextDone) PostCommand(commands::kTextDone);
}

void CWubiTypingLine::RefuseKey(unsigned nChar) {
  PrepareLayout();
  Show(m_engine.RefuseKey(nChar));
}

void CWubiTypingLine::Show(const CWubiKeyEffects& fx) {
  if (IsWindow()) {
    CPainter dc = GetPainter();
    if (fx.m_bPageTurned) {
      dc.FillRect(GetClientRect(), practice_colors::kPanel);
      DrawPage(dc);
    }
    for (int n = 0; n < fx.m_nCells; ++n) DrawCell(dc, fx.m_arrCells[static_cast<std::size_t>(n)], true);
    if (fx.m_bHint || m_bHintShown) DrawHint(dc, m_engine.GetUnit());
    if (fx.m_bTypedLetters) DrawTypedLetters(dc);
    PlaceCaret();
  }
}

void CWubiTypingLine::OnPaint(CPainter& dc) {
  PrepareLayout();
  dc.FillRect(GetClientRect(), practice_colors::kPanel);
  m_bHintShown = false;
  DrawPage(dc);
  DrawHint(dc, m_engine.GetUnit());
  DrawTypedLetters(dc);
}
