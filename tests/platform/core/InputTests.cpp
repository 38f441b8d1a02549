// Focus, capture, mouse routing, double clicks, activation and modal loops.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using Log = std::vector<std::string>;

// The handler runs inside list.SetFocus, so the second change of focus is nested in the first:
// page loses it, list gains it, list loses it, page gains it, and then the outer call returns.
TEST(Focus, HandedStraightBackFromOnSetFocus) {
  CHeadlessSession s("key A");
  Log log;
  CProbe top("top", log), page("page", log), list("list", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  page.CreateChild(&top, {0, 0, 100, 100}, 134);
  list.CreateChild(&page, {0, 0, 50, 50}, 150);
  page.SetFocus();
  list.m_onSetFocus = [&](CWindow*) { page.SetFocus(); };
  log.clear();
  // The return value is the window that had the focus before the call. After the handler has run,
  // page is also the one that holds it again.
  EXPECT_EQ(list.SetFocus(), &page);
  EXPECT_EQ(CWindow::GetFocus(), &page);
  EXPECT_EQ(Having(log, "focus"),
            (Log{"page killfocus to list", "list setfocus from page", "list killfocus to page", "page setfocus from list"}));
  // The script is not played before this, so the key meets the focus as the nested calls left it:
  // with page.
  s.Run();
  EXPECT_EQ(Filter(log, "page key"), (Log{"page keydown 65", "page keyup 65"}));
  EXPECT_EQ(Filter(log, "page char"), (Log{"page char 97"}));
}

// Both handlers hand the focus on from within SetFocus, so the whole exchange happens inside the
// single call on a. Which of the two ends up with the focus is left open; what counts is that the
// call returns after fewer than 20 changes.
TEST(Focus, TwoWindowsThatKeepHandingItOverDoNotRecurseForever) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log), a("a", log), b("b", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  a.CreateChild(&top, {0, 0, 10, 10}, 1);
  b.CreateChild(&top, {10, 0, 20, 10}, 2);
  a.m_onSetFocus = [&](CWindow*) { b.SetFocus(); };
  b.m_onSetFocus = [&](CWindow*) { a.SetFocus(); };
  a.SetFocus();
  CWindow* pFocus = CWindow::GetFocus();
  EXPECT_TRUE(pFocus == &a || pFocus == &b);
  EXPECT_LT(Having(log, "setfocus").size(), 20u);
}

