// The program on a full disk: a step that cannot save gives one message box
// naming everything it could not save, and leaves no file of a half-made
// save behind. The user folder is a small tmpfs of the test's own, mounted
// in a mount namespace of a user namespace (no privileges needed); where the
// system allows no such namespace the tests are skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CProgramRun.h"

namespace {

namespace fs = std::filesystem;

class DiskFull : public CProgramRun {
 protected:
  void SetUp() override {
    MakeScratchDir();
    fs::create_directories(m_dir / "seed");
    fs::create_directories(m_dir / "full");
    std::ofstream(m_dir / "seed/TypeName.ini", std::ios::binary) << "\x02Li";
    WriteRecord("seed/Li.kxen", [](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 3;
      r.m_nExercise = 3;
      r.m_nPracticeMinutes = 1;
    });
  }

  bool CanMountAFullDisk() const {
    return std::system("unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs /tmp 2>/dev/null' 2>/dev/null") == 0;
  }

  // Runs the script on the seed files in a 128 KB tmpfs with nKbFree left;
  // the exit status, and the names in the folder afterwards.
  int RunOnFullDisk(int nKbFree, const std::string& strScript, std::set<std::string>& arrFiles) const {
    WriteFile("script.txt", strScript);
    const std::string strInside =
        "mount -t tmpfs -o size=128k tmpfs full && cp seed/* full/ && cd full &&"
        " { dd if=/dev/zero of=filler bs=4k 2>/dev/null; truncate -s -" +
        std::to_string(nKbFree) +
        "K filler; } &&"
        " '" +
        std::string(DACTYRA_PROGRAM) + "' --script ../script.txt --trace ../trace.txt --content '" +
        m_content.string() + "' >../output.txt 2>&1; echo $? >../status.txt; ls -A >../files.txt";
    const std::string strCommand = "cd '" + m_dir.string() + "' && unshare -rm sh -c \"" + strInside + "\"";
    if (std::system(strCommand.c_str()) != 0) return -1;
    std::istringstream files(ReadFile("files.txt"));
    for (std::string strName; std::getline(files, strName);) arrFiles.insert(strName);
    arrFiles.erase("filler");
    return std::stoi("0" + ReadFile("status.txt"));
  }
};

TEST_F(DiskFull, ANewUserOnAFullDiskGetsOneBoxNamingTheListAndBothRecords) {
  if (!CanMountAFullDisk()) GTEST_SKIP() << "no user namespace to mount a small file system in";
  std::set<std::string> arrFiles;
  ASSERT_EQ(RunOnFullDisk(0, "key RETURN\ntype Ann\nkey RETURN\nwait 100\nkey RETURN\nwait 100\n", arrFiles), 0)
      << ReadFile("output.txt");
  EXPECT_EQ(Trace("msgbox"),
            (std::vector<std::string>{"磁盘空间已满，TypeName.ini、Ann.kxen、Ann.kxwb 没能保存。请腾出一些空间。"}));
  EXPECT_EQ(arrFiles, (std::set<std::string>{"TypeName.ini", "Li.kxen", "dactyra.lock"}));
}

TEST_F(DiskFull, AnExerciseWhoseHistoryCannotBeMadeGetsOneBoxAndLeavesNoHistoryFile) {
  if (!CanMountAFullDisk()) GTEST_SKIP() << "no user namespace to mount a small file system in";
  std::set<std::string> arrFiles;
  // Room for the record's save, none for the history and its journal.
  ASSERT_EQ(RunOnFullDisk(16,
                          "key RETURN\ntype Li\nkey RETURN\nwait 100\ntype a kid likrs a lakr\nwait 61000\n"
                          "key RETURN\nwait 100\n",
                          arrFiles),
            0)
      << ReadFile("output.txt");
  const std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(arrBoxes[0].find("磁盘空间已满"), std::string::npos) << arrBoxes[0];
  EXPECT_NE(arrBoxes[0].find("progress.db"), std::string::npos) << arrBoxes[0];
  EXPECT_EQ(arrFiles, (std::set<std::string>{"TypeName.ini", "Li.kxen", "dactyra.lock"}));
}

}  // namespace
