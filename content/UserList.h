#pragma once
// The list of known users, "TypeName.ini": records of one length byte and
// that many name bytes (GBK), back to back, oldest first, with no header.
// And the rules that turn a typed name into a user key and a user file name.
#include <string>
#include <vector>

namespace userlist {

constexpr const char* kListFile = "TypeName.ini";
constexpr std::size_t kMaxNameBytes = 20;
// What one length byte can say; a hand-edited list may hold names that long.
constexpr std::size_t kMaxStoredBytes = 255;
// More than any list of names can need; a larger file is read up to here.
constexpr std::size_t kMaxListBytes = 16u << 20;

// Parses list bytes. A record whose length runs past the end ends the list
// there: the names before it are kept.
std::vector<std::string> ParseNames(const std::string& strBytes);
std::string FormatNames(const std::vector<std::string>& arrNames);

// The list file by its name in the user folder (or a path of its own).
// Reads the list file; a missing file is created empty. False when the file
// can be neither read nor created (the list is then empty).
bool ReadNames(const std::string& strName, std::vector<std::string>& arrNames);
// Replaces the list file as a whole: the names go to a temporary file beside
// it, which is then renamed over it, so a failure leaves the old list as it
// was. False on any failure, and for a name longer than kMaxStoredBytes,
// which the file cannot hold.
// pnError: the system error of a failed save (ENOSPC on a full disk).
bool WriteNames(const std::string& strName, const std::vector<std::string>& arrNames, int* pnError = nullptr);

// The name with every / \ : * ? " < > | turned into "~", so it can stem a
// file name (CUserFolder::UserKey).
std::string MakeUserKey(const std::string& strName);

// What choosing a user name means for the list.
struct Choice {
  std::vector<std::string> m_arrNames;  // the list to write back
  bool m_bKnown = false;                // the key was in the list already
  bool m_bAdded = false;                // the key was appended as a new user
};
// strKey: the user key. A key already listed (byte for byte) is chosen; a key
// of 1 to kMaxNameBytes bytes that is not listed is appended.
Choice Choose(const std::vector<std::string>& arrNames, const std::string& strKey);

// What logging a user in did to the list file.
enum class Update { kWritten, kUnchanged, kReadFailed, kWriteFailed };
// Logs strKey in against the list as it is on disk now, not as it was when
// the name dialog read it (another program may have added users since):
// reads the list, adds the key when it is missing and writes the list back
// when that changed it, or when a cut-short record is to be dropped. The
// choice is made from the list read; on kReadFailed it is empty and the
// file is left alone, since a list that cannot be read cannot be added to.
// nError: the system error of a failed write.
Update AddToList(const std::string& strFile, const std::string& strKey, Choice& choice, int& nError);

}  // namespace userlist
