// The knowledge page and its text view in the headless desktop: the tick
// rhythm of the page's timer, the wrap round at the end of the text,
// holding the text with the button, dragging it, and the line colours.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HeadlessDesktop.h"
#include "pages/CHelpViewer.h"
#include "platform/gfx/CImageCodec.h"

namespace {

// The page where a course pane puts it on a 1024 x 768 screen; its view
// then starts at (50, 80) on the screen, 929 x 618 pixels, 24 rows.
constexpr Rect kPageRect{10, 40, 1019, 738};
constexpr int kViewLeft = 50;
constexpr int kViewTop = 80;

std::string Lines(int n) {
  std::string str;
  for (int i = 0; i < n; ++i) str += "line" + std::to_string(i) + "\r\n";
  return str;
}

std::string AtRow(const char* pszVerb, int nRow, int dy = 12) {
  return std::string(pszVerb) + " " + std::to_string(kViewLeft + 100) + " " +
         std::to_string(kViewTop + 25 * nRow + dy) + "\n";
}

struct ViewRun {
  int m_nTop;
  int m_nBottom;
  int m_nTotal;
  bool m_bAutoScroll;
};

// The page is created at clock time 0, so its n-th timer message comes at
// 100 n milliseconds.
ViewRun RunView(const std::string& strText, const std::string& strScript) {
  CHeadlessDesktop desk(strScript);
  CWindow host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  CHelpViewer page(0, strText);
  page.CreatePage(&host, 134, kPageRect);
  desk.Run(host);
  const CScrollTextView& view = page.GetView();
  return {view.GetTop(), view.GetBottom(), view.GetTotal(), view.IsAutoScroll()};
}

TEST(KnowledgeView, TheFirstStepComesAtThe12thTimerMessageThenEvery11th) {
  struct Case {
    int m_nWaitMs;
    int m_nTop;
  };
  const Case arrCases[] = {{1150, 0}, {1250, 1}, {2250, 1}, {2350, 2}, {3350, 2}, {3450, 3}};
  for (const Case& c : arrCases) {
    ViewRun run = RunView(Lines(60), "wait " + std::to_string(c.m_nWaitMs) + "\n");
    EXPECT_EQ(run.m_nTop, c.m_nTop) << c.m_nWaitMs;
    // 24 rows show; the bottom follows the top.
    EXPECT_EQ(run.m_nBottom, 24 + c.m_nTop) << c.m_nWaitMs;
    EXPECT_EQ(run.m_nTotal, 61);
  }
}

TEST(KnowledgeView, AShortTextLeavesLineByLineAndComesBackFromTheTop) {
  // "a ", "b ", "c ": steps at 1.2 s, 2.3 s, 3.4 s take it out; 4.5 s shows it again.
  struct Case {
    int m_nWaitMs;
    int m_nTop;
    int m_nBottom;
  };
  const Case arrCases[] = {{100, 0, 3}, {1250, 1, 3}, {3450, 3, 3}, {4550, 0, 3}, {5650, 1, 3}};
  for (const Case& c : arrCases) {
    ViewRun run = RunView("a\rb\rc", "wait " + std::to_string(c.m_nWaitMs) + "\n");
    EXPECT_EQ(run.m_nTotal, 3);
    EXPECT_EQ(run.m_nTop, c.m_nTop) << c.m_nWaitMs;
    EXPECT_EQ(run.m_nBottom, c.m_nBottom) << c.m_nWaitMs;
  }
  // An empty text is one line of one space, and scrolls the same way.
  ViewRun run = RunView("", "wait 1250\n");
  EXPECT_EQ(run.m_nTotal, 1);
  EXPECT_EQ(run.m_nTop, 1);
}

TEST(KnowledgeView, HoldingTheButtonStopsTheStepsAndReleasingLetsThemGoOn) {
  ViewRun run = RunView(Lines(60), AtRow("press", 3) + "wait 3500\n");
  EXPECT_EQ(run.m_nTop, 0);
  EXPECT_FALSE(run.m_bAutoScroll);

  // Held through the step at 1.2 s; released, the one at 2.3 s moves it.
  run = RunView(Lines(60), AtRow("press", 3) + "wait 1500\n" + AtRow("release", 3) + "wait 1000\n");
  EXPECT_EQ(run.m_nTop, 1);
  EXPECT_TRUE(run.m_bAutoScroll);

  // A press below the text holds it too.
  run = RunView("a\rb", AtRow("press", 10) + "wait 3500\n");
  EXPECT_EQ(run.m_nTop, 0);
}

TEST(KnowledgeView, DraggingScrollsOneLineAMoveDownForwardAnyOtherBack) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strMoves;
    int m_nTop;
  };
  const Case arrCases[] = {
      {"two moves down", AtRow("move", 3, 14) + AtRow("move", 3, 16), 2},
      {"down, down, up", AtRow("move", 3, 14) + AtRow("move", 3, 16) + AtRow("move", 3, 15), 1},
      {"down then sideways", AtRow("move", 3, 14) + "move 300 " + std::to_string(kViewTop + 25 * 3 + 14) + "\n", 0},
      {"up at the top stays at the top", AtRow("move", 3, 2), 0},
  };
  for (const Case& c : arrCases) {
    ViewRun run = RunView(Lines(60), AtRow("press", 3) + c.m_strMoves);
    EXPECT_EQ(run.m_nTop, c.m_nTop) << c.m_pszWhat;
  }
  // Without the button the pointer only colours lines.
  ViewRun run = RunView(Lines(60), AtRow("move", 3) + AtRow("move", 5) + AtRow("move", 9));
  EXPECT_EQ(run.m_nTop, 0);
}

