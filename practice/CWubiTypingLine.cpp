#include "CWubiTypingLine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "../content/ContentKey.h"
#include "../engines/CHintFader.h"
#include "../engines/IdentificationNote.h"
#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CGbk.h"
#include "../platform/gfx/CFontEngine.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"

Color CWubiTypingLine::InkColor(WubiInk ink) const {
  switch (ink) {
    case WubiInk::kProgress: return m_scheme.m_clrProgress;
    case WubiInk::kWrong: return m_scheme.m_clrWrong;
    case WubiInk::kRight: return m_scheme.m_clrRight;
    case WubiInk::kUntyped: break;
  }
  return m_scheme.m_clrUntyped;
}

CWubiTypingLine::~CWubiTypingLine() {
  if (IsWindow()) DestroyWindow();
}

void CWubiTypingLine::SetUserFile(const std::string& strPath) {
  LoadTypingSettings(strPath);
  m_engine.SetErrorSound(m_bErrorSound);
  // The font size may have changed, so the next PrepareLayout must hand the engine the new cell
  // size.
  m_bLayoutReady = false;
}

CTextFont CWubiTypingLine::Font() const { return SongFont(m_nFontSize, 0); }


void CWubiTypingLine::PrepareLayout() {
  // SetLayout also sends the caret home, so it must not run again on each key or paint.
  if (m_bLayoutReady || !IsWindow()) return;
  m_engine.SetLayout(GetClientRect(), m_nFontSize);
  m_bLayoutReady = true;
}

void CWubiTypingLine::Load(const std::string& strPath) { SetText(content::ReadContentText(strPath)); }

void CWubiTypingLine::SetCoach(const CChaifenTable* pTable, CoachMode mode, CHintFader* pFader) {
  m_coach.SetTable(pTable);
  m_coach.SetMode(mode);
  m_coach.SetFader(pFader);
}

void CWubiTypingLine::SetText(std::string strText, std::size_t nStart) {
  PrepareLayout();
  m_engine.SetText(std::move(strText), nStart);
  m_coach.Reset();
  m_nCoachUnit = -1;
  if (CoachCurrent()) ShowCoach();
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  m_bHintShown = false;
  DrawPage(dc);
  DrawHint(dc, 0);
  DrawCoach(dc);
  PlaceCaret();
}

void CWubiTypingLine::DrawCell(CPainter& dc, const CWubiCell& cell, bool bClear) const {
  const std::string& strPage = m_engine.GetPage();
  if (cell.m_nByte + cell.m_nBytes > strPage.size()) return;
  const int h = m_engine.GetCell();
  const int w = static_cast<int>(cell.m_nBytes / 2) * h;
  // A glyph drawn over itself in another colour would keep the old colour in
  // its smoothed edges: the cell is cleared first.
  if (bClear) dc.FillRect({cell.m_nX, cell.m_nY, cell.m_nX + w, cell.m_nY + h}, m_scheme.m_clrPanel);
  if (CWubiTypingEngine::IsLineBreak(strPage, cell.m_nByte)) {
    if (m_bLineEndMarks) DrawLineEndMark(dc, cell.m_nX, cell.m_nY, Font(), 0);
    return;
  }
  dc.TextOut(cell.m_nX, cell.m_nY, std::string_view(strPage).substr(cell.m_nByte, cell.m_nBytes), Font(),
             InkColor(cell.m_ink));
  if (cell.m_ink == WubiInk::kWrong) DrawWrongMark(dc, cell.m_nX, cell.m_nY, w, Font());
}

