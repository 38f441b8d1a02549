#include "CUserFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "CFileSystem.h"
#include "CGbk.h"

namespace {

bool WriteAll(int fd, const std::string& strBytes) {
  std::size_t nDone = 0;
  while (nDone < strBytes.size()) {
    const ssize_t n = ::write(fd, strBytes.data() + nDone, strBytes.size() - nDone);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    nDone += static_cast<std::size_t>(n);
  }
  return true;
}

// Well-formed UTF-8 (the shortest forms, no surrogates).
bool IsUtf8(const std::string& str) {
  std::size_t i = 0;
  while (i < str.size()) {
    const auto b = static_cast<unsigned char>(str[i]);
    std::size_t nMore = 0;
    unsigned nLow = 0x80;
    unsigned nHigh = 0xBF;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      nMore = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      nMore = 2;
      if (b == 0xE0) nLow = 0xA0;
      if (b == 0xED) nHigh = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      nMore = 3;
      if (b == 0xF0) nLow = 0x90;
      if (b == 0xF4) nHigh = 0x8F;
    } else {
      return false;
    }
    if (i + nMore >= str.size()) return false;
    for (std::size_t k = 1; k <= nMore; ++k) {
      const auto c = static_cast<unsigned char>(str[i + k]);
      if (c < (k == 1 ? nLow : 0x80) || c > (k == 1 ? nHigh : 0xBF)) return false;
    }
    i += nMore + 1;
  }
  return true;
}

}  // namespace

