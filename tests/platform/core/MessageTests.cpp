// Posted commands and timers under the virtual clock.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using Log = std::vector<std::string>;

// Both windows share one queue. Commands 1 and 2 are waiting when the loop starts; the handler of
// 1 adds 10 and 11 behind them, so the order is 1, 2, 10, 11. The line "handler done" comes before
// 2, which shows that posting does not call the receiver.
TEST(PostedCommands, DeliveredInOrderAfterTheCurrentHandlerReturns) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log), other("other", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  other.CreateChild(&top, {0, 0, 10, 10}, 1);
  top.m_onCommand = [&](int n) {
    if (n == 1) {
      other.PostCommand(10);
      top.PostCommand(11);
      top.Log("handler done");
    }
  };
  top.PostCommand(1);
  top.PostCommand(2);
  s.Run();
  EXPECT_EQ(Filter(log, ""), (Log{"top activate", "top paint", "other paint", "top command 1", "top handler done", "top command 2",
                                  "other command 10", "top command 11"}));
}

TEST(PostedCommands, AHandlerMayDestroyTheWindowThatPostedToIt) {
  CHeadlessSession s;
  Log log;
  CProbe top("top", log);
  // On the heap, so that the handler of top can delete it. That handler is reached through the
  // queue, after the pane's own handler has returned, so the pane is not deleted while its code is
  // running.
  auto* pPane = new CProbe("pane", log);
  top.CreatePopup({0, 0, 100, 100}, nullptr);
  pPane->CreateChild(&top, {0, 0, 50, 50}, 1);
  pPane->m_onCommand = [&](int) {
    top.PostCommand(162);
    pPane->PostCommand(99);  // still queued when the pane goes
  };
  top.m_onCommand = [&](int) {
    delete pPane;
    pPane = nullptr;
  };
  pPane->PostCommand(153);
  // Command 153 queues 162 for top and 99 for the pane. By the turn of 99 its window is gone, so
  // it must be dropped and not delivered to a deleted object.
  s.Run();
  EXPECT_EQ(pPane, nullptr);
  EXPECT_EQ(Filter(log, "pane command"), Log{"pane command 153"});
}

// One row: the timer interval, the script that lets virtual time pass, and how many firings must
// result.
struct TimerCase {
  int m_nInterval;
  const char* m_pszScript;
  std::size_t m_nFires;
};

class TimerCount : public ::testing::TestWithParam<TimerCase> {};

// Time moves through the script's waits, so the counts are exact and do not depend on the speed of
// the machine.
TEST_P(TimerCount, FiresOncePerIntervalOfVirtualTime) {
  const TimerCase& c = GetParam();
  CHeadlessSession s(c.m_pszScript);
  Log log;
  CProbe top("top", log);
  top.CreatePopup({0, 0, 10, 10}, nullptr);
  ASSERT_TRUE(top.SetTimer(8888, c.m_nInterval));
  s.Run();
  EXPECT_EQ(Filter(log, "top timer").size(), c.m_nFires);
}

// A deadline that falls on the end of a wait counts: 1000 / 50 gives 20, while 4999 of 5000 gives
// none. Waits add up, and a key between them takes no time, so 50 + 50 + 100 fires a 100 ms timer
// twice. An empty script passes no time at all.
INSTANTIATE_TEST_SUITE_P(Table, TimerCount,
                         ::testing::Values(TimerCase{50, "wait 1000", 20}, TimerCase{5000, "wait 5000", 1},
                                           TimerCase{5000, "wait 4999", 0}, TimerCase{5000, "wait 4999\nwait 1", 1},
                                           TimerCase{100, "wait 50\nkey A\nwait 50\nwait 100", 2},
                                           TimerCase{1000, "wait 10000", 10}, TimerCase{100, "", 0}));

// One long wait is split at each deadline, so the handlers see the clock at 100, 150, 200 and 300
// and not at its end. Both timers are due at 300, where a comes first.
TEST(Timers, FireAtTheirDeadlinesInOrder) {
  CHeadlessSession s("wait 300");
  Log log;
  CProbe a("a", log), b("b", log);
  a.CreatePopup({0, 0, 10, 10}, nullptr);
  b.CreatePopup({20, 0, 30, 10}, nullptr);
  a.SetTimer(1, 100);
  b.SetTimer(1, 150);  // same id, another window: a timer of its own
  s.Run();
  EXPECT_EQ(Having(log, "timer"), (Log{"a timer 1 @100", "b timer 1 @150", "a timer 1 @200", "a timer 1 @300", "b timer 1 @300"}));
}

