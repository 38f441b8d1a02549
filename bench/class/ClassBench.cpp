// The class server, against a PostgreSQL server of the benchmark's own
// (CPgTestServer, as the tests start one). Goals: sending one exercise's
// rows takes at most 20 ms on a local server, with the connection kept from
// the last exercise (BM_SendOneExercise) and with a connection made for it
// (BM_SendOneExerciseConnecting); the exercise end's local write costs
// little more with the outbox than without (BM_WriteExercise/outbox); a
// long history joins a class a part at a time (BM_JoinClass: its total);
// the teacher's report over a class of 40 with a school year of history
// (200,000 exercises, ten keys each, eight characters each Wubi exercise)
// takes at most 1 s, over the year and over a week (BM_TeacherReport).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "CPgTestServer.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "learner/LearnerDays.h"
#include "learner/class/CClassConnection.h"
#include "learner/class/CClassRows.h"
#include "learner/class/CClassSchema.h"
#include "learner/class/CConnInfo.h"
#include "learner/class/CPqLibrary.h"
#include "learner/class/cli/CClassReport.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMonday = 1767603600;

// The server, its schema and the classes, made once for the whole run.
class CBenchServer {
 public:
  static CBenchServer& Get() {
    static CBenchServer server;
    return server;
  }
  bool IsReady() const { return m_bReady; }
  const std::string& Problem() const { return m_strProblem; }
  std::unique_ptr<CClassConnection> Connect(const std::string& strRole = CPgTestServer::kSuperuser) {
    CConnInfo info;
    std::string strProblem;
    info.Parse(*CPqLibrary::Get(), m_server.ConnInfo("postgres", strRole), strProblem);
    auto pConn = std::make_unique<CClassConnection>(*CPqLibrary::Get());
    if (!pConn->Open(info, 5000)) return nullptr;
    pConn->SetStatementTimeout(600000);
    return pConn;
  }
  CConnInfo Info(const std::string& strRole) const {
    CConnInfo info;
    std::string strProblem;
    info.Parse(*CPqLibrary::Get(), m_server.ConnInfo("postgres", strRole), strProblem);
    return info;
  }

 private:
  CBenchServer() {
    if (CPqLibrary::Get() == nullptr || !m_server.Start(m_strProblem)) return;
    std::unique_ptr<CClassConnection> pAdmin = Connect();
    int nFrom = 0;
    std::string strLearner, strTeacher, strYearLearner, strYearTeacher;
    m_bReady = pAdmin && CClassSchema::Upgrade(*pAdmin, nFrom, m_strProblem) &&
               CClassSchema::AddClass(*pAdmin, "7A", strLearner, strTeacher, m_strProblem) &&
               CClassSchema::AddClass(*pAdmin, "year", strYearLearner, strYearTeacher, m_strProblem);
  }
  CPgTestServer m_server;
  bool m_bReady = false;
  std::string m_strProblem;
};

// One exercise of sentence practice: forty keys with a few wrong, and a Wubi character.
CExerciseRecord Exercise(std::int64_t nWhen) {
  CExerciseRecorder recorder;
  recorder.Begin(1, 5, 3, -1, false, 0);
  for (int i = 0; i < 40; ++i) {
    const char ch = "asdfjkl;ghqwertyuiop"[i % 20];
    recorder.OnKeyJudged(ch, i % 9 == 0 ? 'x' : ch, i % 9 != 0, 150 * (i + 1));
  }
  return recorder.Finish(6000, nWhen, 40, 120, 90, 1);
}

