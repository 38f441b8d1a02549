#include "CClassSync.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <utility>

#include "CClassConnection.h"
#include "CClassRows.h"
#include "CPqLibrary.h"
#include "learner/CLearnerStore.h"
#include "platform/core/CUserFolder.h"

namespace {

// How many exercises one transaction gives the server, and how many of the
// server's one transaction writes into the file (the tutor's own writes
// wait for it meanwhile).
constexpr int kSendAtOnce = 500;
constexpr std::size_t kImportAtOnce = 200;

}  // namespace

CClassSync::CClassSync() = default;

CClassSync::~CClassSync() { Stop(0); }

void CClassSync::Start(CSetup setup) {
  Stop(0);
  m_setup = std::move(setup);
  m_bKicked = m_bStopping = m_bFirstRoundDone = m_bFinished = false;
  m_bImported = m_bReported = false;
  m_strProblem.clear();
  m_state = State::kStarting;
  m_fdInterrupt = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  m_thread = std::thread([this] { Run(); });
}

void CClassSync::Kick() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bKicked = true;
  }
  m_cv.notify_all();
}

bool CClassSync::WaitForFirstRound(int nMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!m_thread.joinable()) return true;
  return m_cv.wait_for(lock, std::chrono::milliseconds(nMs), [this] { return m_bFirstRoundDone; });
}

CClassSync::State CClassSync::GetState() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_state;
}

std::string CClassSync::GetProblem() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_strProblem;
}

void CClassSync::Stop(int nGraceMs) {
  if (!m_thread.joinable()) return;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStopping = true;
    m_cv.notify_all();
    m_cv.wait_for(lock, std::chrono::milliseconds(std::max(0, nGraceMs)), [this] { return m_bFinished; });
  }
  // Past the grace every wait on the network ends at once.
  const std::uint64_t nOne = 1;
  if (::write(m_fdInterrupt, &nOne, sizeof nOne) != sizeof nOne) {
    // An eventfd always takes one more; nothing else to do.
  }
  m_thread.join();
  ::close(m_fdInterrupt);
  m_fdInterrupt = -1;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state == State::kStarting) m_state = State::kOff;
}

void CClassSync::SetState(State state) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_state = state;
}

void CClassSync::Log(const std::string& strLine) const {
  if (m_setup.m_log) {
    m_setup.m_log(strLine);
  } else {
    std::fprintf(stderr, "dactyra: %s\n", strLine.c_str());
  }
}

bool CClassSync::Prepare() {
  const CPqLibrary* pPq = CPqLibrary::Get();
  std::string strProblem;
  if (pPq == nullptr) {
    strProblem = "no class server: " + CPqLibrary::Problem();
  } else if (!m_info.Parse(*pPq, m_setup.m_config.GetConnInfo(), strProblem)) {
    strProblem = m_setup.m_config.GetPath() + ": " + strProblem;
  } else if (!m_setup.m_config.CheckSecrets(m_info.HasSecret())) {
    strProblem = m_setup.m_config.GetProblem();
  }
  if (!strProblem.empty()) {
    Log(strProblem + "; exercises are kept here");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = State::kRefused;
    m_strProblem = strProblem;
    return false;
  }
  m_pConn = std::make_unique<CClassConnection>(*pPq);
  m_pConn->SetInterrupt(m_fdInterrupt);
  return true;
}

void CClassSync::Run() {
  if (Prepare()) {
    using Clock = std::chrono::steady_clock;
    RunRound();
    for (;;) {
      std::unique_lock<std::mutex> lock(m_mutex);
      // Exercises that wait are tried again after a while, not only with the next one.
      const bool bRetry = m_state == State::kDown;
      const Clock::time_point due = Clock::now() + std::chrono::milliseconds(m_setup.m_nRetryMs);
      const auto woken = [this] { return m_bKicked || m_bStopping; };
      const bool bWoken = bRetry ? m_cv.wait_until(lock, due, woken) : (m_cv.wait(lock, woken), true);
      const bool bKicked = std::exchange(m_bKicked, false);
      const bool bStopping = m_bStopping;
      const bool bDown = m_state == State::kDown;
      lock.unlock();
      if (bStopping) {
        // The last exercise still goes, unless the server is known to be away.
        if (bKicked && !bDown) RunRound();
        break;
      }
      if (bKicked || !bWoken) RunRound();
    }
  }
  m_pConn.reset();
  m_pStore.reset();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bFirstRoundDone = true;
  m_bFinished = true;
  m_cv.notify_all();
}

void CClassSync::RunRound() {
  const bool bUp = Round();
  std::lock_guard<std::mutex> lock(m_mutex);
  if (bUp) m_state = State::kUp;
  m_bFirstRoundDone = true;
  m_cv.notify_all();
}

