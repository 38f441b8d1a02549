// The key table of the key drill and the knowledge text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CGbk.h"
#include "WubiCourseFiles.h"

using namespace wubicheck;

namespace {

// Parsed as the key drill window reads it: CR LF lines of a key, a space and
// a description; a key of two or more characters is a decimal character code.
std::map<int, std::string> KeyTable() {
  std::map<int, std::string> table;
  const std::string text = Content("wb_e");
  std::size_t pos = 0;
  // Lines are split at the carriage return alone, so text after the last one is not read as an
  // entry.
  for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', pos)) {
    std::string line;
    // Since the split is at CR, the LF of each CR LF pair turns up at the head of the next line.
    // Dropping it here keeps it out of the key, where "\ng" would count as two characters and go
    // to stoi.
    for (char c : text.substr(pos, cr - pos))
      if (c != '\n') line += c;
    pos = cr + 1;
    std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::string key = line.substr(0, space);
    std::string desc = line.substr(space + 1);
    // A description of blanks only becomes empty: find_first_not_of gives npos, which erases the
    // whole string, and the trim after it then erases from 0.
    desc.erase(0, desc.find_first_not_of(' '));
    desc.erase(desc.find_last_not_of(' ') + 1);
    // The key "g" is stored as its character code 103, while "13" is read as the number 13. A lone
    // digit would be taken as the character, and a longer key that does not start with a number
    // makes stoi throw.
    int nKey = key.size() == 1 ? static_cast<unsigned char>(key[0]) : std::stoi(key);
    EXPECT_TRUE(table.emplace(nKey, desc).second) << "key " << key << " twice";
  }
  return table;
}

// Five keys to a zone, in order of position, so the index alone gives the zone code. The letter z
// belongs to no zone.
const char kKeysByZone[] = "gfdsahjklmtrewqyuiopnbvcx";

}  // namespace

TEST(WubiKeyTable, DescribesEveryLetterKeyWithItsZoneCodeAndOneKeyCode) {
  std::map<int, std::string> table = KeyTable();
  std::map<std::string, std::string> oneKey;
  // Turns the code table round, from one-letter code to character, for the lookup by key below.
  for (const auto& [ch, code] : Table().m_mapCodes)
    if (code.size() == 1) oneKey[code] = ch;
  for (int i = 0; i < 25; ++i) {
    char key = kKeysByZone[i];
    auto it = table.find(key);
    ASSERT_NE(it, table.end()) << key;
    // Index 7 is k: 7 / 5 + 1 = 2 is the zone and 7 % 5 + 1 = 3 the position, giving "23-K".
    const std::string zoneCode = std::to_string((i / 5 + 1) * 10 + i % 5 + 1) + "-" +
                                 static_cast<char>(key - 'a' + 'A');
    EXPECT_EQ(it->second.rfind(zoneCode, 0), 0u) << it->second;
    EXPECT_NE(gbk::Find(it->second, Gbk("口诀：")), std::string::npos) << key;
    EXPECT_NE(gbk::Find(it->second, Gbk("字根：")), std::string::npos) << key;
    const std::string simple = Gbk("一级简码：") + oneKey[std::string(1, key)];
    EXPECT_NE(gbk::Find(it->second, simple), std::string::npos) << key;
  }
  EXPECT_FALSE(table.count('z'));
}

TEST(WubiKeyTable, DescribesEnterAndSpace) {
  std::map<int, std::string> table = KeyTable();
  // operator[] adds an empty description for a missing key, so a missing Enter fails here rather
  // than in the count below.
  EXPECT_FALSE(table[13].empty());
  EXPECT_FALSE(table[32].empty());
  // The 25 letter keys, Enter and Space, and nothing else.
  EXPECT_EQ(table.size(), 27u);
}

TEST(WubiKeyTable, KnowledgeTextTeachesTheSameVerses) {
  // The verse of each key, as the drill shows it, is in the knowledge text.
  const std::string knowledge = Content("Wbkxtell");
  const std::string label = Gbk("口诀：");
  const std::string gap = Gbk("　");
  for (const auto& [key, desc] : KeyTable()) {
    // Enter (13) and Space (32) lie below 'a' (97) and have no verse to look for.
    if (key < 'a') continue;
    std::size_t from = gbk::Find(desc, label);
    ASSERT_NE(from, std::string::npos);
    from += label.size();
    // The verse runs from behind its label to the next full-width space. If none follows, the
    // count is still huge and substr takes the rest of the description.
    std::string verse = desc.substr(from, gbk::Find(desc, gap, from) - from);
    EXPECT_NE(gbk::Find(knowledge, verse), std::string::npos) << gbk::ToUtf8(verse);
  }
}

TEST(WubiKnowledgeText, IsLongEnoughAndCoversTheSubjects) {
  const std::string text = Content("Wbkxtell");
  EXPECT_GE(text.size(), 6000u);
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
    ASSERT_EQ(text[i - 1], '\r') << "line feed without carriage return at " << i;
  for (const char* term : {"横", "竖", "撇", "捺", "折", "键名", "成字字根", "取大优先", "兼顾直观", "能散不连",
                           "能连不交", "识别码", "一级简码", "二级简码", "三级简码", "词组", "重码", "顶字上屏", "学习键", "码长"})
    EXPECT_NE(gbk::Find(text, Gbk(term)), std::string::npos) << term;
}
