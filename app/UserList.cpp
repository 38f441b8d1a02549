/*
 * Keeps the list of user names in a small binary file and decides whether a name is known or new.
 * Reading goes through ParseNames and writing through FormatNames, which must agree on the record
 * layout. Choose works on values alone and touches no file, so it can be applied to a list from
 * disk or to one held in memory. It expects a key already made by MakeUserKey.
 */
#include "UserList.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace userlist {

// Each record is one length byte followed by that many bytes: 3 "Bob" 2 "Li" gives Bob and Li. A
// zero length gives an empty name.
std::vector<std::string> ParseNames(const std::string& strBytes) {
  std::vector<std::string> arrNames;
  std::size_t nPos = 0;
  while (nPos < strBytes.size()) {
    // Without the unsigned cast, a length above 127 could turn negative and become a huge size.
    std::size_t nLength = static_cast<unsigned char>(strBytes[nPos]);
    // A record cut short at the end is dropped; the whole ones before it are kept.
    if (nPos + 1 + nLength > strBytes.size()) break;
    arrNames.push_back(strBytes.substr(nPos + 1, nLength));
    nPos += nLength + 1;
  }
  return arrNames;
}

std::string FormatNames(const std::vector<std::string>& arrNames) {
  std::string strBytes;
  for (const std::string& strName : arrNames) {
    // Every name the program keeps is far below the one-byte limit.
    std::string strRecord = strName.substr(0, 254);
    strBytes.push_back(static_cast<char>(strRecord.size()));
    strBytes += strRecord;
  }
  return strBytes;
}

bool ReadNames(const std::string& strName, std::vector<std::string>& arrNames) {
  // Cleared first, so a failed read leaves the caller an empty list and not stale names.
  arrNames.clear();
  const std::string strPath = filesystem_paths::UserFilePath(strName);
  int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // A first run: the list starts empty.
    fd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  }
  if (fd < 0) return false;
  std::string strBytes;
  char buffer[4096];
  bool bOk = true;
  for (;;) {
    ssize_t nRead = ::read(fd, buffer, sizeof buffer);
    if (nRead < 0 && errno == EINTR) continue;
    if (nRead < 0) bOk = false;
    if (nRead <= 0) break;
    strBytes.append(buffer, static_cast<std::size_t>(nRead));
  }
  ::close(fd);
  if (!bOk) return false;
  arrNames = ParseNames(strBytes);
  return true;
}

bool WriteNames(const std::string& strName, const std::vector<std::string>& arrNames) {
  const std::string strPath = filesystem_paths::UserFilePath(strName);
  // The temporary file sits beside the list, since rename replaces a file in one step only within
  // one file system.
  const std::string strTemp = strPath + ".tmp";
  const std::string strBytes = FormatNames(arrNames);
  int fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool bOk = true;
  std::size_t nDone = 0;
  while (bOk && nDone < strBytes.size()) {
    ssize_t nWritten = ::write(fd, strBytes.data() + nDone, strBytes.size() - nDone);
    if (nWritten < 0 && errno == EINTR) continue;
    // A write that makes no progress counts as a failure; otherwise the loop could run forever.
    if (nWritten <= 0) bOk = false;
    else nDone += static_cast<std::size_t>(nWritten);
  }
  // On disk before the rename, so a crash leaves either list whole.
  if (bOk && ::fsync(fd) != 0) bOk = false;
  if (::close(fd) != 0) bOk = false;
  if (bOk && std::rename(strTemp.c_str(), strPath.c_str()) != 0) bOk = false;
  if (!bOk) std::remove(strTemp.c_str());
  return bOk;
}

// Replaces bytes one for one, so the key is as long as the name: "a:b/c" becomes "a~b~c".
// Different names can therefore share a key.
std::string MakeUserKey(const std::string& strName) {
  static constexpr std::string_view kForbidden = ":*?\"<>|";
  std::string strKey = strName;
  // A path separator never reaches a file name, whatever byte came before it.
  for (char& ch : strKey) {
    // A backslash can also be a GBK trail byte, and is replaced there too. The tilde is itself a
    // valid trail byte, so the pair stays a pair and the scan below keeps in step.
    if (ch == '/' || ch == '\\') ch = '~';
  }
  std::size_t i = 0;
  while (i < strKey.size()) {
    unsigned char ch = static_cast<unsigned char>(strKey[i]);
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

Choice Choose(const std::vector<std::string>& arrNames, const std::string& strKey) {
  Choice choice;
  choice.m_arrNames = arrNames;
  for (const std::string& strName : arrNames) {
    if (strName == strKey) choice.m_bKnown = true;
  }
  // An empty or overlong key is neither known nor added, and the list comes back unchanged.
  if (!choice.m_bKnown && !strKey.empty() && strKey.size() <= kMaxNameBytes) {
    choice.m_arrNames.push_back(strKey);
    choice.m_bAdded = true;
  }
  return choice;
}

}  // namespace userlist
