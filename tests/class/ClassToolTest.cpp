// dactyra-class against a PostgreSQL server the test starts: init through
// the command line, the teacher's report of a class made by the test in
// text and CSV, one learner's history; and no message of the tool or the
// sender that shows a password, whichever way the password was given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "CClassServerFixture.h"
#include "ClassTestSupport.h"
#include "learner/CLearnerHistory.h"
#include "learner/CLearnerStore.h"
#include "learner/LearnerDays.h"
#include "learner/class/CClassRows.h"
#include "learner/class/CClassSync.h"

namespace {

using namespace classtest;

constexpr std::int64_t kDecember = 1764579600;  // 2025-12-01 09:00:00 UTC

class ClassTool : public CClassServerFixture {
 protected:
  // Runs dactyra-class with the arguments (and standard input); its exit
  // status, with its standard output and error.
  int Tool(const std::string& strArgs, std::string& strOut, std::string& strErr, const std::string& strInput = {}) {
    std::ofstream(m_scratch.Path("input.txt")) << strInput;
    const std::string strCommand = "'" + std::string(DACTYRA_CLASS_TOOL) + "' " + strArgs + " <'" +
                                   m_scratch.Path("input.txt") + "' >'" + m_scratch.Path("out.txt") + "' 2>'" +
                                   m_scratch.Path("err.txt") + "'";
    const int nStatus = std::system(strCommand.c_str());
    strOut = Read("out.txt");
    strErr = Read("err.txt");
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  std::string Read(const std::string& strName) const {
    std::ifstream in(m_scratch.Path(strName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::string Quoted(const std::string& str) { return "'" + str + "'"; }

  // Class 7A: Li, ten English exercises of lesson 3 in December at 20 a
  // minute and ten of lesson 4 this week at 30, a minute each; Bob, three
  // Wubi exercises this week with 经 mistyped twice and 给 once. 7B's Wang
  // mistypes 给 five times.
  void MakeClass() {
    std::vector<CClassExercise> arrLi, arrBob, arrWang;
    CLearnerStore store;
    ASSERT_TRUE(store.Open(":memory:", nullptr));
    store.SetOutbox(true);
    const auto put = [&](const std::string& strUser, CExerciseRecord rec, std::int64_t nMs) {
      rec.m_row.m_nDurationMs = nMs;
      rec.m_row.m_bLeftEarly = false;
      ASSERT_TRUE(store.WriteExercise(strUser, rec));
    };
    for (int i = 0; i < 10; ++i) put("Li", English(kDecember + i * 600, 3, 20), 60000);
    for (int i = 0; i < 10; ++i) put("Li", English(kMonday + i * 600, 4, 30), 60000);
    put("Bob", Wubi(kMonday + 10, "\xBE\xAD", false), 30000);
    put("Bob", Wubi(kMonday + 20, "\xBE\xAD", false), 30000);
    put("Bob", Wubi(kMonday + 30, "\xB8\xF8", false), 30000);
    std::vector<CClassExercise> arr7A = store.ReadOutbox(1000);
    for (int i = 0; i < 5; ++i) put("Wang", Wubi(kMonday + 40 + i, "\xB8\xF8", false), 30000);
    std::vector<CClassExercise> arr7B = store.ReadOutbox(1000);
    arr7B.erase(arr7B.begin(), arr7B.begin() + static_cast<std::ptrdiff_t>(arr7A.size()));
    std::unique_ptr<CClassConnection> p7A = Connect(LearnersOf(1));
    std::unique_ptr<CClassConnection> p7B = Connect(LearnersOf(2));
    ASSERT_TRUE(CClassRows::Send(*p7A, "7A", arr7A)) << p7A->LastError();
    ASSERT_TRUE(CClassRows::Send(*p7B, "7B", arr7B)) << p7B->LastError();
  }

  CScratch m_scratch;
};

TEST_F(ClassTool, InitMakesTheClassAndItsRolesAndSaysWhoLogsInAsWhat) {
  std::string strOut, strErr;
  ASSERT_EQ(Tool("init " + Quoted(m_server.ConnInfo()) + " --class 8C", strOut, strErr), 0) << strErr;
  EXPECT_EQ(strOut,
            "schema version 1 is up to date\n"
            "class 8C: the tutors log in as dactyra_class3_learner, the teacher as dactyra_class3_teacher\n"
            "(give each a password, or let pg_hba.conf admit them)\n");
  // The string from standard input, and roles of one's choice.
  ASSERT_EQ(Tool("init - --class 8D --learner-role room204 --teacher-role teacher_li", strOut, strErr,
                 m_server.ConnInfo() + "\n"),
            0)
      << strErr;
  EXPECT_NE(strOut.find("class 8D: the tutors log in as room204, the teacher as teacher_li"), std::string::npos)
      << strOut;
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.class_roles WHERE class = '8D'"), 2);
  // A learners' role may not make a class.
  EXPECT_EQ(Tool("init " + Quoted(LearnersOf(1)) + " --class 8E", strOut, strErr), 1);
  EXPECT_NE(strErr.find("dactyra-class: "), std::string::npos) << strErr;
}

TEST_F(ClassTool, TheReportHasALinePerLearnerOfTheClassInTextAndCsv) {
  MakeClass();
  std::string strOut, strErr;
  const std::string strTeacher = " --connection " + Quoted(TeacherOf(1)) + " --class 7A --date 2026-01-07";
  ASSERT_EQ(Tool("report --csv" + strTeacher, strOut, strErr), 0) << strErr;
  EXPECT_EQ(strOut,
            "learner,english_lesson,wubi_lesson,week_minutes,english_speed,english_accuracy,english_trend,"
            "wubi_speed,wubi_accuracy,wubi_trend,mistyped\r\n"
            "Bob,,7,2,,,,20,0,,经 给\r\n"
            "Li,4,,10,30,80,+10,,,,\r\n"
            ",,,,,,,,,,经 给\r\n");

  ASSERT_EQ(Tool("report --week --csv" + strTeacher, strOut, strErr), 0) << strErr;
  EXPECT_NE(strOut.find("\r\nLi,4,,10,30,80,,,,,\r\n"), std::string::npos) << "no trend within the week\n" << strOut;

  ASSERT_EQ(Tool("report" + strTeacher, strOut, strErr), 0) << strErr;
  std::vector<std::string> arrLines;
  for (std::size_t n = 0, m; (m = strOut.find('\n', n)) != std::string::npos; n = m + 1) {
    arrLines.push_back(strOut.substr(n, m - n));
  }
  ASSERT_EQ(arrLines.size(), 5u) << strOut;
  EXPECT_EQ(arrLines[0], "class 7A, week of 2026-01-05, 2 learner(s)");
  EXPECT_EQ(arrLines[1].rfind("learner  english lesson  wubi lesson  minutes this week  english speed", 0), 0u);
  EXPECT_EQ(arrLines[2].rfind("Bob      -               7            2                  -", 0), 0u) << arrLines[2];
  EXPECT_NE(arrLines[3].find("30             80%       +10"), std::string::npos) << arrLines[3];
  EXPECT_EQ(arrLines[4], "mistyped most by the class: 经 给");

  // The learners' role sees no class at all.
  ASSERT_EQ(Tool("report --connection " + Quoted(LearnersOf(1)) + " --class 7A", strOut, strErr), 0) << strErr;
  EXPECT_NE(strOut.find("0 learner(s)"), std::string::npos) << strOut;
}

TEST_F(ClassTool, OneLearnersHistoryAndWorstKeysAsTheProgressReportShowsThem) {
  MakeClass();
  std::string strOut, strErr;
  const std::string strTeacher = " --connection " + Quoted(TeacherOf(1)) + " --class 7A";
  ASSERT_EQ(Tool("learner Li" + strTeacher, strOut, strErr), 0) << strErr;
  EXPECT_EQ(strOut.rfind("ended (UTC)", 0), 0u) << strOut;
  EXPECT_NE(strOut.find("\n2025-12-01T09:00:00Z  english  3 "), std::string::npos) << strOut;
  const std::size_t nKeys = strOut.find("\n\nkey ");
  ASSERT_NE(nKeys, std::string::npos) << strOut;
  EXPECT_EQ(strOut.substr(nKeys + 2).find("\nE "), strOut.substr(nKeys + 2).find('\n')) << "E is the worst";

  ASSERT_EQ(Tool("learner Li keys --csv" + strTeacher, strOut, strErr), 0) << strErr;
  EXPECT_EQ(strOut.rfind("key,presses,errors,error_percent,average_ms,typed_instead\r\nE,80,20,25.0,", 0), 0u)
      << strOut;
  EXPECT_NE(strOut.find(",R\r\nK,20,0,0.0,"), std::string::npos) << strOut;
  ASSERT_EQ(Tool("learner Bob chars" + strTeacher, strOut, strErr), 0) << strErr;
  EXPECT_NE(strOut.find("\n经    jing    x     xcag       2      0\n给    gei "), std::string::npos) << strOut;

  EXPECT_EQ(Tool("learner Wang" + strTeacher, strOut, strErr), 1) << "another class's learner";
  EXPECT_NE(strErr.find("no exercises of learner 'Wang' in class 7A"), std::string::npos) << strErr;
}

// The learners of class 7C must give a password: the wrong one is tried
// every way a password can be given, and no message shows it.
class ClassPassword : public ClassTool {
 protected:
  static constexpr const char* kWrong = "Wrong-Pass-9";
  void BeforeStart(CPgTestServer& server) override { server.AddHbaLine("local all pwlearner scram-sha-256"); }
  void SetUp() override {
    ClassTool::SetUp();
    std::unique_ptr<CClassConnection> pAdmin = Connect(m_server.ConnInfo());
    std::string strLearner = "pwlearner", strTeacher, strError;
    ASSERT_TRUE(CClassSchema::AddClass(*pAdmin, "7C", strLearner, strTeacher, strError)) << strError;
    ASSERT_TRUE(pAdmin->Exec("ALTER ROLE pwlearner PASSWORD 'Right-Pass-1'"));
  }
  std::string WithPassword(const char* pszPassword) const {
    return m_server.ConnInfo("postgres", "pwlearner") + " password=" + pszPassword;
  }
};

TEST_F(ClassPassword, NoMessageLogOrOutputShowsAPassword) {
  // The sender: refused by the server, its one line says why without it.
  std::vector<std::string> arrLog;
  std::mutex mutex;
  const auto log = [&](const std::string& str) {
    std::lock_guard<std::mutex> lock(mutex);
    arrLog.push_back(str);
  };
  for (const char* pszPassword : {kWrong, "Right-Pass-1"}) {
    CClassSync sync;
    CClassSync::CSetup setup;
    setup.m_config = CClassConfig::Given(WithPassword(pszPassword), "7C");
    setup.m_strDir = m_scratch.Dir().string();
    setup.m_strName = "progress.db";
    setup.m_strUser = "Li";
    setup.m_log = log;
    sync.Start(setup);
    ASSERT_TRUE(sync.WaitForFirstRound(10000));
    EXPECT_EQ(sync.GetState(), pszPassword == kWrong ? CClassSync::State::kDown : CClassSync::State::kUp);
    sync.Stop(1000);
  }
  ASSERT_EQ(arrLog.size(), 1u);
  EXPECT_NE(arrLog[0].find("password authentication failed"), std::string::npos) << arrLog[0];

  // A class.conf others may read is not used, and says why.
  const std::string strConf = m_scratch.Path("class.conf");
  std::ofstream(strConf) << "connection = " << WithPassword(kWrong) << "\nclass = 7C\n";
  ASSERT_EQ(::chmod(strConf.c_str(), 0644), 0);
  {
    CLearnerHistory history;
    ASSERT_TRUE(history.Open(m_scratch.Path("progress.db"), "Li", DayOf(kMonday), nullptr));
    history.StartClass(CClassConfig::Read(strConf), log);
    history.AwaitClassHistory(10000);
    EXPECT_FALSE(history.GetClassNotice().empty());
    history.Close();
  }
  ASSERT_EQ(arrLog.size(), 2u);
  EXPECT_NE(arrLog[1].find("chmod 600"), std::string::npos) << arrLog[1];

  // The tool, with the password on the command line, from standard input,
  // in a URI, in a string libpq cannot read, or in an option it does not know.
  std::string strOut, strErr;
  const std::string strUri = "postgresql://pwlearner:" + std::string(kWrong) + "@/postgres?host=" + m_server.SocketDir();
  const std::string kCalls[][2] = {
      {"report --class 7C --connection " + Quoted(WithPassword(kWrong)), ""},
      {"report --class 7C --connection -", WithPassword(kWrong) + "\n"},
      {"learner Li --class 7C --connection " + Quoted(strUri), ""},
      {"init -", "host=/nowhere password='" + std::string(kWrong) + "\n"},
      {"init " + Quoted(std::string("host=/nowhere passwort=") + kWrong), ""},
      {"report " + std::string(kWrong), ""},
      {"report --" + std::string(kWrong), ""},
  };
  for (const auto& call : kCalls) {
    EXPECT_NE(Tool(call[0], strOut, strErr, call[1]), 0) << call[0];
    EXPECT_FALSE(strErr.empty()) << call[0];
    EXPECT_EQ((strOut + strErr).find(kWrong), std::string::npos) << call[0] << "\n" << strErr;
  }
  for (const std::string& strLine : arrLog) EXPECT_EQ(strLine.find(kWrong), std::string::npos) << strLine;
}

}  // namespace
