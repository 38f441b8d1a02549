// Where the built program keeps its files, run as an installed program would
// be (the executable in <prefix>/bin, its data in <prefix>/share/dactyra) and
// as the build tree runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CProgramRun.h"

namespace {

namespace fs = std::filesystem;

constexpr Color kShareIcon = Rgb(0x20, 0xC0, 0x40);
constexpr Color kWorkIcon = Rgb(0xC0, 0x20, 0x40);

// An 18 x 18 mask and picture side by side: a square of colour c.
std::string IconFile(Color c) {
  CPixelImage icon(36, 18, 0xFFFFFF);
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 18; ++x) {
      const bool bSquare = x >= 4 && x < 14 && y >= 4 && y < 14;
      icon.SetPixel(x, y, bSquare ? 0x000000 : 0xFFFFFF);
      icon.SetPixel(x + 18, y, bSquare ? c : 0x000000);
    }
  }
  const std::vector<std::uint8_t> bytes = imagecodec::EncodeBmp(icon);
  return std::string(bytes.begin(), bytes.end());
}

class FileLocations : public CProgramRun {
 protected:
  void SetUp() override {
    MakeScratchDir();
    fs::create_directories(m_dir / "work");
    fs::create_directories(m_dir / "home");
  }

  // A prefix as an install lays it out, with the build's program and content.
  void Install() {
    const fs::path share = m_dir / "prefix/share/dactyra";
    fs::create_directories(m_dir / "prefix/bin");
    fs::create_directories(share);
    std::error_code ec;
    fs::create_hard_link(DACTYRA_PROGRAM, m_dir / "prefix/bin/dactyra", ec);
    if (ec) fs::copy_file(DACTYRA_PROGRAM, m_dir / "prefix/bin/dactyra");
    for (const char* pszDir : {"Class", "wb"}) fs::create_directory_symlink(fs::path(DACTYRA_RUN_DIR) / pszDir, share / pszDir);
    WriteFile("prefix/share/dactyra/icon_menu.bmp", IconFile(kShareIcon));
  }

  // Runs strProgram from the work folder with HOME in the scratch folder and
  // the environment and options given; the exit status.
  int RunFrom(const std::string& strProgram, const std::string& strEnv, const std::string& strOptions,
              const std::string& strScript) const {
    WriteFile("script.txt", strScript);
    const std::string strCommand = "cd '" + (m_dir / "work").string() + "' && env -u XDG_DATA_HOME HOME='" +
                                   (m_dir / "home").string() + "' " + strEnv + " '" + strProgram + "' " + strOptions +
                                   " --script '" + (m_dir / "script.txt").string() + "' --trace '" +
                                   (m_dir / "trace.txt").string() + "' >'" + (m_dir / "output.txt").string() +
                                   "' 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  int RunInstalled(const std::string& strEnv, const std::string& strScript, const std::string& strOptions = {}) const {
    return RunFrom((m_dir / "prefix/bin/dactyra").string(), strEnv, strOptions, strScript);
  }

  std::set<std::string> FilesIn(const std::string& strRel) const {
    std::set<std::string> arrNames;
    if (!fs::is_directory(m_dir / strRel)) return arrNames;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir / strRel))
      arrNames.insert(entry.path().filename().string());
    return arrNames;
  }
};

const char* const kLogIn = "key RETURN\ntype Li\nkey RETURN\nwait 100\n";

TEST_F(FileLocations, AnInstalledProgramKeepsUserFilesInTheHomeDataFolderAndReadsItsShare) {
  Install();
  WriteFile("work/icon_menu.bmp", IconFile(kWorkIcon));
  ASSERT_EQ(RunInstalled("", std::string(kLogIn) + "shot " + (m_dir / "main.bmp").string() + "\n"), 0)
      << ReadFile("output.txt");
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(FilesIn("home/.local/share/dactyra"),
            (std::set<std::string>{"Li.kxen", "Li.kxwb", "TypeName.ini", "dactyra.lock"}));
  EXPECT_EQ(ReadFile("home/.local/share/dactyra/TypeName.ini"), "\x02Li");
  struct stat st {};
  ASSERT_EQ(::stat((m_dir / "home/.local/share/dactyra").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(FilesIn("work"), (std::set<std::string>{"icon_menu.bmp"}));
  // The caption icon is run-time data of the install, not of the working folder.
  EXPECT_EQ(ShotOrFail("main.bmp").GetPixel(10, 10), kShareIcon);

  // The next run finds the user: the list is not written again, nothing is added.
  ASSERT_EQ(RunInstalled("", kLogIn), 0);
  EXPECT_EQ(ReadFile("home/.local/share/dactyra/TypeName.ini"), "\x02Li");
  EXPECT_EQ(FilesIn("home/.local/share/dactyra").size(), 4u);
}

TEST_F(FileLocations, XdgDataHomeAndTheDataOptionChooseTheUserFolder) {
  Install();
  ASSERT_EQ(RunInstalled("XDG_DATA_HOME='" + (m_dir / "xdg").string() + "'", kLogIn), 0) << ReadFile("output.txt");
  EXPECT_EQ(FilesIn("xdg/dactyra").size(), 4u);
  // A relative XDG_DATA_HOME is not a place.
  ASSERT_EQ(RunInstalled("XDG_DATA_HOME=xdg", kLogIn), 0);
  EXPECT_EQ(FilesIn("home/.local/share/dactyra").size(), 4u);
  EXPECT_TRUE(FilesIn("work").empty());
  ASSERT_EQ(RunInstalled("", kLogIn, "--data '" + (m_dir / "mine").string() + "'"), 0);
  EXPECT_EQ(FilesIn("mine").size(), 4u);
}

TEST_F(FileLocations, AUserFolderThatCannotBeMadeEndsTheProgramWithOneMessage) {
  Install();
  WriteFile("home/.local", "a file where the folder should be");
  EXPECT_EQ(RunInstalled("", kLogIn), 1);
  const std::string strOutput = ReadFile("output.txt");
  EXPECT_NE(strOutput.find((m_dir / "home/.local/share/dactyra").string()), std::string::npos) << strOutput;
  EXPECT_EQ(std::count(strOutput.begin(), strOutput.end(), '\n'), 1) << strOutput;
  // The same message, in a box of its own.
  const std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(strOutput.find(arrBoxes[0]), std::string::npos) << arrBoxes[0];
}

TEST_F(FileLocations, TheBuildTreeProgramKeepsUserFilesInTheWorkingFolderAndFindsItsContentBesideIt) {
  ASSERT_EQ(RunFrom(DACTYRA_PROGRAM, "", "", kLogIn), 0) << ReadFile("output.txt");
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(FilesIn("work"), (std::set<std::string>{"Li.kxen", "Li.kxwb", "TypeName.ini", "dactyra.lock"}));
  EXPECT_TRUE(FilesIn("home").empty());
}

TEST_F(FileLocations, TheVersionComesFromTheBuild) {
  const std::string strCommand = std::string("'") + DACTYRA_PROGRAM + "' --version >'" + (m_dir / "output.txt").string() + "'";
  ASSERT_EQ(std::system(strCommand.c_str()), 0);
  EXPECT_EQ(ReadFile("output.txt"), std::string("Dactyra ") + DACTYRA_VERSION + "\n");
}

}  // namespace
