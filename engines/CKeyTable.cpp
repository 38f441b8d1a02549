#include "CKeyTable.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& str) {
  std::size_t nFrom = 0;
  std::size_t nTo = str.size();
  while (nFrom < nTo && IsBlank(str[nFrom])) ++nFrom;
  while (nTo > nFrom && IsBlank(str[nTo - 1])) --nTo;
  return str.substr(nFrom, nTo - nFrom);
}

}  // namespace

int CKeyTable::KeyByte(const std::string& strKey) {
  if (strKey.size() == 1) return static_cast<unsigned char>(strKey[0]);
  // The leading digits are the code; a code past 255 names no byte (and
  // stopping there keeps a long run of digits from overflowing).
  int nCode = 0;
  for (char c : strKey) {
    if (c < '0' || c > '9') break;
    nCode = nCode * 10 + (c - '0');
    if (nCode > 255) return -1;
  }
  return nCode == 0 ? -1 : nCode;
}

void CKeyTable::Parse(const std::string& strText) {
  m_arrKeys.clear();
  m_arrDescriptions.clear();
  m_arrBytes.clear();
  std::string strLine;
  for (char c : strText) {
    if (c == '\n') continue;
    if (c == '\r') {
      ParseLine(strLine);
      strLine.clear();
      continue;
    }
    strLine += c;
  }
  // Whatever follows the last CR is not a whole line.
}

void CKeyTable::ParseLine(const std::string& strLine) {
  const std::size_t nSpace = strLine.find(' ');
  if (nSpace == std::string::npos) return;
  const std::string strKey = strLine.substr(0, nSpace);
  m_arrKeys.push_back(strKey);
  m_arrDescriptions.push_back(Trimmed(strLine.substr(nSpace + 1)));
  m_arrBytes.push_back(KeyByte(strKey));
}

std::string CKeyTable::Find(int ch) const {
  const int nByte = static_cast<unsigned char>(ch);
  // The character 0 is no one-character string at all.
  if (nByte == 0) return {};
  for (std::size_t n = 0; n < m_arrBytes.size(); ++n) {
    if (m_arrBytes[n] == nByte) return m_arrDescriptions[n];
  }
  return {};
}
