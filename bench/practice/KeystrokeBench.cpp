// Per-keystroke cost of skill practice at 1024 x 768: from the key-down the
// backend hands out to the moment the program waits for the next key, that
// is message dispatch, the session, the typing engine, the drawing of the
// changed cell and of the statistics, page turns and the presents.
// Goals: median <= 0.2 ms, 99th percentile <= 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CScratchDir.h"
#include "KeystrokeTimes.h"
#include "PracticeBench.h"
#include "content/CContentCipher.h"
#include "content/CUserSettings.h"
#include "engines/CTypingEngine.h"
#include "platform/gfx/CFontEngine.h"
#include "practice/CPracticeSession.h"
#include "practice/CTypingLine.h"

namespace {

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
  const CScratchDir dir("keystrokes");
  std::filesystem::create_directories(dir.Path() + "/Class");
  {
    CContentCipher cipher;
    cipher.SetKey(content::ContentKey().data(), static_cast<short>(content::ContentKey().size()));
    std::ofstream(dir.Path() + "/Class/Bench.kxt", std::ios::binary) << cipher.EncryptBytes(strText);
  }
  const std::string strUser = dir.Path() + "/bench.kxen";
  {
    CUserSettings settings;
    settings.m_nTypingFontSize = nFontSize;
    settings.Save(strUser);
  }
  std::string strScript;
  for (unsigned char c : RightKeys(strText, nFontSize)) AppendKeystroke(strScript, 65, c);
  AppendKeystroke(strScript, 65, 32);  // the key after the text ends it

  std::vector<double> arrAll;
  TimeKeystrokes(
      state, strScript, {.m_bPaintSession = false, .m_bCollectAtEnd = true}, dir.Path(),
      [&](CBenchPage& page) {
        page.m_session.SetUserFile(strUser);
        page.m_session.Start(4, &page, ".\\Class\\Bench.kxt");
      },
      [&](const std::vector<double>& arrMs) { arrAll.insert(arrAll.end(), arrMs.begin(), arrMs.end()); },
      "the text did not end the exercise");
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
