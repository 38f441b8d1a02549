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
  } else if (ch == '\r') {
    // Enter stays itself, so that the coach can name it.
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
  std::size_t nBytes = 2;
  return NextCodedUnit(text, nStart, table, nullptr, arrCodes, nAt, nBytes);
}

bool CWubiTypingEngine::NextCodedUnit(std::string_view text, std::size_t nStart, const CWubiCodeTable& table,
                                      const CWubiPhraseTable* pWords, std::vector<std::string>& arrCodes,
                                      std::size_t& nAt, std::size_t& nBytes) {
  std::size_t i = nStart;
  while (i < text.size()) {
    const auto chLead = static_cast<unsigned char>(text[i]);
    if (chLead < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 >= text.size()) return false;
    const auto chTrail = static_cast<unsigned char>(text[i + 1]);
    // A word starts a run of characters, after a space or a line end.
    if (pWords != nullptr && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80)) {
      std::size_t j = i;
      while (j + 1 < text.size() && static_cast<unsigned char>(text[j]) >= 0x80 &&
             static_cast<unsigned char>(text[j + 1]) >= 0x80) {
        j += 2;
      }
      CWubiPhraseTable::CEntry entry;
      if (j - i >= 4 && pWords->FindText(text.substr(i, j - i), entry)) {
        arrCodes.emplace_back(entry.m_strCode);
        nAt = i;
        nBytes = j - i;
        return true;
      }
    }
    // A pair with a single-byte trail is never practised, nor is a character
    // the table does not know.
    if (chTrail >= 0x80) {
      if (const auto code = table.LookupCode(chLead, chTrail)) {
        arrCodes.emplace_back(*code);
        nAt = i;
        nBytes = 2;
        return true;
      }
    }
    i += 2;
  }
  return false;
}

void CWubiTypingEngine::SetRankTable(std::string_view strRanks) {
  m_arrRanks.assign(0x10000, 0);
  std::size_t nStart = 0;
  while (nStart < strRanks.size()) {
    std::size_t nEnd = strRanks.find('\n', nStart);
    if (nEnd == std::string_view::npos) nEnd = strRanks.size();
    const std::string_view strLine = strRanks.substr(nStart, nEnd - nStart);
    nStart = nEnd + 1;
    if (strLine.size() < 4 || strLine[2] != '\t') continue;
    int nRank = 0;
    for (const char ch : strLine.substr(3)) {
      if (ch < '0' || ch > '9') break;
      nRank = std::min(nRank * 10 + (ch - '0'), 255);
    }
    m_arrRanks[Key(strLine[0], strLine[1])] = static_cast<std::uint8_t>(nRank);
  }
}

std::size_t CWubiTypingEngine::GetUnitStart(int nUnit) const {
  if (nUnit < 0) return 0;
  const auto n = static_cast<std::size_t>(nUnit);
  return n < m_arrUnitStarts.size() ? m_arrUnitStarts[n] : m_strPage.size();
}

std::size_t CWubiTypingEngine::GetUnitBytes(int nUnit) const {
  const auto n = static_cast<std::size_t>(nUnit);
  if (nUnit < 0 || n >= m_arrUnitStarts.size()) return 2;
  const std::size_t nEnd = n + 1 < m_arrUnitStarts.size() ? m_arrUnitStarts[n + 1] : m_strPage.size();
  return nEnd - m_arrUnitStarts[n];
}

void CWubiTypingEngine::PlaceUnit(std::size_t nAt, std::size_t nBytes, int x, int y) {
  m_arrUnitStarts.push_back(static_cast<std::uint32_t>(m_strPage.size()));
  m_strPage.append(m_strWhole, nAt, nBytes);
  m_arrCells.push_back({x, y});
}

