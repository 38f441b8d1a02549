#pragma once
// The class server's sender: a thread of its own that gives the server what
// waits in the outbox of progress.db, at start-up and after each exercise,
// and brings the learner's exercises typed on other machines of the class
// into the file once per run. The typing never waits on it: the tutor only
// wakes it (Kick) and reads its state. A server that does not answer
// within the connection timeout, cannot be reached or refuses is noted
// (GetState kDown) and logged once per run; the exercises stay in the
// outbox and go with the next exercise, after the retry interval, or at
// the next start.
//
// It has a connection of its own to the history file (CLearnerStore's
// helper role) and one to the server (CClassConnection); both live and die
// on the thread.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "CClassConfig.h"
#include "CConnInfo.h"

class CClassConnection;
class CLearnerStore;

class CClassSync {
 public:
  enum class State {
    kOff,       // not started
    kStarting,  // the first round has not ended yet
    kUp,        // the last round gave the server everything
    kDown,      // the last round could not reach the server, or it refused
    kRefused,   // the settings cannot be used (GetProblem says why)
  };

  struct CSetup {
    CClassConfig m_config;
    std::string m_strDir;   // the user folder ("" the working folder)
    std::string m_strName;  // the history file's plain name in it
    std::string m_strUser;  // the user key, GBK
    int m_nConnectTimeoutMs = 2000;
    // While exercises wait and the server does not answer, it is tried again after this long.
    int m_nRetryMs = 120000;
    // Where the one line a run logs goes; standard error when empty.
    std::function<void(const std::string&)> m_log;
  };

  CClassSync();
  ~CClassSync();
  CClassSync(const CClassSync&) = delete;
  CClassSync& operator=(const CClassSync&) = delete;

  void Start(CSetup setup);
  bool IsStarted() const { return m_thread.joinable(); }
  // An exercise was written: send it.
  void Kick();
  // Waits at most nMs for the first round, which brings the learner's
  // exercises from the server into the file; true when it has ended.
  bool WaitForFirstRound(int nMs);
  State GetState() const;
  std::string GetProblem() const;
  // Ends the thread. What it is sending, or was woken to send, still goes
  // if the server takes it within nGraceMs; then every wait is cut short.
  void Stop(int nGraceMs);
  // Held by the owner connection while it makes the history file and opens
  // it: the sender then never opens a file half made (its schema being
  // written, which would keep the owner's first exercise waiting on the
  // file's lock past its timeout), nor makes one at the same time.
  std::unique_lock<std::mutex> HoldFile() { return std::unique_lock<std::mutex>(m_fileMutex); }

 private:
  bool Prepare();
  void Run();
  void RunRound();
  bool Round();
  bool OpenStore(bool bMake = false);
  bool Connect();
  bool SendOutbox();
  bool ImportHistory();
  bool Down(const std::string& strWhy);
  void SetState(State state);
  void Log(const std::string& strLine) const;

  CSetup m_setup;
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::mutex m_fileMutex;  // see HoldFile
  std::condition_variable m_cv;
  bool m_bKicked = false;
  bool m_bStopping = false;
  bool m_bFirstRoundDone = false;
  bool m_bFinished = false;
  State m_state = State::kOff;
  std::string m_strProblem;
  int m_fdInterrupt = -1;  // readable once Stop's grace is over

  // The thread's own.
  CConnInfo m_info;
  std::unique_ptr<CClassConnection> m_pConn;
  std::unique_ptr<CLearnerStore> m_pStore;
  bool m_bImported = false;
  bool m_bReported = false;
};
