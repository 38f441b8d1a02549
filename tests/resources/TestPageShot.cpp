// A test page made of the resources the way the screens use them: caption,
// menu bar with a highlighted item, a guided-practice keyboard with key
// windows in their looks, the hands with a marker, the countdown panel and
// the settings controls. Written to a PNG in the build directory, for a look.
#include <gtest/gtest.h>

#include <string>

#include "CGbk.h"
#include "CImageCodec.h"
#include "CPainter.h"
#include "CResourceRegistry.h"
#include "KeyTableFixture.h"

namespace {

// Composes two sample screens in memory from the resources, saves them as PNG files and fails if a
// picture is missing or a file can't be written. The helpers load pictures by number and draw
// through a CPainter, whose origin makes coordinates relative to a bar, page or box and whose clip
// rectangle is given in screen coordinates. Several painters work on the same screen image, so
// later drawing covers or inverts earlier drawing and the order of calls matters. Apart from one
// pixel of the J key, the look itself is left to the eye.
constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr Color kPage = Rgb(0x53, 0x53, 0x96);

// Draws the picture unscaled. A failed ASSERT leaves just this helper, so the caller goes on
// drawing and the test still counts as failed.
void DrawBitmap(CPainter& p, int nId, int x, int y) {
  const std::optional<CPixelImage> img = resources::LoadBitmap(nId);
  ASSERT_TRUE(img.has_value()) << nId;
  p.Blit(x, y, img->Width(), img->Height(), *img, 0, 0);
}

// Scales the whole picture into rc. With kSrcInvert it is XORed onto what is already there, so the
// content to be highlighted has to be drawn first.
void StretchBitmap(CPainter& p, int nId, const Rect& rc, BlitOp op = BlitOp::kSrcCopy) {
  const std::optional<CPixelImage> img = resources::LoadBitmap(nId);
  ASSERT_TRUE(img.has_value()) << nId;
  p.StretchBlit(rc, *img, {0, 0, img->Width(), img->Height()}, op);
}

void DrawCaption(CPainter& p) {
  p.FillRect({0, 20, kScreenW, kScreenH}, Rgb(0x64, 0x7B, 0xF4));
  p.FillRect({0, 0, kScreenW, 20}, Rgb(0x83, 0x56, 0xBE));
  p.DrawEdge({0, 0, kScreenW, 20}, kEdgeSunkenInner);
  DrawBitmap(p, 300, kScreenW - 40, 2);
  p.TextOut(40, 2, "Dactyra V3.00- user: Li", TimesFont(16, 300), Rgb(0x9B, 0xFF, 0x9B));
  const std::optional<CPixelImage> icon = imagecodec::LoadBmpFile(DACTYRA_CAPTION_ICON_FILE);
  ASSERT_TRUE(icon.has_value());
  // The file holds two 18 x 18 halves: the mask on the left, the picture on the right. AND first
  // blackens the icon's shape, then XOR puts the picture into the black; in the other order the
  // mask would wipe out the picture.
  p.StretchBlit({1, 1, 20, 20}, *icon, {0, 0, 18, 18}, BlitOp::kSrcAnd);
  p.StretchBlit({1, 1, 20, 20}, *icon, {18, 0, 36, 18}, BlitOp::kSrcInvert);
}

void DrawMenuBar(CPixelImage& screen, int nSelected) {
  const Rect rcBar{10, 25, kScreenW - 5, 65};
  CPainter p(screen, {rcBar.left, rcBar.top}, {rcBar});
  const int w = rcBar.Width(), h = rcBar.Height();
  p.FillRect({0, 0, w, h}, kPage);
  const char8_t* const szItems[] = {u8"基础知识", u8"指法练习", u8"自由练习", u8"练习成绩", u8"修改参数", u8"进入五笔练习"};
  const std::optional<CPixelImage> item = resources::LoadBitmap(348);
  ASSERT_TRUE(item.has_value());
  for (int i = 0; i < 6; ++i) {
    // A fresh copy for each item keeps the previous label from showing under the next one.
    CPixelImage surface = *item;
    CPainter(surface).DrawText({0, 5, 120, 30}, gbk::Text(szItems[i]), SongFont(16, 600),
                               kDtCenter | kDtVCenter | kDtWordBreak, 0xFFFFFF);
    // Takes just the top-left 120 x 30 of the 290 x 92 picture, without scaling.
    p.Blit(5 + 120 * i, 5, 120, 30, surface, 0, 0);
  }
  p.DrawEdge({0, 0, w, h}, kEdgeRaisedOuter);
  p.DrawEdge({5, 5, w - 5, h - 5}, kEdgeSunkenInner);
  // Comes last so that label and edge are inverted along with the background. Item 1 covers x from
  // 125 to 245.
  StretchBitmap(p, 374, {5 + 120 * nSelected, 5, 125 + 120 * nSelected, 35}, BlitOp::kSrcInvert);
}

// Picks one key or two for each special look, so that all four looks appear on a single keyboard.
int LookOf(const KeyRow& k) {
  const std::string name = k.m_szName;
  if (name == "J") return k.m_nNext;
  if (name == "K") return k.m_nWrong;
  if (name == "A" || name == "left Shift") return k.m_nPressed;
  return k.m_nNormal;
}

void DrawCountdown(CPainter& p, const Rect& rc) {
  const std::optional<CPixelImage> bg = resources::LoadBitmap(390);
  ASSERT_TRUE(bg.has_value());
  // The source has the panel's own size, so the picture is cropped and not scaled: a 140 x 143
  // panel shows the top 143 of its 160 rows.
  p.StretchBlit(rc, *bg, {0, 0, rc.Width(), rc.Height()});
  p.DrawEdge(rc, kEdgeRaisedOuter);
  p.DrawEdge({rc.left + 6, rc.top + 8, rc.right - 6, rc.bottom - 8}, kEdgeSunkenInner);
  p.Ellipse({rc.left + 10, rc.top + 10, rc.right - 8, rc.top + 67}, {2, Rgb(0x5A, 0x34, 0x1E)}, nullptr,
            PenMix::kMergeNotPen);
  const int cx = (rc.left + rc.right + 1) / 2, cy = rc.top + 38;
  // The two points only give directions from the centre. (866, -500) is 1000 pixels away towards
  // two o'clock, and (0, -1000) points to twelve.
  p.Pie({rc.left + 11, rc.top + 11, rc.right - 10, rc.top + 65}, {cx + 866, cy - 500}, {cx, cy - 1000},
        {1, 0x000000}, kPage);
  p.DrawText({rc.left + 16, rc.top + 73, rc.right - 10, rc.top + 100}, gbk::Text(u8"剩余时间"), SongFont(26, 300),
             kDtWordBreak, Rgb(0x69, 0xFF, 0x37));
  p.DrawText({rc.left + 36, rc.top + 103, rc.right - 10, rc.top + 128}, " 4:30", ArialBoldFont(30, 300),
             kDtWordBreak, Rgb(0xFF, 0xFF, 0x00));
}

void DrawSettingsControls(CPainter& p, int x0, int y0) {
  const char8_t* const szLabels[] = {u8"菜单 音效:", u8"练习 音效:", u8"练习 时间:"};
  for (int i = 0; i < 3; ++i) {
    const int y = y0 + i * 40;
    // The dark copy, 4 pixels right and down, goes first so that the light text lies over its own
    // shadow.
    p.TextOut(x0 + 4, y + 4, gbk::Text(szLabels[i]), SongFont(20, 300), Rgb(0x19, 0x0F, 0x0F));
    p.TextOut(x0, y, gbk::Text(szLabels[i]), SongFont(20, 300), Rgb(0xFA, 0xC8, 0xFE));
  }
  // These rectangles have the size of their pictures, so nothing is scaled; 399, for example, goes
  // into 60 x 30.
  StretchBitmap(p, 394, {x0 + 120, y0, x0 + 176, y0 + 30});
  StretchBitmap(p, 393, {x0 + 120, y0 + 40, x0 + 176, y0 + 70});
  StretchBitmap(p, 395, {x0 + 110, y0 + 80, x0 + 140, y0 + 110});
  StretchBitmap(p, 397, {x0 + 142, y0 + 80, x0 + 172, y0 + 110});
  StretchBitmap(p, 399, {x0 + 110, y0 + 120, x0 + 170, y0 + 150});
  StretchBitmap(p, 352, {x0 + 20, y0 + 112, x0 + 70, y0 + 162});
}

// The exercise list: background 390, items in Times New Roman, the second
// one highlighted with 372.
void DrawExerciseList(CPixelImage& screen, const Rect& rcScreen) {
  CPainter p(screen, {rcScreen.left, rcScreen.top}, {rcScreen});
  const int w = rcScreen.Width(), h = rcScreen.Height();
  const std::optional<CPixelImage> bg = resources::LoadBitmap(390);
  ASSERT_TRUE(bg.has_value());
  CPixelImage surface = *bg;
  const char* const szItems[] = {"1: Keys", "2: Guided", "3: Sentences", "4: Skill", "5: Game", "Back"};
  for (int i = 0; i < 6; ++i) {
    // Row i starts at 20 + 20 * i, so the second item's row runs from 40 to 60, the same rows the
    // highlight below covers. Changing one spacing means changing the other.
    CPainter(surface).DrawText({15 + 10, 20 + 20 * i + 3, 15 + w - 30, 40 + 20 * i}, szItems[i], TimesFont(15, 300),
                               kDtVCenter, Rgb(0xFF, 0xC8, 0x96));
  }
  p.Blit(0, 0, w, h, surface, 0, 0);
  p.DrawEdge({0, 0, w, h}, kEdgeRaisedOuter);
  p.DrawEdge({6, 8, w - 6, h - 8}, kEdgeSunkenInner);
  // XORed after the text is in place, so the letters change colour with the bar.
  StretchBitmap(p, 372, {15, 40, 15 + w - 30, 60}, BlitOp::kSrcInvert);
}

TEST(TestPageShot, ComposesAndSaves) {
  CPixelImage screen(kScreenW, kScreenH);
  {
    CPainter p(screen);
    DrawCaption(p);
  }
  DrawMenuBar(screen, 1);

  const Rect rcPage{10, 65, kScreenW - 5, kScreenH - 5};
  // From here coordinates count from the page's corner at (10, 65), and drawing is clipped to the
  // page.
  CPainter page(screen, {rcPage.left, rcPage.top}, {rcPage});
  // W and H are the screen's size, not the page's, although the results are used as page
  // coordinates. L is (800 - 520) / 2 = 140.
  const int W = kScreenW, H = kScreenH, L = (W - 520) / 2;
  page.FillRect({0, 0, rcPage.Width(), rcPage.Height()}, kPage);
  page.DrawEdge({0, 0, rcPage.Width(), rcPage.Height()}, kEdgeRaisedOuter);
  page.DrawEdge({5, 5, rcPage.Width() - 5, rcPage.Height() - 5}, kEdgeSunkenInner);

  // Guided practice: the keyboard with its Q key at (L - 20, H - 413).
  const int ox = L - 20, oy = H - 413;
  // The keyboard picture goes down before the keys, which would otherwise be covered.
  DrawBitmap(page, 129, ox - 50, oy - 33);
  for (const KeyRow& k : kKeyTable) {
    StretchBitmap(page, LookOf(k), Rect{k.m_nLeft, k.m_nTop, k.m_nRight, k.m_nBottom}.Offset(ox, oy));
  }
  // The finger view below it, marker on the right index finger (for J).
  const Rect rcHands{L - 20, H - 263, L + 330, H - 100};
  {
    CPainter hands(screen, {rcPage.left + rcHands.left, rcPage.top + rcHands.top},
                   {Rect{0, 0, rcHands.Width(), rcHands.Height()}.Offset(rcPage.left + rcHands.left,
                                                                          rcPage.top + rcHands.top)});
    // Stretched to 354 pixels in a window 350 wide, so the clip cuts off the last four columns.
    StretchBitmap(hands, 359, {0, 0, rcHands.Width() + 4, rcHands.Height()});
    const std::optional<CPixelImage> marker = resources::LoadBitmap(360);
    ASSERT_TRUE(marker.has_value());
    hands.Blit(247, 31, 21, 21, *marker, 0, 0, BlitOp::kSrcInvert);
  }
  DrawCountdown(page, {W - 175 - 20, 15, W - 35 - 20, 158});
  DrawSettingsControls(page, W - 300, 330);
  // DrawExerciseList makes its own painter on the screen, so the page rectangle is moved to screen
  // coordinates first: (605, 165) becomes (615, 230).
  DrawExerciseList(screen, Rect{W - 195, 165, W - 55, 318}.Offset(rcPage.left, rcPage.top));
  DrawBitmap(page, 361, rcPage.Width() - 80, rcPage.Height() - 80);

  const std::string path = std::string(DACTYRA_TEST_SHOT_DIR) + "/resources_test_page.png";
  ASSERT_TRUE(imagecodec::SaveImageFile(screen, path)) << path;

  // The J key window shows green where the learner looks next.
  const Color j = screen.GetPixel(rcPage.left + ox + 207 + 15, rcPage.top + oy + 32 + 4);
  EXPECT_GT(GreenOf(j), RedOf(j) + 30);
}

}  // namespace

