// The user folder: names as the system sees them, files reached only by
// plain name and never through a symbolic link, saves through one temporary
// pattern, and what a reader does with things that are not regular files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "CFileSystem.h"
#include "CUserFolder.h"
#include "CoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Result = CUserFolder::ReadResult;

// 李明 in GBK, and the same in UTF-8.
const std::string kGbkName = "\xC0\xEE\xC3\xF7";
// Callers hand CUserFolder the four GBK bytes; the six UTF-8 bytes are what the disk shows. Tests
// use one for calls and the other to look at the folder directly.
const std::string kUtf8Name = "\xE6\x9D\x8E\xE6\x98\x8E";

// Reads around CUserFolder, following links as any program would. A file that is missing gives "",
// the same as an empty one.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because a directory is listed in no fixed order. Links and folders appear under their own
// names too.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> arr;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) arr.insert(e.path().filename().string());
  return arr;
}

}  // namespace

// An empty disk name means the name is refused. In "\xFE/evil.kxen" the first byte could start a
// GBK character, but a slash cannot be its second half, so it remains a separator and the name is
// turned down.
TEST(UserFolder, DiskNamesAreUtf8AndOnlyPlainNamesHaveOne) {
  struct Case {
    std::string m_strGbk;
    std::string m_strDisk;
  };
  // Where "\xFF" is followed by "b" the literal is split, since b is a hex digit and would be read
  // as part of the escape. The name with a zero byte needs its length given, or it would end at
  // "a".
  const Case kCases[] = {
      {"Li.kxen", "Li.kxen"},
      {kGbkName + ".kxen", kUtf8Name + ".kxen"},
      // A byte that starts no GBK character is kept as it is.
      {"a\xFF" "b", "a\xFF" "b"},
      {"\xC0", "\xC0"},
      // The euro sign's single byte.
      {"\x80", "\xE2\x82\xAC"},
      // No folder can be reached through a name.
      {"", ""},
      {".", ""},
      {"..", ""},
      {"a/b", ""},
      {"\xFE/evil.kxen", ""},
      {std::string("a\0b", 3), ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(CUserFolder::DiskName(c.m_strGbk), c.m_strDisk) << c.m_strGbk;
}

TEST(UserFolder, ARecordUnderItsOldGbkNameIsRenamedOnceAndKept) {
  CTempDir dir;
  std::ofstream(dir.Path() / (kGbkName + ".kxen"), std::ios::binary) << "old";
  CUserFolder folder(dir.Path().string());
  std::string str;
  // No file has the UTF-8 name yet, so the read falls back to the raw GBK bytes and renames that
  // file on the way.
  ASSERT_EQ(folder.Read(kGbkName + ".kxen", 100, str), Result::kRead);
  EXPECT_EQ(str, "old");
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{kUtf8Name + ".kxen"});

  // When both exist the UTF-8 file is the user's; the old one is left alone.
  std::ofstream(dir.Path() / (kGbkName + ".kxen"), std::ios::binary) << "older";
  ASSERT_TRUE(folder.Replace(kGbkName + ".kxen", "new"));
  EXPECT_EQ(ReadAll(dir.Path() / (kUtf8Name + ".kxen")), "new");
  EXPECT_EQ(ReadAll(dir.Path() / (kGbkName + ".kxen")), "older");
}

TEST(UserFolder, ANameWhoseGbkBytesAreAnotherUsersDiskNameLeavesThatUsersFileAlone) {
  // 李明's disk name, read as GBK, is three characters a learner can type
  // (鏉庢槑): its "old GBK name" is 李明's record as saved today.
  CTempDir dir;
  // These six bytes are a UTF-8 disk name and at the same time three two-byte GBK characters, so a
  // fallback to raw bytes would find this file.
  std::ofstream(dir.Path() / (kUtf8Name + ".kxen"), std::ios::binary) << "li ming";
  CUserFolder folder(dir.Path().string());
  std::string str;
  // Missing, not read: a file whose raw name is already valid UTF-8 must not be taken for an old
  // GBK one, or the second learner would open and rename the first one's record.
  EXPECT_EQ(folder.Read(kUtf8Name + ".kxen", 100, str), Result::kMissing);
  ASSERT_TRUE(folder.Replace(kUtf8Name + ".kxen", "other"));
  EXPECT_EQ(ReadAll(dir.Path() / (kUtf8Name + ".kxen")), "li ming");
  // The second learner's record has its own disk name, converted from the three characters, so the
  // two files stand side by side.
  EXPECT_EQ(ReadAll(dir.Path() / (CUserFolder::DiskName(kUtf8Name) + ".kxen")), "other");
}

TEST(UserFolder, APlantedSymlinkRedirectsNeitherAReadNorASave) {
  CTempDir dir;
  CTempDir elsewhere;
  std::ofstream(elsewhere.File("target"), std::ios::binary) << "secret";
  fs::create_symlink(elsewhere.File("target"), dir.Path() / "Li.kxen");
  // With this link in place, a name that got through with its slash would land in the other
  // folder.
  fs::create_directory_symlink(elsewhere.Path(), dir.Path() / "\xFE");
  CUserFolder folder(dir.Path().string());
  std::string str;
  // The link is there but not followed, so the answer is a failure. Reporting it missing would
  // tell the caller that the name is free.
  EXPECT_EQ(folder.Read("Li.kxen", 100, str), Result::kFailed);
  EXPECT_EQ(str, "");
  EXPECT_FALSE(folder.Replace("Li.kxen", "written"));
  EXPECT_FALSE(folder.Replace("\xFE/evil.kxen", "written"));
  EXPECT_FALSE(folder.CreateEmpty("Li.kxen"));
  EXPECT_EQ(ReadAll(elsewhere.File("target")), "secret");
  EXPECT_EQ(Names(elsewhere.Path()), std::set<std::string>{"target"});
  // The failed save has not replaced the link either.
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "Li.kxen"));
}

