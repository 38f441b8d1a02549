// Weak-spot practice texts made from a store holding 10,000 exercises (a
// year of daily key sums) and a mistake book of 3,000 characters, every one
// due: the work the analysis page's button does before the screen is built.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "learner/CLearnerStore.h"
#include "learner/CWeakPractice.h"

namespace {

constexpr std::int64_t kFirstDay = 20000;
constexpr int kExercises = 10000;
constexpr int kBookChars = 3000;

// Everything is derived from n, so each run fills the store with the same data: lessons cycle
// through 1-20, exercises through 2-4.
CExerciseRecord Exercise(int n, bool bWubi) {
  CExerciseRecord rec;
  rec.m_row.m_nCourse = bWubi ? 0 : 1;
  rec.m_row.m_nLesson = 1 + n % 20;
  rec.m_row.m_nExercise = 2 + n % 3;
  // One hour into the day: n = 0 and n = 365 both fall on day 20000, and the latest day is 20364.
  rec.m_row.m_nWhen = (kFirstDay + n % 365) * 86400 + 3600;
  rec.m_row.m_nChars = 300;
  for (char c = 'a'; c <= 'z'; ++c) {
    rec.m_arrKeys.push_back({c, 12 + (n + c) % 7, (n + c) % 3, (12 + (n + c) % 7) * 190});
  }
  rec.m_arrInstead.push_back({'e', 'r', 1});
  if (bWubi) {
    // Two-byte GBK characters from the first plane of common characters.
    for (int i = 0; i < 3; ++i) {
      const int nChar = (n * 3 + i) % kBookChars;
      CCharTally chr;
      // The lead byte steps once per 94 characters and the trail byte runs within them: n = 31
      // with i = 2 gives nChar 95, bytes 0xB1 0xA2.
      chr.m_strChar = {static_cast<char>(0xB0 + nChar / 94), static_cast<char>(0xA1 + nChar % 94)};
      chr.m_nAttempts = 1;
      chr.m_nErrors = 1;
      chr.m_nTotalMs = 900;
      rec.m_arrChars.push_back(chr);
    }
  }
  return rec;
}

class CFilledStore {
 public:
  CFilledStore() {
    m_strPath = (std::filesystem::temp_directory_path() / ("weak-bench-" + std::to_string(getpid()) + ".db")).string();
    std::string strMessage;
    m_store.Open(m_strPath, &strMessage);
    // Odd n make Wubi exercises and even n English ones, all under the one learner name that both
    // benchmarks query.
    for (int n = 0; n < kExercises; ++n) m_store.WriteExercise("learner", Exercise(n, n % 2 == 1));
  }
  ~CFilledStore() {
    // Close before deleting, so the store no longer uses the files; "-wal" and "-shm" are SQLite's
    // side files.
    m_store.Close();
    for (const char* pszTail : {"", "-wal", "-shm"}) std::remove((m_strPath + pszTail).c_str());
  }
  const CLearnerStore& Store() const { return m_store; }

 private:
  std::string m_strPath;
  CLearnerStore m_store;
};

// Filled on the first call and shared afterwards; both benchmarks call it before their timed loop,
// so the filling is not measured.
CFilledStore& Filled() {
  static CFilledStore filled;
  return filled;
}

void BM_EnglishText(benchmark::State& state) {
  const CLearnerStore& store = Filled().Store();
  for (auto _ : state) {
    // Day 20400 lies after every stored exercise.
    CWeakPracticePlan plan = CWeakPractice::Make(store, "learner", 1, kFirstDay + 400, 7, 0xFFFFFu);
    benchmark::DoNotOptimize(plan.m_strText.data());
  }
}
BENCHMARK(BM_EnglishText)->Unit(benchmark::kMillisecond);

void BM_WubiReview(benchmark::State& state) {
  const CLearnerStore& store = Filled().Store();
  for (auto _ : state) {
    CWeakPracticePlan plan = CWeakPractice::Make(store, "learner", 0, kFirstDay + 400, 7, 0);
    benchmark::DoNotOptimize(plan.m_strText.data());
  }
}
BENCHMARK(BM_WubiReview)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
