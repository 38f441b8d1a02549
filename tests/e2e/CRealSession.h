#pragma once
// The built program in a real window on an Xvfb of its own: started in a
// scratch working directory with its content from the run directory, driven
// with xdotool, looked at with screenshots of the root window. Shared by the
// end-to-end tests and the start-up and keystroke benchmarks.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/gfx/CPixelImage.h"
#include "CChildProcess.h"
#include "CXvfbServer.h"

class CRealSession {
 public:
  // The tools the session needs (Xvfb, xdotool, import); the names missing.
  static std::vector<std::string> MissingTools();

  CRealSession(std::string strProgram, std::string strRunDir, std::filesystem::path workDir);
  ~CRealSession();

  bool StartServer(int nWidth = 1024, int nHeight = 768, int nDpi = 0);
  // Starts the program with extra options and environment.
  bool StartProgram(const std::vector<std::string>& arrArgs = {},
                    const std::map<std::string, std::string>& mapEnv = {});
  CChildProcess& Program() { return m_program; }
  // The X display of the session's server (":N").
  const std::string& Display() const { return m_xvfb.Display(); }
  const std::filesystem::path& WorkDir() const { return m_workDir; }
  std::string Output() const;

  // The program's window id, once it is there (empty after nMs).
  std::string FindWindow(int nMs = 10000);
  // Gives the window the keyboard (there is no window manager to do it).
  void Focus(const std::string& strWindow);
  bool Key(const std::string& strKeys);
  bool Type(const std::string& strText);
  bool Click(int x, int y);
  // xdotool with these arguments; its output in strOut.
  int Xdotool(const std::vector<std::string>& arrArgs, std::string& strOut);

  std::optional<CPixelImage> Shot();
  // Polls the screen until the pixel shows the colour; false after nMs.
  bool WaitForPixel(int x, int y, std::uint32_t color, int nMs = 8000);
  bool WaitForPixelNot(int x, int y, std::uint32_t color, int nMs = 8000);
  // The program's user and system CPU time so far, in clock ticks.
  long CpuTicks() const;

 private:
  std::map<std::string, std::string> DisplayEnv() const;

  std::string m_strProgram, m_strRunDir;
  std::filesystem::path m_workDir;
  CXvfbServer m_xvfb;
  CChildProcess m_program;
  int m_nShots = 0;
};
