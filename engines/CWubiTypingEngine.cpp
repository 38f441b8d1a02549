#include "CWubiTypingEngine.h"

#include <algorithm>
#include <utility>

namespace {

const std::string& NoCode() {
  static const std::string strEmpty;
  return strEmpty;
}

}  // namespace

void CWubiTypingEngine::SetLayout(const Rect& rcClient, int nCell) {
  m_rcClient = rcClient;
  // A cell of no size would never fill a line.
  m_nCell = nCell < 1 ? 1 : nCell;
  HomeCaret();
}

void CWubiTypingEngine::HomeCaret() {
  m_nCaretX = m_rcClient.left + kLeftMargin;
  m_nCaretY = m_rcClient.top + kTopMargin;
}

void CWubiTypingEngine::SetText(std::string strWhole, std::size_t nStart) {
  m_strWhole = std::move(strWhole);
  m_nTextIndex = nStart < m_strWhole.size() ? nStart : 0;
  Paginate();
  m_strMarks = m_strPage;
  m_strCode = CodeAt(0);
  m_nGood = 0;
  m_nCodePos = 0;
  m_bError = false;
  m_bNewChar = true;
  m_nTypedLetters = 0;
  m_nWrongLetters = 0;
  HomeCaret();
}

void CWubiTypingEngine::AddTypedLetter(CWubiKeyEffects& fx, char ch, bool bWrong) {
  if (m_nTypedLetters >= kMaxTypedLetters) return;
  // A key that prints nothing still has to be seen: it was a wrong letter.
  char chShown = ch;
  if (ch == ' ') {
    chShown = '_';
  } else if (ch < '!' || ch > '~') {
    chShown = '?';
  }
  if (bWrong) m_nWrongLetters |= 1u << m_nTypedLetters;
  m_arrTypedLetters[m_nTypedLetters++] = chShown;
  fx.m_bTypedLetters = true;
}

void CWubiTypingEngine::ClearTypedLetters(CWubiKeyEffects& fx) {
  if (m_nTypedLetters == 0) return;
  m_nTypedLetters = 0;
  m_nWrongLetters = 0;
  fx.m_bTypedLetters = true;
}

bool CWubiTypingEngine::NextCodedChar(std::string_view text, std::size_t nStart, const CWubiCodeTable& table,
                                      std::vector<std::string>& arrCodes, std::size_t& nAt) {
  std::size_t i = nStart;
  while (i < text.size()) {
    const auto chLead = static_cast<unsigned char>(text[i]);
    if (chLead < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 >= text.size()) return false;
    const auto chTrail = static_cast<unsigned char>(text[i + 1]);
    // A pair with a single-byte trail is never practised, nor is a character
    // the table does not know.
    if (chTrail >= 0x80) {
      if (const auto code = table.LookupCode(chLead, chTrail)) {
        arrCodes.emplace_back(*code);
        nAt = i;
        return true;
      }
    }
    i += 2;
  }
  return false;
}

void CWubiTypingEngine::Paginate() {
  m_nPageStart = m_nTextIndex;
  m_arrCodes.clear();
  m_arrCells.clear();
  m_strPage.clear();
  m_nUnit = 0;
  m_nBytePos = 0;
  m_strCode.clear();
  m_bLastPage = false;
  const int h = m_nCell;
  const int xLeft = m_rcClient.left + kLeftMargin;
  const int xLimit = m_rcClient.right - h;
  const int yLast = m_rcClient.bottom - 2 * h - kTopMargin;
  int x = xLeft;
  int y = m_rcClient.top + kTopMargin;
  std::size_t nAt = 0;
  bool bPlaced = false;
  bool bFound = NextCodedChar(m_strWhole, m_nTextIndex, m_table, m_arrCodes, nAt);
  while (bFound) {
    if (x + h > xLimit) {
      // The line is full: a line break goes before the character, whose code
      // stays the list's last entry.
      m_strPage += "\n\r";
      m_arrCodes.insert(m_arrCodes.end() - 1, std::string(1, '\r'));
      m_arrCells.push_back({x, y});
      x = xLeft;
      // The page is full; the character opens the next one.
      if (y >= yLast) return;
      y += h;
      continue;
    }
    m_strPage.append(m_strWhole, nAt, 2);
    m_arrCells.push_back({x, y});
    x += h;
    m_nTextIndex = nAt + 2;
    bPlaced = true;
    bFound = NextCodedChar(m_strWhole, m_nTextIndex, m_table, m_arrCodes, nAt);
  }
  // The text is used up. The character placed last leaves the page again: its
  // code stays the last entry, which the key after the page's end matches.
  if (bPlaced) {
    m_strPage.resize(m_strPage.size() - 2);
    m_arrCells.pop_back();
  }
  m_nTextIndex = 0;
  m_bLastPage = true;
}