TEST(UserFolder, WhatIsNoRegularFileFailsAsItself) {
  CTempDir dir;
  fs::create_directory(dir.Path() / "folder");
  // Opening a pipe for reading normally blocks until something opens it for writing, so a plain
  // open would hang the test here.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  std::ofstream(dir.File("short"), std::ios::binary) << "abc";
  CUserFolder folder(dir.Path().string());
  std::string str;
  EXPECT_EQ(folder.Read("folder", 10, str), Result::kFailed);
  EXPECT_EQ(folder.Read("pipe", 10, str), Result::kFailed);  // and does not wait for a writer
  EXPECT_EQ(folder.Read("gone", 10, str), Result::kMissing);
  EXPECT_EQ(folder.Read("short", 10, str), Result::kRead);
  EXPECT_EQ(str, "abc");
  // The limit cuts the text without changing the result: three bytes with a limit of 2 give "ab"
  // and still kRead. A caller that must notice longer files cannot tell from the result alone.
  EXPECT_EQ(folder.Read("short", 2, str), Result::kRead);
  EXPECT_EQ(str, "ab");
  EXPECT_FALSE(folder.Replace("folder", "x"));
  EXPECT_FALSE(folder.Replace("pipe", "x"));
  EXPECT_FALSE(folder.CreateEmpty("folder"));

  // Without an open folder a read fails rather than reporting the file missing, since nothing is
  // known about what the folder holds.
  CUserFolder missing(dir.File("no-such-folder"));
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.Read("short", 10, str), Result::kFailed);
  EXPECT_FALSE(missing.Replace("short", "x"));
}

TEST(UserFolder, ASaveKeepsTheModeAndLeavesNoTemporaryFile) {
  CTempDir dir;
  CUserFolder folder(dir.Path().string());
  ASSERT_TRUE(folder.Replace("Li.kxen", "one"));
  ::chmod(dir.File("Li.kxen").c_str(), 0640);
  // The save goes through a new file, so the 0640 set above survives only if it is carried over
  // from the file being replaced.
  ASSERT_TRUE(folder.Replace("Li.kxen", "two"));
  EXPECT_EQ(ReadAll(dir.File("Li.kxen")), "two");
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("Li.kxen").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Li.kxen"});

  // A temporary file already there is another save's: this one fails and
  // both files stay as they were.
  std::ofstream(dir.File("Li.kxen.dactyra-tmp")) << "half";
  // The temporary name is derived from the file's own, so a second save of the same file meets it.
  // A save left for later treats such a leftover differently, as the next test shows.
  EXPECT_FALSE(folder.Replace("Li.kxen", "three"));
  EXPECT_EQ(ReadAll(dir.File("Li.kxen")), "two");
  EXPECT_EQ(ReadAll(dir.File("Li.kxen.dactyra-tmp")), "half");
}

