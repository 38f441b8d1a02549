// Clipping, uncovering, the desktop colour, the caret and screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "CImageCodec.h"
#include "CoreTestSupport.h"

using Log = std::vector<std::string>;

namespace {
constexpr Color kDesktop = Rgb(0x3A, 0x6E, 0xA5);
}

// The point 150,150 belongs to both kid and dlg, and the child's fill must stop there because the
// dialog lies above. Clipping to the child keeps 250,50 in main's colour.
TEST(Screen, DrawingOutsidePaintStaysBelowWindowsAbove) {
  CHeadlessSession s;
  Log log;
  CProbe main("main", log, 0x111111), kid("kid", log, 0x222222), dlg("dlg", log, 0x333333);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  kid.CreateChild(&main, {0, 0, 200, 200}, 1);
  dlg.CreatePopup({100, 100, 250, 250}, &main);
  CPainter dc = kid.GetPainter();
  dc.FillRect({0, 0, 200, 200}, 0xABCDEF);
  EXPECT_EQ(s.Pixel(50, 50), 0xABCDEFu);
  EXPECT_EQ(s.Pixel(150, 150), 0x333333u);  // the dialog is not drawn over
  EXPECT_EQ(s.Pixel(250, 50), 0x111111u);   // outside the child
  // A parent's drawing leaves its children alone.
  CPainter dcMain = main.GetPainter();
  dcMain.FillRect({0, 0, 300, 300}, 0x444444);
  EXPECT_EQ(s.Pixel(50, 50), 0xABCDEFu);
  EXPECT_EQ(s.Pixel(250, 50), 0x444444u);
}

TEST(Screen, WhatAVanishedWindowUncoversIsRepainted) {
  CHeadlessSession s("wait 1");
  Log log;
  CProbe main("main", log, 0x111111), dlg("dlg", log, 0x333333), kid("kid", log, 0x222222);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  kid.CreateChild(&main, {0, 0, 120, 120}, 1);
  dlg.CreatePopup({100, 100, 400, 400}, &main);
  main.m_onCommand = [&](int) { dlg.DestroyWindow(); };
  main.PostCommand(1);
  // Drops the lines logged while the windows were created, so that the paints checked below come
  // from the uncovering alone.
  log.clear();
  s.Run();
  // This point was under the dialog and belongs to kid, which is painted after its parent; in the
  // other order main would cover it.
  EXPECT_EQ(s.Pixel(110, 110), 0x222222u);
  EXPECT_EQ(s.Pixel(200, 200), 0x111111u);
  EXPECT_EQ(s.Pixel(350, 350), kDesktop);  // nothing else there: the desktop
  EXPECT_EQ(Having(log, "paint"), (Log{"main paint", "kid paint"}));
}

TEST(Screen, MovingAWindowRepaintsItAndWhatItLeft) {
  CHeadlessSession s("wait 1");
  Log log;
  CProbe main("main", log, 0x111111);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  // The rectangle holds edges and not a size: the window now spans x from 100 to 400 and y from 0
  // to 20. Of the points checked, 50,10 and 150,100 were in the old square and are outside the new
  // one.
  main.m_onCommand = [&](int) { main.SetWindowPos({100, 0, 400, 20}); };
  main.PostCommand(1);
  s.Run();
  EXPECT_EQ(s.Pixel(50, 10), kDesktop);
  EXPECT_EQ(s.Pixel(150, 10), 0x111111u);
  EXPECT_EQ(s.Pixel(150, 100), kDesktop);
  EXPECT_EQ(main.GetScreenRect(), (Rect{100, 0, 400, 20}));
}

// The dialog was created later and so covers 150,150 at first. Raising main to the topmost band
// must bring it above and repaint it there.
TEST(Screen, TopmostBandStaysAboveNormalWindows) {
  CHeadlessSession s("wait 1");
  Log log;
  CProbe main("main", log, 0x111111), dlg("dlg", log, 0x333333);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  dlg.CreatePopup({100, 100, 200, 200}, nullptr);
  main.m_onCommand = [&](int) { main.SetTopmost(true); };
  main.PostCommand(1);
  s.Run();
  EXPECT_TRUE(main.IsTopmost());
  EXPECT_EQ(s.Pixel(150, 150), 0x111111u);
}

