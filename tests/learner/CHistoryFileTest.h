#pragma once
// A test on a history file of its own: progress.db in a scratch folder named
// after the suite and the test, kept when the test fails; and SQL run on the
// file as another program would, past the store's guards.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class CHistoryFileTest : public ::testing::Test {
 protected:
  explicit CHistoryFileTest(const std::string& strSuite) : m_strSuite(strSuite) {}

  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("dactyra-" + m_strSuite + "-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_strPath = (m_dir / "progress.db").string();
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(m_dir);
  }

  // SQL run on the file by another program, with none of the store's guards.
  void Plant(const std::string& strSql) const {
    sqlite3* pDb = nullptr;
    ASSERT_EQ(sqlite3_open(m_strPath.c_str(), &pDb), SQLITE_OK);
    char* pszError = nullptr;
    const int nCode = sqlite3_exec(pDb, strSql.c_str(), nullptr, nullptr, &pszError);
    EXPECT_EQ(nCode, SQLITE_OK) << (pszError ? pszError : "") << "\n" << strSql;
    sqlite3_free(pszError);
    sqlite3_close(pDb);
  }

  std::filesystem::path m_dir;
  std::string m_strPath;

 private:
  std::string m_strSuite;
};
