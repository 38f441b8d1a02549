/*
 * Runs one child process at a time per object: spawns it with its own environment, output file and
 * signal state, polls for its end, and terminates it when asked or on destruction. Waiting and
 * stopping both go through IsRunning, which reaps the child and stores its status, so the status
 * outlives the process. Run builds on these steps to execute a tool to completion and hand back
 * its output and exit code.
 */
#include "CChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

// The caller's environment with mapEnv laid over it. A name in the map replaces the inherited
// variable, and an empty value removes it altogether.
std::vector<std::string> Environment(const std::map<std::string, std::string>& mapEnv) {
  std::vector<std::string> arr;
  for (char** p = environ; *p; ++p) {
    std::string s = *p;
    std::string strName = s.substr(0, s.find('='));
    if (mapEnv.count(strName) == 0) arr.push_back(s);
  }
  for (const auto& [k, v] : mapEnv)
    if (!v.empty()) arr.push_back(k + "=" + v);
  return arr;
}

// The pointers refer into arr's own strings, so arr must stay alive and unchanged until the spawn
// is done. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& arr) {
  std::vector<char*> p;
  for (std::string& s : arr) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

CChildProcess::~CChildProcess() { Stop(); }

bool CChildProcess::Start(const std::vector<std::string>& arrArgs, const Options& options) {
  if (arrArgs.empty()) return false;
  std::vector<std::string> args = arrArgs;
  std::vector<std::string> env = Environment(options.m_mapEnv);
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child performs the actions in the order they are added. Output is opened before standard
  // error is copied from it, and before the directory change, so a relative output path is
  // resolved against the caller's directory.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const std::string strOut = options.m_strOutput.empty() ? "/dev/null" : options.m_strOutput;
  posix_spawn_file_actions_addopen(&actions, 1, strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (!options.m_strWorkDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.m_strWorkDir.c_str());
  for (int fd : options.m_arrKeepFds) {
    // Cleared close-on-exec by duplicating the descriptor onto itself.
    posix_spawn_file_actions_adddup2(&actions, fd, fd);
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // A child inherits blocked and ignored signals. Emptying the mask and restoring the defaults
  // keeps the caller's settings from holding back the SIGTERM that Stop sends.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // The error comes back as the return value, not through errno.
  int nError = posix_spawnp(&m_pid, argv[0], &actions, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (nError != 0) {
    // The pid is unspecified after a failed spawn; -1 makes IsRunning and Stop treat the object as
    // having no child.
    m_pid = -1;
    return false;
  }
  m_bEnded = false;
  return true;
}

bool CChildProcess::IsRunning() {
  if (m_pid <= 0 || m_bEnded) return false;
  int nStatus = 0;
  // Does not block: 0 means still running, the pid means the child has ended and is now reaped.
  // That succeeds once per child, hence the stored status and the m_bEnded check above.
  pid_t r = waitpid(m_pid, &nStatus, WNOHANG);
  if (r == m_pid) {
    m_bEnded = true;
    m_nStatus = nStatus;
    return false;
  }
  return r == 0;
}

bool CChildProcess::WaitExit(int nMs, int& nStatus) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs);
  while (IsRunning()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // IsRunning is also false when nothing was started or waitpid failed; then there is no status,
  // and nStatus is left untouched.
  if (!m_bEnded) return false;
  nStatus = m_nStatus;
  return true;
}

// Asks with SIGTERM, and after nGraceMs forces the end with SIGKILL. The last wait reaps the
// killed child so that it does not stay a zombie.
void CChildProcess::Stop(int nGraceMs) {
  if (!IsRunning()) return;
  ::kill(m_pid, SIGTERM);
  int nStatus = 0;
  if (WaitExit(nGraceMs, nStatus)) return;
  ::kill(m_pid, SIGKILL);
  WaitExit(5000, nStatus);
}

// Returns the exit code, or -1 if the tool could not start, ran out of time or was ended by a
// signal. Once the temporary file exists, strOut receives whatever was written, standard error
// included, even on failure.
int CChildProcess::Run(const std::vector<std::string>& arrArgs, const std::map<std::string, std::string>& mapEnv,
                       std::string& strOut, int nTimeoutMs) {
  char szPath[] = "/tmp/e2e-tool-XXXXXX";
  int fd = ::mkstemp(szPath);
  if (fd < 0) return -1;
  ::close(fd);
  CChildProcess child;
  Options o;
  o.m_mapEnv = mapEnv;
  o.m_strOutput = szPath;
  int nStatus = -1;
  bool bOk = child.Start(arrArgs, o) && child.WaitExit(nTimeoutMs, nStatus);
  // Ends a tool that timed out before its output is read and the file removed; after a normal exit
  // it does nothing.
  child.Stop(100);
  strOut.clear();
  if (FILE* f = std::fopen(szPath, "rb")) {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) strOut.append(buf, n);
    std::fclose(f);
  }
  ::unlink(szPath);
  if (!bOk || !WIFEXITED(nStatus)) return -1;
  return WEXITSTATUS(nStatus);
}

bool CChildProcess::IsOnPath(const std::string& strProgram) {
  const char* pszPath = std::getenv("PATH");
  std::string strPath = pszPath ? pszPath : "/usr/bin:/bin";
  std::size_t nStart = 0;
  // With "/a:/b" the parts start at 0 and 3, and the next start, 6, exceeds the size 5 and ends
  // the loop.
  while (nStart <= strPath.size()) {
    std::size_t nEnd = strPath.find(':', nStart);
    if (nEnd == std::string::npos) nEnd = strPath.size();
    std::string strFile = strPath.substr(nStart, nEnd - nStart) + "/" + strProgram;
    if (::access(strFile.c_str(), X_OK) == 0) return true;
    nStart = nEnd + 1;
  }
  return false;
}
