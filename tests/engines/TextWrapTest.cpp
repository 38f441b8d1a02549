// The program's line cutting: the knowledge view's 25-pixel cells, whatever
// the glyphs, and measured widths for the lesson descriptions, by one rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/TextWrap.h"
#include "platform/gfx/CGbk.h"

namespace {

using Lines = std::vector<std::string>;

std::string Repeat(const std::string& str, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += str;
  return out;
}

// WrapCells adds a character's 25 pixels first and then closes the line if the sum is over the
// limit for that character, 575 for a Chinese one and 550 for a letter. The 24th Chinese character
// makes 600 and the 23rd letter 575, so each is the last on its line.
TEST(TextWrap, ASixHundredPixelViewHolds24ChineseOr23AsciiCharactersALine) {
  const std::string strHan = gbk::Text(u8"字");
  Lines lines = textwrap::WrapCells(Repeat(strHan, 50), 600);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Repeat(strHan, 24));
  EXPECT_EQ(lines[1], Repeat(strHan, 24));
  // The text's last line gets a space appended; a line closed by wrapping does not.
  EXPECT_EQ(lines[2], Repeat(strHan, 2) + " ");

  lines = textwrap::WrapCells(std::string(50, 'x'), 600);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(23, 'x'));
  EXPECT_EQ(lines[1], std::string(23, 'x'));
  EXPECT_EQ(lines[2], "xxxx ");

  // Mixed: each character is one cell, the limit follows the one just added.
  // 22 letters (550, not over 550) then a Chinese character (575, not over 575)
  // then one more letter (600 > 550).
  lines = textwrap::WrapCells(std::string(22, 'a') + strHan + strHan + "b", 600);
  // The second Chinese character makes 600, over its limit of 575, and closes the line after 24
  // cells, which leaves the b alone.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(22, 'a') + strHan + strHan);
  EXPECT_EQ(lines[1], "b ");
}

// The limit alone would cut right after the character that passes it. These cases move the cut
// back to the start of a word, or to the start of a character that a closing mark follows. A word
// wider than a whole line is still cut inside, after 23 letters.
TEST(TextWrap, LatinWordsAreNeverCutAndNoLineStartsWithAClosingMark) {
  const std::string strHan = gbk::Text(u8"字");
  const std::string str22 = Repeat(strHan, 22);  // 550 of the 575 a Chinese line may take
  struct Case {
    const char* m_pszWhat;
    std::string m_strText;
    Lines m_arrLines;
  };
  // 18 Chinese characters are 450, and Shift reaches 575 with its t, the one letter over 550, so
  // the word stays and the line is full. After 22 characters a G also makes 575, but it touches 键,
  // so the two move down together unless a blank parts them.
  const Case arrCases[] = {
      {"a word that does not fit starts the next line", str22 + gbk::Text(u8"左Shift键"),
       {str22 + gbk::Text(u8"左"), gbk::Text(u8"Shift键 ")}},
      {"a word whose last letter alone goes past the limit stays", Repeat(strHan, 18) + "Shift",
       {Repeat(strHan, 18) + "Shift", " "}},
      {"blanks end a word without taking a cell", Repeat(strHan, 19) + "Ctrl + C",
       {Repeat(strHan, 19) + "Ctrl", "+C "}},
      {"a word wider than a line is cut where the line is full", strHan + std::string(30, 'x'),
       {strHan, std::string(23, 'x'), std::string(7, 'x') + " "}},
      {"a full stop after a full line takes the last character down", Repeat(strHan, 24) + gbk::Text(u8"。好"),
       {Repeat(strHan, 23), strHan + gbk::Text(u8"。好 ")}},
      {"so does a comma after a word", Repeat(strHan, 20) + "Enter" + gbk::Text(u8"，按"),
       {Repeat(strHan, 20), gbk::Text(u8"Enter，按 ")}},
      {"and a closing quote or bracket", Repeat(strHan, 24) + gbk::Text(u8"”）"),
       {Repeat(strHan, 23), strHan + gbk::Text(u8"”）") + " "}},
      {"an ASCII comma opens no line either", Repeat(strHan, 24) + ", a",
       {Repeat(strHan, 23), strHan + ",a "}},
      {"an opening mark may start a line", Repeat(strHan, 24) + gbk::Text(u8"“好"),
       {Repeat(strHan, 24), gbk::Text(u8"“好 ")}},
      {"a letter that goes past the limit stays with the character it touches", str22 + gbk::Text(u8"G键"),
       {str22, gbk::Text(u8"G键 ")}},
      {"and so does its closing mark", str22 + gbk::Text(u8"G键："), {str22, gbk::Text(u8"G键： ")}},
      {"a blank parts them", str22 + gbk::Text(u8"G 键"), {str22 + "G", gbk::Text(u8"键 ")}},
  };
  for (const Case& c : arrCases) {
    const Lines lines = textwrap::WrapCells(c.m_strText, 600);
    EXPECT_EQ(lines, c.m_arrLines) << c.m_pszWhat;
  }
}

