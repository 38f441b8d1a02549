/*
 * Feeds small texts to CKeyTable and checks the entries parsed from them, then how a typed
 * character finds its description. Parse fills two parallel lists, keys and descriptions; Find
 * reads each key as a byte value by the rule that KeyByte shows on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CKeyTable.h"
#include "platform/gfx/CGbk.h"

namespace {

struct Entry {
  std::string m_strKey;
  std::string m_strDescription;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const CKeyTable& table) {
  std::vector<Entry> arr;
  for (std::size_t n = 0; n < table.GetCount(); ++n) arr.push_back({table.GetKeys()[n], table.GetDescriptions()[n]});
  return arr;
}

// Only a carriage return ends a line, and line feeds are dropped wherever they stand. So "a A\nb
// B\r\n" is one line, "a Ab B", and a last line without its CR is lost.
TEST(KeyTable, LinesAreKeyAndTrimmedDescription) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strText;
    std::vector<Entry> m_arrEntries;
  } cases[] = {
      {"key before the first space", "a A key: left little\r\n", {{"a", "A key: left little"}}},
      {"description trimmed", "s    S key  \r\n", {{"s", "S key"}}},
      {"empty description", "d \r\n", {{"d", ""}}},
      {"no space: skipped", "abc\r\nb B\r\n", {{"b", "B"}}},
      {"last line without CR: not read", "a A\r\nb B", {{"a", "A"}}},
      {"line feeds ignored", "a A\nb B\r\n", {{"a", "Ab B"}}},
      {"a lone CR ends a line", "a A\rb B\r", {{"a", "A"}, {"b", "B"}}},
      {"empty lines skipped", "\r\n\r\nq Q\r\n", {{"q", "Q"}}},
      {"codes kept as written", "13 Enter\r\n32 Space\r\n", {{"13", "Enter"}, {"32", "Space"}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    CKeyTable table;
    table.Parse(c.m_strText);
    EXPECT_EQ(Entries(table), c.m_arrEntries) << c.m_pszWhat;
  }
}

TEST(KeyTable, ParseReplacesTheOldTable) {
  CKeyTable table;
  table.Parse("a A\r\nb B\r\n");
  table.Parse("c C\r\n");
  EXPECT_EQ(Entries(table), (std::vector<Entry>{{"c", "C"}}));
  // A key that is not in the table gives an empty description, not an error.
  EXPECT_EQ(table.Find('a'), "");
}

// The keys "xy" and "300" stand for no byte and must match nothing: 44 is what 300 would leave if
// cut to eight bits. The key "0" is the character '0', so code 0 finds nothing.
TEST(KeyTable, FindByCharacterOrDecimalCode) {
  const std::string strEnter = gbk::Text(u8"回车键：右手小指");
  CKeyTable table;
  table.Parse("a first\r\na second\r\n13 " + strEnter + "\r\n32 space\r\n0 zero\r\nxy none\r\n300 none\r\n");
  struct Case {
    int m_nChar;
    std::string m_strDescription;
  } cases[] = {
      {'a', "first"},  // the first entry wins
      {13, strEnter},  {' ', "space"}, {'0', "zero"},
      {'A', ""},       {'1', ""},      {'3', ""},  // "13" is a code, not the digits
      {0, ""},         {44, ""},       {-56, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.Find(c.m_nChar), c.m_strDescription) << c.m_nChar;
}

// One character is its own byte, even a digit: "1" is 49. Longer keys are decimal codes from 1 to
// 255, leading zeros allowed, so "032" is 32 while "00" and "256" give -1.
TEST(KeyTable, KeyBytes) {
  struct Case {
    const char* m_pszKey;
    int m_nByte;
  } cases[] = {
      {"a", 'a'}, {"1", '1'}, {" ", ' '}, {"13", 13}, {"032", 32}, {"255", 255},
      {"256", -1}, {"99999999999", -1}, {"00", -1}, {"xy", -1}, {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(CKeyTable::KeyByte(c.m_pszKey), c.m_nByte) << c.m_pszKey;
}

}  // namespace
