// The echo pad window in the headless desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "aids/CEchoPad.h"
#include "content/CUserSettings.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CHeadlessBackend.h"

namespace {

// A black window behind the pad. Black is neither of the pad's two background colours, so a spot
// the pad left unpainted would count as ink.
class COwner : public CWindow {
 protected:
  void OnPaint(CPainter& dc) override { dc.FillRect(GetClientRect(), 0x000000); }
};

// Gives each test a headless desktop, a temporary directory for the user file and a message box
// handler that only records the texts, so a test can check what the pad reports. CreatePad is kept
// out of SetUp because the tests choose the font size and may make timers fail first.
class EchoPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, hence the writable buffer, and creates the directory
    // itself.
    std::string strTemplate = (std::filesystem::temp_directory_path() / "dactyra-echo-XXXXXX").string();
    m_strDir = mkdtemp(strTemplate.data());
    std::filesystem::create_directories(m_strDir);
    m_pBackend = std::make_unique<CHeadlessBackend>(Size{1024, 768}, nullptr);
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
    m_pDesk->SetMessageBoxHandler([this](const std::string& text, const std::string&) { m_arrBoxes.push_back(text); });
    m_pOwner = std::make_unique<COwner>();
    m_pOwner->CreatePopup({0, 0, 1024, 768}, nullptr);
  }
  void TearDown() override {
    // Windows go before the desktop they live in, and the desktop before the backend it was built
    // on, which is released with the fixture.
    m_pPad.reset();
    m_pOwner.reset();
    m_pDesk.reset();
    std::filesystem::remove_all(m_strDir);
  }
  void CreatePad(int nFontSize) {
    const std::string strUser = m_strDir + "/u.kxen";
    CUserSettings settings;
    settings.m_nTypingFontSize = nFontSize;
    // The font size reaches the pad through this file, so it must be saved before the pad is
    // created.
    settings.Save(strUser);
    m_pPad = std::make_unique<CEchoPad>();
    m_pPad->SetUserFile(strUser);
    m_pPad->Create(m_pOwner.get(), 134, {40, 538, 789, 668});
  }
  // Pixels of the pad's text area that are not its background.
  int InkInArea() {
    // The engine works in pad coordinates; (40, 538) is where CreatePad places the pad on the
    // screen.
    const Rect rc = m_pPad->Engine().GetTextArea().Offset(40, 538);
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) {
        const Color c = m_pBackend->GetScreen().GetPixel(x, y);
        n += c != Rgb(0x52, 0x48, 0x96) && c != Rgb(0x50, 0x46, 0x96) ? 1 : 0;
      }
    }
    return n;
  }

  std::string m_strDir;
  std::unique_ptr<CHeadlessBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
  std::unique_ptr<COwner> m_pOwner;
  std::unique_ptr<CEchoPad> m_pPad;
  std::vector<std::string> m_arrBoxes;
};

TEST_F(EchoPadTest, TextAreaFontAndCursor) {
  CreatePad(41);
  // The pad is 749 x 130, so the text area is inset by 10 on each side.
  EXPECT_EQ(m_pPad->Engine().GetTextArea(), (Rect{10, 10, 739, 120}));
  EXPECT_EQ(m_pPad->Engine().GetLineHeight(), 45);
  EXPECT_EQ(m_pPad->Engine().GetCaretX(), 10);
  EXPECT_EQ(m_pBackend->GetCursorShape(), CursorShape::kIBeam);
  EXPECT_TRUE(m_arrBoxes.empty());
}

TEST_F(EchoPadTest, EchoedTextShowsAndBackspaceTakesItAway) {
  CreatePad(30);
  EXPECT_EQ(InkInArea(), 0);
  m_pPad->Echo('W');
  const int nWithW = InkInArea();
  EXPECT_GT(nWithW, 0);
  m_pPad->Echo('a');
  m_pPad->Echo(8);
  m_pPad->Echo(8);
  EXPECT_EQ(m_pPad->Engine().GetText(), "");
  // Only the caret bar is left: erased characters and carets leave no trace.
  const CEchoPadEngine& pad = m_pPad->Engine();
  const Rect rcCaret = Rect{pad.GetCaretX(), pad.GetCaretY(), pad.GetCaretX() + pad.Width('|'),
                            pad.GetCaretY() + pad.GetLineHeight()}.Offset(40, 538);
  const Rect rcArea = pad.GetTextArea().Offset(40, 538);
  int nStray = 0;
  for (int y = rcArea.top; y < rcArea.bottom; ++y) {
    for (int x = rcArea.left; x < rcArea.right; ++x) {
      const bool bInCaret = rcCaret.Contains({x, y});
      // Stricter than InkInArea: outside the caret only one of the two background colours passes.
      nStray += !bInCaret && m_pBackend->GetScreen().GetPixel(x, y) != Rgb(0x50, 0x46, 0x96) ? 1 : 0;
    }
  }
  EXPECT_EQ(nStray, 0);
  EXPECT_LT(InkInArea(), nWithW / 2);
}

TEST_F(EchoPadTest, ABlinkTimerThatCannotBeSetIsReported) {
  // Must come before CreatePad, since the pad asks for its blink timer while it is being created.
  m_pDesk->SetTimersFailForTest(true);
  CreatePad(30);
  EXPECT_EQ(m_arrBoxes, (std::vector<std::string>{"can not set Timer"}));
}

}  // namespace
