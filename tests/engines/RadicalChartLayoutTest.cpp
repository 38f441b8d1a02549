// The letter rows, the radical chart's cells and the verse's lines, and the
// marks a radical keyboard is given: geometry and text without a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CKeyRows.h"
#include "engines/CKeyTable.h"
#include "engines/CRadicalChartLayout.h"
#include "engines/CRadicalMarks.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(KeyRows, TheRowsAreStaggeredAsOnTheKeyboardAndFitTheirPlace) {
  CKeyRows::Style style;
  style.m_bSpace = true;
  for (const Rect& rc : {Rect{40, 166, 765, 394}, Rect{40, 313, 989, 562}, Rect{0, 0, 3000, 500}, Rect{5, 5, 95, 60}}) {
    const CKeyRows rows = CKeyRows::Fit(rc, style);
    EXPECT_TRUE(Inside(rows.Bounds(), rc));
    // The keys' shape (pitch down over pitch across) within the style's.
    const Rect q = rows.KeyRect('q');
    const int px = rows.KeyRect('w').left - q.left;
    const int py = rows.KeyRect('a').top - q.top;
    EXPECT_GE(py * 1000, px * style.m_nMinTall - 1000);
    EXPECT_LE(py * 1000, px * style.m_nMaxTall + 1000);
    EXPECT_EQ(rows.KeyWidth(), q.Width());
    EXPECT_EQ(rows.KeyHeight(), q.Height());
    // A a quarter of a key right of Q, Z three quarters; the rows one below the other.
    EXPECT_NEAR(rows.KeyRect('a').left - q.left, px / 4, 1);
    EXPECT_NEAR(rows.KeyRect('z').left - q.left, 3 * px / 4, 1);
    EXPECT_GT(rows.KeyRect('a').top, q.bottom - 1);
    EXPECT_GT(rows.KeyRect('z').top, rows.KeyRect('a').bottom - 1);
    EXPECT_GT(rows.KeyRect(' ').top, rows.KeyRect('z').bottom - 1);
    // No two keys share a pixel, and every one lies in the bounds.
    std::vector<Rect> arrKeys;
    for (char c = 'a'; c <= 'z'; ++c) arrKeys.push_back(rows.KeyRect(c));
    arrKeys.push_back(rows.KeyRect(' '));
    for (std::size_t i = 0; i < arrKeys.size(); ++i) {
      EXPECT_GT(arrKeys[i].Width(), 0) << i;
      EXPECT_TRUE(Inside(arrKeys[i], rows.Bounds())) << i;
      for (std::size_t j = i + 1; j < arrKeys.size(); ++j) EXPECT_FALSE(Overlap(arrKeys[i], arrKeys[j])) << i << " " << j;
    }
  }
  EXPECT_EQ(CKeyRows::Fit({0, 0, 500, 200}, style).KeyRect('Q'), CKeyRows::Fit({0, 0, 500, 200}, style).KeyRect('q'));
}

TEST(KeyRows, KeysTheStyleLeavesOutAndOtherCharactersHaveNoRectangle) {
  CKeyRows::Style style;
  style.m_bZ = false;
  const CKeyRows rows = CKeyRows::Fit({0, 0, 600, 300}, style);
  EXPECT_EQ(rows.KeyRect('z').Width(), 0);
  EXPECT_EQ(rows.KeyRect(' ').Width(), 0);
  EXPECT_EQ(rows.KeyRect('1').Width(), 0);
  EXPECT_EQ(rows.KeyRect(';').Width(), 0);
  // X stays where it is on the keyboard.
  EXPECT_GT(rows.KeyRect('x').left, rows.KeyRect('s').left);
}

TEST(RadicalChartLayout, VersesBreakAtTheirCommasAndNeverBeforeAClosingMark) {
  struct Case {
    std::u8string_view m_strVerse;
    int m_nPerLine;
    std::vector<std::u8string_view> m_arrLines;
  };
  const Case arrCases[] = {
      {u8"土士二干十寸雨", 8, {u8"土士二干十寸雨"}},
      {u8"土士二干十寸雨", 4, {u8"土士二干", u8"十寸雨"}},
      // A phrase that fits a line of its own starts one.
      {u8"口与川，字根稀", 5, {u8"口与川，", u8"字根稀"}},
      {u8"口与川，字根稀", 7, {u8"口与川，字根稀"}},
      // A longer one runs on after the phrase before it.
      {u8"金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）", 6,
       {u8"金勺缺点无尾", u8"鱼，犬旁留叉", u8"儿一点夕，", u8"氏无七（妻）"}},
      // A closing bracket takes the character before it down, and an
      // opening one at a line's end goes down to what it opens.
      {u8"月彡（衫）乃用家衣底", 4, {u8"月彡", u8"（衫）乃", u8"用家衣底"}},
      {u8"王旁青头戋（兼）五一", 7, {u8"王旁青头戋", u8"（兼）五一"}},
      {u8"", 5, {}},
  };
  for (const Case& c : arrCases) {
    std::vector<std::string> arrWant;
    for (std::u8string_view line : c.m_arrLines) arrWant.push_back(G(line));
    EXPECT_EQ(CRadicalChartLayout::WrapVerse(G(c.m_strVerse), c.m_nPerLine), arrWant)
        << gbk::ToUtf8(G(c.m_strVerse)) << " / " << c.m_nPerLine;
  }
  // Balanced: as many lines, none left with a lone character.
  EXPECT_EQ(CRadicalChartLayout::BalancedVerse(G(u8"工戈草头右框七"), 6),
            (std::vector<std::string>{G(u8"工戈草头"), G(u8"右框七")}));
}