namespace {

// The welcome dialog's picture with its title and body drawn as the dialog
// draws them, and the splash beside it.
TEST(TestPageShot, WelcomeAndSplash) {
  CPixelImage screen(kScreenW, kScreenH, Rgb(0x64, 0x7B, 0xF4));
  CPainter p(screen);
  const Rect rcDialog{0, 0, 572, 370};
  const std::optional<CPixelImage> welcome = resources::LoadBitmap(296);
  ASSERT_TRUE(welcome.has_value());
  // Copies the top-left 572 x 370 of the 640 x 480 picture, cropped and not squeezed.
  p.Blit(0, 0, rcDialog.right, rcDialog.bottom, *welcome, 0, 0);
  const std::string title = gbk::Text(u8"欢迎使用Dactyra");
  const std::string body = gbk::Text(
      u8"易学、好用\r\n这是一个练习打字的软件，本软件分为两部分：\r\n1.英文指法练习 (100课)\r\n2.中文五笔打字练习 "
      u8"(100课)\r\n第一部分提供了详细完善的指法课程练习，通过课程的练习可以使你轻松的的学会盲打；");
  // Title and body are each drawn twice, the dark copy 2 pixels right and down first, as a shadow
  // under the coloured text.
  p.DrawText({22, 27, rcDialog.right - 18, 62}, title, SongFont(28, 300), kDtWordBreak, Rgb(0x14, 0x14, 0x14));
  p.DrawText({20, 25, rcDialog.right - 20, 60}, title, SongFont(28, 300), kDtWordBreak, Rgb(0x80, 0x9B, 0xEC));
  p.DrawText({22, 72, rcDialog.right - 18, rcDialog.bottom - 38}, body, SongFont(21, 300), kDtWordBreak,
             Rgb(0x14, 0x14, 0x14));
  p.DrawText({20, 70, rcDialog.right - 20, rcDialog.bottom - 40}, body, SongFont(21, 300), kDtWordBreak,
             Rgb(0xE6, 0xC8, 0xFE));
  DrawBitmap(p, 357, 20, 420);

  // The lesson-finished box: 390 stretched to the box, its two lines over it.
  const Rect rcBox{540, 430, 540 + 250, 430 + 125};
  CPainter box(screen, {rcBox.left, rcBox.top}, {rcBox});
  const int w = rcBox.Width(), h = rcBox.Height(), half = h / 2;
  const std::optional<CPixelImage> bg = resources::LoadBitmap(390);
  ASSERT_TRUE(bg.has_value());
  // Uses the full width but just h rows of the picture, so it is widened from 140 to 250 pixels
  // while its 125 rows keep their height.
  box.StretchBlit({0, 0, w, h}, *bg, {0, 0, bg->Width(), h});
  box.DrawEdge({0, 0, w, h}, kEdgeRaisedOuter);
  box.DrawEdge({10, 12, w - 10, h - 12}, kEdgeSunkenInner);
  const std::string over = "Class is Over!!\r\nPress Enter To Next";
  box.DrawText({20, half - 36, w - 20, h - 20}, over, TimesFont(26, 600), kDtCenter | kDtVCenter, Rgb(0x0A, 0x1E, 0x0A));
  box.DrawText({18, half - 38, w - 22, h - 22}, over, TimesFont(26, 600), kDtCenter | kDtVCenter, Rgb(0xDC, 0xF0, 0x78));
  const std::string path = std::string(DACTYRA_TEST_SHOT_DIR) + "/resources_welcome.png";
  ASSERT_TRUE(imagecodec::SaveImageFile(screen, path)) << path;
}

}  // namespace
