/*
 * Keeps a map from text name to page position and carries it to and from a line-based file. Load
 * replaces the map, Get, Set and Forget work on it in memory, and changes reach the disk when Save
 * is called. Get checks a stored place against the present length of the text before handing it
 * out.
 */
#include "CTextPlaces.h"

#include <cstdio>
#include <cstdlib>

#include "TextLines.h"
#include "TextNames.h"
#include "content/UserFileIo.h"

namespace {

constexpr std::size_t kMaxBytes = 1024 * 1024;

}  // namespace

std::string CTextPlaces::FileFor(const std::string& strUserFile) {
  const std::size_t nDot = strUserFile.find_last_of('.');
  return (nDot == std::string::npos ? strUserFile : strUserFile.substr(0, nDot)) + kSuffix;
}

bool CTextPlaces::Load(const std::string& strFile) {
  // Cleared before the read, so a missing or unreadable file leaves no places from an earlier
  // load.
  m_places.clear();
  std::string strText;
  switch (user_file_io::ReadPrefix(strFile, kMaxBytes, strText)) {
    case user_file_io::ReadResult::kMissing: return true;
    case user_file_io::ReadResult::kFailed: return false;
    case user_file_io::ReadResult::kRead: break;
  }
  textlines::ForEach(strText, [&](std::string_view line) {
    // name (hex, GBK) SPACE page start SPACE text length SPACE reported
    const std::string strLine(line);
    char szName[1024] = {};
    unsigned long long nPage = 0;
    unsigned long long nLength = 0;
    int nReported = 0;
    std::string gbkName;
    // The limit of 1023 leaves room for the closing null in szName. A line that fails here is
    // skipped alone; the others still load.
    if (strLine.size() >= sizeof szName ||
        std::sscanf(strLine.c_str(), "%1023s %llu %llu %d", szName, &nPage, &nLength, &nReported) != 4 ||
        !textnames::FromHex(szName, gbkName))
      return;
    m_places[gbkName] = {static_cast<std::size_t>(nPage), static_cast<std::size_t>(nLength), nReported != 0};
  });
  return true;
}

bool CTextPlaces::Save(const std::string& strFile) const {
  std::string strText;
  for (const auto& [gbkName, place] : m_places) {
    // In hex the name holds no space, so Load can read it back as one field.
    strText += textnames::ToHex(gbkName) + ' ' + std::to_string(place.m_nPageStart) + ' ' + std::to_string(place.m_nTextLength) +
               ' ' + (place.m_bReported ? "1" : "0") + '\n';
  }
  return user_file_io::ReplaceFile(strFile, strText);
}

CTextPlaces::CPlace CTextPlaces::Get(const std::string& gbkName, std::size_t nTextLength) const {
  const auto it = m_places.find(gbkName);
  if (it == m_places.end()) return {0, nTextLength, false};
  CPlace place = it->second;
  // A place at 1200 taken in 5000 bytes goes back to 0 when the text now has 4800; m_bReported is
  // kept.
  if (place.m_nTextLength != nTextLength || place.m_nPageStart >= nTextLength) {
    place.m_nPageStart = 0;
    place.m_nTextLength = nTextLength;
  }
  return place;
}

void CTextPlaces::Set(const std::string& gbkName, const CPlace& place) { m_places[gbkName] = place; }

void CTextPlaces::Forget(const std::string& gbkName) { m_places.erase(gbkName); }
