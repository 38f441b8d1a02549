// The lesson list clicked through the headless desktop: which points belong
// to an item, what a release posts, double clicks, no capture, and the
// keyboard focus staying with the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDesktop.h"
#include "pages/CLessonList.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

// A full-screen page holding a list where the lesson selection page has it;
// it records every command with the list's selection at that moment.
class CHost : public CWindow {
 public:
  struct Command {
    int m_nCommand;
    int m_nSelected;
    bool operator==(const Command&) const = default;
  };
  CLessonList m_list;
  std::vector<Command> m_arrCommands;
  bool m_bFocusAtCommand = false;

 protected:
  void OnCommand(int nCommand) override {
    m_arrCommands.push_back({nCommand, m_list.GetCurSel()});
    m_bFocusAtCommand = GetFocus() == this;
  }
};

constexpr int kListLeft = 10;
constexpr int kListTop = 73;

// A point given in the list's client coordinates, as a script line.
std::string At(const char* pszVerb, int x, int y) {
  return std::string(pszVerb) + " " + std::to_string(kListLeft + x) + " " + std::to_string(kListTop + y) + "\n";
}

struct ListRun {
  std::vector<CHost::Command> m_arrCommands;
  int m_nSelected;
  int m_nHighlighted;
  bool m_bPressed;
  bool m_bFocusOnHost;
};

ListRun RunList(const std::string& strScript, int nInitial = 4) {
  CHeadlessDesktop desk(strScript);
  CHost host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  host.SetFocus();
  for (int i = 1; i <= 20; ++i) host.m_list.AddString("Lesson " + std::to_string(i));
  host.m_list.Create(&host, 134, {kListLeft, kListTop, 125, 518}, 133);
  host.m_list.SetCurSel(nInitial);
  desk.Run(host);
  return {host.m_arrCommands, host.m_list.GetCurSel(), host.m_list.GetHighlighted(), host.m_list.IsPressed(),
          host.m_bFocusAtCommand};
}

TEST(LessonList, ItemBordersBelongToNoItemAndAPressOutsideStillPosts) {
  // Item i covers (15, 20 + 20 i, 100, 40 + 20 i) in the 115-pixel control.
  struct Case {
    const char* m_pszWhat;
    int m_nX;
    int m_nY;
    int m_nSelected;  // after the click; 3 is the initial selection
  };
  const Case arrCases[] = {
      {"just inside item 0", 16, 21, 0},
      {"just inside item 0's bottom right", 99, 39, 0},
      {"the left border", 15, 30, 3},
      {"the right border", 100, 30, 3},
      {"the top border of item 0", 50, 20, 3},
      {"the line between items 1 and 2", 50, 60, 3},
      {"inside item 19", 50, 410, 19},
      {"the bottom of item 19", 50, 420, 3},
      {"the margin below the last item", 50, 430, 3},
      {"the left margin", 5, 100, 3},
  };
  for (const Case& c : arrCases) {
    ListRun run = RunList(At("click", c.m_nX, c.m_nY));
    EXPECT_EQ(run.m_arrCommands, (std::vector<CHost::Command>{{134, c.m_nSelected}})) << c.m_pszWhat;
    EXPECT_EQ(run.m_nSelected, c.m_nSelected) << c.m_pszWhat;
    EXPECT_EQ(run.m_nHighlighted, c.m_nSelected) << c.m_pszWhat;
  }
}

TEST(LessonList, AReleaseOutsideTheListPostsNothingAndThePressCountsLater) {
  // No capture: the release goes to the page under the pointer.
  ListRun run = RunList(At("press", 50, 50) + At("release", 300, 300));
  EXPECT_TRUE(run.m_arrCommands.empty());
  EXPECT_EQ(run.m_nSelected, 1);
  EXPECT_TRUE(run.m_bPressed);

  // The flag set by that press lets a bare release inside post.
  run = RunList(At("press", 50, 50) + At("release", 300, 300) + "wait 600\n" + At("release", 50, 90));
  EXPECT_EQ(run.m_arrCommands, (std::vector<CHost::Command>{{134, 1}}));
  EXPECT_FALSE(run.m_bPressed);

  // A release inside without any press before it posts nothing.
  run = RunList(At("release", 50, 90));
  EXPECT_TRUE(run.m_arrCommands.empty());
}

