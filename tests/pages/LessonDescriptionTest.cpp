// The Wubi lesson descriptions as the lesson page lays them out: by the
// program's wrapping rule, never a line opening with closing punctuation and
// never a key letter parted from its 键, on the smallest screen and on a
// common one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/WubiLessonTexts.h"
#include "pages/CLessonPane.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CTextLayout.h"

namespace {

// The page's client area: the page lies at (10, 65) of the screen and is
// W - 15 by H - 70.
Rect PageClient(int nScreenWidth, int nScreenHeight) { return {0, 0, nScreenWidth - 15, nScreenHeight - 70}; }

std::vector<std::string> Split(const std::string& str) {
  std::vector<std::string> arrLines(1);
  for (char c : str) {
    if (c == '\n') {
      arrLines.emplace_back();
    } else {
      arrLines.back() += c;
    }
  }
  return arrLines;
}

bool IsLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// What is wrong where line a ends and line b starts, or empty.
std::string FaultBetween(const std::string& a, const std::string& b) {
  static const std::vector<std::string> arrClosing = {
      gbk::Text(u8"，"), gbk::Text(u8"。"), gbk::Text(u8"、"), gbk::Text(u8"；"), gbk::Text(u8"："),
      gbk::Text(u8"？"), gbk::Text(u8"！"), gbk::Text(u8"）"), gbk::Text(u8"”"),  gbk::Text(u8"》")};
  for (const std::string& strMark : arrClosing) {
    if (b.rfind(strMark, 0) == 0) return "a line opens with " + strMark;
  }
  if (!a.empty() && !b.empty() && !IsLeadByte(a.back()) && a.back() != ' ' && IsLeadByte(b.front()))
    return "a Latin word is parted from the character after it";
  return {};
}

void ExpectWrappedByTheRule(const std::string& strText, const Rect& rcClient, int nFont, const std::string& strWhat) {
  const std::vector<std::string> arrLines = Split(CLessonPane::DescriptionLines(strText, rcClient, nFont));
  const int nWidth = CLessonPane::DescriptionBox(rcClient).Width();
  CFontEngine& fonts = CFontEngine::Instance();
  for (std::size_t i = 0; i < arrLines.size(); ++i) {
    EXPECT_LE(fonts.TextWidth(SongFont(nFont, 600), arrLines[i]), nWidth) << strWhat << ", line " << i;
    if (i > 0) {
      EXPECT_EQ(FaultBetween(arrLines[i - 1], arrLines[i]), "") << strWhat << ", line " << i;
    }
  }
}

TEST(LessonDescription, ASemicolonAndAKeyLetterAtALineEndWrapWithWhatTheyBelongTo) {
  // At 800x600 the box is 550 pixels wide. The text is made so that, broken
  // between any two characters, the first line ends with the G, its 键
  // opens the second, and further on a ； opens the third.
  const Rect rcClient = PageClient(800, 600);
  const int nBox = CLessonPane::DescriptionBox(rcClient).Width();
  ASSERT_EQ(nBox, 550);
  CFontEngine& fonts = CFontEngine::Instance();
  const CTextFont font = SongFont(18, 600);
  auto width = [&fonts, &font](const std::string& str) { return fonts.TextWidth(font, str); };
  const std::string strHan = gbk::Text(u8"字");
  auto repeat = [&strHan](int n) {
    std::string str;
    for (int i = 0; i < n; ++i) str += strHan;
    return str;
  };
  int nFirst = 0;
  while (width(repeat(nFirst + 1) + "G") <= nBox) ++nFirst;
  int nSecond = 0;
  while (width(gbk::Text(u8"键：王") + repeat(nSecond + 1) + gbk::Text(u8"；")) <= nBox) ++nSecond;
  ++nSecond;  // one more, and the ； no longer fits
  const std::string strText =
      repeat(nFirst) + gbk::Text(u8"G键：王") + repeat(nSecond) + gbk::Text(u8"；字");

  // Broken between any two characters, G would end the first line and ；
  // open the third.
  ASSERT_LE(width(repeat(nFirst) + "G"), nBox);
  ASSERT_GT(width(repeat(nFirst) + gbk::Text(u8"G键")), nBox);
  ASSERT_GT(width(gbk::Text(u8"键：王") + repeat(nSecond) + gbk::Text(u8"；")), nBox);

  const std::vector<std::string> arrLines = Split(CLessonPane::DescriptionLines(strText, rcClient, 18));
  ASSERT_EQ(arrLines.size(), 3u);
  EXPECT_EQ(arrLines[0], repeat(nFirst));
  EXPECT_EQ(arrLines[1], gbk::Text(u8"G键：王") + repeat(nSecond - 1));
  EXPECT_EQ(arrLines[2], gbk::Text(u8"字；字"));
}

TEST(LessonDescription, EveryWubiDescriptionWrapsByTheRule) {
  for (int nLesson = 0; nLesson < 20; ++nLesson) {
    const std::string& strText = wubitexts::WubiLessonDescription(nLesson);
    const std::string strWhat = "lesson " + std::to_string(nLesson + 1);
    ExpectWrappedByTheRule(strText, PageClient(800, 600), 18, strWhat + " at 800x600");
    ExpectWrappedByTheRule(strText, PageClient(1024, 768), 24, strWhat + " at 1024x768");
  }
}

}  // namespace
