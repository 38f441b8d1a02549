#pragma once
// The learner's history in one SQLite file (progress.db in the user folder):
// a row per exercise and the per-key, per-day and per-character sums. Names
// are GBK bytes, kept as bound BLOB parameters so they come back unchanged.
// A store that could not be opened answers every call with nothing, so the
// tutor goes on without history.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CExerciseRecord.h"
#include "CReviewQueue.h"
#include "CSqliteStatement.h"
#include "LearnerTypes.h"

class CLearnerStore {
 public:
  static constexpr int kSchemaVersion = 3;
  // How long a write waits for another program's lock before giving up.
  static constexpr int kBusyTimeoutMs = 500;

  CLearnerStore();
  ~CLearnerStore();
  CLearnerStore(const CLearnerStore&) = delete;
  CLearnerStore& operator=(const CLearnerStore&) = delete;

  // Opens or creates the database (":memory:" for a private one). On a
  // damaged file: moves it aside as NAME.damaged (NAME.damaged.1, .2 ... if
  // that exists) and returns false with the GBK message to show once; a
  // read-only, locked or otherwise unusable file likewise returns false with
  // its message, nothing moved.
  bool Open(const std::string& strPath, std::string* pstrMessage);
  // Opens an existing database for reading only (the command-line report):
  // nothing is made, moved or migrated. False with an English reason.
  bool OpenForReading(const std::string& strPath, std::string* pstrReason);
  void Close();
  bool IsOpen() const { return m_pDb != nullptr; }

  // One exercise in one transaction. False when it could not be written;
  // FailureMessage() then says so for the learner.
  bool WriteExercise(const std::string& strUser, const CExerciseRecord& rec);
  const std::string& FailureMessage() const { return m_strFailure; }

  // Worst first: error rate, then average time, then the key.
  std::vector<CKeyStat> GetKeyStats(const std::string& strUser, int nCourse) const;
  // Most errors first, then most attempts.
  std::vector<CCharStat> GetCharStats(const std::string& strUser) const;
  // The last nLast exercises of the course, oldest first.
  std::vector<CHistoryRow> GetHistory(const std::string& strUser, int nCourse, int nLast) const;
  // Practice minutes of each of the nDays days up to nToday (a DayOf day),
  // oldest first, days without practice as 0.
  std::vector<CDayMinutes> GetDailyMinutes(const std::string& strUser, int nCourse, std::int64_t nToday,
                                           int nDays) const;
  // The keys and characters of one exercise (a history row's id).
  CExerciseRecord GetExercise(std::int64_t nHistoryId) const;
  bool HasHistory(const std::string& strUser, int nCourse) const;
  bool HasUser(const std::string& strUser) const;
  // The user's mistake book: every character under review, the soonest due
  // first (CReviewQueue::IsDue tells which are due on a day).
  std::vector<CReviewCard> GetReviewCards(const std::string& strUser) const;
  // Forgets the user's statistics and history of that course.
  bool ClearUser(const std::string& strUser, int nCourse);

 private:
  struct CCloser {
    void operator()(sqlite3* p) const { sqlite3_close_v2(p); }
  };

  bool Fail(int nCode, const std::string& strPath, std::string* pstrMessage);
  bool Configure();
  bool Migrate();
  bool Exec(const char* pszSql);
  bool PrepareWrites();
  std::int64_t UserId(const std::string& strUser) const;
  std::int64_t InsertUser(const std::string& strUser);
  bool WriteRows(std::int64_t nUser, const CExerciseRecord& rec);
  bool WriteKeys(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec);
  bool WriteChars(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec);
  bool WriteReview(std::int64_t nUser, const CCharTally& chr, std::int64_t nToday);
  CSqliteStatement Query(const char* pszSql) const { return CSqliteStatement(m_pDb.get(), pszSql); }

  std::unique_ptr<sqlite3, CCloser> m_pDb;
  int m_nLastCode = SQLITE_OK;
  std::string m_strFailure;
  // The statements of the exercise write, prepared once.
  CSqliteStatement m_stmtInsertUser;
  CSqliteStatement m_stmtInsertHistory;
  CSqliteStatement m_stmtKeyDay;
  CSqliteStatement m_stmtInsteadDay;
  CSqliteStatement m_stmtChar;
  CSqliteStatement m_stmtHistoryKey;
  CSqliteStatement m_stmtHistoryChar;
};
