/*
 * Cuts a text into pages of wrapped lines and judges keys against the page byte at the position.
 * SetLayout has to come before SetText, because Paginate measures with its widths and rectangle.
 * TypeKey then picks the handler for a character, a line end or Backspace, and each returns the
 * effects to draw. Page, marks, position and caret must stay in step: the marks have one byte per
 * page byte, and the caret moves by the width of the byte passed.
 */
#include "CTypingEngine.h"

#include <utility>

#include "TextWords.h"

void CTypingEngine::SetLayout(const Rect& rcClient, int nPitch, const CharWidthFn& fnWidth) {
  m_rcClient = rcClient;
  m_nPitch = nPitch;
  for (int b = 0; b < 256; ++b) m_arrWidth[static_cast<std::size_t>(b)] = fnWidth(static_cast<unsigned char>(b));
  HomeCaret();
}

void CTypingEngine::SetText(std::string strWhole, std::size_t nStart) {
  m_strWhole = std::move(strWhole);
  // A start at or past the end falls back to the beginning. The typed, correct and backspace
  // counters are not reset here.
  m_nTextIndex = nStart < m_strWhole.size() ? nStart : 0;
  m_nPos = 0;
  m_bLastPage = false;
  Paginate();
  // The copy gives the marks the page's length, and a byte that is neither kMarkRight nor
  // kMarkWrong reads as not typed yet.
  m_strMarks = m_strPage;
  HomeCaret();
}

void CTypingEngine::HomeCaret() {
  m_nCaretX = m_rcClient.left + kMargin;
  m_nCaretY = m_rcClient.top + kMargin;
}

int CTypingEngine::WordWidth(std::string_view word) const {
  int n = 0;
  for (char b : word) n += Width(static_cast<unsigned char>(b));
  return n;
}

// The most bytes of word that fit on the line from x, at least one so that
// layout always moves on.
std::size_t CTypingEngine::FittingPrefix(std::string_view word, int x) const {
  const int nLimit = m_rcClient.right - Width('M');
  // Room for the space that follows the piece is taken off first.
  int xEnd = x + Width(' ');
  std::size_t k = 0;
  while (k < word.size()) {
    xEnd += Width(static_cast<unsigned char>(word[k]));
    if (xEnd > nLimit) break;
    ++k;
  }
  return k == 0 ? 1 : k;
}

void CTypingEngine::Paginate() {
  m_nPageStart = m_nTextIndex;
  m_strPage.clear();
  m_bLastPage = false;
  const int xLeft = m_rcClient.left + kMargin;
  const int nLimit = m_rcClient.right - Width('M');
  // The last line may start at or just past this value. With top 0, bottom 300 and pitch 30 it is
  // 200: lines start at 40, 70 and so on to 220, seven in all.
  const int yLast = m_rcClient.bottom - 2 * m_nPitch - kMargin;
  int x = xLeft;
  int y = m_rcClient.top + kMargin;
  bool bLineHasBytes = false;
  for (;;) {
    const std::size_t nWordStart = m_nTextIndex;
    typing::WordEnd end = typing::NextWord(m_strWhole, m_nTextIndex, m_strWord);
    for (;;) {
      const int xNew = x + WordWidth(m_strWord) + Width(' ');
      // An empty or one-byte word is taken on an empty line even when too wide, since it cannot be
      // split and the loop would not end.
      if (xNew <= nLimit || (!bLineHasBytes && m_strWord.size() <= 1)) {
        x = xNew;
        if (!m_strWord.empty()) {
          m_strPage += m_strWord;
          m_strPage += ' ';
          bLineHasBytes = true;
        }
        m_nTextIndex = end.m_nNext;
        break;
      }
      if (!bLineHasBytes) {
        // Wider than a whole line: as much as fits goes on this line by
        // itself, and the rest of the word opens the next line.
        const std::size_t k = FittingPrefix(m_strWord, x);
        m_strPage.append(m_strWord, 0, k);
        m_strPage += ' ';
        bLineHasBytes = true;
        m_nTextIndex = typing::IndexAfterKept(m_strWhole, nWordStart, k);
        // The rest of the word is still to come, even if the word was the last of the text.
        end.m_bEnded = false;
        break;
      }
      // The space becomes the line end, so the page keeps its length and a full page ends in a
      // line end, the key that turns it.
      m_strPage.back() = kCr;  // the space after the previous word ends the line
      x = xLeft;
      bLineHasBytes = false;
      if (y >= yLast) return;  // the page is full; this word opens the next one
      y += m_nPitch;
    }
    if (end.m_bEnded) {
      // The last word needs no space after it, so the last page normally ends in its final
      // character.
      if (!m_strPage.empty() && m_strPage.back() == ' ') m_strPage.pop_back();
      // Another Paginate would start the text over.
      m_nTextIndex = 0;
      m_bLastPage = true;
      return;
    }
  }
}