const std::string& CWubiTypingEngine::CodeAt(int nUnit) const {
  if (nUnit < 0 || static_cast<std::size_t>(nUnit) >= m_arrCodes.size()) return NoCode();
  return m_arrCodes[static_cast<std::size_t>(nUnit)];
}

const std::string* CWubiTypingEngine::HintFor(int nUnit) const {
  if (!m_bCodeHint || nUnit < 0 || static_cast<std::size_t>(nUnit) + 1 >= m_arrCodes.size()) return nullptr;
  return &m_arrCodes[static_cast<std::size_t>(nUnit)];
}

void CWubiTypingEngine::Hint(CWubiKeyEffects& fx) const {
  fx.m_bHint = HintFor(m_nUnit) != nullptr;
  fx.m_nHintUnit = m_nUnit;
}

WubiInk CWubiTypingEngine::InkFor(char chMark) {
  if (chMark == kMarkRight) return WubiInk::kRight;
  if (chMark == kMarkWrong) return WubiInk::kWrong;
  return WubiInk::kUntyped;
}

int CWubiTypingEngine::GetExpectedKey() const {
  const std::string& strCode = CodeAt(m_nUnit);
  // A character not begun yet starts with its code's first letter.
  const std::size_t n = m_bNewChar ? 0 : m_nGood;
  if (n >= strCode.size()) return 0;
  return static_cast<signed char>(strCode[n]);
}

std::uint32_t CWubiTypingEngine::GetAccuracy() const {
  if (m_nTyped == 0) return 0;
  return m_nCorrect * 100u / m_nTyped;
}

bool CWubiTypingEngine::OnCharacter() const {
  return m_nBytePos + 1 < m_strPage.size() && static_cast<unsigned char>(m_strPage[m_nBytePos]) >= 0x80;
}

void CWubiTypingEngine::StartCharacter(CWubiKeyEffects& fx) {
  m_strCode = CodeAt(m_nUnit);
  m_nCodePos = 0;
  m_nGood = 0;
  m_bError = false;
  m_bNewChar = false;
  ClearTypedLetters(fx);
  Hint(fx);
}

CWubiKeyEffects CWubiTypingEngine::TypeKey(unsigned nChar, std::int64_t nNowMs) {
  m_nKeyMs = nNowMs;
  const unsigned nKey = nChar == 9 ? ' ' : nChar;  // Tab counts as a space
  CWubiKeyEffects fx;
  if (m_bNewChar) StartCharacter(fx);
  // No character left at or after the caret: this key only ends the page.
  if (m_nBytePos + 2 > m_strPage.size()) return PageEnd(fx);
  if (nKey == 8) {
    if (m_pObserver != nullptr) m_pObserver->OnBackspace(nNowMs);
    return TypeBackspace(fx);
  }
  const char e = m_nCodePos < m_strCode.size() ? m_strCode[m_nCodePos] : '\0';
  const auto ue = static_cast<unsigned char>(e);
  if (e == '\r') {
    LineBreak(fx);
  } else if (e == '\n' || e == '\0' || ue >= 0x80) {
    // An empty code, or a code byte no key types: the character is passed.
    Complete(fx, WubiInk::kRight);
  } else {
    const char ch = nKey <= 0xFF ? static_cast<char>(nKey) : '\0';
    if (m_nCodePos + 1 < m_strCode.size()) {
      TypeLetter(fx, e, ch);
    } else {
      TypeLastLetter(fx, e, ch);
    }
  }
  return fx;
}

void CWubiTypingEngine::LineBreak(CWubiKeyEffects& fx) {
  m_nCaretX = m_rcClient.left + kLeftMargin;
  m_nCaretY += m_nCell;
  ++m_nUnit;
  m_nBytePos += 2;
  m_bNewChar = true;
  Hint(fx);
}

