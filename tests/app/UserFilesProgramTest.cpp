// The user files of the built program on disk: names as the system shows
// them, files that are not what they should be, planted links, the
// temporaries of saves, and a list edited by hand.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "CProgramRun.h"

namespace {

namespace fs = std::filesystem;

// 李明 in GBK, as the program and its list hold it, and as the disk names it.
const std::string kGbkName = "\xC0\xEE\xC3\xF7";
const std::string kDiskName = "\xE6\x9D\x8E\xE6\x98\x8E";
const std::string kOpenError = "打开文件错误";

class UserFiles : public CProgramRun {
 protected:
  void SetUp() override { MakeScratchDir(); }

  // Runs and checks that the program ended by itself, not by a signal.
  void RunChecked(const std::string& strScript, int nExpected = 0) {
    const int nStatus = RunScript(strScript);
    EXPECT_EQ(nStatus, nExpected) << ReadFile("output.txt");
  }
  std::set<std::string> UserFileNames() const {
    std::set<std::string> arr = Files();
    for (const char* pszRunFile : {"script.txt", "trace.txt", "output.txt", "dactyra.lock"}) arr.erase(pszRunFile);
    return arr;
  }
};

const char* const kLogInLi = "key RETURN\ntype Li\nkey RETURN\nwait 100\n";

TEST_F(UserFiles, AChineseNameIsGbkInTheListAndUtf8OnDisk) {
  RunChecked("key RETURN\ntext 李明\nkey RETURN\nwait 100\n");
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x04" + kGbkName);
  EXPECT_EQ(UserFileNames(), (std::set<std::string>{"TypeName.ini", kDiskName + ".kxen", kDiskName + ".kxwb"}));
  EXPECT_EQ(ReadFile(kDiskName + ".kxen").size(), 876u);
}

TEST_F(UserFiles, RecordsSavedUnderTheirGbkBytesAreRenamedAndKeepTheirValues) {
  WriteFile("TypeName.ini", "\x04" + kGbkName);
  WriteRecord(kGbkName + ".kxen", [](CUserSettings& r) {
    r.m_nPageType = 4;
    r.m_nResult[0] = 77;
  });
  WriteRecord(kGbkName + ".kxwb", [](CUserSettings& r) { r.m_nResult[5] = 55; });
  // Saved today they are under the UTF-8 name; an earlier version used the GBK bytes.
  for (const char* pszExt : {".kxen", ".kxwb"}) fs::rename(m_dir / (kDiskName + pszExt), m_dir / (kGbkName + pszExt));
  // The English pane opens the results page of the stored record, then the
  // Wubi pane opens with its own.
  RunChecked("key RETURN\ntext 李明\nkey RETURN\nwait 100\n" + ClickItem(5));
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(UserFileNames(), (std::set<std::string>{"TypeName.ini", kDiskName + ".kxen", kDiskName + ".kxwb"}));
  EXPECT_EQ(ReadRecord(kGbkName + ".kxen").m_nPageType, 4);
  EXPECT_EQ(ReadRecord(kGbkName + ".kxen").m_nResult[0], 77);
  EXPECT_EQ(ReadRecord(kGbkName + ".kxwb").m_nResult[5], 55);
  EXPECT_EQ(UserFileNames(), (std::set<std::string>{"TypeName.ini", kDiskName + ".kxen", kDiskName + ".kxwb"}));
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x04" + kGbkName);
}

// Each file the program reads, replaced by something it cannot read as a
// file: the program reports what it reports for that file and goes on, or
// ends, as it would for a missing or broken one, but is never killed.
TEST_F(UserFiles, AFolderOrAPipeWhereAFileShouldBeIsThatFilesOwnFailure) {
  struct Case {
    const char* m_pszWhat;
    const char* m_pszFile;    // in the working folder, or in the content copy when in "content/"
    char m_cKind;             // 'd' a folder, 'p' a pipe, 'l' a link to nothing
    const char* m_pszBox;     // every box shown has this text; none at all when empty
    const char* m_pszLogIn = kLogInLi;
  };
  // The list's box comes before the name box, and again when the list is written.
  const char* const kPastListBoxes = "key RETURN\nkey RETURN\ntype Li\nkey RETURN\nkey RETURN\nwait 100\n";
  const Case kCases[] = {
      {"icon folder", "icon_menu.bmp", 'd', ""},
      {"icon pipe", "icon_menu.bmp", 'p', ""},
      {"icon vanished", "icon_menu.bmp", 'l', ""},
      {"list pipe", "TypeName.ini", 'p', "打开文件错误", kPastListBoxes},
      {"record folder", "Li.kxen", 'd', "打开文件错误"},
      {"record pipe", "Li.kxen", 'p', "打开文件错误"},
      // The start-up texts are named by the full path tried ({content}: the content folder).
      {"code table folder", "content/wb/wb.kxt", 'd', "Access to {content}/wb/wb.kxt was denied."},
      {"code table pipe", "content/wb/wb.kxt", 'p', "Access to {content}/wb/wb.kxt was denied."},
      {"lesson folder", "content/Class/Class13.kxt", 'd', "Access to .\\Class\\Class13.kxt was denied."},
      {"lesson pipe", "content/Class/Class13.kxt", 'p', "Access to .\\Class\\Class13.kxt was denied."},
      {"lesson vanished", "content/Class/Class13.kxt", 'l', ".\\Class\\Class13.kxt was not found."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.m_pszWhat);
    SetUp();
    WriteFile("TypeName.ini", "\x02Li");
    // The English pane opens on sentence practice of lesson 1, which reads Class13.
    WriteRecord("Li.kxen", [](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nExercise = 3;
    });
    if (std::string(c.m_pszFile).rfind("content/", 0) == 0) {
      UseContentWithout(std::string(c.m_pszFile).substr(8));
      if (HasFatalFailure()) return;
    }
    fs::remove(m_dir / c.m_pszFile);
    if (c.m_cKind == 'p') {
      ASSERT_EQ(::mkfifo((m_dir / c.m_pszFile).c_str(), 0600), 0);
    } else if (c.m_cKind == 'l') {
      fs::create_symlink(m_dir / "gone", m_dir / c.m_pszFile);
    } else {
      fs::create_directories(m_dir / c.m_pszFile);
    }
    const int nStatus = RunScript(c.m_pszLogIn);
    EXPECT_GE(nStatus, 0) << ReadFile("output.txt");
    EXPECT_LE(nStatus, 1) << ReadFile("output.txt");
    const std::vector<std::string> arrBoxes = Trace("msgbox");
    if (*c.m_pszBox == '\0') {
      EXPECT_TRUE(arrBoxes.empty()) << arrBoxes.front();
    } else {
      ASSERT_FALSE(arrBoxes.empty());
      std::string strExpected = c.m_pszBox;
      if (const std::size_t n = strExpected.find("{content}"); n != std::string::npos)
        strExpected.replace(n, 9, (m_dir / "content").string());
      for (const std::string& strBox : arrBoxes) EXPECT_EQ(strBox, strExpected);
    }
  }
}

TEST_F(UserFiles, APlantedLinkSendsNoSaveOutOfTheUserFolder) {
  const fs::path outside = m_dir / "outside";
  fs::create_directories(outside);
  WriteFile("outside/victim", "keep me");
  WriteFile("TypeName.ini", "\x02Li");
  fs::create_symlink(outside / "victim", m_dir / "Li.kxen");
  fs::create_symlink(outside / "list", m_dir / "Li.kxwb");
  RunChecked(std::string(kLogInLi) + ClickItem(5) + ClickItem(5));
  EXPECT_FALSE(Trace("msgbox").empty());
  for (const std::string& strBox : Trace("msgbox")) EXPECT_EQ(strBox, kOpenError);
  EXPECT_EQ(ReadFile("outside/victim"), "keep me");
  EXPECT_EQ(fs::directory_iterator(outside)->path().filename(), "victim");
  EXPECT_TRUE(fs::is_symlink(m_dir / "Li.kxen"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "Li.kxwb"));
}

TEST_F(UserFiles, TemporariesLeftByAKilledSaveAreRemovedAtStartUpAndSavesLeaveNone) {
  WriteFile("TypeName.ini", "\x02Li");
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 7; });
  WriteFile("Li.kxen.dactyra-tmp", "half a record");
  WriteFile("TypeName.ini.dactyra-tmp", "\x05");
  fs::create_directories(m_dir / "mine.dactyra-tmp");
  // A new user writes the list and two records; the settings page saves again.
  RunChecked("key RETURN\ntype Ann\nkey RETURN\nwait 100\n" + ClickItem(4) + ClickItem(1));
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(UserFileNames(), (std::set<std::string>{"TypeName.ini", "Li.kxen", "Ann.kxen", "Ann.kxwb"}));
  EXPECT_TRUE(fs::is_directory(m_dir / "mine.dactyra-tmp"));
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x02Li\x03" "Ann");
}

TEST_F(UserFiles, RecordsOfANameTheListLostAreLoadedNotReset) {
  // Li practised, then the list lost the name (another copy wrote its older list over it).
  WriteFile("TypeName.ini", "\x03" "Bob");
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nResult[0] = 88;
    r.m_nPageType = 4;
  });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nResult[7] = 66; });
  RunChecked(kLogInLi + ClickItem(5));
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x03" "Bob\x02Li");
  EXPECT_EQ(ReadRecord("Li.kxen").m_nResult[0], 88);
  EXPECT_EQ(ReadRecord("Li.kxen").m_nPageType, 4);
  EXPECT_EQ(ReadRecord("Li.kxwb").m_nResult[7], 66);
}

TEST_F(UserFiles, AListNameOfTheFull255BytesIsWrittenBackWhole) {
  const std::string strLong(255, 'n');
  const std::string strList = "\xFF" + strLong + "\x02Li";
  WriteFile("TypeName.ini", strList);
  RunChecked("key RETURN\ntype Ann\nkey RETURN\nwait 100\n");
  EXPECT_EQ(ReadFile("TypeName.ini"), strList + "\x03" "Ann");
}

}  // namespace
