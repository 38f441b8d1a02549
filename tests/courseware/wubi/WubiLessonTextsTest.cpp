// The Wubi lesson titles and descriptions of the lesson selection page, and
// the radical glyphs their user-defined codes are drawn with.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CGbk.h"
#include "PrivateGlyphs.h"
#include "content/WubiLessonTexts.h"

using wubitexts::WubiLessonDescription;
using wubitexts::WubiLessonTitle;

namespace {

// A failed conversion is reported but does not stop the test; whatever was converted so far is
// returned.
std::string Gbk(const char* szUtf8) {
  std::string out;
  EXPECT_TRUE(gbk::FromUtf8(szUtf8, out)) << szUtf8;
  return out;
}

const char* const kTitles[20] = {
    "课程1：一区口诀记忆", "课程2：二区口诀记忆", "课程3：三区口诀记忆", "课程4：四区口诀记忆",
    "课程5：五区口诀记忆", "课程6：所有口诀记忆", "课程7：一级简码表练习",
    "课程8：二级简码笔练习 横、竖", "课程9：二级简码笔练习 撇、捺", "课程10：二级简码笔练习 折",
    "课程11：二级简码笔练习 横、竖、撇、捺、折", "课程12：三级简码笔练习 横、竖",
    "课程13：三级简码笔练习 撇、捺", "课程14：三级简码笔练习 折",
    "课程15：三级简码笔练习 横、竖、撇、捺、折", "课程16：四级简码笔练习 横、竖",
    "课程17：四级简码笔练习 撇、捺", "课程18：四级简码笔练习 折",
    "课程19：四级简码笔练习 横、竖、撇、捺、折", "课程20：综合练习",
};

// Takes the lesson number from 1 to 20, not the zero-based index the title and description
// functions use. Lessons 1 to 6 share one line; lesson 7 reads entry 0 and lesson 20 entry 13, the
// last one.
const char* FirstLine(int nLesson) {
  static const char* const first[] = {
      "本颗练习五笔一级简码表.",
      "本颗练习五笔二级简码 一区、二区(横起笔,竖起笔)的字.",
      "本颗练习五笔二级简码 三区、四区(撇起笔,捺起笔)的字.",
      "本颗练习五笔二级简码 五区(折起笔)的字.",
      "本颗练习五笔二级简码 所有区(横、竖、撇、捺、折)的字.",
      "本颗练习五笔三级简码 一区、二区(横起笔,竖起笔)的字.",
      "本颗练习五笔三级简码 三区、四区(撇起笔,捺起笔)的字.",
      "本颗练习五笔三级简码 五区(折起笔)的字.",
      "本颗练习五笔三级简码 所有区(横、竖、撇、捺、折)的字.",
      "本颗练习五笔四级简码 一区、二区(横起笔,竖起笔)的字.",
      "本颗练习五笔四级简码 三区、四区(撇起笔,捺起笔)的字.",
      "本颗练习五笔四级简码 五区(折起笔)的字.",
      "本颗练习五笔四级简码 所有区(横、竖、撇、捺、折)的字.",
      "本颗为综合练习: ",
  };
  return nLesson <= 6 ? "本颗主要是为练习五笔做准备的." : first[nLesson - 7];
}

// The user-defined-area codes (lead byte 0xAE) of a GBK text, in order.
std::vector<unsigned> UserCodes(const std::string& text) {
  std::vector<unsigned> arr;
  // Steps over whole characters: one byte below 0x80, otherwise two. A plain byte search could
  // take the second byte of some other character for the lead byte 0xAE. Stopping one byte before
  // the end keeps text[i + 1] inside the text.
  for (std::size_t i = 0; i + 1 < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b == 0xAE) arr.push_back(0xAE00u | static_cast<unsigned char>(text[i + 1]));
    i += 2;
  }
  return arr;
}

// The description from its first line feed on, so that lessons whose first lines differ can be
// compared. A description without a line feed makes substr throw.
std::string Body(int nLesson) {
  const std::string& desc = WubiLessonDescription(nLesson - 1);
  return desc.substr(desc.find('\n'));
}

}  // namespace

