/*
 * Keeps the list of user names as length-prefixed records in one file. A login goes through
 * AddToList: the file's bytes are parsed into names, the key is looked up and perhaps appended,
 * and the result is formatted again and compared with the bytes read, to decide whether to write.
 * ParseNames and FormatNames must therefore stay exact inverses for whole records, or an unchanged
 * list would be rewritten at a login.
 */
#include "UserList.h"

#include "platform/core/CFileSystem.h"
#include "platform/core/CUserFolder.h"

namespace userlist {

std::vector<std::string> ParseNames(const std::string& strBytes) {
  std::vector<std::string> arrNames;
  std::size_t nPos = 0;
  while (nPos < strBytes.size()) {
    // Without the unsigned cast, a length of 128 or more could turn negative and become a huge
    // size.
    std::size_t nLength = static_cast<unsigned char>(strBytes[nPos]);
    // For the bytes 2 'A' 'B' 5 'C', the second record starts at 3 and would need 9 bytes of the 5
    // present, so only "AB" is kept.
    if (nPos + 1 + nLength > strBytes.size()) break;
    arrNames.push_back(strBytes.substr(nPos + 1, nLength));
    // The extra 1 skips the length byte, so even a zero length, stored as an empty name, moves the
    // loop on.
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

namespace {

// The list file's bytes; a missing file is created empty.
bool ReadListBytes(const std::string& strFile, std::string& strBytes) {
  strBytes.clear();
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return false;
  CUserFolder folder(strDir);
  CUserFolder::ReadResult result = folder.Read(strName, kMaxListBytes, strBytes);
  if (result == CUserFolder::ReadResult::kMissing) {
    // A first run: the list starts empty.
    return folder.CreateEmpty(strName);
  }
  return result == CUserFolder::ReadResult::kRead;
}

}  // namespace

bool ReadNames(const std::string& strFile, std::vector<std::string>& arrNames) {
  arrNames.clear();
  std::string strBytes;
  if (!ReadListBytes(strFile, strBytes)) return false;
  arrNames = ParseNames(strBytes);
  return true;
}

Update AddToList(const std::string& strFile, const std::string& strKey, Choice& choice, int& nError) {
  nError = 0;
  std::string strBytes;
  if (!ReadListBytes(strFile, strBytes)) {
    choice = Choice{};
    return Update::kReadFailed;
  }
  // Parsing drops a cut-short tail, so the formatted list is then shorter than strBytes and gets
  // written even when the key was known.
  choice = Choose(ParseNames(strBytes), strKey);
  // A list that says what it should is left as it is.
  if (FormatNames(choice.m_arrNames) == strBytes) return Update::kUnchanged;
  return WriteNames(strFile, choice.m_arrNames, &nError) ? Update::kWritten : Update::kWriteFailed;
}

bool WriteNames(const std::string& strFile, const std::vector<std::string>& arrNames, int* pnError) {
  if (pnError) *pnError = 0;
  // Checked before the file is touched; *pnError stays 0, as no system call failed.
  for (const std::string& strName : arrNames) {
    if (strName.size() > kMaxStoredBytes) return false;
  }
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return false;
  CUserFolder folder(strDir);
  if (folder.Replace(strName, FormatNames(arrNames))) return true;
  if (pnError) *pnError = folder.LastError();
  return false;
}

std::string MakeUserKey(const std::string& strName) { return CUserFolder::UserKey(strName); }

Choice Choose(const std::vector<std::string>& arrNames, const std::string& strKey) {
  Choice choice;
  choice.m_arrNames = arrNames;
  for (const std::string& strName : arrNames) {
    if (strName == strKey) choice.m_bKnown = true;
  }
  // An empty or overlong key that is not listed leaves both flags false and the list as it was; a
  // listed key longer than kMaxNameBytes still counts as known.
  if (!choice.m_bKnown && !strKey.empty() && strKey.size() <= kMaxNameBytes) {
    choice.m_arrNames.push_back(strKey);
    choice.m_bAdded = true;
  }
  return choice;
}

}  // namespace userlist
