/*
 * Turns single keys into committed GBK text by way of a code of up to four letters and a page of
 * candidates. TypeKey sends each key to a helper; a changed code goes through Candidates, which
 * fills the page by FillExact for a plain code or FillWildcard for one with a z. The page holds
 * table positions, not text, so a new table must come in through SetTable, which resets them.
 * Commits and marks append to m_strCommitted, so one key can put out a candidate followed by a
 * mark. ClearCode ends a code but leaves the quotation state, which Reset clears.
 */
#include "CWubiInputEngine.h"

#include <algorithm>

#include "../platform/gfx/CGbk.h"

namespace {

// The Chinese marks of the punctuation keys; a quotation key types its
// first mark to open and its second to close.
struct CMarkKey {
  char m_chKey;
  std::string_view m_szFirst;
  std::string_view m_szSecond;
};

// The keys hold views into arrGbk, so the strings are static too and are built first.
const std::array<CMarkKey, 20>& MarkKeys() {
  static const std::array<std::string, 22> arrGbk = {
      gbk::Text(u8"，"), gbk::Text(u8"。"), gbk::Text(u8"；"), gbk::Text(u8"："), gbk::Text(u8"？"),
      gbk::Text(u8"！"), gbk::Text(u8"、"), gbk::Text(u8"（"), gbk::Text(u8"）"), gbk::Text(u8"【"),
      gbk::Text(u8"】"), gbk::Text(u8"《"), gbk::Text(u8"》"), gbk::Text(u8"“"), gbk::Text(u8"”"),
      gbk::Text(u8"‘"), gbk::Text(u8"’"), gbk::Text(u8"……"), gbk::Text(u8"——"), gbk::Text(u8"～"),
      gbk::Text(u8"￥"), gbk::Text(u8"·")};
  static const std::array<CMarkKey, 20> arrKeys = {{
      {',', arrGbk[0], {}},
      {'.', arrGbk[1], {}},
      {';', arrGbk[2], {}},
      {':', arrGbk[3], {}},
      {'?', arrGbk[4], {}},
      {'!', arrGbk[5], {}},
      {'\\', arrGbk[6], {}},
      {'(', arrGbk[7], {}},
      {')', arrGbk[8], {}},
      {'[', arrGbk[9], {}},
      {']', arrGbk[10], {}},
      {'<', arrGbk[11], {}},
      {'>', arrGbk[12], {}},
      {'"', arrGbk[13], arrGbk[14]},
      {'\'', arrGbk[15], arrGbk[16]},
      {'^', arrGbk[17], {}},
      {'_', arrGbk[18], {}},
      {'~', arrGbk[19], {}},
      {'$', arrGbk[20], {}},
      {'`', arrGbk[21], {}},
  }};
  return arrKeys;
}

const CMarkKey* FindMarkKey(unsigned nChar) {
  for (const CMarkKey& key : MarkKeys()) {
    if (static_cast<unsigned char>(key.m_chKey) == nChar) return &key;
  }
  return nullptr;
}

bool IsLetter(unsigned nChar) { return (nChar >= 'a' && nChar <= 'z') || (nChar >= 'A' && nChar <= 'Z'); }

}  // namespace

CWubiInputEngine::CWubiInputEngine(const CWubiPhraseTable* pTable) : m_pTable(pTable) {
  // The longest commit is a phrase and a mark; nothing grows during typing.
  m_strCommitted.reserve(512);
  m_arrPageStarts.reserve(64);
}

void CWubiInputEngine::SetTable(const CWubiPhraseTable* pTable) {
  m_pTable = pTable;
  Reset();
}

void CWubiInputEngine::Reset() {
  m_nCode = 0;
  m_nOnPage = 0;
  m_nPage = 0;
  m_bMore = false;
  m_bDoubleOpen = false;
  m_bSingleOpen = false;
  m_strCommitted.clear();
}

bool CWubiInputEngine::IsTypedMark(std::string_view strChar) {
  if (strChar.size() != 2) return false;
  // A strChar of two bytes cannot equal an empty second mark, so keys without one match by their
  // first mark alone.
  for (const CMarkKey& key : MarkKeys()) {
    // Each half of …… and —— is a mark of the text on its own.
    if (key.m_szFirst.substr(0, 2) == strChar || key.m_szSecond == strChar) return true;
  }
  return false;
}

bool CWubiInputEngine::IsKeyMark(std::string_view strText) {
  // Without this check an empty text would equal the empty second mark of the comma key and count
  // as a mark.
  if (strText.empty()) return false;
  for (const CMarkKey& key : MarkKeys()) {
    if (key.m_szFirst == strText || key.m_szSecond == strText) return true;
  }
  return false;
}

