// Per-keystroke cost of skill practice at 1024 x 768: from the key-down the
// backend hands out to the moment the program waits for the next key, that
// is message dispatch, the session, the typing engine, the drawing of the
// changed cell and of the statistics, page turns and the presents.
// Goals: median <= 0.2 ms, 99th percentile <= 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/CContentCipher.h"
#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "CTimingBackend.h"
#include "KeystrokeTimes.h"
#include "platform/core/CHeadlessBackend.h"
#include "platform/gfx/CFontEngine.h"
#include "practice/CPracticeSession.h"
#include "engines/CTypingEngine.h"
#include "practice/CTypingLine.h"

namespace {


class CBenchPage : public CWindow {
 public:
  CPracticeSession m_session;
  int m_nDone = 0;

 protected:
  void OnKeyDown(unsigned nVirtKey, unsigned) override { m_session.OnKeyDown(nVirtKey); }
  void OnChar(unsigned nChar) override { m_session.OnChar(nChar); }
  void OnKeyUp(unsigned nVirtKey) override { m_session.OnKeyUp(nVirtKey); }
  void OnCommand(int nCommand) override {
    if (nCommand != 149) return;
    ++m_nDone;
    m_session.Stop();
    m_session.Collect();
  }
  void OnPaint(CPainter& dc) override { dc.FillRect(GetClientRect(), Rgb(0x53, 0x53, 0x96)); }
  void OnDestroy() override { m_session.Close(); }
};

// The plain text of a built content file, or a stand-in of similar length.
std::string BenchText(const std::string& strName, std::size_t nFallbackWords) {
  const std::string strPath = std::string(DACTYRA_RUN_DIR) + "/Class/" + strName;
  if (std::filesystem::exists(strPath)) {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    return content::ReadContentText(".\\Class\\" + strName);
  }
  static const char* kWords[] = {"ska", "asks", "jak", "sass", "the", "market", "opens", "early", "with", "fruit"};
  std::string strText;
  for (std::size_t n = 0; n < nFallbackWords; ++n) strText += std::string(n ? " " : "") + kWords[n % 10];
  return strText;
}

// The right key at every position of every page, as a learner would type it.
std::vector<unsigned char> RightKeys(const std::string& strText, int nFontSize) {
  CTypingEngine engine;
  const CTextFont font = TimesFont(nFontSize, 0);
  CFontEngine& fonts = CFontEngine::Instance();
  const Rect rc = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, 4, 1024, 768);
  engine.SetLayout({0, 0, rc.Width(), rc.Height()}, fonts.LineHeight(font),
                   [&](unsigned char b) { return fonts.CharWidth(font, b); });
  engine.SetText(strText);
  std::vector<unsigned char> arrKeys;
  while (engine.GetPosition() < engine.GetPage().size()) {
    const auto c = static_cast<unsigned char>(engine.GetExpectedKey());
    arrKeys.push_back(c);
    engine.TypeKey(c);
  }
  return arrKeys;
}

void TypeWholeText(benchmark::State& state, const std::string& strName, std::size_t nFallbackWords, int nFontSize) {
  const std::string strText = BenchText(strName, nFallbackWords);
  const std::string strDir = (std::filesystem::temp_directory_path() / ("dactyra-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(strDir + "/Class");
  {
    CContentCipher cipher;
    cipher.SetKey(content::ContentKey().data(), static_cast<short>(content::ContentKey().size()));
    std::ofstream(strDir + "/Class/Bench.kxt", std::ios::binary) << cipher.EncryptBytes(strText);
  }
  const std::string strUser = strDir + "/bench.kxen";
  {
    CUserSettings settings;
    settings.m_nTypingFontSize = nFontSize;
    settings.Save(strUser);
  }
  std::string strScript;
  for (unsigned char c : RightKeys(strText, nFontSize)) {
    strScript += "down 65\nchar " + std::to_string(c) + "\nup 65\n";
  }
  strScript += "down 65\nchar 32\nup 65\n";  // the key after the text ends it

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
    page.m_session.SetUserFile(strUser);
    page.m_session.Start(4, &page, ".\\Class\\Bench.kxt");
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

// Lesson 1's skill practice at the default size and at the largest (more page turns).
void BM_LessonSkillText(benchmark::State& state) { TypeWholeText(state, "Class14.kxt", 120, 30); }
void BM_LessonSkillTextLargeFont(benchmark::State& state) { TypeWholeText(state, "Class14.kxt", 120, 41); }
// A free-practice article: several pages.
void BM_Article(benchmark::State& state) { TypeWholeText(state, "Text0.kxt", 330, 30); }

BENCHMARK(BM_LessonSkillText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LessonSkillTextLargeFont)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Article)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
