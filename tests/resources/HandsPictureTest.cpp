// The hands picture, stretched as the finger view shows it, has a fingertip
// under the marker position of every finger class, and the XORed marker
// stands out on it.
#include <gtest/gtest.h>

#include <cmath>

#include "CPainter.h"
#include "CResourceRegistry.h"

namespace {

struct FingerClass {
  const char* m_szFinger;
  int m_nX;  // the marker's top-left corner in the view's client pixels
  int m_nY;
};

constexpr FingerClass kClasses[] = {
    {"left little", 6, 76},   {"left ring", 34, 30},    {"left middle", 62, 16},  {"left index", 99, 24},
    {"left thumb", 151, 100}, {"right thumb", 193, 108}, {"right index", 247, 31}, {"right middle", 279, 21},
    {"right ring", 309, 30},  {"right little", 334, 69},
};

constexpr int kMarker = 21;

// Skin, nail or its highlight: warm or white, never the bluish background.
bool IsSkin(Color c) { return RedOf(c) > 0xB0 && RedOf(c) >= BlueOf(c) && GreenOf(c) >= BlueOf(c) - 8; }

// The finger view: client 350 x 163, the picture stretched to 354 x 163.
CPixelImage ShownHands() {
  const std::optional<CPixelImage> hands = resources::LoadBitmap(359);
  EXPECT_TRUE(hands.has_value());
  CPixelImage view(354, 163, 0);
  if (!hands) return view;
  CPainter(view).StretchBlit({0, 0, 354, 163}, *hands, {0, 0, hands->Width(), hands->Height()});
  return view;
}

TEST(HandsPicture, EveryMarkerPositionLandsOnAFingertip) {
  const CPixelImage view = ShownHands();
  for (const FingerClass& f : kClasses) {
    const int cx = f.m_nX + kMarker / 2, cy = f.m_nY + kMarker / 2;
    EXPECT_TRUE(IsSkin(view.GetPixel(cx, cy))) << f.m_szFinger;
    // A tip, not the middle of a finger or the palm: much of a ring around
    // the marker's centre lies off the hand, and the hand is there below the tip.
    int nOff = 0, nAll = 0;
    for (int a = 0; a < 72; ++a) {
      const double t = a * 3.14159265 / 36;
      const int x = cx + static_cast<int>(std::lround(13 * std::cos(t)));
      const int y = cy + static_cast<int>(std::lround(13 * std::sin(t)));
      if (x < 0 || y < 0 || x >= view.Width() || y >= view.Height()) continue;
      ++nAll;
      nOff += !IsSkin(view.GetPixel(x, y));
    }
    EXPECT_GT(nOff * 100, nAll * 45) << f.m_szFinger;
    EXPECT_LT(nOff * 100, nAll * 95) << f.m_szFinger;
  }
}

TEST(HandsPicture, BackgroundIsNotSkin) {
  const CPixelImage view = ShownHands();
  for (Point p : {Point{175, 10}, Point{175, 60}, Point{3, 3}, Point{350, 5}}) {
    EXPECT_FALSE(IsSkin(view.GetPixel(p.x, p.y))) << p.x << "," << p.y;
  }
}

TEST(HandsPicture, XorMarkerStandsOutAndUndoesItself) {
  const std::optional<CPixelImage> marker = resources::LoadBitmap(360);
  ASSERT_TRUE(marker.has_value());
  const CPixelImage view = ShownHands();
  for (const FingerClass& f : kClasses) {
    CPixelImage marked = view;
    CPainter painter(marked);
    painter.Blit(f.m_nX, f.m_nY, kMarker, kMarker, *marker, 0, 0, BlitOp::kSrcInvert);
    const int cx = f.m_nX + kMarker / 2, cy = f.m_nY + kMarker / 2;
    const Color c = marked.GetPixel(cx, cy);
    // The centre turns a vivid green, far from any skin tone.
    EXPECT_GT(GreenOf(c), 0xB0) << f.m_szFinger;
    EXPECT_LT(RedOf(c), 0x60) << f.m_szFinger;
    // The corners of the marker square leave the picture alone.
    EXPECT_EQ(marked.GetPixel(f.m_nX, f.m_nY), view.GetPixel(f.m_nX, f.m_nY));
    painter.Blit(f.m_nX, f.m_nY, kMarker, kMarker, *marker, 0, 0, BlitOp::kSrcInvert);
    for (int y = 0; y < view.Height(); ++y) {
      for (int x = 0; x < view.Width(); ++x) ASSERT_EQ(marked.GetPixel(x, y), view.GetPixel(x, y));
    }
  }
}

}  // namespace
