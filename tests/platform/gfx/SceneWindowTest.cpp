// A window that draws one of everything the program draws, run through the
// headless desktop and its script driver; the script's screenshot is then
// checked where a drawing rule fixes the pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "CDesktop.h"
#include "CFontEngine.h"
#include "CGbk.h"
#include "CHeadlessBackend.h"
#include "CImageCodec.h"
#include "CScriptDriver.h"
#include "CWindow.h"

namespace {

constexpr Color kPage = 0x535396;
constexpr Color kPieBrush = 0x00C000;
constexpr Color kIconInk = 0xFF0000;

class CSceneWindow : public CWindow {
 protected:
  void OnPaint(CPainter& dc) override {
    const Rect rc = GetClientRect();
    dc.FillRect(rc, kPage);
    dc.DrawEdge(rc, kEdgeRaisedOuter | kEdgeSunkenInner);
    static const std::string song = gbk::Text(u8"中文宋体");
    static const std::string title = gbk::Text(u8"五笔练习 Wubi");
    dc.TextOut(10, 10, song, SongFont(16), 0xFFFFFF);
    dc.TextOut(10, 30, title, SongFont(26, 600), 0xFAC8FE);
    dc.TextOut(10, 62, "Times New Roman", TimesFont(30), 0xFFC896);
    dc.TextOut(10, 96, "12:34", ArialBoldFont(30), 0xFFFF00);
    dc.DrawText({200, 10, 390, 60}, gbk::Text(u8"练习成绩 results"), SongFont(16), kDtWordBreak | kDtCenter, 0xE6C8FE);
    // A quarter pie: from the ray to the right counter-clockwise to the ray up.
    dc.Pie({200, 100, 260, 160}, {1230, 130}, {230, -870}, {1, 0x000000}, kPieBrush);
    // The masked icon: an 18 x 18 mask (white keeps, black clears) beside its picture.
    CPixelImage file(36, 18, 0xFFFFFF);
    for (int y = 0; y < 18; ++y)
      for (int x = 18; x < 36; ++x) file.SetPixel(x, y, 0);
    for (int y = 4; y < 14; ++y) {
      for (int x = 4; x < 14; ++x) {
        file.SetPixel(x, y, 0);
        file.SetPixel(18 + x, y, kIconInk);
      }
    }
    dc.StretchBlit({300, 100, 319, 119}, file, {0, 0, 18, 18}, BlitOp::kSrcAnd);
    dc.StretchBlit({300, 100, 319, 119}, file, {18, 0, 36, 18}, BlitOp::kSrcInvert);
  }
};

std::filesystem::path TempDir() {
  auto dir = std::filesystem::temp_directory_path() / ("gfx_scene_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

bool HasInk(const CPixelImage& img, const Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (img.GetPixel(x, y) != kPage) return true;
  return false;
}

TEST(SceneWindow, HeadlessScreenshotShowsEveryDrawing) {
  const auto dir = TempDir();
  const std::string bmp = (dir / "scene.bmp").string();
  const std::string png = (dir / "scene.png").string();
  auto pDriver = std::make_unique<CScriptDriver>();
  pDriver->LoadText("shot " + bmp + "\nshot " + png + "\nquit\n");
  CHeadlessBackend backend({400, 200}, std::move(pDriver));
  {
    CDesktop desk(backend);
    CSceneWindow wnd;
    ASSERT_TRUE(wnd.CreatePopup({0, 0, 400, 200}, nullptr));
    desk.SetMainWindow(&wnd);
    desk.RunMessageLoop();
  }
  EXPECT_FALSE(backend.HadScriptErrors());
  ASSERT_GT(std::filesystem::file_size(png), 400u * 200u * 3u);
  auto shot = imagecodec::LoadBmpFile(bmp);
  ASSERT_TRUE(shot.has_value());
  const CPixelImage& s = *shot;

  // Edges: raised outer, then sunken inner.
  EXPECT_EQ(s.GetPixel(0, 0), kColor3dLight);
  EXPECT_EQ(s.GetPixel(399, 199), kColor3dDarkShadow);
  EXPECT_EQ(s.GetPixel(1, 1), kColor3dDarkShadow);
  EXPECT_EQ(s.GetPixel(398, 198), kColor3dLight);
  EXPECT_EQ(s.GetPixel(2, 2), kPage);

  // Text: ink inside each cell and none just past its end.
  const int zh = CFontEngine::Instance().TextWidth(SongFont(16), gbk::Text(u8"中文宋体"));
  EXPECT_EQ(zh, 64);
  EXPECT_TRUE(HasInk(s, {10, 10, 10 + zh, 26}));
  EXPECT_FALSE(HasInk(s, {10 + zh + 1, 10, 10 + zh + 20, 26}));
  EXPECT_TRUE(HasInk(s, {10, 30, 150, 56}));
  EXPECT_TRUE(HasInk(s, {10, 62, 200, 92}));
  EXPECT_TRUE(HasInk(s, {10, 96, 90, 126}));
  EXPECT_TRUE(HasInk(s, {200, 10, 390, 26}));

  // The pie: brush in the upper-right quarter only, outlined in black.
  EXPECT_EQ(s.GetPixel(245, 115), kPieBrush);
  EXPECT_EQ(s.GetPixel(215, 115), kPage);
  EXPECT_EQ(s.GetPixel(245, 145), kPage);
  EXPECT_EQ(s.GetPixel(240, 129), 0x000000u);  // the horizontal radius

  // The icon: its ink where the mask was black, the page elsewhere.
  EXPECT_EQ(s.GetPixel(309, 109), kIconInk);
  EXPECT_EQ(s.GetPixel(301, 101), kPage);
  EXPECT_EQ(s.GetPixel(319, 119), kPage);
  std::filesystem::remove_all(dir);
}

}  // namespace
