/*
 * Keeps the learner's texts as files in one folder of the user directory, in the normalised UTF-8
 * that Prepare makes of the bytes brought in. An import reads a file, prepares it and passes it to
 * Keep, which returns an equal text already there or saves the new one under a free name. List
 * sorts the folder's files by language and keeps an index file, so that only new or changed files
 * are read and prepared again. Each operation opens the folder afresh from the user directory, so
 * the index file is the only memory between listings.
 */
#include "CTextLibrary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "CTextNormaliser.h"
#include "TextLines.h"
#include "TextNames.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr std::size_t kMaxIndexBytes = 4 * 1024 * 1024;
constexpr int kMaxSameNames = 999;
// These words are stored in the index. If one changes, unchanged texts indexed under the old word
// match neither language and drop out of both lists.
constexpr const char* kEnglish = "en";
constexpr const char* kChinese = "zh";
constexpr const char* kRefused = "refused ";

CTextLibrary::Fault FaultOf(CTextDecoder::Fault fault) {
  switch (fault) {
    case CTextDecoder::Fault::kNone: return CTextLibrary::Fault::kNone;
    case CTextDecoder::Fault::kBinary: return CTextLibrary::Fault::kBinary;
    case CTextDecoder::Fault::kUnknownEncoding: return CTextLibrary::Fault::kUnknownEncoding;
  }
  // Reached only by a value outside the enumeration. With no default case above, a compiler can
  // warn when a new fault is not handled.
  return CTextLibrary::Fault::kUnknownEncoding;
}

// A name no longer than the suffix is returned whole, so a title is empty only when the name is.
std::string TitleOf(const std::string& gbkName) {
  const std::string strSuffix = textnames::kSuffix;
  return gbkName.size() > strSuffix.size() ? gbkName.substr(0, gbkName.size() - strSuffix.size()) : gbkName;
}

// The file's name without its folder and its last extension, as the program names things (GBK).
std::string StemOfPath(const std::string& strPath) {
  std::string strName = strPath.substr(strPath.find_last_of('/') + 1);
  // Only the last extension goes: "notes.tar.gz" gives "notes.tar". A dot in first place is no
  // extension, so ".notes" stays whole.
  const std::size_t nDot = strName.find_last_of('.');
  if (nDot != std::string::npos && nDot > 0) strName.erase(nDot);
  std::string gbkName;
  gbk::FromUtf8(strName, gbkName);
  return gbkName;
}

}  // namespace

void CTextLibrary::RemoveStaleTemporaries() {
  CUserFolder root(m_strUserDir);
  CUserFolder folder(root, kFolderName, false);
  folder.RemoveStaleTemporaries();
}

CTextLibrary::CPrepared CTextLibrary::Prepare(std::string_view bytes) {
  CPrepared text;
  if (bytes.size() > kMaxBytes) {
    text.m_fault = Fault::kTooLarge;
    return text;
  }
  const CTextDecoder::CResult decoded = CTextDecoder::Decode(bytes);
  text.m_encoding = decoded.m_encoding;
  text.m_fault = FaultOf(decoded.m_fault);
  if (text.m_fault != Fault::kNone) return text;
  text.m_bEnglish = !CTextNormaliser::IsChinese(decoded.m_text);
  text.m_strUtf8 = CTextNormaliser::Normalise(decoded.m_text, text.m_bEnglish);
  // Measured again because the text can grow: a Chinese character of two bytes in GBK takes three
  // in UTF-8, so input within the limit may come out over it.
  if (text.m_strUtf8.size() > kMaxBytes) {
    text.m_fault = Fault::kTooLarge;
  } else if (CTextNormaliser::CountCharacters(text.m_strUtf8) < kMinCharacters) {
    text.m_fault = Fault::kTooShort;
  }
  if (text.m_fault != Fault::kNone) text.m_strUtf8.clear();
  return text;
}

// Tries the bare stem, then "stem (2)", "stem (3)" and so on up to kMaxSameNames. An empty result
// means all are taken, which Keep reports as not saved.
std::string CTextLibrary::FreeName(CUserFolder& folder, const std::string& gbkStem) {
  for (int n = 1; n <= kMaxSameNames; ++n) {
    const std::string strName = gbkStem + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + textnames::kSuffix;
    if (!folder.Exists(strName)) return strName;
  }
  return {};
}

