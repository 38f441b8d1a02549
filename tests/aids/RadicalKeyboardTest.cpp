// The radical keyboard's caps: the chart read from key table lines, the
// caps laid out at every size, every radical of the built key table drawn in
// its own cell on its own key, the looks and the marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RadicalInk.h"
#include "aids/CRadicalKeyboard.h"
#include "engines/CRadicalMarks.h"
#include "content/ContentKey.h"
#include "engines/CKeyTable.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

std::vector<std::string> Gs(std::initializer_list<std::u8string_view> arrUtf8) {
  std::vector<std::string> arr;
  for (std::u8string_view str : arrUtf8) arr.push_back(G(str));
  return arr;
}

// The built key table, as the drill reads it.
std::string BuiltKeyTable() {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(".\\wb\\wb_e.kxt");
}

TEST(RadicalLayout, ReadsCodeRadicalsVerseAndOneKeyCharacterOfEachLetterLine) {
  CKeyTable table;
  table.Parse(G(u8"g 11-G 横区第一键　字根：王 青字头 戋  一　口诀：王旁青头戋（兼）五一　一级简码：一\r\n"
                u8"13 回车键（Enter）：换行\r\n"
                u8"K 23-K 竖区第三键　字根：口 川\r\n"
                u8"g 99-G 又一行\r\n"
                u8"x 55-X 折区第五键　一级简码：经\r\n"
                u8"1 数字键\r\n"));
  CRadicalLayout layout;
  layout.Parse(table);
  ASSERT_EQ(layout.GetKeys().size(), 3u);

  const RadicalKey* pG = layout.Find('G');
  ASSERT_NE(pG, nullptr);
  EXPECT_EQ(pG->m_strCode, "11");
  // Runs of spaces part radicals once; the part ends at the full-width space.
  EXPECT_EQ(pG->m_arrRadicals, Gs({u8"王", u8"青字头", u8"戋", u8"一"}));
  EXPECT_EQ(pG->m_strOneKey, G(u8"一"));
  EXPECT_EQ(pG->m_strVerse, G(u8"王旁青头戋（兼）五一"));
  EXPECT_EQ(pG->CellCount(), 6u);
  EXPECT_EQ(pG->Zone(), 1);

  // Radicals up to the line's end; no one-key character.
  const RadicalKey* pK = layout.Find('k');
  ASSERT_NE(pK, nullptr);
  EXPECT_EQ(pK->m_arrRadicals, Gs({u8"口", u8"川"}));
  EXPECT_EQ(pK->m_strOneKey, "");
  EXPECT_EQ(pK->m_strVerse, "");
  EXPECT_EQ(pK->Zone(), 2);

  const RadicalKey* pX = layout.Find('x');
  ASSERT_NE(pX, nullptr);
  EXPECT_TRUE(pX->m_arrRadicals.empty());
  EXPECT_EQ(pX->m_strOneKey, G(u8"经"));
  EXPECT_EQ(layout.Find('a'), nullptr);
}

TEST(RadicalLayout, EveryCellFitsTheCapBelowItsStrip) {
  for (int nSize : {31, 46, 62, 93}) {
    for (std::size_t nCells = 0; nCells <= 14; ++nCells) {
      const RadicalFace face = CRadicalLayout::LayOut(nSize, nSize, nCells);
      const std::string strCase = std::to_string(nSize) + " px, " + std::to_string(nCells) + " cells";
      EXPECT_GE(face.m_nCell, 4) << strCase;
      EXPECT_GE(face.m_rcGrid.top, face.m_rcStrip.bottom) << strCase;
      for (std::size_t n = 0; n < nCells; ++n) {
        const Point pt = face.Cell(n);
        EXPECT_GE(pt.x, face.m_nBorder) << strCase << " cell " << n;
        EXPECT_LE(pt.x + face.m_nCell, nSize - face.m_nBorder) << strCase << " cell " << n;
        EXPECT_LE(pt.y + face.m_nCell, nSize - face.m_nBorder) << strCase << " cell " << n;
      }
    }
  }
  // Few radicals get large cells; a key name alone takes most of the cap,
  // unless the cells are held to a size.
  EXPECT_GT(CRadicalLayout::LayOut(31, 31, 2).m_nCell, CRadicalLayout::LayOut(31, 31, 9).m_nCell);
  EXPECT_GE(CRadicalLayout::LayOut(93, 93, 1).m_nCell, 50);
  EXPECT_EQ(CRadicalLayout::LayOut(93, 93, 1, 20).m_nCell, 20);
  EXPECT_EQ(CRadicalLayout::LayOut(31, 31, 9, 20).m_nCell, CRadicalLayout::LayOut(31, 31, 9).m_nCell);
}

class RadicalKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { m_keyboard.SetKeyTableText(BuiltKeyTable()); }

  CRadicalKeyboard m_keyboard;
};

int Differences(const CPixelImage& a, const CPixelImage& b, const Rect& rc) {
  return radicalink::Between(a, b, rc).m_nPixels;
}

TEST_F(RadicalKeyboardTest, TheBuiltTableHasTheTwentyFiveLetterKeys) {
  const CRadicalLayout& layout = m_keyboard.Layout();
  EXPECT_EQ(layout.GetKeys().size(), 25u);
  for (char c = 'a'; c <= 'y'; ++c) {
    const RadicalKey* pKey = layout.Find(c);
    ASSERT_NE(pKey, nullptr) << c;
    EXPECT_EQ(pKey->m_strCode.size(), 2u) << c;
    EXPECT_FALSE(pKey->m_arrRadicals.empty()) << c;
    EXPECT_EQ(pKey->m_strOneKey.size(), 2u) << c;
    EXPECT_GE(pKey->m_strVerse.size(), 6u) << c;
    EXPECT_EQ(pKey->Zone(), pKey->m_strCode[0] - '0') << c;
  }
}

TEST_F(RadicalKeyboardTest, EveryRadicalIsInkedInItsOwnCellsOnItsOwnKey) {
  // Small caps, the keyboard's at 800 x 600 and 1024 x 768, and large ones;
  // the highlight keeps every radical in its place.
  for (const Size& size : {Size{31, 31}, Size{68, 64}, Size{89, 69}, Size{89, 89}, Size{150, 130}}) {
    EXPECT_EQ(radicalink::CheckCaps(m_keyboard, size.cx, size.cy, 0), "");
  }
  EXPECT_EQ(radicalink::CheckCaps(m_keyboard, 89, 69, 0, CRadicalKeyboard::kNext), "");
}

TEST_F(RadicalKeyboardTest, AllKeysOfOneSizeShareTheCellOfTheFullestKey) {
  for (const Size& size : {Size{68, 64}, Size{89, 69}, Size{89, 89}}) {
    const int nCommon = m_keyboard.Layout().CommonCell(size.cx, size.cy);
    std::size_t nMost = 0;
    for (const RadicalKey& key : m_keyboard.Layout().GetKeys()) nMost = std::max(nMost, key.CellCount());
    EXPECT_EQ(nCommon, CRadicalLayout::LayOut(size.cx, size.cy, nMost).m_nCell);
    // K's two radicals could be far larger alone; they are not.
    EXPECT_EQ(CRadicalLayout::LayOut(size.cx, size.cy, 2, nCommon).m_nCell, nCommon);
  }
}

