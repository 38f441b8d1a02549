#pragma once
// The built program run headless through its script driver in a scratch
// working directory of each test's own, on the built content or a copy of it:
// the user list and records are written beforehand, and the trace, the
// records and the shots are read back afterwards. The test target defines
// DACTYRA_PROGRAM (the program) and DACTYRA_RUN_DIR (the built content).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/CUserSettings.h"
#include "platform/gfx/CImageCodec.h"

class CProgramRun : public ::testing::Test {
 protected:
  // The background of the course pages, what most shots are measured against.
  static constexpr Color kPageBackground = Rgb(0x53, 0x53, 0x96);

  void SetUp() override {
    MakeScratchDir();
    WriteFile("TypeName.ini", std::string("\x02Li"));
  }
  // A failed test's directory is kept to be looked at, and so is every one
  // when DACTYRA_KEEP_SHOTS is set.
  void TearDown() override {
    if (!HasFailure() && std::getenv("DACTYRA_KEEP_SHOTS") == nullptr) std::filesystem::remove_all(m_dir);
  }

  // An empty directory named after the test and the process, so that tests
  // run in parallel never share one; a fixture that needs no user list calls
  // this alone from its SetUp.
  void MakeScratchDir() {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() /
            ("dactyra-" + std::to_string(::getpid()) + "-" + pInfo->test_suite_name() + "-" + pInfo->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }

  // Files by their path in the scratch directory.
  void WriteFile(const std::filesystem::path& path, const std::string& strBytes) const {
    std::ofstream out(m_dir / path, std::ios::binary);
    out << strBytes;
  }
  std::string ReadFile(const std::filesystem::path& path) const {
    std::ifstream in(m_dir / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& strName) const { return std::filesystem::exists(m_dir / strName); }
  // The names of the plain files at the top of the scratch directory.
  std::set<std::string> Files() const {
    std::set<std::string> arrNames;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_dir)) {
      if (entry.is_regular_file()) arrNames.insert(entry.path().filename().string());
    }
    return arrNames;
  }

  // A record for the course file: the defaults, changed by edit.
  void WriteRecord(const std::string& strFile, const std::function<void(CUserSettings&)>& edit) const {
    CUserSettings record;
    edit(record);
    record.Save((m_dir / strFile).string());
  }
  CUserSettings ReadRecord(const std::string& strFile = "Li.kxen") const {
    CUserSettings record;
    record.Load((m_dir / strFile).string());
    return record;
  }

  // A copy of the built content without one file, as the content directory.
  void UseContentWithout(const std::string& strRel) {
    const std::filesystem::path copy = m_dir / "content";
    std::filesystem::create_directories(copy);
    for (const char* pszDir : {"Class", "wb"}) {
      std::filesystem::copy(std::filesystem::path(DACTYRA_RUN_DIR) / pszDir, copy / pszDir,
                            std::filesystem::copy_options::recursive);
    }
    ASSERT_TRUE(std::filesystem::remove(copy / strRel)) << strRel;
    m_content = copy;
  }

  // Logs Li in (Enter on the welcome box, the name, Enter on the name box),
  // then runs strBody; the exit status of the program.
  int Run(const std::string& strBody, const std::string& strScreen = "1024x768") const {
    return RunScript("key RETURN\ntype Li\nkey RETURN\nwait 100\n" + strBody, strScreen);
  }
  // Runs the script as it is, from the welcome box on.
  int RunScript(const std::string& strScript, const std::string& strScreen = "1024x768") const {
    WriteFile("script.txt", strScript);
    const std::string strCommand = "cd '" + m_dir.string() + "' && '" + DACTYRA_PROGRAM + "' --screen " + strScreen +
                                   " --script script.txt --trace trace.txt --content '" + m_content.string() +
                                   "' " + m_strOptions + " >output.txt 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }

  // Trace lines of one kind ("msgbox", "sound", "open"), without their times.
  std::vector<std::string> Trace(const std::string& strKind) const {
    std::vector<std::string> arrLines;
    std::ifstream in(m_dir / "trace.txt");
    std::string strLine;
    while (std::getline(in, strLine)) {
      const std::size_t nSpace = strLine.find(' ');
      if (nSpace == std::string::npos) continue;
      const std::string strRest = strLine.substr(nSpace + 1);
      if (strRest.rfind(strKind + " ", 0) == 0) arrLines.push_back(strRest.substr(strKind.size() + 1));
    }
    return arrLines;
  }

  std::optional<CPixelImage> Shot(const std::string& strName) const {
    return imagecodec::LoadBmpFile((m_dir / strName).string());
  }
  // For tests that measure a shot at once: a missing shot fails the test,
  // and a one-pixel image stands in so that the measuring still runs.
  CPixelImage ShotOrFail(const std::string& strName) const {
    std::optional<CPixelImage> shot = Shot(strName);
    EXPECT_TRUE(shot.has_value()) << strName;
    return shot ? *shot : CPixelImage(1, 1, 0);
  }

  // Pixels of colour c inside rc of a shot.
  static int CountColour(const CPixelImage& shot, const Rect& rc, Color c) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += shot.GetPixel(x, y) == c;
    }
    return n;
  }
  // Pixels of rc that are not colour c, by default the page background.
  static int CountNot(const CPixelImage& shot, const Rect& rc, Color c = kPageBackground) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += shot.GetPixel(x, y) != c;
    }
    return n;
  }
  // Pixels of rc in which two shots differ.
  static int CountDifferences(const CPixelImage& a, const CPixelImage& b, const Rect& rc) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    return n;
  }

  // Menu item i of the course pane's bar on 1024 x 768 (0 knowledge ...
  // 4 settings, 5 other course); the wait keeps two clicks on one item from
  // making a double click.
  static std::string ClickItem(int i) { return "click " + std::to_string(75 + 120 * i) + " 45\nwait 600\n"; }

  std::filesystem::path m_dir;
  // The built content, which every page finds; a test that needs files
  // missing points this at a copy or at small content of its own.
  std::filesystem::path m_content = DACTYRA_RUN_DIR;
  // More options for the program ("--scale 2").
  std::string m_strOptions;
};