// A save with kLater only fills the temporary file, and SyncFile puts it in place. In between both
// versions exist, and the reader chooses which one it gets.
TEST(UserFolder, ASaveLeftForLaterKeepsTheOldFileWholeUntilItsSync) {
  CTempDir dir;
  CUserFolder folder(dir.Path().string());
  ASSERT_TRUE(folder.Replace("Li.kxen", "one"));
  ::chmod(dir.File("Li.kxen").c_str(), 0640);
  std::string str;
  // Until the new data is on the disk, the old file is what a power cut leaves.
  ASSERT_TRUE(folder.Replace("Li.kxen", "two", CUserFolder::Sync::kLater));
  EXPECT_EQ(ReadAll(dir.File("Li.kxen")), "one");
  // A second save before the sync takes the place of the waiting one, so "two" never reaches the
  // file.
  ASSERT_TRUE(folder.Replace("Li.kxen", "three", CUserFolder::Sync::kLater));
  // Only a reader that asks for pending data sees "three"; the default read below still returns
  // "one".
  ASSERT_EQ(folder.Read("Li.kxen", 100, str, CUserFolder::Pending::kRead), Result::kRead);
  EXPECT_EQ(str, "three");
  ASSERT_EQ(folder.Read("Li.kxen", 100, str), Result::kRead);
  EXPECT_EQ(str, "one");

  EXPECT_TRUE(folder.SyncFile("Li.kxen"));
  EXPECT_EQ(ReadAll(dir.File("Li.kxen")), "three");
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Li.kxen"});
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("Li.kxen").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A second sync of the same save finds it done.
  EXPECT_TRUE(folder.SyncFile("Li.kxen"));
  EXPECT_EQ(ReadAll(dir.File("Li.kxen")), "three");

  // A link in the temporary file's place is replaced, never written through.
  std::ofstream(dir.File("other")) << "other";
  // With a hard link, opening and truncating the temporary file would change "other" as well. The
  // name has to be removed first and a new file made.
  ASSERT_EQ(::link(dir.File("other").c_str(), dir.File("Li.kxen.dactyra-tmp").c_str()), 0);
  ASSERT_TRUE(folder.Replace("Li.kxen", "four", CUserFolder::Sync::kLater));
  ASSERT_TRUE(folder.SyncFile("Li.kxen"));
  // The link points at nothing, so writing through it would create "elsewhere", which is checked
  // below.
  ASSERT_EQ(::symlink(dir.File("elsewhere").c_str(), dir.File("Li.kxen.dactyra-tmp").c_str()), 0);
  ASSERT_TRUE(folder.Replace("Li.kxen", "five", CUserFolder::Sync::kLater));
  ASSERT_TRUE(folder.SyncFile("Li.kxen"));
  EXPECT_FALSE(fs::exists(dir.File("elsewhere")));
  EXPECT_EQ(ReadAll(dir.File("other")), "other");
  EXPECT_EQ(ReadAll(dir.File("Li.kxen")), "five");
}

// An old mkstemp name counts only with exactly six letters or digits after a known kind of file.
// "a1B2c" is too short, "a1-2c3" has a hyphen, and notes.txt is not such a file. Plain ".tmp"
// counts for TypeName.ini alone, so Li.kxen.tmp stays.
TEST(UserFolder, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
  CTempDir dir;
  // Also those of earlier versions, "<file>.XXXXXX" as mkstemp made them for
  // the records and "TypeName.ini.tmp" for the list.
  for (const char* pszName : {"Li.kxen.dactyra-tmp", "TypeName.ini.dactyra-tmp", "Li.kxen", "TypeName.ini",
                              "TypeName.ini.tmp", "Li.kxen.tmp",
                              "Li.kxen.damaged", "dactyra-tmp", "Li.kxen.dactyra-tmp.old", "Li.kxen.a1B2c3",
                              "Li.kxwb.ZZZZZZ", "TypeName.ini.x9y8z7", "Li.kxen.a1B2c", "Li.kxen.a1-2c3",
                              "notes.txt.a1B2c3"}) {
    std::ofstream(dir.File(pszName)) << "x";
  }
  // A folder with the right ending stays.
  fs::create_directory(dir.Path() / "kept.dactyra-tmp");
  fs::create_symlink(dir.File("Li.kxen"), dir.Path() / "link.dactyra-tmp");
  // Six files and the link. Removing the link takes away only its name, and Li.kxen, which it
  // points to, is still listed below.
  EXPECT_EQ(CUserFolder(dir.Path().string()).RemoveStaleTemporaries(), 7);
  EXPECT_EQ(Names(dir.Path()),
            (std::set<std::string>{"Li.kxen", "TypeName.ini", "Li.kxen.tmp", "Li.kxen.damaged", "dactyra-tmp",
                                   "Li.kxen.dactyra-tmp.old", "kept.dactyra-tmp", "Li.kxen.a1B2c", "Li.kxen.a1-2c3",
                                   "notes.txt.a1B2c3"}));
}

