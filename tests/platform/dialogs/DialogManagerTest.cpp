// The dialog manager in the headless desktop: Enter, Esc, Tab, Space, the
// mouse and the close box, overridden OK and Cancel, initialisation hooks,
// and what the rest of the program sees while and after a dialog runs.
#include <gtest/gtest.h>

#include "CPushButton.h"
#include "DialogTestSupport.h"

using namespace dialogtest;

namespace {

struct RouteCase {
  const char* m_pszName;
  // A function rather than a finished template, so each case builds its own when the test runs.
  DialogTemplate (*m_pMake)();
  const char* m_pszScript;  // @ok, @cancel, @close, @away: points filled in from the layout
  int m_nResult;
};

class Routing : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routing, EndsWithTheExpectedResult) {
  const RouteCase& c = GetParam();
  const DialogTemplate t = c.m_pMake();
  // The points in the script depend on where the dialog and its controls end up, so the layout is
  // measured before the real session starts.
  const Layout layout = Measure(t);
  std::map<std::string, Point> points{{"close", Centre(layout.m_rcCloseBox)},
                                      {"away", {layout.m_rcWindow.left + 2, layout.m_rcWindow.bottom - 2}}};
  // A template need not have both buttons, and map::at throws for a missing id, so each point is
  // added only if its control exists.
  if (layout.m_mapControls.count(kIdOk)) points["ok"] = Centre(layout.m_mapControls.at(kIdOk));
  if (layout.m_mapControls.count(kIdCancel)) points["cancel"] = Centre(layout.m_mapControls.at(kIdCancel));
  CSession s(Fill(c.m_pszScript, points) + "\nwait 1000\n");
  CTestDialog dlg(t);
  EXPECT_EQ(dlg.DoModal(), c.m_nResult);
  EXPECT_TRUE(dlg.IsEnded());
  // The script's clock moves only in its waits. A reading of 0 proves that the keys or clicks
  // themselves closed the dialog.
  EXPECT_EQ(s.Now(), 0) << "the dialog should have closed before the script's wait";
}

