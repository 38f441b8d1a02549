// Which video drivers leave the program without a screen.
#include <gtest/gtest.h>

#include "VideoDriverCheck.h"

namespace {

// The second argument is what was asked for, possibly a comma-separated list. A memory driver is
// accepted only when its own name is a whole entry there, whatever the case: "x11,offscreen"
// excuses offscreen, while "offscreenx" or "dummy" does not.
TEST(VideoDriverCheck, MemoryDriversMeanNoScreenUnlessAskedFor) {
  struct Case {
    const char* m_pszDriver;
    const char* m_pszAsked;
    bool m_bNoScreen;
  };
  const Case arrCases[] = {
      {"x11", "", false},
      {"wayland", "", false},
      {"x11", "offscreen", false},
      {"offscreen", "", true},
      {"dummy", "", true},
      {"offscreen", "x11", true},  // asked for another that failed
      {"offscreen", "offscreen", false},
      {"dummy", "DUMMY", false},
      {"offscreen", "x11,offscreen", false},
      {"offscreen", "offscreenx", true},
      {"offscreen", "dummy", true},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(sdlvideo::MeansNoScreen(c.m_pszDriver, c.m_pszAsked), c.m_bNoScreen)
        << c.m_pszDriver << " / " << c.m_pszAsked;
  }
}

}  // namespace