void CWubiTypingEngine::Paginate() {
  m_nPageStart = m_nTextIndex;
  m_arrCodes.clear();
  m_arrCells.clear();
  m_arrUnitStarts.clear();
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
  std::size_t nBytes = 2;
  std::size_t nPlacedBytes = 0;
  bool bFound = NextCodedUnit(m_strWhole, m_nTextIndex, m_table, m_pWords, m_arrCodes, nAt, nBytes);
  while (bFound) {
    const int w = static_cast<int>(nBytes / 2) * h + GapAfter(nBytes);
    // A word wider than a whole line still takes a line of its own.
    if (x + w > xLimit && !(x == xLeft && x + h <= xLimit)) {
      // The line is full: a line break goes before the unit, whose code
      // stays the list's last entry.
      m_arrUnitStarts.push_back(static_cast<std::uint32_t>(m_strPage.size()));
      m_strPage += "\n\r";
      m_arrCodes.insert(m_arrCodes.end() - 1, std::string(1, '\r'));
      m_arrCells.push_back({x, y});
      x = xLeft;
      // The page is full; the unit opens the next one.
      if (y >= yLast) return;
      y += h;
      continue;
    }
    PlaceUnit(nAt, nBytes, x, y);
    x += w;
    m_nTextIndex = nAt + nBytes;
    nPlacedBytes = nBytes;
    bFound = NextCodedUnit(m_strWhole, m_nTextIndex, m_table, m_pWords, m_arrCodes, nAt, nBytes);
  }
  // The text is used up. The unit placed last leaves the page again: its
  // code stays the last entry, which the key after the page's end matches.
  if (nPlacedBytes > 0) {
    m_strPage.resize(m_strPage.size() - nPlacedBytes);
    m_arrCells.pop_back();
    m_arrUnitStarts.pop_back();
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

int CWubiTypingEngine::HintRankFor(int nUnit) const {
  if (HintFor(nUnit) == nullptr) return 0;
  const std::size_t nBytes = GetUnitBytes(nUnit);
  const std::string_view strUnit = std::string_view(m_strPage).substr(GetUnitStart(nUnit), nBytes);
  if (strUnit.size() != nBytes || strUnit.empty() || static_cast<unsigned char>(strUnit[0]) < 0x80) return 0;
  if (nBytes > 2) {
    CWubiPhraseTable::CEntry entry;
    if (m_pWords == nullptr || !m_pWords->FindText(strUnit, entry)) return 0;
    return entry.m_nRank > 1 ? entry.m_nRank : 0;
  }
  if (m_arrRanks.empty()) return 0;
  return m_arrRanks[Key(strUnit[0], strUnit[1])];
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

CWubiKeyEffects CWubiTypingEngine::RefuseKey(unsigned nChar) {
  CWubiKeyEffects fx;
  if (m_bNewChar) StartCharacter(fx);
  if (!OnCharacter()) return fx;
  m_bError = true;
  fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, WubiInk::kWrong, GetUnitBytes(m_nUnit));
  AddTypedLetter(fx, nChar <= 0xFF ? static_cast<char>(nChar) : '\0', true);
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
  const std::size_t nBytes = GetUnitBytes(m_nUnit);
  fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, ink, nBytes);
  m_nCaretX += UnitWidth(m_nUnit);
  m_nBytePos += nBytes;
  ++m_nUnit;
  m_bNewChar = true;
  Hint(fx);
  if (m_bEndsOnLastShown && m_bLastPage && m_nBytePos + 2 > m_strPage.size()) fx.m_bTextDone = true;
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
  fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, ink, GetUnitBytes(m_nUnit));
  AddTypedLetter(fx, ch, ch != e);
  ++m_nCodePos;
}

void CWubiTypingEngine::TypeLastLetter(CWubiKeyEffects& fx, char e, char ch) {
  m_nGood = 0;
  // Every letter must be right, and no wrong key may have come between them
  // (a one-letter code has only its own key, unless guided practice refused one).
  const bool bRight = ch == e && !m_bError;
  ReportLetter(e, ch);
  KeepJudgedLetters(ch);
  ReportCharacter(bRight);
  fx.m_nJudgedUnit = m_nUnit;
  fx.m_bJudgedRight = bRight;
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

void CWubiTypingEngine::KeepJudgedLetters(char chLast) {
  // Without building a string: a keystroke allocates nothing.
  const std::size_t nTyped = std::min(m_nTypedLetters, kMaxTypedLetters);
  std::copy_n(m_arrTypedLetters.begin(), nTyped, m_arrJudgedLetters.begin());
  m_arrJudgedLetters[nTyped] = chLast;
  m_nJudgedLetters = nTyped + 1;
}

void CWubiTypingEngine::ReportCharacter(bool bRight) const {
  if (m_pObserver == nullptr || m_nBytePos + 2 > m_strPage.size()) return;
  m_pObserver->OnCharJudged(std::string_view(m_strPage).substr(m_nBytePos, GetUnitBytes(m_nUnit)), m_strCode,
                            GetJudgedLetters(), bRight, m_nKeyMs);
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
  if (OnCharacter()) fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, WubiInk::kUntyped, GetUnitBytes(m_nUnit));
  m_nCaretX -= m_nUnit > 0 ? UnitWidth(m_nUnit - 1) : m_nCell;
  if (m_nCaretX < xLeft) {
    // At the start of a line: a Backspace never crosses a line break.
    m_nCaretX = xLeft;
    Hint(fx);
    return fx;
  }
  if (m_nUnit > 0) --m_nUnit;
  m_nBytePos = GetUnitStart(m_nUnit);
  if (OnCharacter()) fx.AddCell(m_nCaretX, m_nCaretY, m_nBytePos, WubiInk::kUntyped, GetUnitBytes(m_nUnit));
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
