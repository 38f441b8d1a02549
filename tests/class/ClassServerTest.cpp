// The class server against a real PostgreSQL server each test starts: the
// schema and its roles, the row-level security that keeps learners and
// classes apart, exercises given twice taken once, exercises kept while
// the server is away and sent when it is back, a server killed in the
// middle of a send, and a learner's history on a second machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CClassServerFixture.h"
#include "ClassTestSupport.h"
#include "engines/IPracticeObserver.h"
#include "learner/CLearnerHistory.h"
#include "learner/CLearnerStore.h"
#include "learner/CWeakPractice.h"
#include "learner/CUuid.h"
#include "learner/LearnerDays.h"
#include "learner/class/CClassRows.h"
#include "learner/class/CClassSync.h"

namespace {

using namespace classtest;

class ClassServer : public CClassServerFixture {
 protected:
  // Exercises as the outbox gives them: nCount of learner strUser.
  static std::vector<CClassExercise> Exercises(const std::string& strUser, int nCount, std::int64_t nFrom = kMonday) {
    CLearnerStore store;
    EXPECT_TRUE(store.Open(":memory:", nullptr));
    store.SetOutbox(true);
    for (int i = 0; i < nCount; ++i) {
      EXPECT_TRUE(store.WriteExercise(strUser, i % 2 ? Wubi(nFrom + i * 60, "\xBE\xAD", false) : English(nFrom + i * 60)));
    }
    return store.ReadOutbox(nCount);
  }

  // A sender's settings for the folder dir, the learner Li of class 7A unless told otherwise.
  static CClassSync::CSetup Setup(const std::string& strConnInfo, const CScratch& dir, const std::string& strUser = "Li",
                                  const std::string& strClass = "7A") {
    CClassSync::CSetup setup;
    setup.m_config = CClassConfig::Given(strConnInfo, strClass);
    setup.m_strDir = dir.Dir().string();
    setup.m_strName = "progress.db";
    setup.m_strUser = strUser;
    return setup;
  }
  // The lines a sender logs, kept.
  struct CLog {
    std::mutex m_mutex;
    std::vector<std::string> m_arrLines;
    std::function<void(const std::string&)> Sink() {
      return [this](const std::string& str) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_arrLines.push_back(str);
      };
    }
    std::vector<std::string> Lines() {
      std::lock_guard<std::mutex> lock(m_mutex);
      return m_arrLines;
    }
  };
};

TEST_F(ClassServer, InitIsVersionedRepeatableAndGivesNoClassToARoleThatSeesPastSecurity) {
  std::unique_ptr<CClassConnection> pAdmin = Connect(m_server.ConnInfo());
  ASSERT_TRUE(pAdmin);
  int nFrom = -1;
  std::string strError;
  ASSERT_TRUE(CClassSchema::Upgrade(*pAdmin, nFrom, strError)) << strError;
  EXPECT_EQ(nFrom, CClassSchema::kVersion) << "already up to date";
  EXPECT_EQ(CClassSchema::Version(*pAdmin), CClassSchema::kVersion);

  std::string strLearner, strTeacher;
  ASSERT_TRUE(CClassSchema::AddClass(*pAdmin, "7A", strLearner, strTeacher, strError)) << strError;
  EXPECT_EQ(strLearner, "dactyra_class1_learner") << "a class added again keeps its roles";
  strLearner = CPgTestServer::kSuperuser;
  strTeacher.clear();
  EXPECT_FALSE(CClassSchema::AddClass(*pAdmin, "7C", strLearner, strTeacher, strError));
  EXPECT_NE(strError.find("row-level security"), std::string::npos) << strError;
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.class_roles WHERE class = '7C'"), 0);
  strLearner = "dactyra_class2_learner";
  EXPECT_FALSE(CClassSchema::AddClass(*pAdmin, "7C", strLearner, strTeacher, strError));
  EXPECT_NE(strError.find("already the learners' of class 7B"), std::string::npos) << strError;

  ASSERT_TRUE(pAdmin->Exec("UPDATE dactyra.schema_version SET version = 99"));
  EXPECT_FALSE(CClassSchema::Upgrade(*pAdmin, nFrom, strError));
  EXPECT_NE(strError.find("newer"), std::string::npos) << strError;
}

