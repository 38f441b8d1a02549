// The main window on the headless desktop: caption walk, the drag strip
// (for the window system) and pinning, the course change, focus given back on activation, and the order
// of destruction at the close box.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CMainFrame.h"
#include "HeadlessDesktop.h"
#include "content/CUserSettings.h"
#include "platform/core/CDesktop.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CPainter.h"
#include "shell/CPageCatalog.h"

namespace {

class CStandInPage : public CContentPage {
 public:
  CStandInPage(int nCourse, std::vector<std::string>& log) : CContentPage(nCourse), m_log(log) {}
  void DestroyWindow() override {
    if (IsWindow()) m_log.push_back("page closed");
    CContentPage::DestroyWindow();
  }

 private:
  std::vector<std::string>& m_log;
};

// Records what the tests look at, at the moments they look.
class CTestFrame : public CMainFrame {
 public:
  explicit CTestFrame(std::vector<std::string>& log) : m_log(log) {}

  struct Moment {
    Rect m_rc;
    bool m_bTopmost;
  };
  std::vector<Moment> m_arrMoves;
  Moment m_atClose{};
  int m_nCaptionXAtClose = 0;
  std::vector<std::string> m_arrPanes;  // after each command
  bool m_bPageFocusedAfterActivation = false;
  std::vector<int> m_arrCaptionDiffs;  // after each caption step: pixels unlike a fresh paint

 protected:
  void OnMouseMove(unsigned nFlags, Point pt) override {
    CMainFrame::OnMouseMove(nFlags, pt);
    m_arrMoves.push_back({GetWindowRect(), IsTopmost()});
  }
  void OnClose() override {
    m_atClose = {GetWindowRect(), IsTopmost()};
    m_nCaptionXAtClose = GetCaptionX();
    CMainFrame::OnClose();
  }
  void OnCommand(int nCommand) override {
    CMainFrame::OnCommand(nCommand);
    std::string str = GetEnglishPane() ? "english" : "-";
    str += GetWubiPane() ? " wubi@" + std::to_string(reinterpret_cast<std::uintptr_t>(GetWubiPane())) : " -";
    m_arrPanes.push_back(str);
  }
  void OnTimer(int nId) override {
    CMainFrame::OnTimer(nId);
    // The caption as the screen shows it after the step, beside the caption
    // painted anew from nothing.
    const CPixelImage& screen = CDesktop::Get().Backend().GetScreen();
    CPixelImage fresh(screen.Width(), screen.Height(), 0);
    CPainter dc(fresh);
    OnPaint(dc);
    int nDiffering = 0;
    for (int y = 0; y < kCaptionHeight; ++y)
      for (int x = 0; x < screen.Width(); ++x) nDiffering += screen.GetPixel(x, y) != fresh.GetPixel(x, y) ? 1 : 0;
    m_arrCaptionDiffs.push_back(nDiffering);
  }
  void OnActivate(bool bActive) override {
    CMainFrame::OnActivate(bActive);
    CCoursePane* pPane = GetEnglishPane() ? GetEnglishPane() : GetWubiPane();
    m_bPageFocusedAfterActivation =
        pPane && pPane->GetSwitcher().GetPage() && CWindow::GetFocus() == pPane->GetSwitcher().GetPage();
  }
  void OnDestroy() override {
    m_log.push_back("main window destroyed");
    CMainFrame::OnDestroy();
  }

 private:
  std::vector<std::string>& m_log;
};

class MainFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int nType : {1, 3}) {
      m_catalog.Register(nType, [this](int nCourse) { return std::make_unique<CStandInPage>(nCourse, m_arrLog); });
    }
  }

  // Runs the script against a main window for user "Li" whose English record
  // opens page nPageType.
  void RunFrame(const std::string& strScript, const std::vector<int>& arrPosted = {}, int nPageType = 3,
                const std::string& strUserName = "abcd") {
    WriteRecord(nPageType);
    CHeadlessDesktop desk(strScript);
    m_pFrame = std::make_unique<CTestFrame>(m_arrLog);
    m_pFrame->SetPageCatalog(&m_catalog);
    ASSERT_TRUE(m_pFrame->Create("Li.kxen", strUserName));
    for (int nCommand : arrPosted) m_pFrame->PostCommand(nCommand);
    m_rcDragArea = desk.Backend().GetWindowDragArea();
    desk.Run(*m_pFrame);
  }
  static void WriteRecord(int nPageType) {
    CUserSettings record;
    record.m_nPageType = nPageType;
    record.Save("Li.kxen");
  }

  CScratchDir m_dir{"frame"};
  std::vector<std::string> m_arrLog;
  CPageCatalog m_catalog;
  std::unique_ptr<CTestFrame> m_pFrame;
  Rect m_rcDragArea;  // what the backend was told after the frame was made
};

TEST_F(MainFrame, TheCaptionTextStepsEveryFiveSeconds) {
  struct Case {
    const char* m_pszScript;
    int m_nCaptionX;
  };
  // "Dactyra V3.00- user: abcd" is 25 bytes: 40, 50, ... 530, then 40.
  const Case arrCases[] = {
      {"wait 4999\n", 40},
      {"wait 5000\n", 50},
      {"wait 12000\n", 60},
      {"wait 245000\n", 530},
      {"wait 250000\n", 40},
      {"wait 255000\n", 50},
  };
  for (const Case& c : arrCases) {
    RunFrame(c.m_pszScript);
    EXPECT_EQ(m_pFrame->m_nCaptionXAtClose, c.m_nCaptionX) << c.m_pszScript;
  }
  EXPECT_EQ(m_pFrame->GetCaption().size(), 25u);
}

