// The calendar clock: dates as scripts and the command line write them, the
// wallclock command, and the headless clock moving with the virtual one.
#include <gtest/gtest.h>

#include "CHeadlessBackend.h"
#include "CScriptDriver.h"
#include "WallClockText.h"

namespace {

TEST(WallClock, DatesAreReadAsUtc) {
  struct Case {
    const char* m_psz;
    bool m_bOk;
    std::int64_t m_nSeconds;
  };
  const Case arrCases[] = {
      {"1970-01-01", true, 0},
      {"2026-01-05T09:00:00", true, wallclock::kDefaultStart},
      {"2026-03-01T10:00:00", true, 1772359200},
      {"2024-02-29", true, 1709164800},
      {"2025-02-29", false, 0},
      {"2026-13-01", false, 0},
      {"2026-01-05T24:00:00", false, 0},
      {"2026-01-05 09:00:00", false, 0},
      {"2026-1-5", false, 0},
      {"1969-12-31", false, 0},
      {"", false, 0},
  };
  for (const Case& c : arrCases) {
    // Starting at -1, which is not among the expected values, catches a parser that accepts a date
    // but stores nothing, even in the first row where the answer is 0.
    std::int64_t n = -1;
    EXPECT_EQ(wallclock::ParseUtc(c.m_psz, n), c.m_bOk) << c.m_psz;
    if (c.m_bOk) {
      // The number is compared for accepted dates alone; a refused date makes no promise about
      // what the output holds.
      EXPECT_EQ(n, c.m_nSeconds) << c.m_psz;
    }
  }
}

TEST(WallClock, TheScriptSetsItAndTheVirtualClockMovesIt) {
  auto pDriver = std::make_unique<CScriptDriver>();
  pDriver->LoadText("wait 2500\nwallclock 2026-03-01T10:00:00\nwait 61000\n");
  CHeadlessBackend backend({64, 48}, std::move(pDriver));
  EXPECT_EQ(backend.WallClockSeconds(), wallclock::kDefaultStart);
  InputEvent ev;
  backend.WaitEvent(ev, 2000);
  EXPECT_EQ(backend.WallClockSeconds(), wallclock::kDefaultStart + 2);
  // This wait crosses 2500 ms, where the script's wallclock command runs. At 2600 ms only a tenth
  // of a second has passed since then, so the reading is still exactly the date set.
  backend.WaitEvent(ev, 2600);
  EXPECT_EQ(backend.NowMs(), 2600);
  EXPECT_EQ(backend.WallClockSeconds(), 1772359200);
  backend.WaitEvent(ev, 2600 + 61000);
  // At 63600 ms, 61.1 seconds have passed since the command at 2500 ms, and the clock gives whole
  // seconds: 61.
  EXPECT_EQ(backend.WallClockSeconds(), 1772359200 + 61);
  EXPECT_FALSE(backend.HadScriptErrors());

  CScriptDriver bad;
  bad.LoadText("wallclock yesterday\n");
  EXPECT_TRUE(bad.HadErrors());
}

}  // namespace
