#pragma once
// The learner's history in one SQLite file (progress.db in the user folder):
// a row per exercise and the per-key, per-pair, per-day and per-character
// sums, and the learner's daily goals. Names
// are GBK bytes, kept as bound BLOB parameters so they come back unchanged.
// A store that could not be opened answers every call with nothing, so the
// tutor goes on without history.
//
// The file is outside data. It is opened never through a symbolic link, on
// a connection that trusts nothing it holds (CStoreSchema::Distrust); a file
// whose schema is not exactly ours counts as damaged; every value read is
// kept within what the tutor could have written (HistoryBounds.h). The open
// checks only what is cheap (the header, the version, the schema), whatever
// the file's size; the full check of every page is CIntegrityCheck's.
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <utility>

#include "CClassExercise.h"
#include "CExerciseRecord.h"
#include "COutbox.h"
#include "CReviewQueue.h"
#include "CSqliteStatement.h"
#include "CStoreSchema.h"
#include "LearnerTypes.h"

class CLearnerStore {
 public:
  static constexpr int kSchemaVersion = CStoreSchema::kVersion;
  // How long a write waits for another program's lock before giving up.
  static constexpr int kBusyTimeoutMs = 500;
  // A full check is due when the last one is this many days old.
  static constexpr int kFullCheckDays = 7;

  CLearnerStore();
  ~CLearnerStore();
  CLearnerStore(const CLearnerStore&) = delete;
  CLearnerStore& operator=(const CLearnerStore&) = delete;

  // Opens or creates the database (":memory:" for a private one); strPath
  // must hold no symbolic link at all (CUserFolder::PathOf gives such a
  // path), and one at the file itself is refused. On a damaged file, or one
  // that is not ours: moves it aside as NAME.damaged (NAME.damaged.1, .2 ...
  // if that exists) and returns false with the GBK message to show once; a
  // read-only, locked or otherwise unusable file likewise returns false with
  // its message, nothing moved.
  //
  // Role::kHelper is a second connection of the same program to a file its
  // owner connection has opened (the class server's sender): it makes no
  // file and moves none aside, leaving that to the owner.
  enum class Role { kOwner, kHelper };
  bool Open(const std::string& strPath, std::string* pstrMessage, Role role = Role::kOwner);
  // Opens an existing database for reading only (the command-line report):
  // nothing is made, moved or migrated. bImmutable: read the file as it is,
  // with no lock and no journal files made beside it (for a folder that
  // cannot be written, or a file no program has open). False with an
  // English reason.
  bool OpenForReading(const std::string& strPath, std::string* pstrReason, bool bImmutable = false);
  void Close();
  bool IsOpen() const { return m_pDb != nullptr; }
  const std::string& GetPath() const { return m_strPath; }

  // The full check of every page is due: the file was not closed cleanly
  // last time (its write-ahead log was left with data in it), or its last
  // full check is kFullCheckDays old, unknown, or dated after nToday.
  bool IsFullCheckDue(std::int64_t nToday) const;
  // Notes that the file passed its full check on nToday.
  bool NoteFullCheck(std::int64_t nToday);
  // A file the full check found damaged: closes it and moves it aside as an
  // open does; the message to show.
  std::string SetAsideDamaged();
  // The last failure (of an open or a write) was a full disk.
  bool FailedForDiskFull() const { return m_bDiskFull; }

  // One exercise in one transaction, with a new stable id (and a copy in
  // the outbox while SetOutbox is on). False when it could not be written;
  // FailureMessage() then says so for the learner.
  bool WriteExercise(const std::string& strUser, const CExerciseRecord& rec);
  const std::string& FailureMessage() const { return m_strFailure; }

