// The screens before the main window in the whole program, run headless
// through its script driver: a message box stands above the splash picture
// with the keyboard, the cursor is the splash's wait only while it loads and
// then each window's own, and a small screen is refused with its size on
// standard error.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "platform/gfx/CPainter.h"

namespace {

class StartScreens : public CProgramRun {};

constexpr std::uint64_t kFirstScreenHash = 17620607546556401586ull;

TEST_F(StartScreens, AMissingCodeTableIsReportedInABoxAboveTheSplashThatTakesTheKeys) {
  UseContentWithout("wb/wb.kxt");
  ASSERT_EQ(RunScript("wait 100\nshot box.bmp\nkey RETURN\nwait 100\nshot after.bmp\n"), 1);
  // The box, and standard error, name the file by the full path tried.
  const std::string strMessage = (m_dir / "content/wb/wb.kxt").string() + " was not found.";
  EXPECT_EQ(Trace("msgbox"), (std::vector<std::string>{strMessage}));
  EXPECT_NE(ReadFile("output.txt").find(strMessage + "\n"), std::string::npos) << ReadFile("output.txt");
  // The box's grey face in the middle of the screen, where the splash lies.
  const CPixelImage box = ShotOrFail("box.bmp");
  EXPECT_GT(CountColour(box, {462, 360, 562, 390}, kColor3dFace), 1500);
  // Enter went to the box: the program ended before the second shot.
  EXPECT_FALSE(Exists("after.bmp"));
}

// FNV-1a over the pixels, row by row.
std::uint64_t PixelHash(const CPixelImage& img) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      for (int k = 0; k < 4; ++k) h = (h ^ ((img.GetPixel(x, y) >> (8 * k)) & 0xFF)) * 0x100000001B3ull;
  return h;
}

TEST_F(StartScreens, TheFirstScreenIsPixelForPixelWhatItWas) {
  // The welcome box on the desktop colour as the program has drawn it since
  // before its start-up was reordered (the fonts, texts and pictures made
  // ready on a second thread). A change to the box's art changes this too,
  // and did the wrap that keeps a line from starting with a comma ("…提示等，"
  // ends a line, "让你完全掌握五笔！！" starts the next).
  ASSERT_EQ(RunScript("wait 100\nshot first.bmp\n"), 0);
  const CPixelImage first = ShotOrFail("first.bmp");
  EXPECT_EQ(PixelHash(first), kFirstScreenHash) << "the first screen is in " << (m_dir / "first.bmp").string();
}

TEST_F(StartScreens, TheWaitCursorLastsOnlyWhileTheSplashIsUp) {
  // The welcome box; then the name box, its name field and the space below it.
  ASSERT_EQ(RunScript("wait 100\nmove 512 300\nkey RETURN\nwait 100\nmove 500 391\nmove 500 460\n"
                      "type Li\nkey RETURN\nwait 100\nmove 500 400\n"),
            0);
  EXPECT_EQ(Trace("cursor"), (std::vector<std::string>{"wait", "arrow", "ibeam", "arrow"}));
}

TEST_F(StartScreens, AWindowWithoutACursorOfItsOwnShowsItsContainersOnce) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nExercise = 3;
  });
  // Sentence practice: the echo pad's I-beam, then the typing line above it
  // and the statistics at the right, which show the page's arrow.
  ASSERT_EQ(Run("move 300 650\nmove 300 300\nmove 900 300\nmove 300 640\n"), 0);
  EXPECT_EQ(Trace("cursor"), (std::vector<std::string>{"wait", "arrow", "ibeam", "arrow", "ibeam"}));
}

TEST_F(StartScreens, AScreenBelow800By600SaysItsSizeAndTheOptionThatWorksOnStandardError) {
  ASSERT_EQ(RunScript("key RETURN\n", "640x480"), 1);
  EXPECT_EQ(Trace("msgbox").size(), 1u);
  EXPECT_NE(ReadFile("output.txt").find("the screen is 640x480, smaller than 800x600 (try --screen 800x600)\n"),
            std::string::npos)
      << ReadFile("output.txt");
}

}  // namespace
