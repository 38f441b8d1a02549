#include "RunApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../core/CDesktop.h"
#include "../core/CFileSystem.h"
#include "../core/CFolderLock.h"
#include "../core/CHeadlessBackend.h"
#include "../core/CUserFolder.h"
#include "../core/DisplayScale.h"
#include "../core/WallClockText.h"
#include "../gfx/CFontEngine.h"
#include "../gfx/CGbk.h"
#include "RealBackend.h"

#ifdef DACTYRA_HAVE_DIALOGS
#include "../dialogs/CMessageBox.h"
#endif

namespace {

constexpr const char* kUsage =
    "Options:\n"
    "  --help                this text\n"
    "  --script FILE         headless: run a script against the program\n"
    "  --headless            headless without a script (the program ends at once)\n"
    "  --screen WxH          headless screen size (default 1024x768)\n"
    "  --trace FILE          write message boxes, sounds and shell opens to FILE\n"
    "  --window WxH          real window of that size instead of full screen\n"
    "  --scale N|auto        draw everything N times as large (1 to 4, in steps\n"
    "                        of 0.25: 1.5, 2); auto, the default, takes the\n"
    "                        step nearest a screen's density above 144 dpi\n"
    "  --wall-clock DATE     headless: the calendar clock starts at DATE (UTC,\n"
    "                        YYYY-MM-DDTHH:MM:SS; default 2026-01-05T09:00:00)\n"
    "  --content DIR         where the content folders are\n"
    "  --data DIR            where user files (TypeName.ini, records) are kept\n"
    "  --version             the program's name and version\n"
    "  --import FILE...      add the files to the learner's own texts (the folder\n"
    "                        texts in the user folder) and end, without a window\n"
    "\n"
    "Where files are: installed (the program in a folder named bin), content from\n"
    "../share/dactyra beside it and user files in $XDG_DATA_HOME/dactyra (or\n"
    "~/.local/share/dactyra); run from the build tree (build/run/dactyra), content\n"
    "beside the program and user files in the working folder.\n";

struct Options {
  bool m_bHelp = false;
  bool m_bVersion = false;
  bool m_bHeadless = false;
  std::string m_strScript;
  std::string m_strTrace;
  std::string m_strContent;
  std::string m_strData;
  Size m_screen{1024, 768};
  Size m_window;
  PixelScale m_scale;
  bool m_bAutoScale = true;
  std::int64_t m_nWallClock = wallclock::kDefaultStart;
  bool m_bImport = false;
  std::vector<std::string> m_arrImport;
};

// Writes sz only on success, so a refused size leaves the former value.
bool ParseSize(const char* psz, Size& sz) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // Exactly three of the four conversions must succeed: "1024x768" gives 3, "1024x" gives 2, and
  // "1024x768a" fills extra as well and gives 4.
  if (std::sscanf(psz, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  // With both sides at most 16384, w * h is at most 268435456 and fits an int.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  sz = {w, h};
  return true;
}

// False (with a message) on a bad command line.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) return nullptr;
      return argv[++i];
    };
    const char* v = nullptr;
    if (opt == "--help" || opt == "-h") {
      o.m_bHelp = true;
    } else if (opt == "--version") {
      o.m_bVersion = true;
    } else if (opt == "--import") {
      // Every argument up to the next option is a file.
      o.m_bImport = true;
      while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) o.m_arrImport.emplace_back(argv[++i]);
      if (o.m_arrImport.empty()) {
        std::fprintf(stderr, "--import needs at least one file\n");
        return false;
      }
    } else if (opt == "--headless") {
      o.m_bHeadless = true;
    } else if (opt == "--script" || opt == "--trace" || opt == "--content" || opt == "--data") {
      if (!(v = value()) || *v == '\0') {
        std::fprintf(stderr, "%s needs a value\n", opt.c_str());
        return false;
      }
      (opt == "--script"    ? o.m_strScript
       : opt == "--trace"   ? o.m_strTrace
       : opt == "--content" ? o.m_strContent
                            : o.m_strData) = v;
      if (opt == "--script") o.m_bHeadless = true;
    } else if (opt == "--screen" || opt == "--window") {
      if (!(v = value()) || !ParseSize(v, opt == "--screen" ? o.m_screen : o.m_window)) {
        std::fprintf(stderr, "%s needs a size such as 1024x768\n", opt.c_str());
        return false;
      }
    } else if (opt == "--wall-clock") {
      if (!(v = value()) || !wallclock::ParseUtc(v, o.m_nWallClock)) {
        std::fprintf(stderr, "--wall-clock needs a date such as 2026-01-05T09:00:00\n");
        return false;
      }
    } else if (opt == "--scale") {
      v = value();
      o.m_bAutoScale = v != nullptr && std::strcmp(v, "auto") == 0;
      if (!v || (!o.m_bAutoScale && !displayscale::Parse(v, o.m_scale))) {
        std::fprintf(stderr, "--scale needs auto or a number from 1 to 4 in steps of 0.25 (1.5, 2)\n");
        return false;
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", opt.c_str());
      return false;
    }
  }
  return true;
}

