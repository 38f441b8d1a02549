#pragma once
// One connection to the class server, through libpq, that never blocks for
// longer than it is told: the connection is made and every statement runs
// in libpq's non-blocking mode, waited for with a deadline, and a wait ends
// at once when the interrupt descriptor becomes readable (the tutor is
// ending). A statement that runs out of time closes the connection, and the
// server rolls back what it had begun. Every message is redacted: a
// password never leaves this class.
#include <cstdint>
#include <string>
#include <vector>

#include "CConnInfo.h"

struct pg_conn;
class CPqLibrary;

class CClassConnection {
 public:
  // The rows of a statement's answer, as text (libpq's text format).
  struct CRows {
    int m_nRows = 0;
    int m_nColumns = 0;
    std::vector<std::string> m_arrCells;  // row by row
    std::vector<char> m_arrNull;
    const std::string& Get(int nRow, int nColumn) const {
      return m_arrCells[static_cast<std::size_t>(nRow * m_nColumns + nColumn)];
    }
    bool IsNull(int nRow, int nColumn) const { return m_arrNull[static_cast<std::size_t>(nRow * m_nColumns + nColumn)]; }
  };

  // SQLSTATE of a statement the server refused for row-level security or
  // missing privileges.
  static constexpr const char* kInsufficientPrivilege = "42501";

  explicit CClassConnection(const CPqLibrary& pq);
  ~CClassConnection();
  CClassConnection(const CClassConnection&) = delete;
  CClassConnection& operator=(const CClassConnection&) = delete;

  // A descriptor whose readability ends every wait (-1: none).
  void SetInterrupt(int fdInterrupt) { m_fdInterrupt = fdInterrupt; }

  // Connects within nTimeoutMs. The string's own settings stand, except the
  // client encoding, which is always UTF-8. False with LastError().
  bool Open(const CConnInfo& info, int nTimeoutMs);
  void Close();
  bool IsOpen() const { return m_pConn != nullptr; }

  // Runs one statement with text parameters ($1, $2 ...) within the
  // statement timeout; with no parameters strSql may hold several
  // statements. The rows of the last answer go to pRows when given.
  bool Exec(const std::string& strSql, const std::vector<std::string>& arrParams = {}, CRows* pRows = nullptr);
  // How long one statement may take, from the next one on.
  void SetStatementTimeout(int nMs) { m_nStatementTimeoutMs = nMs; }
  // An SQL identifier (a role's name) quoted for the statement text.
  std::string QuoteIdentifier(const std::string& strName) const;

  // Why the last call that failed did, one line, redacted, and its
  // SQLSTATE when the server refused a statement ("" when the connection
  // failed); calls that work leave both.
  const std::string& LastError() const { return m_strError; }
  const std::string& LastState() const { return m_strState; }

  static constexpr int kStatementTimeoutMs = 30000;

 private:
  enum class Wait { kReady, kTimedOut, kInterrupted, kFailed };
  Wait WaitFor(bool bRead, bool bWrite, std::int64_t nDeadlineMs);
  bool Fail(const std::string& strWhy, bool bDrop);
  bool SendAndFlush(const std::string& strSql, const std::vector<std::string>& arrParams, std::int64_t nDeadlineMs);
  bool Collect(CRows* pRows, std::int64_t nDeadlineMs);

  const CPqLibrary& m_pq;
  CConnInfo m_info;
  pg_conn* m_pConn = nullptr;
  int m_fdInterrupt = -1;
  int m_nStatementTimeoutMs = kStatementTimeoutMs;
  std::string m_strError;
  std::string m_strState;
};
