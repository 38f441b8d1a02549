/*
 * Checks the conversion of lesson text between UTF-8 and GBK by direct calls, then runs the built
 * content tool through the shell as a user would. Each tool test works in a temporary folder,
 * where a run leaves its output and its messages in files that the test reads back before the next
 * run replaces them. A second fixture, built on the first, pairs each kind of output file with
 * obstacles at the target or at the temporary name beside it. Exit status 1 stands for a refused
 * or failed job, 2 for a command line the tool does not accept.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ContentSource.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"

namespace fs = std::filesystem;

namespace {

// One row of the conversion table. The field ok decides how expect is read: compared whole on
// success, looked for within the error message on failure.
struct Conversion {
  const char* name;
  std::string source;
  bool ok;
  std::string expect;  // GBK text, or a part of the error message
};

// Reads bytes as they are, so that line ends and GBK text can be compared exactly. A file that
// cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ContentSource, ConvertsOrRefusesWithTheLineAndColumn) {
  // Columns count characters, not bytes: in the row without a GBK form the emoji follows a
  // three-byte character, a space and an x, so it is column 4 although it starts at byte 6. The
  // row with a zero byte gives its length, 7, because a plain literal would end at the zero and
  // lose the very byte under test.
  const Conversion cases[] = {
      {"line feeds become CR LF", "ab\ncd\n", true, "ab\r\ncd\r\n"},
      {"CR LF stays as it is", "ab\r\ncd", true, "ab\r\ncd"},
      {"byte-order mark dropped", "\xEF\xBB\xBFok", true, "ok"},
      {"Chinese to GBK", "\xE4\xB8\xAD", true, "\xD6\xD0"},
      {"empty", "", true, ""},
      {"zero byte", std::string("ab\ncd\0e", 7), false, "line 2, column 3"},
      {"no GBK form", "ab\n\xE4\xB8\xAD x\xF0\x9F\x98\x80", false, "line 2, column 4"},
      {"not UTF-8", "abc \xFF", false, "line 1, column 5: the file is not UTF-8"},
      {"cut sequence", "\xE4\xB8", false, "not UTF-8"},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out, error;
    const bool ok = content_source::ToContentText(c.source, out, error);
    EXPECT_EQ(ok, c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(out, c.expect);
    } else {
      // The table holds just the telling part of the message, so its wording may change around
      // that; the position and the reason may not.
      EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
  }
  // The way back turns CR LF into a single line feed and GBK into UTF-8, which is what lets a
  // teacher edit a lesson that was read out.
  EXPECT_EQ(content_source::ToSourceText("ab\r\n\xD6\xD0\r\n"), "ab\n\xE4\xB8\xAD\n");
}

// Gives each test a folder and a way to run the tool in it.
class ContentToolRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at once apart, and the test's name keeps apart the
    // tests within one run.
    m_dir = fs::temp_directory_path() / ("content-tool-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_dir);
  }
  // The folder goes even when the test has failed, which is why the assertions print err.txt in
  // their messages.
  void TearDown() override { fs::remove_all(m_dir); }

  // Passes args to the shell unchanged, so the caller quotes what needs it. Both output files are
  // replaced at each call: read them before running again. Another outName keeps the standard
  // output of an earlier run.
  int Run(const std::string& args, const std::string& outName = "out.txt") const {
    const std::string command = std::string("'") + DACTYRA_CONTENT_TOOL + "' " + args + " > '" +
                                (m_dir / outName).string() + "' 2> '" + (m_dir / "err.txt").string() + "'";
    // std::system returns a wait status, not the exit code; WEXITSTATUS takes the code out of it.
    return WEXITSTATUS(std::system(command.c_str()));
  }
  // Already in quotes for the shell, and so of use in arguments to Run alone; file access from the
  // test itself goes through m_dir.
  std::string Path(const std::string& name) const { return "'" + (m_dir / name).string() + "'"; }

  fs::path m_dir;
};

TEST_F(ContentToolRun, WriteThenReadGivesTheSourceBack) {
  const std::string source = "Lesson one \nasdf jkl; \n\xE6\x8C\x87\xE6\xB3\x95\n";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the tool
  // starts. The spaces before the line ends are deliberate: they must survive the trip.
  std::ofstream(m_dir / "lesson.txt", std::ios::binary) << source;
  ASSERT_EQ(Run("write " + Path("lesson.txt") + " " + Path("Class11.kxt")), 0) << Slurp(m_dir / "err.txt");

  // Decrypts the file without the tool. Writing and reading back with the tool alone would also
  // pass if both directions shared the same mistake.
  CContentCipher cipher;
  cipher.SetKey(content::ContentKey().data(), short(content::ContentKey().size()));
  EXPECT_EQ(cipher.DecryptBytes(Slurp(m_dir / "Class11.kxt")), "Lesson one \r\nasdf jkl; \r\n\xD6\xB8\xB7\xA8\r\n")
      << "the program reads GBK with CR LF line ends";

  ASSERT_EQ(Run("read " + Path("Class11.kxt")), 0);
  EXPECT_EQ(Slurp(m_dir / "out.txt"), source);
}

TEST_F(ContentToolRun, RefusesBadSourcesAndWritesNothing) {
  std::ofstream(m_dir / "bad.txt", std::ios::binary) << "fine\nnot \xF0\x9F\x98\x80 fine\n";
  EXPECT_EQ(Run("write " + Path("bad.txt") + " " + Path("bad.kxt")), 1);
  // Four characters, "not" and a space, stand before the emoji, hence column 5.
  EXPECT_NE(Slurp(m_dir / "err.txt").find("line 2, column 5"), std::string::npos) << Slurp(m_dir / "err.txt");
  // The good first line must not leave a partial file behind, under the final name or the
  // temporary one.
  EXPECT_FALSE(fs::exists(m_dir / "bad.kxt"));
  EXPECT_FALSE(fs::exists(m_dir / "bad.kxt.part"));

  EXPECT_EQ(Run("write " + Path("missing.txt") + " " + Path("x.kxt")), 1);
  EXPECT_EQ(Run("read " + Path("missing.kxt")), 1);
  EXPECT_EQ(Run("frobnicate"), 2);
}

// Adds the obstacles to the tool's folder: a lesson to write, and a file named victim that links
// point to, whose content shows whether anything was written through them.
class ContentToolTargets : public ContentToolRun {
 protected:
  void SetUp() override {
    // Must come first, since it sets and creates m_dir.
    ContentToolRun::SetUp();
    std::ofstream(m_dir / "lesson.txt", std::ios::binary) << "asdf jkl;\n";
    std::ofstream(m_dir / "victim", std::ios::binary) << "keep";
  }
  struct Writing {
    std::string m_strTarget;  // the file's name in m_dir
    std::string m_strCommand;
  };
  // Every command that writes a file, each writing a name of its own made
  // from name: the lesson writer and the sheet in each of its formats (at the
  // lowest resolution, to be quick).
  std::vector<Writing> Commands(const std::string& name) const {
    const std::string strTable = DACTYRA_SOURCE_DIR "/courseware/wubi/wb_e.txt";
    std::vector<Writing> arr;
    arr.push_back({name + ".kxt", "write " + Path("lesson.txt") + " " + Path(name + ".kxt")});
    for (const char* szType : {".png", ".svg", ".bmp"})
      arr.push_back({name + szType, "keyboard --dpi 72 " + Path(name + szType) + " '" + strTable + "'"});
    return arr;
  }
  // Puts a thing of the kind named at path.
  void Make(const std::string& strKind, const fs::path& path) const {
    // Opening a pipe for writing waits until someone reads it, so a tool that opened its target
    // before looking at what it is would hang here and not just fail.
    if (strKind == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (strKind == "folder") {
      fs::create_directory(path);
    } else if (strKind == "link to a file") {
      fs::create_symlink(m_dir / "victim", path);
    } else if (strKind == "link to a pipe") {
      // The pipe itself goes beside the link, under a name with "-pipe" added, so that the
      // target's own name is free for the link.
      ASSERT_EQ(::mkfifo((path.string() + "-pipe").c_str(), 0600), 0);
      fs::create_symlink(path.string() + "-pipe", path);
    } else if (strKind == "dangling link") {
      fs::create_symlink(m_dir / "nowhere", path);
    }
  }
};

TEST_F(ContentToolTargets, RefusesATargetThatIsNotARegularFileAndLeavesItAsItWas) {
  for (const char* szKind : {"pipe", "folder", "link to a file", "link to a pipe", "dangling link"}) {
    std::string name = std::string("target ") + szKind;
    for (char& ch : name) ch = ch == ' ' ? '-' : ch;
    for (const auto& [target, strCommand] : Commands(name)) {
      SCOPED_TRACE(std::string(szKind) + ": " + strCommand);
      Make(szKind, m_dir / target);
      // symlink_status looks at the link and not at what it points to. With status, a link to a
      // file would pass for a regular file and a dangling one for nothing at all.
      const fs::file_status before = fs::symlink_status(m_dir / target);
      EXPECT_EQ(Run(strCommand), 1);
      EXPECT_NE(Slurp(m_dir / "err.txt").find("cannot write " + (m_dir / target).string() + ": not a regular file"),
                std::string::npos)
          << Slurp(m_dir / "err.txt");
      EXPECT_EQ(fs::symlink_status(m_dir / target).type(), before.type());
      // Asked of the name itself for the same reason: a dangling link left there would otherwise
      // count as absent.
      EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / (target + ".part"))));
    }
  }
  EXPECT_EQ(Slurp(m_dir / "victim"), "keep");
  EXPECT_FALSE(fs::exists(m_dir / "nowhere"));
}

// The tool writes to the target's name with ".part" added. If something is there already it must
// stop: opening a link would overwrite or create the file it points to, and a plain file may
// belong to another run.
TEST_F(ContentToolTargets, NeverWritesThroughWhatIsAlreadyAtTheTemporaryName) {
  for (const char* szPlanted : {"link to a file", "dangling link", "file"}) {
    std::string name = std::string("planted ") + szPlanted;
    for (char& ch : name) ch = ch == ' ' ? '-' : ch;
    for (const auto& [target, strCommand] : Commands(name)) {
      SCOPED_TRACE(std::string(szPlanted) + ": " + strCommand);
      const fs::path part = m_dir / (target + ".part");
      if (std::string(szPlanted) == "link to a file") fs::create_symlink(m_dir / "victim", part);
      if (std::string(szPlanted) == "dangling link") fs::create_symlink(m_dir / "nowhere", part);
      if (std::string(szPlanted) == "file") std::ofstream(part, std::ios::binary) << "another run's";
      EXPECT_EQ(Run(strCommand), 1);
      EXPECT_NE(Slurp(m_dir / "err.txt").find(part.string() + " is in the way"), std::string::npos)
          << Slurp(m_dir / "err.txt");
      // Refusing is not enough: the target must not appear, and the planted thing must stay where
      // it was.
      EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / target)));
      EXPECT_TRUE(fs::exists(fs::symlink_status(part))) << "not the tool's to remove";
    }
  }
  EXPECT_EQ(Slurp(m_dir / "victim"), "keep");
  EXPECT_FALSE(fs::exists(m_dir / "nowhere"));
}

// Replacing a file by a newly made one would give it the permissions of a new file, so the tool
// has to carry the old ones over.
TEST_F(ContentToolTargets, ReplacesARegularFileWholeKeepingItsPermissions) {
  for (const auto& [target, strCommand] : Commands("old")) {
    SCOPED_TRACE(strCommand);
    std::ofstream(m_dir / target, std::ios::binary) << "old";
    // This is mode 0640, which a new file does not get under the common umask of 022 (that gives
    // 0644), so keeping it cannot happen by chance.
    fs::permissions(m_dir / target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(Run(strCommand), 0) << Slurp(m_dir / "err.txt");
    // The old content is three bytes long, so anything longer shows that new content took its
    // place.
    EXPECT_GT(Slurp(m_dir / target).size(), 3u);
    EXPECT_EQ(fs::status(m_dir / target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(m_dir / (target + ".part")));
  }
}

TEST_F(ContentToolRun, HelpTellsTeachersHowToWriteLessons) {
  ASSERT_EQ(Run("--help"), 0);
  const std::string help = Slurp(m_dir / "out.txt");
  for (const char* part : {"write SOURCE.txt OUT.kxt", "read FILE.kxt", "ClassNM.kxt", "eng_e.kxt", "UTF-8"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

// The input method on the real table, as a script uses it.
TEST_F(ContentToolRun, TypesKeysThroughTheInputMethod) {
  struct Case {
    const char* m_szKeys;
    const char* m_szOut;
  };
  // The first line of output is the text entered so far, the second the candidates still open.
  // Without the closing underscore khlg leaves three candidates and no text; with it the first
  // candidate is entered and the list is empty.
  const Case cases[] = {
      {"khlg", "\n1.\xE4\xB8\xAD\xE5\x9B\xBD 2.\xE8\xB7\xA8\xE5\x9B\xBD 3.\xE8\xB7\x91\xE8\xBD\xA6\n"},  // 中国 跨国 跑车
      {"khlg_", "\xE4\xB8\xAD\xE5\x9B\xBD\n\n"},                                                        // 中国
      {"fghy2g_", "\xE5\xAF\xB8\xE4\xB8\x80\n\n"},                                                      // 寸一
      {"fcu';", "\xE4\xBA\x91\xEF\xBC\x9B\n\n"},                                                        // 云；
  };
  for (const Case& c : cases) {
    // Double quotes, because one of the sequences contains a single quote, which would end a
    // single-quoted argument.
    ASSERT_EQ(Run(std::string("ime \"") + c.m_szKeys + "\""), 0) << c.m_szKeys << ": " << Slurp(m_dir / "err.txt");
    EXPECT_EQ(Slurp(m_dir / "out.txt"), c.m_szOut) << c.m_szKeys;
  }
  // A bad key sequence is a mistake in the command line and gives 2; a table that cannot be read
  // is a failed job and gives 1.
  EXPECT_EQ(Run("ime 'a b'"), 2) << "a space is no key of the sequence";
  EXPECT_EQ(Run("ime khlg " + Path("missing.txt")), 1);
}
