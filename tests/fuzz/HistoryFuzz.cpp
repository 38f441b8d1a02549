// libFuzzer entry for the learner's history: the input is written as
// progress.db and opened as the tutor opens it (a file not ours is set
// aside), then everything made from it runs: the analysis page's figures
// and its picture for both courses, the weak-spot texts, an exercise
// written (where a planted trigger would hang), and every report of
// dactyra-progress, read as the report reads the file. The seeds are real
// histories and the crafted ones (tools/fuzz/run.sh makes them with
// history_fuzz_seeds).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engines/KeyboardFacts.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CLearnerHistory.h"
#include "learner/CWeakPractice.h"
#include "learner/cli/CProgressReport.h"
#include "platform/gfx/CPainter.h"
#include "results/CAnalysisData.h"
#include "results/CAnalysisScene.h"
#include "results/CRhythmScene.h"

namespace {

constexpr std::int64_t kMonday = 1767603600;  // 2026-01-05 09:00:00 UTC
constexpr std::int64_t kToday = 20458;

// In memory where the system has a folder for it: a disk write per run
// would make the fuzzer ten times slower.
const std::filesystem::path& Folder() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path path = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    path /= "dactyra-history-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(path);
    return path;
  }();
  return dir;
}

void Clear() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove(entry.path(), ec);
}

void Report(const std::string& strPath) {
  CLearnerStore reader;
  if (!reader.OpenForReading(strPath, nullptr, true)) return;
  CProgressReport report;
  std::size_t nBytes = 0;
  const CProgressReport::Sink count = [&nBytes](std::string_view str) { nBytes += str.size(); };
  for (const char* pszName : {"Li", "Li/Ming"}) {
    for (CProgressReport::Kind kind : {CProgressReport::Kind::kKeys, CProgressReport::Kind::kChars,
                                       CProgressReport::Kind::kHistory, CProgressReport::Kind::kPractice,
                                       CProgressReport::Kind::kPairs, CProgressReport::Kind::kGoal}) {
      for (int nCourse : {0, 1}) {
        CProgressReport::COptions options;
        options.m_strUser = pszName;
        options.m_kind = kind;
        options.m_nCourse = nCourse;
        options.m_nDay = kToday;
        options.m_bCsv = nCourse == 0;
        std::string strError;
        report.Write(reader, options, count, strError);
      }
    }
  }
}

// The analysis page's figures, the weak-spot plans and, with bPaint, the
// page's picture.
void Analyse(const CLearnerHistory& history, bool bPaint) {
  for (int nCourse : {0, 1}) {
    CAnalysisData data;
    data.Load(history, nCourse, kToday);
    data.WorstKeys(5);
    data.SlowestPairs(5);
    data.MostMissedPairs(5);
    const CWeakPracticePlan plan = CWeakPractice::Make(history.GetStore(), history.GetUser(), nCourse, kToday,
                                                       CWeakPractice::SeedOfDay(kToday), 0xFFFFF);
    if (!bPaint || (!data.HasHistory() && data.Keys().empty())) continue;
    CAnalysisScene scene(nCourse, nullptr, nullptr);
    scene.SetData(data);
    scene.SetReview(plan.m_nDue, plan.m_nInBook);
    CPixelImage img(800, 600, 0);
    CPainter dc(img);
    scene.Paint(dc, {0, 0, 800, 600});
    CRhythmScene(nCourse).Paint(dc, {0, 0, 800, 600}, data);
  }
}

CExerciseRecord OneExercise() {
  CExerciseRecorder recorder;
  recorder.Begin(0, 7, 3, -1, false, 0);
  recorder.OnKeyJudged('x', 'z', false, 200);
  recorder.OnCharJudged("\xBE\xAD", "x", "z", false, 400);
  return recorder.Finish(400, kMonday, 1, 150, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  Clear();
  const std::string strPath = (Folder() / CLearnerHistory::kFileName).string();
  std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
  if (pFile == nullptr) return 0;
  std::fwrite(pData, 1, nSize, pFile);
  std::fclose(pFile);

  Report(strPath);
  // The picture takes most of a run: one input in four, chosen by its
  // bytes, has it drawn, so that a finding replays the same way.
  std::uint32_t nHash = 2166136261u;
  for (std::size_t i = 0; i < nSize; ++i) nHash = (nHash ^ pData[i]) * 16777619u;
  bool bPaint = nHash % 4 == 0;
  for (const char* pszUser : {"Li", "Li~Ming"}) {
    CLearnerHistory history;
    if (!history.Open(strPath, pszUser, kToday, nullptr) || !history.GetStore().IsOpen()) break;
    Analyse(history, false);
    // The exercise end: a trigger the file smuggled in would run here.
    history.GetStore().WriteExercise(pszUser, OneExercise());
    Analyse(history, bPaint);
    bPaint = false;
    history.Close();
  }
  Clear();
  return 0;
}
