#include "CConnInfo.h"

#include <algorithm>
#include <cstring>

#include "CPqLibrary.h"

namespace {

void ReplaceAll(std::string& str, const std::string& strWhat, const char* pszWith) {
  if (strWhat.empty()) return;
  for (std::size_t n = str.find(strWhat); n != std::string::npos; n = str.find(strWhat, n + std::strlen(pszWith))) {
    str.replace(n, strWhat.size(), pszWith);
  }
}

}  // namespace

bool CConnInfo::Parse(const CPqLibrary& pq, const std::string& strText, std::string& strProblem) {
  *this = {};
  char* pszError = nullptr;
  PQconninfoOption* pOptions = pq.m_pConninfoParse(strText.c_str(), &pszError);
  // libpq's reason quotes the string where it stumbled: it is not shown.
  if (pszError != nullptr) pq.m_pFreeMem(pszError);
  if (pOptions == nullptr) {
    strProblem = "the connection string is not one libpq can read";
    return false;
  }
  m_strText = strText;
  for (const PQconninfoOption* p = pOptions; p->keyword != nullptr; ++p) {
    if (p->val == nullptr || *p->val == '\0') continue;
    const std::string strKey = p->keyword;
    // libpq marks the values a dialog must hide with "*".
    if (p->dispchar != nullptr && p->dispchar[0] == '*') m_arrSecrets.emplace_back(p->val);
    if (strKey == "host") m_strHost = p->val;
    if (strKey == "hostaddr" && m_strHost.empty()) m_strHost = p->val;
    if (strKey == "port") m_strPort = p->val;
    if (strKey == "dbname") m_strDatabase = p->val;
    if (strKey == "user") m_strUser = p->val;
  }
  pq.m_pConninfoFree(pOptions);
  // The longest first, so that a secret inside another is not left half shown.
  std::sort(m_arrSecrets.begin(), m_arrSecrets.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return true;
}

std::string CConnInfo::Describe() const {
  std::string str = m_strHost.empty() ? std::string("the local server") : m_strHost;
  if (!m_strPort.empty()) str += ":" + m_strPort;
  if (!m_strDatabase.empty()) str += "/" + m_strDatabase;
  if (!m_strUser.empty()) str += " as " + m_strUser;
  return Redact(str);
}

std::string CConnInfo::Redact(std::string strMessage) const {
  ReplaceAll(strMessage, m_strText, "***");
  for (const std::string& strSecret : m_arrSecrets) ReplaceAll(strMessage, strSecret, "***");
  // libpq's messages end in a line feed and may run over several indented lines.
  std::string strLine;
  for (const char ch : strMessage) {
    const bool bSpace = ch == '\n' || ch == '\r' || ch == '\t' || ch == ' ';
    if (bSpace && (strLine.empty() || strLine.back() == ' ')) continue;
    strLine += bSpace ? ' ' : ch;
  }
  while (!strLine.empty() && strLine.back() == ' ') strLine.pop_back();
  return strLine;
}
