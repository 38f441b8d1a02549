// The word sets of 词组练习 and the input method's tables as the build made
// them: only common words the input method types by a phrase code, each set
// of its own length; and the marks of the code hint for the characters that
// are not first at their code.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "WubiCourseFiles.h"
#include "engines/CWubiPhraseTable.h"

using namespace wubicheck;

namespace {

const CWubiPhraseTable& ImeTable() {
  static const CWubiPhraseTable table = [] {
    CWubiPhraseTable t;
    EXPECT_TRUE(t.Load(WUBI_IME_TABLE));
    return t;
  }();
  return table;
}

std::vector<std::string> WordsOf(const std::string& strGbk) {
  std::istringstream in(strGbk);
  std::vector<std::string> arr;
  std::string w;
  while (in >> w) arr.push_back(w);
  return arr;
}

}  // namespace

TEST(WubiWordSets, EachSetHoldsOnlyCodedCommonWordsOfItsLength) {
  for (int nLength : {2, 3, 4}) {
    std::set<std::string> setSeen;
    for (int nSet = 1; nSet <= 4; ++nSet) {
      const std::string strName = "Cz" + std::to_string(nLength) + std::to_string(nSet);
      SCOPED_TRACE(strName);
      std::vector<std::string> arrWords = WordsOf(Content(strName));
      ASSERT_GE(arrWords.size(), 50u);
      // The last word comes once more for the cell that ends the text.
      EXPECT_EQ(arrWords.back(), arrWords[arrWords.size() - 2]);
      arrWords.pop_back();
      for (const std::string& strWord : arrWords) {
        const std::size_t nChars = strWord.size() / 2;
        EXPECT_TRUE(nLength < 4 ? nChars == static_cast<std::size_t>(nLength) : nChars >= 4) << strWord;
        EXPECT_TRUE(setSeen.insert(strWord).second) << "twice: " << strWord;
        for (std::size_t i = 0; i < strWord.size(); i += 2) {
          const std::string strChar = strWord.substr(i, 2);
          EXPECT_TRUE(CommonChars().count(strChar)) << strWord;
          EXPECT_FALSE(VariantForms().count(strChar)) << strWord;
        }
        CWubiPhraseTable::CEntry entry;
        ASSERT_TRUE(ImeTable().FindText(strWord, entry)) << strWord;
        EXPECT_EQ(entry.m_strCode.size(), 4u) << strWord << " has a phrase code";
      }
    }
  }
  // The most common come first.
  const std::vector<std::string> arrFirst = WordsOf(Content("Cz21"));
  EXPECT_NE(std::find(arrFirst.begin(), arrFirst.begin() + 10, Gbk("中国")), arrFirst.begin() + 10);
}

TEST(WubiImeTable, OffersTheCandidatesInRimesOrder) {
  struct Case {
    const char* m_szCode;
    std::vector<const char*> m_arrFirst;  // the first candidates, in order
  };
  const Case cases[] = {
      {"fghy", {"雨", "寸"}}, {"fcu", {"去", "支", "云"}}, {"khlg", {"中国"}}, {"g", {"一"}}, {"wqiy", {"你"}},
  };
  for (const Case& c : cases) {
    std::size_t nFirst = 0, nLast = 0;
    ImeTable().FindCode(c.m_szCode, nFirst, nLast);
    ASSERT_GE(nLast - nFirst, c.m_arrFirst.size()) << c.m_szCode;
    for (std::size_t n = 0; n < c.m_arrFirst.size(); ++n) {
      EXPECT_EQ(ImeTable().At(nFirst + n).m_strText, Gbk(c.m_arrFirst[n])) << c.m_szCode << " " << n;
    }
  }
  // Every candidate can be found again by its text, with its place.
  CWubiPhraseTable::CEntry entry;
  ASSERT_TRUE(ImeTable().FindText(Gbk("寸"), entry));
  EXPECT_EQ(entry.m_strCode, "fghy");
  EXPECT_EQ(entry.m_nRank, 2);
}

TEST(WubiRankTable, NamesTheCourseCharactersThatAreNotFirstAtTheirCode) {
  const std::string strRanks = ReadBytes(WUBI_RANK_TABLE);
  EXPECT_NE(strRanks.find(Gbk("寸") + "\t2\n"), std::string::npos);
  EXPECT_NE(strRanks.find(Gbk("云") + "\t3\n"), std::string::npos);
  EXPECT_EQ(strRanks.find(Gbk("雨") + "\t"), std::string::npos) << "雨 is first at fghy";
  // Each named character stands at that place under its course code.
  std::istringstream in(strRanks);
  std::string strLine;
  int nLines = 0;
  while (std::getline(in, strLine)) {
    ++nLines;
    ASSERT_GE(strLine.size(), 4u);
    const std::string strChar = strLine.substr(0, 2);
    const int nRank = std::stoi(strLine.substr(3));
    const auto it = Table().m_mapCodes.find(strChar);
    ASSERT_NE(it, Table().m_mapCodes.end()) << strLine;
    std::size_t nFirst = 0, nLast = 0;
    ImeTable().FindCode(it->second, nFirst, nLast);
    ASSERT_LT(nFirst + nRank - 1, nLast) << strLine;
    EXPECT_EQ(ImeTable().At(nFirst + nRank - 1).m_strText, strChar) << strLine;
  }
  EXPECT_GT(nLines, 50);
}
