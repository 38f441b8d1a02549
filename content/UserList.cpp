#include "UserList.h"

#include "platform/core/CFileSystem.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

namespace userlist {

std::vector<std::string> ParseNames(const std::string& strBytes) {
  std::vector<std::string> arrNames;
  std::size_t nPos = 0;
  while (nPos < strBytes.size()) {
    std::size_t nLength = static_cast<unsigned char>(strBytes[nPos]);
    if (nPos + 1 + nLength > strBytes.size()) break;
    arrNames.push_back(strBytes.substr(nPos + 1, nLength));
    nPos += nLength + 1;
  }
  return arrNames;
}

std::string FormatNames(const std::vector<std::string>& arrNames) {
  std::string strBytes;
  for (const std::string& strName : arrNames) {
    // WriteNames refuses a name the length byte cannot hold; none is ever cut.
    const std::string strRecord = strName.substr(0, kMaxStoredBytes);
    strBytes.push_back(static_cast<char>(static_cast<unsigned char>(strRecord.size())));
    strBytes += strRecord;
  }
  return strBytes;
}

bool ReadNames(const std::string& strFile, std::vector<std::string>& arrNames) {
  arrNames.clear();
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return false;
  CUserFolder folder(strDir);
  std::string strBytes;
  CUserFolder::ReadResult result = folder.Read(strName, kMaxListBytes, strBytes);
  if (result == CUserFolder::ReadResult::kMissing) {
    // A first run: the list starts empty.
    return folder.CreateEmpty(strName);
  }
  if (result != CUserFolder::ReadResult::kRead) return false;
  arrNames = ParseNames(strBytes);
  return true;
}

bool WriteNames(const std::string& strFile, const std::vector<std::string>& arrNames) {
  for (const std::string& strName : arrNames) {
    if (strName.size() > kMaxStoredBytes) return false;
  }
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return false;
  return CUserFolder(strDir).Replace(strName, FormatNames(arrNames));
}

std::string MakeUserKey(const std::string& strName) {
  static constexpr std::string_view kForbidden = ":*?\"<>|";
  std::string strKey = strName;
  // A path separator never reaches a file name, whatever byte came before it.
  for (char& ch : strKey) {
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
  if (!choice.m_bKnown && !strKey.empty() && strKey.size() <= kMaxNameBytes) {
    choice.m_arrNames.push_back(strKey);
    choice.m_bAdded = true;
  }
  return choice;
}

}  // namespace userlist
