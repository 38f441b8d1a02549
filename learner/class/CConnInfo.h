#pragma once
// A libpq connection string as the class server's settings give it, read
// by libpq's own parser: what it says of the server (for messages, which
// never show the string itself) and the secrets it holds (a password, a
// key's passphrase), so that no message, log or trace ever shows one.
#include <string>
#include <vector>

class CPqLibrary;

class CConnInfo {
 public:
  // False when libpq cannot read strText; strProblem then says so without
  // quoting any of it (a mistyped string may hold a password anywhere).
  bool Parse(const CPqLibrary& pq, const std::string& strText, std::string& strProblem);

  const std::string& Text() const { return m_strText; }
  // The string itself holds a password or a key's passphrase.
  bool HasSecret() const { return !m_arrSecrets.empty(); }
  // "host:port/database as user", each part only when the string gives it.
  std::string Describe() const;
  // The message with every secret of the string (and the string itself)
  // replaced by "***", on one line.
  std::string Redact(std::string strMessage) const;

 private:
  std::string m_strText;
  std::vector<std::string> m_arrSecrets;
  std::string m_strHost;
  std::string m_strPort;
  std::string m_strDatabase;
  std::string m_strUser;
};
