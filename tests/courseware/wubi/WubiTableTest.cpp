// The code table: its format, its coverage of GB2312, the known simple codes
// and agreement with the dictionary it is generated from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "CGbk.h"
#include "WubiCourseFiles.h"

using namespace wubicheck;

namespace {

bool IsGb2312Pair(const std::string& ch) {
  if (ch.size() != 2) return false;
  auto lead = static_cast<unsigned char>(ch[0]);
  auto trail = static_cast<unsigned char>(ch[1]);
  bool bRow = (lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7);
  return bRow && trail >= 0xA1 && trail <= 0xFE;
}

// The dictionary's active single-character entries: character -> (code, weight).
std::multimap<std::string, std::pair<std::string, double>> DictionaryEntries() {
  std::multimap<std::string, std::pair<std::string, double>> entries;
  for (const DictionaryEntry& entry : WubiDictionary()) {
    if (IsGb2312Pair(entry.m_strChar)) entries.emplace(entry.m_strChar, std::make_pair(entry.m_strCode, entry.m_dWeight));
  }
  return entries;
}

}  // namespace

TEST(WubiCodeTable, EveryLineIsOneGb2312CharacterAndItsKeys) {
  const CodeTable& table = Table();
  EXPECT_TRUE(table.m_arrBadLines.empty()) << table.m_arrBadLines.size() << " malformed lines";
  EXPECT_TRUE(table.m_arrRepeated.empty()) << table.m_arrRepeated.size() << " characters listed twice";
  for (const auto& [ch, code] : table.m_mapCodes) {
    EXPECT_TRUE(IsGb2312Pair(ch)) << gbk::ToUtf8(ch);
    EXPECT_GE(code.size(), 1u) << gbk::ToUtf8(ch);
    EXPECT_LE(code.size(), 4u) << gbk::ToUtf8(ch);
    EXPECT_EQ(code.find_first_not_of("abcdefghijklmnopqrstuvwxy"), std::string::npos)
        << gbk::ToUtf8(ch) << " " << code;
  }
}

TEST(WubiCodeTable, CoversEveryGb2312Hanzi) {
  const CodeTable& table = Table();
  int nMissing = 0, nHanzi = 0;
  for (unsigned lead = 0xB0; lead <= 0xF7; ++lead) {
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
      if (lead == 0xD7 && trail >= 0xFA) continue;  // the five empty places of row 55
      std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
      ++nHanzi;
      if (!table.m_mapCodes.count(ch)) ++nMissing;
    }
  }
  EXPECT_EQ(nHanzi, 6763);
  EXPECT_EQ(nMissing, 0);
}

TEST(WubiCodeTable, OneKeyCodesAreTheTwentyFiveFirstLevelCharacters) {
  const std::string chars = "工了以在有地一上不是中国同民为这我的要和产发人经主";
  std::u32string wide = gbk::ToUtf32(Gbk(chars.c_str()));
  ASSERT_EQ(wide.size(), 25u);
  std::string expected = Gbk(chars.c_str());
  std::map<std::string, std::string> oneKey;
  for (const auto& [ch, code] : Table().m_mapCodes)
    if (code.size() == 1) oneKey[code] = ch;
  ASSERT_EQ(oneKey.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    std::string letter(1, static_cast<char>('a' + i));
    EXPECT_EQ(oneKey[letter], expected.substr(2 * static_cast<std::size_t>(i), 2)) << letter;
  }
}

TEST(WubiCodeTable, KnownSimpleAndFullCodes) {
  struct Fact {
    const char* m_szChar;
    const char* m_szCode;
  };
  const Fact facts[] = {
      // one key
      {"经", "x"}, {"地", "f"}, {"我", "q"}, {"的", "r"}, {"为", "o"}, {"发", "v"},
      // two keys
      {"式", "aa"}, {"天", "gd"}, {"字", "pb"}, {"得", "tj"}, {"出", "bm"}, {"好", "vb"},
      {"学", "ip"}, {"时", "jf"}, {"能", "ce"}, {"汉", "ic"}, {"打", "rs"}, {"五", "gg"},
      // three keys
      {"码", "dcg"}, {"输", "lwg"}, {"练", "xan"}, {"华", "wxf"}, {"王", "ggg"}, {"看", "rhf"},
      // four keys (no simple code)
      {"键", "qvfp"}, {"型", "gajf"}, {"您", "wqin"}, {"照", "jvko"}, {"程", "tkgg"},
  };
  for (const Fact& fact : facts) {
    auto it = Table().m_mapCodes.find(Gbk(fact.m_szChar));
    ASSERT_NE(it, Table().m_mapCodes.end()) << fact.m_szChar;
    EXPECT_EQ(it->second, fact.m_szCode) << fact.m_szChar;
  }
}

TEST(WubiCodeTable, HoldsTheDictionarysShortestCodeOfEveryCharacter) {
  // For each character: the shortest code not starting with z, and among
  // those the heaviest.
  std::map<std::string, std::pair<std::string, double>> best;
  for (const auto& [ch, entry] : DictionaryEntries()) {
    if (entry.first[0] == 'z') continue;
    auto it = best.find(ch);
    if (it == best.end() || entry.first.size() < it->second.first.size() ||
        (entry.first.size() == it->second.first.size() && entry.second > it->second.second))
      best[ch] = entry;
  }
  ASSERT_GE(best.size(), 6763u);
  int nWrong = 0;
  for (const auto& [ch, entry] : best) {
    auto it = Table().m_mapCodes.find(ch);
    if (it == Table().m_mapCodes.end() || it->second != entry.first) {
      if (++nWrong <= 10) ADD_FAILURE() << gbk::ToUtf8(ch) << ": dictionary " << entry.first;
    }
  }
  EXPECT_EQ(nWrong, 0);
  EXPECT_EQ(Table().m_mapCodes.size(), best.size());
}

TEST(WubiCodeTable, LookupAtTheFirstOccurrenceGivesEachCharactersCode) {
  // The typing line searches the whole table text for a character, matching
  // only on character boundaries. Walking the text by characters, each
  // character must first appear where its own line starts.
  const std::string text = Content("wb");
  std::set<std::string> seen;
  bool bLineStart = true;
  for (std::size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      bLineStart = b == '\n';
      ++i;
      continue;
    }
    std::string ch = text.substr(i, 2);
    EXPECT_TRUE(bLineStart && seen.insert(ch).second) << gbk::ToUtf8(ch) << " at byte " << i;
    bLineStart = false;
    i += 2;
  }
  EXPECT_EQ(seen.size(), Table().m_mapCodes.size());
  // And the search itself, on a sample spread over the table.
  int nIndex = 0;
  for (const auto& [ch, code] : Table().m_mapCodes) {
    if (nIndex++ % 97 != 0) continue;
    std::string found;
    ASSERT_TRUE(LookupCode(text, ch, found)) << gbk::ToUtf8(ch);
    EXPECT_EQ(found, code) << gbk::ToUtf8(ch);
  }
  std::string none;
  EXPECT_FALSE(LookupCode(text, Gbk("，"), none));
}
