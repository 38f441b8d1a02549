// Two copies of the program on one user folder: the second is refused with
// a message box and status 1 before it touches anything, so the first
// copy's saves, one still waiting for its sync included, all land. Copies on
// different folders run side by side.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "CTracedProgram.h"
#include "platform/core/CFolderLock.h"

namespace {

namespace fs = std::filesystem;

const char* const kInUse = "已经有一个打字练习在使用这个文件夹";

class TwoCopies : public CProgramRun {
 protected:
  // Runs a copy in strDir with its own script and trace files; its status.
  int RunCopy(const fs::path& dir, const std::string& strTag, const std::string& strScript) const {
    std::ofstream(dir / (strTag + "-script.txt")) << strScript;
    const std::string strCommand = "cd '" + dir.string() + "' && '" + DACTYRA_PROGRAM + "' --script " + strTag +
                                   "-script.txt --trace " + strTag + "-trace.txt --content '" + m_content.string() +
                                   "' >" + strTag + "-output.txt 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  std::vector<std::string> TraceOf(const std::string& strTag, const std::string& strKind) const {
    fs::rename(m_dir / (strTag + "-trace.txt"), m_dir / "trace.txt");
    return Trace(strKind);
  }
};

constexpr const char* kLogIn = "key RETURN\ntype Li\nkey RETURN\nwait 100\n";

TEST_F(TwoCopies, ACopyOnAFolderInUseSaysSoEndsWithStatusOneAndLeavesEveryFileAlone) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
  // What start-up would clean away: another copy's save waiting for its sync.
  WriteFile("Li.kxen.dactyra-tmp", "the first copy's save");
  std::set<std::string> arrBefore;
  {
    const CFolderLock held(m_dir.string());
    ASSERT_EQ(held.GetState(), CFolderLock::State::kHeld);
    arrBefore = Files();
    EXPECT_EQ(RunCopy(m_dir, "second", std::string(kLogIn) + ClickItem(0) + "key RETURN\n"), 1);
  }
  EXPECT_EQ(TraceOf("second", "msgbox"), (std::vector<std::string>{kInUse}));
  EXPECT_NE(ReadFile("second-output.txt").find("another copy"), std::string::npos) << ReadFile("second-output.txt");
  std::set<std::string> arrAfter = Files();
  for (const char* pszRunFile : {"second-script.txt", "trace.txt", "second-output.txt"}) arrAfter.erase(pszRunFile);
  EXPECT_EQ(arrAfter, arrBefore);
  EXPECT_EQ(ReadFile("Li.kxen.dactyra-tmp"), "the first copy's save");
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x02Li");
  EXPECT_EQ(ReadRecord().m_nPageType, 4);

  // Free again, the folder is the next copy's.
  EXPECT_EQ(RunCopy(m_dir, "third", kLogIn), 0);
  EXPECT_TRUE(TraceOf("third", "msgbox").empty());
  EXPECT_FALSE(Exists("Li.kxen.dactyra-tmp"));
}

TEST_F(TwoCopies, TheSecondCopyStartedWhileTheFirstWaitsToSyncASaveLosesThatSaveNothing) {
  if (!CTracedProgram::Supported()) GTEST_SKIP() << "system calls are traced on x86-64 only";
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
  WriteFile("first-script.txt", std::string(kLogIn) + ClickItem(0) + "wait 100\n");
  int nSecond = -100;
  // Stopped at a file-changing call while its save of the record waits for
  // the present, the first copy meets the second.
  const auto onCall = [&] {
    if (nSecond != -100 || !Exists("Li.kxen.dactyra-tmp")) return;
    nSecond = RunCopy(m_dir, "second", std::string(kLogIn) + "key RETURN\n");
    EXPECT_TRUE(Exists("Li.kxen.dactyra-tmp"));
  };
  const CTracedProgram::Outcome first = CTracedProgram::Run(
      {DACTYRA_PROGRAM, "--script", "first-script.txt", "--trace", "first-trace.txt", "--content", m_content.string()},
      m_dir.string(), (m_dir / "first-output.txt").string(), CTracedProgram::kNever, onCall);
  if (!first.m_bTraced) GTEST_SKIP() << "this system does not let a test trace the program";
  EXPECT_EQ(first.m_nStatus, 0) << ReadFile("first-output.txt");
  ASSERT_EQ(nSecond, 1) << "the second copy met the first at its save";
  EXPECT_EQ(TraceOf("second", "msgbox"), (std::vector<std::string>{kInUse}));
  EXPECT_TRUE(TraceOf("first", "msgbox").empty());
  // The lesson list's page, saved by the first copy, is in the record.
  EXPECT_EQ(ReadRecord().m_nPageType, 3);
  EXPECT_FALSE(Exists("Li.kxen.dactyra-tmp"));
}

TEST_F(TwoCopies, CopiesOnDifferentFoldersRunSideBySide) {
  const fs::path other = m_dir / "other";
  fs::create_directories(other);
  std::ofstream(other / "TypeName.ini") << "\x02Li";
  const CFolderLock held(other.string());
  ASSERT_EQ(held.GetState(), CFolderLock::State::kHeld);
  EXPECT_EQ(RunCopy(m_dir, "mine", kLogIn), 0);
  EXPECT_TRUE(TraceOf("mine", "msgbox").empty());
  EXPECT_TRUE(Exists("Li.kxen"));
}

}  // namespace