TEST(UserFolder, MovingAsideNeverOverwrites) {
  CTempDir dir;
  std::ofstream(dir.File("a")) << "a";
  std::ofstream(dir.File("b")) << "b";
  CUserFolder folder(dir.Path().string());
  // A bare rename would replace "b" without a word, so an existing target has to be refused.
  EXPECT_FALSE(folder.MoveAside("a", "b"));
  EXPECT_EQ(ReadAll(dir.File("b")), "b");
  EXPECT_TRUE(folder.MoveAside("a", "c"));
  EXPECT_EQ(ReadAll(dir.File("c")), "a");
  EXPECT_FALSE(folder.Exists("a"));
}

TEST(UserFolder, UserFilesAreFoundByPlainNameOrAbsolutePathOnly) {
  struct Case {
    const char* m_pszFile;
    bool m_bOk;
    const char* m_pszDir;
    const char* m_pszName;
  };
  // This setting is shared by the whole process, which is why it is put back to empty at the end.
  filesystem_paths::SetUserDir("/data/users");
  const Case kCases[] = {
      {"Li.kxen", true, "/data/users", "Li.kxen"},
      {"/tmp/x/Li.kxen", true, "/tmp/x", "Li.kxen"},
      {"/Li.kxen", true, "/", "Li.kxen"},
      {"sub/Li.kxen", false, "", ""},
      {"\xFE/evil.kxen", false, "", ""},
  };
  for (const Case& c : kCases) {
    std::string strDir, strName;
    EXPECT_EQ(filesystem_paths::LocateUserFile(c.m_pszFile, strDir, strName), c.m_bOk) << c.m_pszFile;
    // A refused name promises nothing about the two strings, so they are compared for accepted
    // ones only.
    if (!c.m_bOk) continue;
    EXPECT_EQ(strDir, c.m_pszDir) << c.m_pszFile;
    EXPECT_EQ(strName, c.m_pszName) << c.m_pszFile;
  }
  filesystem_paths::SetUserDir("");
}

TEST(UserFolder, APrivateFileIsNewAndTheUsersAloneAndNeverMadeThroughALink) {
  CTempDir dir;
  // With the mask cleared, the 0600 below can only come from CreatePrivate itself. Under a strict
  // mask a file made with open permissions could pass as well.
  const mode_t nOldMask = ::umask(0);
  CUserFolder folder(dir.Path().string());
  EXPECT_TRUE(folder.CreatePrivate("progress.db"));
  ::umask(nOldMask);
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("progress.db").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.SizeOf("progress.db"), 0);
  EXPECT_FALSE(folder.CreatePrivate("progress.db")) << "one already there";
  // A dangling link: creating a file through it would make "elsewhere".
  fs::create_symlink(dir.File("elsewhere"), dir.File("link.db"));
  EXPECT_FALSE(folder.CreatePrivate("link.db"));
  EXPECT_FALSE(fs::exists(dir.File("elsewhere")));
  // -1 sets a link apart from an empty file, whose size is 0.
  EXPECT_EQ(folder.SizeOf("link.db"), -1);
  EXPECT_FALSE(folder.Remove("link.db")) << "only regular files are removed";
  EXPECT_TRUE(fs::is_symlink(dir.File("link.db")));
  EXPECT_TRUE(folder.Remove("progress.db"));
  EXPECT_FALSE(fs::exists(dir.File("progress.db")));
}

TEST(UserFolder, ThePathOfAFileIsTheFoldersOwnWithEveryLinkOnTheWayResolved) {
  CTempDir dir;
  fs::create_directories(dir.Path() / "real");
  fs::create_directory_symlink(dir.Path() / "real", dir.Path() / "home");
  // Resolved here too, because the temporary folder may itself lie behind a link, and the plain
  // path would then not match.
  const std::string strReal = fs::canonical(dir.Path() / "real").string();
  CUserFolder folder(dir.File("home"));
  EXPECT_EQ(folder.RealPath(), strReal);
  // The name is converted to its disk form before it is joined to the folder, and one with a slash
  // gives "" instead of a path.
  EXPECT_EQ(folder.PathOf(kGbkName), strReal + "/" + kUtf8Name);
  EXPECT_EQ(folder.PathOf("a/b"), "");
  // The folder opened stays the folder, whatever the link says later.
  fs::remove(dir.Path() / "home");
  fs::create_directories(dir.Path() / "other");
  fs::create_directory_symlink(dir.Path() / "other", dir.Path() / "home");
  // "home" now leads to "other", yet the path still names the folder that was opened at the start.
  EXPECT_EQ(folder.PathOf("progress.db"), strReal + "/progress.db");
  EXPECT_TRUE(folder.IsWritable());
}

