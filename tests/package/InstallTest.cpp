// The installed program (cmake --install into a scratch prefix, done by the
// test fixture "installed"): run from an unrelated working folder with a
// home folder of its own and no XDG_DATA_HOME, it keeps the learner's files
// in ~/.local/share/dactyra and nothing in the working folder, and a second
// run finds the learner and the page the first one left.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/gfx/CImageCodec.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPrefix = DACTYRA_INSTALL_PREFIX;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything below a folder, as relative paths.
std::set<std::string> Tree(const fs::path& dir) {
  std::set<std::string> arrNames;
  if (!fs::exists(dir)) return arrNames;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
    arrNames.insert(fs::relative(entry.path(), dir).string());
  }
  return arrNames;
}

// One 32-bit value of a course record (876 bytes of little-endian values:
// 210 results, then minutes, lesson, exercise, page type and the switches).
std::int32_t RecordValue(const std::string& strRecord, int nIndex) {
  const std::size_t at = static_cast<std::size_t>(nIndex) * 4;
  if (strRecord.size() < at + 4) return -1;
  std::uint32_t u = 0;
  for (int n = 3; n >= 0; --n) u = (u << 8) | static_cast<unsigned char>(strRecord[at + static_cast<std::size_t>(n)]);
  return static_cast<std::int32_t>(u);
}
constexpr int kExercise = 212;
constexpr int kPageType = 213;

class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("dactyra-installed-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    for (const fs::path& dir : {Home(), Work(), Out()}) fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(m_dir);
  }

  fs::path Home() const { return m_dir / "home"; }
  fs::path Work() const { return m_dir / "work"; }
  fs::path Out() const { return m_dir / "out"; }
  fs::path UserDir() const { return Home() / ".local" / "share" / "dactyra"; }

  // Runs the installed program on a script from the working folder, with the
  // scratch home and no XDG_DATA_HOME; its exit status.
  int RunInstalled(const std::string& strScript, const std::string& strName) const {
    const fs::path script = Out() / (strName + ".txt");
    std::ofstream(script) << strScript;
    const std::string strCommand = "cd '" + Work().string() + "' && env -u XDG_DATA_HOME HOME='" + Home().string() +
                                   "' '" + (kPrefix / "bin" / "dactyra").string() + "' --script '" + script.string() +
                                   "' --trace '" + (Out() / (strName + ".trace")).string() + "' >'" +
                                   (Out() / (strName + ".log")).string() + "' 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }

  // The installed content tool's reading of a content file.
  std::string ReadContent(const std::string& strRel) const {
    const fs::path text = Out() / "content.txt";
    const std::string strCommand = "'" + (kPrefix / "bin" / "dactyra-content").string() + "' read '" +
                                   (kPrefix / "share" / "dactyra" / strRel).string() + "' >'" + text.string() + "'";
    EXPECT_EQ(std::system(strCommand.c_str()), 0) << strRel;
    return ReadAll(text);
  }

  std::string Shot(const std::string& strName) const { return "shot " + (Out() / strName).string() + "\n"; }

  fs::path m_dir;
};

// Log-in of Li from the welcome box on.
const std::string kLogIn = "key RETURN\ntype Li\nkey RETURN\nwait 100\n";

// Script lines typing a key drill (UTF-8, line feeds) to its end: each line,
// then Enter.
std::string TypeDrill(const std::string& strText) {
  std::string strScript;
  std::istringstream in(strText);
  for (std::string strLine; std::getline(in, strLine);) {
    if (!strLine.empty()) strScript += "type " + strLine + "\n";
    strScript += "key RETURN\n";
  }
  return strScript;
}

// The user list and Li's two records (the history database may lie beside them).
::testing::AssertionResult HoldsLearnerFiles(const std::set<std::string>& arrNames) {
  for (const char* pszName : {"TypeName.ini", "Li.kxen", "Li.kxwb"}) {
    if (arrNames.count(pszName) == 0) {
      ::testing::AssertionResult result = ::testing::AssertionFailure() << "no " << pszName << " among:";
      for (const std::string& strName : arrNames) result << " " << strName;
      return result;
    }
  }
  return ::testing::AssertionSuccess();
}

// Pixels of the two shots that differ below the caption.
int PageDifferences(const CPixelImage& a, const CPixelImage& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int n = 0;
  for (int y = 30; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  }
  return n;
}

