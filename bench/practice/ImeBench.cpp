// 实战练习 at 1024 x 768: a keystroke through the tutor's input method, from
// the key-down the backend hands out to the moment the program waits again
// (the session, the input engine, the judged cells, the candidate bar, the
// statistics panel and the presents), over a whole free-practice article
// typed with its codes; and reading the input method's table.
// Goals: keystroke median <= 0.5 ms; the table read in <= 30 ms and
// <= 8 MB more resident memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/ResidentKb.h"
#include "CTimingBackend.h"
#include "KeystrokeTimes.h"
#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "engines/CImePracticeEngine.h"
#include "engines/CWubiInputEngine.h"
#include "engines/CWubiPhraseTable.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "practice/CPracticeSession.h"

namespace {

std::string TablePath() { return std::string(DACTYRA_RUN_DIR) + "/wb/" + CWubiPhraseTable::kFileName; }

class CBenchPage : public CWindow {
 public:
  CPracticeSession m_session;
  int m_nDone = 0;

 protected:
  void OnKeyDown(unsigned nVirtKey, unsigned) override { m_session.OnKeyDown(nVirtKey); }
  void OnChar(unsigned nChar) override { m_session.OnChar(nChar); }
  void OnCommand(int nCommand) override {
    if (nCommand != 149) return;
    ++m_nDone;
    m_session.Stop();
    m_session.Collect();
  }
  void OnPaint(CPainter& dc) override { dc.FillRect(GetClientRect(), Rgb(0x53, 0x53, 0x96)); }
  void OnDestroy() override { m_session.Close(); }
};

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
  const std::string strDir = (std::filesystem::temp_directory_path() / ("dactyra-bench-ime-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(strDir);
  const std::string strUser = strDir + "/bench.kxwb";
  CUserSettings settings;
  settings.m_nPracticeMinutes = 60;
  settings.Save(strUser);
  std::string strScript;
  for (const char ch : KeysFor(table, strText)) {
    strScript += "down 65\nchar " + std::to_string(static_cast<unsigned char>(ch)) + "\nup 65\n";
  }
  std::vector<double> arrAll;
  for (auto _ : state) {
    state.PauseTiming();
    auto pDriver = std::make_unique<CScriptDriver>();
    pDriver->LoadText(strScript);
    CTimingBackend backend({1024, 768}, std::move(pDriver));
    CDesktop desk(backend);
    CBenchPage page;
    page.CreatePopup({0, 0, 1024, 768}, nullptr);
    page.SetFocus();
    page.m_session.SetCourse(0);
    page.m_session.SetUserFile(strUser);
    page.m_session.StartInputMethod(&page, strText, &table);
    state.ResumeTiming();
    desk.RunMessageLoop();
    state.PauseTiming();
    if (page.m_nDone != 1) state.SkipWithError("the keys did not type the whole article");
    arrAll.insert(arrAll.end(), backend.m_arrMs.begin(), backend.m_arrMs.end());
    page.DestroyWindow();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(strDir);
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
