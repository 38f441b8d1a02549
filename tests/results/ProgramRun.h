#pragma once
// The built program run headless on the built content in a scratch working
// directory of its own, with the user "Li" and records written beforehand;
// the trace and the shots are read back afterwards.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "content/CUserSettings.h"
#include "platform/gfx/CImageCodec.h"

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() /
            ("dactyra-results-" + std::to_string(::getpid()) + "-" + pInfo->test_suite_name() + "-" + pInfo->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_content = DACTYRA_RUN_DIR;
    WriteFile("TypeName.ini", std::string("\x02Li"));
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(m_dir);
  }

  void WriteFile(const std::string& strName, const std::string& strBytes) const {
    std::ofstream out(m_dir / strName, std::ios::binary);
    out << strBytes;
  }
  std::string ReadFile(const std::string& strName) const {
    std::ifstream in(m_dir / strName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Li's record for the course file: the defaults, changed by edit.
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

  // Logs Li in, then runs strBody; the exit status of the program.
  int Run(const std::string& strBody, const std::string& strScreen = "1024x768") const {
    WriteFile("script.txt", "key RETURN\ntype Li\nkey RETURN\nwait 100\n" + strBody);
    const std::string strCommand = "cd '" + m_dir.string() + "' && '" + DACTYRA_PROGRAM + "' --screen " + strScreen +
                                   " --script script.txt --trace trace.txt --content '" + m_content.string() +
                                   "' >output.txt 2>&1";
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

  // Pixels of colour c inside rc of a shot.
  static int CountColour(const CPixelImage& shot, const Rect& rc, Color c) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += shot.GetPixel(x, y) == c;
    }
    return n;
  }

  // Pixels of rc that are not the page background.
  static int CountNot(const CPixelImage& shot, const Rect& rc, Color c = Rgb(0x53, 0x53, 0x96)) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += shot.GetPixel(x, y) != c;
    }
    return n;
  }
  static int CountDifferences(const CPixelImage& a, const CPixelImage& b, const Rect& rc) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    return n;
  }

  // Menu item i of the course pane's bar (0 knowledge ... 4 settings, 5 other course).
  static std::string ClickItem(int i) { return "click " + std::to_string(75 + 120 * i) + " 45\nwait 600\n"; }

  std::filesystem::path m_dir;
  std::filesystem::path m_content;
};
