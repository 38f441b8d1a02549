#pragma once
// PostgreSQL's client library (libpq), loaded the first time a class server
// is used rather than linked: it brings some twenty libraries of its own
// (TLS, Kerberos, LDAP), which cost every start of the tutor milliseconds
// and megabytes although most machines never see a class server. The types
// are libpq's own header's; only the functions are looked up.
#include <libpq-fe.h>

#include <string>

class CPqLibrary {
 public:
  static constexpr const char* kFileName = "libpq.so.5";

  // The library, loaded once for the whole process (thread-safe); null when
  // it cannot be loaded, and then Problem() says why.
  static const CPqLibrary* Get();
  static std::string Problem();

  decltype(&::PQconnectStartParams) m_pConnectStartParams = nullptr;
  decltype(&::PQconnectPoll) m_pConnectPoll = nullptr;
  decltype(&::PQstatus) m_pStatus = nullptr;
  decltype(&::PQerrorMessage) m_pErrorMessage = nullptr;
  decltype(&::PQsocket) m_pSocket = nullptr;
  decltype(&::PQfinish) m_pFinish = nullptr;
  decltype(&::PQsetnonblocking) m_pSetNonBlocking = nullptr;
  decltype(&::PQsendQuery) m_pSendQuery = nullptr;
  decltype(&::PQsendQueryParams) m_pSendQueryParams = nullptr;
  decltype(&::PQflush) m_pFlush = nullptr;
  decltype(&::PQconsumeInput) m_pConsumeInput = nullptr;
  decltype(&::PQisBusy) m_pIsBusy = nullptr;
  decltype(&::PQgetResult) m_pGetResult = nullptr;
  decltype(&::PQresultStatus) m_pResultStatus = nullptr;
  decltype(&::PQresultErrorMessage) m_pResultErrorMessage = nullptr;
  decltype(&::PQresultErrorField) m_pResultErrorField = nullptr;
  decltype(&::PQntuples) m_pNTuples = nullptr;
  decltype(&::PQnfields) m_pNFields = nullptr;
  decltype(&::PQgetvalue) m_pGetValue = nullptr;
  decltype(&::PQgetlength) m_pGetLength = nullptr;
  decltype(&::PQgetisnull) m_pGetIsNull = nullptr;
  decltype(&::PQclear) m_pClear = nullptr;
  decltype(&::PQconninfoParse) m_pConninfoParse = nullptr;
  decltype(&::PQconninfoFree) m_pConninfoFree = nullptr;
  decltype(&::PQfreemem) m_pFreeMem = nullptr;
  decltype(&::PQescapeIdentifier) m_pEscapeIdentifier = nullptr;
  decltype(&::PQsetNoticeProcessor) m_pSetNoticeProcessor = nullptr;

 private:
  CPqLibrary() = default;
  bool Load(std::string& strProblem);
};
