// Helper programs are started without a shell and reaped without waiting.
#include <gtest/gtest.h>

#include "CChildLauncher.h"
#include "SdlTestSupport.h"

namespace {

TEST(ChildLauncher, EachArgumentReachesTheProgramAsItIs) {
  auto dir = sdltest::ScratchDir("child");
  // Through a shell these would be two commands and a deletion.
  const std::string strName = "a b; rm -rf \"$HOME\" && echo `x`";
  CChildLauncher launcher;
  // The file appears under this exact name only if the path arrives as one unsplit, unexpanded
  // argument.
  ASSERT_TRUE(launcher.Start({"touch", (dir / strName).string()}));
  EXPECT_TRUE(sdltest::WaitFor([&] { return std::filesystem::exists(dir / strName); }));
  // The file can exist before touch has ended. Reap() does not wait, so it is called again in each
  // round until the child is gone.
  EXPECT_TRUE(sdltest::WaitFor([&] {
    launcher.Reap();
    return launcher.Running() == 0;
  }));
  std::filesystem::remove_all(dir);
}

TEST(ChildLauncher, ChildReadsNothingFromStandardInput) {
  auto dir = sdltest::ScratchDir("child");
  CChildLauncher launcher;
  // With -c the argument after the script becomes $0. cat finishes only when its input ends, so an
  // open standard input would keep the child running.
  ASSERT_TRUE(launcher.Start({"sh", "-c", "cat > \"$0\"; echo done >> \"$0\"", (dir / "out").string()}));
  EXPECT_TRUE(sdltest::WaitFor([&] {
    launcher.Reap();
    return launcher.Running() == 0;
  }));
  EXPECT_EQ(sdltest::ReadFile(dir / "out"), "done\n");
  std::filesystem::remove_all(dir);
}

TEST(ChildLauncher, AProgramThatIsNotThereIsReported) {
  CChildLauncher launcher;
  EXPECT_FALSE(launcher.Start({"no-such-program-here-7f3a"}));
  EXPECT_FALSE(launcher.Start({}));
  // Failed starts leave no child to reap.
  EXPECT_EQ(launcher.Running(), 0u);
}

}  // namespace
