/*
 * Loads a sorted text table and answers searches by code and by text without copying from it. Load
 * reads the file and hands it to LoadText, which cuts it at line feeds; IndexLine checks each line
 * and stores its offset and field lengths in one of two indexes. A bad line or a part out of order
 * empties the whole table. Returned views point into m_strText, so they end when the table is
 * cleared or loaded again.
 */
#include "CWubiPhraseTable.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

// z is left out because the input engine uses it as its wildcard.
bool IsCodeLetter(char ch) { return ch >= 'a' && ch <= 'y'; }

bool IsCode(std::string_view str) {
  if (str.empty() || str.size() > CWubiPhraseTable::kMaxCodeLength) return false;
  return std::all_of(str.begin(), str.end(), IsCodeLetter);
}

// Whole two-byte characters only: the input method types no ASCII text.
bool IsText(std::string_view str) {
  // The upper limit keeps the length within the one-byte field sizes of CLine.
  if (str.empty() || str.size() % 2 != 0 || str.size() > 0xFF) return false;
  for (std::size_t i = 0; i < str.size(); i += 2) {
    if (static_cast<unsigned char>(str[i]) < 0x81) return false;
  }
  return true;
}

int ParseRank(std::string_view str) {
  // Four digits give at most 9999, which fits the 16-bit rank. 0 marks a bad number, as ranks
  // start at 1.
  if (str.empty() || str.size() > 4) return 0;
  int n = 0;
  for (const char ch : str) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
  }
  return n;
}

}  // namespace