std::string_view CWubiInputEngine::TakeMark(unsigned nChar) {
  const CMarkKey* pKey = FindMarkKey(nChar);
  if (pKey == nullptr) return {};
  if (pKey->m_szSecond.empty()) return pKey->m_szFirst;
  // The flag flips before the choice: closed turns open and gives the first mark, and the next
  // press gives the second.
  bool& bOpen = pKey->m_chKey == '"' ? m_bDoubleOpen : m_bSingleOpen;
  bOpen = !bOpen;
  return bOpen ? pKey->m_szFirst : pKey->m_szSecond;
}

CWubiPhraseTable::CEntry CWubiInputEngine::GetCandidate(int n) const {
  if (m_pTable == nullptr || n < 0 || n >= m_nOnPage) return {};
  return m_pTable->At(m_arrPage[static_cast<std::size_t>(n)]);
}

CImeEffects CWubiInputEngine::TypeKey(unsigned nChar) {
  m_strCommitted.clear();
  CImeEffects fx;
  if (IsLetter(nChar)) {
    // Setting bit 0x20 folds capitals to lower case ('A' 0x41 becomes 'a' 0x61), so a capital Z is
    // the wildcard too.
    TypeLetter(fx, static_cast<char>(nChar | 0x20));
  } else if (nChar == kBackspace) {
    TypeBackspace(fx);
  } else if (!IsComposing()) {
    // With no code open, Space, digits, ; ' - and = go to TypeOther as ordinary keys; the branches
    // below give them their candidate meaning only while composing.
    TypeOther(fx, nChar);
  } else if (nChar == ' ') {
    CommitFirst(fx);
  } else if (nChar >= '1' && nChar <= '9') {
    Commit(fx, static_cast<int>(nChar - '1'));
  } else if (nChar == ';' || nChar == '\'') {
    Commit(fx, nChar == ';' ? 1 : 2);
  } else if (nChar == '-' || nChar == '=') {
    if (!TurnPage(fx, nChar == '=')) fx.m_pass = ImePass::kIgnored;
  } else if (nChar == kEscape) {
    ClearCode(fx);
  } else if (nChar == kEnter) {
    // The letters themselves, as an input method puts them on screen.
    Append(GetCode());
    ClearCode(fx);
  } else {
    // Punctuation and other keys commit what is open first.
    CommitFirst(fx);
    // Runs after the commit, so the mark lands behind the candidate in the same buffer.
    TypeOther(fx, nChar);
  }
  // The view is taken last, since it must cover everything the key appended.
  fx.m_strCommitted = m_strCommitted;
  return fx;
}

void CWubiInputEngine::TypeOther(CImeEffects& fx, unsigned nChar) {
  if (nChar == kBackspace) {
    fx.m_pass = ImePass::kBackspace;
  } else if (nChar == kEnter) {
    fx.m_pass = ImePass::kEnter;
  } else if (nChar == kEscape) {
    fx.m_pass = ImePass::kEscape;
  } else if (const std::string_view strMark = TakeMark(nChar); !strMark.empty()) {
    Append(strMark);
  } else if (nChar >= ' ' && nChar < 0x7F) {
    // Digits, Space and the signs without a Chinese mark stay as they are.
    m_strCommitted.push_back(static_cast<char>(nChar));
  } else if (m_strCommitted.empty()) {
    // Reached by keys outside printable ASCII. If the key has just committed a candidate, it did
    // have an effect and is not reported as ignored.
    fx.m_pass = ImePass::kIgnored;
  }
}

void CWubiInputEngine::TypeLetter(CImeEffects& fx, char ch) {
  if (m_nCode == CWubiPhraseTable::kMaxCodeLength) {
    // The code is complete: its first candidate goes before the next code.
    CommitFirst(fx);
  }
  // The array has four places. CommitFirst above sets m_nCode to 0 whether it commits or drops the
  // code, so a fifth letter is written at index 0.
  m_arrCode[m_nCode++] = ch;
  fx.m_bComposition = true;
  Candidates();
  // A code with a z commits by itself as well when exactly one table line matches it.
  if (m_nCode == CWubiPhraseTable::kMaxCodeLength && IsUnique()) Commit(fx, 0);
}

void CWubiInputEngine::TypeBackspace(CImeEffects& fx) {
  if (!IsComposing()) {
    fx.m_pass = ImePass::kBackspace;
    return;
  }
  --m_nCode;
  fx.m_bComposition = true;
  // Also run when the last letter is gone: Candidates then just empties the page.
  Candidates();
}

void CWubiInputEngine::ClearCode(CImeEffects& fx) {
  if (m_nCode == 0) return;
  m_nCode = 0;
  m_nOnPage = 0;
  m_nPage = 0;
  m_bMore = false;
  fx.m_bComposition = true;
}