CUserFolder::CUserFolder(const std::string& strDir) : m_strDir(strDir.empty() ? "." : strDir) {
  m_fdDir = ::open(m_strDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool CUserFolder::Fail() {
  m_nLastError = errno;
  return false;
}

CUserFolder::CUserFolder(const CUserFolder& parent, const std::string& gbkName, bool bCreate)
    : m_strDir(parent.m_strDir + "/" + DiskName(gbkName)) {
  const std::string strName = DiskName(gbkName);
  if (strName.empty() || parent.m_fdDir < 0) return;
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  m_fdDir = ::openat(parent.m_fdDir, strName.c_str(), kFlags);
  if (m_fdDir < 0 && errno == ENOENT && bCreate && ::mkdirat(parent.m_fdDir, strName.c_str(), 0700) == 0) {
    ::fsync(parent.m_fdDir);
    m_fdDir = ::openat(parent.m_fdDir, strName.c_str(), kFlags);
  }
}

CUserFolder::~CUserFolder() {
  if (m_fdDir >= 0) ::close(m_fdDir);
}

std::string CUserFolder::DiskName(const std::string& gbkName) {
  if (gbkName.empty() || gbkName == "." || gbkName == "..") return {};
  if (gbkName.find('/') != std::string::npos || gbkName.find('\0') != std::string::npos) return {};
  std::string strName = filesystem_paths::SystemName(gbkName);
  if (strName.find('/') != std::string::npos) return {};
  return strName;
}

std::string CUserFolder::Prepare(const std::string& gbkName) {
  const std::string strName = DiskName(gbkName);
  if (strName.empty() || m_fdDir < 0 || strName == gbkName) return strName;
  // GBK bytes that read as UTF-8 are the disk name of another name of the
  // program's: a file under them is that user's, not an old file of this one.
  std::string strOther;
  if (gbk::FromUtf8(gbkName, strOther)) return strName;
  // Files saved before names were converted carry the GBK bytes themselves.
  struct stat st {};
  if (::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
      ::fstatat(m_fdDir, gbkName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
    ::renameat(m_fdDir, gbkName.c_str(), m_fdDir, strName.c_str());
  }
  return strName;
}

CUserFolder::ReadResult CUserFolder::Read(const std::string& gbkName, std::size_t nMax, std::string& out,
                                          Pending pending) {
  out.clear();
  const std::string strName = Prepare(gbkName);
  if (strName.empty() || m_fdDir < 0) return ReadResult::kFailed;
  // Non-blocking, so that a pipe in the file's place cannot stop the program.
  constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = -1;
  if (pending == Pending::kRead) {
    // A save waiting for its sync holds what the file is about to be; what
    // is no regular file under that name was never one of ours.
    fd = ::openat(m_fdDir, (strName + kTemporarySuffix).c_str(), kReadFlags);
    struct stat stTemp {};
    if (fd >= 0 && (::fstat(fd, &stTemp) != 0 || !S_ISREG(stTemp.st_mode))) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) fd = ::openat(m_fdDir, strName.c_str(), kReadFlags);
  if (fd < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadResult::kFailed;
  }
  char buffer[16384];
  bool bOk = true;
  while (out.size() < nMax) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, nMax - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) bOk = false;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!bOk) {
    out.clear();
    return ReadResult::kFailed;
  }
  return ReadResult::kRead;
}

bool CUserFolder::CreateEmpty(const std::string& gbkName) {
  const std::string strName = Prepare(gbkName);
  if (strName.empty() || m_fdDir < 0) return false;
  const int fd = ::openat(m_fdDir, strName.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  const bool bRegular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return bRegular;
}

bool CUserFolder::Replace(const std::string& gbkName, const std::string& strBytes, Sync sync) {
  m_nLastError = 0;
  const std::string strName = Prepare(gbkName);
  if (strName.empty() || m_fdDir < 0) return false;
  // What opening the old file for writing would refuse is not replaced either.
  struct stat st {};
  mode_t nMode = 0644;
  if (::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
    if (::faccessat(m_fdDir, strName.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0) return Fail();
    nMode = st.st_mode & 0777;
  } else if (errno != ENOENT) {
    return Fail();
  }
  const std::string strTemp = strName + kTemporarySuffix;
  // A later save takes the place of one still waiting for its sync (the
  // entry itself goes, so nothing it might link to is written); otherwise a
  // temporary file already there is another writer's.
  if (sync == Sync::kLater && ::unlinkat(m_fdDir, strTemp.c_str(), 0) != 0 && errno != ENOENT) return Fail();
  const int fd = ::openat(m_fdDir, strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, nMode);
  if (fd < 0) return Fail();
  const bool bWritten =
      ::fchmod(fd, nMode) == 0 && WriteAll(fd, strBytes) && (sync == Sync::kLater || ::fsync(fd) == 0);
  const int nWriteError = bWritten ? 0 : errno;
  const bool bClosed = ::close(fd) == 0;
  if (!bWritten || !bClosed) {
    m_nLastError = bWritten ? errno : nWriteError;
    ::unlinkat(m_fdDir, strTemp.c_str(), 0);
    return false;
  }
  return sync == Sync::kLater || Commit(strName);
}

bool CUserFolder::Commit(const std::string& strName) {
  const std::string strTemp = strName + kTemporarySuffix;
  if (::renameat(m_fdDir, strTemp.c_str(), m_fdDir, strName.c_str()) != 0) {
    m_nLastError = errno;
    ::unlinkat(m_fdDir, strTemp.c_str(), 0);
    return false;
  }
  // The rename itself lives in the folder; without this a power cut may undo it.
  ::fsync(m_fdDir);
  return true;
}

bool CUserFolder::SyncFile(const std::string& gbkName) {
  m_nLastError = 0;
  const std::string strName = DiskName(gbkName);
  if (strName.empty() || m_fdDir < 0) return false;
  const std::string strTemp = strName + kTemporarySuffix;
  const int fd = ::openat(m_fdDir, strTemp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // None: a later save's sync has already put it in place.
  if (fd < 0) return errno == ENOENT;
  // The data on disk before the rename, so that a crash leaves either file whole.
  const bool bSynced = ::fsync(fd) == 0;
  if (!bSynced) m_nLastError = errno;
  ::close(fd);
  if (!bSynced) {
    ::unlinkat(m_fdDir, strTemp.c_str(), 0);
    return false;
  }
  return Commit(strName);
}

bool CUserFolder::MoveAside(const std::string& gbkName, const std::string& gbkNewName) {
  const std::string strName = Prepare(gbkName);
  const std::string strNew = DiskName(gbkNewName);
  if (strName.empty() || strNew.empty() || m_fdDir < 0 || Exists(gbkNewName)) return false;
  if (::renameat(m_fdDir, strName.c_str(), m_fdDir, strNew.c_str()) != 0) return false;
  ::fsync(m_fdDir);
  return true;
}

bool CUserFolder::Exists(const std::string& gbkName) {
  const std::string strName = DiskName(gbkName);
  if (strName.empty() || m_fdDir < 0) return false;
  struct stat st {};
  return ::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

bool CUserFolder::CreatePrivate(const std::string& gbkName) {
  const std::string strName = DiskName(gbkName);
  if (strName.empty() || m_fdDir < 0) return false;
  const int fd = ::openat(m_fdDir, strName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Fail();
  // The mode asked for, whatever the umask took away from it.
  const bool bPrivate = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return bPrivate;
}

long long CUserFolder::SizeOf(const std::string& gbkName) {
  const std::string strName = DiskName(gbkName);
  struct stat st {};
  if (strName.empty() || m_fdDir < 0 || ::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode))
    return -1;
  return static_cast<long long>(st.st_size);
}

bool CUserFolder::Remove(const std::string& gbkName) {
  const std::string strName = DiskName(gbkName);
  struct stat st {};
  if (strName.empty() || m_fdDir < 0 || ::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode))
    return false;
  return ::unlinkat(m_fdDir, strName.c_str(), 0) == 0;
}

bool CUserFolder::IsWritable() const { return m_fdDir >= 0 && ::faccessat(m_fdDir, ".", W_OK | X_OK, 0) == 0; }

std::string CUserFolder::RealPath() const {
  if (m_fdDir < 0) return {};
  char szPath[PATH_MAX];
  const std::string strLink = "/proc/self/fd/" + std::to_string(m_fdDir);
  const ssize_t n = ::readlink(strLink.c_str(), szPath, sizeof szPath - 1);
  if (n > 0 && szPath[0] == '/') return std::string(szPath, static_cast<std::size_t>(n));
  // Without /proc the folder's path is resolved as it stands now.
  char* pszReal = ::realpath(m_strDir.c_str(), nullptr);
  if (pszReal == nullptr) return {};
  std::string strReal = pszReal;
  std::free(pszReal);
  return strReal;
}

std::string CUserFolder::PathOf(const std::string& gbkName) const {
  const std::string strName = DiskName(gbkName);
  const std::string strDir = RealPath();
  if (strName.empty() || strDir.empty()) return {};
  return strDir == "/" ? "/" + strName : strDir + "/" + strName;
}

std::vector<CUserFolder::CEntry> CUserFolder::ListFiles(const std::string& strSuffix, int* pUnreadableNames) {
  std::vector<CEntry> arrEntries;
  if (pUnreadableNames != nullptr) *pUnreadableNames = 0;
  if (m_fdDir < 0) return arrEntries;
  const int fdList = ::dup(m_fdDir);
  if (fdList < 0) return arrEntries;
  DIR* pDir = ::fdopendir(fdList);
  if (!pDir) {
    ::close(fdList);
    return arrEntries;
  }
  ::rewinddir(pDir);
  while (const dirent* pEntry = ::readdir(pDir)) {
    const std::string strName = pEntry->d_name;
    if (strName.size() <= strSuffix.size() || strName.compare(strName.size() - strSuffix.size(), strSuffix.size(), strSuffix) != 0 ||
        IsTemporaryName(strName))
      continue;
    struct stat st {};
    if (::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    std::string gbkName;
    // A UTF-8 name is the program's own when GBK writes it; bytes that are
    // no UTF-8 but read as GBK are an old name still in GBK.
    if (IsUtf8(strName)) {
      if (!gbk::FromUtf8(strName, gbkName)) {
        if (pUnreadableNames != nullptr) ++*pUnreadableNames;
        continue;
      }
    } else if (gbk::ToUtf8(strName).find("\xEF\xBF\xBD") == std::string::npos) {
      gbkName = strName;
    } else {
      if (pUnreadableNames != nullptr) ++*pUnreadableNames;
      continue;
    }
    const long long nChanged = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    arrEntries.push_back({gbkName, static_cast<long long>(st.st_size), nChanged});
  }
  ::closedir(pDir);
  return arrEntries;
}

std::string CUserFolder::UserKey(const std::string& gbkName) {
  static constexpr std::string_view kForbidden = ":*?\"<>|";
  std::string strKey = gbkName;
  // A path separator never reaches a file name, whatever byte came before it.
  for (char& ch : strKey) {
    if (ch == '/' || ch == '\\') ch = '~';
  }
  std::size_t i = 0;
  while (i < strKey.size()) {
    const auto ch = static_cast<unsigned char>(strKey[i]);
    // The trail byte of a Chinese character may equal one of the other
    // forbidden bytes (| does); it is part of the character.
    if (i + 1 < strKey.size() && gbk::IsPair(ch, static_cast<unsigned char>(strKey[i + 1]))) {
      i += 2;
      continue;
    }
    if (kForbidden.find(static_cast<char>(ch)) != std::string_view::npos) strKey[i] = '~';
    ++i;
  }
  return strKey;
}

namespace {

bool EndsWith(const std::string& str, const std::string& strTail) {
  return str.size() > strTail.size() && str.compare(str.size() - strTail.size(), strTail.size(), strTail) == 0;
}

// Earlier versions saved the records through "<file>.XXXXXX" (mkstemp's six
// letters and digits) and the user list through "TypeName.ini.tmp"; a kill
// could leave one.
bool IsEarlierTemporaryName(const std::string& strName) {
  if (strName == "TypeName.ini.tmp") return true;
  constexpr std::size_t kRandom = 6;
  if (strName.size() <= kRandom + 1 || strName[strName.size() - kRandom - 1] != '.') return false;
  const std::string strFile = strName.substr(0, strName.size() - kRandom - 1);
  for (std::size_t i = strName.size() - kRandom; i < strName.size(); ++i) {
    if (std::isalnum(static_cast<unsigned char>(strName[i])) == 0) return false;
  }
  return strFile == "TypeName.ini" || EndsWith(strFile, ".kxen") || EndsWith(strFile, ".kxwb");
}

}  // namespace

bool CUserFolder::IsTemporaryName(const std::string& strName) {
  return EndsWith(strName, kTemporarySuffix) || IsEarlierTemporaryName(strName);
}

int CUserFolder::RemoveStaleTemporaries() {
  if (m_fdDir < 0) return 0;
  const int fdList = ::dup(m_fdDir);
  if (fdList < 0) return 0;
  DIR* pDir = ::fdopendir(fdList);
  if (!pDir) {
    ::close(fdList);
    return 0;
  }
  ::rewinddir(pDir);
  std::vector<std::string> arrStale;
  while (const dirent* pEntry = ::readdir(pDir)) {
    if (IsTemporaryName(pEntry->d_name)) arrStale.push_back(pEntry->d_name);
  }
  ::closedir(pDir);
  int nRemoved = 0;
  for (const std::string& strName : arrStale) {
    struct stat st {};
    if (::fstatat(m_fdDir, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
    if (::unlinkat(m_fdDir, strName.c_str(), 0) == 0) ++nRemoved;
  }
  return nRemoved;
}
