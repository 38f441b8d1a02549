#pragma once
// The full check of the history file (SQLite's quick_check, which reads
// every page), off the log-in path: it runs on a read-only connection of its
// own in a thread of its own while the tutor goes on, and its outcome is
// taken when the history next writes or closes. Over a million exercises it
// takes more than a second, which is why the open itself checks only what is
// cheap.
#include <sqlite3.h>

#include <mutex>
#include <string>
#include <thread>

class CIntegrityCheck {
 public:
  enum class Outcome {
    kNone,       // no check was started
    kWhole,      // the file passed
    kDamaged,    // the file is damaged
    kUnfinished  // the check could not run to its end (a lock, a read error, Stop)
  };

  CIntegrityCheck() = default;
  ~CIntegrityCheck();
  CIntegrityCheck(const CIntegrityCheck&) = delete;
  CIntegrityCheck& operator=(const CIntegrityCheck&) = delete;

  // Starts checking the file at strPath (a path without symbolic links);
  // a check already running is waited for first.
  void Start(const std::string& strPath);
  bool IsStarted() const { return m_thread.joinable(); }
  // Waits for the check to end and gives its outcome, once: the next call
  // answers kNone.
  Outcome Wait();
  // Ends a check still running as soon as SQLite can (kUnfinished).
  void Stop();

 private:
  // The check itself, on the thread.
  Outcome Check(const std::string& strPath);

  std::thread m_thread;
  std::mutex m_mutex;
  sqlite3* m_pRunning = nullptr;  // the connection the thread checks on, while it does
  Outcome m_outcome = Outcome::kNone;
};