// How many pixels of a row of the view have colour c.
int CountInRow(const CPixelImage& shot, int nRow, Color c) {
  int n = 0;
  for (int y = kViewTop + 25 * nRow; y < kViewTop + 25 * nRow + 25; ++y) {
    for (int x = kViewLeft; x < kViewLeft + 400; ++x) n += shot.GetPixel(x, y) == c;
  }
  return n;
}

TEST(KnowledgeView, ThePointerColoursItsLineAndAPressShowsItBlackOnWhite) {
  CScratchDir dir("knowledge-colours");
  RunView(Lines(60), AtRow("move", 2) + "shot hover.bmp\n" + AtRow("press", 4) + "shot press.bmp\n" +
                         AtRow("release", 4) + "wait 1300\nshot step.bmp\n");
  std::optional<CPixelImage> hover = imagecodec::LoadBmpFile("hover.bmp");
  std::optional<CPixelImage> press = imagecodec::LoadBmpFile("press.bmp");
  std::optional<CPixelImage> step = imagecodec::LoadBmpFile("step.bmp");
  ASSERT_TRUE(hover && press && step);
  EXPECT_GT(CountInRow(*hover, 2, CScrollTextView::kHoverColor), 5);
  EXPECT_EQ(CountInRow(*hover, 1, CScrollTextView::kHoverColor), 0);
  EXPECT_GT(CountInRow(*hover, 1, CScrollTextView::kTextColor), 5);
  // The hovered line keeps its colour until the next step.
  EXPECT_GT(CountInRow(*press, 2, CScrollTextView::kHoverColor), 5);
  EXPECT_GT(CountInRow(*press, 4, Rgb(0, 0, 0)), 5);
  EXPECT_GT(CountInRow(*press, 4, Rgb(0xFF, 0xFF, 0xFF)), 1000);
  // After a step every line is drawn afresh in the text colour.
  for (int nRow = 0; nRow < 6; ++nRow) {
    EXPECT_EQ(CountInRow(*step, nRow, CScrollTextView::kHoverColor), 0) << nRow;
    EXPECT_EQ(CountInRow(*step, nRow, Rgb(0xFF, 0xFF, 0xFF)), 0) << nRow;
  }
}

}  // namespace
