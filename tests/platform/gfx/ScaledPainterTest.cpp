// The painter on targets of a larger pixel scale: layout coordinates mapped
// to the device, text rasterised at the larger size, lines as wide as the
// scale, bitmaps of scale 1 resampled smoothly, surfaces of the same scale
// copied 1:1, damage reported in layout pixels.
#include <gtest/gtest.h>

#include <vector>

#include "CFontEngine.h"
#include "CGbk.h"
#include "CPainter.h"

namespace {

constexpr Color kBg = 0x000000;
constexpr Color kInk = 0xFFFFFF;
constexpr PixelScale kOneAndAHalf = PixelScale::FromQuarters(6);
constexpr PixelScale kTwo = PixelScale::FromQuarters(8);

Rect InkBounds(const CPixelImage& img) {
  Rect r{img.Width(), img.Height(), 0, 0};
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.GetPixel(x, y) != kBg)
        r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
  return r;
}

// The image with every pixel made a square of n pixels.
CPixelImage Doubled(const CPixelImage& img, int n) {
  CPixelImage out(img.Width() * n, img.Height() * n);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, img.GetPixel(x / n, y / n));
  return out;
}

// Columns x (odd) where a pixel differs from the one on its left: a picture
// made of doubled pixels has none.
int OddEdges(const CPixelImage& img) {
  int n = 0;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 1; x < img.Width(); x += 2)
      if (img.GetPixel(x, y) != img.GetPixel(x - 1, y)) ++n;
  return n;
}

TEST(PixelScale, MapsLayoutEdgesAndLengthsToTheDevice) {
  struct Case {
    PixelScale m_scale;
    int m_nLayout;
    int m_nDevice;
  };
  const Case arrCases[] = {
      {PixelScale{}, 7, 7},  {kTwo, 7, 14},         {kTwo, -3, -6},
      {kOneAndAHalf, 1, 2},  {kOneAndAHalf, 2, 3},  {kOneAndAHalf, 3, 5},
      {kOneAndAHalf, -1, -1}, {PixelScale::FromQuarters(5), 4, 5},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(c.m_scale.ToDevice(c.m_nLayout), c.m_nDevice) << c.m_scale.Quarters() << " " << c.m_nLayout;
    // The device pixel an edge maps to lies in the layout pixel it starts.
    EXPECT_EQ(c.m_scale.ToLayoutFloor(c.m_nDevice), c.m_nLayout);
    EXPECT_EQ(c.m_scale.ToLayoutCeil(c.m_nDevice), c.m_nLayout);
  }
  // Every device pixel belongs to exactly one layout pixel.
  for (int d = -20; d < 20; ++d) {
    const int v = kOneAndAHalf.ToLayoutFloor(d);
    EXPECT_LE(kOneAndAHalf.ToDevice(v), d);
    EXPECT_GT(kOneAndAHalf.ToDevice(v + 1), d);
  }
  EXPECT_EQ(kOneAndAHalf.Length(1), 2);
  EXPECT_EQ(kOneAndAHalf.Length(16), 24);
  EXPECT_EQ(kOneAndAHalf.Length(-16), -24);
  EXPECT_EQ(PixelScale::FromQuarters(5).Length(1), 1);
  EXPECT_EQ(PixelScale::FromQuarters(99).Quarters(), PixelScale::kMaxQuarters);
  EXPECT_EQ(CPixelImage::ForLayout(10, 4, kOneAndAHalf).Width(), 15);
  EXPECT_EQ(CPixelImage::ForLayout(10, 4, kOneAndAHalf).LayoutWidth(), 10);
}