TEST(TextWrap, BlanksAndLineEnds) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strText;
    Lines m_arrLines;
  };
  // A carriage return ends a line and a line feed vanishes, so CR LF counts once. What follows the
  // last line end makes a line even when it is empty, so empty text still gives one line.
  const Case arrCases[] = {
      {"empty text", "", {" "}},
      {"spaces, tabs and line feeds vanish", "a b\tc\nd", {"abcd "}},
      {"CR LF ends a line with one space", "ab\r\ncd", {"ab ", "cd "}},
      {"a text ending with its line end gets a line of one space", "ab\r\n", {"ab ", " "}},
      {"two line ends make an empty line of one space", "a\r\r b", {"a ", " ", "b "}},
      {"a lead byte at the very end stands alone", std::string("a\xD7"), {std::string("a\xD7 ")}},
  };
  for (const Case& c : arrCases) EXPECT_EQ(textwrap::WrapCells(c.m_strText, 600), c.m_arrLines) << c.m_pszWhat;
}

TEST(TextWrap, SpacesDoNotCountTowardsTheWidth) {
  Lines lines = textwrap::WrapCells(Repeat("x ", 30), 600);
  ASSERT_EQ(lines.size(), 2u);
  // 30 letters are counted and the spaces between them are not, so the cut comes after 23 letters,
  // as in unbroken text.
  EXPECT_EQ(lines[0], std::string(23, 'x'));
  EXPECT_EQ(lines[1], std::string(7, 'x') + " ");
}

// Widths as the Song face gives them: a double-byte character 2, a byte 1.
int SongWidth(std::string_view gbk) {
  int n = 0;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    // A lead byte with a byte after it takes both and adds 2 in all. At the very end of the text
    // it has no partner and counts 1, which also keeps the index inside the text.
    if (static_cast<unsigned char>(gbk[i]) >= 0x80 && i + 1 < gbk.size()) ++i, ++n;
    ++n;
  }
  return n;
}

// WrapToWidth measures with the function it is given and lets a line fill its width exactly.
// Unlike WrapCells it keeps blanks inside a line, takes a lone line feed as a line end and adds no
// space to the last line.
TEST(TextWrap, DescriptionsWrapToTheirWidthByTheSameRule) {
  const std::string strHan = gbk::Text(u8"字");
  auto g = [](const char8_t* psz) { return gbk::Text(psz); };
  struct Case {
    const char* m_pszWhat;
    std::string m_strText;
    Lines m_arrLines;
  };
  // 20 wide: ten Chinese characters or twenty letters a line.
  const Case arrCases[] = {
      {"what does not fit starts the next line", Repeat(strHan, 12), {Repeat(strHan, 10), Repeat(strHan, 2)}},
      {"a semicolon takes the character before it down", Repeat(strHan, 10) + g(u8"；字"),
       {Repeat(strHan, 9), g(u8"字；字")}},
      {"so does a colon", Repeat(strHan, 10) + g(u8"：字"), {Repeat(strHan, 9), g(u8"字：字")}},
      {"a letter stays with the character it touches", Repeat(strHan, 9) + g(u8"G键"),
       {Repeat(strHan, 9), g(u8"G键")}},
      {"with its closing mark", Repeat(strHan, 8) + g(u8"G键：王"), {Repeat(strHan, 8), g(u8"G键：王")}},
      {"a word is not cut", Repeat(strHan, 8) + "Shift", {Repeat(strHan, 8), "Shift"}},
      {"blanks where a line wraps are dropped", Repeat(strHan, 9) + "  " + Repeat(strHan, 2),
       {Repeat(strHan, 9), Repeat(strHan, 2)}},
      {"blanks inside a line stay", g(u8"11-G  王旁"), {g(u8"11-G  王旁")}},
      {"a line of the text keeps the blanks it starts with", "  " + strHan + "\n" + strHan, {"  " + strHan, strHan}},
      {"line ends stay, and an empty line is a line", "a\n\nb\r\nc\rd", {"a", "", "b", "c", "d"}},
      {"a line end at the very end adds no line", "a\n", {"a"}},
      {"an opening mark may start a line", Repeat(strHan, 10) + g(u8"“好"), {Repeat(strHan, 10), g(u8"“好")}},
      {"a word wider than a line is cut where the line is full", std::string(25, 'x'),
       {std::string(20, 'x'), std::string(5, 'x')}},
      {"a run wider than a line is placed unit by unit", std::string(19, 'x') + g(u8"键：："),
       {std::string(19, 'x'), g(u8"键：：")}},
      {"empty text has no lines", "", {}},
  };
  // 8 characters and Shift are 16 + 5 = 21, one over 20, so the word moves down. With G键： after 8
  // characters, 键 ends at 19 but the colon at 21, so the three move together. 19 letters and 键：：
  // form a run of 25 that no line can hold, so the cut falls before 键, which keeps its marks.
  for (const Case& c : arrCases) {
    EXPECT_EQ(textwrap::WrapToWidth(c.m_strText, 20, SongWidth), c.m_arrLines) << c.m_pszWhat;
  }
  // Nothing is lost but the blanks at a wrap.
  const std::string strText = Repeat(g(u8"按G键，再按Enter键；") + "  ", 7);
  // One copy of the sentence is 20 wide without its blanks, more than the 17 allowed, so each copy
  // has to be wrapped somewhere inside.
  std::string strJoined;
  for (const std::string& strLine : textwrap::WrapToWidth(strText, 17, SongWidth)) {
    EXPECT_LE(SongWidth(strLine), 17) << strLine;
    strJoined += strLine;
  }
  std::string strDense = strText;
  // Blanks at a wrap are dropped, so both sides lose all of theirs before they are compared.
  // Erasing single bytes cannot split a character, because the second byte of a GBK pair is never
  // 0x20.
  std::erase(strDense, ' ');
  std::erase(strJoined, ' ');
  EXPECT_EQ(strJoined, strDense);
}

}  // namespace
