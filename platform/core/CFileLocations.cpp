/*
 * Decides which folders the program reads from and writes to, and gets the user folder ready.
 * InputsOfProcess gathers the executable's path, the options and the environment into one Inputs;
 * Choose then works on those strings alone, without asking the system, so equal inputs give equal
 * folders. The options are applied last, over whatever the layout gave. Choose does not fail when
 * it finds no user folder: it records the reason, and PrepareUserDir reports it before creating
 * anything.
 */
#include "CFileLocations.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

CFileLocations::CFileLocations(std::string strContentDir, std::string strUserDir, std::string strRuntimeDir)
    : m_strContentDir(TrimSlashes(strContentDir)),
      m_strUserDir(TrimSlashes(strUserDir)),
      m_strRuntimeDir(TrimSlashes(strRuntimeDir)) {}

// Drops trailing slashes but keeps a lone "/", so the root does not turn into the empty string,
// which means the working folder.
std::string CFileLocations::TrimSlashes(const std::string& strDir) {
  std::string str = strDir;
  while (str.size() > 1 && str.back() == '/') str.pop_back();
  return str;
}

// "/usr/bin/x" gives "/usr/bin", "/x" gives "/", and a name without a slash gives the empty
// string.
std::string CFileLocations::ParentOf(const std::string& strPath) {
  const std::size_t nSlash = strPath.find_last_of('/');
  if (nSlash == std::string::npos) return {};
  return nSlash == 0 ? std::string("/") : strPath.substr(0, nSlash);
}

std::string CFileLocations::Join(const std::string& strDir, const std::string& strName) {
  if (strDir.empty()) return strName;
  return strDir.back() == '/' ? strDir + strName : strDir + '/' + strName;
}

// Compares the whole last component: "/opt/bin/x" counts as installed, "/opt/bin2/x" does not. An
// unknown (empty) path does not either, so it gets the build tree layout.
bool CFileLocations::IsInstalledExecutable(const std::string& strExecutable) {
  const std::string strDir = ParentOf(strExecutable);
  const std::size_t nSlash = strDir.find_last_of('/');
  const std::string strLast = nSlash == std::string::npos ? strDir : strDir.substr(nSlash + 1);
  return strLast == "bin";
}

namespace {

// The absolute path of the running program, symbolic links resolved; empty
// when the system does not say.
std::string ExecutablePath() {
  char szPath[4096];
  const ssize_t n = ::readlink("/proc/self/exe", szPath, sizeof szPath - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero, so the length comes from its result.
  return std::string(szPath, static_cast<std::size_t>(n));
}

std::string EnvValue(const char* pszName) {
  const char* psz = std::getenv(pszName);
  return psz ? psz : "";
}

// HOME, or the password entry's home when HOME is unset or empty.
std::string HomeFolder() {
  std::string strHome = EnvValue("HOME");
  if (!strHome.empty()) return strHome;
  struct passwd pw {};
  struct passwd* pFound = nullptr;
  char buffer[4096];
  // getpwuid_r also returns 0 when there is no such entry, leaving pFound null. pw_dir points into
  // the local buffer, so it is copied here.
  if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &pFound) == 0 && pFound && pFound->pw_dir)
    strHome = pFound->pw_dir;
  return strHome;
}

}  // namespace

CFileLocations::Inputs CFileLocations::InputsOfProcess(const std::string& strContentOption,
                                                       const std::string& strDataOption) {
  Inputs in;
  in.m_strExecutable = ExecutablePath();
  in.m_strContentOption = strContentOption;
  in.m_strDataOption = strDataOption;
  in.m_strXdgDataHome = EnvValue("XDG_DATA_HOME");
  in.m_strXdgCacheHome = EnvValue("XDG_CACHE_HOME");
  in.m_strHome = HomeFolder();
  return in;
}