// A chart of a few keys from key table lines.
CRadicalLayout LayoutOf(std::u8string_view strLines) {
  CKeyTable table;
  table.Parse(G(strLines));
  CRadicalLayout layout;
  layout.Parse(table);
  return layout;
}

const char8_t kThreeKeys[] =
    u8"g 11-G 横区第一键　字根：王 戋 五 一　口诀：王旁青头戋（兼）五一　一级简码：一\r\n"
    u8"d 13-D 横区第三键　字根：大 犬 三 古 石 厂 丆 镸 ナ 羊 厂　口诀：大犬三羊古石厂　一级简码：在\r\n"
    u8"z 学习键\r\n"
    u8"k 23-K 竖区第三键　字根：口 川　口诀：口与川，字根稀　一级简码：中\r\n";

TEST(RadicalChartLayout, EveryPartOfACellLiesInItAndApartFromTheOthers) {
  const CRadicalLayout layout = LayoutOf(kThreeKeys);
  for (const Rect& rc : {Rect{20, 16, 765, 486}, Rect{20, 16, 989, 654}, Rect{0, 0, 3300, 1900}}) {
    const CRadicalChartLayout chart = CRadicalChartLayout::Fit(rc, layout);
    // Z holds no radicals and has no cell.
    ASSERT_EQ(chart.Cells().size(), 3u);
    EXPECT_EQ(chart.Find('z'), nullptr);
    const ChartCell* pD = chart.Find('D');
    ASSERT_NE(pD, nullptr);
    EXPECT_EQ(pD->m_arrRadicals.size(), 10u);  // all but the key name
    EXPECT_EQ(pD->m_nZone, 1);
    EXPECT_EQ(chart.Find('k')->m_nZone, 2);
    for (const ChartCell& cell : chart.Cells()) {
      EXPECT_TRUE(Inside(cell.m_rc, rc));
      std::vector<Rect> arrParts = {cell.m_rcLetter, cell.m_rcCode, cell.m_rcKeyName, cell.m_rcOneKey};
      arrParts.insert(arrParts.end(), cell.m_arrRadicals.begin(), cell.m_arrRadicals.end());
      for (std::size_t n = 0; n < cell.m_arrVerseAt.size(); ++n) {
        const Point at = cell.m_arrVerseAt[n];
        const int nChars = static_cast<int>(CRadicalLayout::Characters(cell.m_arrVerseLines[n]).size());
        arrParts.push_back({at.x, at.y, at.x + nChars * chart.Type().m_nVerse, at.y + chart.Type().m_nVerse});
      }
      for (std::size_t i = 0; i < arrParts.size(); ++i) {
        EXPECT_TRUE(Inside(arrParts[i], cell.m_rc)) << cell.m_chLetter << " part " << i;
        for (std::size_t j = i + 1; j < arrParts.size(); ++j) {
          EXPECT_FALSE(Overlap(arrParts[i], arrParts[j])) << cell.m_chLetter << " parts " << i << " " << j;
        }
      }
      // The radicals are squares of one size; the key name is larger.
      for (const Rect& rcRadical : cell.m_arrRadicals) {
        EXPECT_EQ(rcRadical.Width(), chart.Type().m_nRadical);
        EXPECT_EQ(rcRadical.Height(), chart.Type().m_nRadical);
      }
      EXPECT_GT(chart.Type().m_nKeyName, chart.Type().m_nRadical);
    }
  }
}

TEST(RadicalChartLayout, TheTypeGrowsWithThePlace) {
  const CRadicalLayout layout = LayoutOf(kThreeKeys);
  int nLast = 0;
  for (int w : {760, 1000, 1900, 3400}) {
    const int nRadical = CRadicalChartLayout::Fit({0, 0, w, w * 2 / 3}, layout).Type().m_nRadical;
    EXPECT_GT(nRadical, nLast) << w;
    nLast = nRadical;
  }
}

TEST(RadicalMarks, KeysAndRadicalsAreMarkedByLetterInEitherCase) {
  CRadicalMarks marks;
  EXPECT_TRUE(marks.IsEmpty());
  marks.MarkRadical('x', 0);
  marks.MarkRadical('C', 2);
  marks.MarkKey('g');
  marks.MarkRadical('1', 0);  // no key: nothing
  marks.MarkRadical('a', CRadicalMarks::kMaxRadicals);  // past the last: nothing
  EXPECT_TRUE(marks.IsKeyMarked('X'));
  EXPECT_TRUE(marks.IsRadicalMarked('x', 0));
  EXPECT_FALSE(marks.IsRadicalMarked('x', 1));
  EXPECT_TRUE(marks.IsRadicalMarked('c', 2));
  EXPECT_TRUE(marks.IsKeyMarked('g'));
  EXPECT_FALSE(marks.IsRadicalMarked('g', 0));
  EXPECT_FALSE(marks.IsKeyMarked('a'));
  EXPECT_EQ(marks.Bits('1'), 0u);
  EXPECT_NE(marks.Bits('g'), marks.Bits('x'));
  CRadicalMarks same;
  same.MarkKey('G');
  same.MarkRadical('c', 2);
  same.MarkRadical('X', 0);
  EXPECT_EQ(marks, same);
  marks.Clear();
  EXPECT_TRUE(marks.IsEmpty());
}

}  // namespace