CTextLibrary::Fault CTextLibrary::Keep(const CPrepared& text, const std::string& gbkTitle, CText& kept, bool& bExisting) {
  bExisting = false;
  if (text.m_fault != Fault::kNone) return text.m_fault;
  CUserFolder root(m_strUserDir);
  CUserFolder folder(root, kFolderName, true);
  if (!folder.IsOpen()) return Fault::kNotSaved;
  // The same text twice is the one text.
  for (const CUserFolder::CEntry& entry : folder.ListFiles(textnames::kSuffix)) {
    // Equal texts have equal sizes, so comparing sizes first spares reading most other files.
    if (entry.m_nSize != static_cast<long long>(text.m_strUtf8.size())) continue;
    std::string strOld;
    if (folder.Read(entry.m_gbkName, kMaxBytes + 1, strOld) != CUserFolder::ReadResult::kRead || strOld != text.m_strUtf8)
      continue;
    kept = {entry.m_gbkName, TitleOf(entry.m_gbkName), text.m_bEnglish};
    bExisting = true;
    return Fault::kNone;
  }
  const std::string strName = FreeName(folder, textnames::SafeStem(gbkTitle));
  if (strName.empty() || !folder.Replace(strName, text.m_strUtf8)) return Fault::kNotSaved;
  kept = {strName, TitleOf(strName), text.m_bEnglish};
  return Fault::kNone;
}

CTextLibrary::Fault CTextLibrary::ImportFile(const std::string& strPath, CText& kept, bool& bExisting,
                                             CPrepared* pPrepared) {
  bExisting = false;
  // Not blocking, so that a pipe named by mistake cannot stop the import.
  const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fault::kUnreadable;
  struct stat st {};
  std::string bytes;
  // A folder, pipe or device opens without error but is refused here as unreadable.
  bool bRead = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (bRead && static_cast<unsigned long long>(st.st_size) > kMaxBytes) {
    ::close(fd);
    return Fault::kTooLarge;
  }
  char buffer[65536];
  // The size was checked above, but the file may grow while it is read. The loop stops at the
  // first block that passes kMaxBytes, and Prepare then refuses the text as too large.
  while (bRead && bytes.size() <= kMaxBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) bRead = false;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!bRead) return Fault::kUnreadable;
  const CPrepared text = Prepare(bytes);
  // Handed over before Keep, so the caller learns the encoding and the fault even when the text is
  // refused or cannot be saved.
  if (pPrepared != nullptr) *pPrepared = text;
  return Keep(text, StemOfPath(strPath), kept, bExisting);
}

CTextLibrary::Index CTextLibrary::ReadIndex(CUserFolder& folder) {
  Index index;
  std::string strText;
  if (folder.Read(kIndexName, kMaxIndexBytes, strText) != CUserFolder::ReadResult::kRead) return index;
  textlines::ForEach(strText, [&](std::string_view line) {
    // name (hex) TAB size TAB time of change TAB state
    const std::string strLine(line);
    // For "6162", 5, 9 and "en" joined by tabs, the tabs are at 4, 6 and 8. Each search starts
    // only if the one before succeeded, so a line with fewer than three tabs is skipped and its
    // file simply examined again.
    const std::size_t t1 = strLine.find('\t');
    const std::size_t t2 = t1 == std::string::npos ? t1 : strLine.find('\t', t1 + 1);
    const std::size_t t3 = t2 == std::string::npos ? t2 : strLine.find('\t', t2 + 1);
    if (t3 == std::string::npos) return;
    std::string gbkName;
    CIndexEntry entry;
    char* pEnd = nullptr;
    entry.m_nSize = std::strtoll(strLine.c_str() + t1 + 1, &pEnd, 10);
    entry.m_nChangedNs = std::strtoll(strLine.c_str() + t2 + 1, &pEnd, 10);
    entry.m_strState = strLine.substr(t3 + 1);
    if (textnames::FromHex(strLine.substr(0, t1), gbkName)) index[gbkName] = entry;
  });
  return index;
}

