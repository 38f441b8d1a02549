// The mistake book's pinyin and full codes: the table format, and the table
// the build generates from the Rime dictionaries.
#include <gtest/gtest.h>

#include "learner/CWubiDictionary.h"

namespace {

const std::string kJing = "\xBE\xAD";  // 经
const std::string kHan = "\xBA\xBA";   // 汉

TEST(WubiDictionary, LooksCharactersUpAndSkipsLinesItCannotRead) {
  CWubiDictionary dictionary;
  dictionary.LoadText(kJing + "\tjing\txcag\r\n" + "broken line\n" + "a\tlatin\tx\n" + kHan + "\than\ticy");
  EXPECT_FALSE(dictionary.IsEmpty());
  EXPECT_EQ(dictionary.GetPinyin(kJing), "jing");
  EXPECT_EQ(dictionary.GetFullCode(kJing), "xcag");
  EXPECT_EQ(dictionary.GetFullCode(kHan), "icy");
  EXPECT_EQ(dictionary.GetPinyin("\xB9\xA4"), "");
  EXPECT_EQ(dictionary.GetPinyin("a"), "");
  EXPECT_EQ(dictionary.GetPinyin(""), "");
}

TEST(WubiDictionary, TheBuiltTableHoldsEveryCommonCharacter) {
  CWubiDictionary dictionary;
  ASSERT_TRUE(dictionary.Load(std::string(DACTYRA_RUN_DIR) + "/wb/" + CWubiDictionary::kFileName));
  EXPECT_EQ(dictionary.GetPinyin(kJing), "jing");
  EXPECT_EQ(dictionary.GetFullCode(kJing), "xcag");
  EXPECT_EQ(dictionary.GetFullCode("\xB9\xA4"), "aaaa");  // 工
  EXPECT_EQ(dictionary.GetPinyin("\xD0\xD0"), "xing");    // 行: the commoner reading
  CWubiDictionary missing;
  EXPECT_FALSE(missing.Load("/nonexistent/wbpinyin.txt"));
  EXPECT_TRUE(missing.IsEmpty());
}

}  // namespace
