/*
 * Resolves libpq's functions at run time and gives the whole process one shared table of pointers
 * to them. The first Get() opens the library, looks up each function by name and publishes the
 * table only if none is missing. Later calls return that same outcome, so a failed load is not
 * tried again until the process restarts.
 */
#include "CPqLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// Written only inside Get()'s call_once, so reads that follow a Get() need no lock.
struct CLoaded {
  const CPqLibrary* m_pLibrary = nullptr;
  std::string m_strProblem;
};

// F comes from the member passed in, so the cast takes libpq's declared signature; dlsym checks no
// types, so name and member must match.
template <typename F>
bool Find(void* pHandle, const char* pszName, F& pFunction, std::string& strProblem) {
  pFunction = reinterpret_cast<F>(::dlsym(pHandle, pszName));
  // The first missing name is kept: with PQflush and PQclear both absent, the text names PQflush.
  if (pFunction == nullptr && strProblem.empty()) strProblem = std::string(CPqLibrary::kFileName) + " lacks " + pszName;
  return pFunction != nullptr;
}

CLoaded& Loaded() {
  static CLoaded loaded;
  return loaded;
}

}  // namespace

bool CPqLibrary::Load(std::string& strProblem) {
  // Loaded for good: libpq keeps state of its own (TLS) that outlives any connection.
  void* pHandle = ::dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
  if (pHandle == nullptr) {
    // dlerror clears its message when called, so it is read once and tested for null.
    const char* pszError = ::dlerror();
    strProblem = std::string("cannot load ") + kFileName + " (install libpq5)" + (pszError ? std::string(": ") + pszError : "");
    return false;
  }
  bool bOk = Find(pHandle, "PQconnectStartParams", m_pConnectStartParams, strProblem);
  // Find stands before && so that the lookup runs even after an earlier failure, while bOk stays
  // false.
  bOk = Find(pHandle, "PQconnectPoll", m_pConnectPoll, strProblem) && bOk;
  bOk = Find(pHandle, "PQstatus", m_pStatus, strProblem) && bOk;
  bOk = Find(pHandle, "PQerrorMessage", m_pErrorMessage, strProblem) && bOk;
  bOk = Find(pHandle, "PQsocket", m_pSocket, strProblem) && bOk;
  bOk = Find(pHandle, "PQfinish", m_pFinish, strProblem) && bOk;
  bOk = Find(pHandle, "PQsetnonblocking", m_pSetNonBlocking, strProblem) && bOk;
  bOk = Find(pHandle, "PQsendQuery", m_pSendQuery, strProblem) && bOk;
  bOk = Find(pHandle, "PQsendQueryParams", m_pSendQueryParams, strProblem) && bOk;
  bOk = Find(pHandle, "PQflush", m_pFlush, strProblem) && bOk;
  bOk = Find(pHandle, "PQconsumeInput", m_pConsumeInput, strProblem) && bOk;
  bOk = Find(pHandle, "PQisBusy", m_pIsBusy, strProblem) && bOk;
  bOk = Find(pHandle, "PQgetResult", m_pGetResult, strProblem) && bOk;
  bOk = Find(pHandle, "PQresultStatus", m_pResultStatus, strProblem) && bOk;
  bOk = Find(pHandle, "PQresultErrorMessage", m_pResultErrorMessage, strProblem) && bOk;
  bOk = Find(pHandle, "PQresultErrorField", m_pResultErrorField, strProblem) && bOk;
  bOk = Find(pHandle, "PQntuples", m_pNTuples, strProblem) && bOk;
  bOk = Find(pHandle, "PQnfields", m_pNFields, strProblem) && bOk;
  bOk = Find(pHandle, "PQgetvalue", m_pGetValue, strProblem) && bOk;
  bOk = Find(pHandle, "PQgetlength", m_pGetLength, strProblem) && bOk;
  bOk = Find(pHandle, "PQgetisnull", m_pGetIsNull, strProblem) && bOk;
  bOk = Find(pHandle, "PQclear", m_pClear, strProblem) && bOk;
  bOk = Find(pHandle, "PQconninfoParse", m_pConninfoParse, strProblem) && bOk;
  bOk = Find(pHandle, "PQconninfoFree", m_pConninfoFree, strProblem) && bOk;
  bOk = Find(pHandle, "PQfreemem", m_pFreeMem, strProblem) && bOk;
  bOk = Find(pHandle, "PQescapeIdentifier", m_pEscapeIdentifier, strProblem) && bOk;
  bOk = Find(pHandle, "PQsetNoticeProcessor", m_pSetNoticeProcessor, strProblem) && bOk;
  return bOk;
}

const CPqLibrary* CPqLibrary::Get() {
  static std::once_flag once;
  // Threads arriving during the first load wait here until it ends.
  std::call_once(once, [] {
    static CPqLibrary library;
    CLoaded& loaded = Loaded();
    if (library.Load(loaded.m_strProblem)) loaded.m_pLibrary = &library;
  });
  return Loaded().m_pLibrary;
}

std::string CPqLibrary::Problem() {
  // Makes sure a load was tried; the text is empty after a successful one.
  Get();
  return Loaded().m_strProblem;
}
