/*
 * Spawns programs directly and keeps each process id until a waitpid that does not block shows
 * that the child has ended; every Start reaps first, so ended children do not pile up between
 * starts.
 */
#include "CChildLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

bool CChildLauncher::Start(const std::vector<std::string>& arrArgs) {
  Reap();
  if (arrArgs.empty()) return false;
  std::vector<char*> argv;
  // The pointers lead into the strings of arrArgs, which outlive the spawn call, so nothing is
  // copied.
  for (const std::string& s : arrArgs) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The child starts with the signals as a fresh program has them, not with
  // what the window library set up for this process.
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  // Without these flags the two signal sets above would be ignored.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  int nError = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (nError != 0) return false;
  m_arrChildren.push_back(pid);
  return true;
}

void CChildLauncher::Reap() {
  auto itEnd = std::remove_if(m_arrChildren.begin(), m_arrChildren.end(), [](pid_t pid) {
    int nStatus = 0;
    pid_t r = waitpid(pid, &nStatus, WNOHANG);
    // 0 means still running and keeps the entry; an error drops it, as there is no such child to
    // wait for.
    return r == pid || r < 0;
  });
  m_arrChildren.erase(itEnd, m_arrChildren.end());
}
