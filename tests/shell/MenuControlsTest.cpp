// The menu bar and the image button clicked through the headless desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMenuBar.h"
#include "CMenuButton.h"
#include "HeadlessDesktop.h"

namespace {

// A full-screen window holding the control under test; it records every
// command together with the bar's selection at that moment.
class CHost : public CWindow {
 public:
  // The defaulted comparison lets a test hold a whole list of commands against the expected one in
  // a single EXPECT_EQ.
  struct Command {
    int m_nCommand;
    int m_nSelected;
    bool operator==(const Command&) const = default;
  };
  CMenuBar m_bar;
  CMenuButton m_button;
  std::vector<Command> m_arrCommands;

 protected:
  // The selection is read while the command is being handled, so an expected {153, 4} also proves
  // that the bar had already moved its selection to item 4 when the command arrived.
  void OnCommand(int nCommand) override { m_arrCommands.push_back({nCommand, m_bar.GetSelected()}); }
};

// The bar sits at (10, 25) on the screen, as in a course pane; item i covers
// screen x 15 + 120 i .. 135 + 120 i, y 30 .. 60.
constexpr int kBarLeft = 10;
constexpr int kBarTop = 25;

// Turns a point in the bar into a script line in screen coordinates: At("click", 6, 6) gives
// "click 16 31". The closing newline lets steps be joined with +.
std::string At(const char* pszVerb, int xBar, int yBar) {
  return std::string(pszVerb) + " " + std::to_string(kBarLeft + xBar) + " " + std::to_string(kBarTop + yBar) + "\n";
}
// In bar coordinates, as At expects: item 4 starts at 485, so its centre is 545.
int ItemCentre(int i) { return CMenuBar::ItemRect(i).left + 60; }

struct BarRun {
  std::vector<CHost::Command> m_arrCommands;
  int m_nSelected;
  int m_nHighlight;
};

// Runs one script against a fresh bar of six items. The window id 153 is the number the bar posts
// as its command. The desktop is declared before the host, so the host is destroyed while the
// desktop still exists; the results are taken before either goes.
BarRun RunBar(const std::string& strScript, int nInitial = 0) {
  CHeadlessDesktop desk(strScript);
  CHost host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  for (const char* psz : {"a", "b", "c", "d", "e", "f"}) host.m_bar.AddItem(psz);
  host.m_bar.SetSelected(nInitial);
  host.m_bar.Create(&host, 153, {kBarLeft, kBarTop, 1019, kBarTop + 40});
  desk.Run(host);
  return {host.m_arrCommands, host.m_bar.GetSelected(), host.m_bar.GetHighlight()};
}

TEST(MenuBar, HitRulesAreStrictOnEveryEdge) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    std::vector<CHost::Command> m_arrCommands;
    int m_nSelected;
  };
  const Case arrCases[] = {
      {"x = 125 is the edge of items 0 and 1", At("click", 125, 20), {}, 3},
      {"(6, 6) is inside item 0", At("click", 6, 6), {{153, 0}}, 0},
      {"(5, 6) is item 0's left edge", At("click", 5, 6), {}, 3},
      {"y = 5 is the top edge", At("click", 200, 5), {}, 3},
      {"y = 35 is the bottom edge", At("click", 200, 35), {}, 3},
      {"middle of item 4", At("click", ItemCentre(4), 20), {{153, 4}}, 4},
      {"past the last item", At("click", CMenuBar::ItemRect(6).left + 10, 20), {}, 3},
  };
  for (const Case& c : arrCases) {
    // Item 3 is selected beforehand because no case aims at it: a miss must leave 3, while a wrong
    // hit would show as another number. The click at (200, 5), for example, would give 1 if the
    // top edge counted.
    BarRun run = RunBar(c.m_strScript, 3);
    EXPECT_EQ(run.m_arrCommands, c.m_arrCommands) << c.m_pszWhat;
    EXPECT_EQ(run.m_nSelected, c.m_nSelected) << c.m_pszWhat;
    EXPECT_EQ(run.m_nHighlight, c.m_nSelected) << c.m_pszWhat;
  }
}

// The press alone moves the selection and the highlight; the command needs a release over the same
// item. That is why the bar ends on item 2 with nothing posted.
TEST(MenuBar, ReleaseOverAnotherItemPostsNothingButKeepsTheHighlight) {
  BarRun run = RunBar(At("press", ItemCentre(2), 20) + At("release", ItemCentre(3), 20));
  EXPECT_TRUE(run.m_arrCommands.empty());
  EXPECT_EQ(run.m_nSelected, 2);
  EXPECT_EQ(run.m_nHighlight, 2);

  // An abandoned press must not disturb the next click: the click on item 3 still posts exactly
  // one command.
  run = RunBar(At("press", ItemCentre(2), 20) + At("release", ItemCentre(3), 20) + At("click", ItemCentre(3), 20));
  EXPECT_EQ(run.m_arrCommands, (std::vector<CHost::Command>{{153, 3}}));
  EXPECT_EQ(run.m_nSelected, 3);
}

TEST(MenuBar, ADoubleClickChoosesOnce) {
  BarRun run = RunBar(At("dblclick", ItemCentre(1), 20));
  EXPECT_EQ(run.m_arrCommands, (std::vector<CHost::Command>{{153, 1}}));
}