bool CWubiPhraseTable::Load(const std::string& strPath) {
  // Read in one piece: the table is two megabytes, read when an exercise starts.
  std::ifstream in(strPath, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so its position is the file size; reading needs the seek
  // back to 0.
  const std::streamoff nSize = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  std::string strText;
  if (nSize > 0) {
    strText.resize(static_cast<std::size_t>(nSize));
    in.seekg(0);
    in.read(strText.data(), nSize);
  }
  // An empty file fails like an unreadable one, and a short read is caught by the stream state.
  if (nSize <= 0 || !in) {
    Clear();
    return false;
  }
  return LoadText(std::move(strText));
}

void CWubiPhraseTable::Clear() {
  m_strText.clear();
  m_arrByCode.clear();
  m_arrByText.clear();
  m_nLongestText = 0;
}

std::size_t CWubiPhraseTable::GetMemoryBytes() const {
  return m_strText.capacity() + (m_arrByCode.capacity() + m_arrByText.capacity()) * sizeof(CLine);
}

bool CWubiPhraseTable::LoadText(std::string strText) {
  Clear();
  m_strText = std::move(strText);
  // Roughly one line in twenty bytes: the indexes are sized once.
  m_arrByCode.reserve(m_strText.size() / 24);
  m_arrByText.reserve(m_strText.size() / 24);
  bool bByText = false;
  std::size_t nStart = 0;
  while (nStart < m_strText.size()) {
    std::size_t nEnd = m_strText.find('\n', nStart);
    // The last line may end without a line feed.
    if (nEnd == std::string::npos) nEnd = m_strText.size();
    if (nEnd == nStart) {
      // Once set this stays set, so further empty lines are merely skipped. Lines must end in a
      // bare LF: a CR left on an empty line makes it a line without a tab, which is refused.
      bByText = true;  // the empty line between the two parts
    } else if (!IndexLine(nStart, nEnd, bByText)) {
      Clear();
      return false;
    }
    nStart = nEnd + 1;
  }
  // Both parts must be in order, or the searches would miss.
  const auto byFirst = [this](const CLine& a, const CLine& b) { return FirstOf(a) < FirstOf(b); };
  // Equal neighbours pass as sorted, which lets one code have many candidates. The text part may
  // be empty; the code part may not.
  if (m_arrByCode.empty() || !std::is_sorted(m_arrByCode.begin(), m_arrByCode.end(), byFirst) ||
      !std::is_sorted(m_arrByText.begin(), m_arrByText.end(), byFirst)) {
    Clear();
    return false;
  }
  m_arrByCode.shrink_to_fit();
  m_arrByText.shrink_to_fit();
  return true;
}

bool CWubiPhraseTable::IndexLine(std::size_t nStart, std::size_t nEnd, bool bByText) {
  const std::string_view strLine = std::string_view(m_strText).substr(nStart, nEnd - nStart);
  const std::size_t nTab = strLine.find('\t');
  // The offset has to fit the 32-bit m_nStart.
  if (nTab == std::string_view::npos || nStart > 0xFFFFFFF0u) return false;
  const std::string_view strFirst = strLine.substr(0, nTab);
  std::string_view strSecond = strLine.substr(nTab + 1);
  CLine line;
  line.m_nStart = static_cast<std::uint32_t>(nStart);
  if (!bByText) {
    if (!IsCode(strFirst) || !IsText(strSecond)) return false;
    // Candidates of one code follow each other, first to last.
    const bool bSameCode = !m_arrByCode.empty() && FirstOf(m_arrByCode.back()) == strFirst;
    // Ranks come from line order: three lines in a row under one code get 1, 2 and 3, and the next
    // code starts at 1 again. A code that came back later would fail the order check in LoadText.
    line.m_nRank = static_cast<std::uint16_t>(bSameCode ? m_arrByCode.back().m_nRank + 1 : 1);
    line.m_nFirst = static_cast<std::uint8_t>(strFirst.size());
    line.m_nSecond = static_cast<std::uint8_t>(strSecond.size());
    m_arrByCode.push_back(line);
    m_nLongestText = std::max(m_nLongestText, strSecond.size());
    return true;
  }
  const std::size_t nTab2 = strSecond.find('\t');
  if (nTab2 == std::string_view::npos) return false;
  const int nRank = ParseRank(strSecond.substr(nTab2 + 1));
  strSecond = strSecond.substr(0, nTab2);
  // Here the text comes first and the code second, and the rank is read from the line instead of
  // counted.
  if (!IsText(strFirst) || !IsCode(strSecond) || nRank < 1) return false;
  line.m_nFirst = static_cast<std::uint8_t>(strFirst.size());
  line.m_nSecond = static_cast<std::uint8_t>(strSecond.size());
  line.m_nRank = static_cast<std::uint16_t>(nRank);
  m_arrByText.push_back(line);
  return true;
}

// Gives GetSize() when every code is below strCode, so the result can serve as an end but must be
// checked before it is passed to At.
std::size_t CWubiPhraseTable::LowerBound(std::string_view strCode) const {
  const auto it = std::lower_bound(m_arrByCode.begin(), m_arrByCode.end(), strCode,
                                   [this](const CLine& line, std::string_view str) { return FirstOf(line) < str; });
  return static_cast<std::size_t>(it - m_arrByCode.begin());
}

void CWubiPhraseTable::FindCode(std::string_view strCode, std::size_t& nFirst, std::size_t& nLast) const {
  nFirst = LowerBound(strCode);
  nLast = nFirst;
  while (nLast < m_arrByCode.size() && FirstOf(m_arrByCode[nLast]) == strCode) ++nLast;
}

// Does not check n, which must be below GetSize().
CWubiPhraseTable::CEntry CWubiPhraseTable::At(std::size_t n) const {
  const CLine& line = m_arrByCode[n];
  return {SecondOf(line), FirstOf(line), line.m_nRank};
}

std::string_view CWubiPhraseTable::CodeAt(std::size_t n) const { return FirstOf(m_arrByCode[n]); }

bool CWubiPhraseTable::FindText(std::string_view strText, CEntry& entry) const {
  // Lands on the first of several lines with the same text, so the order in the file decides which
  // code is returned.
  const auto it = std::lower_bound(m_arrByText.begin(), m_arrByText.end(), strText,
                                   [this](const CLine& line, std::string_view str) { return FirstOf(line) < str; });
  // On a miss, entry keeps what the caller had in it.
  if (it == m_arrByText.end() || FirstOf(*it) != strText) return false;
  entry = {FirstOf(*it), SecondOf(*it), it->m_nRank};
  return true;
}
