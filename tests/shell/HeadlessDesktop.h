#pragma once
// A desktop on the headless backend, fed by a script given as text, for tests
// that click through real windows of the program in this process.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/core/CDesktop.h"
#include "platform/core/CHeadlessBackend.h"
#include "platform/core/CScriptDriver.h"

class CHeadlessDesktop {
 public:
  explicit CHeadlessDesktop(const std::string& strScript, Size screen = {1024, 768})
      : m_backend(screen, MakeDriver(strScript)), m_desktop(m_backend) {}

  CDesktop& Desktop() { return m_desktop; }
  CHeadlessBackend& Backend() { return m_backend; }
  // Runs the script against pMain; the end of the script closes pMain.
  int Run(CWindow& main) {
    m_desktop.SetMainWindow(&main);
    return m_desktop.RunMessageLoop();
  }

 private:
  static std::unique_ptr<CScriptDriver> MakeDriver(const std::string& strScript) {
    auto pDriver = std::make_unique<CScriptDriver>();
    pDriver->LoadText(strScript, "test");
    return pDriver;
  }

  CHeadlessBackend m_backend;
  CDesktop m_desktop;
};

// A fresh working directory for one test, entered for its lifetime (each test
// runs in a process of its own under ctest).
class CScratchDir {
 public:
  explicit CScratchDir(const std::string& strTag) : m_old(std::filesystem::current_path()) {
    m_dir = std::filesystem::temp_directory_path() / ("dactyra-" + strTag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    std::filesystem::current_path(m_dir);
  }
  ~CScratchDir() {
    std::error_code error;
    std::filesystem::current_path(m_old, error);
    std::filesystem::remove_all(m_dir, error);
  }
  const std::filesystem::path& Path() const { return m_dir; }

 private:
  std::filesystem::path m_old;
  std::filesystem::path m_dir;
};