TEST(ScaledPainter, ACharacterAtScaleTwoIsRasterisedLargerNotMadeOfDoubledPixels) {
  const std::string strChar = gbk::Text(u8"永");
  for (const CTextFont& font : {SongFont(16), TimesFont(16), SongFont(16, 700)}) {
    CPixelImage one(24, 24, kBg);
    CPainter(one).TextOut(4, 4, strChar, font, kInk);
    CPixelImage two = CPixelImage::ForLayout(24, 24, kTwo, kBg);
    CPainter(two).TextOut(4, 4, strChar, font, kInk);
    ASSERT_EQ(two.Width(), 48);
    EXPECT_NE(InkBounds(one), Rect{}) << "no ink at scale 1";
    // Drawn afresh at 32 pixels: edges at odd coordinates, which no doubled picture has.
    EXPECT_EQ(OddEdges(Doubled(one, 2)), 0);
    EXPECT_GT(OddEdges(two), 20);
    // In the same place the layout gives it, about twice as large.
    const Rect rcOne = InkBounds(one), rcTwo = InkBounds(two);
    EXPECT_NEAR(rcTwo.left, 2 * rcOne.left, 2);
    EXPECT_NEAR(rcTwo.top, 2 * rcOne.top, 2);
    EXPECT_NEAR(rcTwo.right, 2 * rcOne.right, 3);
    EXPECT_NEAR(rcTwo.bottom, 2 * rcOne.bottom, 3);
  }
}

TEST(ScaledPainter, TextKeepsTheLayoutsAdvancesAndItsUnderline) {
  // The pen moves by the layout's widths, so a line wraps and ends where it does at scale 1.
  const CTextFont font = TimesFont(20);
  const int nLayoutWidth = CFontEngine::Instance().TextWidth(font, "Wide text");
  CPixelImage two = CPixelImage::ForLayout(200, 40, kTwo, kBg);
  CPainter dc(two);
  dc.TextOut(0, 0, "Wide text", font, kInk);
  EXPECT_LE(InkBounds(two).right, 2 * nLayoutWidth + 2);
  EXPECT_GE(InkBounds(two).right, 2 * nLayoutWidth - 8);
  // A '&' prefix underlines with a line as thick as the scale.
  CPixelImage underlined = CPixelImage::ForLayout(60, 30, kTwo, kBg);
  CPainter(underlined).DrawText({0, 0, 60, 30}, "&W", font, kDtLeft | kDtSingleLine, kInk);
  int nRows = 0;
  for (int y = 0; y < underlined.Height(); ++y) {
    bool bFullRow = true;
    for (int x = 2; x < 20; ++x) bFullRow = bFullRow && underlined.GetPixel(x, y) == kInk;
    nRows += bFullRow ? 1 : 0;
  }
  EXPECT_EQ(nRows, 2);
}

TEST(ScaledPainter, LinesAreAsWideAsTheScaleWhereverTheyFallAndAreasMeetEdgeToEdge) {
  CPixelImage img = CPixelImage::ForLayout(20, 4, kOneAndAHalf, kBg);
  CPainter dc(img);
  // One-pixel columns at every place: each is two device pixels wide.
  for (int x : {1, 2, 5, 6}) {
    img.Fill(kBg);
    dc.FillRect({x, 0, x + 1, 4}, kInk);
    EXPECT_EQ(InkBounds(img).Width(), 2) << x;
  }
  // Two areas side by side leave no gap and share no pixel.
  img.Fill(kBg);
  dc.FillRect({0, 0, 7, 4}, 0x0000FF);
  dc.FillRect({7, 0, 13, 4}, 0x00FF00);
  for (int x = 0; x < kOneAndAHalf.ToDevice(13); ++x) EXPECT_NE(img.GetPixel(x, 3), kBg) << x;
  EXPECT_EQ(img.GetPixel(kOneAndAHalf.ToDevice(7) - 1, 0), 0x0000FFu);
  EXPECT_EQ(img.GetPixel(kOneAndAHalf.ToDevice(7), 0), 0x00FF00u);
  // A frame's rings are as thick as the scale makes a pixel.
  CPixelImage framed = CPixelImage::ForLayout(10, 10, kTwo, 0x123456);
  CPainter(framed).DrawEdge({0, 0, 10, 10}, kEdgeRaisedOuter);
  EXPECT_EQ(framed.GetPixel(5, 0), kColor3dLight);
  EXPECT_EQ(framed.GetPixel(5, 1), kColor3dLight);
  EXPECT_EQ(framed.GetPixel(5, 2), 0x123456u);
  EXPECT_EQ(framed.GetPixel(5, 19), kColor3dDarkShadow);
  EXPECT_EQ(framed.GetPixel(5, 18), kColor3dDarkShadow);
}