// "build/run/dactyra" gives "dactyra"; a path without a slash comes back whole, and null gives an
// empty string.
std::string BaseName(const char* pszPath) {
  std::string s = pszPath ? pszPath : "";
  std::size_t n = s.find_last_of('/');
  return n == std::string::npos ? s : s.substr(n + 1);
}

// A variable that is unset and one that is set to nothing both give an empty string.
std::string EnvValue(const char* pszName) {
  const char* psz = std::getenv(pszName);
  return psz ? psz : "";
}

CFileLocations ChooseLocations(const Options& o) {
  return CFileLocations::Choose(CFileLocations::InputsOfProcess(o.m_strContent, o.m_strData));
}

// SDL opens the X input method as the window system starts, and Xlib then
// reads the locale's Compose table (dead keys and the Compose key for the
// name field), some 8 ms of the start. Xlib can keep the table compiled in a
// cache folder of the user's own, but only where one exists, and never for
// root; the program gives it one of its own unless the user chose one. It
// must be set before the second thread starts: nothing may read the
// environment while it changes.
void OfferComposeCache(const CFileLocations& locations) {
  if (::geteuid() == 0 || locations.GetCacheDir().empty() || !EnvValue("XCOMPOSECACHE").empty()) return;
  const std::string& strCache = locations.GetCacheDir();
  const std::string strDir = CFileLocations::Join(strCache, "compose");
  // ~/.cache itself may not be there yet.
  ::mkdir(strCache.substr(0, strCache.find_last_of('/')).c_str(), 0700);
  ::mkdir(strCache.c_str(), 0700);
  if (::mkdir(strDir.c_str(), 0700) != 0 && errno != EEXIST) return;
  ::setenv("XCOMPOSECACHE", strDir.c_str(), 0);
}

// Each missing family is named once; without any face no text could be
// drawn, and a program of empty boxes is no use to anyone.
struct FontCheck {
  bool m_bAnyFace = false;
  std::vector<std::string> m_arrProblems;
};

FontCheck CheckFonts() {
  FontCheck check;
  check.m_bAnyFace = CFontEngine::Instance().CheckFaces(check.m_arrProblems);
  return check;
}

std::string FontRefusal(const FontCheck& check) {
  std::string str;
  for (const std::string& strLine : check.m_arrProblems) str += strLine + "\n";
  return str + "no font file found: the program cannot draw any text";
}

// A refusal before the desktop exists: on standard error, in the trace, and
// in a box of its own (a start from the desktop's menu has no terminal). The
// box may say more than the other two (strBoxTextUtf8, when not empty).
int Refuse(const Options& o, const std::string& strTitle, const std::string& strTextUtf8,
           const std::string& strBoxTextUtf8 = {}) {
  std::fprintf(stderr, "%s\n", strTextUtf8.c_str());
  if (!o.m_strTrace.empty()) {
    if (std::FILE* f = std::fopen(o.m_strTrace.c_str(), "w")) {
      std::fputs(CDesktop::TraceLine(0, "msgbox", strTextUtf8).c_str(), f);
      std::fclose(f);
    }
  }
  if (!o.m_bHeadless) ShowRefusalBox(strTitle, strBoxTextUtf8.empty() ? strTextUtf8 : strBoxTextUtf8);
  return 1;
}

std::string FolderInUseSentence(const CFileLocations& locations) {
  const std::string& strDir = locations.GetUserDir();
  return "another copy of the program is using the folder for user files " + (strDir.empty() ? "." : strDir);
}

// The box is drawn with the X server's own fonts in the user's locale. Where
// that locale cannot show Chinese (C, POSIX) the Chinese line comes out empty,
// so the box also says it in English, on a line of its own.
std::string FolderInUseBoxText(const std::string& strTextUtf8, const CFileLocations& locations) {
  std::string strEnglish = FolderInUseSentence(locations);
  strEnglish[0] = 'A';
  return strTextUtf8 + "\n" + strEnglish;
}

}  // namespace

