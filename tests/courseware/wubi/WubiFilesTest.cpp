// The build writes every Wubi content file, and each deciphers to its source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WubiCourseFiles.h"

using namespace wubicheck;

TEST(WubiContentFiles, TheBuildWritesAllOfThem) {
  // Code table, key table, knowledge text, 100 lessons, 18 articles, decomposition table, 12 word sets.
  EXPECT_EQ(Manifest().size(), 134u);
  for (const char* name :
       {"wb", "wb_e", "Wbkxtell", "Wb11", "Wb15", "Wb123", "Wb205", "Text0", "Text19", "chaifen", "Cz21", "Cz44"})
    EXPECT_TRUE(Manifest().count(name)) << name;
  for (const auto& [name, file] : Manifest()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(file.m_strContent)) << file.m_strContent;
    EXPECT_EQ(std::filesystem::path(file.m_strContent).parent_path().filename(), "wb") << name;
  }
}

TEST(WubiContentFiles, EachDeciphersToItsSource) {
  for (const auto& [name, file] : Manifest()) {
    const std::string expected = ExpectedContent(file.m_strSource);
    EXPECT_FALSE(expected.empty()) << name;
    EXPECT_EQ(expected.find('\0'), std::string::npos) << name;
    EXPECT_TRUE(Content(name) == expected) << name << " does not decipher to " << file.m_strSource;
  }
}