// OK starts with the focus in the welcome dialog. One Tab moves it to Cancel, and Enter then
// presses the focused button, not the original default. With two buttons, Shift+Tab also lands on
// Cancel and a second Tab returns to OK.
INSTANTIATE_TEST_SUITE_P(
    Keys, Routing,
    ::testing::Values(
        RouteCase{"WelcomeEnter", Welcome, "key RETURN", kIdOk},
        RouteCase{"WelcomeEscape", Welcome, "key ESCAPE", kIdCancel},
        RouteCase{"WelcomeSpaceOnTheFocusedDefault", Welcome, "key SPACE", kIdOk},
        RouteCase{"TabThenEnterPressesTheFocusedButton", Welcome, "key TAB\nkey RETURN", kIdCancel},
        RouteCase{"TabTwiceComesBackToOk", Welcome, "key TAB\nkey TAB\nkey RETURN", kIdOk},
        RouteCase{"ShiftTabGoesBack", Welcome, "down SHIFT\nkey TAB\nup SHIFT\nkey RETURN", kIdCancel},
        RouteCase{"ArrowMovesBetweenButtons", Welcome, "key RIGHT\nkey SPACE", kIdCancel},
        RouteCase{"WelcomeClickStart", Welcome, "click @ok", kIdOk},
        RouteCase{"WelcomeClickQuit", Welcome, "click @cancel", kIdCancel},
        RouteCase{"AboutEnter", About, "key RETURN", kIdOk},
        RouteCase{"AboutEscape", About, "key ESCAPE", kIdCancel},
        RouteCase{"AboutCloseBox", About, "click @close", kIdCancel},
        RouteCase{"AboutButton", About, "click @ok", kIdOk},
        RouteCase{"NoControlsEnter", ClassOver, "key RETURN", kIdOk},
        RouteCase{"NoControlsEscape", ClassOver, "key ESCAPE", kIdCancel},
        // Enter and Esc act only when their key-down came to the dialog.
        RouteCase{"LoneCharacterIsIgnored", ClassOver, "char 13\nup RETURN\nkey ESCAPE", kIdCancel},
        RouteCase{"KeyWithoutCharacterActsOnItsRelease", ClassOver, "down RETURN\nup RETURN", kIdOk}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(DialogManager, ReleasingOffTheButtonDoesNotClickButLeavesItFocused) {
  const Layout layout = Measure(Welcome());
  // The button goes down on Cancel but comes up on the dialog's frame, 2 pixels in from its
  // corner. The press has moved the focus even though no click results.
  CSession s(Fill("press @cancel\nmove @away\nrelease @away\nwait 50\nkey RETURN\nwait 1000",
                  {{"cancel", Centre(layout.m_mapControls.at(kIdCancel))},
                   {"away", {layout.m_rcWindow.left + 2, layout.m_rcWindow.bottom - 2}}}));
  CTestDialog dlg(Welcome());
  EXPECT_EQ(dlg.DoModal(), kIdCancel);  // Enter presses the focused button
  // The time is past the wait, so the release at 0 did not close the dialog; the Enter at 50 did.
  EXPECT_EQ(s.Now(), 50);
  // A single command is logged, the one from Enter. A click on release would have added another.
  EXPECT_EQ(dlg.m_arrCommands, std::vector<int>{kIdCancel});
}

TEST(DialogManager, CancelThatDoesNothingKeepsTheDialogOpen) {
  const Layout layout = Measure(UserName());
  CSession s(Fill("key ESCAPE\nclick @close\nwait 100\nkey RETURN\nwait 1000", {{"close", Centre(layout.m_rcCloseBox)}}));
  CTestDialog dlg(UserName());
  dlg.m_bCancelDoesNothing = true;
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // Esc and the close box both arrive as the cancel command, are logged and leave the dialog
  // running; the last entry is the Enter that ends it.
  EXPECT_EQ(dlg.m_arrCommands, (std::vector<int>{kIdCancel, kIdCancel, kIdOk}));
  EXPECT_EQ(s.Now(), 100);
}

TEST(DialogManager, PressedButtonLooksPressedOnlyWhileTheMouseIsOverIt) {
  const Layout layout = Measure(Welcome());
  // Here the point away from the button is in the top left corner, still on the dialog but clear
  // of its controls.
  const Point ptAway{layout.m_rcWindow.left + 2, layout.m_rcWindow.top + 2};
  CSession s(Fill("press @cancel\nwait 10\nmove @away\nwait 10\nmove @cancel\nwait 10\nrelease @cancel\nwait 1000",
                  {{"cancel", Centre(layout.m_mapControls.at(kIdCancel))}, {"away", ptAway}}));
  CTicker tick;
  tick.Start(10);
  std::vector<bool> arrPressed;
  CTestDialog dlg(Welcome());
  dlg.m_onInit = [&](CTestDialog& d) {
    auto* pButton = d.GetDlgItemAs<CPushButton>(kIdCancel);
    tick.m_onTick = [pButton, &arrPressed] { arrPressed.push_back(pButton->IsPressed()); };
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  // The samples at 10, 20 and 30 ms fall after the press, the move off and the move back. The
  // release comes after the third, so it is still pressed then.
  EXPECT_EQ(arrPressed, (std::vector<bool>{true, false, true}));
}

TEST(DialogManager, FocusedButtonCarriesTheDefaultFrame) {
  CSession s("key TAB\nwait 10\nkey ESCAPE");
  CTestDialog dlg(Welcome());
  // Both flags start at the opposite of what is expected, so the test fails if the hook never
  // runs.
  bool bOkDefaultAtStart = false;
  bool bCancelDefaultAtStart = true;
  dlg.m_onInit = [&](CTestDialog& d) {
    bOkDefaultAtStart = d.GetDlgItemAs<CPushButton>(kIdOk)->HasDefaultLook();
    bCancelDefaultAtStart = d.GetDlgItemAs<CPushButton>(kIdCancel)->HasDefaultLook();
    return true;
  };
  dlg.DoModal();
  EXPECT_TRUE(bOkDefaultAtStart);
  EXPECT_FALSE(bCancelDefaultAtStart);
}

TEST(DialogManager, EndDialogDuringInitialisationNeverShowsTheDialog) {
  CSession s("wait 1000");
  CTestDialog dlg(Welcome());
  dlg.m_onInit = [](CTestDialog& d) {
    // The dialog is ended here although the hook still returns true, so DoModal has to check for
    // the end before it shows anything.
    d.EndDialog(kIdCancel);
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(dlg.m_nPaints, 0);
  // The script's wait was never entered, so no message loop ran for this dialog.
  EXPECT_EQ(s.Now(), 0);
  EXPECT_FALSE(dlg.IsWindow());
}

TEST(DialogManager, RunningADialogOverItselfIsRefused) {
  CSession s("key RETURN\nwait 1000");
  CTestDialog dlg(About());
  int nNested = 0;
  dlg.m_onInit = [&nNested](CTestDialog& d) {
    // The object is already in its own DoModal at this point. The second call returns -1 at once
    // and leaves the outer run intact, so the script's Enter still closes it with OK.
    nNested = d.DoModal();
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(nNested, -1);
}

TEST(DialogManager, MessageBoxDuringInitialisationThenCancel) {
  // The welcome dialog on a small screen: a box, then the dialog ends.
  CSession s("key RETURN\nwait 1000", {640, 480});
  CTestDialog dlg(Welcome());
  dlg.m_onInit = [&s](CTestDialog& d) {
    // The session's screen is 640 wide, so this branch is taken. The script's one Enter goes to
    // the message box, which leaves none for the dialog.
    if (s.Desk().ScreenWidth() < 800) {
      s.Desk().ShowMessageBox(gbk::Text("Sorry!!\r\nsmall screen"));
      d.EndDialog(kIdCancel);
    }
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(s.Boxes(), (std::vector<std::string>{"Sorry!!\r\nsmall screen"}));
  EXPECT_EQ(dlg.m_nPaints, 0);
}

TEST(DialogManager, MovedDialogKeepsItsFrameAndOpensAgainInTheSamePlace) {
  CSession s("key RETURN\nkey RETURN\nwait 1000");
  std::vector<Rect> arrWindows;
  std::vector<Rect> arrClients;
  // Each round builds a new dialog and works out its size from its own starting client area, so
  // equal rectangles show that the first move left nothing behind.
  for (int i = 0; i < 2; ++i) {
    CTestDialog dlg(About());
    dlg.m_onInit = [&](CTestDialog& d) {
      const Rect rc = d.GetClientRect();
      // The rectangle given is the outer one. The frame and caption take 6 pixels across and 25
      // down, so a client area of w by h becomes w + 14 by h - 5.
      d.SetWindowPos({20, 20, 20 + rc.Width() + 20, 20 + rc.Height() + 20});
      arrWindows.push_back(d.GetWindowRect());
      arrClients.push_back(d.GetScreenRect());
      return true;
    };
    EXPECT_EQ(dlg.DoModal(), kIdOk);
  }
  ASSERT_EQ(arrWindows.size(), 2u);
  EXPECT_EQ(arrWindows[0], arrWindows[1]);
  EXPECT_EQ(arrWindows[0].left, 20);
  EXPECT_EQ(arrWindows[0].top, 20);
  // The frame is 3 pixels and the caption 19: the client area follows the move.
  EXPECT_EQ(arrClients[0], (Rect{23, 42, arrWindows[0].right - 3, arrWindows[0].bottom - 3}));
}

TEST(DialogManager, DraggingTheCaptionMovesTheDialog) {
  const Layout layout = Measure(About());
  // Ten pixels down is inside the caption, which covers rows 3 to 21 below the 3-pixel frame.
  const Point ptCaption{layout.m_rcWindow.left + 40, layout.m_rcWindow.top + 10};
  const Point ptTo{ptCaption.x + 30, ptCaption.y + 20};
  CSession s(Fill("press @from\nmove @to\nrelease @to\nwait 20\nkey RETURN", {{"from", ptCaption}, {"to", ptTo}}));
  CTestDialog dlg(About());
  Rect rcMoved;
  CTicker tick;
  tick.Start(10);
  // Each tick overwrites the last, so what remains is the position after the drag; the script's
  // wait of 20 gives the ticker time to run before Enter.
  tick.m_onTick = [&] { rcMoved = dlg.GetWindowRect(); };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // The window moves by as much as the pointer did, 30 across and 20 down, and keeps its size.
  EXPECT_EQ(rcMoved, layout.m_rcWindow.Offset(30, 20));
}

// A window of the program around the dialog: it logs the keys it gets and
// counts its timer.
class CMainProbe : public CWindow {
 public:
  std::vector<std::string> m_arrLog;
  int m_nTicks = 0;

 protected:
  // The timer's id is ignored: the probe counts ticks and keeps them out of the key log.
  void OnTimer(int) override { ++m_nTicks; }
  void OnKeyDown(unsigned n, unsigned) override { m_arrLog.push_back("down " + std::to_string(n)); }
  void OnKeyUp(unsigned n) override { m_arrLog.push_back("up " + std::to_string(n)); }
  void OnChar(unsigned n) override { m_arrLog.push_back("char " + std::to_string(n)); }
};

TEST(DialogManager, NestedLoopKeepsTheMainWindowsTimerRunning) {
  CSession s("wait 12000\nkey RETURN\nwait 5000");
  CMainProbe main;
  main.CreatePopup({0, 0, 1024, 768}, nullptr);
  s.Desk().SetMainWindow(&main);
  // At 5000 ms a tick, the dialog's 12000 ms see two, at 5000 and 10000. The third falls at 15000,
  // in the script's last wait, when the main loop has taken over.
  ASSERT_TRUE(main.SetTimer(8888, 5000));
  CTestDialog dlg(About());
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(main.m_nTicks, 2);
  EXPECT_EQ(s.Now(), 12000);
  // The script goes on from where the dialog left it, so this loop starts at 12000 and ends at
  // 17000.
  s.Desk().RunMessageLoop();
  EXPECT_EQ(main.m_nTicks, 3);
}

TEST(DialogManager, KeystrokeThatClosesTheDialogLeavesNoCharacterBehind) {
  // The finished box closes on Enter over the practice page; the page must
  // see no Enter character, only the key's release, and keep the focus.
  CSession s("key RETURN\ntype a\nwait 10");
  CMainProbe main;
  main.CreatePopup({0, 0, 1024, 768}, nullptr);
  s.Desk().SetMainWindow(&main);
  // The focus is set before the dialog runs, so the check after DoModal shows that it was given
  // back.
  main.SetFocus();
  CTestDialog dlg(ClassOver());
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(CWindow::GetFocus(), &main);
  s.Desk().RunMessageLoop();
  // Enter's key-down went to the dialog, so only its release, 13, arrives here. The typed letter
  // then gives the full sequence of key 65 down, character 97 and key 65 up.
  EXPECT_EQ(main.m_arrLog, (std::vector<std::string>{"up 13", "down 65", "char 97", "up 65"}));
}

TEST(DialogManager, ModalDialogTakesAllInputFromTheMainWindow) {
  CSession s("type x\nkey RETURN");
  CMainProbe main;
  main.CreatePopup({0, 0, 1024, 768}, nullptr);
  s.Desk().SetMainWindow(&main);
  // With the focus here, the main window would receive the typed letter if the dialog did not take
  // the keyboard.
  main.SetFocus();
  CTestDialog dlg(About());
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // No loop runs after the dialog ends, so the release of the closing Enter has not been delivered
  // to the main window when the log is checked.
  EXPECT_TRUE(main.m_arrLog.empty());
}

}  // namespace
