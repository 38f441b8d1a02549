// The tutor beside the text floor (text_floor: a bare SDL2 + FreeType window
// drawing one line), started in turn on one Xvfb, interleaved so that a busy
// moment of the machine falls on both alike. For each: from the start of the
// process to its first pixels presented, to the first screen drawn and
// waiting for input (the tutor's welcome box), and the resident memory then.
// Prints the medians and the tutor's ratios to the floor (goals: first
// pixels 1.0, welcome box 1.1, memory 1.3). Then, for the tutor alone, the
// resident memory in a typing exercise and after 50 page switches (goal: 1.5
// times the floor, and flat).
//   bench_startup_floor [RUNS]     (default 20)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/sdl/TimingLog.h"
#include "content/CUserSettings.h"
#include "tests/e2e/CChildProcess.h"
#include "tests/e2e/CRealSession.h"

namespace fs = std::filesystem;

namespace {

struct Sample {
  double m_dFirstPixelsMs = -1;
  double m_dFirstWaitMs = -1;
  double m_dResidentMiB = -1;
};

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double ResidentMiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string strLine;
  while (std::getline(in, strLine)) {
    if (strLine.rfind("VmRSS:", 0) == 0) return std::atof(strLine.c_str() + 6) / 1024.0;
  }
  return -1;
}

// Starts a program, waits until its timing log says it waits for input, and
// takes its figures; the program is stopped afterwards.
Sample Measure(const std::vector<std::string>& arrArgs, CChildProcess::Options o, const std::string& strLog) {
  fs::remove(strLog);
  o.m_mapEnv["DACTYRA_TIMING_LOG"] = strLog;
  Sample s;
  CChildProcess child;
  const std::int64_t nStart = NowNs();
  if (!child.Start(arrArgs, o)) return s;
  std::vector<std::int64_t> arrWait;
  for (int i = 0; i < 5000 && arrWait.empty() && child.IsRunning(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    arrWait = timinglog::Values(strLog, "first-wait");
  }
  if (!arrWait.empty()) {
    // What it holds once the first screen is up and nothing else is to do.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    s.m_dResidentMiB = ResidentMiB(child.Pid());
    s.m_dFirstWaitMs = (arrWait.front() - nStart) / 1e6;
    const std::vector<std::int64_t> arrPixels = timinglog::Values(strLog, "first-present");
    if (!arrPixels.empty()) s.m_dFirstPixelsMs = (arrPixels.front() - nStart) / 1e6;
  }
  child.Stop();
  return s;
}

std::string FloorFont(int& nIndex) {
  std::string strOut;
  CChildProcess::Run({"fc-match", "--format=%{file}\n%{index}", "AR PL UMing CN"}, {}, strOut);
  std::istringstream in(strOut);
  std::string strFile;
  std::getline(in, strFile);
  in >> nIndex;
  return strFile;
}

double Median(const std::vector<Sample>& arr, double Sample::*pField) {
  std::vector<double> v;
  for (const Sample& s : arr)
    if (s.*pField >= 0) v.push_back(s.*pField);
  return timinglog::Median(v);
}

void Pause(int nMs) { std::this_thread::sleep_for(std::chrono::milliseconds(nMs)); }

// The tutor logged in, in a typing exercise, and then through 50 page
// switches between the results table and the lesson list.
void MeasureInUse(const fs::path& dir, double dFloorMiB) {
  CRealSession session(DACTYRA_PROGRAM, DACTYRA_RUN_DIR, dir / "in-use");
  std::ofstream(dir / "in-use" / "TypeName.ini", std::ios::binary) << '\x05' << "Bench";
  CUserSettings record;
  record.m_nPageType = 2;  // the exercise menu, on sentence practice of lesson 1
  record.m_nLesson = 1;
  record.m_nExercise = 3;
  record.Save((dir / "in-use" / "Bench.kxen").string());
  CUserSettings().Save((dir / "in-use" / "Bench.kxwb").string());
  if (!session.StartServer() || !session.StartProgram({}, {{"SDL_AUDIODRIVER", "dummy"}})) return;
  const std::string strWindow = session.FindWindow();
  if (strWindow.empty()) return;
  session.Focus(strWindow);
  if (!session.WaitForPixel(550, 548, 0xC0C0C0)) return;
  session.Key("Return");
  Pause(300);
  session.Type("Bench");
  session.Key("Return");
  if (!session.WaitForPixel(500, 10, 0x8356BE)) return;
  Pause(500);
  session.Type("ask a lad as a lass");
  Pause(300);
  const double dTyping = ResidentMiB(session.Program().Pid());
  std::vector<double> arrAfter;
  for (int i = 1; i <= 50; ++i) {
    session.Click(i % 2 ? 435 : 195, 45);
    if (i == 10 || i == 50) {
      Pause(300);
      arrAfter.push_back(ResidentMiB(session.Program().Pid()));
    }
  }
  std::printf("in a typing exercise: %.1f MiB (%.2f x the floor); after 10 page switches %.1f MiB, after 50 %.1f MiB\n",
              dTyping, dTyping / dFloorMiB, arrAfter.size() > 0 ? arrAfter[0] : -1.0,
              arrAfter.size() > 1 ? arrAfter[1] : -1.0);
}

}  // namespace