void CTextLibrary::WriteIndex(CUserFolder& folder, const Index& index) {
  std::string strText;
  for (const auto& [gbkName, entry] : index) {
    // The name is written in hex so that no byte in it can be taken for a tab or a line end.
    strText += textnames::ToHex(gbkName) + '\t' + std::to_string(entry.m_nSize) + '\t' + std::to_string(entry.m_nChangedNs) + '\t' +
               entry.m_strState + '\n';
  }
  // The index only saves reading: a failed save costs the next listing time.
  folder.Replace(kIndexName, strText);
}

// Returns the state for the index: a language word, or "refused " with the fault's number. An
// empty state means reading or saving failed; bAsItIs is then false, so List does not index the
// file and tries it again next time.
std::string CTextLibrary::Examine(CUserFolder& folder, const std::string& gbkName, Fault& fault, bool& bAsItIs) {
  std::string bytes;
  fault = Fault::kNone;
  bAsItIs = false;
  if (folder.Read(gbkName, kMaxBytes + 1, bytes) != CUserFolder::ReadResult::kRead) {
    fault = Fault::kUnreadable;
    return {};
  }
  const CPrepared text = Prepare(bytes);
  fault = text.m_fault;
  bAsItIs = true;
  if (fault != Fault::kNone) return kRefused + std::to_string(static_cast<int>(fault));
  bAsItIs = text.m_strUtf8 == bytes;
  // A file put in by hand is kept as the library keeps every text.
  if (!bAsItIs && !folder.Replace(gbkName, text.m_strUtf8)) {
    fault = Fault::kNotSaved;
    return {};
  }
  return text.m_bEnglish ? kEnglish : kChinese;
}

std::vector<CTextLibrary::CText> CTextLibrary::List(bool bEnglish, std::vector<CRefused>* pRefused) {
  std::vector<CText> arrTexts;
  CUserFolder root(m_strUserDir);
  CUserFolder folder(root, kFolderName, true);
  if (!folder.IsOpen()) return arrTexts;
  const Index old = ReadIndex(folder);
  // Built anew from the files found, so entries of files that are gone drop out.
  Index index;
  for (const CUserFolder::CEntry& entry : folder.ListFiles(textnames::kSuffix)) {
    const CIndexEntry seen{entry.m_nSize, entry.m_nChangedNs, {}};
    std::string strState;
    const auto it = old.find(entry.m_gbkName);
    // A file the index knows is not opened, and a refusal goes into pRefused only when the file is
    // examined.
    if (it != old.end() && it->second.SameFile(seen)) {
      strState = it->second.m_strState;
      index[entry.m_gbkName] = it->second;
    } else {
      Fault fault = Fault::kNone;
      bool bAsItIs = false;
      strState = Examine(folder, entry.m_gbkName, fault, bAsItIs);
      if (fault != Fault::kNone && pRefused != nullptr) pRefused->push_back({entry.m_gbkName, fault});
      // A file made over is indexed next time, as it then is.
      if (bAsItIs) index[entry.m_gbkName] = {entry.m_nSize, entry.m_nChangedNs, strState};
    }
    if (strState == (bEnglish ? kEnglish : kChinese)) {
      arrTexts.push_back({entry.m_gbkName, TitleOf(entry.m_gbkName), bEnglish});
    }
  }
  if (index != old) WriteIndex(folder, index);
  // Titles are compared byte by byte in GBK, so "Zoo" comes before "apple".
  std::sort(arrTexts.begin(), arrTexts.end(), [](const CText& a, const CText& b) { return a.m_gbkTitle < b.m_gbkTitle; });
  return arrTexts;
}

bool CTextLibrary::Read(const std::string& gbkName, std::string& strUtf8) {
  CUserFolder root(m_strUserDir);
  CUserFolder folder(root, kFolderName, false);
  return folder.Read(gbkName, kMaxBytes + 1, strUtf8) == CUserFolder::ReadResult::kRead && strUtf8.size() <= kMaxBytes;
}

bool CTextLibrary::Rewrite(const std::string& gbkName, const std::string& strUtf8) {
  CUserFolder root(m_strUserDir);
  CUserFolder folder(root, kFolderName, false);
  // Replace also creates files, as Keep uses it, so the check keeps a text that has been removed
  // from coming back.
  return folder.Exists(gbkName) && folder.Replace(gbkName, strUtf8);
}

bool CTextLibrary::Remove(const std::string& gbkName) {
  CUserFolder root(m_strUserDir);
  CUserFolder folder(root, kFolderName, false);
  return folder.Remove(gbkName);
}