TEST_F(ClassServer, ALearnersRoleReadsOnlyItsLearnersRowsAndInsertsOnlyIntoItsClass) {
  std::unique_ptr<CClassConnection> p7A = Connect(LearnersOf(1));
  std::unique_ptr<CClassConnection> p7B = Connect(LearnersOf(2));
  ASSERT_TRUE(p7A && p7B);
  std::vector<CClassExercise> arr = Exercises("Li", 3);
  const std::vector<CClassExercise> arrBob = Exercises("Bob", 2);
  arr.insert(arr.end(), arrBob.begin(), arrBob.end());
  ASSERT_TRUE(CClassRows::Send(*p7A, "7A", arr)) << p7A->LastError();
  ASSERT_TRUE(CClassRows::Send(*p7B, "7B", Exercises("Wang", 2))) << p7B->LastError();

  // Speaking for Li: Li's rows and nothing else, whatever the query asks for.
  std::vector<std::string> arrIds;
  ASSERT_TRUE(CClassRows::FetchIds(*p7A, "7A", "Li", arrIds));
  EXPECT_EQ(arrIds.size(), 3u);
  CClassConnection::CRows rows;
  for (const char* pszTable : {"exercises", "exercise_keys", "exercise_chars"}) {
    ASSERT_TRUE(p7A->Exec(std::string("SELECT count(*), count(*) FILTER (WHERE learner <> 'Li') FROM dactyra.") +
                              pszTable,
                          {}, &rows));
    EXPECT_NE(rows.Get(0, 0), "0") << pszTable;
    EXPECT_EQ(rows.Get(0, 1), "0") << pszTable;
  }
  ASSERT_TRUE(CClassRows::FetchIds(*p7A, "7B", "Wang", arrIds));
  EXPECT_TRUE(arrIds.empty()) << "another class's learner";
  // A session that speaks for nobody sees nothing.
  std::unique_ptr<CClassConnection> pNobody = Connect(LearnersOf(1));
  ASSERT_TRUE(pNobody->Exec("SELECT count(*) FROM dactyra.exercises", {}, &rows));
  EXPECT_EQ(rows.Get(0, 0), "0");

  // Rows for another class, or for another learner than the session speaks for, are refused.
  EXPECT_FALSE(CClassRows::Send(*p7A, "7B", Exercises("Li", 1)));
  EXPECT_EQ(p7A->LastState(), CClassConnection::kInsufficientPrivilege) << p7A->LastError();
  ASSERT_TRUE(p7A->Exec("SELECT set_config('dactyra.learner', 'Li', false)"));
  EXPECT_FALSE(p7A->Exec("INSERT INTO dactyra.exercises(uuid, class, learner, ended, course, lesson, exercise, article,"
                         " weak_spot, duration_ms, chars, speed, accuracy, backspaces, keystrokes, choices,"
                         " ideal_length) VALUES (gen_random_uuid(), '7A', 'Bob', now(), 1, 1, 1, -1, false, 1, 1, 1,"
                         " 1, 0, 0, 0, 0)"));
  EXPECT_EQ(p7A->LastState(), CClassConnection::kInsufficientPrivilege) << p7A->LastError();
  // Nothing the server holds is changed or taken away.
  EXPECT_FALSE(p7A->Exec("UPDATE dactyra.exercises SET speed = 999"));
  EXPECT_EQ(p7A->LastState(), CClassConnection::kInsufficientPrivilege);
  EXPECT_FALSE(p7A->Exec("DELETE FROM dactyra.exercises"));
  EXPECT_EQ(p7A->LastState(), CClassConnection::kInsufficientPrivilege);
  EXPECT_FALSE(p7A->Exec("SELECT count(*) FROM dactyra.class_roles"));

  // The teacher reads the class, only the class, and writes nothing.
  std::unique_ptr<CClassConnection> pTeacher = Connect(TeacherOf(1));
  ASSERT_TRUE(pTeacher->Exec("SELECT count(*), count(DISTINCT learner) FROM dactyra.exercises", {}, &rows));
  EXPECT_EQ(rows.Get(0, 0), "5");
  EXPECT_EQ(rows.Get(0, 1), "2");
  EXPECT_FALSE(CClassRows::Send(*pTeacher, "7A", Exercises("Li", 1)));
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises"), 7);
}