TEST_F(MainFrame, TheCaptionShowsTheVersionThePackageHas) {
  // The package's x.y.z is the caption's Vx.yz.
  int nMajor = 0, nMinor = 0, nPatch = 0;
  ASSERT_EQ(std::sscanf(DACTYRA_VERSION, "%d.%d.%d", &nMajor, &nMinor, &nPatch), 3);
  RunFrame("");
  const std::string strVersion = "V" + std::to_string(nMajor) + "." + std::to_string(nMinor) + std::to_string(nPatch);
  EXPECT_EQ(m_pFrame->GetCaption(), "Dactyra " + strVersion + "- user: abcd");
}

TEST_F(MainFrame, TheMovingCaptionTextLeavesNothingBehind) {
  // Latin letters, and Chinese ones whose strokes stand above the text's cell.
  for (const std::string& strName : {std::string("abcd"), gbk::Text(u8"李明"), gbk::Text(u8"龍鬱")}) {
    RunFrame("wait 30000\n", {}, 3, strName);
    EXPECT_EQ(m_pFrame->m_arrCaptionDiffs, std::vector<int>(6, 0)) << gbk::ToUtf8(strName);
  }
}

TEST_F(MainFrame, TheCaptionStripIsTheWindowSystemsToDragAndNothingMovesInside) {
  RunFrame("press 300 10\nmove 350 10\nmove 400 60\nrelease 400 60\n");
  // The backend was told where the strip is: between the icon and the boxes.
  EXPECT_EQ(m_rcDragArea, (Rect{20, 0, 984, 20}));
  const std::vector<CTestFrame::Moment>& arrMoves = m_pFrame->m_arrMoves;
  ASSERT_GE(arrMoves.size(), 2u);
  for (const CTestFrame::Moment& m : arrMoves) EXPECT_EQ(m.m_rc, (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(m_pFrame->m_atClose.m_rc, (Rect{0, 0, 1024, 768}));
}

TEST_F(MainFrame, ThePinBoxPutsTheWindowOnTop) {
  RunFrame("press 300 10\nmove 300 110\nrelease 300 110\nwait 600\nclick 994 10\n");
  EXPECT_EQ(m_pFrame->m_atClose.m_rc, (Rect{0, 0, 1024, 768}));
  EXPECT_TRUE(m_pFrame->m_atClose.m_bTopmost);

  RunFrame("press 300 10\nmove 300 110\nrelease 300 110\n");
  EXPECT_FALSE(m_pFrame->m_atClose.m_bTopmost);
}

TEST_F(MainFrame, ACourseChangeToTheShownCourseOnlyDropsTheOther) {
  RunFrame("", {162, 162, 161, 161});
  ASSERT_EQ(m_pFrame->m_arrPanes.size(), 4u);
  EXPECT_EQ(m_pFrame->m_arrPanes[0].substr(0, 7), "- wubi@");
  EXPECT_EQ(m_pFrame->m_arrPanes[1], m_pFrame->m_arrPanes[0]);
  EXPECT_EQ(m_pFrame->m_arrPanes[2], "english -");
  EXPECT_EQ(m_pFrame->m_arrPanes[3], "english -");
}

TEST_F(MainFrame, TheCloseBoxDestroysThePaneAndItsPageBeforeTheWindow) {
  // Nothing after the close box runs: the caption never moves.
  RunFrame("click 1014 10\nwait 6000\n");
  EXPECT_FALSE(m_pFrame->IsWindow());
  EXPECT_EQ(m_pFrame->m_nCaptionXAtClose, 40);
  EXPECT_EQ(m_arrLog, (std::vector<std::string>{"page closed", "main window destroyed"}));
  EXPECT_EQ(m_pFrame->GetEnglishPane(), nullptr);
}

TEST_F(MainFrame, ThePinAndCloseBoxesActOnlyOnAPressMadeInTheWindow) {
  // A release over the close box after a press that began in the window ends
  // the program; the pin box's press-and-release elsewhere does not pin.
  RunFrame("press 1014 10\nrelease 1010 10\nwait 6000\n");
  EXPECT_EQ(m_pFrame->m_nCaptionXAtClose, 40);
  EXPECT_FALSE(m_pFrame->IsWindow());
}

TEST_F(MainFrame, AReleaseOverTheCloseBoxAfterTheAboutBoxDoesNotClose) {
  // The icon's press opens the box, which takes its release; a press on the
  // menu bar released over the close box is no click on the close box.
  RunFrame("press 5 5\nrelease 5 5\nkey RETURN\nwait 600\npress 300 45\nrelease 1014 10\nwait 6000\n");
  EXPECT_EQ(m_pFrame->m_nCaptionXAtClose, 50);
}

TEST_F(MainFrame, BecomingActiveAgainGivesTheFocusBackToAPageThatTakesKeys) {
  RunFrame("focus out\nfocus in\n", {}, /*nPageType=*/1);
  EXPECT_TRUE(m_pFrame->m_bPageFocusedAfterActivation);
  RunFrame("focus out\nfocus in\n", {}, /*nPageType=*/4);
  EXPECT_FALSE(m_pFrame->m_bPageFocusedAfterActivation);
}

}  // namespace