TEST(ScaledPainter, AScaleOneBitmapIsResampledSmoothlyAndMasksKeepHardEdges) {
  // Black and white halves: enlarged, the edge passes through greys.
  CPixelImage bitmap(4, 2, 0x000000);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) bitmap.SetPixel(x, y, 0xFFFFFF);
  CPixelImage img = CPixelImage::ForLayout(4, 2, kTwo, 0x808080);
  CPainter dc(img);
  dc.Blit(0, 0, 4, 2, bitmap, 0, 0);
  EXPECT_EQ(img.GetPixel(0, 0), 0x000000u);
  EXPECT_EQ(img.GetPixel(7, 3), 0xFFFFFFu);
  const Color edge = img.GetPixel(3, 1);
  EXPECT_GT(edge & 0xFF, 0x20u);
  EXPECT_LT(edge & 0xFF, 0xE0u);
  // Inverting with a mask stays all or nothing.
  img.Fill(0x000000);
  dc.StretchBlit({0, 0, 4, 2}, bitmap, {0, 0, 4, 2}, BlitOp::kSrcInvert);
  for (int x = 0; x < 8; ++x) {
    const Color c = img.GetPixel(x, 1);
    EXPECT_TRUE(c == 0x000000 || c == 0xFFFFFF) << x;
  }
  // A surface of the screen's own scale is copied pixel for pixel.
  CPixelImage surface = dc.CompatibleImage(4, 2, 0);
  for (int x = 0; x < 8; ++x) surface.SetPixel(x, 0, Rgb(x * 30, 0, 0));
  img.Fill(0);
  dc.Blit(0, 0, 4, 2, surface, 0, 0);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(img.GetPixel(x, 0), Rgb(x * 30, 0, 0));
}

class DamageLog : public IDamageSink {
 public:
  void OnDamage(const Rect& r) override { m_arr.push_back(r); }
  std::vector<Rect> m_arr;
};

TEST(ScaledPainter, ClipAndDamageAreInLayoutPixels) {
  CPixelImage screen = CPixelImage::ForLayout(40, 30, kOneAndAHalf, kBg);
  DamageLog log;
  // A window at (10, 5), visible in (10, 5)-(30, 25) of the screen.
  CPainter dc(screen, {10, 5}, {{10, 5, 30, 25}}, &log);
  dc.FillRect({-5, -5, 100, 100}, kInk);
  ASSERT_EQ(log.m_arr.size(), 1u);
  EXPECT_EQ(log.m_arr[0], (Rect{10, 5, 30, 25}));
  EXPECT_EQ(InkBounds(screen), (Rect{15, 8, 45, 38}));
  log.m_arr.clear();
  dc.TextOut(0, 0, "Ab", TimesFont(12), 0x00FF00);
  ASSERT_EQ(log.m_arr.size(), 1u);
  EXPECT_GE(log.m_arr[0].left, 10);
  EXPECT_LE(log.m_arr[0].right, 30);
}

TEST(ScaledPainter, ShapesAndLinesAreDrawnAtTheDevicesSize) {
  CPixelImage one(20, 20, kBg);
  CPixelImage two = CPixelImage::ForLayout(20, 20, kTwo, kBg);
  const Color fill = 0x0000FF;
  CPainter(one).Ellipse({2, 2, 18, 18}, {1, kInk}, &fill);
  CPainter(two).Ellipse({2, 2, 18, 18}, {1, kInk}, &fill);
  EXPECT_EQ(InkBounds(two), (Rect{4, 4, 36, 36}));
  EXPECT_EQ(InkBounds(one), (Rect{2, 2, 18, 18}));
  EXPECT_GT(OddEdges(two), 0) << "a round outline, not a doubled one";
  // A slope steps by one device pixel at a time.
  CPixelImage line = CPixelImage::ForLayout(20, 20, kTwo, kBg);
  CPainter(line).DrawLine({0, 0}, {10, 5}, {1, kInk});
  EXPECT_EQ(line.GetPixel(0, 0), kInk);
  EXPECT_EQ(line.GetPixel(21, 11), kInk);
  EXPECT_GT(OddEdges(line), 0);
}

}  // namespace
