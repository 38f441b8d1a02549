// Cost of the decomposition table on the built content: reading it whole
// (once, when the coach first needs it) and the line a coach shows after a
// wrong code, a lookup by table read and the spelling. Goals: the table
// read in <= 5 ms, a character's line ready in well under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

const std::string& Text() {
  static const std::string strText = [] {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    return content::ReadContentText(".\\wb\\chaifen.kxt");
  }();
  return strText;
}

void BM_ReadChaifenTable(benchmark::State& state) {
  for (auto _ : state) {
    CChaifenTable table;
    benchmark::DoNotOptimize(table.Parse(Text()));
  }
}
BENCHMARK(BM_ReadChaifenTable)->Unit(benchmark::kMillisecond);

void BM_SpellOneCharacter(benchmark::State& state) {
  CChaifenTable table;
  table.Parse(Text());
  const std::string strChar = gbk::Text(u8"经");
  for (auto _ : state) {
    const ChaifenEntry* pEntry = table.Find(strChar);
    benchmark::DoNotOptimize(CChaifenTable::Spelling(*pEntry));
  }
}
BENCHMARK(BM_SpellOneCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
