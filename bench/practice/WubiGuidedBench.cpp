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

#include <string>
#include <vector>

#include "CScratchDir.h"
#include "KeystrokeTimes.h"
#include "PracticeBench.h"
#include "aids/CKeyboardView.h"
#include "content/CUserSettings.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiTypingEngine.h"
#include "practice/CPracticeSession.h"

namespace {

constexpr int kFontSize = 30;
constexpr const char* kLesson = "Wb122.kxt";
constexpr const char* kDrillLesson = "Wb162.kxt";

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
  const CScratchDir dir("wubi");
  dir.CopyBuilt("wb", szLesson);
  if (bNotes) dir.CopyBuilt("wb", "chaifen.kxt");
  // Without the key table the keyboard is the plain one.
  if (bRadicals) dir.CopyBuilt("wb", "wb_e.kxt");
  const std::string strUser = dir.Path() + "/bench.kxwb";
  {
    CUserSettings settings;
    settings.m_nTypingFontSize = kFontSize;
    settings.m_bPracticeSound = 0;
    settings.Save(strUser);
  }
  std::string strScript;
  for (unsigned c : RightKeys(ReadBuilt(std::string(".\\wb\\") + szLesson), strTable)) AppendLetterKeystroke(strScript, c);

  std::vector<double> arrAll;
  TimeKeystrokes(
      state, strScript, {}, dir.Path(),
      [&](CBenchPage& page) {
        page.m_session.SetCourse(0);
        page.m_session.SetUserFile(strUser);
        page.m_session.SetWubiCodeTable(strTable);
        page.m_session.SetChaifenTable(&chaifen);
        page.m_session.SetIdentificationNotes(bNotes);
        page.m_session.Start(2, &page, std::string(".\\wb\\") + szLesson);
      },
      [&](const std::vector<double>& arrMs) { arrAll.insert(arrAll.end(), arrMs.begin(), arrMs.end()); },
      "the text did not end the exercise");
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
