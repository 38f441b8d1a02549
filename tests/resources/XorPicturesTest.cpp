// The pictures combined with XOR: the menu inversion over a menu item and
// the list highlight over the list backgrounds clearly highlight, keep text
// edges clean, and undo themselves.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CPainter.h"
#include "CResourceRegistry.h"

namespace {

double Luma(Color c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

// What the menu bar does: the top-left 120 x 30 of the item picture, then
// the inversion stretched over it.
struct MenuCase {
  const char* m_szStyle;
  int m_nItemPicture;
};

class MenuInversion : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuInversion, HighlightsSmoothlyAndUndoes) {
  const std::optional<CPixelImage> picture = resources::LoadBitmap(GetParam().m_nItemPicture);
  const std::optional<CPixelImage> inversion = resources::LoadBitmap(374);
  ASSERT_TRUE(picture && inversion);
  CPixelImage item(120, 30);
  CPainter painter(item);
  painter.Blit(0, 0, 120, 30, *picture, 0, 0);
  item.SetPixel(60, 15, 0xFFFFFF);  // a pixel of the white item text
  const CPixelImage plain = item;
  painter.StretchBlit({0, 0, 120, 30}, *inversion, {0, 0, 40, 100}, BlitOp::kSrcInvert);

  // Inside the tab's one-pixel edges every pixel turns from blue to warm,
  // and the tab as a whole lights up.
  double before = 0, after = 0;
  for (int y = 1; y < 29; ++y) {
    for (int x = 1; x < 119; ++x) {
      if (x == 60 && y == 15) continue;
      const Color c = item.GetPixel(x, y);
      ASSERT_GT(BlueOf(plain.GetPixel(x, y)), RedOf(plain.GetPixel(x, y))) << x << "," << y;
      ASSERT_GT(RedOf(c), BlueOf(c) + 0x40) << x << "," << y;
      before += Luma(plain.GetPixel(x, y));
      after += Luma(c);
    }
  }
  EXPECT_GT(after - before, 60.0 * 28 * 118);
  EXPECT_LT(Luma(item.GetPixel(60, 15)), 110) << "white text turns dark";
  // The item's gradient stays a gradient: no steps between neighbouring rows.
  for (int y = 2; y < 28; ++y) {
    const Color a = item.GetPixel(30, y), b = item.GetPixel(30, y + 1);
    EXPECT_LE(std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b)), 12)
        << y;
  }
  painter.StretchBlit({0, 0, 120, 30}, *inversion, {0, 0, 40, 100}, BlitOp::kSrcInvert);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 120; ++x) ASSERT_EQ(item.GetPixel(x, y), plain.GetPixel(x, y));
  }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, MenuInversion,
                         ::testing::Values(MenuCase{"English", 348}, MenuCase{"Wubi", 305}),
                         [](const auto& info) { return std::string(info.param.m_szStyle); });

struct ListCase {
  const char* m_szName;
  int m_nBackground;
  int m_nItemWidth;  // client width - 30
  int m_nItems;
};

class ListHighlight : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListHighlight, EveryItemRowLightsUpWithCleanText) {
  const ListCase& lc = GetParam();
  const std::optional<CPixelImage> background = resources::LoadBitmap(lc.m_nBackground);
  const std::optional<CPixelImage> highlight = resources::LoadBitmap(372);
  ASSERT_TRUE(background && highlight);
  for (int i = 0; i < lc.m_nItems; ++i) {
    CPixelImage list = *background;
    CPainter painter(list);
    const Rect rc{15, 20 + 20 * i, 15 + lc.m_nItemWidth, 40 + 20 * i};
    painter.StretchBlit(rc, *highlight, {0, 0, 110, 20}, BlitOp::kSrcInvert);
    const Color bg = background->GetPixel(rc.left + 20, rc.top + 10);
    const Color mid = list.GetPixel(rc.left + 20, rc.top + 10);
    const Color x = mid ^ bg;
    EXPECT_GT(Luma(mid), 170) << i;
    EXPECT_GT(RedOf(mid), BlueOf(mid) + 0x30) << i;
    EXPECT_GT(GreenOf(mid), BlueOf(mid) + 0x30) << i;
    // The list's text colour turns into a dark blue on the bar.
    const Color text = Rgb(0xFF, 0xC8, 0x96) ^ x;
    EXPECT_GT(BlueOf(text), RedOf(text) + 0x40) << i;
    EXPECT_LT(Luma(text), Luma(mid) - 80) << i;
    // The anti-aliased edge of a letter (a blend of background and text)
    // comes out close to the same blend of bar and highlighted letter: no
    // fringe of a third colour around the letters.
    for (int k = 1; k < 16; ++k) {
      const double t = k / 16.0;
      auto blend = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
      const Color edge = Rgb(blend(RedOf(bg), 0xFF), blend(GreenOf(bg), 0xC8), blend(BlueOf(bg), 0x96)) ^ x;
      EXPECT_LE(std::abs(RedOf(edge) - blend(RedOf(mid), RedOf(text))), 40) << i << " " << k;
      EXPECT_LE(std::abs(GreenOf(edge) - blend(GreenOf(mid), GreenOf(text))), 40) << i << " " << k;
      EXPECT_LE(std::abs(BlueOf(edge) - blend(BlueOf(mid), BlueOf(text))), 40) << i << " " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLists, ListHighlight,
                         ::testing::Values(ListCase{"LessonList", 133, 85, 20}, ListCase{"ExerciseList", 390, 110, 6}),
                         [](const auto& info) { return std::string(info.param.m_szName); });

}  // namespace