TEST(WubiLessonTexts, TitlesAreByteExact) {
  for (int i = 0; i < 20; ++i) EXPECT_EQ(WubiLessonTitle(i), Gbk(kTitles[i])) << i;
  // Valid indexes are 0 to 19; one outside on either side gives an empty text instead of reading
  // past the list.
  EXPECT_EQ(WubiLessonTitle(-1), "");
  EXPECT_EQ(WubiLessonTitle(20), "");
  EXPECT_EQ(WubiLessonDescription(20), "");
}

TEST(WubiLessonTexts, DescriptionsHaveTheirFirstLineLengthAndClosingParagraph) {
  const std::string closing = Gbk("\n\n##  双击本栏，或点击右下角的按钮即可进行练习");
  for (int n = 1; n <= 20; ++n) {
    const std::string& desc = WubiLessonDescription(n - 1);
    // Sizes are in bytes of GBK, where a Chinese character counts as two.
    EXPECT_GE(desc.size(), 509u) << n;
    EXPECT_LE(desc.size(), 909u) << n;
    EXPECT_EQ(desc.substr(0, desc.find('\n')), Gbk(FirstLine(n))) << n;
    // Must stop the test on failure, as the subtraction below would wrap round for a description
    // shorter than the closing paragraph.
    ASSERT_GE(desc.size(), closing.size());
    EXPECT_EQ(desc.substr(desc.size() - closing.size()), closing) << n;
    EXPECT_EQ(desc.find('\r'), std::string::npos) << n;
    EXPECT_EQ(gbk::ToUtf32(desc).find(U'\uFFFD'), std::u32string::npos) << n;
  }
}

TEST(WubiLessonTexts, ZoneLessonsTeachTheirVersesWithKeyCodes) {
  const char* const keys = "GFDSAHJKLMTREWQYUIOPNBVCX";
  for (int z = 0; z < 5; ++z) {
    for (int p = 0; p < 5; ++p) {
      // Zone index 1 and position index 2 give 23 and keys[7], so "23-K".
      std::string code = std::to_string((z + 1) * 10 + p + 1) + "-" + keys[z * 5 + p];
      EXPECT_NE(WubiLessonDescription(z).find(code), std::string::npos) << code;
      EXPECT_NE(WubiLessonDescription(5).find(code), std::string::npos) << code;
      // A zone's codes may stand in its own lesson and in lesson 6, but in none of the other four
      // zone lessons.
      for (int other = 0; other < 5; ++other) {
        if (other != z) {
          EXPECT_EQ(WubiLessonDescription(other).find(code), std::string::npos) << code;
        }
      }
    }
  }
  // Lesson 6 holds all 25 verses in one paragraph.
  const std::string& all = WubiLessonDescription(5);
  std::size_t first = all.find("11-G");
  std::size_t last = all.find("55-X");
  // Keeps last - first from wrapping; a missing "11-G" fails here too, since npos is below
  // nothing.
  ASSERT_LT(first, last);
  EXPECT_EQ(all.substr(first, last - first).find('\n'), std::string::npos);
}

TEST(WubiLessonTexts, LessonSevenListsTheTwentyFiveOneKeyCodes) {
  const std::string& desc = WubiLessonDescription(6);
  const std::string chars = Gbk("一地在要工上是中国同和的有人我主产不为这民了发以经");
  const char* const keys = "GFDSAHJKLMTREWQYUIOPNBVCX";
  // Each character takes two bytes, so key i pairs with the bytes at 2 * i: for i = 5 that is H
  // with bytes 10 and 11, 上. The letter must stand directly before its character.
  for (std::size_t i = 0; i < 25; ++i)
    EXPECT_NE(gbk::Find(desc, std::string(1, keys[i]) + chars.substr(2 * i, 2)), std::string::npos) << keys[i];
}