class CSeat {
 public:
  CSeat() {
    m_dir = fs::temp_directory_path() / ("dactyra-class-bench-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_store.Open((m_dir / "progress.db").string(), nullptr);
    m_store.SetOutbox(true);
  }
  ~CSeat() {
    m_store.Close();
    fs::remove_all(m_dir);
  }
  CLearnerStore& Store() { return m_store; }

 private:
  fs::path m_dir;
  CLearnerStore m_store;
};

// What the sender does after an exercise: the outbox read, given to the server, taken away.
bool SendOutbox(CLearnerStore& store, CClassConnection& conn) {
  const std::vector<CClassExercise> arr = store.ReadOutbox(500);
  std::vector<std::int64_t> arrIds;
  for (const CClassExercise& ex : arr) arrIds.push_back(ex.m_nOutboxId);
  return CClassRows::Send(conn, "7A", arr) && store.RemoveFromOutbox(arrIds);
}

void BM_SendOneExercise(benchmark::State& state) {
  CBenchServer& server = CBenchServer::Get();
  if (!server.IsReady()) return state.SkipWithError(server.Problem().c_str());
  std::unique_ptr<CClassConnection> pConn = server.Connect("dactyra_class1_learner");
  CSeat seat;
  std::int64_t nWhen = kMonday;
  for (auto _ : state) {
    state.PauseTiming();
    seat.Store().WriteExercise("Li", Exercise(nWhen += 60));
    state.ResumeTiming();
    if (!SendOutbox(seat.Store(), *pConn)) return state.SkipWithError(pConn->LastError().c_str());
  }
}
BENCHMARK(BM_SendOneExercise)->Unit(benchmark::kMillisecond);

void BM_SendOneExerciseConnecting(benchmark::State& state) {
  CBenchServer& server = CBenchServer::Get();
  if (!server.IsReady()) return state.SkipWithError(server.Problem().c_str());
  CSeat seat;
  const CConnInfo info = server.Info("dactyra_class1_learner");
  std::int64_t nWhen = kMonday + 100000000;
  for (auto _ : state) {
    state.PauseTiming();
    seat.Store().WriteExercise("Bob", Exercise(nWhen += 60));
    state.ResumeTiming();
    CClassConnection conn(*CPqLibrary::Get());
    if (!conn.Open(info, 2000) || !SendOutbox(seat.Store(), conn)) return state.SkipWithError(conn.LastError().c_str());
  }
}
BENCHMARK(BM_SendOneExerciseConnecting)->Unit(benchmark::kMillisecond);

void BM_WriteExercise(benchmark::State& state) {
  CSeat seat;
  seat.Store().SetOutbox(state.range(0) != 0);
  std::int64_t nWhen = kMonday;
  for (auto _ : state) seat.Store().WriteExercise("Li", Exercise(nWhen += 60));
  state.SetLabel(state.range(0) ? "outbox" : "no class");
}
BENCHMARK(BM_WriteExercise)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A file with a long history first going to a class: its whole history
// joins the outbox on the sender's connection while the tutor may write
// the next exercise (it waits at most CLearnerStore::kBusyTimeoutMs).
void BM_JoinClass(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("dactyra-class-join-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    CLearnerStore store;
    store.Open((dir / "made.db").string(), nullptr);
    std::int64_t nWhen = kMonday;
    for (std::int64_t i = 0; i < state.range(0); ++i) store.WriteExercise("Li", Exercise(nWhen += 60));
  }
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(dir / "made.db", dir / "progress.db", fs::copy_options::overwrite_existing);
    CLearnerStore store;
    store.Open((dir / "progress.db").string(), nullptr);
    state.ResumeTiming();
    if (!store.LinkClass("7A")) return state.SkipWithError("the history did not join the outbox");
  }
  fs::remove_all(dir);
  state.SetLabel(std::to_string(state.range(0)) + " exercises");
}
BENCHMARK(BM_JoinClass)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A school year of class "year": 40 learners, 200,000 exercises from
// September on, half of them Wubi, made by the server itself.
bool MakeYear(CClassConnection& admin) {
  static bool bMade = false;
  if (bMade) return true;
  const char* const kSteps[] = {
      "INSERT INTO dactyra.exercises(uuid, class, learner, ended, course, lesson, exercise, article, weak_spot,"
      " duration_ms, chars, speed, accuracy, backspaces, keystrokes, choices, ideal_length)"
      " SELECT gen_random_uuid(), 'year', 'learner' || (g % 40), to_timestamp(1756717200 + g * 120), g % 2,"
      " 1 + (g / 40 / 250) % 20, 1 + g % 5, -1, g % 17 = 0, 60000 + g % 30000, 100, 20 + g % 40, 70 + g % 30,"
      " g % 5, 0, 0, 0 FROM generate_series(0, 199999) AS g",
      "INSERT INTO dactyra.exercise_keys(uuid, class, learner, key, presses, errors, total_ms)"
      " SELECT e.uuid, e.class, e.learner, k, 20, (k + e.speed) % 4, 3000 FROM dactyra.exercises e,"
      " generate_series(97, 106) AS k WHERE e.class = 'year'",
      "INSERT INTO dactyra.exercise_chars(uuid, class, learner, word, chr, attempts, errors, total_ms)"
      " SELECT e.uuid, e.class, e.learner, false, chr(19968 + (c * 37 + e.speed * 11) % 600), 2,"
      " ((c + e.speed) % 7 = 0)::integer, 1500 FROM dactyra.exercises e, generate_series(1, 8) AS c"
      " WHERE e.class = 'year' AND e.course = 0 ON CONFLICT DO NOTHING",
      "ANALYZE",
  };
  for (const char* pszSql : kSteps) {
    if (!admin.Exec(pszSql)) return false;
  }
  bMade = true;
  return true;
}

void BM_TeacherReport(benchmark::State& state) {
  CBenchServer& server = CBenchServer::Get();
  if (!server.IsReady()) return state.SkipWithError(server.Problem().c_str());
  std::unique_ptr<CClassConnection> pAdmin = server.Connect();
  if (!pAdmin || !MakeYear(*pAdmin)) return state.SkipWithError(pAdmin ? pAdmin->LastError().c_str() : "no server");
  std::unique_ptr<CClassConnection> pTeacher = server.Connect("dactyra_class2_teacher");
  CClassReport::COptions options;
  options.m_strClass = "year";
  options.m_nDay = DayOf(1756717200 + 199999 * 120);
  options.m_bWeekOnly = state.range(0) != 0;
  std::string strOut, strError;
  for (auto _ : state) {
    if (!CClassReport::Write(*pTeacher, options, strOut, strError)) return state.SkipWithError(strError.c_str());
  }
  state.SetLabel(options.m_bWeekOnly ? "--week" : "the year");
  state.counters["lines"] = static_cast<double>(std::count(strOut.begin(), strOut.end(), '\n'));
}
BENCHMARK(BM_TeacherReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