void CWubiTypingLine::DrawPage(CPainter& dc) const {
  const std::string& strPage = m_engine.GetPage();
  const std::string& strMarks = m_engine.GetMarks();
  const std::vector<Point>& arrCells = m_engine.GetCells();
  for (std::size_t nUnit = 0; nUnit < arrCells.size(); ++nUnit) {
    const int n = static_cast<int>(nUnit);
    const std::size_t nByte = m_engine.GetUnitStart(n);
    if (nByte + 1 >= strPage.size()) continue;
    if (CWubiTypingEngine::IsLineBreak(strPage, nByte)) {
      if (m_bLineEndMarks) DrawLineEndMark(dc, arrCells[nUnit].x, arrCells[nUnit].y, Font(), 0);
      continue;
    }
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

const std::string* CWubiTypingLine::ShownHint(int nUnit) const {
  const std::string* pCode = m_engine.HintFor(nUnit);
  if (pCode == nullptr || m_pCodeFader == nullptr) return pCode;
  const std::string_view strChar = UnitChar(nUnit);
  return strChar.empty() || m_pCodeFader->IsShown(strChar) ? pCode : nullptr;
}

void CWubiTypingLine::DrawHint(CPainter& dc, int nUnit) {
  const std::string* pCode = ShownHint(nUnit);
  if (pCode == nullptr) {
    // The cell after the last shown character has nothing to type: no code
    // of a character the learner cannot see stays up there.
    if (m_bHintShown) {
      dc.TextOut(0, 0, HintText(std::string(), 0), Font(), m_scheme.m_clrUntyped, BkMode::kOpaque,
                 m_scheme.m_clrPanel);
      DrawNote(dc, nUnit, nullptr);
    }
    m_bHintShown = false;
    return;
  }
  m_bHintShown = true;
  dc.TextOut(0, 0, HintText(*pCode, m_engine.HintRankFor(nUnit)), Font(), m_scheme.m_clrUntyped, BkMode::kOpaque,
             m_scheme.m_clrPanel);
  DrawNote(dc, nUnit, pCode);
}

Rect CWubiTypingLine::TypedLettersRectIn(int nFontSize) {
  // The hint's longest text, four letters and four spaces of half-width
  // cells, ends at 4 h; half a cell apart, room for eight letters.
  const int h = nFontSize;
  const int nLeft = 9 * h / 2;
  return {nLeft, 0, nLeft + 4 * h, h};
}

void CWubiTypingLine::DrawTypedLetters(CPainter& dc) const {
  // The test shows neither the code nor what was typed of it.
  if (!m_engine.HasCodeHint()) return;
  const Rect rc = TypedLettersRect();
  dc.FillRect(rc, m_scheme.m_clrPanel);
  const std::string_view strLetters = m_engine.GetTypedLetters();
  const CTextFont font = Font();
  CFontEngine& fonts = CFontEngine::Instance();
  int x = rc.left;
  for (std::size_t n = 0; n < strLetters.size(); ++n) {
    const bool bWrong = m_engine.IsTypedLetterWrong(n);
    // Enter has no letter of its own in the row: it shows as '?', as other
    // keys that print nothing do.
    const std::string_view strShown = strLetters[n] == '\r' ? std::string_view("?") : strLetters.substr(n, 1);
    const int w = fonts.CharWidth(font, static_cast<unsigned char>(strShown[0]));
    dc.TextOut(x, rc.top, strShown, font, bWrong ? m_scheme.m_clrWrong : m_scheme.m_clrProgress);
    if (bWrong) DrawWrongMark(dc, x, rc.top, w, font);
    x += w;
  }
}

Rect CWubiTypingLine::NoteRect() const {
  const int h = m_engine.GetCell();
  const Rect rcLetters = TypedLettersRect();
  return {rcLetters.right + h / 2, 0, std::max(rcLetters.right + h / 2, GetClientRect().right), h};
}

void CWubiTypingLine::DrawNote(CPainter& dc, int nUnit, const std::string* pCode) const {
  // A coach line up there says more: the note waits until it goes.
  if (m_pNotes == nullptr || !m_engine.HasCodeHint() || m_coach.GetLine().IsShown()) return;
  const Rect rc = NoteRect();
  dc.FillRect(rc, m_scheme.m_clrPanel);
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
  dc.TextOut(rc.left, rc.top + (h - font.m_nHeight) / 2, strNote, font, m_scheme.m_clrUntyped);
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
  const bool bCoach = Coach(fx, nChar);
  Show(fx);
  if (bCoach) ShowCoach();
  if (fx.m_bPlayError) resources::PlayWave(kErrorWave);
  if (fx.m_bTextDone) PostCommand(commands::kTextDone);
}

void CWubiTypingLine::RefuseKey(unsigned nChar) {
  PrepareLayout();
  const CWubiKeyEffects fx = m_engine.RefuseKey(nChar);
  const std::string_view strChar = CurrentChar();
  bool bCoach = false;
  if (!strChar.empty() && nChar > ' ' && nChar < 0x7F) {
    // What guided practice let through, and the key it kept back.
    const std::string_view strCode = CurrentCode();
    std::string strTyped(strCode.substr(0, std::min(m_engine.GetCodePos(), strCode.size())));
    strTyped += static_cast<char>(nChar);
    bCoach = m_coach.OnRefused(strChar, strCode, strTyped);
  }
  Show(fx);
  if (bCoach) ShowCoach();
}

std::string_view CWubiTypingLine::UnitChar(int nUnit) const {
  const std::string& strPage = m_engine.GetPage();
  if (nUnit < 0 || m_engine.GetUnitBytes(nUnit) != 2) return {};
  const std::size_t nAt = m_engine.GetUnitStart(nUnit);
  if (nAt + 2 > strPage.size() || CWubiTypingEngine::IsLineBreak(strPage, nAt)) return {};
  return std::string_view(strPage).substr(nAt, 2);
}

std::string_view CWubiTypingLine::UnitCode(int nUnit) const {
  const std::vector<std::string>& arrCodes = m_engine.GetCodes();
  if (UnitChar(nUnit).empty() || static_cast<std::size_t>(nUnit) >= arrCodes.size()) return {};
  return arrCodes[static_cast<std::size_t>(nUnit)];
}

bool CWubiTypingLine::Coach(const CWubiKeyEffects& fx, unsigned nChar) {
  bool bChanged = false;
  if (fx.m_nJudgedUnit >= 0) {
    const int nUnit = fx.m_nJudgedUnit;
    bChanged = m_coach.OnJudged(UnitChar(nUnit), UnitCode(nUnit), m_engine.GetJudgedLetters(), fx.m_bJudgedRight);
  }
  if (nChar == 8) m_coach.OnTakenBack();
  if (fx.m_bPageTurned) m_nCoachUnit = -1;
  return CoachCurrent() || bChanged;
}

bool CWubiTypingLine::CoachCurrent() {
  // Told once per unit the caret comes to, so a key within a character
  // builds nothing.
  if (m_engine.GetUnit() == m_nCoachUnit) return false;
  m_nCoachUnit = m_engine.GetUnit();
  return m_coach.OnCurrent(CurrentChar(), CurrentCode());
}

Rect CWubiTypingLine::CoachRectIn(const Rect& rcClient, int nFontSize) {
  // Right of the letters typed, in the margin above the first line of text.
  return {TypedLettersRectIn(nFontSize).right + nFontSize / 2, rcClient.top, rcClient.right - 4,
          rcClient.top + CWubiTypingEngine::kTopMargin - 2};
}

const CCoachLook& CWubiTypingLine::CoachLook() {
  static const CCoachLook look = LookOf(CColorScheme::Of(0));
  return look;
}

CCoachLook CWubiTypingLine::LookOf(const CColorScheme& scheme) {
  return {scheme.m_clrPanel, scheme.m_clrProgress, scheme.m_clrWrong};
}

void CWubiTypingLine::DrawCoach(CPainter& dc) const {
  if (m_coach.GetMode() == CoachMode::kOff) return;
  // The coach line and the 识别码 drill's note share the place beside the hint.
  if (m_pNotes != nullptr) dc.FillRect(NoteRect(), m_scheme.m_clrPanel);
  CCoachLineView::Draw(dc, CoachRect(), m_coach.GetLine(), LookOf(m_scheme));
  if (!m_coach.GetLine().IsShown()) DrawNote(dc, m_engine.GetUnit(), m_engine.HintFor(m_engine.GetUnit()));
}

void CWubiTypingLine::ShowCoach() {
  // The trace tells a script what the learner was told.
  const CCoachLine& line = m_coach.GetLine();
  CDesktop::Get().Trace("coach", line.IsShown() ? gbk::ToUtf8(line.FirstRow() + " | " + line.m_diagnosis.m_strLine)
                                                : std::string());
  if (!IsWindow()) return;
  CPainter dc = GetPainter();
  DrawCoach(dc);
}

void CWubiTypingLine::Show(const CWubiKeyEffects& fx) {
  if (IsWindow()) {
    CPainter dc = GetPainter();
    if (fx.m_bPageTurned) {
      dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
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
  dc.FillRect(GetClientRect(), m_scheme.m_clrPanel);
  m_bHintShown = false;
  DrawPage(dc);
  DrawHint(dc, m_engine.GetUnit());
  DrawTypedLetters(dc);
  DrawCoach(dc);
}
