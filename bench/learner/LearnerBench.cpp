// What keeping the learner's history costs.
// Goals: recording adds at most 5 us (median) to a keystroke of the English
// and the Wubi typing engines (compare /0, recording off, with /1, on); the
// recorder takes at most 2 us for a keystroke, its pair of keys and its
// second of rhythm included (BM_RecordKeystroke);
// writing an exercise's history row takes at most 20 ms into a database that
// already holds a year of practice; resident memory grows by at most 3 MB
// (the counter rss_growth_MB of BM_ResidentGrowth).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../support/ResidentKb.h"
#include "content/ContentKey.h"
#include "engines/CTypingEngine.h"
#include "engines/CWubiTypingEngine.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerStore.h"
#include "platform/core/CFileSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStart = 1767603600;

std::string EnglishText() {
  std::string strText;
  while (strText.size() < 4000) strText += "the quick brown fox jumps over the lazy dog; ";
  return strText;
}

// A right key nine times in ten, else a wrong one.
unsigned KeyFor(int nExpected, int n) {
  if (nExpected <= 0) return 'a';
  return n % 10 == 9 ? (nExpected == 'x' ? 'y' : 'x') : static_cast<unsigned>(nExpected);
}

void BM_EnglishKeystroke(benchmark::State& state) {
  CTypingEngine engine;
  engine.SetLayout({0, 0, 800, 600}, 30, [](unsigned char) { return 10; });
  engine.SetErrorSound(false);
  CExerciseRecorder recorder;
  recorder.Begin(1, 3, 4, -1, false, 0);
  if (state.range(0) != 0) engine.SetObserver(&recorder);
  const std::string strText = EnglishText();
  engine.SetText(strText);
  std::int64_t nNow = 0;
  int n = 0;
  for (auto _ : state) {
    CKeyEffects fx = engine.TypeKey(KeyFor(engine.GetExpectedKey(), ++n), nNow += 150);
    benchmark::DoNotOptimize(fx);
    if (fx.m_bTextDone) {
      state.PauseTiming();
      engine.SetText(strText);
      recorder.Begin(1, 3, 4, -1, false, nNow);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EnglishKeystroke)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WubiKeystroke(benchmark::State& state) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  CWubiTypingEngine engine;
  engine.SetLayout({0, 0, 800, 600}, 20);
  engine.SetErrorSound(false);
  engine.SetCodeTable(content::ReadContentText(".\\wb\\wb.kxt"));
  const std::string strText = content::ReadContentText(".\\wb\\Text0.kxt");
  CExerciseRecorder recorder;
  recorder.Begin(0, 0, 4, 0, false, 0);
  if (state.range(0) != 0) engine.SetObserver(&recorder);
  engine.SetText(strText);
  std::int64_t nNow = 0;
  int n = 0;
  for (auto _ : state) {
    CWubiKeyEffects fx = engine.TypeKey(KeyFor(engine.GetExpectedKey(), ++n), nNow += 150);
    benchmark::DoNotOptimize(fx);
    if (fx.m_bTextDone) {
      state.PauseTiming();
      engine.SetText(strText);
      recorder.Begin(0, 0, 4, 0, false, nNow);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_WubiKeystroke)->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true);

// The recorder alone, a keystroke at a time: letters and punctuation one
// after the other, so nearly every keystroke makes a pair, one in ten wrong.
void BM_RecordKeystroke(benchmark::State& state) {
  CExerciseRecorder recorder;
  recorder.Begin(1, 3, 4, -1, false, 0);
  static const char kKeys[] = "the quick brown fox jumps over the lazy dog, it said.";
  std::int64_t nNow = 0;
  std::size_t n = 0;
  for (auto _ : state) {
    const char ch = kKeys[n++ % (sizeof kKeys - 1)];
    const bool bRight = n % 10 != 0;
    recorder.OnKeyJudged(ch, bRight ? ch : 'x', bRight, nNow += 150);
    // An hour of keystrokes at a time: the recorder follows three.
    if (nNow > 3600 * 1000) {
      state.PauseTiming();
      recorder.Begin(1, 3, 4, -1, false, 0);
      nNow = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(recorder.GetJudged());
}
BENCHMARK(BM_RecordKeystroke)->Repetitions(9)->ReportAggregatesOnly(true);

// An English exercise of 300 keys over 40 keys, and a Wubi one of 200 characters.
CExerciseRecord Exercise(int nCourse, std::int64_t nWhen, int nSeed) {
  CExerciseRecorder recorder;
  recorder.Begin(nCourse, 1 + nSeed % 20, 4, -1, false, 0);
  static const char kKeys[] = "abcdefghijklmnopqrstuvwxyz0123456789;,./";
  for (int i = 0; i < 300; ++i) {
    const char chKey = kKeys[(i * 7 + nSeed) % 40];
    const bool bRight = (i + nSeed) % 9 != 0;
    recorder.OnKeyJudged(chKey, bRight ? chKey : kKeys[(i + 1) % 40], bRight, i * 180);
    if (nCourse == 0 && i < 200) {
      const char sz[2] = {static_cast<char>(0xB0 + (i + nSeed) % 40), static_cast<char>(0xA1 + i % 90)};
      recorder.OnCharJudged(std::string_view(sz, 2), "abcd", "abcd", bRight, i * 180);
    }
  }
  return recorder.Finish(300 * 180, nWhen, 300, 200, 90, 3);
}

struct CTempDb {
  CTempDb() {
    m_dir = fs::temp_directory_path() / ("dactyra-bench-learner-" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
  }
  ~CTempDb() { fs::remove_all(m_dir); }
  std::string Path() const { return (m_dir / "progress.db").string(); }
  fs::path m_dir;
};

// A year of practice: four exercises a day in each course.
void FillYear(CLearnerStore& store) {
  for (int nDay = 0; nDay < 365; ++nDay) {
    for (int n = 0; n < 4; ++n) store.WriteExercise("Li", Exercise(n % 2, kStart + nDay * 86400 + n * 600, nDay + n));
  }
}

void BM_HistoryWrite(benchmark::State& state) {
  CTempDb db;
  CLearnerStore store;
  if (!store.Open(db.Path(), nullptr)) {
    state.SkipWithError("cannot open the database");
    return;
  }
  FillYear(store);
  const int nCourse = static_cast<int>(state.range(0));
  int n = 0;
  for (auto _ : state) {
    const CExerciseRecord rec = Exercise(nCourse, kStart + 366 * 86400 + n, n);
    ++n;
    if (!store.WriteExercise("Li", rec)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_HistoryWrite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// What the program holds for the history: a recorder, an open store and its
// caches after a year of practice has been written and read back.
void BM_ResidentGrowth(benchmark::State& state) {
  for (auto _ : state) {
    CTempDb db;
    const long nBefore = ResidentKb();
    auto pRecorder = std::make_unique<CExerciseRecorder>();
    auto pStore = std::make_unique<CLearnerStore>();
    pStore->Open(db.Path(), nullptr);
    FillYear(*pStore);
    benchmark::DoNotOptimize(pStore->GetKeyStats("Li", 1));
    benchmark::DoNotOptimize(pStore->GetHistory("Li", 1, 30));
    const long nAfter = ResidentKb();
    state.counters["rss_growth_MB"] = static_cast<double>(nAfter - nBefore) / 1024.0;
  }
}
BENCHMARK(BM_ResidentGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
