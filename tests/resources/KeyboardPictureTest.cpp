// The keyboard picture and the key windows line up: each key window, placed
// at the origin + its table rectangle over the picture drawn at (origin x -
// 50, origin y - 33), covers the matching key of the picture.
#include <gtest/gtest.h>

#include "CPainter.h"
#include "CResourceRegistry.h"
#include "KeyTableFixture.h"

namespace {

constexpr int kPictureX = 50;  // the Q key's corner in the picture
constexpr int kPictureY = 33;

double Luma(Color c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

Rect InPicture(const KeyRow& k) {
  return Rect{k.m_nLeft, k.m_nTop, k.m_nRight, k.m_nBottom}.Offset(kPictureX, kPictureY);
}

class KeyboardPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::optional<CPixelImage> img = resources::LoadBitmap(129);
    ASSERT_TRUE(img.has_value());
    m_picture = *img;
  }
  CPixelImage m_picture;
};

TEST_F(KeyboardPicture, EveryKeyLiesInsideThePicture) {
  const Rect rcPicture{0, 0, m_picture.Width(), m_picture.Height()};
  for (const KeyRow& k : kKeyTable) {
    const Rect rc = InPicture(k);
    EXPECT_EQ(rc.Intersect(rcPicture), rc) << k.m_szName;
  }
}

// Each key of the picture has a light cap inside a dark border, with the
// keyboard's case showing in the gap beside it.
TEST_F(KeyboardPicture, KeyBordersSitOnTheKeyRectangles) {
  for (const KeyRow& k : kKeyTable) {
    const Rect rc = InPicture(k);
    const int midY = (rc.top + rc.bottom) / 2;
    const int midX = (rc.left + rc.right) / 2;
    EXPECT_GT(Luma(m_picture.GetPixel(rc.left + 2, midY)), 140) << k.m_szName << " left inside";
    EXPECT_GT(Luma(m_picture.GetPixel(rc.right - 3, midY)), 120) << k.m_szName << " right inside";
    EXPECT_GT(Luma(m_picture.GetPixel(midX, rc.top + 1)), 140) << k.m_szName << " top inside";
    EXPECT_LT(Luma(m_picture.GetPixel(rc.left, midY)), 90) << k.m_szName << " left border";
    EXPECT_LT(Luma(m_picture.GetPixel(rc.right - 1, midY)), 90) << k.m_szName << " right border";
    EXPECT_LT(Luma(m_picture.GetPixel(rc.left - 1, midY)), 90) << k.m_szName << " gap on the left";
    if (rc.right < m_picture.Width()) {
      EXPECT_LT(Luma(m_picture.GetPixel(rc.right, midY)), 90) << k.m_szName << " gap on the right";
    }
    EXPECT_LT(Luma(m_picture.GetPixel(midX, rc.top - 1)), 90) << k.m_szName << " gap above";
  }
}

// Laying every key window's normal cap, stretched into its rectangle, over
// the picture changes nothing: the picture is made of exactly those caps in
// exactly those places.
TEST_F(KeyboardPicture, NormalKeyWindowsReproduceThePicture) {
  CPixelImage composed = m_picture;
  CPainter painter(composed);
  for (const KeyRow& k : kKeyTable) {
    const std::optional<CPixelImage> cap = resources::LoadBitmap(k.m_nNormal);
    ASSERT_TRUE(cap.has_value()) << k.m_nNormal;
    painter.StretchBlit(InPicture(k), *cap, {0, 0, cap->Width(), cap->Height()});
  }
  int nDiffer = 0;
  for (int y = 0; y < composed.Height(); ++y) {
    for (int x = 0; x < composed.Width(); ++x) nDiffer += composed.GetPixel(x, y) != m_picture.GetPixel(x, y);
  }
  EXPECT_EQ(nDiffer, 0);
}

// The looks of a key differ from each other where the learner looks: the
// pressed cap is darker, the next cap green, the wrong cap carries magenta.
TEST_F(KeyboardPicture, LooksOfAKeyAreTellable) {
  for (const KeyRow& k : kKeyTable) {
    if (k.m_nPressed == 0) continue;
    const CPixelImage normal = *resources::LoadBitmap(k.m_nNormal);
    const CPixelImage pressed = *resources::LoadBitmap(k.m_nPressed);
    const CPixelImage wrong = *resources::LoadBitmap(k.m_nWrong);
    double normalSum = 0, pressedSum = 0;
    int nMagenta = 0;
    for (int y = 0; y < normal.Height(); ++y) {
      for (int x = 0; x < normal.Width(); ++x) {
        normalSum += Luma(normal.GetPixel(x, y));
        pressedSum += Luma(pressed.GetPixel(x, y));
        const Color c = wrong.GetPixel(x, y);
        nMagenta += RedOf(c) > 0xC0 && BlueOf(c) > 0xC0 && GreenOf(c) < 0x60;
      }
    }
    EXPECT_LT(pressedSum, normalSum) << k.m_szName;
    EXPECT_GT(nMagenta, 20) << k.m_szName;
    if (k.m_nNext != 0) {
      const CPixelImage next = *resources::LoadBitmap(k.m_nNext);
      const Color c = next.GetPixel(next.Width() / 2, 4);
      EXPECT_GT(GreenOf(c), RedOf(c) + 30) << k.m_szName;
      EXPECT_GT(GreenOf(c), BlueOf(c) + 30) << k.m_szName;
    }
  }
}

}  // namespace