// Destroying the focused child does not pass the focus to its parent: GetFocus gives null. The key
// still arrives, because with no focus it goes to the active window, here top.
TEST(Focus, ADestroyedFocusLeavesNoneAndKeysGoToTheActiveWindow) {
  CHeadlessSession s("key B");
  Log log;
  CProbe top("top", log), field("field", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  field.CreateChild(&top, {0, 0, 10, 10}, 1);
  field.SetFocus();
  field.DestroyWindow();
  EXPECT_EQ(CWindow::GetFocus(), nullptr);
  s.Run();
  EXPECT_EQ(Filter(log, "top keydown"), (Log{"top keydown 66"}));
}

TEST(Focus, CommittedTextGoesOnlyToWindowsThatTakeText) {
  CHeadlessSession s("text 五笔\nchar 65");
  Log log;
  CProbe top("top", log), edit("edit", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  edit.CreateChild(&top, {0, 0, 10, 10}, 1);
  // Set ahead of SetFocus, since the arrival of the focus is what is expected to switch the
  // backend's text input on.
  edit.m_bTextInput = true;
  EXPECT_FALSE(s.Backend().IsTextInputOn());
  edit.SetFocus();
  EXPECT_TRUE(s.Backend().IsTextInputOn());  // an input method may be used now
  s.Run();
  EXPECT_EQ(Having(log, "edit text").size(), 1u);
  // The flag was not set on top, so moving the focus there switches text input off again.
  top.SetFocus();
  EXPECT_FALSE(s.Backend().IsTextInputOn());
  EXPECT_EQ(Filter(log, "edit char"), (Log{"edit char 65"}));
}

// The point 30,30 lies in both children; over was created later and gets it as 30-25 = 5 in its
// own coordinates. The point 5,5 misses both children and falls to top, and 300,300 hits no
// window, so it leaves no line. The last number is 1 while the button is held and 0 once it is up.
TEST(Mouse, GoesToTheTopmostWindowUnderThePointInClientCoordinates) {
  CHeadlessSession s("click 30 30\nclick 5 5\nclick 300 300");
  Log log;
  CProbe top("top", log), kid("kid", log), over("over", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  kid.CreateChild(&top, {20, 20, 60, 60}, 1);
  over.CreateChild(&top, {25, 25, 40, 40}, 2);  // a later sibling lies above
  s.Run();
  EXPECT_EQ(Having(log, "down"), (Log{"over down 5,5 1", "top down 5,5 1"}));
  EXPECT_EQ(Having(log, " up"), (Log{"over up 5,5 0", "top up 5,5 0"}));
}

// The window main ends at y = 20, so without the capture taken in its down handler the move to
// 200,150 would not reach it. The last click at 50,50 lies over body and still goes to main.
TEST(Mouse, CaptureGetsEverythingUntilReleased) {
  CHeadlessSession s("press 10 5\nmove 200 150\nrelease 210 160\nclick 50 50");
  Log log;
  CProbe main("main", log), body("body", log);
  main.CreatePopup({0, 0, 100, 20}, nullptr);
  body.CreatePopup({0, 40, 100, 100}, nullptr);
  main.m_onDown = [&](Point) { main.SetCapture(); };
  s.Run();
  // A press, release or click at a new point moves the pointer there first, which makes four moves
  // here. The move before the release still carries 1, as the button is down until then.
  EXPECT_EQ(Having(log, "main move"), (Log{"main move 10,5 0", "main move 200,150 1", "main move 210,160 1", "main move 50,50 0"}));
  EXPECT_EQ(Having(log, "main up"), (Log{"main up 210,160 0", "main up 50,50 0"}));
  // Letting go of the button does not end the capture; it lasts until ReleaseCapture.
  EXPECT_EQ(CWindow::GetCapture(), &main);
  EXPECT_EQ(Having(log, "body down"), Log{});  // still captured: the click went to main
  EXPECT_EQ(Having(log, "main down").size(), 2u);
  CWindow::ReleaseCapture();
  EXPECT_EQ(CWindow::GetCapture(), nullptr);
}

// One row gives a script of at least two presses, whether the window list asks for double clicks,
// and the window and kind expected for the second press.
struct ClickCase {
  const char* m_pszName;
  bool m_bWantsDouble;
  const char* m_pszScript;
  const char* m_pszSecond;  // what the second press gives
};

class DoubleClick : public ::testing::TestWithParam<ClickCase> {};

// The windows list and other meet at x = 100, so presses at 99 and 101 are near enough in place
// and time and differ just in the window hit. As other asks for double clicks too, its plain down
// comes from the change of window and not from a missing style.
TEST_P(DoubleClick, FollowsTheTimeAndBoxRule) {
  const ClickCase& c = GetParam();
  CHeadlessSession s(c.m_pszScript);
  Log log;
  CProbe top("top", log), list("list", log), other("other", log);
  top.CreatePopup({0, 0, 200, 200}, nullptr);
  list.CreatePopup({0, 0, 100, 100}, &top, true, false, c.m_bWantsDouble);
  other.CreatePopup({100, 0, 200, 100}, &top, true, false, true);
  s.Run();
  Log presses;
  // Keeps the presses and cuts each line at its second space, so "list dblclk 50,50 1" becomes
  // "list dblclk" and the position does not matter to the comparison.
  for (const std::string& line : log)
    if (line.find(" down ") != std::string::npos || line.find(" dblclk ") != std::string::npos)
      presses.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  ASSERT_GE(presses.size(), 2u) << c.m_pszName;
  EXPECT_EQ(presses[1], c.m_pszSecond) << c.m_pszName;
}

// The rows sit on both sides of each limit: 500 ms still pairs two presses and 501 does not; 2 px
// off still pairs them and 3 px does not.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClick,
    ::testing::Values(ClickCase{"dblclick", true, "dblclick 50 50", "list dblclk"},
                      ClickCase{"no class style", false, "dblclick 50 50", "list down"},
                      ClickCase{"500 ms apart", true, "click 50 50\nwait 500\nclick 50 50", "list dblclk"},
                      ClickCase{"501 ms apart", true, "click 50 50\nwait 501\nclick 50 50", "list down"},
                      ClickCase{"2 px off", true, "click 50 50\nclick 52 48", "list dblclk"},
                      ClickCase{"3 px off", true, "click 50 50\nclick 53 50", "list down"},
                      ClickCase{"other window", true, "click 99 50\nclick 101 50", "other down"},
                      ClickCase{"third press", true, "dblclick 50 50\nclick 50 50\nclick 50 50", "list dblclk"}));

// The table looks at the second press, so the third is checked here. It is close enough in time
// and place to pair with the second, yet must come as a plain down: a press that completed a
// double click cannot begin another.
TEST(DoubleClickThird, AThirdPressStartsOver) {
  CHeadlessSession s("dblclick 50 50\nclick 50 50");
  Log log;
  CProbe list("list", log);
  list.CreatePopup({0, 0, 100, 100}, nullptr, true, false, true);
  s.Run();
  EXPECT_EQ(Having(log, "list d"), (Log{"list down 50,50 1", "list dblclk 50,50 1", "list down 50,50 1"}));
}

TEST(Activation, APopupTakesItAndGivesItBackToItsOwner) {
  CHeadlessSession s("focus out\nfocus in");
  Log log;
  CProbe main("main", log);
  main.CreatePopup({0, 0, 200, 200}, nullptr);
  s.Desk().SetMainWindow(&main);
  {
    // No DestroyWindow is called: the probe going out of scope takes its window down, and that is
    // what hands the activation back to main, before the script has started.
    CProbe dlg("dlg", log);
    dlg.CreatePopup({50, 50, 150, 150}, &main);
  }
  // Plays the loss and return of the focus by the whole program, which gives the last deactivate
  // and activate pair.
  s.Run();
  EXPECT_EQ(Having(log, "activate"), (Log{"main activate", "main deactivate", "dlg activate", "main activate",
                                          "main deactivate", "main activate"}));
}

// The first click enters a handler that runs a nested loop, and that loop plays the script on. The
// waits and clicks up to the one on ok therefore happen while page's handler has not yet returned;
// the last wait belongs to the outer loop.
TEST(Modal, InputOnlyToTheModalWindowWhileOtherTimersKeepFiring) {
  CHeadlessSession s("click 10 10\nwait 250\nclick 150 150\nkey A\nclick 110 110\nwait 100");
  Log log;
  CProbe main("main", log), page("page", log);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  page.CreateChild(&main, {0, 0, 300, 300}, 134);
  s.Desk().SetMainWindow(&main);
  page.SetFocus();
  page.SetTimer(10, 100);
  // Declared outside the handler because both handlers refer to them by reference, and the dialog
  // must last for as long as the nested loop runs.
  CProbe dlg("dlg", log), ok("ok", log);
  int nResult = 0;
  bool bDone = false;
  page.m_onDown = [&](Point) {
    dlg.CreatePopup({100, 100, 200, 200}, &main);
    // The child spans 100 to 120 on the screen, so the click at 110,110 hits it, while the one at
    // 150,150 hits the dialog's own area.
    ok.CreateChild(&dlg, {0, 0, 20, 20}, kIdOk);
    ok.m_onDown = [&](Point) { s.Desk().EndModal(&dlg, kIdOk); };
    // Returns once EndModal has been called for this window, with the number given there. The
    // window is destroyed after that, when the loop no longer needs it.
    nResult = s.Desk().RunModalLoop(&dlg);
    dlg.DestroyWindow();
    bDone = true;
    page.Log("modal over @" + std::to_string(s.Now()));
  };
  s.Run();
  EXPECT_TRUE(bDone);
  EXPECT_EQ(nResult, kIdOk);
  // The firings at 100 and 200 fall in the nested loop and the one at 300 in the outer loop. The
  // script ends at 250 + 100 = 350, before the next would be due at 400.
  EXPECT_EQ(Having(log, "page timer"), (Log{"page timer 10 @100", "page timer 10 @200", "page timer 10 @300"}));
  EXPECT_EQ(Having(log, "main down"), Log{});   // dropped: outside the modal window
  EXPECT_EQ(Having(log, "dlg keydown"), (Log{"dlg keydown 65"}));  // the focus was outside
  EXPECT_EQ(Having(log, "page keydown"), Log{});
  EXPECT_EQ(Filter(log, "page modal over"), (Log{"page modal over @250"}));
  EXPECT_EQ(Having(log, "main activate").size(), 2u);  // at creation and after the dialog
}

// Nobody calls EndModal here. The script runs out inside the nested loop, which must then return
// kIdCancel by itself, or the click handler and the outer loop below it would never finish.
TEST(Modal, TheEndOfTheScriptEndsANestedLoopAndTheProgram) {
  CHeadlessSession s("click 10 10");
  Log log;
  CProbe main("main", log);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  s.Desk().SetMainWindow(&main);
  int nResult = 0;
  main.m_onDown = [&](Point) {
    CProbe dlg("dlg", log);
    dlg.CreatePopup({100, 100, 200, 200}, &main);
    nResult = s.Desk().RunModalLoop(&dlg);
    EXPECT_EQ(s.Desk().RunModalLoop(&dlg), kIdCancel);  // quitting: returns at once
  };
  s.Run();
  EXPECT_EQ(nResult, kIdCancel);
  EXPECT_TRUE(s.Desk().IsQuitting());
  EXPECT_TRUE(main.IsWindow());  // left for the program to tear down in its own order
}

// The request destroys main, which ends the loop, so the key that follows in the script is not
// delivered to a window.
TEST(Close, QuitClosesTheMainWindowTheWayTheCloseBoxDoes) {
  CHeadlessSession s("quit\nkey A");
  Log log;
  CProbe main("main", log);
  main.CreatePopup({0, 0, 300, 300}, nullptr);
  s.Desk().SetMainWindow(&main);
  s.Run();
  EXPECT_FALSE(main.IsWindow());
  EXPECT_EQ(Having(log, "keydown"), Log{});
}

// The first click finds dlg hidden and goes to main, whose handler shows it; the second hits dlg,
// which hides itself. That makes one paint for dlg, and main's colour must be back at the point it
// covered.
TEST(Visibility, HiddenWindowsAreNeitherHitNorDrawnAndShowingRepaints) {
  CHeadlessSession s("click 10 10\nfocus out\nclick 10 10");
  Log log;
  CProbe main("main", log, 0x111111), dlg("dlg", log, 0x333333);
  main.CreatePopup({0, 0, 100, 100}, nullptr);
  dlg.CreatePopup({0, 0, 50, 50}, &main, false);
  EXPECT_EQ(dlg.m_nPaints, 0);
  main.m_onDown = [&](Point) { dlg.ShowWindow(!dlg.IsVisible()); };
  dlg.m_onDown = [&](Point) { dlg.ShowWindow(false); };
  s.Run();
  EXPECT_EQ(Having(log, " down"), (Log{"main down 10,10 1", "dlg down 10,10 1"}));
  EXPECT_EQ(dlg.m_nPaints, 1);
  EXPECT_FALSE(dlg.IsVisible());
  EXPECT_EQ(s.Pixel(10, 10), 0x111111u);
}

// No window is named as the main one, so none is closed when the script runs out: the loop ends
// and top stays. The quitting state remains, which is why a further loop gives 0 without waiting.
TEST(Close, WithoutAMainWindowTheEndOfInputStillEndsTheLoop) {
  CHeadlessSession s("wait 10");
  Log log;
  CProbe top("top", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  s.Run();
  EXPECT_TRUE(s.Desk().IsQuitting());
  EXPECT_TRUE(top.IsWindow());
  EXPECT_EQ(s.Desk().RunMessageLoop(), 0);  // a later loop returns at once
}
