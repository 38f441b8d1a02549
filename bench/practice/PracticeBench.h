#pragma once
// What the practice benchmarks that type through the headless desktop share:
// reading the built content, writing the key script, and the timed loop
// that runs the script through a fresh page per iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CBenchPage.h"
#include "CTimingBackend.h"
#include "content/ContentKey.h"
#include "platform/core/CFileSystem.h"

// A file of the built content by its program path (".\\wb\\wb.kxt").
inline std::string ReadBuilt(const std::string& strWinPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(strWinPath);
}

// One keystroke of the script: key-down, the character, key-up.
inline void AppendKeystroke(std::string& strScript, unsigned nVirt, unsigned nChar) {
  strScript += "down " + std::to_string(nVirt) + "\nchar " + std::to_string(nChar) + "\nup " + std::to_string(nVirt) + "\n";
}

// A letter's keystroke by its own key (A..Z for a..z), any other on its code.
inline void AppendLetterKeystroke(std::string& strScript, unsigned nChar) {
  AppendKeystroke(strScript, nChar >= 'a' && nChar <= 'z' ? nChar - 'a' + 'A' : nChar, nChar);
}

// Every iteration types strScript into a fresh 1024 x 768 desktop and page
// (the content read from strContentDir when one is given): start(page)
// starts the exercise untimed, the message loop is timed, and keep(times)
// is handed the run's keystroke times. A run that does not end the exercise
// exactly once is reported as pszNotDone.
template <class Start, class Keep>
void TimeKeystrokes(benchmark::State& state, const std::string& strScript, const CBenchPage::Options& options,
                    const std::string& strContentDir, Start start, Keep keep, const char* pszNotDone) {
  for (auto _ : state) {
    state.PauseTiming();
    if (!strContentDir.empty()) filesystem_paths::SetContentDir(strContentDir);
    auto pDriver = std::make_unique<CScriptDriver>();
    pDriver->LoadText(strScript);
    CTimingBackend backend({1024, 768}, std::move(pDriver));
    CDesktop desk(backend);
    CBenchPage page(options);
    page.CreatePopup({0, 0, 1024, 768}, nullptr);
    page.SetFocus();
    start(page);
    state.ResumeTiming();
    desk.RunMessageLoop();
    state.PauseTiming();
    if (page.m_nDone != 1) state.SkipWithError(pszNotDone);
    keep(backend.m_arrMs);
    page.DestroyWindow();
    state.ResumeTiming();
  }
}
