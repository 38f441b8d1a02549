#include "CFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

CFolderLock::CFolderLock(const std::string& strDir) {
  const int fdDir = ::open(strDir.empty() ? "." : strDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdDir < 0) return;
  // Never through a link, and never blocking on a pipe put in its place.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  m_fd = ::openat(fdDir, kFileName, O_RDWR | O_CREAT | kFlags, 0644);
  // A lock file another user made in a shared folder may be readable only;
  // a local file system locks it all the same.
  if (m_fd < 0 && errno == EACCES) m_fd = ::openat(fdDir, kFileName, O_RDONLY | kFlags);
  ::close(fdDir);
  if (m_fd < 0) return;
  struct stat st {};
  if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(m_fd);
    m_fd = -1;
    return;
  }
  int nResult = 0;
  do {
    nResult = ::flock(m_fd, LOCK_EX | LOCK_NB);
  } while (nResult != 0 && errno == EINTR);
  if (nResult == 0) {
    m_state = State::kHeld;
    return;
  }
  m_state = errno == EWOULDBLOCK ? State::kBusy : State::kUnlocked;
  ::close(m_fd);
  m_fd = -1;
}

CFolderLock::~CFolderLock() {
  // Closing the last descriptor of the file gives the lock up.
  if (m_fd >= 0) ::close(m_fd);
}
