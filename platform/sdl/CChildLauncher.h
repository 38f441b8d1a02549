#pragma once
// Starts helper programs (the desktop's opener of addresses) without a shell
// and without waiting for them; children that have ended are reaped later,
// without blocking, so none is left a zombie.
#include <string>
#include <sys/types.h>
#include <vector>

class CChildLauncher {
 public:
  CChildLauncher() = default;
  CChildLauncher(const CChildLauncher&) = delete;
  CChildLauncher& operator=(const CChildLauncher&) = delete;

  // Runs arrArgs[0] (looked up on PATH) with the arguments as given, each one
  // argument whatever it holds. Standard input is /dev/null. False when the
  // program could not be started.
  bool Start(const std::vector<std::string>& arrArgs);
  // Collects the children that have ended; never waits.
  void Reap();
  std::size_t Running() const { return m_arrChildren.size(); }

 private:
  std::vector<pid_t> m_arrChildren;
};