TEST(UserFolder, ASubfolderIsMadePrivateAndNeverReachedThroughALink) {
  CTempDir dir;
  CUserFolder folder(dir.Path().string());
  // The last argument says whether a missing subfolder may be made. With false nothing appears on
  // the disk.
  CUserFolder missing(folder, "texts", false);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_FALSE(fs::exists(dir.Path() / "texts"));
  CUserFolder texts(folder, "texts", true);
  ASSERT_TRUE(texts.IsOpen());
  EXPECT_EQ(fs::status(dir.Path() / "texts").permissions() & fs::perms::all, fs::perms::owner_all);
  ASSERT_TRUE(texts.Replace("a.txt", "abc"));
  EXPECT_EQ(ReadAll(dir.Path() / "texts" / "a.txt"), "abc");

  CTempDir other;
  CTempDir elsewhere;
  fs::create_directory_symlink(elsewhere.Path(), other.Path() / "texts");
  CUserFolder otherFolder(other.Path().string());
  // Asking for the folder to be made does not help: the name is taken by a link, which is neither
  // followed nor replaced.
  CUserFolder linked(otherFolder, "texts", true);
  EXPECT_FALSE(linked.IsOpen());
  EXPECT_FALSE(linked.Replace("a.txt", "abc"));
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
  // "../x" would land beside the temporary folder, so the line below looks there.
  EXPECT_FALSE(CUserFolder(folder, "../x", true).IsOpen());
  EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "x"));
}

// Names come back in GBK whatever form they have on the disk, ready to be passed to Read and
// Remove. The link, the folder and the files with other endings are left out without being counted
// as unreadable.
TEST(UserFolder, ListsItsRegularFilesOfOneKindAndRemovesOnlyThose) {
  CTempDir dir;
  CTempDir elsewhere;
  std::ofstream(dir.File("one.txt"), std::ios::binary) << "12345";
  std::ofstream(dir.Path() / (kUtf8Name + ".txt"), std::ios::binary) << "ab";
  std::ofstream(dir.Path() / ("\xC9\xCF.txt"), std::ios::binary) << "old";  // 上 in GBK bytes
  std::ofstream(dir.Path() / ("\xF0\x9F\x98\x80.txt"), std::ios::binary) << "smile";  // outside GBK
  std::ofstream(dir.File("other.kxen"), std::ios::binary) << "x";
  std::ofstream(dir.File("two.txt.dactyra-tmp"), std::ios::binary) << "x";
  std::ofstream(elsewhere.File("target.txt"), std::ios::binary) << "secret";
  fs::create_symlink(elsewhere.File("target.txt"), dir.Path() / "link.txt");
  fs::create_directory(dir.Path() / "folder.txt");
  CUserFolder folder(dir.Path().string());
  int nUnreadable = 0;
  std::set<std::pair<std::string, long long>> arrListed;
  for (const CUserFolder::CEntry& entry : folder.ListFiles(".txt", &nUnreadable)) {
    arrListed.insert({entry.m_gbkName, entry.m_nSize});
  }
  // Sizes are in bytes. The file with the raw GBK name is listed as well, under the same name a
  // caller would use for it.
  const std::set<std::pair<std::string, long long>> arrExpected = {
      {"one.txt", 5}, {kGbkName + ".txt", 2}, {"\xC9\xCF.txt", 3}};
  EXPECT_EQ(arrListed, arrExpected);
  // Only the name that has no GBK form is counted, as no caller could ask for it.
  EXPECT_EQ(nUnreadable, 1);
  std::string str;
  // Reading a listed old file renames it, as for a record, so its UTF-8 name is there afterwards.
  EXPECT_EQ(folder.Read("\xC9\xCF.txt", 10, str), Result::kRead);
  EXPECT_TRUE(fs::exists(dir.Path() / "\xE4\xB8\x8A.txt"));

  EXPECT_TRUE(folder.Remove("one.txt"));
  EXPECT_FALSE(fs::exists(dir.File("one.txt")));
  // Removing a file that is already gone fails.
  EXPECT_FALSE(folder.Remove("one.txt"));
  EXPECT_FALSE(folder.Remove("link.txt"));
  EXPECT_FALSE(folder.Remove("folder.txt"));
  EXPECT_FALSE(folder.Remove("../x.txt"));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.txt"));
  EXPECT_EQ(ReadAll(elsewhere.File("target.txt")), "secret");
  EXPECT_TRUE(fs::is_directory(dir.Path() / "folder.txt"));
}
