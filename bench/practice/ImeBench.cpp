// 实战练习 at 1024 x 768: a keystroke through the tutor's input method, from
// the key-down the backend hands out to the moment the program waits again
// (the session, the input engine, the judged cells, the candidate bar, the
// statistics panel and the presents), over a whole free-practice article
// typed with its codes; and reading the input method's table.
// Goals: keystroke median <= 0.5 ms; the table read in <= 30 ms and
// <= 8 MB more resident memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/ResidentKb.h"
#include "CScratchDir.h"
#include "KeystrokeTimes.h"
#include "PracticeBench.h"
#include "content/CUserSettings.h"
#include "engines/CImePracticeEngine.h"
#include "engines/CWubiInputEngine.h"
#include "engines/CWubiPhraseTable.h"
#include "practice/CPracticeSession.h"

namespace {

std::string TablePath() { return std::string(DACTYRA_RUN_DIR) + "/wb/" + CWubiPhraseTable::kFileName; }

// The key that types each Chinese mark, found by typing every sign.
std::string MarkKey(std::string_view strMark) {
  for (unsigned ch = '!'; ch < 0x7F; ++ch) {
    CWubiInputEngine ime;
    const std::string_view strOut = ime.TypeKey(ch).m_strCommitted;
    if (strOut.substr(0, 2) == strMark) return std::string(1, static_cast<char>(ch));
    if (ch == '"' && ime.TypeKey(ch).m_strCommitted == strMark) return "\"";
  }
  return " ";
}

// Every character of the text by its cheapest code and the key that commits it.
std::string KeysFor(const CWubiPhraseTable& table, const std::string& strText) {
  std::string strKeys;
  for (std::size_t i = 0; i + 1 < strText.size();) {
    if (static_cast<unsigned char>(strText[i]) < 0x81) {
      ++i;
      continue;
    }
    const std::string strChar = strText.substr(i, 2);
    i += 2;
    if (!CImePracticeEngine::IsTypeable(table, strChar)) continue;
    CWubiPhraseTable::CEntry entry;
    if (!table.FindText(strChar, entry)) {
      strKeys += MarkKey(strChar);
      continue;
    }
    strKeys += entry.m_strCode;
    const bool bByItself = entry.m_strCode.size() == 4 && table.CountOf(entry.m_strCode) == 1;
    if (entry.m_nRank > 1) {
      strKeys += static_cast<char>('0' + entry.m_nRank);
    } else if (!bByItself) {
      strKeys += ' ';
    }
  }
  return strKeys;
}

void BM_ArticleThroughTheInputMethod(benchmark::State& state) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  const std::string strText = content::ReadContentText(".\\wb\\Text0.kxt");
  CWubiPhraseTable table;
  if (!table.Load(TablePath())) {
    state.SkipWithError("the input method's table is not built");
    return;
  }
  const CScratchDir dir("ime");
  const std::string strUser = dir.Path() + "/bench.kxwb";
  CUserSettings settings;
  settings.m_nPracticeMinutes = 60;
  settings.Save(strUser);
  std::string strScript;
  for (const char ch : KeysFor(table, strText)) AppendKeystroke(strScript, 65, static_cast<unsigned char>(ch));
  std::vector<double> arrAll;
  // The session stops at the article's end; key-ups are not its concern.
  TimeKeystrokes(
      state, strScript, {.m_bKeyUps = false, .m_bPaintSession = false, .m_bCollectAtEnd = true}, "",
      [&](CBenchPage& page) {
        page.m_session.SetCourse(0);
        page.m_session.SetUserFile(strUser);
        page.m_session.StartInputMethod(&page, strText, &table);
      },
      [&](const std::vector<double>& arrMs) { arrAll.insert(arrAll.end(), arrMs.begin(), arrMs.end()); },
      "the keys did not type the whole article");
  ReportKeystrokeTimes(state, arrAll);
}

void BM_LoadPhraseTable(benchmark::State& state) {
  double dBytes = 0;
  for (auto _ : state) {
    CWubiPhraseTable table;
    if (!table.Load(TablePath())) {
      state.SkipWithError("the input method's table is not built");
      return;
    }
    dBytes = static_cast<double>(table.GetMemoryBytes());
    benchmark::DoNotOptimize(table.GetSize());
  }
  state.counters["table_MB"] = dBytes / (1024.0 * 1024.0);
}

// What reading the table adds to the resident memory of a process that
// holds it, as the tutor does from the first input-method exercise on.
void BM_PhraseTableResident(benchmark::State& state) {
  for (auto _ : state) {
    const long nBefore = ResidentKb();
    auto pTable = std::make_unique<CWubiPhraseTable>();
    pTable->Load(TablePath());
    const long nAfter = ResidentKb();
    state.counters["rss_growth_MB"] = static_cast<double>(nAfter - nBefore) / 1024.0;
    benchmark::DoNotOptimize(pTable->GetSize());
  }
}

// The resident growth first, before any other table was read and let go.
BENCHMARK(BM_PhraseTableResident)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadPhraseTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArticleThroughTheInputMethod)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
