/*
 * Checks how a text is split into words for typing. NextWord skips leading spaces, gathers kept
 * bytes into the caller's string up to a space or the 255-byte limit, and returns the index to go
 * on from and whether the text ran out. IndexAfterKept turns a count of kept bytes back into a
 * text index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engines/TextWords.h"

namespace {

struct WordCase {
  const char* m_szName;
  std::string m_strText;
  std::size_t m_nStart;
  std::string m_strWord;
  std::size_t m_nNext;
  bool m_bEnded;
};

TEST(NextWord, CollectsKeptBytesUpToASpace) {
  const std::string strLong(300, 'x');
  const WordCase cases[] = {
      {"leading spaces skipped", "  abc def", 0, "abc", 6, false},
      {"second word", "abc def", 4, "def", 7, true},
      {"empty text", "", 0, "", 0, true},
      {"only spaces", "   ", 0, "", 3, true},
      {"tab, line feed and CR dropped", "a\tb\r\nc d", 0, "abc", 7, false},
      {"double-byte word merges into the next", "\xD6\xD0\xCE\xC4 def", 0, "def", 8, true},
      {"trailing space consumed", "ab ", 0, "ab", 3, false},
      {"long word cut at 255 bytes", strLong, 0, std::string(255, 'x'), 255, false},
      {"rest of a long word", strLong, 255, std::string(45, 'x'), 300, true},
      {"255 bytes then a space", std::string(255, 'y') + " z", 0, std::string(255, 'y'), 256, false},
  };
  std::string word;
  for (const auto& c : cases) {
    const typing::WordEnd end = typing::NextWord(c.m_strText, c.m_nStart, word);
    EXPECT_EQ(word, c.m_strWord) << c.m_szName;
    EXPECT_EQ(end.m_nNext, c.m_nNext) << c.m_szName;
    // The flag says that the scan ran out of text, not that nothing is left: "ab " stops at its
    // space with index 3, the text's size, and still gives false.
    EXPECT_EQ(end.m_bEnded, c.m_bEnded) << c.m_szName;
  }
}

TEST(NextWord, WordOf600BytesComesInPiecesOfAtMost255) {
  const std::string strText = std::string(600, 'q') + " end";
  std::string word;
  std::size_t nAt = 0;
  std::string strJoined;
  for (int n = 0; n < 10; ++n) {
    const typing::WordEnd end = typing::NextWord(strText, nAt, word);
    ASSERT_LE(word.size(), typing::kMaxWordBytes);
    strJoined += word;
    nAt = end.m_nNext;
    if (end.m_bEnded) break;
  }
  EXPECT_EQ(strJoined, std::string(600, 'q') + "end");
}

TEST(IndexAfterKept, SkipsDroppedBytes) {
  // The kept bytes a, b and c stand at 2, 3 and 5, so the index after them is 6.
  EXPECT_EQ(typing::IndexAfterKept("  ab\tcd", 0, 3), 6u);
  EXPECT_EQ(typing::IndexAfterKept("abcd", 1, 2), 3u);
}

}  // namespace