void CWubiTypingEngine::Complete(CWubiKeyEffects& fx, WubiInk ink) {
  ClearTypedLetters(fx);
  fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, ink);
  m_nBytePos += 2;
  ++m_nUnit;
  m_bNewChar = true;
  m_nCaretX += m_nCell;
  Hint(fx);
}

void CWubiTypingEngine::TypeLetter(CWubiKeyEffects& fx, char e, char ch) {
  ReportLetter(e, ch);
  WubiInk ink = WubiInk::kWrong;
  if (ch == e) {
    if (!m_bError) ink = WubiInk::kProgress;
    ++m_nGood;
  } else {
    m_bError = true;
    fx.m_bPlayError = m_bErrorSound;
  }
  fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, ink);
  AddTypedLetter(fx, ch, ch != e);
  ++m_nCodePos;
}

void CWubiTypingEngine::TypeLastLetter(CWubiKeyEffects& fx, char e, char ch) {
  m_nGood = 0;
  // A one-letter code judges its single key; a longer one needs every letter right.
  const bool bRight = m_strCode.size() == 1 ? ch == e : (ch == e && !m_bError);
  ReportLetter(e, ch);
  ReportCharacter(ch, bRight);
  const auto nUnit = static_cast<std::size_t>(m_nUnit);
  ++m_nTyped;
  if (bRight) {
    m_strMarks[nUnit] = kMarkRight;
    ++m_nCorrect;
  } else {
    fx.m_bPlayError = m_bErrorSound;
    m_strMarks[nUnit] = kMarkWrong;
  }
  m_nCodePos = 0;
  Complete(fx, bRight ? WubiInk::kRight : WubiInk::kWrong);
}

void CWubiTypingEngine::ReportCharacter(char chLast, bool bRight) const {
  if (m_pObserver == nullptr || m_nBytePos + 2 > m_strPage.size()) return;
  // The letters typed for it, the last one too, without building a string.
  std::array<char, kMaxTypedLetters + 1> arrTyped{};
  const std::size_t nTyped = std::min(m_nTypedLetters, kMaxTypedLetters);
  std::copy_n(m_arrTypedLetters.begin(), nTyped, arrTyped.begin());
  arrTyped[nTyped] = chLast;
  m_pObserver->OnCharJudged(std::string_view(m_strPage).substr(m_nBytePos, 2), m_strCode,
                            std::string_view(arrTyped.data(), nTyped + 1), bRight, m_nKeyMs);
}

CWubiKeyEffects CWubiTypingEngine::PageEnd(CWubiKeyEffects fx) {
  if (m_bLastPage) {
    fx.m_bTextDone = true;
    return fx;
  }
  HomeCaret();
  Paginate();
  m_strMarks = m_strPage;
  m_bNewChar = true;
  m_nCodePos = 0;
  m_bError = false;
  ClearTypedLetters(fx);
  fx.m_bPageTurned = true;
  Hint(fx);
  return fx;
}

CWubiKeyEffects CWubiTypingEngine::TypeBackspace(CWubiKeyEffects fx) {
  const int xLeft = m_rcClient.left + kLeftMargin;
  if (m_nCaretX < xLeft) return fx;
  // A partly typed character loses its colouring.
  if (OnCharacter()) fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, WubiInk::kUntyped);
  m_nCaretX -= m_nCell;
  if (m_nCaretX < xLeft) {
    // At the start of a line: a Backspace never crosses a line break.
    m_nCaretX = xLeft;
    Hint(fx);
    return fx;
  }
  if (m_nBytePos >= 2) m_nBytePos -= 2;
  if (m_nUnit > 0) --m_nUnit;
  if (OnCharacter()) fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, WubiInk::kUntyped);
  m_bNewChar = true;
  m_nGood = 0;
  ClearTypedLetters(fx);
  Hint(fx);
  // The character taken back no longer counts, wherever on its line it
  // stands; typed again, it counts again. Only a move onto the first cell
  // of a line counts no backspace.
  if (m_nCaretX > xLeft) ++m_nBackspaces;
  char& chMark = m_strMarks[static_cast<std::size_t>(m_nUnit)];
  if (chMark == kMarkRight) {
    if (m_nTyped >= 1) --m_nTyped;
    if (m_nCorrect >= 1) --m_nCorrect;
  } else if (chMark == kMarkWrong) {
    if (m_nTyped >= 1) --m_nTyped;
  }
  chMark = kMarkRemoved;
  return fx;
}
