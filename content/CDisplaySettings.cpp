/*
 * Turns the display settings into "key=value" lines and back, with one table of keys and member
 * pointers driving both directions, so a key is written and recognised under the same spelling.
 * Loading goes from the record's name to the display file's name, then resets the object and
 * decodes what was read over the defaults. Saving encodes all the values and replaces the file as
 * a whole.
 */
#include "CDisplaySettings.h"

#include <string_view>

#include "UserFileIo.h"

namespace {

constexpr std::string_view kExtension = ".display";

// Exactly one of the two member pointers is set in each entry; the other is null, and that tells
// Encode and Decode the value's type.
struct Field {
  const char* m_pszKey;
  int CDisplaySettings::*m_pnValue;
  bool CDisplaySettings::*m_pbValue;
};

constexpr Field kFields[] = {
    {"scheme", &CDisplaySettings::m_nScheme, nullptr},
    {"line_end_marks", nullptr, &CDisplaySettings::m_bLineEndMarks},
    {"wrong_key_flash", nullptr, &CDisplaySettings::m_bWrongKeyFlash},
    {"key_sound", nullptr, &CDisplaySettings::m_bKeySound},
};

// A small decimal number, or -1 for anything else.
int SmallNumber(std::string_view str) {
  // Three digits at most keep n within 999, so the sum cannot overflow; a minus sign is refused as
  // a non-digit.
  if (str.empty() || str.size() > 3) return -1;
  int n = 0;
  for (char c : str) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string CDisplaySettings::FileNameFor(const std::string& strUserFile) {
  const std::size_t nDot = strUserFile.rfind('.');
  const std::size_t nSlash = strUserFile.rfind('/');
  // A dot counts only after the last slash: "a.b/user" has no extension and becomes
  // "a.b/user.display".
  const bool bHasExtension = nDot != std::string::npos && (nSlash == std::string::npos || nDot > nSlash);
  return (bHasExtension ? strUserFile.substr(0, nDot) : strUserFile) + std::string(kExtension);
}

void CDisplaySettings::Load(const std::string& strFileName) {
  *this = CDisplaySettings();
  std::string strText;
  if (user_file_io::ReadPrefix(strFileName, kMaxFileSize, strText) != user_file_io::ReadResult::kRead) return;
  Decode(strText);
}

CDisplaySettings CDisplaySettings::ForUserFile(const std::string& strUserFile) {
  CDisplaySettings settings;
  if (!strUserFile.empty()) settings.Load(FileNameFor(strUserFile));
  return settings;
}

void CDisplaySettings::Save(const std::string& strFileName) const {
  int nError = 0;
  if (!user_file_io::ReplaceFile(strFileName, Encode(), &nError)) user_file_io::ReportSaveError(strFileName, nError);
}

std::string CDisplaySettings::Encode() const {
  std::string str;
  for (const Field& f : kFields) {
    const int n = f.m_pnValue != nullptr ? this->*f.m_pnValue : (this->*f.m_pbValue ? 1 : 0);
    str += std::string(f.m_pszKey) + "=" + std::to_string(n) + "\n";
  }
  return str;
}

// Fields the text does not mention keep their present values, so Load resets first; when a key is
// repeated, the last valid line wins.
void CDisplaySettings::Decode(const std::string& strText) {
  std::string_view rest(strText);
  while (!rest.empty()) {
    const std::size_t nEnd = rest.find('\n');
    std::string_view line = rest.substr(0, nEnd);
    rest = nEnd == std::string_view::npos ? std::string_view() : rest.substr(nEnd + 1);
    // Without this, "scheme=2\r" would fail the digit test and be ignored.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t nEq = line.find('=');
    if (nEq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, nEq);
    const int n = SmallNumber(line.substr(nEq + 1));
    for (const Field& f : kFields) {
      if (key != f.m_pszKey) continue;
      // The -1 of a malformed number fails both range tests, leaving the field as it was.
      if (f.m_pnValue != nullptr && n >= 0 && n < kSchemes) this->*f.m_pnValue = n;
      if (f.m_pbValue != nullptr && (n == 0 || n == 1)) this->*f.m_pbValue = n == 1;
    }
  }
}