TEST_F(RadicalKeyboardTest, TheFourLooksOfACapDiffer) {
  constexpr Color kCross = Rgb(0xFF, 0x00, 0xFF);
  constexpr int w = 89;
  constexpr int h = 69;
  const CPixelImage normal = m_keyboard.CapPicture('g', CRadicalKeyboard::kNormal, w, h);
  const CPixelImage pressed = m_keyboard.CapPicture('g', CRadicalKeyboard::kPressed, w, h);
  const CPixelImage wrong = m_keyboard.CapPicture('g', CRadicalKeyboard::kWrong, w, h);
  const CPixelImage next = m_keyboard.CapPicture('g', CRadicalKeyboard::kNext, w, h);
  const Rect rcAll{0, 0, w, h};
  EXPECT_GT(Differences(normal, pressed, rcAll), 300);
  EXPECT_GT(Differences(normal, next, rcAll), 2000);
  EXPECT_GT(radicalink::Between(wrong, CPixelImage(w, h, kCross), rcAll).m_nPixels, 0);
  EXPECT_GT(w * h - radicalink::Off(wrong, rcAll, kCross).m_nPixels, 200);
  // The next key is green, and its radicals stay dark on it: the key name
  // keeps its red, the others are black.
  const Color c = next.GetPixel(w / 2, h - 6);
  EXPECT_GT(GreenOf(c), RedOf(c) + 40);
  EXPECT_GT(GreenOf(c), BlueOf(c) + 40);
  EXPECT_GT(radicalink::Off(next, rcAll, c).m_nPixels, radicalink::Off(normal, rcAll, normal.GetPixel(w / 2, h - 6)).m_nPixels * 8 / 10);
  // A letter the table lacks gets a cap with its letter; the space bar its name.
  EXPECT_GT(radicalink::Off(m_keyboard.CapPicture('z', CRadicalKeyboard::kNormal, w, h), {8, 8, w - 8, h - 8},
                           normal.GetPixel(w / 2, h - 6)).m_nPixels, 0);
  const CPixelImage space = m_keyboard.CapPicture(' ', CRadicalKeyboard::kNormal, 460, 20);
  EXPECT_GT(radicalink::Off(space, {200, 3, 260, 17}, space.GetPixel(100, 10)).m_nPixels, 20);
  EXPECT_GT(Differences(space, m_keyboard.CapPicture(' ', CRadicalKeyboard::kNext, 460, 20), {0, 0, 460, 20}), 4000);
}

TEST_F(RadicalKeyboardTest, AMarkedRadicalStandsOnTheMarkColourAndAMarkedKeyHasARing) {
  constexpr Color kMark = Rgb(0xFF, 0xD0, 0x40);
  constexpr Color kRing = Rgb(0xE0, 0x80, 0x00);
  constexpr int w = 89;
  constexpr int h = 69;
  // 经 is 纟 (X), 又 (C), 工 (A): the second radical of X here.
  CRadicalMarks marks;
  marks.MarkRadical('x', 1);
  const CPixelImage plain = m_keyboard.CapPicture('x', CRadicalKeyboard::kNormal, w, h);
  const CPixelImage marked = m_keyboard.CapPicture('x', CRadicalKeyboard::kNormal, w, h, marks.Bits('x'));
  const RadicalKey& key = *m_keyboard.Layout().Find('x');
  const RadicalFace face = CRadicalLayout::LayOut(w, h, key.CellCount(), m_keyboard.Layout().CommonCell(w, h));
  const Point pt = face.Cell(1);
  const Rect rcCell{pt.x, pt.y, pt.x + face.m_nCell, pt.y + face.m_nCell};
  // The cell is amber under its glyph, which stays whole.
  EXPECT_GT(radicalink::Off(marked, rcCell, kMark).m_nPixels, 0);
  EXPECT_LT(radicalink::Off(marked, rcCell, kMark).m_nPixels, rcCell.Width() * rcCell.Height() / 2);
  EXPECT_EQ(marked.GetPixel(rcCell.left, rcCell.top), kMark);
  // The ring goes round the key; the other radicals' cells are as they were.
  EXPECT_EQ(marked.GetPixel(w / 2, 0), kRing);
  EXPECT_EQ(marked.GetPixel(0, h / 2), kRing);
  for (std::size_t n : {0u, 2u, 3u}) {
    const Point other = face.Cell(n);
    EXPECT_EQ(Differences(plain, marked, {other.x, other.y, other.x + face.m_nCell, other.y + face.m_nCell}), 0) << n;
  }
  // No marks, no change; the marks of other keys leave this one alone.
  CRadicalMarks elsewhere;
  elsewhere.MarkRadical('c', 0);
  EXPECT_EQ(Differences(plain, m_keyboard.CapPicture('x', CRadicalKeyboard::kNormal, w, h, elsewhere.Bits('x')),
                        {0, 0, w, h}),
            0);
}

}  // namespace
