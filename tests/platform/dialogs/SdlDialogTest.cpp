// The same dialogs in a real window (SDL's offscreen driver): they run
// modally, take the keyboard, the input method and the mouse through the SDL
// backend, and close the way they do headless.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CSdlBackend.h"
#include "DialogTestSupport.h"

using namespace dialogtest;

namespace {

class SdlDialogs : public ::testing::Test {
 protected:
  static constexpr Size kScreen{1024, 768};

  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // After any Measure: there is one desktop at a time.
  void Open() {
    SdlBackendOptions o;
    o.m_window = kScreen;
    o.m_strTitle = "dialogs-test";
    std::string strProblem;
    m_pBackend = CSdlBackend::Create(o, strProblem);
    ASSERT_TRUE(m_pBackend) << strProblem;
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
    m_pDesk->SetApplicationTitle("dactyra");
    InstallMessageBoxes(*m_pDesk);
  }
  void TearDown() override {
    m_pDesk.reset();
    m_pBackend.reset();
  }

  static void Key(SDL_Scancode code) {
    for (Uint32 nType : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = nType;
      e.key.type = nType;
      e.key.state = nType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      // The key symbol and modifiers stay zero: the scancode alone identifies the key.
      e.key.keysym.scancode = code;
      SDL_PushEvent(&e);
    }
  }
  static void Text(const char* pszUtf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed 32-byte array; a longer string would be cut, so test strings stay
    // shorter.
    SDL_strlcpy(e.text.text, pszUtf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }
  static void Click(Point pt) {
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = pt.x;
    m.motion.y = pt.y;
    SDL_PushEvent(&m);
    for (Uint32 nType : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = nType;
      e.button.type = nType;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = nType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = pt.x;
      e.button.y = pt.y;
      SDL_PushEvent(&e);
    }
  }
  // Ends a dialog that the events before it did not close, so no test hangs.
  static void ThenQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<CSdlBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
};

TEST_F(SdlDialogs, EnterAndEscapeEndTheWelcomeDialog) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Key(SDL_SCANCODE_RETURN);
  Key(SDL_SCANCODE_ESCAPE);
  ThenQuit();
  CTestDialog ok(Welcome());
  EXPECT_EQ(ok.DoModal(), kIdOk);
  EXPECT_TRUE(ok.IsEnded());
  CTestDialog cancel(Welcome());
  EXPECT_EQ(cancel.DoModal(), kIdCancel);
  EXPECT_TRUE(cancel.IsEnded());
}

TEST_F(SdlDialogs, CloseBoxAndButtonTakeTheMouse) {
  // Measured for the size Open gives the window, so the centres are valid click positions there.
  const Layout layout = Measure(About(), {}, kScreen);
  ASSERT_NO_FATAL_FAILURE(Open());
  Click(Centre(layout.m_rcCloseBox));
  Click(Centre(layout.m_mapControls.at(kIdOk)));
  ThenQuit();
  CTestDialog closed(About());
  EXPECT_EQ(closed.DoModal(), kIdCancel);
  EXPECT_TRUE(closed.IsEnded());
  CTestDialog button(About());
  EXPECT_EQ(button.DoModal(), kIdOk);
  EXPECT_TRUE(button.IsEnded());
}

TEST_F(SdlDialogs, NameFieldTakesInputMethodTextAndBackspace) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Text("Li");
  Text("王小明");
  // Removes one whole character, 明, not one byte; Home then puts the x in front of what is left.
  Key(SDL_SCANCODE_BACKSPACE);
  Key(SDL_SCANCODE_HOME);
  Text("x");
  Key(SDL_SCANCODE_RETURN);
  ThenQuit();
  CTestDialog dlg(UserName());
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(gbk::ToUtf8(dlg.m_strName), "xLi王小");
}

TEST_F(SdlDialogs, ValidationMessageBoxShowsAndTheDialogStays) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Text("abcdefghijklmnopqrstu");  // 21 bytes
  Key(SDL_SCANCODE_RETURN);       // refused: the message box
  Key(SDL_SCANCODE_ESCAPE);       // dismisses the box only
  // With the caret at the end, Backspace takes off just the u: 21 bytes become 20, which the
  // second Return gets accepted.
  Key(SDL_SCANCODE_END);
  Key(SDL_SCANCODE_BACKSPACE);
  Key(SDL_SCANCODE_RETURN);
  ThenQuit();
  CTestDialog dlg(UserName());
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.m_strName, "abcdefghijklmnopqrst");
}

}  // namespace