TEST_F(ClassServer, ExercisesGivenAgainAfterALostAnswerAreTakenOnce) {
  std::unique_ptr<CClassConnection> pConn = Connect(LearnersOf(1));
  ASSERT_TRUE(pConn);
  const std::vector<CClassExercise> arr = Exercises("Li", 6);
  ASSERT_TRUE(CClassRows::Send(*pConn, "7A", arr));
  const long long nKeys = Count("SELECT count(*) FROM dactyra.exercise_keys");
  const long long nChars = Count("SELECT count(*) FROM dactyra.exercise_chars");
  // The answer to the first was lost: the tutor gives them again, with one more.
  std::vector<CClassExercise> arrAgain = arr;
  arrAgain.push_back(Exercises("Li", 1, kMonday + 9000)[0]);
  ASSERT_TRUE(CClassRows::Send(*pConn, "7A", arrAgain)) << pConn->LastError();
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises"), 7);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_keys"), nKeys + 2);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_chars"), nChars);
  EXPECT_EQ(Count("SELECT sum(presses) FROM dactyra.exercise_keys WHERE key = 101"), 4 * 4);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_chars WHERE word"), 3) << "中国 with each Wubi exercise";
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_instead WHERE key = 120 AND typed = 122"), 3);
}

TEST_F(ClassServer, EveryFigureOfAnExerciseComesBackFromTheServerAsItWent) {
  CLearnerStore store;
  ASSERT_TRUE(store.Open(":memory:", nullptr));
  store.SetOutbox(true);
  ASSERT_TRUE(store.WriteExercise("Li~Ming", FullWubi(kMonday)));
  CExerciseRecord english = English(kMonday + 60);
  english.m_row.m_bLeftEarly = true;
  english.m_row.m_bWeakSpot = true;
  ASSERT_TRUE(store.WriteExercise("Li~Ming", english));
  const std::vector<CClassExercise> arrSent = store.ReadOutbox(10);
  std::unique_ptr<CClassConnection> pConn = Connect(LearnersOf(1));
  ASSERT_TRUE(CClassRows::Send(*pConn, "7A", arrSent)) << pConn->LastError();
  std::vector<std::string> arrIds;
  std::vector<CClassExercise> arrBack;
  ASSERT_TRUE(CClassRows::FetchIds(*pConn, "7A", "Li~Ming", arrIds));
  ASSERT_TRUE(CClassRows::Fetch(*pConn, "7A", "Li~Ming", arrIds, arrBack)) << pConn->LastError();
  ASSERT_EQ(arrBack.size(), 2u);
  for (const CClassExercise& sent : arrSent) {
    const auto it = std::find_if(arrBack.begin(), arrBack.end(),
                                 [&](const CClassExercise& ex) { return ex.m_strUuid == sent.m_strUuid; });
    ASSERT_NE(it, arrBack.end());
    EXPECT_EQ(it->m_strUser, "Li~Ming");
    EXPECT_TRUE(SameRecord(it->m_rec, sent.m_rec)) << sent.m_rec.m_row.m_nCourse;
  }
  // The server keeps the texts as UTF-8, for the teacher to read.
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises WHERE text = '我的文章' AND learner = 'Li~Ming'"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_wrong_codes WHERE chr = '经' AND typed = 'xvag'"), 1);
}

