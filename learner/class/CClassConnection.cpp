/*
 * Drives libpq's asynchronous calls to a deadline. Open steps the connection until it is made,
 * then Exec sends a statement with SendAndFlush and gathers the answer with Collect, both under
 * one deadline; each waits in WaitFor, which also watches the interrupt descriptor. Failures go
 * through Fail, which keeps a redacted message and, when the connection can no longer be used,
 * closes it. Exec needs an open connection, so after such a failure Open must come first.
 */
#include "CClassConnection.h"

#include <poll.h>

#include <cerrno>
#include <chrono>

#include "CPqLibrary.h"

namespace {

// The server's notices ("role is already a member") are no one's business:
// libpq would print them on standard error.
void IgnoreNotice(void*, const char*) {}

std::int64_t NowMs() {
  // A steady clock, so that setting the machine's time cannot stretch or shorten a deadline.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

CClassConnection::CClassConnection(const CPqLibrary& pq) : m_pq(pq) {}

CClassConnection::~CClassConnection() { Close(); }

void CClassConnection::Close() {
  if (m_pConn != nullptr) m_pq.m_pFinish(m_pConn);
  m_pConn = nullptr;
}

bool CClassConnection::Fail(const std::string& strWhy, bool bDrop) {
  // strWhy is a copy by now, so the message outlives the PGconn that Close frees. A refusal by the
  // server passes bDrop false and keeps its SQLSTATE.
  m_strError = m_info.Redact(strWhy);
  if (bDrop) m_strState.clear();
  if (bDrop) Close();
  return false;
}

CClassConnection::Wait CClassConnection::WaitFor(bool bRead, bool bWrite, std::int64_t nDeadlineMs) {
  // Asked anew at each wait, because libpq may change sockets while it connects.
  const int fd = m_pq.m_pSocket(m_pConn);
  if (fd < 0) return Wait::kFailed;
  pollfd fds[2] = {{fd, static_cast<short>((bRead ? POLLIN : 0) | (bWrite ? POLLOUT : 0)), 0},
                   {m_fdInterrupt, POLLIN, 0}};
  const nfds_t nFds = m_fdInterrupt >= 0 ? 2 : 1;
  for (;;) {
    const std::int64_t nLeft = nDeadlineMs - NowMs();
    if (nLeft <= 0) return Wait::kTimedOut;
    // The cap keeps the cast within int; a longer wait goes round again, 90 s as 60 and then 30.
    const int n = ::poll(fds, nFds, static_cast<int>(std::min<std::int64_t>(nLeft, 60000)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Wait::kFailed;
    // Tested before the socket, so that an interrupt wins when both are ready.
    if (nFds == 2 && (fds[1].revents & POLLIN) != 0) return Wait::kInterrupted;
    if (n > 0) return Wait::kReady;
  }
}

bool CClassConnection::Open(const CConnInfo& info, int nTimeoutMs) {
  Close();
  m_info = info;
  const std::int64_t nDeadline = NowMs() + nTimeoutMs;
  // The string may set the name and the keep-alives itself; the encoding
  // after it is ours, as every text on the server is UTF-8.
  const char* const kKeywords[] = {"application_name", "keepalives_idle", "tcp_user_timeout", "dbname",
                                   "client_encoding", nullptr};
  const char* const kValues[] = {"dactyra", "30", "15000", info.Text().c_str(), "UTF8", nullptr};
  // The 1 has libpq read dbname as a whole connection string and not as a database's name.
  m_pConn = m_pq.m_pConnectStartParams(kKeywords, kValues, 1);
  if (m_pConn == nullptr) return Fail("out of memory", false);
  if (m_pq.m_pStatus(m_pConn) == CONNECTION_BAD) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
  m_pq.m_pSetNoticeProcessor(m_pConn, IgnoreNotice, nullptr);
  // libpq asks that the first wait be for writing, before PQconnectPoll is called at all.
  PostgresPollingStatusType status = PGRES_POLLING_WRITING;
  while (status != PGRES_POLLING_OK) {
    if (status == PGRES_POLLING_FAILED) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
    const Wait wait = WaitFor(status == PGRES_POLLING_READING, status == PGRES_POLLING_WRITING, nDeadline);
    if (wait == Wait::kTimedOut) {
      // Rounded up to whole seconds: 1500 ms is told as 2 s.
      return Fail("no answer within " + std::to_string((nTimeoutMs + 999) / 1000) + " s", true);
    }
    if (wait == Wait::kInterrupted) return Fail("interrupted", true);
    if (wait == Wait::kFailed) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
    status = m_pq.m_pConnectPoll(m_pConn);
  }
  return m_pq.m_pSetNonBlocking(m_pConn, 1) == 0 || Fail(m_pq.m_pErrorMessage(m_pConn), true);
}

bool CClassConnection::SendAndFlush(const std::string& strSql, const std::vector<std::string>& arrParams,
                                    std::int64_t nDeadlineMs) {
  std::vector<const char*> arrValues;
  arrValues.reserve(arrParams.size());
  for (const std::string& str : arrParams) arrValues.push_back(str.c_str());
  // PQsendQueryParams takes a single statement, PQsendQuery several, so a text with no parameters
  // goes the second way. With null lengths and formats each value is text up to its first zero
  // byte.
  const int nSent = arrParams.empty()
                        ? m_pq.m_pSendQuery(m_pConn, strSql.c_str())
                        : m_pq.m_pSendQueryParams(m_pConn, strSql.c_str(), static_cast<int>(arrValues.size()), nullptr,
                                                  arrValues.data(), nullptr, nullptr, 0);
  if (nSent != 1) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
  // A large statement leaves the send buffer a piece at a time; the answer
  // may start arriving meanwhile and must be read to make room.
  for (;;) {
    // 0 means all sent, 1 that some is still queued, -1 an error.
    const int nFlush = m_pq.m_pFlush(m_pConn);
    if (nFlush == 0) return true;
    if (nFlush < 0) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
    const Wait wait = WaitFor(true, true, nDeadlineMs);
    if (wait == Wait::kTimedOut) return Fail("the server did not take the statement in time", true);
    if (wait != Wait::kReady) return Fail(wait == Wait::kInterrupted ? "interrupted" : "connection lost", true);
    if (m_pq.m_pConsumeInput(m_pConn) != 1) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
  }
}

bool CClassConnection::Collect(CRows* pRows, std::int64_t nDeadlineMs) {
  bool bOk = true;
  for (;;) {
    // PQgetResult would block while libpq is busy, so input is fed to it first, under the
    // deadline.
    while (m_pq.m_pIsBusy(m_pConn) == 1) {
      const Wait wait = WaitFor(true, false, nDeadlineMs);
      if (wait == Wait::kTimedOut) return Fail("no answer in time", true);
      if (wait != Wait::kReady) return Fail(wait == Wait::kInterrupted ? "interrupted" : "connection lost", true);
      if (m_pq.m_pConsumeInput(m_pConn) != 1) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
    }
    PGresult* pResult = m_pq.m_pGetResult(m_pConn);
    // Results must be read until null, or the next statement cannot be sent.
    if (pResult == nullptr) break;
    const ExecStatusType status = m_pq.m_pResultStatus(pResult);
    if (status == PGRES_TUPLES_OK && pRows != nullptr) {
      *pRows = {};
      pRows->m_nRows = m_pq.m_pNTuples(pResult);
      pRows->m_nColumns = m_pq.m_pNFields(pResult);
      for (int r = 0; r < pRows->m_nRows; ++r) {
        for (int c = 0; c < pRows->m_nColumns; ++c) {
          // A NULL comes back as an empty string, which is why m_arrNull is filled beside the
          // cells, index for index.
          pRows->m_arrCells.emplace_back(m_pq.m_pGetValue(pResult, r, c),
                                         static_cast<std::size_t>(m_pq.m_pGetLength(pResult, r, c)));
          pRows->m_arrNull.push_back(static_cast<char>(m_pq.m_pGetIsNull(pResult, r, c)));
        }
      }
    } else if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && bOk) {
      // The first refusal is the one to tell; the rest of the answer is read all the same.
      const char* pszState = m_pq.m_pResultErrorField(pResult, PG_DIAG_SQLSTATE);
      m_strState = pszState ? pszState : "";
      Fail(m_pq.m_pResultErrorMessage(pResult), false);
      bOk = false;
    }
    m_pq.m_pClear(pResult);
  }
  // A connection lost in the middle gives no result at all.
  if (bOk && m_pq.m_pStatus(m_pConn) == CONNECTION_BAD) return Fail(m_pq.m_pErrorMessage(m_pConn), true);
  return bOk;
}

bool CClassConnection::Exec(const std::string& strSql, const std::vector<std::string>& arrParams, CRows* pRows) {
  if (m_pConn == nullptr) return Fail("not connected", false);
  const std::int64_t nDeadline = NowMs() + m_nStatementTimeoutMs;
  if (!SendAndFlush(strSql, arrParams, nDeadline)) return false;
  return Collect(pRows, nDeadline);
}

std::string CClassConnection::QuoteIdentifier(const std::string& strName) const {
  // An empty result means failure, as a quoted name has at least its quotes.
  if (m_pConn == nullptr) return {};
  char* psz = m_pq.m_pEscapeIdentifier(m_pConn, strName.c_str(), strName.size());
  if (psz == nullptr) return {};
  std::string str = psz;
  m_pq.m_pFreeMem(psz);
  return str;
}