void CWubiInputEngine::CommitFirst(CImeEffects& fx) {
  // A code nothing stands under (空码) is dropped.
  if (m_nOnPage == 0) {
    ClearCode(fx);
    return;
  }
  Commit(fx, 0);
}

void CWubiInputEngine::Commit(CImeEffects& fx, int nOnPage) {
  // Picking a place the page does not have leaves the code open and hands the key back.
  if (nOnPage >= m_nOnPage) {
    fx.m_pass = ImePass::kIgnored;
    return;
  }
  Append(GetCandidate(nOnPage).m_strText);
  // Read before ClearCode zeroes the page. On the second page (m_nPage 1) key 3 arrives as nOnPage
  // 2 and gives 1 * 9 + 2 + 1 = 12.
  fx.m_nChosen = m_nPage * kPageSize + nOnPage + 1;
  ClearCode(fx);
}

bool CWubiInputEngine::TurnPage(CImeEffects& fx, bool bForward) {
  if (bForward ? !m_bMore : m_nPage == 0) return false;
  m_nPage += bForward ? 1 : -1;
  fx.m_bComposition = true;
  if (IsWildcard()) {
    // The start is known: going forward needs m_bMore, and FillWildcard records the next start
    // when it sets that flag.
    FillWildcard(m_arrPageStarts[static_cast<std::size_t>(m_nPage)]);
  } else {
    FillExact();
  }
  return true;
}

void CWubiInputEngine::Candidates() {
  m_nPage = 0;
  m_nOnPage = 0;
  m_bMore = false;
  if (m_pTable == nullptr || m_nCode == 0) return;
  if (!IsWildcard()) {
    m_pTable->FindCode(GetCode(), m_nFirst, m_nLast);
    FillExact();
    return;
  }
  // The letters before the first Z narrow the walk to the codes they start.
  const std::string_view strPrefix = GetCode().substr(0, GetCode().find(kWildcard));
  const std::size_t nFrom = m_pTable->LowerBound(strPrefix);
  // When the code begins with z the prefix is empty and the walk runs to the end of the table.
  m_nWalkEnd = m_pTable->GetSize();
  if (!strPrefix.empty()) {
    std::string_view strAfter = strPrefix;
    // The first code past every code that starts with the prefix.
    std::array<char, CWubiPhraseTable::kMaxCodeLength> arrNext{};
    std::copy(strAfter.begin(), strAfter.end(), arrNext.begin());
    // For the prefix ab this gives ac, and the walk ends at the first code not below it. Table
    // letters stop at y and the prefix holds no z, so the last letter becomes z at most.
    ++arrNext[strAfter.size() - 1];
    m_nWalkEnd = m_pTable->LowerBound(std::string_view(arrNext.data(), strAfter.size()));
  }
  m_arrPageStarts.clear();
  m_arrPageStarts.push_back(nFrom);
  FillWildcard(nFrom);
}

void CWubiInputEngine::FillExact() {
  // With 20 candidates, m_nPage 2 starts 18 past m_nFirst, holds the last 2 and leaves m_bMore
  // false.
  const std::size_t nStart = m_nFirst + static_cast<std::size_t>(m_nPage) * kPageSize;
  const std::size_t nEnd = std::min(m_nLast, nStart + kPageSize);
  m_nOnPage = 0;
  for (std::size_t n = nStart; n < nEnd; ++n) m_arrPage[static_cast<std::size_t>(m_nOnPage++)] = n;
  m_bMore = nEnd < m_nLast;
}

bool CWubiInputEngine::Matches(std::string_view strCode) const {
  // A wildcard stands for exactly one letter, so az matches two-letter codes and no longer ones.
  if (strCode.size() != m_nCode) return false;
  for (std::size_t i = 0; i < m_nCode; ++i) {
    if (m_arrCode[i] != kWildcard && m_arrCode[i] != strCode[i]) return false;
  }
  return true;
}

void CWubiInputEngine::FillWildcard(std::size_t nFrom) {
  m_nOnPage = 0;
  m_bMore = false;
  std::size_t n = nFrom;
  for (; n < m_nWalkEnd; ++n) {
    if (!Matches(m_pTable->CodeAt(n))) continue;
    // The walk goes on past a full page until a tenth match proves there is another page; n then
    // stays on that match.
    if (m_nOnPage == kPageSize) {
      m_bMore = true;
      break;
    }
    m_arrPage[static_cast<std::size_t>(m_nOnPage++)] = n;
  }
  // The next page starts at the first match this one left.
  const auto nNext = static_cast<std::size_t>(m_nPage + 1);
  // Recorded once per page: after turning back, the list is already longer than nNext and nothing
  // is added twice.
  if (m_bMore && m_arrPageStarts.size() == nNext) m_arrPageStarts.push_back(n);
}
