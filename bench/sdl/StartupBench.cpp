// Start to the welcome box presented: from starting the program (splash,
// both start-up texts deciphered, welcome dialog drawn and presented) to the
// moment it first waits for input, over repeated runs on one Xvfb.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "TimingLog.h"
#include "tests/e2e/CRealSession.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const int nRuns = argc > 1 ? std::atoi(argv[1]) : 20;
  if (!CRealSession::MissingTools().empty()) {
    std::fprintf(stderr, "needs Xvfb, xdotool and import\n");
    return 1;
  }
  const fs::path dir = fs::temp_directory_path() / ("dactyra-bench-startup-" + std::to_string(::getpid()));
  std::vector<double> arrMs;
  {
    CRealSession session(DACTYRA_PROGRAM, DACTYRA_RUN_DIR, dir);
    if (!session.StartServer()) {
      std::fprintf(stderr, "Xvfb did not start\n");
      return 1;
    }
    for (int i = 0; i < nRuns; ++i) {
      const std::string strLog = (dir / ("timing" + std::to_string(i) + ".txt")).string();
      const auto t0 = std::chrono::steady_clock::now();
      if (!session.StartProgram({}, {{"DACTYRA_TIMING_LOG", strLog}, {"SDL_AUDIODRIVER", "dummy"}})) return 1;
      std::vector<std::int64_t> arrWait;
      for (int n = 0; n < 1000 && arrWait.empty(); ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        arrWait = timinglog::Values(strLog, "first-wait");
      }
      if (!arrWait.empty()) {
        const std::int64_t nStart = std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count();
        arrMs.push_back((arrWait.front() - nStart) / 1e6);
      }
      // The first run's welcome box is looked at, to be sure what was timed.
      if (i == 0 && !session.WaitForPixel(550, 548, 0xC0C0C0, 3000)) std::fprintf(stderr, "no welcome box seen\n");
      session.Program().Stop();
    }
  }
  fs::remove_all(dir);
  timinglog::Report("start to welcome box presented", arrMs, "ms");
  return 0;
}
