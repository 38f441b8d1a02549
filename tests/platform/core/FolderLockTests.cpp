// The lock of a user folder: one holder at a time, folders apart, given up
// with its holder, and never taken through a link.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "CFolderLock.h"
#include "CoreTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The state another process finds the folder in.
CFolderLock::State StateInAnotherProcess(const std::string& strDir) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(static_cast<int>(CFolderLock(strDir).GetState()));
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  return static_cast<CFolderLock::State>(WEXITSTATUS(nStatus));
}

}  // namespace

TEST(FolderLock, OneHolderAtATimePerFolderUntilItLetsGo) {
  CTempDir dir;
  fs::create_directories(dir.Path() / "a");
  fs::create_directories(dir.Path() / "b");
  {
    const CFolderLock first(dir.File("a"));
    ASSERT_EQ(first.GetState(), CFolderLock::State::kHeld);
    EXPECT_EQ(StateInAnotherProcess(dir.File("a")), CFolderLock::State::kBusy);
    EXPECT_TRUE(CFolderLock(dir.File("a")).IsBusy()) << "a second open file of this process too";
    EXPECT_EQ(StateInAnotherProcess(dir.File("b")), CFolderLock::State::kHeld);
  }
  EXPECT_EQ(StateInAnotherProcess(dir.File("a")), CFolderLock::State::kHeld);
  // The lock file stays: removing it would let two holders in.
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "a" / CFolderLock::kFileName));
}

TEST(FolderLock, ALinkOrAFolderInTheLockFilesPlaceLocksNothingAndIsLeftAlone) {
  CTempDir dir;
  fs::create_directories(dir.Path() / "link");
  fs::create_symlink(dir.File("victim"), dir.Path() / "link" / CFolderLock::kFileName);
  EXPECT_EQ(CFolderLock(dir.File("link")).GetState(), CFolderLock::State::kUnlocked);
  EXPECT_FALSE(fs::exists(dir.File("victim")));
  fs::create_directories(dir.Path() / "dir" / CFolderLock::kFileName);
  EXPECT_EQ(CFolderLock(dir.File("dir")).GetState(), CFolderLock::State::kUnlocked);
  EXPECT_EQ(CFolderLock(dir.File("missing")).GetState(), CFolderLock::State::kUnlocked);
}
