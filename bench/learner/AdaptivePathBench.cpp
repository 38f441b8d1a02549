// The adaptive path's next step made from a year of history: 10,000
// exercises of each course (about 27 a day), the latest of them on the path
// with their radicals and simple-code characters, half of the English
// letters and most of the Wubi radicals unlocked. This is what the page
// does between two texts and what dactyra-progress path does once.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "learner/CAdaptivePractice.h"
#include "learner/CLearnerStore.h"
#include "learner/CPathContent.h"
#include "platform/core/CFileSystem.h"

namespace {

// A day number counted from the Unix epoch: Exercise multiplies it by 86400 to get seconds.
constexpr std::int64_t kFirstDay = 20000;
constexpr int kExercises = 10000;

// Builds record n from n alone, so every run writes the same history. One record in four is a
// lesson's exercise; the other three are path exercises, with lesson 0.
CExerciseRecord Exercise(int n, const CAdaptivePath& path) {
  CExerciseRecord rec;
  const bool bWubi = path.Course() == 0;
  rec.m_row.m_nCourse = path.Course();
  rec.m_row.m_nLesson = n % 4 == 0 ? 1 + n % 20 : 0;
  rec.m_row.m_nExercise = n % 4 == 0 ? 2 + n % 3 : CHistoryRow::kPathExercise;
  // Integer division spreads the records over days 0 to 364: n = 27 gives 9855 / 10000 = day 0, n
  // = 28 gives day 1, n = 9999 gives day 364.
  rec.m_row.m_nWhen = (kFirstDay + n * 365 / kExercises) * 86400 + 3600 + n % 40 * 60;
  rec.m_row.m_nDurationMs = 60000;
  rec.m_row.m_nChars = 200;
  rec.m_row.m_nSpeed = 100 + n / 200;
  rec.m_row.m_nAccuracy = 95;
  // For n = 0 and 'a' (97) this gives 12 + 6 = 18, then 1, then 18 * 190 = 3420.
  for (char c = 'a'; c <= 'z'; ++c) rec.m_arrKeys.push_back({c, 12 + (n + c) % 7, (n + c) % 3, (12 + (n + c) % 7) * 190});
  if (!bWubi) {
    rec.m_arrItems.push_back({PathMeasure::kCapitals, std::string(), 6, 0, 6 * 400});
    return rec;
  }
  // Forty radicals and ten simple-code characters an exercise, turn by turn.
  const std::size_t nMeasures = path.Measures().size();
  // Each record takes the next window of 50 measures, wrapping at the end: with 220 measures, n =
  // 4 covers 200 to 219 and then 0 to 29. Skipped kinds are not replaced, so a record can hold
  // fewer than 50 items.
  for (std::size_t i = 0; i < 50; ++i) {
    const CPathMeasureId& id = path.Measures()[(static_cast<std::size_t>(n) * 50 + i) % nMeasures];
    if (id.m_kind == PathMeasure::kKey || id.m_kind == PathMeasure::kCapitals) continue;
    // A path with fewer than 50 measures meets the same one twice in a window; only its first
    // tally is kept.
    if (std::find_if(rec.m_arrItems.begin(), rec.m_arrItems.end(),
                     [&](const CItemTally& t) { return t.m_kind == id.m_kind && t.m_strItem == id.m_strItem; }) !=
        rec.m_arrItems.end()) {
      continue;
    }
    rec.m_arrItems.push_back({id.m_kind, id.m_strItem, 8, n % 2, 8 * 450});
  }
  return rec;
}

// Owns the filled database and both paths for the whole run. The benchmarks only read from it.
class CYearOfPath {
 public:
  CYearOfPath() {
    // The content folder must be set before the table is read, and the table parsed before the
    // Wubi path is built from it. If that build fails, the English half is still filled.
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    m_chaifen.Parse(content::ReadContentText(".\\wb\\chaifen.kxt"));
    std::string strError;
    m_wubi = pathcontent::WubiPath(&m_chaifen, strError);
    if (!m_wubi) std::fprintf(stderr, "no Wubi path: %s\n", strError.c_str());
    m_strPath = (std::filesystem::temp_directory_path() / ("path-bench-" + std::to_string(getpid()) + ".db")).string();
    std::string strMessage;
    m_store.Open(m_strPath, &strMessage);
    for (int n = 0; n < kExercises; ++n) {
      m_store.WriteExercise("learner", Exercise(n, m_english));
      if (m_wubi) m_store.WriteExercise("learner", Exercise(n, *m_wubi));
    }
    m_store.SetPathState("learner", 1, {13, 0});
    m_store.SetPathState("learner", 0, {150, 0});
  }
  // The store is closed before its file and SQLite's two side files are deleted; a side file that
  // is already gone does no harm.
  ~CYearOfPath() {
    m_store.Close();
    for (const char* pszTail : {"", "-wal", "-shm"}) std::remove((m_strPath + pszTail).c_str());
  }
  const CLearnerStore& Store() const { return m_store; }
  const CAdaptivePath& English() const { return m_english; }
  const CAdaptivePath* Wubi() const { return m_wubi ? &*m_wubi : nullptr; }

 private:
  CChaifenTable m_chaifen;
  CAdaptivePath m_english = CAdaptivePath::English();
  std::optional<CAdaptivePath> m_wubi;
  std::string m_strPath;
  CLearnerStore m_store;
};

// Built on the first call and then shared, so the 20,000 records are written once, and not at all
// when only BM_WubiPathBuilt is run.
CYearOfPath& Year() {
  static CYearOfPath year;
  return year;
}

void Next(benchmark::State& state, const CAdaptivePath* pPath) {
  if (pPath == nullptr) {
    state.SkipWithError("the Wubi path's content could not be read");
    return;
  }
  std::uint64_t nSeed = 0;
  for (auto _ : state) {
    // Planned for the day after the last record (20364). The seed restarts at 1 in each run and
    // changes with every iteration, so the timing covers varied but repeatable plans.
    const CAdaptivePlan plan =
        CAdaptivePractice::Make(Year().Store(), "learner", *pPath, pathcontent::EnglishWords(), kFirstDay + 365, ++nSeed);
    benchmark::DoNotOptimize(plan.m_strText.data());
  }
}

void BM_EnglishNextText(benchmark::State& state) { Next(state, &Year().English()); }
BENCHMARK(BM_EnglishNextText)->Unit(benchmark::kMillisecond);

void BM_WubiNextText(benchmark::State& state) { Next(state, Year().Wubi()); }
BENCHMARK(BM_WubiNextText)->Unit(benchmark::kMillisecond);

// Building the Wubi path itself, which the page does once when it opens.
void BM_WubiPathBuilt(benchmark::State& state) {
  // Set here too, as Year() may not have been called. Reading and parsing stay outside the timed
  // loop.
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  CChaifenTable chaifen;
  chaifen.Parse(content::ReadContentText(".\\wb\\chaifen.kxt"));
  for (auto _ : state) {
    std::string strError;
    std::optional<CAdaptivePath> path = pathcontent::WubiPath(&chaifen, strError);
    benchmark::DoNotOptimize(path.has_value());
  }
}
BENCHMARK(BM_WubiPathBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
