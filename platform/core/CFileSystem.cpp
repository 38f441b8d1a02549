/*
 * Turns the program's file names into system paths and reads whole content files. Every function
 * works from one shared set of folders, so these must be set before paths are asked for. A content
 * name is split into components, each is converted from GBK to UTF-8 and matched against the real
 * folder entries, and the path found is opened and read. User and run-time names skip that
 * matching. Failed reads are thrown as CFileFault, carrying the name as the caller gave it.
 */
#include "CFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "CFileFault.h"
#include "CGbk.h"

namespace filesystem_paths {

namespace {

// Set once by the runner at start-up, like the working folder of a process.
CFileLocations& Locations() {
  // Built on first use, so it is ready even for a call made during static initialization.
  static CFileLocations s_locations;
  return s_locations;
}

const std::string& ContentDir() { return Locations().GetContentDir(); }

// Empty and "." components are dropped and ".." is kept: ".\Class\\Class11.kxt" gives "Class" and
// "Class11.kxt".
std::vector<std::string> SplitComponents(const std::string& winPath) {
  std::vector<std::string> arr;
  std::string cur;
  for (char c : winPath) {
    if (c == '\\' || c == '/') {
      if (!cur.empty() && cur != ".") arr.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty() && cur != ".") arr.push_back(cur);
  return arr;
}

// The entry of dir spelt like name but for case; an exact spelling wins.
std::string MatchInDir(const std::string& dir, const std::string& name) {
  // A step to the parent folder needs no search.
  if (name == "..") return name;
  DIR* pDir = opendir(dir.empty() ? "." : dir.c_str());
  // A folder that cannot be listed leaves the name as written, so the error shows up later, when
  // the file is opened.
  if (!pDir) return name;
  std::string found;
  while (dirent* pEntry = readdir(pDir)) {
    if (name == pEntry->d_name) {
      found = name;
      break;
    }
    // The first match that differs in case is remembered, but the scan goes on, as an exact one
    // may still follow.
    if (found.empty() && strcasecmp(name.c_str(), pEntry->d_name) == 0) found = pEntry->d_name;
  }
  closedir(pDir);
  return found.empty() ? name : found;
}

CFileFault::Cause CauseOf(int nErr) {
  switch (nErr) {
    case ENOENT:
      return CFileFault::Cause::kNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return CFileFault::Cause::kAccessDenied;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
      return CFileFault::Cause::kBadPath;
    case ENOSPC:
      return CFileFault::Cause::kDiskFull;
    default:
      return CFileFault::Cause::kGeneric;
  }
}

}  // namespace

void SetLocations(const CFileLocations& locations) { Locations() = locations; }

const CFileLocations& GetLocations() { return Locations(); }

void SetContentDir(const std::string& dir) { Locations().SetContentDir(dir); }

const std::string& GetContentDir() { return ContentDir(); }

void SetUserDir(const std::string& dir) { Locations().SetUserDir(dir); }

std::string SystemName(const std::string& gbkName) {
  std::string strOut;
  strOut.reserve(gbkName.size() * 3 / 2);
  for (std::size_t i = 0; i < gbkName.size();) {
    const auto b = static_cast<unsigned char>(gbkName[i]);
    // A lead byte at the very end has no partner and is decoded alone.
    const bool bPair = gbk::IsLeadByte(b) && i + 1 < gbkName.size();
    const char32_t cp = bPair ? gbk::DecodeChar(b, static_cast<unsigned char>(gbkName[i + 1])) : gbk::DecodeChar(b, 0);
    // An undecodable byte is copied and the scan moves on by one, not two, so the byte after it
    // gets its own chance to begin a character.
    if (cp == 0xFFFD) {
      strOut += static_cast<char>(b);
      ++i;
      continue;
    }
    const std::size_t nLength = bPair ? 2 : 1;
    strOut += gbk::ToUtf8(std::string_view(gbkName).substr(i, nLength));
    i += nLength;
  }
  return strOut;
}

bool LocateUserFile(const std::string& strFile, std::string& strDir, std::string& strName) {
  const std::size_t nSlash = strFile.find_last_of('/');
  if (nSlash == std::string::npos) {
    strDir = Locations().GetUserDir();
    strName = strFile;
    return true;
  }
  // A relative name with a slash in it, such as "a/b.ini", is refused; "/a/b.ini" gives "/a" and
  // "b.ini".
  if (strFile[0] != '/') return false;
  strDir = nSlash == 0 ? std::string("/") : strFile.substr(0, nSlash);
  strName = strFile.substr(nSlash + 1);
  return true;
}

std::string RuntimeFilePath(const std::string& strName) {
  return CFileLocations::Join(Locations().GetRuntimeDir(), SystemName(strName));
}

std::string ResolveContentPath(const std::string& winPath) {
  std::string path = ContentDir();
  // A leading slash means the root only when no content folder is set. Otherwise the split drops
  // it and the path is joined to the content folder.
  bool bAbsolute = path.empty() && !winPath.empty() && winPath[0] == '/';
  if (bAbsolute) path = "/";
  for (const std::string& part : SplitComponents(winPath)) {
    // Each component is looked up in the folder resolved so far, so the order matters: a wrong
    // match early on would send the rest astray.
    std::string real = MatchInDir(path, SystemName(part));
    if (!path.empty() && path.back() != '/') path += '/';
    path += real;
  }
  return path;
}

std::string ReadContentFile(const std::string& winPath) {
  std::string path = ResolveContentPath(winPath);
  // The path is empty when there is no content folder and the name has no usable component, as
  // with "" or ".".
  if (path.empty()) throw CFileFault(CFileFault::Cause::kBadPath, winPath);
  // Non-blocking, so that a pipe in the file's place cannot stop the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw CFileFault(CauseOf(errno), winPath);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // The platform calls opening a folder as a file access denied.
    throw CFileFault(CFileFault::Cause::kAccessDenied, winPath);
  }
  std::string data;
  char buf[65536];
  int nErr = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the read before any data came, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    // Saved at once, because close may overwrite errno.
    if (n < 0) nErr = errno;
    if (n <= 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Data read before an error is discarded; the caller gets the whole file or an exception.
  if (nErr != 0) throw CFileFault(nErr == EISDIR ? CFileFault::Cause::kAccessDenied : CauseOf(nErr), winPath);
  return data;
}

}  // namespace filesystem_paths