  // The class server: while on, every exercise written also goes into the
  // outbox (kept across Open and Close).
  void SetOutbox(bool bOn) { m_bOutbox = bOn; }
  // The first nMax exercises waiting for the server, oldest first.
  std::vector<CClassExercise> ReadOutbox(int nMax) const;
  // The server has taken these (their m_nOutboxId).
  bool RemoveFromOutbox(const std::vector<std::int64_t>& arrIds);
  // How many exercises of the user wait (of every user for "").
  std::int64_t CountOutbox(const std::string& strUser) const;
  // The whole history joins the outbox the first time the file goes to
  // strClass (UTF-8); see COutbox::Link.
  bool LinkClass(const std::string& strClass, int nAtOnce = COutbox::kLinkAtOnce);
  // The stable ids of the user's exercises, sorted.
  std::vector<std::string> GetExerciseIds(const std::string& strUser) const;
  // The server's copies of the user's exercises that this file lacks, in
  // one transaction, oldest first, as if typed here (sums, mistake book),
  // never into the outbox. Exercises of a course the learner cleared up to
  // their end are left out, and so are ids the file has. The number
  // written, or -1 when none could be.
  int ImportExercises(const std::string& strUser, std::vector<CClassExercise> arrExercises);

  // Worst first: error rate, then average time, then the key.
  std::vector<CKeyStat> GetKeyStats(const std::string& strUser, int nCourse) const;
  // Most errors first, then most attempts.
  std::vector<CCharStat> GetCharStats(const std::string& strUser) const;
  // The last nLast exercises of the course, oldest first.
  std::vector<CHistoryRow> GetHistory(const std::string& strUser, int nCourse, int nLast) const;
  // The last nLast exercises of the course that were not left early, oldest
  // first, as the charts draw them; nLeftEarly: how many left early came
  // in between and after them.
  std::vector<CHistoryRow> GetChartedHistory(const std::string& strUser, int nCourse, int nLast,
                                             int& nLeftEarly) const;
  // Every exercise of the course, oldest first, one at a time, without
  // holding them all; stops early when fn returns false. False when the
  // rows could not all be read.
  bool ForEachExercise(const std::string& strUser, int nCourse,
                       const std::function<bool(const CHistoryRow&)>& fn) const;
  // Practice minutes of each of the nDays local days up to nToday (a
  // LocalDayOf day), oldest first, days without practice as 0; exercises
  // left early do not count.
  std::vector<CDayMinutes> GetDailyMinutes(const std::string& strUser, int nCourse, std::int64_t nToday,
                                           int nDays) const;
  // Every local day with practice from nFromDay on, oldest first.
  std::vector<CPracticeDay> GetPracticeDays(const std::string& strUser, int nCourse,
                                            std::int64_t nFromDay = INT64_MIN) const;
  // Every pair of keys the course has counted, summed over all days, in key order.
  std::vector<CPairStat> GetPairStats(const std::string& strUser, int nCourse) const;
  // The daily goals set for the course, the earliest first; none when the
  // learner never set one.
  std::vector<CGoalSetting> GetGoals(const std::string& strUser, int nCourse) const;
  // Sets the goal in force from goal.m_nFromDay on (the day's earlier
  // setting is replaced).
  bool SetGoal(const std::string& strUser, int nCourse, const CGoalSetting& goal);
  // How the store keeps a pair: the first key's byte times 256 plus the second's.
  static std::int64_t PairCode(char chFirst, char chSecond) {
    return static_cast<unsigned char>(chFirst) * 256 + static_cast<unsigned char>(chSecond);
  }
  // The keys and characters of one exercise (a history row's id).
  CExerciseRecord GetExercise(std::int64_t nHistoryId) const;
  bool HasHistory(const std::string& strUser, int nCourse) const;
  bool HasUser(const std::string& strUser) const;
  // The user's mistake book: every character under review, the soonest due
  // first (CReviewQueue::IsDue tells which are due on a day).
  std::vector<CReviewCard> GetReviewCards(const std::string& strUser) const;
  // What the adaptive path measured in the latest nExercises exercises of
  // the course, newest exercise first: the keys (PathMeasure::kKey, the
  // key's byte as the item), then the radicals, simple-code characters and
  // capitals; stops early when fn returns false.
  void ForEachRecentSample(const std::string& strUser, int nCourse, int nExercises,
                           const std::function<bool(const CItemSample&)>& fn) const;
  // How many exercises of the course are of that exercise number outside the lessons.
  int CountExercises(const std::string& strUser, int nCourse, int nExercise) const;
  // How far the course's adaptive path has come; a path never started when
  // the file keeps none.
  CPathState GetPathState(const std::string& strUser, int nCourse) const;
  bool SetPathState(const std::string& strUser, int nCourse, const CPathState& state);
  // Each Wubi character's right answers in a row on the path, as its last
  // exercise left them (CHintFader's count); characters never typed there are not listed.
  std::vector<std::pair<std::string, int>> GetCharHints(const std::string& strUser) const;
  // Forgets the user's statistics and history of that course.
  bool ClearUser(const std::string& strUser, int nCourse);

