/*
 * Checks how a learner's record is kept on disk: 210 results and then nine settings, each a
 * four-byte little-endian integer, 876 bytes in all. The fixture gives each test its own directory
 * and looks at raw bytes and file names, so the checks do not rest on Load alone. Load may create
 * or replace a file, while Read only looks. Save goes through a temporary file beside the target;
 * with no CDesktop alive the target is replaced by the time Save returns, and with one it waits
 * for the next present.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/CUserSettings.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CHeadlessBackend.h"

namespace fs = std::filesystem;

namespace {

class UserSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("user-settings-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_file = (m_dir / "Li~Ming.kxen").string();
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // A file that is missing reads as an empty string, the same as an empty file.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Builds each value from its highest byte down, whatever the byte order of the machine: 15 00 00
  // 00 gives 21. The cast to unsigned char keeps a byte such as 0xFF from spreading its sign over
  // the other bits. One to three bytes left at the end are ignored.
  static std::vector<std::int32_t> Values(const std::string& bytes) {
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      std::uint32_t u = 0;
      for (int b = 3; b >= 0; --b) u = u << 8 | static_cast<unsigned char>(bytes[i + std::size_t(b)]);
      values.push_back(std::int32_t(u));
    }
    return values;
  }
  // The order is that of the file, values 210 to 218, so the result can be compared with kDefaults
  // and with a slice of Values.
  static std::vector<std::int32_t> Settings(const CUserSettings& s) {
    return {s.m_nPracticeMinutes, s.m_nLesson,     s.m_nExercise,       s.m_nPageType,    s.m_bMenuSound,
            s.m_bPracticeSound,   s.m_bGameSound,  s.m_nTypingFontSize, s.m_nGameFontSize};
  }
  // Directory iteration has no fixed order, hence the sort before names are compared.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(m_dir)) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }

  const std::vector<std::int32_t> kDefaults = {5, 1, 1, 3, 1, 1, 1, 30, 30};
  fs::path m_dir;
  std::string m_file;
};

// Fills every value with something different from the defaults, negatives included.
void FillDistinct(CUserSettings& s) {
  // Even cells are positive and odd ones negative: cell 2 holds 2007, cell 3 holds -3007. A
  // swapped or shifted cell therefore shows.
  for (int i = 0; i < CUserSettings::kResultCount; ++i) s.m_nResult[i] = (i % 2 ? -1 : 1) * (i * 1000 + 7);
  s.m_nResult[209] = INT32_MIN;
  // Several of these are no sensible settings, such as page type 99 or a sound flag of 2. They
  // must come back from a file unchanged, so loading may not clamp them.
  s.m_nPracticeMinutes = -5;
  s.m_nLesson = 21;
  s.m_nExercise = 4;
  s.m_nPageType = 99;
  s.m_bMenuSound = 0;
  s.m_bPracticeSound = 2;
  s.m_bGameSound = -1;
  s.m_nTypingFontSize = 41;
  s.m_nGameFontSize = INT32_MAX;
}

}  // namespace

TEST_F(UserSettingsTest, MissingFileIsCreatedWithTheDefaults) {
  CUserSettings s;
  // Must appear neither in the new file nor in the record afterwards: creating a file resets the
  // record first.
  s.m_nLesson = 7;
  s.Load(m_file);
  const std::string bytes = Bytes(m_file);
  ASSERT_EQ(bytes.size(), 876u);
  const std::vector<std::int32_t> values = Values(bytes);
  EXPECT_EQ(std::vector<std::int32_t>(values.begin(), values.begin() + 210), std::vector<std::int32_t>(210, 0));
  EXPECT_EQ(std::vector<std::int32_t>(values.begin() + 210, values.end()), kDefaults);
  EXPECT_EQ(Settings(s), kDefaults);
}

TEST_F(UserSettingsTest, SaveAndLoadGiveBackEveryValue) {
  CUserSettings written;
  FillDistinct(written);
  written.Save(m_file);
  ASSERT_EQ(Bytes(m_file).size(), 876u);
  CUserSettings read;
  read.Load(m_file);
  for (int i = 0; i < CUserSettings::kResultCount; ++i) ASSERT_EQ(read.m_nResult[i], written.m_nResult[i]) << i;
  EXPECT_EQ(Settings(read), Settings(written));
  EXPECT_EQ(Values(Bytes(m_file))[211], 21) << "values are little-endian in file order";
  EXPECT_EQ(Files(), std::vector<fs::path>{"Li~Ming.kxen"}) << "no temporary file is left behind";
}

// Whatever follows the first 876 bytes is ignored on loading and gone after the next save, so 880
// bytes become 876.
TEST_F(UserSettingsTest, LongerFileLoadsItsFirstRecordAndSavesExactlyOne) {
  CUserSettings written;
  FillDistinct(written);
  written.Save(m_file);
  Write(m_file, Bytes(m_file) + "tail");
  CUserSettings read;
  read.Load(m_file);
  EXPECT_EQ(Settings(read), Settings(written));
  read.Save(m_file);
  EXPECT_EQ(Bytes(m_file).size(), 876u);
}

// A file under 876 bytes is moved aside before defaults take its place. The first free name is
// used, .damaged, then .damaged1, then .damaged2, so earlier copies are not overwritten.
TEST_F(UserSettingsTest, ShortFileIsKeptAsideAndReplacedByDefaults) {
  const std::string damaged(100, '\x5A');
  Write(m_file, damaged);
  Write(m_file + ".damaged", "an older one");
  CUserSettings s;
  s.m_nLesson = 9;
  s.Load(m_file);
  EXPECT_EQ(Settings(s), kDefaults);
  EXPECT_EQ(Bytes(m_file).size(), 876u);
  EXPECT_EQ(Bytes(m_file + ".damaged"), "an older one");
  EXPECT_EQ(Bytes(m_file + ".damaged1"), damaged);

  Write(m_file, "");
  s.Load(m_file);
  EXPECT_EQ(Bytes(m_file + ".damaged2"), "") << "an empty file is kept too";
}

TEST_F(UserSettingsTest, ResetAndSaveWritesDefaults) {
  CUserSettings s;
  FillDistinct(s);
  s.Save(m_file);
  s.ResetAndSave(m_file);
  EXPECT_EQ(Settings(s), kDefaults);
  EXPECT_EQ(s.m_nResult[0], 0);
  CUserSettings again;
  // Filled with other values first, so the defaults seen below can only come from the file.
  FillDistinct(again);
  again.Load(m_file);
  EXPECT_EQ(Settings(again), kDefaults);
}

// Covers Save and ResetAndSave alike: the file on disk is replaced only by a complete new one, and
// a reset changes the record only if its write succeeds.
TEST_F(UserSettingsTest, FailedWritesLeaveTheOldFileAndTheRecord) {
  CUserSettings original;
  FillDistinct(original);
  original.Save(m_file);
  const std::string before = Bytes(m_file);

  // A full disk: the file size limit stops the write part of the way through.
  std::signal(SIGXFSZ, SIG_IGN);
  // Going over the limit raises SIGXFSZ, which would end the process; with the signal ignored the
  // write returns an error instead.
  rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tight = old;
  // Only the soft limit is lowered, so it can be raised again without privileges. At 100 bytes a
  // record of 876 fails part of the way.
  tight.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  CUserSettings changed;
  changed.m_nLesson = 3;
  changed.Save(m_file);
  CUserSettings reset;
  FillDistinct(reset);
  reset.ResetAndSave(m_file);
  // The limit holds for the whole process, so it is lifted before the checks and their output.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);

  EXPECT_EQ(Bytes(m_file), before);
  EXPECT_EQ(Settings(reset), Settings(original)) << "a failed reset keeps the record's values";
  EXPECT_EQ(Files(), std::vector<fs::path>{"Li~Ming.kxen"}) << "the temporary file is removed";
}

TEST_F(UserSettingsTest, WhileTheProgramRunsASaveIsReadAtOnceAndReplacesTheFileOnlyAfterThePresent) {
  CUserSettings original;
  original.m_nPageType = 4;
  // No desktop exists yet, so this save is in place at once and the file holds page type 4.
  original.Save(m_file);
  const std::string before = Bytes(m_file);
  const std::string strTemp = m_file + ".dactyra-tmp";
  CHeadlessBackend backend({640, 480}, nullptr);
  CDesktop desk(backend);
  std::vector<std::string> arrBoxes;
  // Collects the messages, so a failed save can be counted.
  desk.SetMessageBoxHandler([&](const std::string& gbkText, const std::string&) { arrBoxes.push_back(gbkText); });

  CUserSettings changed;
  changed.Load(m_file);
  changed.m_nPageType = 7;
  changed.Save(m_file);
  // Until the new data is on the disk, a power cut must find the old file whole.
  EXPECT_EQ(Bytes(m_file), before);
  CUserSettings read;
  read.Load(m_file);
  // The file still holds 4, so the 7 comes from the save that is waiting. Without this, leaving
  // and reopening a record between two presents would bring back old values.
  EXPECT_EQ(read.m_nPageType, 7);
  desk.PresentNow();
  read.Load(m_file);
  EXPECT_EQ(read.m_nPageType, 7);
  EXPECT_NE(Bytes(m_file), before);
  EXPECT_EQ(Files(), std::vector<fs::path>{"Li~Ming.kxen"});
  EXPECT_TRUE(arrBoxes.empty());

  // A save that cannot be put in place is reported, and the file stays whole.
  changed.m_nPageType = 6;
  // This save of 6 is now waiting while the file still holds 7.
  changed.Save(m_file);
  const std::string saved = Bytes(m_file);
  fs::remove(strTemp);
  // Takes the place of the waiting data, so the next present has no file to move over the record.
  fs::create_directory(strTemp);
  CUserSettings fresh;
  fresh.Load(m_file);
  EXPECT_EQ(fresh.m_nPageType, 7) << "what is no file of a save is not read as one";
  EXPECT_TRUE(arrBoxes.empty());
  desk.PresentNow();
  // The failure comes to light at the present, not in Save, and is reported once.
  EXPECT_EQ(arrBoxes.size(), 1u);
  EXPECT_EQ(Bytes(m_file), saved);
  fs::remove(strTemp);
}

// Unlike a missing file, a missing folder is not made good: the record keeps lesson 12 instead of
// taking the defaults, and the message goes to stderr.
TEST_F(UserSettingsTest, UnwritablePlaceReportsAndCreatesNothing) {
  const std::string inMissingDir = (m_dir / "no-such-dir" / "x.kxwb").string();
  CUserSettings s;
  s.m_nLesson = 12;
  testing::internal::CaptureStderr();
  s.Load(inMissingDir);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("打开文件错误"), std::string::npos);
  EXPECT_EQ(s.m_nLesson, 12) << "Load leaves the record unchanged when the file cannot be made";
  EXPECT_FALSE(fs::exists(m_dir / "no-such-dir"));
}

TEST_F(UserSettingsTest, EnglishAndWubiFilesAreIndependent) {
  const std::string wubi = (m_dir / "Li~Ming.kxwb").string();
  CUserSettings english, w;
  english.Load(m_file);
  w.Load(wubi);
  w.m_nPracticeMinutes = 17;
  w.Save(wubi);
  CUserSettings check;
  check.Load(m_file);
  EXPECT_EQ(check.m_nPracticeMinutes, 5);
  check.Load(wubi);
  EXPECT_EQ(check.m_nPracticeMinutes, 17);
}

// Bit n of LessonsDone stands for lesson n + 1 and is set when a cell in that row is above zero.
// Row 20 lies past the twenty lessons and sets no bit.
TEST_F(UserSettingsTest, ReadOnlyLooksAndLessonsDoneAreTheRowsWithAResult) {
  CUserSettings record;
  // Missing or short: nothing is created, moved aside or written.
  EXPECT_FALSE(record.Read(m_file));
  Write(m_file, std::string(100, '\x01'));
  EXPECT_FALSE(record.Read(m_file));
  EXPECT_EQ(record.m_nLesson, 1) << "the defaults";
  // Load would have moved this short file to .damaged and written a new one.
  EXPECT_EQ(Files(), std::vector<fs::path>{"Li~Ming.kxen"});
  EXPECT_EQ(Bytes(m_file), std::string(100, '\x01'));

  CUserSettings saved;
  saved.m_nResult[0 * 10 + 0] = 2;    // lesson 1: key drill done twice
  saved.m_nResult[8 * 10 + 5] = 140;  // lesson 9: skill practice's speed
  saved.m_nResult[18 * 10 + 8] = 60;  // lesson 19: a game score
  saved.m_nResult[3 * 10 + 2] = -7;   // lesson 4: a damaged value, no result
  saved.m_nResult[20 * 10 + 0] = 5;   // the row past the course
  saved.m_nLesson = 12;
  saved.Save(m_file);
  ASSERT_TRUE(record.Read(m_file));
  EXPECT_EQ(record.m_nLesson, 12);
  // Lessons 1, 9 and 19 give bits 0, 8 and 18; the -7 of lesson 4 leaves bit 3 clear.
  EXPECT_EQ(record.LessonsDone(), (1u << 0) | (1u << 8) | (1u << 18));
  EXPECT_EQ(CUserSettings().LessonsDone(), 0u);
}
