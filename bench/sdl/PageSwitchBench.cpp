// Page switches in the real window, from the release of the click that asks
// for a page to the return of the present that shows it: every page of the
// English course (the five menu pages, the exercise menu in sentence
// practice and the falling-words game of free practice) to every menu page,
// and the lesson page to the exercise menu and free practice to its game.
// Goal: every switch presents its new page within 50 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TimingLog.h"
#include "content/CUserSettings.h"
#include "tests/e2e/CRealSession.h"

namespace fs = std::filesystem;

namespace {

void Pause(int nMs) { std::this_thread::sleep_for(std::chrono::milliseconds(nMs)); }

struct Page {
  const char* m_pszName;
  // The clicks that reach it from the page before (menu item, then more).
  std::vector<std::pair<int, int>> m_arrClicks;
};

// On a 1024 x 768 screen: menu items at (75 + 120 i, 45); the lesson page's
// start button; the free practice list's game entry.
const Page kKnowledge{"knowledge", {{75, 45}}};
const Page kLessons{"lessons", {{195, 45}}};
const Page kFree{"free practice", {{315, 45}}};
const Page kResults{"results", {{435, 45}}};
const Page kSettings{"settings", {{555, 45}}};
const Page kExerciseMenu{"exercise menu", {{195, 45}, {974, 718}}};
const Page kGame{"game", {{315, 45}, {919, 690}}};

void WriteUser(const fs::path& dir) {
  std::ofstream(dir / "TypeName.ini", std::ios::binary) << '\x05' << "Bench";
  CUserSettings record;
  record.m_nPageType = 3;
  record.m_nLesson = 1;
  record.m_nExercise = 3;
  record.Save((dir / "Bench.kxen").string());
  CUserSettings().Save((dir / "Bench.kxwb").string());
}

class CSwitchRun {
 public:
  CSwitchRun(const fs::path& dir, const std::map<std::string, std::string>& mapEnv)
      : m_dir(dir), m_strLog((dir / "timing.txt").string()), m_session(DACTYRA_PROGRAM, DACTYRA_RUN_DIR, dir) {
    WriteUser(dir);
    std::map<std::string, std::string> env = mapEnv;
    env["DACTYRA_TIMING_LOG"] = m_strLog;
    m_bUp = m_session.StartServer() && m_session.StartProgram({}, env) && LogIn();
  }
  bool IsUp() const { return m_bUp; }

  // Goes to page `from`, then measures the last click that reaches `to`.
  double Switch(const Page& from, const Page& to) {
    ClickAll(from.m_arrClicks);
    const std::size_t nBefore = timinglog::Values(m_strLog, "click").size();
    ClickAll(to.m_arrClicks);
    const std::vector<std::int64_t> arr = timinglog::Values(m_strLog, "click");
    return arr.size() > nBefore ? arr.back() / 1e6 : -1;
  }

 private:
  bool LogIn() {
    const std::string strWindow = m_session.FindWindow();
    if (strWindow.empty()) return false;
    m_session.Focus(strWindow);
    if (!m_session.WaitForPixel(550, 548, 0xC0C0C0)) return false;
    m_session.Key("Return");
    if (!m_session.WaitForPixel(240, 210, 0x3A6EA5)) return false;
    m_session.Type("Bench");
    m_session.Key("Return");
    if (!m_session.WaitForPixel(724, 10, 0x8356BE)) return false;
    Pause(500);
    return true;
  }
  // Each click given time to settle, and far enough apart to make no double click.
  void ClickAll(const std::vector<std::pair<int, int>>& arrClicks) {
    for (const auto& [x, y] : arrClicks) {
      m_session.Click(x, y);
      Pause(600);
    }
  }

  fs::path m_dir;
  std::string m_strLog;
  CRealSession m_session;
  bool m_bUp = false;
};

void MeasureAll(const fs::path& dir, const char* pszWhat, const std::map<std::string, std::string>& mapEnv) {
  fs::remove_all(dir);
  CSwitchRun run(dir, mapEnv);
  if (!run.IsUp()) {
    std::printf("%s: the program did not come up\n", pszWhat);
    return;
  }
  std::printf("%s\n", pszWhat);
  const Page* arrFrom[] = {&kKnowledge, &kLessons, &kFree, &kResults, &kSettings, &kExerciseMenu, &kGame};
  const Page* arrTo[] = {&kKnowledge, &kLessons, &kFree, &kResults, &kSettings};
  std::vector<double> arrAll;
  double dWorst = 0;
  std::string strWorst;
  auto measure = [&](const Page& from, const Page& to) {
    const double d = run.Switch(from, to);
    if (d < 0) {
      std::printf("  %-14s -> %-14s not measured\n", from.m_pszName, to.m_pszName);
      return;
    }
    std::printf("  %-14s -> %-14s %8.2f ms\n", from.m_pszName, to.m_pszName, d);
    arrAll.push_back(d);
    if (d > dWorst) {
      dWorst = d;
      strWorst = std::string(from.m_pszName) + " -> " + to.m_pszName;
    }
  };
  for (const Page* pFrom : arrFrom) {
    for (const Page* pTo : arrTo) {
      if (pFrom != pTo) measure(*pFrom, *pTo);
    }
  }
  // The pages that open from inside another page.
  measure(kLessons, Page{"exercise menu", {{974, 718}}});
  measure(kFree, Page{"game", {{919, 690}}});
  measure(kFree, Page{"adaptive path", {{924, 722}}});
  timinglog::Report("  all switches", arrAll, "ms");
  std::printf("  slowest: %s (%.2f ms)\n", strWorst.c_str(), dWorst);
}

}  // namespace

int main() {
  if (!CRealSession::MissingTools().empty()) {
    std::fprintf(stderr, "needs Xvfb, xdotool and import\n");
    return 1;
  }
  const fs::path dir = fs::temp_directory_path() / ("dactyra-bench-switch-" + std::to_string(::getpid()));
  MeasureAll(dir, "page switch to pixels presented (dummy audio driver)", {{"SDL_AUDIODRIVER", "dummy"}});
  MeasureAll(dir, "page switch to pixels presented (the audio drivers the machine has)", {});
  fs::remove_all(dir);
  return 0;
}