// The waits add up to shots at 100, 600, 1130, 1230 and 1330 ms. The caret is expected on at 100,
// off at 600 and on again at 1130, however often the window under it is repainted.
TEST(Screen, CaretBlinksAsAnOverlayThatRedrawsDoNotSmear) {
  CTempDir dir;
  std::string script;
  for (const char* step : {"wait 100", "shot 0100.bmp", "wait 500", "shot 0600.bmp", "wait 530", "shot 1130.bmp",
                           "wait 100", "shot 1230.png", "wait 100", "shot 1330.bmp"})
    script += std::string(step) + "\n";
  std::string cwd = std::filesystem::current_path().string();
  // The script names its shots without a folder, so they land in the current one. It is put back
  // after the run, and the images are then read through full paths.
  std::filesystem::current_path(dir.Path());
  CHeadlessSession s(script);
  Log log;
  CProbe main("main", log, 0x000000);
  main.CreatePopup({0, 0, 100, 100}, nullptr);
  main.CreateCaret(2, 10);
  main.SetCaretPos(10, 20);
  main.ShowCaret();
  main.SetTimer(1, 40);  // repaints underneath all the time
  main.m_onTimer = [&](int) {
    main.Invalidate();
    // The timer runs every 40 ms and 32 * 40 = 1280, so this moment is hit exactly, 50 ms ahead of
    // the last shot.
    if (s.Now() == 1280) main.HideCaret();
  };
  s.Run();
  std::filesystem::current_path(cwd);
  auto at = [&](const char* name, int x, int y) {
    auto img = imagecodec::LoadBmpFile(dir.File(name));
    // The fallback colour is neither the caret's nor the window's, so a shot that is missing or
    // cannot be read fails the checks.
    return img ? img->GetPixel(x, y) : 0x123456u;
  };
  EXPECT_EQ(at("0100.bmp", 10, 20), 0xFFFFFFu);
  // A caret of 2 by 10 at 10,20 covers x 10 to 11 and y 20 to 29. This is its last pixel, and
  // 12,20 is the first one beside it.
  EXPECT_EQ(at("0100.bmp", 11, 29), 0xFFFFFFu);
  EXPECT_EQ(at("0100.bmp", 12, 20), 0x000000u);
  EXPECT_EQ(at("0600.bmp", 10, 20), 0x000000u);
  EXPECT_EQ(at("1130.bmp", 10, 20), 0xFFFFFFu);
  // A PNG signature alone takes 8 bytes, so the file must hold more than that.
  EXPECT_TRUE(std::filesystem::file_size(dir.File("1230.png")) > 8);
  EXPECT_EQ(at("1330.bmp", 10, 20), 0x000000u);  // hidden
  EXPECT_EQ(main.m_nPaints > 20, true);
}

TEST(Screen, CaretGoesWithItsOwner) {
  CHeadlessSession s;
  Log log;
  CProbe main("main", log, 0x000000), field("field", log, 0x000000);
  main.CreatePopup({0, 0, 100, 100}, nullptr);
  field.CreateChild(&main, {0, 0, 50, 50}, 1);
  field.CreateCaret(2, 10);
  field.ShowCaret();
  // The command waits in the queue until Run, so setting its handler on the next line is early
  // enough.
  field.PostCommand(1);
  field.m_onCommand = [&](int) { field.DestroyWindow(); };
  s.Run();
  EXPECT_EQ(s.Pixel(0, 0), 0x000000u);
}

// The handler destroys the window and queues the reading of a pixel. If the work ran at once it
// could still find main's colour; after the present it must find the desktop's.
TEST(Screen, WorkQueuedForAfterThePresentFindsTheScreenShowingWhatCameBefore) {
  CHeadlessSession s("wait 100");
  Log log;
  CProbe main("main", log, 0x111111);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  std::vector<Color> arrSeen;
  main.m_onCommand = [&](int) {
    main.DestroyWindow();
    s.Desk().RunAfterPresent([&] { arrSeen.push_back(s.Pixel(150, 150)); });
  };
  main.PostCommand(1);
  s.Run();
  EXPECT_EQ(arrSeen, (std::vector<Color>{kDesktop}));

  // What is left when the desktop goes still runs.
  bool bRan = false;
  // Queued when the loop is over, so no later present will pick it up; ending the session has to
  // run it.
  s.Desk().RunAfterPresent([&] { bRan = true; });
  s.End();
  EXPECT_TRUE(bRan);
}
