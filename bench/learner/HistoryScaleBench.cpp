// The history at a size no learner reaches: a million exercises (about
// 450 MB), made once and kept in the build folder (bench-data/).
// Goals: the log-in's open of the history takes under 150 ms, with or without
// its weekly full check due (that check runs behind it); the analysis page
// reads its figures in under 50 ms; `dactyra-progress history` streams the
// whole history with resident memory under 30 MB (the counter peak_rss_MB)
// whatever the history's length.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerHistory.h"
#include "learner/CLearnerStore.h"
#include "learner/CRhythmFigures.h"
#include "learner/LearnerDays.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kExercises = 1'000'000;
constexpr std::int64_t kStart = 1767603600;
constexpr std::int64_t kSpacing = 60;  // a minute apart: nearly two years of exercises
const std::int64_t kToday = DayOf(kStart + kExercises * kSpacing);

// Made with the store's own schema, then filled in bulk by SQL: ten keys
// per exercise and the day sums of those keys.
bool MakeHistory(const std::string& strPath) {
  fs::remove(strPath);
  {
    CLearnerStore store;
    CExerciseRecorder recorder;
    recorder.Begin(1, 3, 3, -1, false, 0);
    recorder.OnKeyJudged('a', 'a', true, 100);
    if (!store.Open(strPath, nullptr) || !store.WriteExercise("Li", recorder.Finish(200, kStart, 1, 0, 100, 0)))
      return false;
  }
  const std::string strSql =
      "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
      "DELETE FROM history_keys; DELETE FROM key_days; DELETE FROM history;"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(kExercises - 1) + ") INSERT INTO history(id, user_id, ended, course, lesson, exercise, article, weak_spot, duration_ms, chars,"
      " speed, accuracy, backspaces, utc_offset, steadiness) SELECT i + 1, 1, " + std::to_string(kStart) + " + i * " +
      std::to_string(kSpacing) +
      ", i % 2, 1 + i % 20, 1 + i % 5, -1, 0, 55000, 200, 100 + i % 50, 90 + i % 10, i % 4, 28800, 60 + i % 40"
      " FROM n;"
      "WITH RECURSIVE k(key) AS (SELECT 97 UNION ALL SELECT key + 1 FROM k WHERE key < 106)"
      " INSERT INTO history_keys SELECT h.id, k.key, 20, h.id % 3, 4000 FROM history h, k;"
      "INSERT INTO key_days SELECT 1, h.course, hk.key, h.ended / 86400, sum(hk.presses), sum(hk.errors),"
      " sum(hk.total_ms) FROM history_keys hk JOIN history h ON h.id = hk.history_id GROUP BY 1, 2, 3, 4;"
      // The practice of each day, and a hundred pairs of keys in each course.
      "DELETE FROM practice_days; DELETE FROM pair_stats;"
      "INSERT INTO practice_days SELECT 1, course, (ended + 28800) / 86400, count(*), sum(duration_ms) FROM history"
      " GROUP BY 2, 3;"
      "WITH RECURSIVE p(pair) AS (SELECT 24929 UNION ALL SELECT pair + 1 FROM p WHERE pair < 25028)"
      " INSERT INTO pair_stats SELECT 1, c.course, p.pair, 5000, p.pair % 50, 5000 * (100 + p.pair % 200)"
      " FROM p, (SELECT 0 AS course UNION ALL SELECT 1) c;"
      "INSERT OR REPLACE INTO maintenance VALUES(1, " +
      std::to_string(kToday) +
      ");"
      "COMMIT; PRAGMA journal_mode=WAL;";
  sqlite3* pDb = nullptr;
  char* pszError = nullptr;
  const bool bOk = sqlite3_open(strPath.c_str(), &pDb) == SQLITE_OK &&
                   sqlite3_exec(pDb, strSql.c_str(), nullptr, nullptr, &pszError) == SQLITE_OK;
  if (!bOk) std::fprintf(stderr, "making the history: %s\n", pszError ? pszError : sqlite3_errmsg(pDb));
  sqlite3_free(pszError);
  sqlite3_close(pDb);
  return bOk;
}

// The folder of the history, made the first time.
const fs::path& Folder() {
  static const fs::path dir = [] {
    const fs::path folder = fs::path(DACTYRA_BENCH_DATA) / "history-1M";
    fs::create_directories(folder);
    const std::string strPath = (folder / CLearnerHistory::kFileName).string();
    CLearnerStore probe;
    const bool bThere = fs::exists(strPath) && probe.OpenForReading(strPath, nullptr) &&
                        probe.GetHistory("Li", 1, 1).size() == 1 &&
                        probe.GetHistory("Li", 1, 1)[0].m_nId > kExercises - 3;
    probe.Close();
    if (!bThere) {
      std::fprintf(stderr, "making a history of %d exercises in %s (once)...\n", kExercises, folder.c_str());
      if (!MakeHistory(strPath)) std::abort();
    }
    return folder;
  }();
  return dir;
}

std::string HistoryPath() { return (Folder() / CLearnerHistory::kFileName).string(); }

void BM_LogInOpensTheHistory(benchmark::State& state) {
  const std::string strPath = HistoryPath();
  // /0: checked today; /1: the weekly full check is due and starts behind the open.
  const std::int64_t nToday = kToday + (state.range(0) != 0 ? CLearnerStore::kFullCheckDays : 0);
  for (auto _ : state) {
    CLearnerHistory history;
    const auto start = std::chrono::steady_clock::now();
    std::string strMessage;
    if (!history.Open(strPath, "Li", nToday, &strMessage)) state.SkipWithError(strMessage.c_str());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The check, when it ran, found the file whole; the day it notes is put back.
    history.GetStore().NoteFullCheck(kToday);
    history.Close();
    CLearnerStore store;
    store.Open(strPath, nullptr);
    store.NoteFullCheck(kToday);
  }
}
BENCHMARK(BM_LogInOpensTheHistory)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AnalysisPageReadsTheFigures(benchmark::State& state) {
  CLearnerStore store;
  if (!store.Open(HistoryPath(), nullptr)) state.SkipWithError("no history");
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetKeyStats("Li", 1));
    benchmark::DoNotOptimize(store.GetHistory("Li", 1, 30));
    benchmark::DoNotOptimize(store.GetDailyMinutes("Li", 1, kToday, 14));
    benchmark::DoNotOptimize(store.HasHistory("Li", 0));
    benchmark::DoNotOptimize(CRhythmFigures::Load(store, "Li", 1, kToday));
  }
}
BENCHMARK(BM_AnalysisPageReadsTheFigures)->Unit(benchmark::kMillisecond);

// The real program, with its peak resident memory.
void BM_ReportHistory(benchmark::State& state) {
  const std::string strData = Folder().string();
  const bool bCsv = state.range(0) != 0;
  long nPeakKb = 0;
  for (auto _ : state) {
    std::vector<std::string> arrArgs = {DACTYRA_PROGRESS, "--data", strData, "Li", "history"};
    if (bCsv) arrArgs.push_back("--csv");
    std::vector<char*> argv;
    for (std::string& str : arrArgs) argv.push_back(str.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) state.SkipWithError("no program");
    int nStatus = 0;
    rusage usage{};
    ::wait4(pid, &nStatus, 0, &usage);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) state.SkipWithError("the report failed");
    nPeakKb = std::max(nPeakKb, usage.ru_maxrss);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(nPeakKb) / 1024.0;
}
BENCHMARK(BM_ReportHistory)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
