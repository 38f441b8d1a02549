/*
 * Reads the class server's settings into a CClassConfig that is absent, ready or refused. Find
 * picks the file, Read loads it through one descriptor and Parse takes its lines; Parse and Given
 * both end in Check, which alone grants kReady. Refuse records the reason when something fails.
 * CheckSecrets comes last, once the caller knows whether the connection string holds a password,
 * and can still withdraw a ready state.
 */
#include "CClassConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/CFileLocations.h"

namespace {

// The \r in the set lets files with Windows line ends read the same.
std::string Trim(const std::string& str) {
  const std::size_t nFirst = str.find_first_not_of(" \t\r");
  if (nFirst == std::string::npos) return {};
  const std::size_t nLast = str.find_last_not_of(" \t\r");
  return str.substr(nFirst, nLast - nFirst + 1);
}

// Well-formed UTF-8 without control characters: a name to print and send.
bool IsPlainUtf8(const std::string& str) {
  // nMore counts the continuation bytes still owed, so a name cut off inside a character fails at
  // the end.
  std::size_t nMore = 0;
  for (const char ch : str) {
    const auto b = static_cast<unsigned char>(ch);
    if (nMore > 0) {
      if ((b & 0xC0) != 0x80) return false;
      --nMore;
    } else if (b < 0x20 || b == 0x7F) {
      return false;
    } else if (b >= 0x80) {
      if (b >= 0xC2 && b <= 0xDF) {
        nMore = 1;
      } else if (b >= 0xE0 && b <= 0xEF) {
        nMore = 2;
      } else if (b >= 0xF0 && b <= 0xF4) {
        nMore = 3;
      } else {
        return false;
      }
    }
  }
  return nMore == 0;
}

}  // namespace

CClassConfig CClassConfig::Find(const CFileLocations& locations) {
  if (!locations.GetConfigDir().empty()) {
    CClassConfig config = Read(CFileLocations::Join(locations.GetConfigDir(), kFileName));
    // A refused user file is returned too: falling through to the system's file would hide the
    // user's mistake.
    if (config.GetState() != State::kNone) return config;
  }
  if (locations.GetSystemConfigDir().empty()) return {};
  return Read(CFileLocations::Join(locations.GetSystemConfigDir(), kFileName));
}

CClassConfig CClassConfig::Read(const std::string& strPath) {
  CClassConfig config;
  config.m_strPath = strPath;
  // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the S_ISREG test below then
  // turns it away.
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // Only a missing file counts as no settings. Any other error, such as EACCES, is a refusal, so
    // Find does not go on to the system's file.
    if (errno == ENOENT || errno == ENOTDIR) return CClassConfig();
    config.Refuse(std::strerror(errno));
    return config;
  }
  struct stat st {};
  std::string strText;
  bool bOk = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(kMaxBytes);
  if (bOk) {
    strText.resize(static_cast<std::size_t>(st.st_size));
    std::size_t nGot = 0;
    // read may return less than asked or be interrupted; a file that shrank since fstat ends the
    // loop early and the text is cut to what came.
    while (nGot < strText.size()) {
      const ssize_t n = ::read(fd, strText.data() + nGot, strText.size() - nGot);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      nGot += static_cast<std::size_t>(n);
    }
    strText.resize(nGot);
  }
  ::close(fd);
  if (!bOk) {
    config.Refuse("not a settings file (a regular file of at most 64 KB)");
    return config;
  }
  // What counts is who else may read it, and who may change it.
  return Parse(strText, (st.st_mode & 077) == 0, strPath);
}

CClassConfig CClassConfig::Parse(const std::string& strText, bool bPrivate, const std::string& strPath) {
  CClassConfig config;
  config.m_strPath = strPath;
  config.m_bPrivate = bPrivate;
  std::size_t nLine = 0;
  std::size_t nFrom = 0;
  while (nFrom < strText.size()) {
    std::size_t nEnd = strText.find('\n', nFrom);
    if (nEnd == std::string::npos) nEnd = strText.size();
    const std::string strLine = Trim(strText.substr(nFrom, nEnd - nFrom));
    nFrom = nEnd + 1;
    // Blank and comment lines are counted too, so the number in a message matches an editor's.
    ++nLine;
    if (strLine.empty() || strLine[0] == '#') continue;
    // The first = splits the line, so connection = host=a dbname=b keeps host=a dbname=b whole as
    // its value.
    const std::size_t nEqual = strLine.find('=');
    const std::string strKey = Trim(strLine.substr(0, nEqual));
    const std::string strValue = nEqual == std::string::npos ? std::string() : Trim(strLine.substr(nEqual + 1));
    const std::string strWhere = "line " + std::to_string(nLine) + ": ";
    // A line is never quoted back: it may be a password someone put in the wrong place.
    if (nEqual == std::string::npos) {
      config.Refuse(strWhere + "not a \"setting = value\" line");
    } else if (strKey == "connection") {
      config.m_strConnInfo = strValue;
    } else if (strKey == "class") {
      config.m_strClass = strValue;
    } else {
      config.Refuse(strWhere + "unknown setting (connection and class are known)");
    }
    if (config.m_state == State::kRefused) return config;
  }
  config.Check();
  return config;
}

void CClassConfig::Check() {
  if (m_strConnInfo.empty()) {
    Refuse("no connection = ... line");
  } else if (m_strClass.empty()) {
    Refuse("no class = ... line");
  } else if (!IsPlainUtf8(m_strClass) || m_strClass.size() > kMaxClassBytes) {
    Refuse("the class's name must be UTF-8 text of at most 200 bytes");
  } else {
    m_state = State::kReady;
  }
}

CClassConfig CClassConfig::Given(const std::string& strConnInfo, const std::string& strClass) {
  CClassConfig config;
  config.m_strPath = "the command line";
  config.m_strConnInfo = strConnInfo;
  config.m_strClass = strClass;
  config.Check();
  return config;
}

bool CClassConfig::CheckSecrets(bool bHasSecret) {
  if (m_state != State::kReady) return false;
  // Mode 0640 & 077 is 040, not zero, so Read marks such a file not private and a password in it
  // is refused here.
  if (bHasSecret && !m_bPrivate) {
    return Refuse("holds a password but others may read it: make it the owner's alone (chmod 600)");
  }
  return true;
}

bool CClassConfig::Refuse(const std::string& strWhy) {
  m_state = State::kRefused;
  // m_strPath must be set before this, as the message starts with it.
  m_strProblem = m_strPath + ": " + strWhy;
  return false;
}
