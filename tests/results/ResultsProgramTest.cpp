// The results table in the whole program: where each stored value is
// printed, what a new user sees, signed and wide values, the row that is
// never shown, and the course's own title line.
#include <string>

#include "CProgramRun.h"

namespace {

constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr int kResultsItem = 3;

// On 1024 x 768 the page covers the screen from (10, 65), 1009 x 698, so the
// table's origin is (10 + 154, 65 + 79); value (r, c) starts at the point below.
constexpr int kOriginX = 10 + (1009 - 700) / 2;
constexpr int kOriginY = 65 + (698 - 540) / 2;
Point ValuePoint(int r, int c) { return {kOriginX + 80 + 65 * c, kOriginY + 80 + 20 * r}; }

// Pixels other than the background in the cell of (r, c) from dx to dx2.
int InkIn(const CPixelImage& shot, int r, int c, int dx, int dx2) {
  const Point p = ValuePoint(r, c);
  int n = 0;
  for (int y = p.y; y < p.y + 17; ++y) {
    for (int x = p.x + dx; x < p.x + dx2; ++x) n += shot.GetPixel(x, y) != kBackground;
  }
  return n;
}

class ResultsTable : public CProgramRun {};

TEST_F(ResultsTable, ANewUserSeesTwentyRowsOfTenZeros) {
  ASSERT_EQ(Run(ClickItem(kResultsItem) + "shot table.bmp\n"), 0);
  std::optional<CPixelImage> shot = Shot("table.bmp");
  ASSERT_TRUE(shot);
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 10; ++c) {
      // One half-width digit, 8 pixels, and nothing after it in the column.
      EXPECT_GT(InkIn(*shot, r, c, 0, 8), 10) << r << "," << c;
      EXPECT_EQ(InkIn(*shot, r, c, 9, 64), 0) << r << "," << c;
    }
  }
  // Lesson labels at the row's left, units below the last row.
  EXPECT_GT(CountNot(*shot, {kOriginX + 20, kOriginY + 80, kOriginX + 70, kOriginY + 96}), 30);
  EXPECT_GT(CountNot(*shot, {kOriginX + 52, kOriginY + 485, kOriginX + 600, kOriginY + 501}), 100);
  // The page itself never writes the record: the pane stored the page type.
  EXPECT_EQ(ReadRecord().m_nPageType, 4);
}

TEST_F(ResultsTable, StoredValuesArePrintedAsSignedNumbersInTheirColumns) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 4;
    r.m_nResult[0] = -1;
    r.m_nResult[10 * 4 + 2] = 123;
    r.m_nResult[10 * 7 + 6] = -2147483647 - 1;
    r.m_nResult[10 * 19 + 9] = 987654;
  });
  ASSERT_EQ(Run("shot table.bmp\n"), 0);
  std::optional<CPixelImage> shot = Shot("table.bmp");
  ASSERT_TRUE(shot);
  struct Case {
    int m_nRow;
    int m_nColumn;
    int m_nChars;
  };
  for (const Case& c : {Case{0, 0, 2}, Case{4, 2, 3}, Case{19, 9, 6}}) {
    EXPECT_GT(InkIn(*shot, c.m_nRow, c.m_nColumn, 8 * (c.m_nChars - 1), 8 * c.m_nChars), 5) << c.m_nRow;
    EXPECT_EQ(InkIn(*shot, c.m_nRow, c.m_nColumn, 8 * c.m_nChars + 1, 64), 0) << c.m_nRow;
  }
  // Eleven characters run 23 pixels into the next column, over its own "0".
  EXPECT_GT(InkIn(*shot, 7, 6, 80, 88), 5);
  EXPECT_EQ(InkIn(*shot, 7, 6, 89, 129), 0);
}

TEST_F(ResultsTable, TheRowAfterLessonTwentyIsNeverShown) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
  ASSERT_EQ(Run("shot plain.bmp\n"), 0);
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 4;
    for (int c = 0; c < 10; ++c) r.m_nResult[200 + c] = 8888;
  });
  ASSERT_EQ(Run("shot row20.bmp\n"), 0);
  std::optional<CPixelImage> plain = Shot("plain.bmp");
  std::optional<CPixelImage> row20 = Shot("row20.bmp");
  ASSERT_TRUE(plain && row20);
  EXPECT_EQ(CountDifferences(*plain, *row20, {10, 65, 1019, 763}), 0);
}

TEST_F(ResultsTable, EachCourseHasItsOwnTitleLineOverTheSameColumns) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 4; });
  ASSERT_EQ(Run("shot english.bmp\n" + ClickItem(5) + "shot wubi.bmp\n"), 0);
  std::optional<CPixelImage> english = Shot("english.bmp");
  std::optional<CPixelImage> wubi = Shot("wubi.bmp");
  ASSERT_TRUE(english && wubi);
  EXPECT_GT(CountDifferences(*english, *wubi, {kOriginX, kOriginY + 30, kOriginX + 700, kOriginY + 47}), 100);
  EXPECT_EQ(CountDifferences(*english, *wubi, {kOriginX, kOriginY + 55, kOriginX + 700, kOriginY + 520}), 0);
}

TEST_F(ResultsTable, OnAPageLowerThanTheTableTheOriginGoesNegativeAndNothingElseChanges) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 4;
    r.m_nResult[10 * 19 + 9] = 5;
  });
  // 800 x 600: the page is 785 x 530, so the origin is (42, -5) on it.
  ASSERT_EQ(Run("shot small.bmp\n", "800x600"), 0);
  std::optional<CPixelImage> shot = Shot("small.bmp");
  ASSERT_TRUE(shot);
  const int ox = 10 + (785 - 700) / 2;
  const int oy = 65 + (530 - 540) / 2;
  EXPECT_EQ(oy, 60);
  EXPECT_GT(CountNot(*shot, {ox + 80, oy + 80, ox + 88, oy + 97}), 10);
  EXPECT_GT(CountNot(*shot, {ox + 80 + 65 * 9, oy + 80 + 380, ox + 88 + 65 * 9, oy + 97 + 380}), 10);
  EXPECT_EQ(CountNot(*shot, {ox + 89 + 65 * 9, oy + 80 + 380, ox + 130 + 65 * 9, oy + 97 + 380}), 0);
}

}  // namespace
