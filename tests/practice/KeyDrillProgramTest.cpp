// The key drill and the guided practice in the whole program, run headless
// through its script driver on the built content: exercise 1 of English
// lesson 1 typed to its end, and the screens of exercises 1 and 2 as shown.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CImageCodec.h"

namespace {

namespace fs = std::filesystem;

class KeyDrillProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("dactyra-keydrill-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    WriteFile(m_dir / "TypeName.ini", std::string("\x02Li"));
  }
  void TearDown() override {
    if (!HasFailure() && std::getenv("DACTYRA_KEEP_SHOTS") == nullptr) fs::remove_all(m_dir);
  }

  static void WriteFile(const fs::path& path, const std::string& strBytes) {
    std::ofstream out(path, std::ios::binary);
    out << strBytes;
  }
  // Li's English record on the exercise menu of lesson 1 at exercise n.
  void WriteRecord(int nExercise, int nPracticeSound = 1) {
    CUserSettings record;
    record.m_nPageType = 2;
    record.m_nLesson = 1;
    record.m_nExercise = nExercise;
    record.m_nPracticeMinutes = 5;
    record.m_bPracticeSound = nPracticeSound;
    record.Save((m_dir / "Li.kxen").string());
  }
  CUserSettings ReadRecord() const {
    CUserSettings record;
    record.Load((m_dir / "Li.kxen").string());
    return record;
  }
  int Run(const std::string& strBody) {
    WriteFile(m_dir / "script.txt", "key RETURN\ntype Li\nkey RETURN\nwait 100\n" + strBody);
    const std::string strCommand = "cd '" + m_dir.string() + "' && '" + DACTYRA_PROGRAM +
                                   "' --script script.txt --trace trace.txt --content '" DACTYRA_RUN_DIR
                                   "' >output.txt 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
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
  CPixelImage Shot(const std::string& strName) const {
    std::optional<CPixelImage> shot = imagecodec::LoadBmpFile((m_dir / strName).string());
    EXPECT_TRUE(shot.has_value()) << strName;
    return shot ? *shot : CPixelImage(1, 1, 0);
  }

  fs::path m_dir;
};

// The built drill text of lesson 1, as the program reads it.
std::string LessonOneDrill() {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(".\\Class\\Class11.kxt");
}

// Script lines that type a drill text as the learner would: every byte but
// the line feeds and the last one, line ends as Enter.
std::string TypeDrill(const std::string& strText) {
  std::string strScript;
  std::string strLine;
  for (std::size_t n = 0; n + 1 < strText.size(); ++n) {
    const char c = strText[n];
    if (c == '\n') continue;
    if (c != '\r') {
      strLine += c;
      continue;
    }
    if (!strLine.empty()) strScript += "type " + strLine + "\n";
    strLine.clear();
    strScript += "key RETURN\n";
  }
  if (!strLine.empty()) strScript += "type " + strLine + "\n";
  return strScript;
}

int Count(const std::vector<std::string>& arr, const std::string& str) {
  int n = 0;
  for (const std::string& s : arr) n += s == str;
  return n;
}

TEST_F(KeyDrillProgram, LessonOneDrillTypedToItsEndShowsTheFinishedBoxAndCountsOnce) {
  const std::string strDrill = LessonOneDrill();
  ASSERT_GE(strDrill.size(), 4u);
  ASSERT_EQ(strDrill.substr(strDrill.size() - 2), "\r\n");
  WriteRecord(1);
  // One wrong key first: it sounds, and the drill waits for the right one.
  ASSERT_EQ(Run("shot start.bmp\nshot start.png\nkey Q\n" + TypeDrill(strDrill) + "wait 600\nshot box.bmp\nshot box.png\nkey RETURN\nwait 600\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(Count(Trace("sound"), "388"), 1);
  const CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nResult[0], 1);  // exercise 1 of lesson 1 done once
  EXPECT_EQ(record.m_nExercise, 2);
  // The finished box lies over the middle of the screen.
  const CPixelImage start = Shot("start.bmp");
  const CPixelImage box = Shot("box.bmp");
  EXPECT_NE(start.GetPixel(512, 384), box.GetPixel(512, 384));
}

}  // namespace
