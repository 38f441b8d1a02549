// The tutor's Wubi input method as a table of keys typed and what they did,
// on a small candidate table written like the generated one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CWubiInputEngine.h"
#include "engines/CWubiPhraseTable.h"
#include "platform/gfx/CGbk.h"
#include "SmallImeTable.h"

namespace {

// The engine hands out GBK; converting here lets the expected texts stand as plain UTF-8 literals.
std::string Utf8(std::string_view strGbk) { return gbk::ToUtf8(strGbk); }

// Keys as the script writes them: '<' is Backspace, '~' Escape, '|' Enter.
unsigned KeyOf(char ch) {
  if (ch == '<') return CWubiInputEngine::kBackspace;
  if (ch == '~') return CWubiInputEngine::kEscape;
  if (ch == '|') return CWubiInputEngine::kEnter;
  // By way of unsigned char, so that a byte above 0x7F is not sign-extended into a huge key
  // number.
  return static_cast<unsigned char>(ch);
}

struct Typed {
  std::string m_strCommitted;  // UTF-8
  std::string m_strCode;
  std::string m_strCandidates;  // UTF-8, space separated
  std::vector<int> m_arrChosen;  // the place of every candidate committed
  std::vector<ImePass> m_arrPassed;
};

// Commits, places and passed keys are gathered over the whole run, while the code and candidates
// are read once, after the last key. The engine belongs to the caller and keeps its state, so a
// second call goes on where the first stopped, with a fresh record.
Typed TypeAll(CWubiInputEngine& ime, std::string_view strKeys) {
  Typed typed;
  for (const char ch : strKeys) {
    const CImeEffects fx = ime.TypeKey(KeyOf(ch));
    typed.m_strCommitted += Utf8(fx.m_strCommitted);
    // Places count from 1. Zero is a key that committed no candidate, even if it put text on
    // screen, as a lone mark or Enter does.
    if (fx.m_nChosen > 0) typed.m_arrChosen.push_back(fx.m_nChosen);
    if (fx.m_pass != ImePass::kNone) typed.m_arrPassed.push_back(fx.m_pass);
  }
  typed.m_strCode = std::string(ime.GetCode());
  for (int n = 0; n < ime.GetCandidateCount(); ++n) {
    if (n > 0) typed.m_strCandidates += ' ';
    typed.m_strCandidates += Utf8(ime.GetCandidate(n).m_strText);
    // The code follows its text without a space, as in 雨fghy.
    if (ime.IsWildcard()) typed.m_strCandidates += ime.GetCandidate(n).m_strCode;
  }
  return typed;
}

// The committed text and the places cover all the keys of a row; the code and candidates are what
// is still open at its end.
struct Case {
  const char* m_szName;
  const char* m_szKeys;
  const char* m_szCommitted;
  const char* m_szCode;
  const char* m_szCandidates;
  std::vector<int> m_arrChosen;
};

}  // namespace

TEST(WubiInputEngine, KeysCommitCandidates) {
  // In "khlgl " the code khlg is shared, so it waits; l commits 中国 and opens a new code, and Space
  // commits 国, hence {1, 1}. A place counts through the whole list, not the page: in "tt=1" the 1
  // is the first after nine, so 10. In "tt==-3" the second = finds no further page, so one - is
  // enough to be back on the first.
  const Case cases[] = {
      {"simple code and Space", "g ", "一", "", "", {1}},
      {"a code shows its candidates", "fghy", "", "fghy", "雨 寸 圷", {}},
      {"2 picks the second of a shared code", "fghy2", "寸", "", "", {2}},
      {"; picks the second", "fghy;", "寸", "", "", {2}},
      {"' picks the third", "fcu'", "云", "", "", {3}},
      {"Space the first", "fcu ", "去", "", "", {1}},
      {"a unique four-letter code commits by itself", "ggll", "一", "", "", {1}},
      {"a phrase code", "khlg ", "中国", "", "", {1}},
      {"a letter after a complete code commits its first candidate", "fghyk", "雨", "k", "中", {1}},
      {"and the next code goes on", "khlgl ", "中国国", "", "", {1, 1}},
      {"Backspace inside a code", "fghu<y2", "寸", "", "", {2}},
      {"Backspace down to nothing closes the code", "k<<", "", "", "", {}},
      {"Escape drops the code", "fgh~g ", "一", "", "", {1}},
      {"Enter puts the letters on screen", "fgh|", "fgh", "", "", {}},
      {"punctuation commits, then its mark", "k,", "中，", "", "", {1}},
      {"a mark with nothing open", "g .", "一。", "", "", {1}},
      {"; and ' with nothing open are marks", ";'';", "；‘’；", "", "", {}},
      {"quotation marks alternate", "\"k\"", "“中”", "", "", {1}},
      {"a digit with no such candidate does nothing", "k5 ", "中", "", "", {1}},
      {"digits and Space with nothing open stay as typed", "1 2", "1 2", "", "", {}},
      {"a code nothing stands under is dropped by Space", "qqq ", "", "", "", {}},
      {"an empty complete code gives way to the next", "qqqqg ", "一", "", "", {1}},
      {"capitals are code letters too", "KHLG ", "中国", "", "", {1}},
      {"the wildcard shows codes", "fzhy", "", "fzhy", "雨fghy 寸fghy 圷fghy", {}},
      {"a wildcard candidate is picked as any other", "fzhy2", "寸", "", "", {2}},
      {"a wildcard at the start", "zh", "", "zh", "中kh", {}},
      {"the second page", "tt=1", "癸", "", "", {10}},
      {"and back", "tt==-3", "丙", "", "", {3}},
      {"no page before the first", "tt-", "", "tt", "甲 乙 丙 丁 戊 己 庚 辛 壬", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_szName);
    // A new engine for each row, or a code or page left open would carry into the next.
    CWubiInputEngine ime(&SmallImeTable());
    const Typed typed = TypeAll(ime, c.m_szKeys);
    EXPECT_EQ(typed.m_strCommitted, c.m_szCommitted);
    EXPECT_EQ(typed.m_strCode, c.m_szCode);
    EXPECT_EQ(typed.m_strCandidates, c.m_szCandidates);
    EXPECT_EQ(typed.m_arrChosen, c.m_arrChosen);
  }
}

