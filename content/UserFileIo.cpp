#include "UserFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t nDone = 0;
  while (nDone < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + nDone, bytes.size() - nDone);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    nDone += std::size_t(n);
  }
  return true;
}

// A file we may not write is not replaced either: that is what opening it for
// writing would have refused.
bool MayReplace(const std::string& strPath) {
  struct stat st {};
  if (::stat(strPath.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && ::access(strPath.c_str(), W_OK) == 0;
}

mode_t ModeFor(const std::string& strPath) {
  struct stat st {};
  if (::stat(strPath.c_str(), &st) == 0) return st.st_mode & 0777;
  return 0644;
}

bool Exists(const std::string& strPath) {
  struct stat st {};
  return ::lstat(strPath.c_str(), &st) == 0 || errno != ENOENT;
}

// The replaced file's data on the disk. An fsync may wait for everything the
// file system has to write, seconds on a busy disk, so while the program runs
// it waits until the screen shows what the save belonged to.
void FlushToDisk(const std::string& strPath) {
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

namespace user_file_io {

ReadResult ReadPrefix(const std::string& strName, std::size_t nMax, std::string& out) {
  out.clear();
  const std::string strPath = filesystem_paths::UserFilePath(strName);
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadResult::kFailed;
  }
  std::vector<char> buffer(nMax);
  std::size_t nDone = 0;
  while (nDone < nMax) {
    const ssize_t n = ::read(fd, buffer.data() + nDone, nMax - nDone);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return ReadResult::kFailed;
    }
    if (n == 0) break;
    nDone += std::size_t(n);
  }
  ::close(fd);
  out.assign(buffer.data(), nDone);
  return ReadResult::kRead;
}

bool ReplaceFile(const std::string& strName, const std::string& bytes) {
  const std::string strPath = filesystem_paths::UserFilePath(strName);
  if (!MayReplace(strPath)) return false;
  std::string strTemp = strPath + ".XXXXXX";
  const int fd = ::mkstemp(strTemp.data());
  if (fd < 0) return false;
  const bool bLater = CDesktop::Exists();
  const bool bWritten = ::fchmod(fd, ModeFor(strPath)) == 0 && WriteAll(fd, bytes) && (bLater || ::fsync(fd) == 0);
  const bool bClosed = ::close(fd) == 0;
  if (!bWritten || !bClosed || ::rename(strTemp.c_str(), strPath.c_str()) != 0) {
    ::unlink(strTemp.c_str());
    return false;
  }
  if (bLater) CDesktop::Get().RunAfterPresent([strPath] { FlushToDisk(strPath); });
  return true;
}

bool KeepDamagedFile(const std::string& strName) {
  const std::string strPath = filesystem_paths::UserFilePath(strName);
  for (int i = 0; i < 1000; ++i) {
    const std::string strAside = strPath + ".damaged" + (i == 0 ? std::string() : std::to_string(i));
    if (Exists(strAside)) continue;
    return ::rename(strPath.c_str(), strAside.c_str()) == 0;
  }
  return false;
}

void ReportOpenError() {
  static const char8_t kText[] = u8"打开文件错误";
  const std::string strUtf8(reinterpret_cast<const char*>(kText));
  if (CDesktop::Exists()) {
    static const std::string strGbk = gbk::Text(strUtf8);
    CDesktop::Get().ShowMessageBox(strGbk);
  } else {
    std::fprintf(stderr, "%s\n", strUtf8.c_str());
  }
}

}  // namespace user_file_io
