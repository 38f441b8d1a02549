// 拼音查字's rules: letters make the pinyin, its characters listed most used
// first and then those whose reading goes on, nine to a page, a digit picks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CPinyinLookup.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

// As the build writes it: the most used first.
const char8_t kTable[] =
    u8"的\tde\trqyy\n"
    u8"经\tjing\txcag\n"
    u8"进\tjin\tfjpk\n"
    u8"京\tjing\tyiu\n"
    u8"今\tjin\twynb\n"
    u8"精\tjing\togeg\n"
    u8"九\tjiu\tvtn\n"
    u8"窘\tjiong\tpvtk\n"
    u8"x\tbad\tline\n"
    u8"绿\tlv\txvi\n";

std::vector<std::string> Utf8(const std::vector<std::string>& arrGbk) {
  std::vector<std::string> arr;
  for (const std::string& str : arrGbk) arr.push_back(gbk::ToUtf8(str));
  return arr;
}

CPinyinLookup Lookup() {
  CPinyinLookup lookup;
  lookup.SetTable(G(kTable));
  return lookup;
}

void Type(CPinyinLookup& lookup, const std::string& strKeys) {
  for (char c : strKeys) lookup.TypeChar(static_cast<unsigned char>(c));
}

TEST(PinyinLookup, ListsTheCharactersReadSoMostUsedFirstThenTheLongerReadings) {
  CPinyinLookup lookup = Lookup();
  Type(lookup, "jing");
  EXPECT_EQ(gbk::ToUtf8(lookup.GetPinyin()), "jing");
  EXPECT_EQ(Utf8(lookup.GetCandidates()), (std::vector<std::string>{"经", "京", "精"}));
  // Fewer letters: the exact ones, then the rest in their order of use.
  lookup.TypeChar(8);
  EXPECT_EQ(Utf8(lookup.GetCandidates()), (std::vector<std::string>{"进", "今", "经", "京", "精"}));
  lookup.TypeChar(8);
  EXPECT_EQ(Utf8(lookup.GetCandidates()), (std::vector<std::string>{"经", "进", "京", "今", "精", "九", "窘"}));
  // Capitals are the same letters; no reading, nothing listed.
  lookup.Clear();
  Type(lookup, "LV");
  EXPECT_EQ(Utf8(lookup.GetCandidates()), std::vector<std::string>{"绿"});
  Type(lookup, "x");
  EXPECT_TRUE(lookup.GetCandidates().empty());
  // Six letters at most, and nothing to take back from nothing.
  lookup.Clear();
  Type(lookup, "zhuangz");
  EXPECT_EQ(lookup.GetPinyin(), "zhuang");
  lookup.Clear();
  EXPECT_FALSE(lookup.TypeChar(8));
}

TEST(PinyinLookup, ADigitPicksFromThePageShownAndThePickStays) {
  CPinyinLookup lookup = Lookup();
  Type(lookup, "jing");
  EXPECT_FALSE(lookup.TypeChar('4')) << "three on the page";
  EXPECT_TRUE(lookup.TypeChar('1'));
  EXPECT_EQ(gbk::ToUtf8(lookup.GetChosen()), "经");
  EXPECT_EQ(lookup.GetChosenPinyin(), "jing");
  EXPECT_FALSE(lookup.TypeChar('1')) << "already picked";
  EXPECT_TRUE(lookup.TypeChar('3'));
  EXPECT_EQ(gbk::ToUtf8(lookup.GetChosen()), "精");
  // Another pinyin keeps the pick until a new one; Space takes the first.
  lookup.TypeChar(8);
  EXPECT_EQ(gbk::ToUtf8(lookup.GetChosen()), "精");
  EXPECT_TRUE(lookup.TypeChar(' '));
  EXPECT_EQ(gbk::ToUtf8(lookup.GetChosen()), "进");
}

TEST(PinyinLookup, NineToAPage) {
  std::u8string text;
  const char8_t* const arrChars[] = {u8"一", u8"以", u8"已", u8"意", u8"议", u8"义", u8"益", u8"亿", u8"易", u8"医", u8"依"};
  for (const char8_t* szChar : arrChars) text += std::u8string(szChar) + u8"\tyi\tggll\n";
  CPinyinLookup lookup;
  lookup.SetTable(G(text));
  Type(lookup, "yi");
  ASSERT_EQ(lookup.GetCandidates().size(), 11u);
  EXPECT_EQ(lookup.GetPageCount(), 2);
  EXPECT_EQ(lookup.PageCandidates().size(), 9u);
  EXPECT_FALSE(lookup.TypeChar('-'));
  EXPECT_TRUE(lookup.TypeChar('='));
  EXPECT_EQ(lookup.GetPage(), 1);
  EXPECT_EQ(Utf8(lookup.PageCandidates()), (std::vector<std::string>{"医", "依"}));
  EXPECT_FALSE(lookup.TypeChar('.'));
  EXPECT_TRUE(lookup.TypeChar('2'));
  EXPECT_EQ(gbk::ToUtf8(lookup.GetChosen()), "依");
  EXPECT_TRUE(lookup.TypeChar(','));
  EXPECT_EQ(lookup.GetPage(), 0);
  // A new letter lists afresh from the first page.
  lookup.TypeChar('=');
  lookup.TypeChar('n');
  EXPECT_EQ(lookup.GetPage(), 0);
}

}  // namespace