int CTypingEngine::GetExpectedKey() const {
  if (m_nPos >= m_strPage.size()) return '\r';
  return static_cast<signed char>(m_strPage[m_nPos]);
}

std::uint32_t CTypingEngine::GetAccuracy() const {
  if (m_nTyped == 0) return 0;
  return m_nCorrect * 100u / m_nTyped;
}

int CTypingEngine::CaretWidthAt(std::size_t n) const {
  if (n >= m_strPage.size()) return 10;
  const char b = m_strPage[n];
  return Width(b == kCr ? '^' : static_cast<unsigned char>(b));
}

CellInk CTypingEngine::InkFor(char chPage, char chMark) {
  const bool bBlank = chPage == ' ' || chPage == kCr;
  // A space or line end typed right counts as correct too, so GlyphFor leaves it as it is and no
  // "|" or "^" appears.
  if (chMark == kMarkRight) return CellInk::kCorrect;
  if (chMark == kMarkWrong) return bBlank ? CellInk::kMarked : CellInk::kWrong;
  return bBlank ? CellInk::kHidden : CellInk::kUntyped;
}

char CTypingEngine::GlyphFor(char chPage, CellInk ink) {
  if (ink == CellInk::kMarked || ink == CellInk::kHidden) {
    if (chPage == ' ') return '|';
    if (chPage == kCr) return '^';
  }
  return chPage;
}

CKeyEffects CTypingEngine::TypeKey(unsigned nChar, std::int64_t nNowMs) {
  m_nKeyMs = nNowMs;
  const unsigned nKey = nChar == 9 ? ' ' : nChar;  // Tab counts as a space
  // A Backspace that takes nothing back leaves the flag saying so.
  if (nKey == 8) m_bBackspaceAccepted = false;
  // This comes before the Backspace branch, so a finished page cannot be taken back. After the
  // final character of the last page, it is the next key that reports the text done.
  if (m_nPos >= m_strPage.size()) {
    // Past the last character: any key, Backspace too, ends the text.
    CKeyEffects fx;
    fx.m_bTextDone = true;
    fx.m_nCaretWidth = CaretWidthAt(m_nPos);
    return fx;
  }
  const char c = m_strPage[m_nPos];
  const auto uc = static_cast<unsigned char>(c);
  if (nKey == 8 && m_nPos >= 1) {
    // The observer hears of a Backspace at a line start too, though TypeBackspace then takes
    // nothing back; at position 0 it hears nothing.
    if (m_pObserver != nullptr) m_pObserver->OnBackspace(nNowMs);
    return TypeBackspace();
  }
  if (c == kCr) return TypeLineEnd(static_cast<char>(nKey));
  // These change neither position nor counters, and the observer is not told.
  if (c == '\n' || c == 0 || uc >= 0x80 || nKey == 8 || nKey > 0xFF) {
    CKeyEffects fx;
    fx.m_nCaretWidth = CaretWidthAt(m_nPos);
    return fx;
  }
  return TypeNormal(c, static_cast<char>(nKey));
}

