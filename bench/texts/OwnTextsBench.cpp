// The learner's own texts at their largest (1 MB): taking one in (read,
// recognise the encoding, make it fit for typing, keep it as UTF-8), and
// opening it for practice (read it back, make the typing line's text, lay
// out the page reached). Goals: importing <= 200 ms, opening <= 50 ms. The
// Wubi report shown before a Chinese text's first practice is measured too.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentKey.h"
#include "engines/CTypingEngine.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "learner/CChineseConverter.h"
#include "learner/CCommonChars.h"
#include "learner/CTextLibrary.h"
#include "learner/CTextNormaliser.h"
#include "learner/CWubiTextReport.h"
#include "platform/core/CFileSystem.h"

namespace {

namespace fs = std::filesystem;

// A 1024 x 768 skill-practice line: the client area and the default font.
constexpr Rect kLine{0, 0, 749, 648};
constexpr int kWubiCell = 30;

const std::string& CodeTable() {
  static const std::string strTable = [] {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    return content::ReadContentText(".\\wb\\wb.kxt");
  }();
  return strTable;
}

// Sentences of common characters and punctuation, in lines, up to nBytes of UTF-8.
std::string ChineseText(std::size_t nBytes) {
  const std::string strSentence = "春天来了，小草从地里探出头来，河水也唱起了歌。燕子从南方飞回来了，在屋檐下做窝。\n";
  std::string str;
  while (str.size() + strSentence.size() <= nBytes) str += strSentence;
  return str;
}

std::string EnglishText(std::size_t nBytes) {
  const std::string strSentence = "The market near our flat opens at six in the morning, long before most shops lift their shutters.\n";
  std::string str;
  while (str.size() + strSentence.size() <= nBytes) str += strSentence;
  return str;
}

class CScratch {
 public:
  CScratch() : m_dir(fs::temp_directory_path() / ("dactyra-texts-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  ~CScratch() { fs::remove_all(m_dir); }
  const fs::path& Dir() const { return m_dir; }
  std::string Write(const std::string& strName, const std::string& strBytes) const {
    std::ofstream(m_dir / strName, std::ios::binary) << strBytes;
    return (m_dir / strName).string();
  }

 private:
  fs::path m_dir;
};

void Import(benchmark::State& state, const std::string& strText) {
  CScratch scratch;
  const std::string strFile = scratch.Write("source.txt", strText);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(scratch.Dir() / CTextLibrary::kFolderName);
    CTextLibrary library(scratch.Dir().string());
    state.ResumeTiming();
    CTextLibrary::CText kept;
    bool bExisting = false;
    if (library.ImportFile(strFile, kept, bExisting) != CTextLibrary::Fault::kNone) state.SkipWithError("refused");
  }
  state.counters["bytes"] = static_cast<double>(strText.size());
}

void BM_ImportChinese1MB(benchmark::State& state) { Import(state, ChineseText(CTextLibrary::kMaxBytes)); }
BENCHMARK(BM_ImportChinese1MB)->Unit(benchmark::kMillisecond);

void BM_ImportEnglish1MB(benchmark::State& state) { Import(state, EnglishText(CTextLibrary::kMaxBytes)); }
BENCHMARK(BM_ImportEnglish1MB)->Unit(benchmark::kMillisecond);

// Kept once, then read back and laid out from its start (state.range(0) 0)
// or from a page near its end (1), as choosing it in the list does.
void BM_OpenChinese1MB(benchmark::State& state) {
  CScratch scratch;
  CTextLibrary library(scratch.Dir().string());
  CTextLibrary::CText kept;
  bool bExisting = false;
  library.ImportFile(scratch.Write("source.txt", ChineseText(CTextLibrary::kMaxBytes)), kept, bExisting);
  const std::string& strTable = CodeTable();
  std::size_t nStart = 0;
  if (state.range(0) == 1) {
    std::string strUtf8;
    library.Read(kept.m_gbkName, strUtf8);
    nStart = CTextNormaliser::TypingText(strUtf8, false).size() - 4000;
    nStart -= nStart % 2;  // on a character of the text, whose lines are even
  }
  for (auto _ : state) {
    std::string strUtf8;
    library.Read(kept.m_gbkName, strUtf8);
    CWubiTypingEngine engine;
    engine.SetLayout(kLine, kWubiCell);
    engine.SetCodeTable(strTable);
    engine.SetText(CTextNormaliser::TypingText(strUtf8, false), nStart);
    benchmark::DoNotOptimize(engine.GetPage().size());
  }
}
BENCHMARK(BM_OpenChinese1MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenEnglish1MB(benchmark::State& state) {
  CScratch scratch;
  CTextLibrary library(scratch.Dir().string());
  CTextLibrary::CText kept;
  bool bExisting = false;
  library.ImportFile(scratch.Write("source.txt", EnglishText(CTextLibrary::kMaxBytes)), kept, bExisting);
  for (auto _ : state) {
    std::string strUtf8;
    library.Read(kept.m_gbkName, strUtf8);
    CTypingEngine engine;
    engine.SetLayout(kLine, 34, [](unsigned char) { return 14; });
    engine.SetText(CTextNormaliser::TypingText(strUtf8, true));
    benchmark::DoNotOptimize(engine.GetPage().size());
  }
}
BENCHMARK(BM_OpenEnglish1MB)->Unit(benchmark::kMillisecond);

// The report before the first practice, over every character of the text.
void BM_WubiReport1MB(benchmark::State& state) {
  const std::string strText = ChineseText(CTextLibrary::kMaxBytes);
  const CWubiCodeTable table(CodeTable());
  CCommonChars common;
  common.Load(std::string(DACTYRA_RUN_DIR) + "/wb/" + CCommonChars::kFileName);
  CChineseConverter converter;
  converter.IsAvailable();
  for (auto _ : state) {
    const CWubiTextReport report = CWubiTextReport::Make(strText, table, common, converter);
    benchmark::DoNotOptimize(report.m_nHan);
  }
}
BENCHMARK(BM_WubiReport1MB)->Unit(benchmark::kMillisecond);

// Listing a folder of twenty texts the index knows, as the page does when it opens.
void BM_ListTwentyTexts(benchmark::State& state) {
  CScratch scratch;
  CTextLibrary library(scratch.Dir().string());
  for (int i = 0; i < 20; ++i) {
    CTextLibrary::CText kept;
    bool bExisting = false;
    library.ImportFile(scratch.Write("text" + std::to_string(i) + ".txt",
                                     std::to_string(i) + ChineseText(CTextLibrary::kMaxBytes / 2)),
                       kept, bExisting);
  }
  library.List(false);
  for (auto _ : state) benchmark::DoNotOptimize(library.List(false).size());
}
BENCHMARK(BM_ListTwentyTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
