// dactyra-content chaifen on the built content folder: each character's
// radicals, structure and codes, and the check of the table with its
// coverage, on the built table and on copies with a fault planted.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class ChaifenTool : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("chaifen-tool-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Runs the tool in the built run folder, its output in m_out and m_err.
  int Run(const std::string& strArgs) {
    const std::string strCommand = "cd '" DACTYRA_RUN_DIR "' && '" DACTYRA_CONTENT_TOOL "' chaifen " + strArgs +
                                   " >'" + (m_dir / "out.txt").string() + "' 2>'" + (m_dir / "err.txt").string() + "'";
    const int nStatus = std::system(strCommand.c_str());
    m_out = Read(m_dir / "out.txt");
    m_err = Read(m_dir / "err.txt");
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The source table with the line of ch replaced by strLine (or left out).
  std::string Planted(const std::string& ch, const std::string& strLine) const {
    std::ifstream in(DACTYRA_SOURCE_DIR "/courseware/wubi/chaifen.txt");
    std::string strText, line;
    while (std::getline(in, line)) {
      if (line.rfind(ch + "\t", 0) == 0) {
        if (!strLine.empty()) strText += strLine + "\n";
      } else {
        strText += line + "\n";
      }
    }
    const std::filesystem::path path = m_dir / "chaifen.txt";
    std::ofstream(path, std::ios::binary) << strText;
    return path.string();
  }

  std::filesystem::path m_dir;
  std::string m_out, m_err;
};

TEST_F(ChaifenTool, PrintsTheSplitStructureAndCodesOfEachCharacter) {
  ASSERT_EQ(Run("经 照五 王 一 国 莲 通 青"), 0) << m_err;
  EXPECT_EQ(m_out,
            "经  纟X 又C 工A ＋ 识别码G  左右型，末笔横  全码 XCAG  简码 X\n"
            "照  日J 刀V 口K 灬O  全码 JVKO\n"
            "五  五G ＋ 一G 丨H 一G  成字字根  全码 GGHG  简码 GG\n"
            "王  王G×4  键名  全码 GGGG  简码 GGG\n"
            "一  一G ＋ G L L  单笔画  全码 GGLL  简码 G\n"
            "国  囗L 王G 丶Y ＋ 识别码I  杂合型，末笔捺  全码 LGYI  简码 L\n"
            "莲  艹A 车L 辶P ＋ 识别码U  上下型，末笔捺  全码 ALPU  简码 ALP\n"
            "通  マC 用E 辶P ＋ 识别码K  杂合型，末笔竖  全码 CEPK  简码 CEP\n"
            "青  龶G 月E ＋ 识别码F  上下型，末笔横  全码 GEF\n");
  EXPECT_EQ(m_err, "");
}

TEST_F(ChaifenTool, SaysWhichCharactersItHasNoEntryFor) {
  // Every character asked about is printed or named on stderr; any of the
  // latter makes the status 1.
  const struct {
    const char* m_szArgs;
    const char* m_szErr;
    bool m_bPrintsJing;  // 经's line is still printed
  } cases[] = {
      {"经 戆", "戆: not in the decomposition table\n", true},
      {"a", "a: not a Chinese character\n", false},
      {"经a戆", "a: not a Chinese character\n戆: not in the decomposition table\n", true},
      {"'经，' 7", "，: not a Chinese character\n7: not a Chinese character\n", true},
      {"''", "dactyra-content: \"\" names no character\n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.m_szArgs), 1) << c.m_szArgs;
    EXPECT_EQ(m_err, c.m_szErr) << c.m_szArgs;
    EXPECT_EQ(m_out.find("经  纟X") != std::string::npos, c.m_bPrintsJing) << c.m_szArgs;
  }
  EXPECT_EQ(Run(""), 2);
  EXPECT_EQ(Run("--check a b"), 2);
}

TEST_F(ChaifenTool, ChecksTheBuiltTableAndItsSourceWithTheCoverage) {
  ASSERT_EQ(Run("--check"), 0) << m_err;
  EXPECT_NE(m_out.find("every entry agrees"), std::string::npos);
  for (const char* szSource : {"lessons", "articles", "一级/二级简码"})
    EXPECT_NE(m_out.find(std::string("  ") + szSource + ": "), std::string::npos) << szSource;
  ASSERT_EQ(Run("--check '" DACTYRA_SOURCE_DIR "/courseware/wubi/chaifen.txt'"), 0) << m_err;
}

TEST_F(ChaifenTool, RefusesAPlantedFaultNamingTheCharacter) {
  const struct {
    const char* m_szChar;
    const char* m_szLine;  // empty: the line left out
    const char* m_szError;
  } cases[] = {
      {"经", "经\t纟 大 工\t左右", "经: its radicals give XDAG, the code table has XCAG"},
      {"经", "经\t纟 又 工", "经: fewer than four radicals need a structure"},
      {"汉", "汉\t氵 又\t上下", "汉: 识别码 Y is not one of a 上下型 character"},
      {"汉", "", "no entry for 汉"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run("--check '" + Planted(c.m_szChar, c.m_szLine) + "'"), 1) << c.m_szError;
    EXPECT_NE(m_err.find(c.m_szError), std::string::npos) << m_err;
  }
}

}  // namespace
