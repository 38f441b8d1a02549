// What the analysis page costs over a long history.
// Goal: the page is read from the store and painted completely in at most
// 30 ms with 10,000 exercises and a year of daily key and pair sums in the
// database (BM_OpenAndPaint: read, tint, paint; BM_Paint: a repaint alone;
// BM_OpenAndPaintRhythm: read and paint the goal and rhythm view), for both
// courses (/1 English, /0 Wubi) on a 1024 x 768 screen's page.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerHistory.h"
#include "learner/CWubiDictionary.h"
#include "learner/LearnerDays.h"
#include "platform/core/CFileSystem.h"
#include "results/CAnalysisData.h"
#include "results/CAnalysisScene.h"
#include "results/CRhythmScene.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStart = 1767603600;  // 2026-01-05 09:00 UTC
constexpr int kExercises = 10000;
constexpr int kDays = 365;
constexpr Size kPage{1009, 698};

// An exercise of 200 keys over 40 keys (a Wubi one also of 100 characters),
// about one in eight wrong.
CExerciseRecord Exercise(int nCourse, std::int64_t nWhen, int nSeed) {
  CExerciseRecorder recorder;
  recorder.Begin(nCourse, 1 + nSeed % 20, 3, -1, false, 0);
  static const char kKeys[] = "abcdefghijklmnopqrstuvwxyz0123456789;,./";
  for (int i = 0; i < 200; ++i) {
    const char chKey = kKeys[(i * 7 + nSeed) % 40];
    const bool bRight = (i + nSeed) % 8 != 0;
    recorder.OnKeyJudged(chKey, bRight ? chKey : kKeys[(i + 3) % 40], bRight, i * 200);
    if (nCourse == 0 && i < 100) {
      const char sz[2] = {static_cast<char>(0xB0 + (i + nSeed) % 40), static_cast<char>(0xA1 + i % 90)};
      recorder.OnCharJudged(std::string_view(sz, 2), "abcd", bRight ? "abcd" : "abcc", bRight, i * 200);
    }
  }
  return recorder.Finish(200 * 200, nWhen, 200, 40 + nSeed % 50, 80 + nSeed % 20, nSeed % 4);
}

// One database for the whole run: 10,000 exercises spread over a year, half
// in each course, so every key has a row for every day.
class CHistoryFixture {
 public:
  CHistoryFixture() {
    m_dir = fs::temp_directory_path() / ("dactyra-bench-analysis-" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    std::string strMessage;
    const std::string strPath = (m_dir / CLearnerHistory::kFileName).string();
    m_store.Open(strPath, &strMessage);
    for (int n = 0; n < kExercises; ++n) {
      const std::int64_t nWhen = kStart + static_cast<std::int64_t>(n) * kDays * 86400 / kExercises;
      m_store.WriteExercise("Li", Exercise(n % 2, nWhen, n));
    }
    m_store.Close();
    m_history.Open(strPath, "Li", Today(), &strMessage);
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    m_codes.SetTable(content::ReadContentText(".\\wb\\wb.kxt"));
    m_dictionary.Load(std::string(DACTYRA_RUN_DIR) + "/wb/" + CWubiDictionary::kFileName);
  }
  ~CHistoryFixture() {
    m_history.Close();
    fs::remove_all(m_dir);
  }

  const CLearnerHistory& History() const { return m_history; }
  const CWubiCodeTable& Codes() const { return m_codes; }
  const CWubiDictionary& Dictionary() const { return m_dictionary; }
  std::int64_t Today() const { return DayOf(kStart) + kDays; }

 private:
  fs::path m_dir;
  CLearnerStore m_store;
  CLearnerHistory m_history;
  CWubiCodeTable m_codes;
  CWubiDictionary m_dictionary;
};

CHistoryFixture& Fixture() {
  static CHistoryFixture fixture;
  return fixture;
}

void BM_OpenAndPaint(benchmark::State& state) {
  const int nCourse = static_cast<int>(state.range(0));
  CHistoryFixture& fixture = Fixture();
  CPixelImage img(kPage.cx, kPage.cy, 0);
  for (auto _ : state) {
    CAnalysisData data;
    data.Load(fixture.History(), nCourse, fixture.Today());
    CAnalysisScene scene(nCourse, &fixture.Codes(), &fixture.Dictionary());
    scene.SetData(data);
    CPainter dc(img);
    scene.Paint(dc, {0, 0, kPage.cx, kPage.cy});
    benchmark::DoNotOptimize(img.Row(0));
    if (!data.HasHistory()) state.SkipWithError("no history read");
  }
}
BENCHMARK(BM_OpenAndPaint)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenAndPaintRhythm(benchmark::State& state) {
  const int nCourse = static_cast<int>(state.range(0));
  CHistoryFixture& fixture = Fixture();
  CPixelImage img(kPage.cx, kPage.cy, 0);
  const CRhythmScene scene(nCourse);
  for (auto _ : state) {
    CAnalysisData data;
    data.Load(fixture.History(), nCourse, fixture.Today());
    CPainter dc(img);
    scene.Paint(dc, {0, 0, kPage.cx, kPage.cy}, data);
    benchmark::DoNotOptimize(img.Row(0));
    if (data.SlowestPairs(5).empty()) state.SkipWithError("no pairs read");
  }
}
BENCHMARK(BM_OpenAndPaintRhythm)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Paint(benchmark::State& state) {
  const int nCourse = static_cast<int>(state.range(0));
  CHistoryFixture& fixture = Fixture();
  CAnalysisData data;
  data.Load(fixture.History(), nCourse, fixture.Today());
  CAnalysisScene scene(nCourse, &fixture.Codes(), &fixture.Dictionary());
  scene.SetData(data);
  CPixelImage img(kPage.cx, kPage.cy, 0);
  for (auto _ : state) {
    CPainter dc(img);
    scene.Paint(dc, {0, 0, kPage.cx, kPage.cy});
    benchmark::DoNotOptimize(img.Row(0));
  }
}
BENCHMARK(BM_Paint)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