TEST(LessonList, ADoubleClickGivesTheIdThen135) {
  ListRun run = RunList(At("dblclick", 50, 110));
  EXPECT_EQ(run.m_arrCommands, (std::vector<CHost::Command>{{134, 4}, {135, 4}}));
  EXPECT_FALSE(run.m_bPressed);

  // A double click off the items still asks for the start, with the
  // selection as it was.
  run = RunList(At("dblclick", 5, 110));
  EXPECT_EQ(run.m_arrCommands, (std::vector<CHost::Command>{{134, 3}, {135, 3}}));
}

TEST(LessonList, SetCurSelTakesTheItemNumber) {
  ListRun run = RunList("", 1);
  EXPECT_EQ(run.m_nSelected, 0);
  EXPECT_EQ(run.m_nHighlighted, 0);
  run = RunList("", 20);
  EXPECT_EQ(run.m_nSelected, 19);
}

TEST(LessonList, AClickLeavesTheFocusOnThePage) {
  ListRun run = RunList(At("click", 50, 50));
  EXPECT_TRUE(run.m_bFocusOnHost);

  // Even when the list is given the focus outright.
  CHeadlessDesktop desk("");
  CHost host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  host.SetFocus();
  host.m_list.AddString("a");
  host.m_list.Create(&host, 134, {kListLeft, kListTop, 125, 518}, 133);
  host.m_list.SetFocus();
  EXPECT_EQ(CWindow::GetFocus(), &host);
}

// The highlight is XORed in: put on an item and taken off again, the
// item looks as it did; the same item selected again keeps its highlight.
TEST(LessonList, TheHighlightLeavesNoTraceWhenItMoves) {
  CHeadlessDesktop desk("");
  CHost host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  for (int i = 1; i <= 20; ++i) host.m_list.AddString("Lesson " + std::to_string(i));
  host.m_list.Create(&host, 134, {kListLeft, kListTop, 125, 518}, 133);
  desk.Desktop().PresentNow();
  const CPixelImage start = desk.Backend().ShownScreen();
  host.m_list.SetCurSel(1);
  desk.Desktop().PresentNow();
  const CPixelImage same = desk.Backend().ShownScreen();
  host.m_list.SetCurSel(6);
  desk.Desktop().PresentNow();
  const CPixelImage moved = desk.Backend().ShownScreen();
  host.m_list.SetCurSel(1);
  desk.Desktop().PresentNow();
  const CPixelImage back = desk.Backend().ShownScreen();
  int nChanged = 0;
  for (int y = kListTop; y < kListTop + 445; ++y) {
    for (int x = kListLeft; x < kListLeft + 115; ++x) {
      ASSERT_EQ(same.GetPixel(x, y), start.GetPixel(x, y)) << x << "," << y;
      ASSERT_EQ(back.GetPixel(x, y), start.GetPixel(x, y)) << x << "," << y;
      if (moved.GetPixel(x, y) != start.GetPixel(x, y)) ++nChanged;
    }
  }
  EXPECT_GT(nChanged, 100);
}

}  // namespace

TEST(LessonList, EveryLessonsTextFitsInsideTheListsEdge) {
  // The lesson pages' texts: the two-digit lessons are the widest.
  CHeadlessDesktop desk("");
  CHost host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  for (int i = 1; i <= 20; ++i) host.m_list.AddString("x");
  host.m_list.Create(&host, 134, {kListLeft, kListTop, 125, 518}, 133);
  desk.Run(host);
  const Rect rcClient = host.m_list.GetClientRect();
  for (const char8_t* pszCourse : {u8"指法练习", u8"五笔练习"}) {
    for (int n = 1; n <= 20; ++n) {
      const std::string strItem = gbk::Text(pszCourse) + std::to_string(n) + ":";
      const Rect rcText = host.m_list.TextRect(n - 1);
      EXPECT_LE(CFontEngine::Instance().TextWidth(CLessonList::ItemFont(), strItem), rcText.Width())
          << gbk::ToUtf8(strItem);
      EXPECT_LE(rcText.right, rcClient.right - 8);
    }
  }
}
