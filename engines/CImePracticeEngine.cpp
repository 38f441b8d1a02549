#include "CImePracticeEngine.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/gfx/CGbk.h"
#include "platform/gfx/CTextLayout.h"

namespace {

constexpr char kRight = 'r';
constexpr char kWrong = 'w';
constexpr char kUntyped = 'u';

}  // namespace

void CImePracticeEngine::SetTable(const CWubiPhraseTable* pTable) {
  m_pTable = pTable;
  m_ime.SetTable(pTable);
}

void CImePracticeEngine::SetLayout(const Rect& rcClient, int nCell) {
  m_rcClient = rcClient;
  m_nCell = std::max(nCell, 1);
  // The typing line's grid: a line is full once the next cell would reach
  // into the last cell's width of the right edge, the page once a line has
  // started at or below two cells and the top margin above the bottom.
  const int xLeft = m_rcClient.left + kLeftMargin;
  const int xLimit = m_rcClient.right - m_nCell;
  m_nColumns = std::max(1, (xLimit - xLeft) / m_nCell);
  const int yLast = m_rcClient.bottom - 2 * m_nCell - kTopMargin;
  m_nRows = 1;
  for (int y = m_rcClient.top + kTopMargin; y < yLast; y += m_nCell) ++m_nRows;
  // Room for a hung mark on every row and the place after the last cell, so
  // that turning a page allocates nothing.
  m_arrCellPlaces.reserve(static_cast<std::size_t>((m_nColumns + 1) * m_nRows + 1));
  if (!m_strUnits.empty()) LayOutPage(m_nPageFirst);
}

bool CImePracticeEngine::IsTypeable(const CWubiPhraseTable& table, std::string_view strChar) {
  if (CWubiInputEngine::IsTypedMark(strChar)) return true;
  CWubiPhraseTable::CEntry entry;
  return table.FindText(strChar, entry);
}

void CImePracticeEngine::SetText(std::string_view strWhole) {
  m_strUnits.clear();
  m_arrLineStarts.clear();
  m_arrAfterBlanks.clear();
  bool bLineEnded = false;
  bool bBlank = false;
  for (std::size_t i = 0; i < strWhole.size();) {
    const auto chLead = static_cast<unsigned char>(strWhole[i]);
    if (chLead < 0x81 || i + 1 >= strWhole.size()) {
      bLineEnded = bLineEnded || chLead == '\n' || chLead == '\r';
      bBlank = bBlank || chLead == ' ' || chLead == '\t';
      ++i;
      continue;
    }
    const std::string_view strChar = strWhole.substr(i, 2);
    if (m_pTable != nullptr && IsTypeable(*m_pTable, strChar)) {
      const std::size_t nUnit = m_strUnits.size() / 2;
      if (bLineEnded && nUnit > 0) {
        m_arrLineStarts.push_back(nUnit);
      } else if (bBlank && nUnit > 0) {
        m_arrAfterBlanks.push_back(nUnit);
      }
      bLineEnded = bBlank = false;
      m_strUnits.append(strChar);
    }
    i += 2;
  }
  m_strMarks.assign(m_strUnits.size() / 2, kUntyped);
  m_nIdealKeys = m_pTable != nullptr ? IdealKeys(*m_pTable, m_strUnits) : 0;
  m_nPos = 0;
  m_bDone = false;
  m_nTyped = m_nCorrect = 0;
  m_nBackspaces = 0;
  m_nKeystrokes = m_nChoices = 0;
  m_nFirstMs = m_nLastMs = -1;
  m_ime.Reset();
  LayOutPage(0);
}

bool CImePracticeEngine::IsClosingUnit(std::size_t nUnit) const {
  std::size_t i = 0;
  return nUnit < m_strMarks.size() &&
         CTextLayout::MayNotStartLine(gbk::NextChar(std::string_view(m_strUnits).substr(2 * nUnit, 2), i));
}

bool CImePracticeEngine::IsOpeningUnit(std::size_t nUnit) const {
  std::size_t i = 0;
  return nUnit < m_strMarks.size() &&
         CTextLayout::MayNotEndLine(gbk::NextChar(std::string_view(m_strUnits).substr(2 * nUnit, 2), i));
}

bool CImePracticeEngine::StartsLine(std::size_t nUnit) const {
  return std::binary_search(m_arrLineStarts.begin(), m_arrLineStarts.end(), nUnit);
}

bool CImePracticeEngine::FollowsBlank(std::size_t nUnit) const {
  return std::binary_search(m_arrAfterBlanks.begin(), m_arrAfterBlanks.end(), nUnit);
}