int main(int argc, char** argv) {
  const int nRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  if (!CRealSession::MissingTools().empty() || !CChildProcess::IsOnPath("fc-match")) {
    std::fprintf(stderr, "needs Xvfb, xdotool, import and fc-match\n");
    return 1;
  }
  int nFontIndex = 0;
  const std::string strFont = FloorFont(nFontIndex);
  if (strFont.empty()) {
    std::fprintf(stderr, "no font for the floor (fonts-arphic-uming)\n");
    return 1;
  }
  const fs::path dir = fs::temp_directory_path() / ("dactyra-bench-floor-" + std::to_string(::getpid()));
  fs::create_directories(dir / "work");
  std::vector<Sample> arrFloor, arrTutor;
  double dFloorMiB = 0;
  {
    CXvfbServer xvfb;
    if (!xvfb.Start(1024, 768)) {
      std::fprintf(stderr, "Xvfb did not start\n");
      return 1;
    }
    CChildProcess::Options o;
    o.m_strWorkDir = (dir / "work").string();
    o.m_mapEnv = {{"DISPLAY", xvfb.Display()}, {"SDL_AUDIODRIVER", "dummy"}};
    const std::string strLog = (dir / "timing.txt").string();
    const std::vector<std::string> arrFloorArgs{TEXT_FLOOR_PROGRAM, strFont, std::to_string(nFontIndex)};
    const std::vector<std::string> arrTutorArgs{DACTYRA_PROGRAM, "--content", DACTYRA_RUN_DIR, "--data",
                                                (dir / "work").string()};
    // One run of each first, not counted: the file cache is warm for both.
    Measure(arrFloorArgs, o, strLog);
    Measure(arrTutorArgs, o, strLog);
    for (int i = 0; i < nRuns; ++i) {
      // Which goes first changes each round.
      if (i % 2 == 0) arrFloor.push_back(Measure(arrFloorArgs, o, strLog));
      arrTutor.push_back(Measure(arrTutorArgs, o, strLog));
      if (i % 2 == 1) arrFloor.push_back(Measure(arrFloorArgs, o, strLog));
    }
  }
  const double fp = Median(arrFloor, &Sample::m_dFirstPixelsMs), tp = Median(arrTutor, &Sample::m_dFirstPixelsMs);
  const double fw = Median(arrFloor, &Sample::m_dFirstWaitMs), tw = Median(arrTutor, &Sample::m_dFirstWaitMs);
  const double fm = Median(arrFloor, &Sample::m_dResidentMiB), tm = Median(arrTutor, &Sample::m_dResidentMiB);
  dFloorMiB = fm;
  std::printf("medians of %d runs each      text floor   tutor   ratio (goal)\n", nRuns);
  std::printf("first pixels, ms             %10.1f %7.1f   %.2f (1.0)\n", fp, tp, fp > 0 ? tp / fp : 0);
  std::printf("welcome box drawn, ms        %10.1f %7.1f   %.2f (1.1)\n", fw, tw, fw > 0 ? tw / fw : 0);
  std::printf("resident at the first screen %10.1f %7.1f   %.2f (1.3)  MiB\n", fm, tm, fm > 0 ? tm / fm : 0);
  if (::geteuid() == 0) {
    std::printf("(run as root: Xlib keeps no compiled Compose table for root, so the tutor's window system start\n"
                " reads the whole table each time; run as a user to see the start users get)\n");
  }
  if (dFloorMiB > 0) MeasureInUse(dir, dFloorMiB);
  fs::remove_all(dir);
  return 0;
}