CFileLocations CFileLocations::Choose(const Inputs& inputs) {
  CFileLocations loc;
  const std::string strExeDir = ParentOf(inputs.m_strExecutable);
  if (IsInstalledExecutable(inputs.m_strExecutable)) {
    // For "/usr/bin/dactyra" the folder is "/usr/bin", its parent "/usr", and the result
    // "/usr/share/dactyra".
    const std::string strShare = Join(ParentOf(strExeDir), std::string("share/") + kAppFolder);
    loc.m_strContentDir = strShare;
    loc.m_strRuntimeDir = strShare;
    // Relative values of XDG_DATA_HOME are to be ignored, as the base
    // directory rules say.
    if (!inputs.m_strXdgDataHome.empty() && inputs.m_strXdgDataHome[0] == '/') {
      loc.m_strUserDir = Join(TrimSlashes(inputs.m_strXdgDataHome), kAppFolder);
    } else if (!inputs.m_strHome.empty() && inputs.m_strHome[0] == '/') {
      loc.m_strUserDir = Join(TrimSlashes(inputs.m_strHome), std::string(".local/share/") + kAppFolder);
    } else {
      // The user folder stays empty here, which would otherwise read as the working folder; the
      // flag tells the two apart.
      loc.m_bUserDirKnown = false;
      loc.m_strUnknownWhy = inputs.m_strHome.empty() ? "HOME is not set"
                                                     : "HOME is not an absolute path (" + inputs.m_strHome + ")";
    }
  } else {
    loc.m_strContentDir = strExeDir;
  }
  if (!inputs.m_strXdgCacheHome.empty() && inputs.m_strXdgCacheHome[0] == '/') {
    loc.m_strCacheDir = Join(TrimSlashes(inputs.m_strXdgCacheHome), kAppFolder);
  } else if (!inputs.m_strHome.empty() && inputs.m_strHome[0] == '/') {
    loc.m_strCacheDir = Join(TrimSlashes(inputs.m_strHome), std::string(".cache/") + kAppFolder);
  }
  if (!inputs.m_strContentOption.empty()) loc.m_strContentDir = TrimSlashes(inputs.m_strContentOption);
  // A folder given by option also settles the case where the environment gave none, so the flag
  // and the reason are reset with it.
  if (!inputs.m_strDataOption.empty()) {
    loc.m_strUserDir = TrimSlashes(inputs.m_strDataOption);
    loc.m_bUserDirKnown = true;
    loc.m_strUnknownWhy.clear();
  }
  return loc;
}

std::string CFileLocations::UnknownUserDirReason() const {
  return "no folder for user files: " + (m_strUnknownWhy.empty() ? std::string("HOME is not set") : m_strUnknownWhy) +
         "; set it, or XDG_DATA_HOME, or use --data DIR";
}

bool CFileLocations::PrepareUserDir(std::string& strProblem) const {
  if (!m_bUserDirKnown) {
    strProblem = UnknownUserDirReason();
    return false;
  }
  std::string strShown = m_strUserDir;
  // Only the message uses strShown: it names the real working folder instead of an empty string.
  if (strShown.empty()) {
    char szCwd[4096];
    strShown = ::getcwd(szCwd, sizeof szCwd) ? szCwd : ".";
  }
  const std::string strDir = m_strUserDir.empty() ? std::string(".") : m_strUserDir;
  // Each missing folder on the way is made private, as the user folder itself is.
  std::size_t nFrom = strDir[0] == '/' ? 1 : 0;
  int nErr = 0;
  // Makes one level per round: "/a/b" tries "/a", then "/a/b". The search starts after a leading
  // slash, since the part before it would be empty. EEXIST is the normal case for levels already
  // there.
  while (nErr == 0) {
    const std::size_t nSlash = strDir.find('/', nFrom);
    const std::string strPart = strDir.substr(0, nSlash);
    if (::mkdir(strPart.c_str(), 0700) != 0 && errno != EEXIST) nErr = errno;
    if (nSlash == std::string::npos) break;
    nFrom = nSlash + 1;
  }
  struct stat st {};
  // mkdir reports EEXIST for a plain file too, so the type is checked separately. Each check runs
  // only while nErr is 0, so the first error is the one reported.
  if (nErr == 0 && ::stat(strDir.c_str(), &st) != 0) nErr = errno;
  if (nErr == 0 && !S_ISDIR(st.st_mode)) nErr = ENOTDIR;
  // Making a file in a folder takes both write and search permission on it.
  if (nErr == 0 && ::access(strDir.c_str(), W_OK | X_OK) != 0) nErr = errno;
  if (nErr == 0) return true;
  strProblem = "cannot use the folder for user files " + strShown + ": " + std::strerror(nErr);
  return false;
}