 private:
  struct CCloser {
    void operator()(sqlite3* p) const { sqlite3_close_v2(p); }
  };

  bool Fail(int nCode, const std::string& strPath, std::string* pstrMessage);
  bool Connect(const std::string& strTarget, int nFlags);
  void NoteDiskFull(int nCode);
  bool Configure();
  bool Migrate();
  static CHistoryRow HistoryRowOf(const CSqliteStatement& stmt);
  bool Exec(const char* pszSql);
  bool PrepareWrites();
  std::int64_t UserId(const std::string& strUser) const;
  std::int64_t InsertUser(const std::string& strUser);
  bool WriteRows(std::int64_t nUser, const std::string& strUuid, const CExerciseRecord& rec);
  bool IsCleared(std::int64_t nUser, const CHistoryRow& row) const;
  bool WriteKeys(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec);
  bool WritePairs(std::int64_t nUser, const CExerciseRecord& rec);
  bool WritePracticeDay(std::int64_t nUser, const CExerciseRecord& rec);
  bool WriteChars(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec);
  // bWeakSpot: the review itself, whose right answers make a character's hint fade.
  bool WriteReview(std::int64_t nUser, const CCharTally& chr, std::int64_t nToday, bool bWeakSpot);
  bool WriteWrongCodes(std::int64_t nUser, const CExerciseRecord& rec);
  bool WriteItems(std::int64_t nHistory, const CExerciseRecord& rec);
  // The path's right answers make a character's hints fade; a mistake anywhere brings them back.
  bool WriteHints(std::int64_t nUser, const CExerciseRecord& rec);
  void ReadTypedInstead(std::int64_t nUser, std::vector<CCharStat>& arrStats) const;
  CSqliteStatement Query(std::string_view strSql) const { return CSqliteStatement(m_pDb.get(), strSql); }

  // The rows carry the left-early mark (a file read as it is may be older).
  bool MarksLeftEarly() const { return m_nFileVersion >= CStoreSchema::kLeftEarlyVersion; }
  // The file keeps the codes typed instead and the review's rights in a row.
  bool KeepsCoach() const { return m_nFileVersion >= CStoreSchema::kCoachVersion; }
  // The file keeps what the adaptive path measures, its state and its hints.
  bool KeepsPath() const { return m_nFileVersion >= CStoreSchema::kPathVersion; }

  std::unique_ptr<sqlite3, CCloser> m_pDb;
  std::string m_strPath;
  // The schema version of the file: the current one once opened for
  // writing (brought up to date), the file's own when opened for reading.
  int m_nFileVersion = kSchemaVersion;
  bool m_bUnclean = false;  // the write-ahead log held data when the file was opened
  int m_nLastCode = SQLITE_OK;
  bool m_bDiskFull = false;  // the last failure was a full disk
  std::string m_strFailure;
  // The statements of the exercise write, prepared once.
  CSqliteStatement m_stmtInsertUser;
  CSqliteStatement m_stmtInsertHistory;
  CSqliteStatement m_stmtKeyDay;
  CSqliteStatement m_stmtInsteadDay;
  CSqliteStatement m_stmtChar;
  CSqliteStatement m_stmtHistoryKey;
  CSqliteStatement m_stmtHistoryChar;
  CSqliteStatement m_stmtPairDay;
  CSqliteStatement m_stmtPairStat;
  CSqliteStatement m_stmtPracticeDay;
  CSqliteStatement m_stmtWrongCode;
  CSqliteStatement m_stmtHistoryItem;
  Role m_role = Role::kOwner;
  bool m_bOutbox = false;
  COutbox m_outbox;
};