bool CClassSync::Round() {
  OpenStore();
  const bool bWaiting = m_pStore && m_pStore->CountOutbox({}) > 0;
  if (!bWaiting && m_bImported) return true;
  if (!Connect()) return Down(m_pConn->LastError());
  if (bWaiting && !SendOutbox()) return Down(m_pConn->LastError());
  if (!m_bImported && !ImportHistory()) return Down(m_pConn->LastError());
  return true;
}

bool CClassSync::OpenStore(bool bMake) {
  if (m_pStore) return true;
  auto pStore = std::make_unique<CLearnerStore>();
  {
    const std::lock_guard<std::mutex> hold(m_fileMutex);
    CUserFolder folder(m_setup.m_strDir);
    // Until the first exercise, or the server's copies, there is no file;
    // the sender makes one only for the server's copies.
    if (bMake) folder.CreatePrivate(m_setup.m_strName);
    if (!folder.Exists(m_setup.m_strName)) return false;
    const std::string strPath = folder.PathOf(m_setup.m_strName);
    if (strPath.empty() || !pStore->Open(strPath, nullptr, CLearnerStore::Role::kHelper)) return false;
  }
  pStore->LinkClass(m_setup.m_config.GetClass());
  m_pStore = std::move(pStore);
  return true;
}

bool CClassSync::Connect() {
  return m_pConn->IsOpen() || m_pConn->Open(m_info, m_setup.m_nConnectTimeoutMs);
}

bool CClassSync::SendOutbox() {
  for (bool bFresh = false;;) {
    const std::vector<CClassExercise> arr = m_pStore->ReadOutbox(kSendAtOnce);
    if (arr.empty()) return true;
    if (!CClassRows::Send(*m_pConn, m_setup.m_config.GetClass(), arr)) {
      // A connection kept from an earlier round may have been closed by a
      // server that restarted since: one new one is tried before giving up.
      if (bFresh || m_pConn->IsOpen() || !m_pConn->LastState().empty() || !Connect()) return false;
      bFresh = true;
      continue;
    }
    bFresh = true;
    std::vector<std::int64_t> arrIds;
    arrIds.reserve(arr.size());
    for (const CClassExercise& ex : arr) arrIds.push_back(ex.m_nOutboxId);
    // The server has them: a file that cannot be written now sends them
    // again later, and the server takes them once.
    if (!m_pStore->RemoveFromOutbox(arrIds)) return true;
  }
}

bool CClassSync::ImportHistory() {
  std::vector<std::string> arrServer;
  if (!CClassRows::FetchIds(*m_pConn, m_setup.m_config.GetClass(), m_setup.m_strUser, arrServer)) return false;
  const std::vector<std::string> arrHere = m_pStore ? m_pStore->GetExerciseIds(m_setup.m_strUser) : std::vector<std::string>();
  std::vector<std::string> arrMissing;
  std::set_difference(arrServer.begin(), arrServer.end(), arrHere.begin(), arrHere.end(),
                      std::back_inserter(arrMissing));
  if (!arrMissing.empty() && !m_pStore) {
    // A learner new to this machine: the file is made for their history.
    if (!OpenStore(true)) {
      m_bImported = true;  // this file cannot take them; the server is not to blame
      return true;
    }
  }
  for (std::size_t nFrom = 0; nFrom < arrMissing.size(); nFrom += kImportAtOnce) {
    const std::vector<std::string> arrPart(
        arrMissing.begin() + static_cast<std::ptrdiff_t>(nFrom),
        arrMissing.begin() + static_cast<std::ptrdiff_t>(std::min(arrMissing.size(), nFrom + kImportAtOnce)));
    std::vector<CClassExercise> arrExercises;
    if (!CClassRows::Fetch(*m_pConn, m_setup.m_config.GetClass(), m_setup.m_strUser, arrPart, arrExercises)) {
      return false;
    }
    if (m_pStore->ImportExercises(m_setup.m_strUser, std::move(arrExercises)) < 0) break;
  }
  m_bImported = true;
  return true;
}

bool CClassSync::Down(const std::string& strWhy) {
  const std::int64_t nWaiting = m_pStore ? m_pStore->CountOutbox({}) : 0;
  bool bStopping = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    bStopping = m_bStopping;
  }
  // A send cut short because the tutor is ending says nothing of the server.
  if (!m_bReported && !bStopping) {
    Log("the class server (" + m_info.Describe() + ") cannot be reached or refused: " + strWhy + "; " +
        std::to_string(nWaiting) + " exercise(s) kept here to be sent later");
    m_bReported = true;
  }
  SetState(State::kDown);
  return false;
}