TEST(WubiLessonTexts, CodeLessonsShareOneBodyPerLevel) {
  // The four-key lessons differ only in their examples of the 识别码, each
  // lesson's own.
  auto shared = [](int n) {
    std::string body = Body(n);
    // The inner search finds the first 识别码 and the outer one starts from there, so an earlier 例如“
    // in the body is not taken for the start of the examples.
    const std::size_t from = gbk::Find(body, Gbk("例如“"), gbk::Find(body, Gbk("识别码")));
    const std::size_t to = gbk::Find(body, Gbk("第二个练习专练"));
    EXPECT_LT(from, to) << n;
    // EXPECT_LT does not end the lambda, so the range is checked again before erasing. If either
    // mark is missing, the body is compared uncut.
    if (from < to && to != std::string::npos) body.erase(from, to - from);
    return body;
  };
  // Lessons 9 to 11 are held to lesson 8, and 13 to 15 to lesson 12, without cutting anything out.
  for (int first : {8, 12})
    for (int n = first + 1; n < first + 4; ++n) EXPECT_EQ(Body(n), Body(first)) << n;
  for (int n = 17; n <= 19; ++n) {
    EXPECT_EQ(shared(n), shared(16)) << n;
    EXPECT_NE(Body(n), Body(16)) << n;
  }
  EXPECT_NE(Body(8), Body(12));
  EXPECT_NE(Body(12), Body(16));
  for (const char* term : {"取大优先", "兼顾直观", "能散不连", "能连不交"})
    EXPECT_NE(gbk::Find(Body(8), Gbk(term)), std::string::npos) << term;
  EXPECT_NE(gbk::Find(Body(12), Gbk("识别码")), std::string::npos);
}

TEST(WubiLessonTexts, ZoneLessonsDrawEveryPrivateRadicalFromItsGlyph) {
  // The zone lessons list every radical of their keys, so together they use
  // each private radical; the other lessons name none. That each is on the
  // right key is checked against the key table with the built course.
  std::set<unsigned> codes;
  for (int n = 1; n <= 20; ++n) {
    std::vector<unsigned> arr = UserCodes(WubiLessonDescription(n - 1));
    // Compares two truths, so it fails both for a zone lesson without private radicals and for a
    // later lesson that has one.
    EXPECT_EQ(!arr.empty(), n <= 5) << n;
    codes.insert(arr.begin(), arr.end());
  }
  // The set counts a radical once however often it is named. An equal count, with the glyph lookup
  // below, ties the codes used to the glyphs there are.
  ASSERT_EQ(codes.size(), privateglyphs::kGlyphCount);
  for (unsigned code : codes) {
    char32_t cp = gbk::DecodeChar(code >> 8, code & 0xFF);
    // The second byte counts up from 0xA1 as the code point does from U+E178: 0xAEA3 must decode
    // to U+E17A.
    EXPECT_EQ(cp, 0xE178 + (code & 0xFF) - 0xA1) << std::hex << code;
    EXPECT_NE(FindPrivateGlyph(cp), nullptr) << std::hex << code;
  }
}

TEST(WubiRadicalGlyphs, AreSixteenBySixteenDistinctAndWithoutGaps) {
  // The radicals take the code points from U+E178 on, one after the other.
  std::set<std::string> pictures;
  ASSERT_GE(privateglyphs::kGlyphCount, 13u);
  for (char32_t cp = 0xE178; cp < 0xE178 + privateglyphs::kGlyphCount; ++cp) {
    const PrivateGlyph* pGlyph = FindPrivateGlyph(cp);
    ASSERT_NE(pGlyph, nullptr) << std::hex << static_cast<unsigned>(cp);
    std::string picture;
    int nInk = 0;
    for (const char* szRow : pGlyph->m_arrRows) {
      ASSERT_NE(szRow, nullptr);
      std::string row = szRow;
      EXPECT_EQ(row.size(), 16u);
      EXPECT_EQ(row.find_first_not_of("#."), std::string::npos);
      // The comparison adds 1 for each '#', the ink of the picture.
      for (char c : row) nInk += c == '#';
      picture += row;
    }
    EXPECT_GE(nInk, 12) << std::hex << static_cast<unsigned>(cp);
    // The rows are joined into one string, so two glyphs count as the same only if every row
    // matches; insert then reports the second one.
    EXPECT_TRUE(pictures.insert(picture).second) << std::hex << static_cast<unsigned>(cp);
  }
}
