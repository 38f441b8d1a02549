/*
 * Checks how GBK text is broken into lines of a given pixel width and how ampersand prefixes are
 * taken out. A layout with a made-up character measure stands in for the fonts, so that expected
 * widths can be added up by hand. Lines() runs that layout and writes each resulting line as UTF-8
 * text, a bar and its width, which lets the case tables state both in one string.
 */
#include <gtest/gtest.h>

#include "CGbk.h"
#include "CPainter.h"
#include "CTextLayout.h"

namespace {

// ASCII 10 pixels, everything else 20: easy sums.
CTextLayout FixedLayout() {
  // The space counts 10 as well, so "aaa bbb" is 70 and two Chinese characters are 40.
  return CTextLayout([](char32_t cp) { return cp < 0x80 ? 10 : 20; });
}

// The line's start and end are byte offsets into the GBK text, the end exclusive, and are cut out
// before the conversion to UTF-8. The width is the one the layout reports, not measured again.
std::vector<std::string> Lines(std::string_view text, int nWidth, unsigned nFlags) {
  std::vector<std::string> out;
  for (const TextLine& l : FixedLayout().Layout(text, nWidth, nFlags))
    out.push_back(gbk::ToUtf8(text.substr(l.m_nStart, l.m_nEnd - l.m_nStart)) + "|" + std::to_string(l.m_nWidth));
  return out;
}

TEST(TextLayout, BreaksByFlag) {
  using V = std::vector<std::string>;
  // Two bytes to a character, so substr(0, 4) in the cases below is the first two characters.
  const std::string zh = gbk::Text(u8"中文字符");
  struct Case {
    const char* what;
    std::string text;
    int width;
    unsigned flags;
    V lines;
  } cases[] = {
      {"no wrap without the flag", "aaa bbb ccc", 50, 0, {"aaa bbb ccc|110"}},
      {"wraps at spaces", "aaa bbb ccc", 70, kDtWordBreak, {"aaa bbb|70", "ccc|30"}},
      {"spaces at a wrap hang", "aa   bb", 40, kDtWordBreak, {"aa|20", "bb|20"}},
      {"word longer than the line", "abcdefg hi", 30, kDtWordBreak, {"abc|30", "def|30", "g|10", "hi|20"}},
      {"Chinese between any two characters", zh, 50, kDtWordBreak,
       {gbk::ToUtf8(zh.substr(0, 4)) + "|40", gbk::ToUtf8(zh.substr(4)) + "|40"}},
      {"Latin then Chinese", "ab" + zh.substr(0, 4), 50, kDtWordBreak, {"ab" + gbk::ToUtf8(zh.substr(0, 2)) + "|40", gbk::ToUtf8(zh.substr(2, 2)) + "|20"}},
      {"CR LF, LF and CR break lines", "a\r\nb\nc\rd", 100, 0, {"a|10", "b|10", "c|10", "d|10"}},
      {"empty lines between breaks", "a\n\nb", 100, kDtWordBreak, {"a|10", "|0", "b|10"}},
      {"a final break adds no line", "a\r\n", 100, 0, {"a|10"}},
      {"single line ignores breaks", "a\r\nb c", 20, kDtSingleLine | kDtWordBreak, {"a\r\nb c|40"}},
      {"zero width still moves on", "abc", 0, kDtWordBreak, {"a|10", "b|10", "c|10"}},
      {"leading spaces stay", "  ab", 100, kDtWordBreak, {"  ab|40"}},
  };
  // In the single line case the CR and LF stay in the text but add no width: a, b, the space and c
  // make the 40. At width zero a line still takes one character, or the layout would never end.
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width, c.flags), c.lines) << c.what;
  // Empty text has no lines at all, whereas an empty line between two breaks is reported with
  // width 0.
  EXPECT_TRUE(FixedLayout().Layout("", 100, kDtWordBreak).empty());
}

TEST(TextLayout, NoLineStartsWithAClosingMarkOrEndsWithAnOpeningOne) {
  // Chinese characters are 20 pixels wide: four to a line of 80.
  struct Case {
    const char* what;
    const char8_t* text;
    int width;
    std::vector<std::u8string> lines;
  } cases[] = {
      {"a comma takes the character before it down", u8"一二三四，五", 80, {u8"一二三|60", u8"四，五|60"}},
      {"so does a colon after a Latin letter", u8"各键ABC：王", 80, {u8"各键|40", u8"ABC：王|70"}},
      {"two closing marks go down with one character", u8"一二三四。”五", 80, {u8"一二三|60", u8"四。”五|80"}},
      {"an opening mark goes down with what it opens", u8"一二三“四”", 80, {u8"一二三|60", u8"“四”|60"}},
      {"an opening mark before a closing one", u8"一二“三，四", 80, {u8"一二|40", u8"“三，四|80"}},
      {"a mark that fits stays", u8"一二三，四", 80, {u8"一二三，|80", u8"四|20"}},
      {"the space before the character that goes down hangs", u8"一二 三，", 70, {u8"一二|40", u8"三，|40"}},
      {"a line of one character keeps it", u8"一，", 20, {u8"一|20", u8"，|20"}},
  };
  // In the colon case 各键ABC fills 70 and the colon would make 90. The colon may not start a line,
  // so the whole word ABC goes down with it: 30 + 20 + 20 = 70. In the last case nothing can go
  // down without emptying the line, so the mark does start one.
  for (const Case& c : cases) {
    std::vector<std::string> arrExpected;
    // A u8string does not convert to a string, so its bytes are copied over.
    for (const std::u8string& line : c.lines) arrExpected.emplace_back(line.begin(), line.end());
    EXPECT_EQ(Lines(gbk::Text(c.text), c.width, kDtWordBreak), arrExpected) << c.what;
  }
}

TEST(TextLayout, OneCharacterPerLineInANarrowColumn) {
  // A title drawn down a column exactly one Chinese character wide.
  const std::string title = gbk::Text(u8"练习时间");
  auto lines = FixedLayout().Layout(title, 20, kDtWordBreak);
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i].m_nStart, 2 * i);
}

TEST(TextLayout, PrefixCharacters) {
  EXPECT_EQ(CTextLayout::StripPrefixes("&File"), "File");
  EXPECT_EQ(CTextLayout::StripPrefixes("a&&b"), "a&b");
  std::vector<std::size_t> marks;
  EXPECT_EQ(CTextLayout::StripPrefixes("&Ab&&c&d&", &marks), "Ab&cd");
  // Marks are offsets into the stripped text: A is at 0 and d at 4 of "Ab&cd". The doubled
  // ampersand and the one at the end leave no mark.
  EXPECT_EQ(marks, (std::vector<std::size_t>{0, 4}));
  EXPECT_EQ(CTextLayout::StripPrefixes("end&"), "end");
  // A trail byte of 0x26 is not a prefix.
  EXPECT_EQ(CTextLayout::StripPrefixes("\x81\x26x"), "\x81\x26x");
}

}  // namespace
