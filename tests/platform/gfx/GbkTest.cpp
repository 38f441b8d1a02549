#include <gtest/gtest.h>

#include "CGbk.h"

namespace {

TEST(Gbk, DecodesKnownCharacters) {
  struct Case {
    unsigned lead, trail;
    char32_t cp;
  } cases[] = {
      {'A', 0, U'A'},        {0x80, 0, 0x20AC},      {0xB0, 0xA1, U'啊'},   {0xD6, 0xD0, U'中'},
      {0xCE, 0xE5, U'五'},   {0xB1, 0xCA, U'笔'},    {0xA3, 0xAC, U'，'},   {0xA1, 0xA3, U'。'},
      {0x81, 0x40, U'丂'},     {0xA1, 0xA1, U'\u3000'},
  };
  for (const Case& c : cases) EXPECT_EQ(gbk::DecodeChar(c.lead, c.trail), c.cp) << std::hex << c.lead << c.trail;
}

TEST(Gbk, UserDefinedAreasMapToPrivateUse) {
  struct Case {
    unsigned lead, trail;
    char32_t cp;
  } cases[] = {
      {0xAA, 0xA1, 0xE000}, {0xAF, 0xFE, 0xE233}, {0xAE, 0xA1, 0xE178},  // area 1
      {0xF8, 0xA1, 0xE234}, {0xFE, 0xFE, 0xE4C5},                        // area 2
      {0xA1, 0x40, 0xE4C6}, {0xA1, 0x7E, 0xE504}, {0xA1, 0x80, 0xE505},  // area 3: 0x7F skipped
      {0xA1, 0xA0, 0xE525}, {0xA7, 0xA0, 0xE765},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbk::DecodeChar(c.lead, c.trail), c.cp) << std::hex << c.lead << " " << c.trail;
    std::string enc;
    std::u32string one(1, c.cp);
    std::string utf8 = gbk::ToUtf8(std::string{static_cast<char>(c.lead), static_cast<char>(c.trail)});
    EXPECT_TRUE(gbk::FromUtf8(utf8, enc));
    EXPECT_EQ(enc, (std::string{static_cast<char>(c.lead), static_cast<char>(c.trail)}));
  }
}

TEST(Gbk, InvalidBytesConsumeThePairAndNeverLoop) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"\x81\x7F" "a", U"\uFFFD" "a"},       // 0x7F is never a trail
      {"\x81\x20" "b", U"\uFFFD" "b"},       // a trail below 0x40
      {"\xD6\xD0\xFF", U"中\uFFFD"},         // 0xFF alone
      {"ab\xD6", U"ab\uFFFD"},               // lone lead at the end
      {"\xFE\xFF", U"\uFFFD"},
      {std::string("\x00\x80", 2), std::u32string(U"\0\u20AC", 2)},
  };
  for (const Case& c : cases) EXPECT_EQ(gbk::ToUtf32(c.in), c.out);
}

TEST(Gbk, EveryValidPairRoundTrips) {
  int nValid = 0;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      char32_t cp = gbk::DecodeChar(lead, trail);
      if (cp == 0xFFFD) continue;
      ++nValid;
      std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      std::string back;
      ASSERT_TRUE(gbk::FromUtf8(gbk::ToUtf8(pair), back)) << std::hex << lead << trail;
      // Where two codes share a character, the encoder picks one; it must decode the same.
      EXPECT_EQ(gbk::ToUtf32(back), std::u32string(1, cp));
    }
  }
  EXPECT_GT(nValid, 21000 + 2000);  // the standard repertoire plus the user-defined areas
}

TEST(Gbk, FromUtf8ReportsWhatHasNoGbkForm) {
  std::string out;
  EXPECT_FALSE(gbk::FromUtf8(u8"a😀b", out));
  EXPECT_EQ(out, "a?b");
  EXPECT_FALSE(gbk::FromUtf8("x\xC3", out));  // truncated sequence
  EXPECT_EQ(out, "x?");
  EXPECT_FALSE(gbk::FromUtf8("\xC0\x80", out));  // overlong
  EXPECT_TRUE(gbk::FromUtf8(u8"中文 Text", out));
  EXPECT_EQ(out, "\xD6\xD0\xCE\xC4 Text");
  EXPECT_EQ(gbk::Text(u8"五笔"), "\xCE\xE5\xB1\xCA");
}

TEST(Gbk, LowerCaseLeavesTrailBytesAlone) {
  // 0x8141 has an 'A' (0x41) for its trail byte.
  EXPECT_EQ(gbk::LowerCase("AbC\x81\x41Z\xD6\xD0"), "abc\x81\x41z\xD6\xD0");
  EXPECT_EQ(gbk::LowerCase("\xD6"), "\xD6");
}

TEST(Gbk, FindMatchesOnlyOnCharacterBoundaries) {
  // "\xB0\xA1\xA1\xB0": the pair A1A1 straddles two characters.
  const std::string hay = "\xB0\xA1\xA1\xB0\xA1\xA1";
  EXPECT_EQ(gbk::Find(hay, "\xA1\xA1"), 4u);
  EXPECT_EQ(gbk::Find("x\x81" "Ax" "A", "A"), 4u);  // the trail 'A' does not match
  EXPECT_EQ(gbk::Find("abcabc", "bc", 2), 4u);
  EXPECT_EQ(gbk::Find("abc", "abcd"), std::string::npos);
  EXPECT_EQ(gbk::Find("abc", "c", 10), std::string::npos);
  EXPECT_EQ(gbk::Find("\xD6\xD0" "a", "a", 1), 2u);  // a start inside a character moves on
}

}  // namespace
