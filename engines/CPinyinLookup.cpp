/*
 * Turns typed letters into a list of the characters whose pinyin begins with them, shown nine to a
 * page. SetTable sorts the readings by pinyin and then rank, an order the binary search in List
 * relies on. TypeChar routes each key: letters and Backspace edit the pinyin and rebuild the list
 * from page 0, while the other accepted keys pick from the current page or turn it.
 */
#include "CPinyinLookup.h"

#include <algorithm>

namespace {

bool IsLetters(std::string_view str) {
  return !str.empty() && std::all_of(str.begin(), str.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

void CPinyinLookup::SetTable(std::string_view gbkText) {
  m_arrReadings.clear();
  int nRank = 0;
  std::size_t nPos = 0;
  while (nPos < gbkText.size()) {
    std::size_t nEnd = gbkText.find('\n', nPos);
    if (nEnd == std::string_view::npos) nEnd = gbkText.size();
    std::string_view line = gbkText.substr(nPos, nEnd - nPos);
    nPos = nEnd + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t nTab = line.find('\t');
    // A tab at index 2 means exactly two bytes stand before it, and GBK lead bytes start at 0x81.
    // The test also keeps line[0] from being read on an empty line.
    if (nTab != 2 || static_cast<unsigned char>(line[0]) < 0x81) continue;
    std::string_view pinyin = line.substr(nTab + 1);
    pinyin = pinyin.substr(0, pinyin.find('\t'));
    if (!IsLetters(pinyin) || pinyin.size() > kMaxLetters) continue;
    m_arrReadings.push_back({std::string(pinyin), std::string(line.substr(0, 2)), nRank++});
  }
  std::sort(m_arrReadings.begin(), m_arrReadings.end());
  // Candidates refer to readings by index, so a list made from the old table must not outlive it.
  Clear();
}

void CPinyinLookup::Clear() {
  m_strPinyin.clear();
  m_arrCandidates.clear();
  m_arrCandidateReadings.clear();
  m_nPage = 0;
  m_strChosen.clear();
  m_strChosenPinyin.clear();
}

void CPinyinLookup::List() {
  m_arrCandidates.clear();
  m_arrCandidateReadings.clear();
  m_nPage = 0;
  if (m_strPinyin.empty()) return;
  // The readings that begin with the pinyin lie side by side: the exact
  // ones first, then the longer ones, each most used first.
  const auto first = std::lower_bound(m_arrReadings.begin(), m_arrReadings.end(), m_strPinyin,
                                      [](const Reading& r, const std::string& str) { return r.m_strPinyin < str; });
  std::vector<std::size_t> arrLonger;
  for (auto it = first; it != m_arrReadings.end() && it->m_strPinyin.compare(0, m_strPinyin.size(), m_strPinyin) == 0;
       ++it) {
    const auto nAt = static_cast<std::size_t>(it - m_arrReadings.begin());
    if (it->m_strPinyin.size() == m_strPinyin.size()) {
      m_arrCandidates.push_back(it->m_strChar);
      m_arrCandidateReadings.push_back(nAt);
    } else {
      arrLonger.push_back(nAt);
    }
  }
  // Exact matches come out already in rank order, but the longer ones arrive grouped by pinyin:
  // for "zh", "zha" readings precede "zhe" ones until this sort mixes them by rank.
  std::stable_sort(arrLonger.begin(), arrLonger.end(), [this](std::size_t a, std::size_t b) {
    return m_arrReadings[a].m_nRank < m_arrReadings[b].m_nRank;
  });
  for (const std::size_t nAt : arrLonger) {
    m_arrCandidates.push_back(m_arrReadings[nAt].m_strChar);
    m_arrCandidateReadings.push_back(nAt);
  }
}

int CPinyinLookup::GetPageCount() const {
  // Rounds up: 10 candidates give (10 + 8) / 9 = 2 pages, and none give 0.
  return static_cast<int>((m_arrCandidates.size() + kPageSize - 1) / kPageSize);
}

std::vector<std::string> CPinyinLookup::PageCandidates() const {
  const std::size_t nFrom = static_cast<std::size_t>(m_nPage) * kPageSize;
  if (nFrom >= m_arrCandidates.size()) return {};
  const std::size_t nTo = std::min(m_arrCandidates.size(), nFrom + kPageSize);
  return {m_arrCandidates.begin() + static_cast<std::ptrdiff_t>(nFrom),
          m_arrCandidates.begin() + static_cast<std::ptrdiff_t>(nTo)};
}

bool CPinyinLookup::NextPage() {
  // Also refuses on an empty list, where the page count is 0.
  if (m_nPage + 1 >= GetPageCount()) return false;
  ++m_nPage;
  return true;
}

bool CPinyinLookup::PreviousPage() {
  if (m_nPage == 0) return false;
  --m_nPage;
  return true;
}

bool CPinyinLookup::Choose(int nOnPage) {
  // On page 1 the digit 3 arrives as 2, so n is 9 + 2 = 11. Picking the character already chosen
  // counts as no change.
  const std::size_t n = static_cast<std::size_t>(m_nPage) * kPageSize + static_cast<std::size_t>(nOnPage);
  if (nOnPage < 0 || nOnPage >= kPageSize || n >= m_arrCandidates.size() || m_strChosen == m_arrCandidates[n]) {
    return false;
  }
  m_strChosen = m_arrCandidates[n];
  m_strChosenPinyin = m_arrReadings[m_arrCandidateReadings[n]].m_strPinyin;
  return true;
}

bool CPinyinLookup::TypeChar(unsigned nChar) {
  if (nChar >= 'A' && nChar <= 'Z') nChar += 'a' - 'A';
  if (nChar >= 'a' && nChar <= 'z') {
    if (m_strPinyin.size() >= kMaxLetters) return false;
    m_strPinyin += static_cast<char>(nChar);
    List();
    return true;
  }
  if (nChar == 8) {
    if (m_strPinyin.empty()) return false;
    m_strPinyin.pop_back();
    // The chosen character survives this, as List resets only the candidates and the page.
    List();
    return true;
  }
  if (nChar >= '1' && nChar <= '9') return Choose(static_cast<int>(nChar - '1'));
  if (nChar == ' ' || nChar == '\r') return Choose(0);
  if (nChar == '=' || nChar == '.') return NextPage();
  if (nChar == '-' || nChar == ',') return PreviousPage();
  return false;
}