TEST_F(ClassServer, ExercisesWrittenWhileTheServerIsAwayArriveOnceItIsBack) {
  CScratch seat;
  CLearnerStore store;
  ASSERT_TRUE(store.Open(seat.Path("progress.db"), nullptr));
  store.SetOutbox(true);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.WriteExercise("Li", English(kMonday + i)));

  // A folder with no server in it: refused at once, as a server that is down.
  CScratch nowhere("nowhere");
  CLog log;
  CClassSync::CSetup setup = Setup("host=" + nowhere.Dir().string() + " user=dactyra_class1_learner", seat);
  setup.m_log = log.Sink();
  CClassSync away;
  away.Start(setup);
  ASSERT_TRUE(away.WaitForFirstRound(10000));
  EXPECT_EQ(away.GetState(), CClassSync::State::kDown);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(store.WriteExercise("Li", English(kMonday + 100 + i)));
    away.Kick();
  }
  away.Stop(2000);
  ASSERT_EQ(log.Lines().size(), 1u) << "once per run";
  EXPECT_NE(log.Lines()[0].find("cannot be reached"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("3 exercise(s) kept here"), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(store.CountOutbox("Li"), 6);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises"), 0);

  // The next start, with the server there.
  CClassSync back;
  back.Start(Setup(LearnersOf(1), seat));
  ASSERT_TRUE(back.WaitForFirstRound(10000));
  EXPECT_EQ(back.GetState(), CClassSync::State::kUp);
  back.Stop(2000);
  EXPECT_EQ(store.CountOutbox({}), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises WHERE learner = 'Li' AND class = '7A'"), 6);
}

TEST_F(ClassServer, AServerKilledInTheMiddleOfASendEndsWithEveryExerciseExactlyOnce) {
  CScratch seat;
  CLearnerStore store;
  ASSERT_TRUE(store.Open(seat.Path("progress.db"), nullptr));
  store.SetOutbox(true);
  constexpr int kExercises = 2000;
  ASSERT_TRUE(store.ReadOutbox(1).empty());
  for (int i = 0; i < kExercises; ++i) ASSERT_TRUE(store.WriteExercise("Li", English(kMonday + i)));

  // Once the first part is in, a lock of the test's own holds the next in
  // the middle of its transaction, and the server is killed then.
  std::unique_ptr<CClassConnection> pAdmin = Connect(m_server.ConnInfo());
  CClassSync sync;
  sync.Start(Setup(LearnersOf(1), seat));
  const auto start = std::chrono::steady_clock::now();
  while (Count("SELECT count(*) FROM dactyra.exercises") == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
  }
  ASSERT_TRUE(pAdmin->Exec("BEGIN; LOCK TABLE dactyra.exercise_keys IN SHARE MODE"));
  const long long nCommitted = Count("SELECT count(*) FROM dactyra.exercises");
  EXPECT_GT(nCommitted, 0);
  EXPECT_LT(nCommitted, kExercises) << "the send was over before the server could be killed";
  m_server.Kill();
  ASSERT_TRUE(sync.WaitForFirstRound(30000));
  EXPECT_EQ(sync.GetState(), CClassSync::State::kDown);
  sync.Stop(0);
  EXPECT_GT(store.CountOutbox({}), 0);

  std::string strError;
  ASSERT_TRUE(m_server.Restart(strError)) << strError;
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises"), nCommitted) << "what was in flight went";
  CClassSync again;
  again.Start(Setup(LearnersOf(1), seat));
  ASSERT_TRUE(again.WaitForFirstRound(30000));
  EXPECT_EQ(again.GetState(), CClassSync::State::kUp);
  again.Stop(2000);
  EXPECT_EQ(store.CountOutbox({}), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises"), kExercises);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_keys"), 2 * kExercises);
  // Every one of this machine's ids, and only those.
  std::unique_ptr<CClassConnection> pLi = Connect(LearnersOf(1));
  std::vector<std::string> arrServer;
  ASSERT_TRUE(CClassRows::FetchIds(*pLi, "7A", "Li", arrServer));
  EXPECT_EQ(arrServer, store.GetExerciseIds("Li"));
}

// A seat's tutor: the history of a user folder with the class server's sender.
class CSeat {
 public:
  CSeat(const CScratch& dir, const std::string& strConnInfo, const std::string& strUser = "Li") {
    std::string strMessage;
    EXPECT_TRUE(m_history.Open(dir.Path("progress.db"), strUser, DayOf(kMonday), &strMessage)) << strMessage;
    m_history.StartClass(CClassConfig::Given(strConnInfo, "7A"), [](const std::string&) {});
  }
  // Li types one exercise: E as R once, then E right, K right.
  void Type(std::int64_t nWhen, int nCourse = kEnglish) {
    IPracticeObserver* pObserver = m_history.BeginExercise(nCourse, 4, 3, -1, 0);
    ASSERT_NE(pObserver, nullptr);
    pObserver->OnKeyJudged('e', 'r', false, 100);
    pObserver->OnKeyJudged('e', 'e', true, 200);
    pObserver->OnKeyJudged('k', 'k', true, 300);
    EXPECT_EQ(m_history.EndExercise(1000, nWhen, CExerciseFigures{}), "");
  }
  CLearnerHistory m_history;
};

TEST_F(ClassServer, ALearnerOnASecondMachineOfTheClassFindsTheirWholeHistoryThere) {
  CScratch first("first"), second("second");
  {
    CSeat seat(first, LearnersOf(1));
    seat.Type(kMonday);
    seat.Type(kMonday + 600);
    EXPECT_EQ(seat.m_history.Close(), "");
  }
  {
    // Bob's history on the first machine stays there.
    CSeat bob(first, LearnersOf(1), "Bob");
    bob.Type(kMonday + 700);
    bob.m_history.Close();
  }
  {
    CSeat seat(second, LearnersOf(1));
    EXPECT_FALSE(seat.m_history.GetStore().IsOpen()) << "no file until the first exercise, or the server's";
    seat.m_history.AwaitClassHistory(10000);
    const CLearnerStore& store = seat.m_history.GetStore();
    ASSERT_TRUE(store.IsOpen()) << "the file was made for the learner's history";
    EXPECT_EQ(store.GetHistory("Li", kEnglish, 10).size(), 2u);
    EXPECT_FALSE(store.HasUser("Bob"));
    const std::vector<CKeyStat> arrKeys = store.GetKeyStats("Li", kEnglish);
    ASSERT_FALSE(arrKeys.empty());
    EXPECT_EQ(arrKeys[0].m_chKey, 'e');
    EXPECT_EQ(arrKeys[0].m_nPresses, 4);
    EXPECT_EQ(arrKeys[0].m_chTypedInstead, 'r');
    // The weak-spot practice aims at what the first machine saw.
    const CWeakPracticePlan plan = CWeakPractice::Make(store, "Li", kEnglish, DayOf(kMonday), 1, 0xFFFF);
    EXPECT_NE(plan.m_strTitle.find('E'), std::string::npos) << plan.m_strTitle;
    seat.Type(kMonday + 3600);
    EXPECT_EQ(seat.m_history.Close(), "");
  }
  {
    // And the first machine gets the second's exercise at its next start, nothing twice.
    CSeat seat(first, LearnersOf(1));
    seat.m_history.AwaitClassHistory(10000);
    EXPECT_EQ(seat.m_history.GetStore().GetHistory("Li", kEnglish, 10).size(), 3u);
    EXPECT_EQ(seat.m_history.GetStore().CountOutbox({}), 0);
    seat.m_history.Close();
  }
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises WHERE learner = 'Li'"), 3);
}

}  // namespace
