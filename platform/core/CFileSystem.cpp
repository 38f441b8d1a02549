#include "CFileSystem.h"

#include <dirent.h>
#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "CFileFault.h"

namespace filesystem_paths {

namespace {

// Set once by the runner at start-up, like the working folder of a process.
CFileLocations& Locations() {
  static CFileLocations s_locations;
  return s_locations;
}

const std::string& ContentDir() { return Locations().GetContentDir(); }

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
  if (name == "..") return name;
  DIR* pDir = opendir(dir.empty() ? "." : dir.c_str());
  if (!pDir) return name;
  std::string found;
  while (dirent* pEntry = readdir(pDir)) {
    if (name == pEntry->d_name) {
      found = name;
      break;
    }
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

std::string UserFilePath(const std::string& strName) {
  if (strName.find('/') != std::string::npos) return strName;
  return CFileLocations::Join(Locations().GetUserDir(), strName);
}

std::string RuntimeFilePath(const std::string& strName) {
  return CFileLocations::Join(Locations().GetRuntimeDir(), strName);
}

std::string ResolveContentPath(const std::string& winPath) {
  std::string path = ContentDir();
  bool bAbsolute = path.empty() && !winPath.empty() && winPath[0] == '/';
  if (bAbsolute) path = "/";
  for (const std::string& part : SplitComponents(winPath)) {
    std::string real = MatchInDir(path, part);
    if (!path.empty() && path.back() != '/') path += '/';
    path += real;
  }
  return path;
}

std::string ReadContentFile(const std::string& winPath) {
  std::string path = ResolveContentPath(winPath);
  errno = 0;
  std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f) throw CFileFault(path.empty() ? CFileFault::Cause::kBadPath : CauseOf(errno), winPath);
  std::string data;
  char buf[65536];
  for (;;) {
    std::size_t n = std::fread(buf, 1, sizeof buf, f);
    data.append(buf, n);
    if (n < sizeof buf) break;
  }
  bool bFailed = std::ferror(f) != 0;
  int nErr = errno;
  std::fclose(f);
  // Reading a directory fails here on Linux; the platform calls that access denied.
  if (bFailed) throw CFileFault(nErr == EISDIR ? CFileFault::Cause::kAccessDenied : CauseOf(nErr), winPath);
  return data;
}

}  // namespace filesystem_paths
