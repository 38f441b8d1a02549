// A keystroke in a typing exercise, from its key event taken by the program
// to the return of the present that shows the typed character: a learner in
// the sentence practice of lesson 1 types a run of keys.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TimingLog.h"
#include "content/CUserSettings.h"
#include "tests/e2e/CRealSession.h"

namespace fs = std::filesystem;

namespace {

void Pause(int nMs) { std::this_thread::sleep_for(std::chrono::milliseconds(nMs)); }

void WriteUser(const fs::path& dir, bool bSound) {
  std::ofstream(dir / "TypeName.ini", std::ios::binary) << '\x05' << "Bench";
  CUserSettings record;
  record.m_nPageType = 2;
  record.m_nLesson = 1;
  record.m_nExercise = 3;
  record.m_bPracticeSound = bSound ? 1 : 0;
  record.Save((dir / "Bench.kxen").string());
  CUserSettings().Save((dir / "Bench.kxwb").string());
}

// One session: log in, type nKeys keys, return the keystroke times in ms.
std::vector<double> Measure(const fs::path& dir, int nKeys, bool bSound) {
  fs::remove_all(dir);
  CRealSession session(DACTYRA_PROGRAM, DACTYRA_RUN_DIR, dir);
  WriteUser(dir, bSound);
  const std::string strLog = (dir / "timing.txt").string();
  if (!session.StartServer() ||
      !session.StartProgram({}, {{"DACTYRA_TIMING_LOG", strLog}, {"SDL_AUDIODRIVER", "dummy"}}))
    return {};
  std::string strWindow = session.FindWindow();
  session.Focus(strWindow);
  if (!session.WaitForPixel(550, 548, 0xC0C0C0)) return {};
  session.Key("Return");
  if (!session.WaitForPixel(240, 210, 0x3A6EA5)) return {};
  session.Type("Bench");
  session.Key("Return");
  if (!session.WaitForPixel(724, 10, 0x8356BE)) return {};
  Pause(800);
  const std::size_t nBefore = timinglog::Values(strLog, "key").size();
  std::string strKeys;
  for (int i = 0; i < nKeys; ++i) strKeys += "fjdksla;"[i % 8];
  std::string strOut;
  session.Xdotool({"type", "--delay", "40", strKeys}, strOut);
  Pause(500);
  std::vector<std::int64_t> arrNs = timinglog::Values(strLog, "key");
  std::vector<double> arrMs;
  for (std::size_t i = nBefore; i < arrNs.size(); ++i) arrMs.push_back(arrNs[i] / 1e6);
  return arrMs;
}

}  // namespace

int main(int argc, char** argv) {
  const int nKeys = argc > 1 ? std::atoi(argv[1]) : 200;
  if (!CRealSession::MissingTools().empty()) {
    std::fprintf(stderr, "needs Xvfb, xdotool and import\n");
    return 1;
  }
  const fs::path dir = fs::temp_directory_path() / ("dactyra-bench-keys-" + std::to_string(::getpid()));
  timinglog::Report("keystroke to pixels presented (practice sound off)", Measure(dir, nKeys, false), "ms");
  timinglog::Report("keystroke to pixels presented (practice sound on)", Measure(dir, nKeys, true), "ms");
  fs::remove_all(dir);
  return 0;
}
