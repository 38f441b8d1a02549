// The on/off switch clicked through the headless desktop: a press flips it,
// dragging out before the release flips it back, a double click counts once.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessDesktop.h"
#include "results/CToggleButton.h"

namespace {

constexpr int kOn = 394;
constexpr int kOff = 393;

// State and shown image are read separately, so a switch that changes one without the other is
// caught.
struct SwitchRun {
  int m_nState;
  int m_nShown;
};

// The switch covers screen (100, 100) - (156, 130).
SwitchRun RunSwitch(const std::string& strScript, bool bStartOn) {
  // Declared first and therefore destroyed last, so the desktop outlives the window and the switch
  // made on it.
  CHeadlessDesktop desk(strScript);
  CWindow host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  CToggleButton sw;
  sw.Create(&host, 150, {100, 100, 156, 130});
  // SetImages turns the switch on, so SetState has to follow it; the other way round a run meant
  // to start off would start on.
  sw.SetImages(kOn, kOff);
  sw.SetState(bStartOn);
  desk.Run(host);
  return {sw.GetState(), sw.GetShown()};
}

TEST(ToggleButton, PressesFlipItAndADragOutBeforeTheReleaseLeavesItAsItWas) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    bool m_bFlipped;
  };
  // The right and bottom edges are outside: x 155 still hits the switch, 156 does not. Once
  // dragged out, coming back in does not flip it again.
  const Case arrCases[] = {
      {"a click", "click 120 115\n", true},
      {"two clicks apart", "click 120 115\nwait 1000\nclick 120 115\n", false},
      {"a double click counts once", "dblclick 120 115\n", true},
      {"a move inside while held", "press 120 115\nmove 150 125\nrelease 150 125\n", true},
      {"dragged out", "press 120 115\nmove 300 300\nrelease 300 300\n", false},
      {"dragged out past the right edge", "press 120 115\nmove 156 115\nrelease 156 115\n", false},
      {"dragged out and back in", "press 120 115\nmove 300 300\nmove 120 115\nrelease 120 115\n", false},
      {"a release after a press elsewhere", "press 300 300\nmove 120 115\nrelease 120 115\n", false},
      {"the last pixel is inside", "click 155 129\n", true},
  };
  for (bool bStartOn : {true, false}) {
    for (const Case& c : arrCases) {
      SwitchRun run = RunSwitch(c.m_strScript, bStartOn);
      // Unequal means on: a switch that started on and was flipped gives true != true, which is
      // off.
      const bool bOn = bStartOn != c.m_bFlipped;
      EXPECT_EQ(run.m_nState, bOn ? 1 : 0) << c.m_pszWhat << (bStartOn ? " (on)" : " (off)");
      EXPECT_EQ(run.m_nShown, bOn ? kOn : kOff) << c.m_pszWhat << (bStartOn ? " (on)" : " (off)");
    }
  }
}

// The state is set to off first, so the 1 can only come from SetImages. No script has to run for
// it.
TEST(ToggleButton, SetImagesTurnsItOn) {
  CHeadlessDesktop desk("");
  CWindow host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  CToggleButton sw;
  sw.Create(&host, 150, {100, 100, 156, 130});
  sw.SetState(false);
  sw.SetImages(kOn, kOff);
  EXPECT_EQ(sw.GetState(), 1);
  EXPECT_EQ(sw.GetShown(), kOn);
}

}  // namespace
