#pragma once
// An Xvfb of the test's own on a free display number (the server picks it),
// with no listening on TCP and no reset when the last client leaves; ended
// by its pid when the object goes.
#include <memory>
#include <string>

#include "CChildProcess.h"

class CXvfbServer {
 public:
  static bool IsInstalled();
  // False when the server did not come up within a few seconds.
  // nDpi: the density the server reports (0: its own default).
  bool Start(int nWidth, int nHeight, int nDpi = 0);
  const std::string& Display() const { return m_strDisplay; }  // ":N"
  void Stop();

 private:
  std::unique_ptr<CChildProcess> m_pServer;
  std::string m_strDisplay;
};