// The keys of an item stand in its top right corner, where nothing else is
// drawn; the item's text keeps its place unless it would meet them.
TEST(MenuBar, AnItemsKeysAreShownInItsCorner) {
  // Draws the bar with or without keys and returns the screen. No message loop runs here, so both
  // windows are updated explicitly before the screen is read. The auto return type hands the
  // picture back by value, so it outlives the local desktop.
  auto shoot = [](bool bKeys) {
    CHeadlessDesktop desk("");
    CHost host;
    host.CreatePopup({0, 0, 1024, 768}, nullptr);
    for (const char* psz : {"a", "b", "c", "d", "e", "f"}) host.m_bar.AddItem(psz);
    if (bKeys) {
      for (int i = 0; i < 6; ++i) host.m_bar.SetItemKeys(i, "F" + std::to_string(i + 1) + " X");
    }
    host.m_bar.Create(&host, 153, {kBarLeft, kBarTop, 1019, kBarTop + 40});
    host.UpdateWindow();
    host.m_bar.UpdateWindow();
    return desk.Backend().ShownScreen();
  };
  const CPixelImage plain = shoot(false);
  const CPixelImage keys = shoot(true);
  for (int i = 0; i < 6; ++i) {
    const Rect rcItem = CMenuBar::ItemRect(i).Offset(kBarLeft, kBarTop);
    // The corner is 30 wide and 10 high; for item 0 on the screen that is x 105 to 135, y 30 to
    // 40.
    const Rect rcCorner{rcItem.right - 30, rcItem.top, rcItem.right, rcItem.top + 10};
    int nCorner = 0, nElsewhere = 0;
    for (int y = rcItem.top; y < rcItem.bottom; ++y) {
      for (int x = rcItem.left; x < rcItem.right; ++x) {
        // The two pictures differ just in the keys, so a pixel that changed was caused by them.
        if (plain.GetPixel(x, y) == keys.GetPixel(x, y)) continue;
        (rcCorner.Contains({x, y}) ? nCorner : nElsewhere) += 1;
      }
    }
    // Keys have to leave a visible mark, more than 15 of the corner's 300 pixels, and a single
    // changed pixel outside it fails the next check, which also catches shifted item text.
    EXPECT_GT(nCorner, 15) << i;
    EXPECT_EQ(nElsewhere, 0) << i;
  }
}

TEST(MenuBar, ItemsFollowEachOtherWithoutGaps) {
  EXPECT_EQ(CMenuBar::ItemRect(0), (Rect{5, 5, 125, 35}));
  // Five widths of 120 after the first left edge: 5 + 600 = 605.
  EXPECT_EQ(CMenuBar::ItemRect(5), (Rect{605, 5, 725, 35}));
}

struct ButtonRun {
  std::vector<CHost::Command> m_arrCommands;
  int m_nShown;
};

// Runs one script against a button covering 100 to 140 both ways on the screen. Its id 139 is the
// command it posts, and 130 is the picture it shows at rest.
ButtonRun RunButton(const std::string& strScript) {
  CHeadlessDesktop desk(strScript);
  CHost host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  host.m_button.SetCodes('A');
  host.m_button.SetBitmaps(130, 131, 132, 301);
  host.m_button.Create(&host, 139, {100, 100, 140, 140});
  desk.Run(host);
  return {host.m_arrCommands, host.m_button.GetShown()};
}

TEST(MenuButton, AClickPostsOnceAndADragOffPostsNothing) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    std::size_t m_nCommands;
  };
  const Case arrCases[] = {
      {"click", "click 120 120\n", 1},
      {"press, move on the button, release", "press 110 110\nmove 130 130\nrelease 130 130\n", 1},
      {"dragged off and released outside", "press 120 120\nmove 200 200\nrelease 200 200\n", 0},
      {"dragged off the bottom edge", "press 120 120\nmove 120 141\nrelease 120 141\n", 0},
  };
  for (const Case& c : arrCases) {
    ButtonRun run = RunButton(c.m_strScript);
    EXPECT_EQ(run.m_arrCommands.size(), c.m_nCommands) << c.m_pszWhat;
    for (const CHost::Command& cmd : run.m_arrCommands) EXPECT_EQ(cmd.m_nCommand, 139) << c.m_pszWhat;
    // The resting picture has to be back after a drag off as well, where no command marks the end
    // of the press.
    EXPECT_EQ(run.m_nShown, 130) << c.m_pszWhat;
  }
}

// Needs no window or desktop: the codes, states and pictures are worked on the object directly.
TEST(MenuButton, StatesAnswerOnlyToTheButtonsCodes) {
  CMenuButton button;
  button.SetCodes('A', 'a', 65);
  button.SetBitmaps(130, 131, 132, 301);
  EXPECT_EQ(button.GetShown(), 130);
  button.SetState('B', 1);
  EXPECT_EQ(button.GetShown(), 130);
  // 7 is no state of the button, so the picture stays although the code matches.
  button.SetState('a', 7);
  EXPECT_EQ(button.GetShown(), 130);
  button.SetState('a', 2);
  EXPECT_EQ(button.GetShown(), 132);
  button.ShowMark('A');
  EXPECT_EQ(button.GetShown(), 301);
  button.SetState(0, 0);  // an unused slot holds 0, which is no code
  EXPECT_EQ(button.GetShown(), 301);
  // New codes forget the pictures (the mark stays) until SetBitmaps.
  button.SetCodes('Q');
  EXPECT_EQ(button.GetShown(), 0);
  button.SetState('Q', 0);
  EXPECT_EQ(button.GetShown(), 0);
  // The mark survived the change of codes, so it can be shown while the state pictures are still
  // forgotten.
  button.ShowMark('Q');
  EXPECT_EQ(button.GetShown(), 301);
}

}  // namespace