TEST_F(InstalledProgram, KeepsTheLearnersFilesInTheDataFolderAndFindsThemAgain) {
  const std::string strDrill = ReadContent("Class/Class11.kxt");
  ASSERT_GT(strDrill.size(), 20u);
  // A new learner: the knowledge page first; the lesson pages, the start
  // button, the drill of lesson 1 typed to its end, Enter on the finished box.
  const std::string strFirst = kLogIn + "click 195 45\nwait 600\nclick 974 718\nwait 600\n" + TypeDrill(strDrill) +
                               "wait 600\nkey RETURN\nwait 600\n" + Shot("first.bmp");
  ASSERT_EQ(RunInstalled(strFirst, "first"), 0) << ReadAll(Out() / "first.log");

  EXPECT_EQ(Tree(Work()), std::set<std::string>{});
  EXPECT_TRUE(HoldsLearnerFiles(Tree(UserDir())));
  struct stat st {};
  ASSERT_EQ(::stat(UserDir().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(ReadAll(UserDir() / "TypeName.ini"), "\x02Li");
  const std::string strRecord = ReadAll(UserDir() / "Li.kxen");
  EXPECT_EQ(strRecord.size(), 876u);
  EXPECT_EQ(RecordValue(strRecord, 0), 1);  // exercise 1 of lesson 1 done once
  EXPECT_EQ(RecordValue(strRecord, kExercise), 2);
  EXPECT_EQ(RecordValue(strRecord, kPageType), 2);
  EXPECT_EQ(ReadAll(Out() / "first.trace").find("msgbox"), std::string::npos);
  // The installed report finds the same folder: one exercise in the history.
  if (DACTYRA_HAS_PROGRESS_REPORT) {
    const std::string strCommand = "cd '" + Work().string() + "' && env -u XDG_DATA_HOME HOME='" + Home().string() +
                                   "' '" + (kPrefix / "bin" / "dactyra-progress").string() + "' Li history --csv >'" +
                                   (Out() / "history.csv").string() + "'";
    EXPECT_EQ(std::system(strCommand.c_str()), 0);
    const std::string strHistory = ReadAll(Out() / "history.csv");
    EXPECT_EQ(std::count(strHistory.begin(), strHistory.end(), '\n'), 2) << strHistory;  // header and one row
    EXPECT_EQ(Tree(Work()), std::set<std::string>{});
  }

  // The same home again: Li is known, and the tutor opens where Li left off.
  ASSERT_EQ(RunInstalled(kLogIn + "wait 600\n" + Shot("second.bmp"), "second"), 0) << ReadAll(Out() / "second.log");
  EXPECT_EQ(Tree(Work()), std::set<std::string>{});
  EXPECT_TRUE(HoldsLearnerFiles(Tree(UserDir())));
  EXPECT_EQ(ReadAll(UserDir() / "TypeName.ini"), "\x02Li");
  EXPECT_EQ(ReadAll(UserDir() / "Li.kxen"), strRecord);
  const std::optional<CPixelImage> first = imagecodec::LoadBmpFile((Out() / "first.bmp").string());
  const std::optional<CPixelImage> second = imagecodec::LoadBmpFile((Out() / "second.bmp").string());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(PageDifferences(*first, *second), 0);
}

// User files a developer's run may leave in the build's run folder.
bool IsUserFile(const fs::path& path) {
  const std::string strName = path.filename().string();
  const std::string strExt = path.extension().string();
  return strName == "TypeName.ini" || strName == "dactyra.lock" || strExt == ".kxen" || strExt == ".kxwb" ||
         strName.rfind("progress.db", 0) == 0;
}

TEST(InstalledData, EveryRunTimeFileTheBuildWritesIsInstalled) {
  const fs::path run = DACTYRA_RUN_DIR;
  const fs::path data = kPrefix / "share" / "dactyra";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(run)) {
    if (!entry.is_regular_file() || IsUserFile(entry.path())) continue;
    // The programs are installed into bin, not beside the data.
    if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    const fs::path rel = fs::relative(entry.path(), run);
    EXPECT_TRUE(fs::exists(data / rel)) << rel;
  }
  for (const char* pszPath : {"bin/dactyra", "bin/dactyra-content"}) EXPECT_TRUE(fs::exists(kPrefix / pszPath)) << pszPath;
}

TEST(InstalledData, TheDesktopGetsAnEntryIconsAtEverySizeMetadataManualAndDocs) {
  const std::string strId = DACTYRA_APP_ID;
  std::set<std::string> arrExpected = {"share/applications/" + strId + ".desktop",
                                       "share/metainfo/" + strId + ".metainfo.xml",
                                       "share/icons/hicolor/scalable/apps/" + strId + ".svg",
                                       "share/man/man1/dactyra.1",
                                       "share/man/man1/dactyra-content.1",
                                       "share/doc/dactyra/README.md"};
  for (int nSize : {48, 64, 128, 256}) {
    const std::string strSize = std::to_string(nSize);
    arrExpected.insert("share/icons/hicolor/" + strSize + "x" + strSize + "/apps/" + strId + ".png");
  }
  for (const std::string& strPath : arrExpected) EXPECT_TRUE(fs::is_regular_file(kPrefix / strPath)) << strPath;
  const std::string strEntry = ReadAll(kPrefix / "share/applications" / (strId + ".desktop"));
  EXPECT_NE(strEntry.find("\nIcon=" + strId + "\n"), std::string::npos);
  EXPECT_NE(strEntry.find("\nName[zh_CN]=Dactyra 打字练习\n"), std::string::npos);
}

}  // namespace
