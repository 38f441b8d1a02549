/*
 * Runs SQLite's quick check of a database file on a worker thread, over a read-only connection of
 * its own. Wait joins that thread and takes the outcome; Stop interrupts the running query first.
 * A mutex guards the outcome and the connection pointer they share.
 */
#include "CIntegrityCheck.h"

#include "CSqliteStatement.h"
#include "CStoreSchema.h"

CIntegrityCheck::~CIntegrityCheck() { Stop(); }

void CIntegrityCheck::Start(const std::string& strPath) {
  // Assigning to a thread that is still joinable would end the program.
  Wait();
  m_thread = std::thread([this, strPath] {
    const Outcome outcome = Check(strPath);
    const std::lock_guard<std::mutex> guard(m_mutex);
    m_outcome = outcome;
  });
}

CIntegrityCheck::Outcome CIntegrityCheck::Wait() {
  if (m_thread.joinable()) m_thread.join();
  const std::lock_guard<std::mutex> guard(m_mutex);
  const Outcome outcome = m_outcome;
  // An outcome is handed out once; a second Wait gets kNone.
  m_outcome = Outcome::kNone;
  return outcome;
}

void CIntegrityCheck::Stop() {
  {
    const std::lock_guard<std::mutex> guard(m_mutex);
    if (m_pRunning != nullptr) sqlite3_interrupt(m_pRunning);
  }
  Wait();
}

CIntegrityCheck::Outcome CIntegrityCheck::Check(const std::string& strPath) {
  sqlite3* pDb = nullptr;
  if (sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails.
    sqlite3_close_v2(pDb);
    return Outcome::kUnfinished;
  }
  CStoreSchema::Distrust(pDb);
  sqlite3_busy_timeout(pDb, 500);
  {
    const std::lock_guard<std::mutex> guard(m_mutex);
    m_pRunning = pDb;
  }
  Outcome outcome = Outcome::kUnfinished;
  {
    CSqliteStatement check(pDb, "PRAGMA quick_check");
    const int nStep = check.Step();
    if (nStep == SQLITE_ROW) {
      outcome = check.ColumnBytes(0) == "ok" ? Outcome::kWhole : Outcome::kDamaged;
    } else if (nStep == SQLITE_CORRUPT || nStep == SQLITE_NOTADB) {
      outcome = Outcome::kDamaged;
    }
  }
  {
    const std::lock_guard<std::mutex> guard(m_mutex);
    // Cleared before the close, so Stop cannot interrupt a closed connection.
    m_pRunning = nullptr;
  }
  sqlite3_close_v2(pDb);
  return outcome;
}
