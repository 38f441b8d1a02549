#pragma once
// The tutor's own Wubi input method, without a screen: code letters build a
// code, the candidate table offers what stands under it, and keys commit
// text. Space commits the first candidate, 1-9 pick one of the page (; and
// ' the second and third), - and = turn the page; a four-letter code whose
// only candidate it is commits by itself, and a letter after a complete
// (four-letter) code commits that code's first candidate before it starts
// the next one. Backspace takes back a letter, Escape drops the code, Enter
// puts the letters themselves on screen. Punctuation commits what is open
// and is typed as the Chinese mark. Z stands for any letter (the learning
// key): its candidates show the codes they stand under.
//
// Keys go in; what they did comes out (the text committed, whether the code
// or its candidates changed, the place of the candidate chosen). A key
// never allocates: the committed text lives in a buffer of the engine until
// the next key.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CWubiPhraseTable.h"

// A key the input method had nothing to do with, left to the application.
enum class ImePass {
  kNone,       // the input method took the key
  kBackspace,  // nothing open: the application's Backspace
  kEnter,      // nothing open: a line end
  kEscape,     // nothing open
  kIgnored,    // a key that means nothing here (a digit with no such candidate ...)
};

struct CImeEffects {
  std::string_view m_strCommitted;  // GBK text put on screen; valid until the next key
  bool m_bComposition = false;      // the code or its candidates changed
  int m_nChosen = 0;                // place (from 1, over all pages) of the candidate committed; 0 for none
  ImePass m_pass = ImePass::kNone;
};

class CWubiInputEngine {
 public:
  static constexpr int kPageSize = 9;
  static constexpr unsigned kBackspace = 8;
  static constexpr unsigned kEnter = 13;
  static constexpr unsigned kEscape = 27;
  static constexpr char kWildcard = 'z';

  explicit CWubiInputEngine(const CWubiPhraseTable* pTable = nullptr);
  void SetTable(const CWubiPhraseTable* pTable);
  // Drops the code and starts the quotation marks afresh.
  void Reset();

  CImeEffects TypeKey(unsigned nChar);

  // The code typed so far (lower-case letters, z for the wildcard).
  std::string_view GetCode() const { return {m_arrCode.data(), m_nCode}; }
  bool IsComposing() const { return m_nCode > 0; }
  bool IsWildcard() const { return GetCode().find(kWildcard) != std::string_view::npos; }
  // The candidates of the page shown, 0 to kPageSize of them.
  int GetCandidateCount() const { return m_nOnPage; }
  CWubiPhraseTable::CEntry GetCandidate(int n) const;
  int GetPageIndex() const { return m_nPage; }
  bool HasPreviousPage() const { return m_nPage > 0; }
  bool HasNextPage() const { return m_bMore; }

  // True when a key of the input method types this GBK character (one of
  // the Chinese marks: ，。、；：？！“”‘’（）《》【】…— and the like).
  static bool IsTypedMark(std::string_view strChar);
  // True when one punctuation key types exactly this GBK text: a mark of
  // one character, or …… and —— of two.
  static bool IsKeyMark(std::string_view strText);

 private:
  void Candidates();
  void FillExact();
  void FillWildcard(std::size_t nFrom);
  bool Matches(std::string_view strCode) const;
  bool IsUnique() const { return m_nOnPage == 1 && !m_bMore && m_nPage == 0; }
  void Commit(CImeEffects& fx, int nOnPage);
  void CommitFirst(CImeEffects& fx);
  void ClearCode(CImeEffects& fx);
  void TypeLetter(CImeEffects& fx, char ch);
  void TypeBackspace(CImeEffects& fx);
  void TypeOther(CImeEffects& fx, unsigned nChar);
  bool TurnPage(CImeEffects& fx, bool bForward);
  void Append(std::string_view str) { m_strCommitted.append(str); }
  // The Chinese mark of a punctuation key (GBK), "" for a key without one;
  // a quotation key alternates between its opening and closing mark.
  std::string_view TakeMark(unsigned nChar);

  const CWubiPhraseTable* m_pTable = nullptr;
  std::array<char, CWubiPhraseTable::kMaxCodeLength> m_arrCode{};
  std::size_t m_nCode = 0;
  // The page shown: indexes into the table.
  std::array<std::size_t, kPageSize> m_arrPage{};
  int m_nOnPage = 0;
  int m_nPage = 0;
  bool m_bMore = false;
  // A plain code's candidates are [m_nFirst, m_nLast); a wildcard's pages
  // start where the walk over the table stood (m_arrPageStarts[page]).
  std::size_t m_nFirst = 0;
  std::size_t m_nLast = 0;
  std::size_t m_nWalkEnd = 0;
  std::vector<std::size_t> m_arrPageStarts;
  std::string m_strCommitted;
  bool m_bDoubleOpen = false;  // the next " closes
  bool m_bSingleOpen = false;  // the next ' (with nothing open) closes
};
