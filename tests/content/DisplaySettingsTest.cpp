// The learner's display file beside the records: its name, what it holds,
// and what a damaged or foreign one leaves of the defaults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/CDisplaySettings.h"

namespace fs = std::filesystem;

namespace {

class DisplaySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("display-settings-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_file = (m_dir / "Li.display").string();
  }
  void TearDown() override { fs::remove_all(m_dir); }
  void Write(const std::string& strBytes) const { std::ofstream(m_file, std::ios::binary) << strBytes; }

  fs::path m_dir;
  std::string m_file;
};

TEST_F(DisplaySettingsTest, OneFileForBothCoursesBesideTheRecords) {
  EXPECT_EQ(CDisplaySettings::FileNameFor("Li.kxen"), "Li.display");
  EXPECT_EQ(CDisplaySettings::FileNameFor("Li.kxwb"), "Li.display");
  EXPECT_EQ(CDisplaySettings::FileNameFor("/home/li/.local/share/dactyra/Li~Ming.kxen"),
            "/home/li/.local/share/dactyra/Li~Ming.display");
  // A dot in the folder is not the file's extension.
  EXPECT_EQ(CDisplaySettings::FileNameFor("./v1.2/Li"), "./v1.2/Li.display");
}

TEST_F(DisplaySettingsTest, EverythingIsOffAndStandardUntilTheLearnerChoosesAndIsKeptAsChosen) {
  CDisplaySettings missing;
  missing.m_bKeySound = true;
  missing.Load(m_file);  // no file: the defaults, and nothing is written
  EXPECT_EQ(missing, CDisplaySettings());
  EXPECT_FALSE(fs::exists(m_file));

  CDisplaySettings chosen;
  chosen.m_nScheme = CDisplaySettings::kColourSafe;
  chosen.m_bLineEndMarks = true;
  chosen.m_bKeySound = true;
  chosen.Save(m_file);
  CDisplaySettings read;
  read.Load(m_file);
  EXPECT_EQ(read, chosen);
  std::ifstream in(m_file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "scheme=3\nline_end_marks=1\nwrong_key_flash=0\nkey_sound=1\n");
}

TEST_F(DisplaySettingsTest, ValuesOutOfRangeAndLinesItDoesNotKnowLeaveTheDefaults) {
  struct Case {
    std::string m_strText;
    CDisplaySettings m_expected;
  };
  CDisplaySettings dark;
  dark.m_nScheme = CDisplaySettings::kDark;
  CDisplaySettings flash;
  flash.m_bWrongKeyFlash = true;
  const Case arrCases[] = {
      {"scheme=1\n", dark},
      {"scheme=1\r\nfuture_thing=7\r\n", dark},  // a later version's value, CR LF lines
      {"scheme=4\n", {}},
      {"scheme=-1\n", {}},
      {"scheme=1x\n", {}},
      {"scheme=99999999999\n", {}},
      {"wrong_key_flash=2\n", {}},
      {"wrong_key_flash=1", flash},  // no line end at the end
      {"key_sound\n=1\nline_end_marks=\n", {}},
      {std::string("scheme=1\n\0garbage", 17), dark},
      {"", {}},
  };
  for (const Case& c : arrCases) {
    Write(c.m_strText);
    CDisplaySettings read;
    read.Load(m_file);
    EXPECT_EQ(read, c.m_expected) << c.m_strText;
  }
  // A file too large to be ours is read only as far as a few lines go.
  Write("scheme=2\n" + std::string(100000, 'x'));
  CDisplaySettings big;
  big.Load(m_file);
  EXPECT_EQ(big.m_nScheme, CDisplaySettings::kHighContrast);
}

}  // namespace
