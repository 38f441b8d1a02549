// Per-keystroke cost of Wubi guided practice at 1024 x 768, whose keyboard
// shows the radicals on its letter keys: from the key-down the backend hands
// out to the moment the program waits for the next key (the pressed and
// released caps, the typing line with its typed letters and code hint, the
// finger hint, the current character's radicals marked on the keys and the
// presents). The same text on the plain keyboard, for comparison, and the
// 识别码 drill of lesson 16 with its notes beside the hint. Goals: median
// <= 0.2 ms, 99th percentile <= 1 ms. And the cost of preparing the radical
// keyboard at the start of an exercise.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "aids/CKeyboardView.h"
#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "CTimingBackend.h"
#include "KeystrokeTimes.h"
#include "platform/core/CHeadlessBackend.h"
#include "practice/CPracticeSession.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiTypingEngine.h"

namespace {

constexpr int kFontSize = 30;
constexpr const char* kLesson = "Wb122.kxt";
constexpr const char* kDrillLesson = "Wb162.kxt";

class CBenchPage : public CWindow {
 public:
  CPracticeSession m_session;
  int m_nDone = 0;

 protected:
  void OnKeyDown(unsigned nVirtKey, unsigned) override { m_session.OnKeyDown(nVirtKey); }
  void OnChar(unsigned nChar) override { m_session.OnChar(nChar); }
  void OnKeyUp(unsigned nVirtKey) override { m_session.OnKeyUp(nVirtKey); }
  void OnCommand(int nCommand) override {
    if (nCommand == 149) ++m_nDone;
  }
  void OnPaint(CPainter& dc) override {
    dc.FillRect(GetClientRect(), Rgb(0x53, 0x53, 0x96));
    m_session.Paint(dc);
  }
  void OnDestroy() override { m_session.Close(); }
};

std::string ReadBuilt(const std::string& strWinPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(strWinPath);
}

// The right key at every step of the text, as the guided practice asks it;
// the key after the last page ends it.
std::vector<unsigned> RightKeys(const std::string& strText, const std::string& strTable) {
  CWubiTypingEngine engine;
  const Rect rc = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, 2, 1024, 768);
  engine.SetLayout({0, 0, rc.Width(), rc.Height()}, kFontSize);
  engine.SetCodeTable(strTable);
  engine.SetText(strText);
  std::vector<unsigned> arrKeys;
  for (;;) {
    const int nKey = engine.GetExpectedKey();
    const unsigned nChar = nKey > 0 ? static_cast<unsigned>(nKey) : 'a';
    arrKeys.push_back(nChar);
    if (engine.TypeKey(nChar).m_bTextDone) return arrKeys;
  }
}

void TypeGuided(benchmark::State& state, bool bRadicals, const char* szLesson = kLesson, bool bNotes = false) {
  const std::string strTable = ReadBuilt(".\\wb\\wb.kxt");
  // Each character's radicals are marked on the keys as it comes.
  CChaifenTable chaifen;
  chaifen.Parse(ReadBuilt(".\\wb\\chaifen.kxt"));
  const std::string strDir =
      (std::filesystem::temp_directory_path() / ("dactyra-bench-wubi-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(strDir + "/wb");
  const std::filesystem::path built = std::filesystem::path(DACTYRA_RUN_DIR) / "wb";
  std::filesystem::copy_file(built / szLesson, std::filesystem::path(strDir) / "wb" / szLesson,
                             std::filesystem::copy_options::overwrite_existing);
  if (bNotes) {
    std::filesystem::copy_file(built / "chaifen.kxt", std::filesystem::path(strDir) / "wb" / "chaifen.kxt",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Without the key table the keyboard is the plain one.
  if (bRadicals) {
    std::filesystem::copy_file(built / "wb_e.kxt", std::filesystem::path(strDir) / "wb" / "wb_e.kxt",
                               std::filesystem::copy_options::overwrite_existing);
  }
  const std::string strUser = strDir + "/bench.kxwb";
  {
    CUserSettings settings;
    settings.m_nTypingFontSize = kFontSize;
    settings.m_bPracticeSound = 0;
    settings.Save(strUser);
  }
  std::string strScript;
  for (unsigned c : RightKeys(ReadBuilt(std::string(".\\wb\\") + szLesson), strTable)) {
    const unsigned nVirt = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    strScript += "down " + std::to_string(nVirt) + "\nchar " + std::to_string(c) + "\nup " + std::to_string(nVirt) + "\n";
  }

  std::vector<double> arrAll;
  for (auto _ : state) {
    state.PauseTiming();
    filesystem_paths::SetContentDir(strDir);
    auto pDriver = std::make_unique<CScriptDriver>();
    pDriver->LoadText(strScript);
    CTimingBackend backend({1024, 768}, std::move(pDriver));
    CDesktop desk(backend);
    CBenchPage page;
    page.CreatePopup({0, 0, 1024, 768}, nullptr);
    page.SetFocus();
    page.m_session.SetCourse(0);
    page.m_session.SetUserFile(strUser);
    page.m_session.SetWubiCodeTable(strTable);
    page.m_session.SetChaifenTable(&chaifen);
    page.m_session.SetIdentificationNotes(bNotes);
    page.m_session.Start(2, &page, std::string(".\\wb\\") + szLesson);
    state.ResumeTiming();
    desk.RunMessageLoop();
    state.PauseTiming();
    if (page.m_nDone != 1) state.SkipWithError("the text did not end the exercise");
    arrAll.insert(arrAll.end(), backend.m_arrMs.begin(), backend.m_arrMs.end());
    page.DestroyWindow();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(strDir);
  ReportKeystrokeTimes(state, arrAll);
}

// What the radical keyboard adds to the start of a drill or guided practice:
// the chart read from the key table, the board and the 108 caps drawn at
// guided practice's size on 1024 x 768, and the keys created.
// Goal: <= 10 ms.
void BM_RadicalKeyboardStart(benchmark::State& state) {
  const std::string strTable = ReadBuilt(".\\wb\\wb_e.kxt");
  CTimingBackend backend({1024, 768}, nullptr);
  CDesktop desk(backend);
  CBenchPage page;
  page.CreatePopup({0, 0, 1024, 768}, nullptr);
  const Rect rcArea = CPracticeSession::ChildRect(CPracticeSession::Child::kRadicalKeys, 2, 1024, 768);
  for (auto _ : state) {
    CKeyboardView keyboard;
    keyboard.UseRadicals(strTable);
    keyboard.CreateRadicalKeys(&page, rcArea);
    benchmark::DoNotOptimize(keyboard.HasRadicals());
    keyboard.DestroyKeys();
  }
  page.DestroyWindow();
}
BENCHMARK(BM_RadicalKeyboardStart)->Unit(benchmark::kMillisecond);

void BM_WubiGuidedRadicalKeyboard(benchmark::State& state) { TypeGuided(state, true); }
void BM_WubiGuidedPlainKeyboard(benchmark::State& state) { TypeGuided(state, false); }
void BM_WubiIdentificationDrill(benchmark::State& state) { TypeGuided(state, true, kDrillLesson, true); }

BENCHMARK(BM_WubiGuidedRadicalKeyboard)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WubiGuidedPlainKeyboard)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WubiIdentificationDrill)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
