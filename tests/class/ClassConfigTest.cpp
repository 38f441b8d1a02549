// The class server's settings: class.conf read line by line, the user's
// file before the system's, a password refused in a file others may read,
// and no message that shows a password.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "ClassTestSupport.h"
#include "learner/class/CClassConfig.h"
#include "learner/class/CConnInfo.h"
#include "learner/class/CPqLibrary.h"
#include "platform/core/CFileLocations.h"

namespace {

using namespace classtest;

// Each row's text goes straight to Parse, with no file on disk; the state and a fragment of the
// reason are then compared, so the exact wording may change as long as the fragment stays.
TEST(ClassConfig, SettingsAreReadLineByLineAndAnythingUnclearRefusesTheFile) {
  struct Case {
    const char* m_pszText;
    CClassConfig::State m_state;
    const char* m_pszProblem;  // a part of the reason
  };
  const Case kCases[] = {
      {"# room 204\nconnection = host=db dbname=dactyra\n\nclass = 初一（3）班\n", CClassConfig::State::kReady, ""},
      {"  connection=host=db  \r\nclass=7A\r\n", CClassConfig::State::kReady, ""},
      {"class = 7A\n", CClassConfig::State::kRefused, "no connection"},
      {"connection = host=db\n", CClassConfig::State::kRefused, "no class"},
      {"connection = host=db\nclas = 7A\n", CClassConfig::State::kRefused, "line 2: unknown setting"},
      {"connection = host=db\nsecret99\nclass = 7A\n", CClassConfig::State::kRefused, "line 2: not a"},
      {"connection = host=db\nclass = 7\x01" "A\n", CClassConfig::State::kRefused, "UTF-8"},
      {"connection = host=db\nclass = \xB0\xE0\n", CClassConfig::State::kRefused, "UTF-8"},
  };
  for (const Case& c : kCases) {
    const CClassConfig config = CClassConfig::Parse(c.m_pszText, true, "/etc/dactyra/class.conf");
    EXPECT_EQ(config.GetState(), c.m_state) << c.m_pszText;
    EXPECT_NE(config.GetProblem().find(c.m_pszProblem), std::string::npos) << config.GetProblem();
    // Matters for the row whose second line is just secret99, as when a password lands on a line
    // of its own: the reason may give the line number but not the text.
    EXPECT_EQ(config.GetProblem().find("secret99"), std::string::npos) << "a line is never quoted back";
  }
  // The value holds = signs itself, so only the first one on the line separates name from value:
  // "host=db dbname=dactyra" comes back whole.
  const CClassConfig config =
      CClassConfig::Parse("connection = host=db dbname=dactyra\nclass = 初一（3）班\n", true, "x");
  EXPECT_EQ(config.GetConnInfo(), "host=db dbname=dactyra");
  EXPECT_EQ(config.GetClass(), "初一（3）班");
}

// One CFileLocations serves the whole test while files come and go, so Find has to look at the
// disk on each call.
TEST(ClassConfig, TheUsersFileComesBeforeTheSystemsAndWithoutEitherThereIsNoClass) {
  CScratch scratch;
  const std::string strUser = scratch.Path("user");
  const std::string strSystem = scratch.Path("etc");
  std::filesystem::create_directories(strUser);
  std::filesystem::create_directories(strSystem);
  CFileLocations::Inputs in;
  in.m_strExecutable = "/usr/bin/dactyra";
  in.m_strHome = "/home/li";
  // The user's file is expected in a dactyra folder below this one, the system's directly in its
  // folder.
  in.m_strXdgConfigHome = strUser;
  in.m_strSystemConfigDir = strSystem;
  const CFileLocations locations = CFileLocations::Choose(in);
  EXPECT_EQ(CClassConfig::Find(locations).GetState(), CClassConfig::State::kNone);

  // The temporary stream closes at the end of the statement, so the text is on disk before Find
  // reads it.
  std::ofstream(strSystem + "/class.conf") << "connection = host=room\nclass = 7A\n";
  EXPECT_EQ(CClassConfig::Find(locations).GetClass(), "7A");
  std::filesystem::create_directories(strUser + "/dactyra");
  std::ofstream(strUser + "/dactyra/class.conf") << "connection = host=home\nclass = 7B\n";
  EXPECT_EQ(CClassConfig::Find(locations).GetClass(), "7B");
  EXPECT_EQ(CClassConfig::Find(locations).GetPath(), strUser + "/dactyra/class.conf");

  // Something that is no settings file is refused rather than passed over.
  std::filesystem::remove(strUser + "/dactyra/class.conf");
  // A folder now bears the file's name. The system's file with 7A is still there, so kRefused
  // shows that the search stops here.
  std::filesystem::create_directories(strUser + "/dactyra/class.conf");
  EXPECT_EQ(CClassConfig::Find(locations).GetState(), CClassConfig::State::kRefused);
}

// The refusal takes three steps: Read loads the settings, CConnInfo finds out through libpq
// whether the string holds a secret, and CheckSecrets weighs that against the file's mode.
TEST(ClassConfig, APasswordInAFileOthersMayReadRefusesItAndNoMessageShowsThePassword) {
  const CPqLibrary* pPq = CPqLibrary::Get();
  ASSERT_NE(pPq, nullptr) << CPqLibrary::Problem();
  CScratch scratch;
  const std::string strPath = scratch.Path("class.conf");
  struct Case {
    const char* m_pszConnInfo;
    mode_t m_nMode;
    // What CheckSecrets should return; IsReady holds before that call in every row.
    bool m_bReady;
  };
  // Reading by the group alone is enough to refuse (0640), while the owner needs no write
  // permission (0400).
  const Case kCases[] = {
      {"host=db user=li password=Sekr3t-7Q", 0644, false},
      {"host=db user=li password=Sekr3t-7Q", 0640, false},
      {"host=db user=li password=Sekr3t-7Q", 0600, true},
      {"host=db user=li password=Sekr3t-7Q", 0400, true},
      {"postgresql://li:Sekr3t-7Q@db/dactyra", 0644, false},
      {"host=db sslcert=/k.crt sslkey=/k.key sslpassword=Sekr3t-7Q", 0644, false},
      {"host=db user=li passfile=/home/li/.pgpass", 0644, true},  // libpq checks the password file itself
      {"host=db user=li", 0644, true},
  };
  for (const Case& c : kCases) {
    std::ofstream(strPath, std::ios::trunc) << "connection = " << c.m_pszConnInfo << "\nclass = 7A\n";
    // chmod sets the mode exactly, whereas the mode of a newly created file depends on the umask.
    ASSERT_EQ(::chmod(strPath.c_str(), c.m_nMode), 0);
    CClassConfig config = CClassConfig::Read(strPath);
    ASSERT_TRUE(config.IsReady()) << config.GetProblem();
    CConnInfo info;
    std::string strProblem;
    ASSERT_TRUE(info.Parse(*pPq, config.GetConnInfo(), strProblem)) << c.m_pszConnInfo;
    EXPECT_EQ(config.CheckSecrets(info.HasSecret()), c.m_bReady) << c.m_pszConnInfo << " " << c.m_nMode;
    // Read after CheckSecrets, so the reason for a refusal over the password is covered too.
    EXPECT_EQ(config.GetProblem().find("Sekr3t"), std::string::npos) << config.GetProblem();
    EXPECT_EQ(info.Describe().find("Sekr3t"), std::string::npos) << info.Describe();
    if (std::string(c.m_pszConnInfo).find("Sekr3t") != std::string::npos) {
      // Only the value is masked, the word password stays, and the line break at the end is
      // dropped.
      EXPECT_EQ(info.Redact("FATAL: password Sekr3t-7Q for li\n"), "FATAL: password *** for li");
    }
  }
  // A string libpq cannot read is refused without a word of it.
  CConnInfo info;
  std::string strProblem;
  // The quote is never closed, so the string cannot be split into settings.
  EXPECT_FALSE(info.Parse(*pPq, "host=db password='Sekr3t-7Q", strProblem));
  EXPECT_EQ(strProblem.find("Sekr3t"), std::string::npos) << strProblem;
  // Here the name is misspelt, so the value must stay out of the message although it does not
  // belong to a known password setting.
  EXPECT_FALSE(info.Parse(*pPq, "host=db passwort=Sekr3t-7Q", strProblem));
  EXPECT_EQ(strProblem.find("Sekr3t"), std::string::npos) << strProblem;
}

}  // namespace