TEST(WubiInputEngine, KeysWithNothingOpenGoToTheApplication) {
  CWubiInputEngine ime(&SmallImeTable());
  // Six keys, four passed on: k opens a code and the Backspace after it only erases that letter,
  // so neither is recorded.
  const Typed typed = TypeAll(ime, "<|~k<<");
  const std::vector<ImePass> expect = {ImePass::kBackspace, ImePass::kEnter, ImePass::kEscape, ImePass::kBackspace};
  EXPECT_EQ(typed.m_arrPassed, expect);
  // The 9 has no candidate to pick, but with a code open it is reported as ignored.
  EXPECT_EQ(TypeAll(ime, "k9").m_arrPassed, std::vector<ImePass>{ImePass::kIgnored});
}

TEST(WubiInputEngine, PagesShowNineAndSayWhetherMoreFollow) {
  CWubiInputEngine ime(&SmallImeTable());
  TypeAll(ime, "tt");
  EXPECT_EQ(ime.GetCandidateCount(), CWubiInputEngine::kPageSize);
  EXPECT_TRUE(ime.HasNextPage());
  EXPECT_FALSE(ime.HasPreviousPage());
  TypeAll(ime, "=");
  // Eleven candidates stand under tt: nine on the first page, two here.
  EXPECT_EQ(ime.GetCandidateCount(), 2);
  EXPECT_FALSE(ime.HasNextPage());
  EXPECT_EQ(ime.GetPageIndex(), 1);
  // A key that changes the code starts again on the first page.
  TypeAll(ime, "<t");
  // The code is tt again, as before the Backspace, yet the second page is not restored.
  EXPECT_EQ(ime.GetPageIndex(), 0);
}

TEST(WubiInputEngine, WithoutATableNothingIsOffered) {
  CWubiInputEngine ime;
  // The letters find no candidates, so Space drops the code, as it does for one nothing stands
  // under.
  const Typed typed = TypeAll(ime, "khlg ");
  EXPECT_EQ(typed.m_strCommitted, "");
  EXPECT_EQ(ime.GetCode(), "");
}

TEST(WubiInputEngine, TheTypedMarksAreKnown) {
  for (const char* sz : {"，", "。", "“", "”", "…", "—", "、"}) {
    EXPECT_TRUE(CWubiInputEngine::IsTypedMark(gbk::Text(std::string_view(sz)))) << sz;
  }
  EXPECT_FALSE(CWubiInputEngine::IsTypedMark(gbk::Text(std::string_view("中"))));
  // The ASCII comma is the key, not the mark it commits.
  EXPECT_FALSE(CWubiInputEngine::IsTypedMark(","));
}

TEST(WubiPhraseTable, FindsCodesAndTexts) {
  const CWubiPhraseTable& table = SmallImeTable();
  EXPECT_EQ(table.CountOf("khlg"), 3u);
  EXPECT_EQ(table.CountOf("kh"), 1u);
  // Only the exact code counts: khlg has entries, but its beginning khl has none.
  EXPECT_EQ(table.CountOf("khl"), 0u);
  CWubiPhraseTable::CEntry entry;
  ASSERT_TRUE(table.FindText(gbk::Text(std::string_view("中国")), entry));
  EXPECT_EQ(entry.m_strCode, "khlg");
  // Ranks count from 1: 中国 comes first of the three at khlg.
  EXPECT_EQ(entry.m_nRank, 1);
  EXPECT_FALSE(table.FindText(gbk::Text(std::string_view("跨")), entry));
  EXPECT_EQ(table.GetLongestText(), 4u);
  // Arguments are code length and rank. A first candidate at four letters needs no further key, a
  // second needs one to pick it (4 + 1 = 5), and a shorter code needs Space (2 + 1 = 3).
  EXPECT_EQ(CWubiPhraseTable::KeysFor(4, 1), 4);
  EXPECT_EQ(CWubiPhraseTable::KeysFor(4, 2), 5);
  EXPECT_EQ(CWubiPhraseTable::KeysFor(2, 1), 3);
}

TEST(WubiPhraseTable, RefusesWhatIsNoTable) {
  const char* const texts[] = {
      "",                             // nothing
      "khlg\n",                       // no tab
      "KHLG\t\xD6\xD0\n",             // capital code
      "khlgk\t\xD6\xD0\n",            // five letters
      "k\tab\n",                      // ASCII text
      "l\t\xB9\xFA\nk\t\xD6\xD0\n",   // codes out of order
      "k\t\xD6\xD0\n\n\xD6\xD0\tk\n", // by text without a rank
  };
  for (const char* sz : texts) {
    // A table of its own for each text, so that IsEmpty speaks of this refusal alone.
    CWubiPhraseTable table;
    EXPECT_FALSE(table.LoadText(sz)) << sz;
    EXPECT_TRUE(table.IsEmpty());
  }
  CWubiPhraseTable missing;
  // A file that cannot be opened is reported by the return value, like a malformed text.
  EXPECT_FALSE(missing.Load("/nonexistent/wbime.txt"));
}
