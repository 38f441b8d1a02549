// Cost of laying out one page of the Wubi typing line on the built content:
// every character of the page is looked up in the code table, and the last
// page walks the rest of the text. Goal: a full page of a 1024 x 768 skill
// practice line (about 550 characters) in <= 1 ms, the table taken in <= 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"

namespace {

std::string ReadBuilt(const char* pszPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(pszPath);
}

const std::string& Table() {
  static const std::string strTable = ReadBuilt(".\\wb\\wb.kxt");
  return strTable;
}

const std::string& Article() {
  static const std::string strArticle = ReadBuilt(".\\wb\\Text1.kxt");
  return strArticle;
}

void BM_TakeCodeTable(benchmark::State& state) {
  const std::string& strTable = Table();
  for (auto _ : state) {
    CWubiCodeTable table(strTable);
    benchmark::DoNotOptimize(table.LookupCode(0xD6, 0xD0));
  }
}
BENCHMARK(BM_TakeCodeTable)->Unit(benchmark::kMillisecond);

void BM_PaginateFirstPage(benchmark::State& state) {
  CWubiTypingEngine engine;
  engine.SetLayout({0, 0, 749, 648}, 30);
  engine.SetCodeTable(Table());
  const std::string& strArticle = Article();
  for (auto _ : state) {
    engine.SetText(strArticle);
    benchmark::DoNotOptimize(engine.GetPage().size());
  }
  state.counters["units"] = static_cast<double>(engine.GetCodes().size());
}
BENCHMARK(BM_PaginateFirstPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
