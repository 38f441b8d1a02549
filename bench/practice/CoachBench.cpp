// How soon the coach line stands beside the code hint after a wrong key, at
// 1024 x 768 on the built content: from the wrong key's key-down to the
// moment the program waits for the next key (the diagnosis, the 拆分 line
// drawn, in guided practice the refused key and the radicals marked on the
// keyboard, the presents). Every character of a lesson is mistyped once, in
// guided practice (a refused first key) and in skill practice (a wrong last
// letter completes it wrong). Goal: every wrong key <= 1 ms (the maximum),
// the median far below. And the engine alone: one character typed wrong
// explained, its line built from the table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CScratchDir.h"
#include "KeystrokeTimes.h"
#include "PracticeBench.h"
#include "content/CUserSettings.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiCoach.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/gfx/CGbk.h"
#include "practice/CPracticeSession.h"

namespace {

constexpr int kFontSize = 30;
constexpr const char* kLesson = "Wb122.kxt";

char WrongFor(int nKey) { return nKey == 'y' ? 'z' : 'y'; }

// The keys of the whole text with every character mistyped once, and
// whether each is the wrong one. Guided practice: a wrong key before the
// right ones, which it refuses. Skill practice: the code with a wrong last
// letter. Line ends and the end take their own key.
struct CKeys {
  std::vector<unsigned> m_arrKeys;
  std::vector<bool> m_arrWrong;
  void Add(unsigned nChar, bool bWrong) {
    m_arrKeys.push_back(nChar);
    m_arrWrong.push_back(bWrong);
  }
};

CKeys MistypingKeys(int nType, const std::string& strText, const std::string& strTable) {
  CWubiTypingEngine engine;
  const Rect rc = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, nType, 1024, 768);
  engine.SetLayout({0, 0, rc.Width(), rc.Height()}, kFontSize);
  engine.SetCodeTable(strTable);
  engine.SetText(strText);
  CKeys keys;
  // Types one key into the line as the session would; true at the text's end.
  const auto type = [&](unsigned nChar, bool bWrong) {
    keys.Add(nChar, bWrong);
    return engine.TypeKey(nChar).m_bTextDone;
  };
  for (;;) {
    const int nKey = engine.GetExpectedKey();
    const bool bOnCharacter = engine.GetBytePos() + 2 <= engine.GetPage().size() && nKey > 0 && nKey != 13;
    if (!bOnCharacter) {
      // A line end, or past the page's last character: one key goes on.
      if (type(nKey == 13 ? 13u : static_cast<unsigned>(nKey > 0 ? nKey : 'a'), false)) return keys;
      continue;
    }
    const std::string strCode = engine.GetCodes()[static_cast<std::size_t>(engine.GetUnit())];
    if (nType == 2) {
      // Refused before the right letters.
      keys.Add(static_cast<unsigned char>(WrongFor(nKey)), true);
      engine.RefuseKey(static_cast<unsigned char>(WrongFor(nKey)));
    }
    for (std::size_t n = 0; n < strCode.size(); ++n) {
      const bool bWrong = nType != 2 && n + 1 == strCode.size();
      const char c = bWrong ? WrongFor(strCode[n]) : strCode[n];
      if (type(static_cast<unsigned char>(c), bWrong)) return keys;
    }
  }
}

void TypeMistakes(benchmark::State& state, int nType) {
  const std::string strTable = ReadBuilt(".\\wb\\wb.kxt");
  CChaifenTable chaifen;
  if (!chaifen.Parse(ReadBuilt(".\\wb\\chaifen.kxt"))) {
    state.SkipWithError("the 拆分 table cannot be read");
    return;
  }
  const CScratchDir dir("coach");
  for (const char* pszFile : {kLesson, "wb_e.kxt"}) dir.CopyBuilt("wb", pszFile);
  const std::string strUser = dir.Path() + "/bench.kxwb";
  {
    CUserSettings settings;
    settings.m_nTypingFontSize = kFontSize;
    settings.m_bPracticeSound = 0;
    settings.Save(strUser);
  }
  const CKeys keys = MistypingKeys(nType, ReadBuilt(std::string(".\\wb\\") + kLesson), strTable);
  std::string strScript;
  for (unsigned c : keys.m_arrKeys) AppendLetterKeystroke(strScript, c);

  std::vector<double> arrWrong;
  TimeKeystrokes(
      state, strScript, {}, dir.Path(),
      [&](CBenchPage& page) {
        page.m_session.SetCourse(0);
        page.m_session.SetUserFile(strUser);
        page.m_session.SetWubiCodeTable(strTable);
        page.m_session.SetChaifenTable(&chaifen);
        page.m_session.Start(nType, &page, std::string(".\\wb\\") + kLesson);
      },
      [&](const std::vector<double>& arrMs) {
        for (std::size_t n = 0; n < arrMs.size() && n < keys.m_arrWrong.size(); ++n) {
          if (keys.m_arrWrong[n]) arrWrong.push_back(arrMs[n]);
        }
      },
      "the text did not end the exercise");
  ReportKeystrokeTimes(state, arrWrong);
}

void BM_CoachAfterARefusedKeyInGuidedPractice(benchmark::State& state) { TypeMistakes(state, 2); }
void BM_CoachAfterAWrongCodeInSkillPractice(benchmark::State& state) { TypeMistakes(state, 4); }
BENCHMARK(BM_CoachAfterARefusedKeyInGuidedPractice)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CoachAfterAWrongCodeInSkillPractice)->Unit(benchmark::kMillisecond)->Iterations(3);

// The engine alone: 经 typed XCAD where XCAG is judged, explained and its
// line built from the table; then the next character done, which clears it.
void BM_CoachLineOfAWrongCharacter(benchmark::State& state) {
  CChaifenTable chaifen;
  if (!chaifen.Parse(ReadBuilt(".\\wb\\chaifen.kxt"))) {
    state.SkipWithError("the 拆分 table cannot be read");
    return;
  }
  CWubiCoach coach;
  coach.SetTable(&chaifen);
  coach.SetMode(CoachMode::kMistakes);
  const std::string strJing = gbk::Text(u8"经");
  const std::string strZhao = gbk::Text(u8"照");
  for (auto _ : state) {
    benchmark::DoNotOptimize(coach.OnJudged(strJing, "xcag", "xcad", false));
    benchmark::DoNotOptimize(coach.OnJudged(strZhao, "jvko", "jvko", true));
  }
}
BENCHMARK(BM_CoachLineOfAWrongCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