void CImePracticeEngine::LayOutPage(std::size_t nFirst) {
  m_nPageFirst = nFirst;
  m_arrCellPlaces.clear();
  // Cell by cell along the rows; no row starts with a closing mark, which
  // hangs in the room the grid leaves at the right edge instead, and none
  // ends with an opening mark, which starts the next row. A line of the text
  // (its title, a paragraph) starts a row of its own; blanks between words
  // leave one cell empty, except at a row's start.
  int nColumn = 0;
  int nRow = 0;
  for (std::size_t nUnit = nFirst; nUnit < m_strMarks.size(); ++nUnit) {
    if (nColumn > 0 && StartsLine(nUnit)) {
      nColumn = 0;
      ++nRow;
    }
    if (nColumn > 0 && nColumn < m_nColumns && FollowsBlank(nUnit)) ++nColumn;
    if (nColumn >= m_nColumns && !(nColumn == m_nColumns && IsClosingUnit(nUnit))) {
      nColumn = 0;
      ++nRow;
    }
    if (nColumn == m_nColumns - 1 && nColumn > 0 && IsOpeningUnit(nUnit) && nUnit + 1 < m_strMarks.size()) {
      nColumn = 0;
      ++nRow;
    }
    if (nRow >= m_nRows) break;
    m_arrCellPlaces.push_back({nColumn, nRow});
    // A hung mark ends its row.
    nColumn = nColumn == m_nColumns ? m_nColumns + 1 : nColumn + 1;
  }
  m_nPageCells = static_cast<int>(m_arrCellPlaces.size());
  // The caret's place after the page's last character.
  m_arrCellPlaces.push_back(nColumn >= m_nColumns ? Point{0, nRow + 1} : Point{nColumn, nRow});
}

std::string_view CImePracticeEngine::GetCellText(int nCell) const {
  const std::size_t nUnit = m_nPageFirst + static_cast<std::size_t>(nCell);
  if (nCell < 0 || nCell >= m_nPageCells) return {};
  return std::string_view(m_strUnits).substr(2 * nUnit, 2);
}

Point CImePracticeEngine::GetCellPoint(int nCell) const {
  if (m_arrCellPlaces.empty()) return {m_rcClient.left + kLeftMargin, m_rcClient.top + kTopMargin};
  const Point place = m_arrCellPlaces[static_cast<std::size_t>(std::clamp(nCell, 0, m_nPageCells))];
  return {m_rcClient.left + kLeftMargin + place.x * m_nCell, m_rcClient.top + kTopMargin + place.y * m_nCell};
}

ImeInk CImePracticeEngine::GetCellInk(int nCell) const {
  if (nCell < 0 || nCell >= m_nPageCells) return ImeInk::kUntyped;
  const char chMark = m_strMarks[m_nPageFirst + static_cast<std::size_t>(nCell)];
  if (chMark == kRight) return ImeInk::kRight;
  if (chMark == kWrong) return ImeInk::kWrong;
  return ImeInk::kUntyped;
}

CImePracticeEffects CImePracticeEngine::TypeKey(unsigned nChar, std::int64_t nNowMs) {
  CImePracticeEffects fx;
  if (m_bDone) return fx;
  if (m_strUnits.empty()) {
    // Nothing to type: the first key ends the exercise.
    m_bDone = true;
    fx.m_bTextDone = true;
    return fx;
  }
  m_nNowMs = nNowMs;
  if (m_nFirstMs < 0) m_nFirstMs = nNowMs;
  m_nLastMs = nNowMs;
  ++m_nKeystrokes;
  fx.m_bCounters = true;
  if (m_pObserver != nullptr) m_pObserver->OnKeyPressed(nNowMs);
  // The letters behind what this key may commit, before the key changes them.
  std::array<char, CWubiPhraseTable::kMaxCodeLength + 1> arrTyped{};
  const std::string_view strCode = m_ime.GetCode();
  std::copy(strCode.begin(), strCode.end(), arrTyped.begin());
  std::size_t nTyped = strCode.size();
  if (nTyped == 0 && nChar < 0x80) arrTyped[nTyped++] = static_cast<char>(nChar);

  const CImeEffects ime = m_ime.TypeKey(nChar);
  fx.m_bComposition = ime.m_bComposition;
  if (ime.m_nChosen > 1) ++m_nChoices;
  if (ime.m_pass == ImePass::kBackspace) TakeBack(fx);
  Judge(fx, ime.m_strCommitted, std::string_view(arrTyped.data(), nTyped));
  return fx;
}

void CImePracticeEngine::Judge(CImePracticeEffects& fx, std::string_view strCommitted, std::string_view strTyped) {
  for (std::size_t i = 0; i < strCommitted.size() && !m_bDone;) {
    const auto ch = static_cast<unsigned char>(strCommitted[i]);
    const std::size_t nBytes = ch >= 0x81 && i + 1 < strCommitted.size() ? 2 : 1;
    // A Space or a line end between words is no character of the text.
    if (nBytes == 2 || ch > ' ') JudgeOne(fx, strCommitted.substr(i, nBytes), strTyped);
    i += nBytes;
  }
}

std::string_view CImePracticeEngine::ExpectedCode(std::string_view strChar) const {
  CWubiPhraseTable::CEntry entry;
  if (m_pTable == nullptr || !m_pTable->FindText(strChar, entry)) return {};
  return entry.m_strCode;
}