CKeyEffects CTypingEngine::TypeNormal(char c, char ch) {
  CKeyEffects fx;
  const bool bRight = ch == c;
  Report(c, ch, bRight);
  m_strMarks[m_nPos] = bRight ? kMarkRight : kMarkWrong;
  if (bRight) {
    ++m_nCorrect;
  } else {
    fx.m_bPlayError = m_bErrorSound;
  }
  fx.m_bCell = true;
  // The cell is where the caret stands now, so this has to be read before the caret moves on.
  fx.m_nCellX = m_nCaretX;
  fx.m_nCellY = m_nCaretY;
  fx.m_ink = InkFor(c, m_strMarks[m_nPos]);
  fx.m_chCell = GlyphFor(c, fx.m_ink);
  ++m_nTyped;
  ++m_nPos;
  m_nCaretX += Width(static_cast<unsigned char>(c));
  fx.m_bCaretMoved = true;
  fx.m_nCaretWidth = CaretWidthAt(m_nPos);
  return fx;
}

CKeyEffects CTypingEngine::TypeBackspace() {
  CKeyEffects fx;
  // The caret is at the left margin only at a line start, so its x tells this without looking at
  // the page.
  if (m_nCaretX <= m_rcClient.left + kMargin) {
    // A line start: Backspace never goes back over a line end.
    fx.m_nCaretWidth = CaretWidthAt(m_nPos);
    return fx;
  }
  --m_nPos;
  // The key no longer counts as typed, so accuracy covers only what stands. With 9 of 10 right,
  // taking back the wrong one gives 9 of 9, or 100; the backspace count keeps growing.
  --m_nTyped;
  ++m_nBackspaces;
  const char c = m_strPage[m_nPos];
  m_nCaretX -= Width(static_cast<unsigned char>(c));
  m_bBackspaceAccepted = true;
  if (m_strMarks[m_nPos] == kMarkRight) --m_nCorrect;
  // The mark stays until the character is typed again; the cell shows untyped.
  fx.m_bCell = true;
  fx.m_nCellX = m_nCaretX;
  fx.m_nCellY = m_nCaretY;
  // No line end can turn up here, as the check above stops at the line start, so only a space
  // needs hiding.
  fx.m_ink = c == ' ' ? CellInk::kHidden : CellInk::kUntyped;
  fx.m_chCell = GlyphFor(c, fx.m_ink);
  fx.m_bCaretMoved = true;
  fx.m_nCaretWidth = CaretWidthAt(m_nPos);
  return fx;
}

CKeyEffects CTypingEngine::TypeLineEnd(char ch) {
  CKeyEffects fx;
  Report(kCr, ch, ch == '\r');
  if (ch == '\r') {
    ++m_nCorrect;
    m_strMarks[m_nPos] = kMarkRight;
  } else {
    fx.m_bPlayError = m_bErrorSound;
    m_strMarks[m_nPos] = kMarkWrong;
    fx.m_bCell = true;
    fx.m_nCellX = m_nCaretX;
    fx.m_nCellY = m_nCaretY;
    fx.m_ink = CellInk::kMarked;
    fx.m_chCell = '^';
  }
  // Right or wrong, the line moves on.
  m_nCaretX = m_rcClient.left + kMargin;
  m_nCaretY += m_nPitch;
  ++m_nPos;
  ++m_nTyped;
  fx.m_bCaretMoved = true;
  if (m_nPos >= m_strPage.size()) {
    if (m_bLastPage) {
      fx.m_bTextDone = true;
    } else {
      TurnPage(fx);
    }
  }
  // Measured after a page turn, so it is the width of the new page's first character.
  fx.m_nCaretWidth = CaretWidthAt(m_nPos);
  return fx;
}

void CTypingEngine::TurnPage(CKeyEffects& fx) {
  HomeCaret();
  m_nPos = 0;
  Paginate();
  // The marks must be copied after Paginate has filled the new page. The counters run on from page
  // to page.
  m_strMarks = m_strPage;
  fx.m_bPageTurned = true;
}