TEST(Timers, SettingAnExistingIdRestartsItAndKillStopsIt) {
  CHeadlessSession s("wait 250\nwait 1000");
  Log log;
  CProbe top("top", log);
  top.CreatePopup({0, 0, 10, 10}, nullptr);
  top.SetTimer(1, 100);
  top.m_onTimer = [&](int) {
    // Runs inside the timer's own handler, so the new interval must win over the rearming: 100 +
    // 400 = 500, and not the 200 of the old interval.
    if (CDesktop::Get().NowMs() == 100) top.SetTimer(1, 400);  // next at 500
    if (CDesktop::Get().NowMs() == 900) top.KillTimer(1);
  };
  s.Run();
  EXPECT_EQ(Filter(log, "top timer"), (Log{"top timer 1 @100", "top timer 1 @500", "top timer 1 @900"}));
}

// The two commands posted by the timer handler come first. The repaint asked for by command 1
// waits until command 2 is done, so painting ranks below posted messages.
TEST(Timers, RankBelowPostedMessagesAndFailWhenAskedTo) {
  CHeadlessSession s("wait 100");
  Log log;
  CProbe top("top", log);
  top.CreatePopup({0, 0, 10, 10}, nullptr);
  top.SetTimer(1, 100);
  top.m_onTimer = [&](int) {
    top.PostCommand(1);
    top.PostCommand(2);
  };
  top.m_onCommand = [&](int n) {
    if (n == 1) top.Invalidate();
  };
  // While the switch is on, SetTimer refuses and timer 2 does not come into being, so nothing
  // fires at 10. Timer 1 was set before and is not touched.
  s.Desk().SetTimersFailForTest(true);
  EXPECT_FALSE(top.SetTimer(2, 10));
  s.Desk().SetTimersFailForTest(false);
  s.Run();
  EXPECT_EQ(Filter(log, "top"), (Log{"top activate", "top paint", "top timer 1 @100", "top command 1", "top command 2", "top paint"}));
}

namespace {

// A clock that stalls: the first wait comes back a whole second late, as a
// busy machine would; then the input ends.
class CStallingBackend : public CBackend {
 public:
  Size GetScreenSize() const override { return {64, 64}; }
  CPixelImage& GetScreen() override { return m_screen; }
  void Present(const std::vector<Rect>&, const CaretOverlay&) override {}
  std::int64_t NowMs() override { return m_nNow; }
  // Never delivers an event. A deadline already reached returns at once and leaves the clock
  // alone, so it does not use up the stall; the first real wait jumps from 0 to 1000, and the next
  // one ends the input. A negative deadline is not taken as reached.
  bool WaitEvent(InputEvent&, std::int64_t nDeadline) override {
    m_arrDeadlines.push_back(nDeadline);
    if (nDeadline >= 0 && nDeadline <= m_nNow) return false;
    if (m_nNow == 0) {
      m_nNow = 1000;
      return false;
    }
    m_bEnded = true;
    return false;
  }
  bool IsInputEnded() const override { return m_bEnded; }
  void PlayWave(const std::uint8_t*, std::size_t) override {}
  void OpenUrl(const std::string&) override {}
  void SetCursorShape(CursorShape) override {}
  void SetTextInput(bool) override {}

  std::vector<std::int64_t> m_arrDeadlines;

 private:
  CPixelImage m_screen{64, 64};
  std::int64_t m_nNow = 0;
  bool m_bEnded = false;
};

}  // namespace

// The timer is due at 50, but the wait comes back at 1000, by which time 20 intervals have passed.
// They must shrink to one firing, with the next due at 1000 + 50 = 1050 and not at 100.
TEST(Timers, ALateTimerFiresOnceAndCountsOnFromNow) {
  CStallingBackend backend;
  Log log;
  CProbe top("top", log);
  {
    CDesktop desk(backend);
    top.CreatePopup({0, 0, 10, 10}, nullptr);
    top.SetTimer(2, 50);
    desk.RunMessageLoop();
    // The probe outlives the desktop's scope, so its window is taken down here while the desktop
    // still exists.
    top.DestroyWindow();
  }
  EXPECT_EQ(Having(log, "timer"), (Log{"top timer 2 @1000"}));
  ASSERT_FALSE(backend.m_arrDeadlines.empty());
  EXPECT_EQ(backend.m_arrDeadlines.front(), 50);
  EXPECT_EQ(backend.m_arrDeadlines.back(), 1050);  // the loop slept until the next one was due
}