void CImePracticeEngine::JudgeOne(CImePracticeEffects& fx, std::string_view strChar, std::string_view strTyped) {
  const std::string_view strExpected = std::string_view(m_strUnits).substr(2 * m_nPos, 2);
  const bool bRight = strChar == strExpected;
  m_strMarks[m_nPos] = bRight ? kRight : kWrong;
  ++m_nTyped;
  if (bRight) {
    ++m_nCorrect;
  } else {
    fx.m_bPlayError = m_bErrorSound;
  }
  // The marks are no Wubi characters: the history counts only those.
  if (m_pObserver != nullptr && !CWubiInputEngine::IsTypedMark(strExpected)) {
    m_pObserver->OnCharJudged(strExpected, ExpectedCode(strExpected), strTyped, bRight, m_nNowMs);
  }
  fx.AddCell(GetCaretCell());
  ++m_nPos;
  if (m_nPos == m_strMarks.size()) {
    m_bDone = true;
    fx.m_bTextDone = true;
    return;
  }
  if (m_nPos == m_nPageFirst + static_cast<std::size_t>(m_nPageCells)) {
    LayOutPage(m_nPos);
    fx.m_bPageTurned = true;
    fx.m_nFirstCell = fx.m_nLastCell = 0;
  }
}

void CImePracticeEngine::TakeBack(CImePracticeEffects& fx) {
  if (m_pObserver != nullptr) m_pObserver->OnBackspace(m_nNowMs);
  // A Backspace never goes back to an earlier page.
  if (m_nPos == m_nPageFirst) return;
  --m_nPos;
  char& chMark = m_strMarks[m_nPos];
  if (chMark == kRight || chMark == kWrong) {
    if (m_nTyped > 0) --m_nTyped;
    if (chMark == kRight && m_nCorrect > 0) --m_nCorrect;
  }
  chMark = kUntyped;
  ++m_nBackspaces;
  fx.AddCell(GetCaretCell());
}

CImeFigures CImePracticeEngine::Figures(std::int64_t nNowMs) const {
  CImeFigures figures;
  const std::int64_t nMs = m_nFirstMs >= 0 && nNowMs > m_nFirstMs ? nNowMs - m_nFirstMs : 0;
  if (nMs > 0) {
    figures.m_nSpeed = static_cast<int>(static_cast<std::int64_t>(m_nTyped) * 60000 / nMs);
    figures.m_nKeysPerSecond100 = static_cast<int>(static_cast<std::int64_t>(m_nKeystrokes) * 100000 / nMs);
  }
  figures.m_nCodeLength100 = CodeLength100(m_nKeystrokes, static_cast<int>(m_nTyped));
  figures.m_nIdealLength100 = CodeLength100(m_nIdealKeys, GetUnitCount());
  figures.m_nChoices = m_nChoices;
  figures.m_nAccuracy = static_cast<int>(GetAccuracy());
  figures.m_nBackspaces = m_nBackspaces;
  figures.m_nKeystrokes = m_nKeystrokes;
  return figures;
}

int CImePracticeEngine::IdealKeys(const CWubiPhraseTable& table, std::string_view strUnits) {
  const std::size_t n = strUnits.size() / 2;
  const std::size_t nLongest = std::max<std::size_t>(1, table.GetLongestText() / 2);
  constexpr int kNone = INT_MAX / 2;
  std::vector<int> arrBest(n + 1, kNone);
  arrBest[0] = 0;
  const auto unit = [&](std::size_t i) { return strUnits.substr(2 * i, 2); };
  for (std::size_t j = 1; j <= n; ++j) {
    // A mark after a first candidate commits it: that Space is saved.
    const bool bMarkNext = j < n && CWubiInputEngine::IsTypedMark(unit(j));
    for (std::size_t nLength = 1; nLength <= std::min(nLongest, j); ++nLength) {
      const std::size_t i = j - nLength;
      if (arrBest[i] >= kNone) continue;
      int nCost = kNone;
      CWubiPhraseTable::CEntry entry;
      // One key types a mark, …… and —— too.
      if ((nLength == 1 && CWubiInputEngine::IsTypedMark(unit(i))) ||
          (nLength == 2 && CWubiInputEngine::IsKeyMark(strUnits.substr(2 * i, 4)))) {
        nCost = 1;
      } else if (table.FindText(strUnits.substr(2 * i, 2 * nLength), entry)) {
        const std::size_t nCode = entry.m_strCode.size();
        nCost = CWubiPhraseTable::KeysFor(nCode, entry.m_nRank);
        if (entry.m_nRank == 1 && nCode < CWubiPhraseTable::kMaxCodeLength && bMarkNext) --nCost;
        // The text's last code, if it does not commit by itself, needs its Space.
        const bool bWaits = nCode == CWubiPhraseTable::kMaxCodeLength && entry.m_nRank == 1 &&
                            table.CountOf(entry.m_strCode) > 1;
        if (j == n && bWaits) ++nCost;
      }
      arrBest[j] = std::min(arrBest[j], arrBest[i] + nCost);
    }
  }
  return arrBest[n] >= kNone ? 0 : arrBest[n];
}
