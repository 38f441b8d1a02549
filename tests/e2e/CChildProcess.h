#pragma once
// A program started for a test: its own working directory, environment
// additions and output file; stopped by its pid.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

class CChildProcess {
 public:
  struct Options {
    std::string m_strWorkDir;                       // empty: the test's own
    std::map<std::string, std::string> m_mapEnv;    // set in the child (empty value: removed)
    std::string m_strOutput;                        // stdout and stderr; empty: /dev/null
    std::vector<int> m_arrKeepFds;                  // inherited as they are
  };

  CChildProcess() = default;
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  bool Start(const std::vector<std::string>& arrArgs, const Options& options);
  pid_t Pid() const { return m_pid; }
  bool IsRunning();
  // Waits up to nMs for the end; true (and the exit status) when it ended.
  bool WaitExit(int nMs, int& nStatus);
  // SIGTERM, then SIGKILL if it does not end within nGraceMs.
  void Stop(int nGraceMs = 2000);

  // Runs a tool to its end and returns its exit status (-1 when it could not
  // run or took longer than nTimeoutMs); its standard output goes to strOut.
  static int Run(const std::vector<std::string>& arrArgs, const std::map<std::string, std::string>& mapEnv,
                 std::string& strOut, int nTimeoutMs = 10000);
  // Whether a program is found on PATH.
  static bool IsOnPath(const std::string& strProgram);

 private:
  pid_t m_pid = -1;
  bool m_bEnded = false;
  int m_nStatus = 0;
};
