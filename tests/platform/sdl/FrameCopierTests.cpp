// Copying the screen image into the window: rectangles, scale, caret.
#include <gtest/gtest.h>

#include <vector>

#include "CFrameCopier.h"

namespace {

// A screen whose every pixel differs from its neighbours.
CPixelImage Pattern(int w, int h) {
  // Red follows x, green follows y and blue their sum, so a pixel copied from the wrong place
  // shows. The images here are small enough to keep each part below 256.
  CPixelImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, Rgb(x * 10, y * 10, x + y));
  return img;
}

// Stands in for the window's memory. The fill value marks pixels the copier has not written.
struct Target {
  Target(int w, int h, std::uint32_t fill = 0xDEADBEEF) : m_nWidth(w), m_arr(static_cast<std::size_t>(w) * h, fill) {}
  std::uint32_t At(int x, int y) const { return m_arr[static_cast<std::size_t>(y) * m_nWidth + x]; }
  // The copier takes raw bytes and a row length in bytes, hence the width times 4 at each call.
  std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(m_arr.data()); }
  int m_nWidth;
  std::vector<std::uint32_t> m_arr;
};

TEST(FrameCopier, CopiesOnlyTheRectangleAtScaleOne) {
  CPixelImage screen = Pattern(8, 6);
  Target t(8, 6);
  CFrameCopier copier(t.Bytes(), 8 * 4, {8, 6}, 1);
  // The result is the written area in target pixels, right and bottom exclusive, so column 5 and
  // row 3 stay untouched.
  EXPECT_EQ(copier.Copy(screen, {2, 1, 5, 3}), (Rect{2, 1, 5, 3}));
  EXPECT_EQ(t.At(2, 1), screen.GetPixel(2, 1));
  EXPECT_EQ(t.At(4, 2), screen.GetPixel(4, 2));
  EXPECT_EQ(t.At(5, 2), 0xDEADBEEFu);
  EXPECT_EQ(t.At(1, 1), 0xDEADBEEFu);
  EXPECT_EQ(t.At(2, 3), 0xDEADBEEFu);
}

TEST(FrameCopier, EnlargesEveryPixel) {
  CPixelImage screen = Pattern(4, 3);
  Target t(12, 9);
  CFrameCopier copier(t.Bytes(), 12 * 4, {12, 9}, 3);
  EXPECT_EQ(copier.Copy(screen, {1, 1, 3, 2}), (Rect{3, 3, 9, 6}));
  for (int y = 3; y < 6; ++y)
    for (int x = 3; x < 9; ++x) EXPECT_EQ(t.At(x, y), screen.GetPixel(x / 3, y / 3)) << x << "," << y;
  EXPECT_EQ(t.At(2, 3), 0xDEADBEEFu);
  EXPECT_EQ(t.At(3, 6), 0xDEADBEEFu);
}

TEST(FrameCopier, ClipsToScreenAndToATargetTooSmall) {
  CPixelImage screen = Pattern(4, 4);
  // 7 x 7 at scale 2 holds only 3 x 3 whole screen pixels.
  Target t(7, 7);
  CFrameCopier copier(t.Bytes(), 7 * 4, {7, 7}, 2);
  // 7 / 2 leaves 3 whole pixels, which cover 6 target pixels; the seventh row and column are not
  // written.
  EXPECT_EQ(copier.Copy(screen, {-5, -5, 50, 50}), (Rect{0, 0, 6, 6}));
  EXPECT_EQ(t.At(6, 6), 0xDEADBEEFu);
  EXPECT_EQ(t.At(5, 5), screen.GetPixel(2, 2));
  // Column 4 is beyond the three columns that fit, so nothing is left to copy.
  EXPECT_TRUE(copier.Copy(screen, {4, 0, 9, 2}).IsEmpty());
}

TEST(FrameCopier, CaretIsInvertedOnceHoweverOftenItIsCopied) {
  CPixelImage screen = Pattern(6, 4);
  Target t(12, 8);
  // The last argument holds bits set in every written pixel, here the top byte.
  CFrameCopier copier(t.Bytes(), 12 * 4, {12, 8}, 2, 0xFF000000);
  copier.SetInverted({2, 1, 3, 3});
  // Overlapping rectangles, the caret's own among them.
  copier.Copy(screen, {0, 0, 6, 4});
  copier.Copy(screen, {1, 1, 4, 3});
  copier.Copy(screen, {2, 1, 3, 3});
  // The caret colour is worked out from the screen image, not from the target, so a second copy
  // does not turn it back.
  EXPECT_EQ(t.At(4, 2), (screen.GetPixel(2, 1) ^ 0xFFFFFF) | 0xFF000000);
  EXPECT_EQ(t.At(5, 5), (screen.GetPixel(2, 2) ^ 0xFFFFFF) | 0xFF000000);
  EXPECT_EQ(t.At(6, 2), screen.GetPixel(3, 1) | 0xFF000000);
  EXPECT_EQ(t.At(4, 6), screen.GetPixel(2, 3) | 0xFF000000);
}

}  // namespace