int RunApplication(int argc, char** argv, CApplicationBase& app) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string strProgram = BaseName(argc > 0 ? argv[0] : "");
  if (o.m_bHelp) {
    std::printf("Usage: %s [options]\n%s", strProgram.c_str(), kUsage);
    return 0;
  }
  if (o.m_bVersion) {
    const std::string strVersion = app.GetNameAndVersion();
    std::printf("%s\n", strVersion.empty() ? strProgram.c_str() : strVersion.c_str());
    return 0;
  }
  const CFileLocations locations = ChooseLocations(o);
  std::string strProblem;
  if (!locations.PrepareUserDir(strProblem)) return Refuse(o, strProgram, strProgram + ": " + strProblem);
  // Taking files in only adds files of its own: it leaves the folder to a
  // copy of the program that may be running on it.
  if (o.m_bImport) {
    filesystem_paths::SetLocations(locations);
    app.SetFileLocations(locations);
    return app.RunImport(o.m_arrImport);
  }
  // One copy of the program per user folder; a second one leaves the folder
  // exactly as it finds it, down to the first copy's saves in progress.
  const CFolderLock lock(locations.GetUserDir());
  if (lock.IsBusy()) {
    std::fprintf(stderr, "%s: %s\n", strProgram.c_str(), FolderInUseSentence(locations).c_str());
    const std::string strText = gbk::ToUtf8(app.GetFolderInUseText());
    return strText.empty() ? 1 : Refuse(o, strProgram, strText, FolderInUseBoxText(strText, locations));
  }
  // Saves that a crash cut short left their temporary files behind.
  CUserFolder(locations.GetUserDir()).RemoveStaleTemporaries();
  filesystem_paths::SetLocations(locations);
  app.SetFileLocations(locations);

  if (!o.m_bHeadless) OfferComposeCache(locations);
  // The fonts are looked for (fontconfig's start is slow) and the first
  // screen is prepared while the window system opens the window; nothing
  // touches the font engine on this thread until the other is done.
  FontCheck fonts;
  std::thread prepare([&fonts, &app] {
    fonts = CheckFonts();
    if (fonts.m_bAnyFace) app.PrepareFirstScreen();
  });
  std::unique_ptr<CBackend> pBackend;
  if (!o.m_bHeadless) {
    RealBackendOptions real;
    real.m_window = o.m_window;
    real.m_scale = o.m_scale;
    real.m_bAutoScale = o.m_bAutoScale;
    real.m_smallest = app.GetSmallestScreen();
    real.m_strTitle = strProgram;
    pBackend = CreateRealBackend(real, strProblem);
  }
  prepare.join();
  // The refusals in their order: no font, then a script that cannot be read
  // or a window that cannot be opened.
  if (!fonts.m_bAnyFace) {
    pBackend.reset();
    return Refuse(o, strProgram, FontRefusal(fonts));
  }
  for (const std::string& str : fonts.m_arrProblems) std::fprintf(stderr, "%s\n", str.c_str());
  CHeadlessBackend* pHeadless = nullptr;
  if (o.m_bHeadless) {
    std::unique_ptr<CScriptDriver> pDriver;
    if (!o.m_strScript.empty()) {
      pDriver = std::make_unique<CScriptDriver>();
      if (!pDriver->LoadFile(o.m_strScript)) return 2;
    }
    // No display to measure: the headless screen is at the scale asked for, or 1.
    auto p = std::make_unique<CHeadlessBackend>(o.m_screen, std::move(pDriver), o.m_scale);
    pHeadless = p.get();
    pHeadless->SetWallClock(o.m_nWallClock);
    pBackend = std::move(p);
  } else if (!pBackend) {
    return Refuse(o, strProgram, strProblem);
  }

  CFontEngine::Instance().SetScreenScale(pBackend->GetScreen().Scale());

  int nExit = 0;
  {
    CDesktop desk(*pBackend);
    desk.SetApplicationTitle(strProgram);
    if (!o.m_strTrace.empty()) desk.SetTraceFile(o.m_strTrace);
#ifdef DACTYRA_HAVE_DIALOGS
    InstallMessageBoxes(desk);
#endif
    if (app.InitInstance()) desk.RunMessageLoop();
    nExit = app.ExitInstance();
  }
  if (pHeadless && pHeadless->HadScriptErrors()) return 2;
  return nExit;
}
