/*
 * Keeps each learner's exercises and the totals drawn from them in an SQLite file. Open connects,
 * sets the journal, brings the schema up to date and prepares the write statements, in that order;
 * OpenForReading takes a file as it is and notes its version, which the queries then adapt to. An
 * exercise is written in one transaction by WriteExercise or ImportExercises, both through
 * WriteRows, so the history row and the totals by key, pair, character and day go in together or
 * not at all. Failures leave their code in m_nLastCode, from which the message to show is made.
 */
#include "CLearnerStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>

#include "CExerciseRecorder.h"
#include "CUuid.h"
#include "engines/CHintFader.h"
#include "HistoryBounds.h"
#include "LearnerDays.h"
#include "platform/gfx/CGbk.h"

namespace {

const std::string& NoHistoryTail() {
  static const std::string str = gbk::Text(u8"本次运行不记录学习分析，练习成绩照常保存。");
  return str;
}

std::string FileName(const std::string& strPath) {
  const std::size_t n = strPath.find_last_of('/');
  return n == std::string::npos ? strPath : strPath.substr(n + 1);
}

// These two codes are what lets Fail rename the file. A lock, a full disk or a read error must
// stay out of here, or a sound history would be set aside.
bool IsDamage(int nCode) { return nCode == SQLITE_NOTADB || nCode == SQLITE_CORRUPT; }
bool IsLock(int nCode) { return nCode == SQLITE_BUSY || nCode == SQLITE_LOCKED; }

// SQLite's own busy timeout sleeps ever longer between looks, up to 100 ms,
// so a lock the class server's sender holds for a few milliseconds could
// keep the exercise end waiting 50 ms and more; this looks every millisecond.
int WaitForLock(void*, int nTries) {
  // nTries counts the earlier calls for the same lock, and each call sleeps one millisecond, so
  // the wait ends after about kBusyTimeoutMs milliseconds. Returning 0 makes SQLite give up with
  // SQLITE_BUSY.
  if (nTries >= CLearnerStore::kBusyTimeoutMs) return 0;
  sqlite3_sleep(1);
  return 1;
}

// Anything at all under the name, a symbolic link too.
bool IsTaken(const std::string& strPath) {
  struct stat st {};
  // An error other than "no such entry" counts as taken, so a name that cannot be looked at is not
  // chosen for a rename that would replace what is there.
  return ::lstat(strPath.c_str(), &st) == 0 || errno != ENOENT;
}

// The first free name of NAME.damaged, NAME.damaged.1, NAME.damaged.2 ...
std::string AsideName(const std::string& strPath) {
  std::string strAside = strPath + ".damaged";
  for (int n = 1; IsTaken(strAside); ++n) strAside = strPath + ".damaged." + std::to_string(n);
  return strAside;
}

// Moves the damaged file aside with its journal, so that a fresh database
// made later never replays the old journal's pages. Renames move the names
// themselves, never what a link points to.
std::string MoveAside(const std::string& strPath) {
  const std::string strAside = AsideName(strPath);
  // The database goes first: if it cannot be renamed, nothing has moved and the journal still lies
  // beside its own file. The log then gets the new name plus "-wal", where SQLite looks for it
  // when the renamed file is opened. The "-shm" file is an index that SQLite rebuilds from the
  // log, so it is removed rather than kept.
  if (std::rename(strPath.c_str(), strAside.c_str()) != 0) return {};
  const std::string strLog = strPath + "-wal";
  if (IsTaken(strLog) && !IsTaken(strAside + "-wal")) std::rename(strLog.c_str(), (strAside + "-wal").c_str());
  struct stat st {};
  if (::lstat((strPath + "-shm").c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove((strPath + "-shm").c_str());
  return strAside;
}

// The file's write-ahead log holds pages: the last program that had it open
// did not close it.
bool HasUncheckpointedLog(const std::string& strPath) {
  // A missing or empty log counts as a clean close, since SQLite removes the log when the last
  // connection closes.
  struct stat st {};
  return ::lstat((strPath + "-wal").c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// The exercises of one user (?1) and course (?2). Ordered by their end,
// they come in the order of the index on (user, course, end), so neither the
// last few nor all of them need a sort.
// A file read without being brought up to date (the report) may be of a
// version before 实战练习's figures, which then read as 0, before the
// left-early mark, which then counts every row, before the learner's own
// texts, which then name none, or before the clock's offset and the
// steadiness, which then are unknown.
std::string HistoryRows(int nFileVersion) {
  // Each substitute fills as many columns as the real ones, so HistoryRowOf can read columns 0 to
  // 18 by the same numbers whatever the version. A new column belongs at the end, with its own
  // substitute and its own number there.
  constexpr int kTypistsFigures = 4;
  return std::string("SELECT id, ended, course, lesson, exercise, article, weak_spot, duration_ms, chars, speed,"
                     " accuracy, backspaces, ") +
         (nFileVersion >= kTypistsFigures ? "keystrokes, choices, ideal_length" : "0, 0, 0") +
         (nFileVersion >= CStoreSchema::kLeftEarlyVersion ? ", left_early" : ", 0") +
         (nFileVersion >= CStoreSchema::kOwnTextVersion ? ", text" : ", x''") +
         (nFileVersion >= CStoreSchema::kRhythmVersion ? ", utc_offset, steadiness" : ", NULL, NULL") +
         " FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2";
}

// A path as an SQLite URI file name: every byte a URI gives a meaning to escaped.
std::string UriOf(const std::string& strPath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string strUri = "file:";
  for (const char ch : strPath) {
    const auto b = static_cast<unsigned char>(ch);
    // A space (0x20) becomes "%20" and the byte 0xC4 becomes "%C4". The slash is left alone, so
    // the path keeps its parts.
    if (b == '%' || b == '?' || b == '#' || b <= 0x20 || b >= 0x7F) {
      strUri += '%';
      strUri += kHex[b >> 4];
      strUri += kHex[b & 15];
    } else {
      strUri += ch;
    }
  }
  return strUri;
}

}  // namespace

CLearnerStore::CLearnerStore() = default;
CLearnerStore::~CLearnerStore() { Close(); }

// Opens the connection both kinds of open share and gives it the same settings. On false,
// m_nLastCode holds the cause and the caller still has to call Close or Fail.
bool CLearnerStore::Connect(const std::string& strTarget, int nFlags) {
  sqlite3* pDb = nullptr;
  m_nLastCode = sqlite3_open_v2(strTarget.c_str(), &pDb, nFlags | SQLITE_OPEN_NOFOLLOW, nullptr);
  // Stored before the code is tested, because SQLite usually hands out a connection even when
  // opening fails. It has to be closed all the same, and NoteDiskFull can still ask it for the
  // system's error.
  m_pDb.reset(pDb);
  if (m_nLastCode != SQLITE_OK) return false;
  // With extended codes off, results are the plain ones that IsDamage, IsLock and Fail compare
  // with; an extended code for a busy file would not equal SQLITE_BUSY.
  sqlite3_extended_result_codes(pDb, 0);
  sqlite3_busy_handler(pDb, WaitForLock, nullptr);
  CStoreSchema::Distrust(pDb);
  if (!CStoreSchema::RegisterFunctions(pDb)) {
    m_nLastCode = SQLITE_ERROR;
    return false;
  }
  return true;
}

// Opens the file for reading and writing, whatever was open before being closed first. On any
// failure Fail closes the store again, composes the message and, for the owner of a damaged file,
// moves it aside.
bool CLearnerStore::Open(const std::string& strPath, std::string* pstrMessage, Role role) {
  Close();
  m_strPath = strPath;
  m_role = role;
  // Migrate brings the file to this version or the open fails, so the queries can count on every
  // column. OpenForReading sets the version it finds instead.
  m_nFileVersion = kSchemaVersion;
  // Must be looked at before connecting: once SQLite has the file open, the log may be replayed or
  // belong to this connection, and would no longer tell how the last program ended.
  m_bUnclean = strPath != ":memory:" && HasUncheckpointedLog(strPath);
  const int nCreate = role == Role::kOwner ? SQLITE_OPEN_CREATE : 0;
  if (!Connect(strPath, SQLITE_OPEN_READWRITE | nCreate)) return Fail(m_nLastCode, strPath, pstrMessage);
  // Asked to read and write, SQLite falls back to a read-only connection when the system forbids
  // writing. That is caught here rather than at the end of the first exercise.
  if (sqlite3_db_readonly(m_pDb.get(), "main") == 1) return Fail(SQLITE_READONLY, strPath, pstrMessage);
  // The order matters: foreign keys cannot be switched on inside the transaction Migrate opens,
  // and the write statements can be prepared only once their tables and columns exist.
  if (!Configure() || !Migrate() || !PrepareWrites()) return Fail(m_nLastCode, strPath, pstrMessage);
  m_strFailure.clear();
  return true;
}

// Opens a file without changing it: no journal setting, no upgrade and no write statements.
// Versions from 1 to kSchemaVersion are accepted if Verify agrees; otherwise the store is closed
// again and the reason given in plain English, not as a GBK message.
bool CLearnerStore::OpenForReading(const std::string& strPath, std::string* pstrReason, bool bImmutable) {
  Close();
  m_strPath = strPath;
  std::string strReason;
  // The immutable option is a URI parameter, so the path must go as a URI. SQLite then takes no
  // locks and does not look for changes, which holds good only while nobody writes to the file.
  const int nFlags = SQLITE_OPEN_READONLY | (bImmutable ? SQLITE_OPEN_URI : 0);
  if (Connect(bImmutable ? UriOf(strPath) + "?immutable=1" : strPath, nFlags)) {
    CSqliteStatement version(m_pDb.get(), "PRAGMA user_version");
    const int nStep = version.Step();
    const std::int64_t nVersion = nStep == SQLITE_ROW ? version.ColumnInt(0) : -1;
    version = {};
    const bool bKnown = nVersion >= 0 && nVersion <= kSchemaVersion;
    const int nVerify = bKnown ? CStoreSchema::Verify(m_pDb.get(), static_cast<int>(nVersion)) : SQLITE_OK;
    // Set for a known version so that HistoryRows, KeepsCoach and MarksLeftEarly leave out what an
    // older file does not have.
    m_nFileVersion = bKnown ? static_cast<int>(nVersion) : 0;
    if (nStep != SQLITE_ROW) {
      strReason = IsDamage(nStep) ? "the file is damaged" : sqlite3_errstr(nStep);
    } else if (nVersion > kSchemaVersion) {
      strReason = "the file was written by a newer version";
    } else if (nVerify != SQLITE_OK) {
      strReason = IsDamage(nVerify) ? "the file is damaged or not a history of this program" : sqlite3_errstr(nVerify);
    } else if (nVersion < 1) {
      strReason = "the file holds no history";
    }
  } else {
    strReason = sqlite3_errstr(m_nLastCode);
  }
  if (strReason.empty()) return true;
  Close();
  if (pstrReason) *pstrReason = strReason;
  return false;
}

// Ends the statements before the connection they belong to, since SQLite does not let go of a
// connection while statements are open on it. A new prepared statement has to be added here too.
// The failure message, the disk-full mark and the path stay, so they can still be asked for
// afterwards; closing twice does no harm.
void CLearnerStore::Close() {
  m_stmtInsertUser = {};
  m_stmtInsertHistory = {};
  m_stmtKeyDay = {};
  m_stmtInsteadDay = {};
  m_stmtChar = {};
  m_stmtHistoryKey = {};
  m_stmtHistoryChar = {};
  m_stmtWrongCode = {};
  m_stmtHistoryItem = {};
  m_stmtPairDay = {};
  m_stmtPairStat = {};
  m_stmtPracticeDay = {};
  m_outbox.Clear();
  m_pDb.reset();
}

// Turns an error code into the message to show and always returns false, so callers can return its
// result. NoteDiskFull comes before Close because it asks the connection for the system's error,
// and Close comes before the file is renamed so that this connection no longer has it open. The
// code is stored again at the end of that, for callers who look at it later.
bool CLearnerStore::Fail(int nCode, const std::string& strPath, std::string* pstrMessage) {
  NoteDiskFull(nCode);
  Close();
  m_nLastCode = nCode;
  const std::string strName = gbk::Text(FileName(strPath));
  std::string strMessage;
  if (IsDamage(nCode) && strPath != ":memory:" && m_role == Role::kOwner) {
    const std::string strAside = MoveAside(strPath);
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 已损坏");
    // MoveAside gives an empty name when the rename failed; the message then says the file is
    // damaged but names no copy.
    if (!strAside.empty()) strMessage += gbk::Text(u8"，已改名为 ") + gbk::Text(FileName(strAside)) + gbk::Text(u8" 留存");
    strMessage += gbk::Text(u8"。");
  } else if (nCode == SQLITE_READONLY) {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 是只读的，写不进去。");
  } else if (IsLock(nCode)) {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 正被另一个程序占用。");
  } else if (nCode == SQLITE_TOOBIG) {
    // SQLITE_TOOBIG is the code Migrate uses for a file whose version is above kSchemaVersion, not
    // a matter of its size. Such a file stays where it is, untouched.
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 是新版本的程序写的，这一版读不了。");
  } else if (m_bDiskFull) {
    strMessage = gbk::Text(u8"磁盘空间已满，学习记录文件 ") + strName + gbk::Text(u8" 写不进去。");
  } else {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 打不开。");
  }
  strMessage += NoHistoryTail();
  m_strFailure = strMessage;
  if (pstrMessage) *pstrMessage = strMessage;
  return false;
}

void CLearnerStore::NoteDiskFull(int nCode) {
  // SQLite says SQLITE_FULL when a page does not fit, but an I/O error when
  // the journal or its index cannot grow; the system's error tells.
  const int nErrno = m_pDb ? sqlite3_system_errno(m_pDb.get()) : 0;
  // An exhausted disk quota counts as a full disk. Without a connection there is no system error
  // to ask for, and SQLITE_FULL alone decides.
  m_bDiskFull = nCode == SQLITE_FULL || nErrno == ENOSPC || nErrno == EDQUOT;
}

// For damage that the full check found after a successful open: goes through Fail as if the open
// had met it, so the store is closed, an owner's file is renamed and the message reads the same.
std::string CLearnerStore::SetAsideDamaged() {
  std::string strMessage;
  Fail(SQLITE_CORRUPT, m_strPath, &strMessage);
  return strMessage;
}

bool CLearnerStore::Exec(const char* pszSql) {
  m_nLastCode = sqlite3_exec(m_pDb.get(), pszSql, nullptr, nullptr, nullptr);
  return m_nLastCode == SQLITE_OK;
}

bool CLearnerStore::Configure() {
  // Reading the journal mode is the first read of the file: garbage shows here.
  CSqliteStatement mode(m_pDb.get(), "PRAGMA journal_mode=WAL");
  const int nStep = mode.Step();
  if (nStep != SQLITE_ROW) {
    m_nLastCode = nStep == SQLITE_DONE ? SQLITE_ERROR : nStep;
    return false;
  }
  const std::string strMode = mode.ColumnBytes(0);
  mode = {};
  if (strMode != "wal" && strMode != "memory") {
    m_nLastCode = SQLITE_READONLY;  // a journal that cannot be made beside the file
    return false;
  }
  // In WAL mode, NORMAL can lose the latest transactions in a power cut but does not damage the
  // file, and it spares a disk sync at each commit. Foreign keys are a setting of the connection,
  // not of the file, so they are set at each open.
  return Exec("PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON");
}

// Checks and upgrades the schema in one transaction, so a failure half-way leaves the file at its
// old version. BEGIN IMMEDIATE takes the write lock before the version is read; otherwise two
// programs could both read the old version and both set out to upgrade it.
bool CLearnerStore::Migrate() {
  if (!Exec("BEGIN IMMEDIATE")) return false;
  CSqliteStatement version(m_pDb.get(), "PRAGMA user_version");
  const int nStep = version.Step();
  const std::int64_t nVersion = nStep == SQLITE_ROW ? version.ColumnInt(0) : -1;
  // Ended here so that no read is still open on the file while Verify and Upgrade work on its
  // tables.
  version = {};
  int nCode = nStep == SQLITE_ROW ? SQLITE_OK : nStep;
  if (nCode == SQLITE_OK && nVersion > kSchemaVersion) nCode = SQLITE_TOOBIG;
  // Only what this program made is brought up to date: anything else in the
  // file (a trigger that would run at the next write) makes it not ours.
  if (nCode == SQLITE_OK && nVersion < 0) nCode = SQLITE_CORRUPT;
  if (nCode == SQLITE_OK) nCode = CStoreSchema::Verify(m_pDb.get(), static_cast<int>(nVersion));
  if (nCode == SQLITE_OK) nCode = CStoreSchema::Upgrade(m_pDb.get(), static_cast<int>(nVersion));
  if (nCode == SQLITE_OK) return Exec("COMMIT");
  Exec("ROLLBACK");
  // Exec has just overwritten m_nLastCode with the result of the rollback; the cause is put back
  // for Fail to judge.
  m_nLastCode = nCode;
  return false;
}

// The check is due after an unclean close, when none was ever noted, and kFullCheckDays days after
// the last: with a limit of 30, one noted on day 100 is due again on day 130. A noted day later
// than today counts as due as well, or a clock once set too far ahead would put the check off for
// years.
bool CLearnerStore::IsFullCheckDue(std::int64_t nToday) const {
  if (!IsOpen()) return false;
  if (m_bUnclean) return true;
  CSqliteStatement stmt = Query("SELECT full_check_day FROM maintenance WHERE id = 1");
  if (stmt.Step() != SQLITE_ROW) return true;
  const std::int64_t nDay = historybounds::Day(stmt.ColumnInt(0));
  return nDay > nToday || nToday - nDay >= kFullCheckDays;
}

// Keeps the day in a single row with id 1, which is replaced each time. Clearing m_bUnclean
// matters too: otherwise IsFullCheckDue would go on answering true until the next open.
bool CLearnerStore::NoteFullCheck(std::int64_t nToday) {
  if (!IsOpen()) return false;
  m_bUnclean = false;
  CSqliteStatement stmt = Query(
      "INSERT INTO maintenance(id, full_check_day) VALUES(1, ?1)"
      " ON CONFLICT(id) DO UPDATE SET full_check_day = excluded.full_check_day");
  return stmt.Bind(1, nToday).Run();
}

// Prepares the statements once per open, to be bound and run again for each exercise. The
// statements for totals insert a first row or add to the one there: 5 presses of a key written on
// a day that already has 20 make 25. So running one twice for the same exercise counts it twice.
// The history statements insert plainly, one set of rows for each exercise.
bool CLearnerStore::PrepareWrites() {
  sqlite3* pDb = m_pDb.get();
  m_stmtInsertUser = CSqliteStatement(pDb, "INSERT OR IGNORE INTO users(name) VALUES(?1)");
  m_stmtInsertHistory = CSqliteStatement(
      pDb,
      "INSERT INTO history(user_id, ended, course, lesson, exercise, article, weak_spot, duration_ms, chars, speed,"
      " accuracy, backspaces, keystrokes, choices, ideal_length, left_early, text, utc_offset, steadiness, uuid)"
      " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20)");
  m_stmtKeyDay = CSqliteStatement(
      pDb,
      "INSERT INTO key_days(user_id, course, key, day, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
      " ON CONFLICT(user_id, course, key, day) DO UPDATE SET presses = presses + excluded.presses,"
      " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms");
  m_stmtInsteadDay = CSqliteStatement(
      pDb,
      "INSERT INTO key_instead(user_id, course, key, day, typed, count) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
      " ON CONFLICT(user_id, course, key, day, typed) DO UPDATE SET count = count + excluded.count");
  // Totals of a character run over all days, so there is no day in the key. max() keeps last_seen
  // from moving back when ImportExercises brings in an older exercise.
  m_stmtChar = CSqliteStatement(
      pDb,
      "INSERT INTO char_stats(user_id, chr, attempts, errors, total_ms, last_seen) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
      " ON CONFLICT(user_id, chr) DO UPDATE SET attempts = attempts + excluded.attempts,"
      " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms,"
      " last_seen = max(last_seen, excluded.last_seen)");
  m_stmtHistoryKey = CSqliteStatement(
      pDb, "INSERT INTO history_keys(history_id, key, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5)");
  m_stmtHistoryChar = CSqliteStatement(
      pDb, "INSERT INTO history_chars(history_id, chr, attempts, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5)");
  m_stmtWrongCode = CSqliteStatement(
      pDb,
      "INSERT INTO char_wrong_codes(user_id, chr, typed, count, last_seen) VALUES(?1, ?2, ?3, ?4, ?5)"
      " ON CONFLICT(user_id, chr, typed) DO UPDATE SET count = count + excluded.count,"
      " last_seen = max(last_seen, excluded.last_seen)");
  m_stmtPairDay = CSqliteStatement(
      pDb,
      "INSERT INTO pair_days(user_id, course, pair, day, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
      " ON CONFLICT(user_id, course, pair, day) DO UPDATE SET presses = presses + excluded.presses,"
      " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms");
  m_stmtPairStat = CSqliteStatement(
      pDb,
      "INSERT INTO pair_stats(user_id, course, pair, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
      " ON CONFLICT(user_id, course, pair) DO UPDATE SET presses = presses + excluded.presses,"
      " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms");
  // A new day starts at one exercise and each later one adds one; the statement must therefore run
  // just once for each exercise.
  m_stmtPracticeDay = CSqliteStatement(
      pDb,
      "INSERT INTO practice_days(user_id, course, day, exercises, total_ms) VALUES(?1, ?2, ?3, 1, ?4)"
      " ON CONFLICT(user_id, course, day) DO UPDATE SET exercises = exercises + 1,"
      " total_ms = total_ms + excluded.total_ms");
  m_stmtHistoryItem = CSqliteStatement(
      pDb, "INSERT INTO history_items(history_id, kind, item, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  const bool bOk = m_stmtHistoryItem.IsValid() && m_stmtInsertUser.IsValid() && m_stmtInsertHistory.IsValid() &&
                   m_stmtInsteadDay.IsValid() && m_stmtChar.IsValid() && m_stmtHistoryKey.IsValid() &&
                   m_stmtHistoryChar.IsValid() && m_stmtPairDay.IsValid() && m_stmtPairStat.IsValid() &&
                   m_stmtPracticeDay.IsValid() && m_stmtWrongCode.IsValid() && m_outbox.Prepare(pDb);
  if (!bOk) m_nLastCode = sqlite3_errcode(pDb);
  return bOk;
}

// Gives 0 for a name not in the table, and also when the query fails; SQLite numbers rows from 1,
// so 0 is no user's id.
std::int64_t CLearnerStore::UserId(const std::string& strUser) const {
  CSqliteStatement stmt = Query("SELECT id FROM users WHERE name = ?1");
  stmt.BindBytes(1, strUser);
  return stmt.Step() == SQLITE_ROW ? stmt.ColumnInt(0) : 0;
}

// The id is looked up rather than taken from the last insert, because an insert ignored for a name
// already there does not set it. Gives 0 on failure.
std::int64_t CLearnerStore::InsertUser(const std::string& strUser) {
  m_stmtInsertUser.BindBytes(1, strUser);
  if (!m_stmtInsertUser.Run()) return 0;
  return UserId(strUser);
}

bool CLearnerStore::HasUser(const std::string& strUser) const { return IsOpen() && UserId(strUser) != 0; }

// Writes one exercise with all its tallies, and its outbox entry when the outbox is on, in a
// single transaction. The same new id goes into both, which is how a copy coming back from the
// server is recognised by ImportExercises. On false nothing was written and FailureMessage has the
// text to show.
bool CLearnerStore::WriteExercise(const std::string& strUser, const CExerciseRecord& rec) {
  if (!IsOpen()) return false;
  bool bOk = Exec("BEGIN IMMEDIATE");
  if (bOk) {
    const std::int64_t nUser = InsertUser(strUser);
    const std::string strUuid = CUuid::Make();
    bOk = nUser != 0 && WriteRows(nUser, strUuid, rec) && (!m_bOutbox || m_outbox.Put(nUser, strUuid, rec)) &&
          Exec("COMMIT");
    if (!bOk) {
      // Read before the rollback, which as a statement of its own would replace the connection's
      // error code.
      const int nCode = sqlite3_errcode(m_pDb.get());
      NoteDiskFull(nCode);
      Exec("ROLLBACK");
      m_nLastCode = nCode;
    }
  } else {
    // The transaction never began, so there is nothing to roll back, and m_nLastCode already holds
    // the cause.
    NoteDiskFull(m_nLastCode);
  }
  if (bOk) return true;
  m_strFailure = gbk::Text(u8"这次练习的学习记录没能写进 progress.db");
  m_strFailure += IsLock(m_nLastCode)            ? gbk::Text(u8"（文件正被另一个程序占用）。")
                  : m_bDiskFull                ? gbk::Text(u8"（磁盘空间已满）。")
                                               : gbk::Text(u8"。");
  m_strFailure += NoHistoryTail();
  return false;
}

// Writes the history row and everything counted from it. The caller must have a transaction open
// and roll it back on false, since the steps before the failing one have already been carried out.
bool CLearnerStore::WriteRows(std::int64_t nUser, const std::string& strUuid, const CExerciseRecord& rec) {
  const CHistoryRow& row = rec.m_row;
  m_stmtInsertHistory.Bind(1, nUser).Bind(2, row.m_nWhen).Bind(3, row.m_nCourse).Bind(4, row.m_nLesson);
  m_stmtInsertHistory.Bind(5, row.m_nExercise).Bind(6, row.m_nArticle).Bind(7, row.m_bWeakSpot ? 1 : 0);
  m_stmtInsertHistory.Bind(8, row.m_nDurationMs).Bind(9, row.m_nChars).Bind(10, row.m_nSpeed);
  m_stmtInsertHistory.Bind(11, row.m_nAccuracy).Bind(12, row.m_nBackspaces).Bind(13, row.m_nKeystrokes);
  m_stmtInsertHistory.Bind(14, row.m_nChoices).Bind(15, row.m_nIdealLength100);
  m_stmtInsertHistory.Bind(16, row.m_bLeftEarly ? 1 : 0);
  m_stmtInsertHistory.BindBytes(17, row.m_strText);
  // An unknown offset or steadiness is stored as NULL, not 0, because 0 is a real value for both:
  // a clock on UTC, for one. HistoryRowOf then leaves the row's own default in place.
  if (row.m_nUtcOffset == CHistoryRow::kNoOffset) {
    m_stmtInsertHistory.BindNull(18);
  } else {
    m_stmtInsertHistory.Bind(18, historybounds::UtcOffset(row.m_nUtcOffset));
  }
  if (row.HasSteadiness()) {
    m_stmtInsertHistory.Bind(19, std::min(row.m_nSteadiness, historybounds::kMaxSteadiness));
  } else {
    m_stmtInsertHistory.BindNull(19);
  }
  m_stmtInsertHistory.BindBytes(20, strUuid);
  if (!m_stmtInsertHistory.Run()) return false;
  // Taken straight after the insert, since the next insert into another table changes it. The key,
  // character and item rows refer to the exercise by this id.
  const std::int64_t nHistory = sqlite3_last_insert_rowid(m_pDb.get());
  return WriteKeys(nUser, nHistory, rec) && WritePairs(nUser, rec) && WritePracticeDay(nUser, rec) &&
         WriteChars(nUser, nHistory, rec) && WriteItems(nHistory, rec) && WriteHints(nUser, rec);
}

// Adds each pair of keys to its total for the day and to its total over all days. The day is that
// of DayOf, without the clock's offset, as for keys; WritePracticeDay alone in these writers goes
// by the local day.
bool CLearnerStore::WritePairs(std::int64_t nUser, const CExerciseRecord& rec) {
  const std::int64_t nDay = DayOf(rec.m_row.m_nWhen);
  const int nCourse = rec.m_row.m_nCourse;
  for (const CPairTally& pair : rec.m_arrPairs) {
    const std::int64_t nPair = PairCode(pair.m_chFirst, pair.m_chSecond);
    m_stmtPairDay.Bind(1, nUser).Bind(2, nCourse).Bind(3, nPair).Bind(4, nDay);
    m_stmtPairDay.Bind(5, pair.m_nPresses).Bind(6, pair.m_nErrors).Bind(7, pair.m_nTotalMs);
    m_stmtPairStat.Bind(1, nUser).Bind(2, nCourse).Bind(3, nPair);
    m_stmtPairStat.Bind(4, pair.m_nPresses).Bind(5, pair.m_nErrors).Bind(6, pair.m_nTotalMs);
    if (!m_stmtPairDay.Run() || !m_stmtPairStat.Run()) return false;
  }
  return true;
}

bool CLearnerStore::WritePracticeDay(std::int64_t nUser, const CExerciseRecord& rec) {
  const CHistoryRow& row = rec.m_row;
  // An exercise left early is no practice time, as the minutes chart has it.
  if (row.m_bLeftEarly) return true;
  // A row without its clock's offset is counted on its UTC day.
  const int nOffset = row.m_nUtcOffset == CHistoryRow::kNoOffset ? 0 : historybounds::UtcOffset(row.m_nUtcOffset);
  // With an offset of 28800 seconds, an exercise ended at 20:00 UTC falls at 04:00 local time and
  // is counted on the next day.
  m_stmtPracticeDay.Bind(1, nUser).Bind(2, row.m_nCourse).Bind(3, LocalDayOf(row.m_nWhen, nOffset));
  return m_stmtPracticeDay.Bind(4, historybounds::Count(row.m_nDurationMs)).Run();
}

bool CLearnerStore::WriteKeys(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec) {
  const std::int64_t nDay = DayOf(rec.m_row.m_nWhen);
  const int nCourse = rec.m_row.m_nCourse;
  for (const CKeyTally& key : rec.m_arrKeys) {
    // A plain char may be negative; through unsigned char, a byte such as 0xB0 is stored as 176,
    // within the 0 to 255 that the reading queries accept.
    const std::int64_t nKey = static_cast<unsigned char>(key.m_chKey);
    m_stmtKeyDay.Bind(1, nUser).Bind(2, nCourse).Bind(3, nKey).Bind(4, nDay);
    m_stmtKeyDay.Bind(5, key.m_nPresses).Bind(6, key.m_nErrors).Bind(7, key.m_nTotalMs);
    m_stmtHistoryKey.Bind(1, nHistory).Bind(2, nKey).Bind(3, key.m_nPresses).Bind(4, key.m_nErrors);
    m_stmtHistoryKey.Bind(5, key.m_nTotalMs);
    if (!m_stmtKeyDay.Run() || !m_stmtHistoryKey.Run()) return false;
  }
  // What was typed instead of a key is kept by day only; there are no such rows for the single
  // exercise, so GetExercise cannot give them back.
  for (const CInsteadTally& instead : rec.m_arrInstead) {
    m_stmtInsteadDay.Bind(1, nUser).Bind(2, nCourse).Bind(3, static_cast<unsigned char>(instead.m_chKey));
    m_stmtInsteadDay.Bind(4, nDay).Bind(5, static_cast<unsigned char>(instead.m_chTyped)).Bind(6, instead.m_nCount);
    if (!m_stmtInsteadDay.Run()) return false;
  }
  return true;
}

// Adds each character to the learner's totals and to the exercise's own rows, then lets
// WriteReview move its review card. Cards go by the day of the exercise, not by today's, so an
// imported exercise moves them as it would have on its own day.
bool CLearnerStore::WriteChars(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec) {
  for (const CCharTally& chr : rec.m_arrChars) {
    m_stmtChar.Bind(1, nUser).BindBytes(2, chr.m_strChar).Bind(3, chr.m_nAttempts).Bind(4, chr.m_nErrors);
    m_stmtChar.Bind(5, chr.m_nTotalMs).Bind(6, rec.m_row.m_nWhen);
    m_stmtHistoryChar.Bind(1, nHistory).BindBytes(2, chr.m_strChar).Bind(3, chr.m_nAttempts);
    m_stmtHistoryChar.Bind(4, chr.m_nErrors).Bind(5, chr.m_nTotalMs);
    if (!m_stmtChar.Run() || !m_stmtHistoryChar.Run()) return false;
    if (!WriteReview(nUser, chr, DayOf(rec.m_row.m_nWhen), rec.m_row.m_bWeakSpot)) return false;
  }
  // Words are reviewed as characters are, but stay out of the mistake book's list.
  for (const CCharTally& word : rec.m_arrWords) {
    if (!WriteReview(nUser, word, DayOf(rec.m_row.m_nWhen), rec.m_row.m_bWeakSpot)) return false;
  }
  return WriteWrongCodes(nUser, rec);
}

bool CLearnerStore::WriteWrongCodes(std::int64_t nUser, const CExerciseRecord& rec) {
  for (const CWrongCodeTally& wrong : rec.m_arrWrongCodes) {
    m_stmtWrongCode.Bind(1, nUser).BindBytes(2, wrong.m_strChar).BindBytes(3, wrong.m_strTyped);
    m_stmtWrongCode.Bind(4, wrong.m_nCount).Bind(5, rec.m_row.m_nWhen);
    if (!m_stmtWrongCode.Run()) return false;
  }
  return true;
}

// Brings the review card of one character or word up to date. Typed right and without a card,
// nothing happens; typed wrong and without one, it gets a new card; with a card, Apply moves it
// and says whether it stays. A card that does not stay is deleted, and the others are written back
// whole.
bool CLearnerStore::WriteReview(std::int64_t nUser, const CCharTally& chr, std::int64_t nToday, bool bWeakSpot) {
  CSqliteStatement find =
      Query("SELECT box, due_day, rights_in_row FROM review_cards WHERE user_id = ?1 AND chr = ?2");
  find.Bind(1, nUser).BindBytes(2, chr.m_strChar);
  const int nStep = find.Step();
  // SQLITE_DONE means there is no card; anything else but a row is an error and ends the
  // transaction, rather than passing for a missing card.
  if (nStep != SQLITE_ROW && nStep != SQLITE_DONE) return false;
  const bool bWrong = chr.m_nErrors > 0;
  if (nStep == SQLITE_DONE && !bWrong) return true;  // typed right and not in the book
  CReviewCard card = CReviewQueue::NewCard(chr.m_strChar, nToday);
  bool bStays = true;
  if (nStep == SQLITE_ROW) {
    card.m_nBox = historybounds::Figure(find.ColumnInt(0), CReviewQueue::kFirstBox, CReviewQueue::kLastBox);
    card.m_nDueDay = historybounds::Day(find.ColumnInt(1));
    card.m_nRightsInRow = historybounds::Figure(find.ColumnInt(2), 0, CHintFader::kMaxRights);
    bStays = CReviewQueue::Apply(card, bWrong, nToday);
  }
  // The read is over before the same table is written to below.
  find = {};
  if (!bStays) {
    CSqliteStatement drop = Query("DELETE FROM review_cards WHERE user_id = ?1 AND chr = ?2");
    return drop.Bind(1, nUser).BindBytes(2, chr.m_strChar).Run();
  }
  // A mistake anywhere brings the 拆分 back; only the review's right
  // answers, typed without the code on screen, make it fade.
  const std::int64_t nRights = bWeakSpot ? chr.m_nRightsAtEnd : 0;
  // Say the card has 3 rights in a row and this weak-spot exercise ends with 2: without a mistake
  // it comes to 5, with one it starts again at 2, both held to kMaxRights. Outside weak-spot
  // practice nRights is 0, so a mistake sets the count to 0 and a clean exercise leaves it as it
  // was.
  if (bWrong) {
    card.m_nRightsInRow = historybounds::Figure(nRights, 0, CHintFader::kMaxRights);
  } else {
    card.m_nRightsInRow = historybounds::Figure(card.m_nRightsInRow + nRights, 0, CHintFader::kMaxRights);
  }
  CSqliteStatement put = Query(
      "INSERT INTO review_cards(user_id, chr, box, due_day, rights_in_row) VALUES(?1, ?2, ?3, ?4, ?5)"
      " ON CONFLICT(user_id, chr) DO UPDATE SET box = excluded.box, due_day = excluded.due_day,"
      " rights_in_row = excluded.rights_in_row");
  put.Bind(1, nUser).BindBytes(2, chr.m_strChar).Bind(3, card.m_nBox).Bind(4, card.m_nDueDay);
  return put.Bind(5, card.m_nRightsInRow).Run();
}

// Gives the cards in the order they fall due. The lengths let through are 2 bytes for a character,
// or an even number from 4 up to kMaxWordBytes for a word: 6 bytes pass as three characters, 5 do
// not. A user not in the file has no id to match and gets an empty list, as in the other queries
// of this kind.
std::vector<CReviewCard> CLearnerStore::GetReviewCards(const std::string& strUser) const {
  std::vector<CReviewCard> arrCards;
  if (!IsOpen()) return arrCards;
  // A file read as it is may be older than the rights in a row: none then.
  CSqliteStatement stmt = Query(
      std::string(KeepsCoach() ? "SELECT chr, box, due_day, rights_in_row" : "SELECT chr, box, due_day, 0") +
      " FROM review_cards WHERE user_id = (SELECT id FROM users WHERE name = ?1)"
      " AND (length(chr) = 2 OR (length(chr) BETWEEN 4 AND ?2 AND length(chr) % 2 = 0)) ORDER BY due_day, box, chr");
  // A character is two bytes, a word of 词组练习 two for each character.
  stmt.BindBytes(1, strUser).Bind(2, static_cast<std::int64_t>(CExerciseRecorder::kMaxWordBytes));
  while (stmt.Step() == SQLITE_ROW) {
    CReviewCard card;
    card.m_strChar = stmt.ColumnBytes(0);
    card.m_nBox = historybounds::Figure(stmt.ColumnInt(1), CReviewQueue::kFirstBox, CReviewQueue::kLastBox);
    card.m_nDueDay = historybounds::Day(stmt.ColumnInt(2));
    card.m_nRightsInRow = historybounds::Figure(stmt.ColumnInt(3), 0, CHintFader::kMaxRights);
    arrCards.push_back(std::move(card));
  }
  return arrCards;
}

// Sums each key over all its days, sorts the keys worst first, then adds the key most often typed
// in its place. Keys without presses are left out.
std::vector<CKeyStat> CLearnerStore::GetKeyStats(const std::string& strUser, int nCourse) const {
  std::vector<CKeyStat> arrStats;
  if (!IsOpen()) return arrStats;
  // total() sums as a double, which no file can make overflow.
  CSqliteStatement stmt = Query(
      "SELECT key, total(presses), total(errors), total(total_ms) FROM key_days"
      " WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2 AND key BETWEEN 0 AND 255"
      " GROUP BY key");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  while (stmt.Step() == SQLITE_ROW) {
    CKeyStat stat;
    stat.m_chKey = static_cast<char>(stmt.ColumnInt(0));
    stat.m_nPresses = historybounds::Count(stmt.ColumnDouble(1));
    // Errors are held to the presses, so that a file with odd figures cannot give an error rate
    // above one.
    stat.m_nErrors = std::min(stat.m_nPresses, historybounds::Count(stmt.ColumnDouble(2)));
    stat.m_nTotalMs = historybounds::Count(stmt.ColumnDouble(3));
    if (stat.m_nPresses > 0) arrStats.push_back(stat);
  }
  // Worst first: error rate, then average time, then the key.
  std::sort(arrStats.begin(), arrStats.end(), [](const CKeyStat& a, const CKeyStat& b) {
    // The comparison ends with the key itself, which is unique here through the grouping, so the
    // order is the same at each call.
    if (a.ErrorRate() != b.ErrorRate()) return a.ErrorRate() > b.ErrorRate();
    if (a.AverageMs() != b.AverageMs()) return a.AverageMs() > b.AverageMs();
    return static_cast<unsigned char>(a.m_chKey) < static_cast<unsigned char>(b.m_chKey);
  });
  // The most frequent wrong key of each key; ties go to the lower byte.
  CSqliteStatement instead = Query(
      "SELECT key, typed FROM key_instead WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
      " AND key BETWEEN 0 AND 255 AND typed BETWEEN 0 AND 255"
      " GROUP BY key, typed ORDER BY key, total(count) DESC, typed");
  instead.BindBytes(1, strUser).Bind(2, nCourse);
  std::map<char, char> mapInstead;
  while (instead.Step() == SQLITE_ROW) {
    // emplace keeps the first entry for a key and ignores later ones. The rows come with the
    // highest count first, so with 's' typed 5 times and 'd' 3 times for 'a', 's' stays.
    mapInstead.emplace(static_cast<char>(instead.ColumnInt(0)), static_cast<char>(instead.ColumnInt(1)));
  }
  for (CKeyStat& stat : arrStats) {
    auto it = mapInstead.find(stat.m_chKey);
    if (it != mapInstead.end()) stat.m_chTypedInstead = it->second;
  }
  return arrStats;
}

// Lists the characters with the most mistakes first. The sort has to come before ReadTypedInstead,
// which remembers where in the list each character stands.
std::vector<CCharStat> CLearnerStore::GetCharStats(const std::string& strUser) const {
  std::vector<CCharStat> arrStats;
  if (!IsOpen()) return arrStats;
  CSqliteStatement stmt = Query(
      "SELECT chr, attempts, errors, total_ms, last_seen FROM char_stats"
      " WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND length(chr) = 2");
  stmt.BindBytes(1, strUser);
  while (stmt.Step() == SQLITE_ROW) {
    CCharStat stat;
    stat.m_strChar = stmt.ColumnBytes(0);
    stat.m_nAttempts = historybounds::Count(stmt.ColumnInt(1));
    stat.m_nErrors = std::min(stat.m_nAttempts, historybounds::Count(stmt.ColumnInt(2)));
    stat.m_nTotalMs = historybounds::Count(stmt.ColumnInt(3));
    stat.m_nLastSeen = historybounds::Seconds(stmt.ColumnInt(4));
    arrStats.push_back(std::move(stat));
  }
  // Most errors first, then most attempts, then the character.
  std::sort(arrStats.begin(), arrStats.end(), [](const CCharStat& a, const CCharStat& b) {
    if (a.m_nErrors != b.m_nErrors) return a.m_nErrors > b.m_nErrors;
    if (a.m_nAttempts != b.m_nAttempts) return a.m_nAttempts > b.m_nAttempts;
    return a.m_strChar < b.m_strChar;
  });
  stmt = {};
  ReadTypedInstead(UserId(strUser), arrStats);
  return arrStats;
}

// Adds to each character the wrong codes typed for it most often, at most kMaxTypedInstead of
// them. One query fetches them for all characters, and a table finds the place of each. The list
// must not be reordered in between; files from before these records are left without any.
void CLearnerStore::ReadTypedInstead(std::int64_t nUser, std::vector<CCharStat>& arrStats) const {
  if (arrStats.empty() || !KeepsCoach()) return;
  // One slot for each possible pair of bytes, -1 where the list has no such character. The bytes
  // 0xB0 0xA1 give slot 0xB0A1, which is 45217.
  std::vector<std::int32_t> arrSlot(0x10000, -1);
  for (std::size_t n = 0; n < arrStats.size(); ++n) {
    const std::string& str = arrStats[n].m_strChar;
    arrSlot[static_cast<unsigned char>(str[0]) << 8 | static_cast<unsigned char>(str[1])] = static_cast<std::int32_t>(n);
  }
  // Each character's most frequent ones, the latest first among equals; a
  // code is what a typing line keeps (printable ASCII, nine letters at most).
  CSqliteStatement stmt = Query(
      "SELECT chr, typed FROM (SELECT chr, typed, row_number() OVER (PARTITION BY chr"
      " ORDER BY count DESC, last_seen DESC, typed) AS place FROM char_wrong_codes WHERE user_id = ?1"
      " AND length(chr) = 2 AND length(typed) BETWEEN 1 AND ?2) WHERE place <= ?3 ORDER BY chr, place");
  stmt.Bind(1, nUser).Bind(2, static_cast<std::int64_t>(CExerciseRecorder::kMaxCodeLetters));
  stmt.Bind(3, static_cast<std::int64_t>(CCharStat::kMaxTypedInstead));
  while (stmt.Step() == SQLITE_ROW) {
    const std::string strChar = stmt.ColumnBytes(0);
    std::string strTyped = stmt.ColumnBytes(1);
    // The size is tested again because SQLite's length() counts characters in a text value and
    // bytes in a blob, while the slot needs exactly two bytes. Codes with a space or a byte
    // outside printable ASCII are passed over.
    if (strChar.size() != 2 || std::any_of(strTyped.begin(), strTyped.end(), [](char c) { return c < '!' || c > '~'; })) {
      continue;
    }
    const std::int32_t nSlot = arrSlot[static_cast<unsigned char>(strChar[0]) << 8 | static_cast<unsigned char>(strChar[1])];
    // The rows come in order of place, so appending keeps the most frequent code first.
    if (nSlot >= 0) arrStats[static_cast<std::size_t>(nSlot)].m_arrTypedInstead.push_back(std::move(strTyped));
  }
}

// Reads a row of the query HistoryRows makes; the column numbers here and the order there must
// change together. Each figure goes through historybounds, because the file may hold values this
// program would not write: an accuracy, for one, is kept within 0 to 100.
CHistoryRow CLearnerStore::HistoryRowOf(const CSqliteStatement& stmt) {
  namespace hb = historybounds;
  CHistoryRow row;
  row.m_nId = stmt.ColumnInt(0);
  row.m_nWhen = hb::Seconds(stmt.ColumnInt(1));
  row.m_nCourse = hb::Figure(stmt.ColumnInt(2), 0, 1);
  row.m_nLesson = hb::Figure(stmt.ColumnInt(3));
  row.m_nExercise = hb::Figure(stmt.ColumnInt(4));
  // The lower limit is -1 here, since that marks an exercise of the lessons, which has no article.
  row.m_nArticle = hb::Figure(stmt.ColumnInt(5), -1);
  row.m_bWeakSpot = stmt.ColumnInt(6) != 0;
  row.m_nDurationMs = hb::Count(stmt.ColumnInt(7));
  row.m_nChars = hb::Figure(stmt.ColumnInt(8));
  row.m_nSpeed = hb::Figure(stmt.ColumnInt(9));
  row.m_nAccuracy = hb::Figure(stmt.ColumnInt(10), 0, 100);
  row.m_nBackspaces = hb::Figure(stmt.ColumnInt(11));
  row.m_nKeystrokes = hb::Figure(stmt.ColumnInt(12));
  row.m_nChoices = hb::Figure(stmt.ColumnInt(13));
  row.m_nIdealLength100 = hb::Figure(stmt.ColumnInt(14));
  row.m_bLeftEarly = stmt.ColumnInt(15) != 0;
  row.m_strText = hb::Title(stmt.ColumnBytes(16));
  if (!stmt.IsNull(17)) row.m_nUtcOffset = hb::UtcOffset(stmt.ColumnInt(17));
  if (!stmt.IsNull(18)) row.m_nSteadiness = hb::Figure(stmt.ColumnInt(18), 0, hb::kMaxSteadiness);
  return row;
}

// Gives the last nLast exercises, oldest first. Sorting newest first lets the limit keep the
// latest ones, and the reversal then puts them in order of time; the id decides between exercises
// that ended in the same second.
std::vector<CHistoryRow> CLearnerStore::GetHistory(const std::string& strUser, int nCourse, int nLast) const {
  std::vector<CHistoryRow> arrRows;
  if (!IsOpen() || nLast <= 0) return arrRows;
  CSqliteStatement stmt = Query(HistoryRows(m_nFileVersion) + " ORDER BY ended DESC, id DESC LIMIT ?3");
  stmt.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nLast);
  while (stmt.Step() == SQLITE_ROW) arrRows.push_back(HistoryRowOf(stmt));
  std::reverse(arrRows.begin(), arrRows.end());
  return arrRows;
}

// As GetHistory, but skips the exercises left early and counts those that fall in the span shown.
// With ends at 10, 20 (left early), 30, 40 and 50, asking for 4 shows 10, 30, 40 and 50 and counts
// 1; asking for 3 starts at 30 and counts 0. In a file without the mark, every row is shown and
// the count stays 0.
std::vector<CHistoryRow> CLearnerStore::GetChartedHistory(const std::string& strUser, int nCourse, int nLast,
                                                           int& nLeftEarly) const {
  nLeftEarly = 0;
  std::vector<CHistoryRow> arrRows;
  if (!IsOpen() || nLast <= 0) return arrRows;
  const bool bMarks = MarksLeftEarly();
  CSqliteStatement stmt = Query(HistoryRows(m_nFileVersion) + (bMarks ? " AND left_early = 0" : "") +
                                " ORDER BY ended DESC, id DESC LIMIT ?3");
  stmt.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nLast);
  while (stmt.Step() == SQLITE_ROW) arrRows.push_back(HistoryRowOf(stmt));
  std::reverse(arrRows.begin(), arrRows.end());
  if (!bMarks) return arrRows;
  // The exercises left early among those: after the oldest row shown, or
  // all of them while fewer than nLast are shown.
  const bool bAll = static_cast<int>(arrRows.size()) < nLast;
  CSqliteStatement count = Query(
      "SELECT count(*) FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
      " AND left_early <> 0 AND (?3 OR ended > ?4 OR (ended = ?4 AND id > ?5))");
  count.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, bAll ? 1 : 0);
  // front() is reached only when nLast rows were found, and nLast is at least 1, so the list is
  // not empty then. The id settles ties in the same order as the query above.
  count.Bind(4, bAll ? 0 : arrRows.front().m_nWhen).Bind(5, bAll ? 0 : arrRows.front().m_nId);
  if (count.Step() == SQLITE_ROW) nLeftEarly = historybounds::Figure(count.ColumnInt(0));
  return arrRows;
}

// Hands the exercises to fn one by one, oldest first, without holding them all in memory. fn
// returns false to stop early, which still counts as success; false comes back when the store is
// closed or reading fails, and fn may have had some rows by then. The query is still open while fn
// runs.
bool CLearnerStore::ForEachExercise(const std::string& strUser, int nCourse,
                                    const std::function<bool(const CHistoryRow&)>& fn) const {
  if (!IsOpen()) return false;
  CSqliteStatement stmt = Query(HistoryRows(m_nFileVersion) + " ORDER BY ended, id");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  int nStep = SQLITE_ROW;
  while ((nStep = stmt.Step()) == SQLITE_ROW) {
    if (!fn(HistoryRowOf(stmt))) return true;
  }
  return nStep == SQLITE_DONE;
}

std::vector<CDayMinutes> CLearnerStore::GetDailyMinutes(const std::string& strUser, int nCourse, std::int64_t nToday,
                                                        int nDays) const {
  std::vector<CDayMinutes> arrDays;
  if (nDays <= 0) return arrDays;
  // Today is the last of the days: nToday 100 and nDays 7 give 94 to 100. Each day gets an entry
  // with 0 minutes first, so days without practice appear too.
  const std::int64_t nFirst = nToday - nDays + 1;
  for (int i = 0; i < nDays; ++i) arrDays.push_back({nFirst + i, 0});
  for (const CPracticeDay& day : GetPracticeDays(strUser, nCourse, nFirst)) {
    const std::int64_t nIndex = day.m_nDay - nFirst;
    if (nIndex < 0 || nIndex >= nDays) continue;
    // Rounds to the nearest minute: 90000 ms make 2, 89999 ms make 1, and less than 30000 ms make
    // 0.
    const std::int64_t nMinutes = (day.m_nTotalMs + 30000) / 60000;
    arrDays[static_cast<std::size_t>(nIndex)].m_nMinutes =
        historybounds::Figure(nMinutes, 0, historybounds::kMaxMinutesADay);
  }
  return arrDays;
}

// Reads back the key and character tallies of one exercise. The row itself and the other lists
// keep their defaults; an id not in the file gives a record without tallies.
CExerciseRecord CLearnerStore::GetExercise(std::int64_t nHistoryId) const {
  CExerciseRecord rec;
  if (!IsOpen()) return rec;
  CSqliteStatement keys = Query(
      "SELECT key, presses, errors, total_ms FROM history_keys WHERE history_id = ?1 AND key BETWEEN 0 AND 255"
      " ORDER BY key");
  keys.Bind(1, nHistoryId);
  while (keys.Step() == SQLITE_ROW) {
    const std::int64_t nPresses = historybounds::Count(keys.ColumnInt(1));
    rec.m_arrKeys.push_back({static_cast<char>(keys.ColumnInt(0)), nPresses,
                             std::min(nPresses, historybounds::Count(keys.ColumnInt(2))),
                             historybounds::Count(keys.ColumnInt(3))});
  }
  CSqliteStatement chars =
      Query("SELECT chr, attempts, errors, total_ms FROM history_chars WHERE history_id = ?1 AND length(chr) = 2"
            " ORDER BY chr");
  chars.Bind(1, nHistoryId);
  while (chars.Step() == SQLITE_ROW) {
    const std::int64_t nAttempts = historybounds::Count(chars.ColumnInt(1));
    rec.m_arrChars.push_back({chars.ColumnBytes(0), nAttempts,
                              std::min(nAttempts, historybounds::Count(chars.ColumnInt(2))),
                              historybounds::Count(chars.ColumnInt(3))});
  }
  return rec;
}

bool CLearnerStore::HasHistory(const std::string& strUser, int nCourse) const {
  if (!IsOpen()) return false;
  CSqliteStatement stmt =
      Query("SELECT EXISTS(SELECT 1 FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2)");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  return stmt.Step() == SQLITE_ROW && stmt.ColumnInt(0) != 0;
}

// Removes what is kept of one course for the learner, in one transaction. The tables without a
// course of their own are emptied only for course 0, through the condition on ?2. A learner not in
// the file has nothing to clear, which counts as success.
bool CLearnerStore::ClearUser(const std::string& strUser, int nCourse) {
  if (!IsOpen()) return false;
  const std::int64_t nUser = UserId(strUser);
  if (nUser == 0) return true;
  // The order matters: the end of the last exercise must be noted and the detail rows found by
  // their history ids while the history is still there. Without any exercise the grouping yields
  // no row, so no empty mark is stored.
  static const char* const kDeletes[] = {
      // The server's copies of what is cleared stay out when it sends them back.
      "INSERT INTO cleared(user_id, course, until) SELECT ?1, ?2, max(ended) FROM history"
      " WHERE user_id = ?1 AND course = ?2 GROUP BY user_id HAVING count(*) > 0"
      " ON CONFLICT(user_id, course) DO UPDATE SET until = max(until, excluded.until)",
      "DELETE FROM history_keys WHERE history_id IN (SELECT id FROM history WHERE user_id = ?1 AND course = ?2)",
      "DELETE FROM history_chars WHERE history_id IN (SELECT id FROM history WHERE user_id = ?1 AND course = ?2)",
      "DELETE FROM history_items WHERE history_id IN (SELECT id FROM history WHERE user_id = ?1 AND course = ?2)",
      // The path starts again; its target stays, as the goals do.
      "UPDATE path_state SET unlocked = -1 WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM char_hints WHERE user_id = ?1 AND ?2 = 0",
      "DELETE FROM history WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM key_days WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM key_instead WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM pair_days WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM pair_stats WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM practice_days WHERE user_id = ?1 AND course = ?2",
      // Characters are counted in the Wubi course only.
      "DELETE FROM char_stats WHERE user_id = ?1 AND ?2 = 0",
      "DELETE FROM review_cards WHERE user_id = ?1 AND ?2 = 0",
      "DELETE FROM char_wrong_codes WHERE user_id = ?1 AND ?2 = 0",
  };
  if (!Exec("BEGIN IMMEDIATE")) return false;
  bool bOk = true;
  for (const char* pszSql : kDeletes) {
    CSqliteStatement stmt = Query(pszSql);
    stmt.Bind(1, nUser).Bind(2, nCourse);
    // After a first failure the remaining statements are no longer run, and the rollback below
    // undoes the earlier ones.
    bOk = bOk && stmt.Run();
  }
  if (bOk && Exec("COMMIT")) return true;
  Exec("ROLLBACK");
  return false;
}

std::vector<CClassExercise> CLearnerStore::ReadOutbox(int nMax) const {
  if (!IsOpen() || nMax <= 0) return {};
  return COutbox::Read(m_pDb.get(), nMax);
}

bool CLearnerStore::RemoveFromOutbox(const std::vector<std::int64_t>& arrIds) {
  return IsOpen() && COutbox::Remove(m_pDb.get(), arrIds) && COutbox::RemoveBroken(m_pDb.get());
}

std::int64_t CLearnerStore::CountOutbox(const std::string& strUser) const {
  return IsOpen() ? COutbox::Count(m_pDb.get(), strUser) : 0;
}

bool CLearnerStore::LinkClass(const std::string& strClass, int nAtOnce) {
  return IsOpen() && COutbox::Link(m_pDb.get(), strClass, nAtOnce);
}

// The ids are sorted by their bytes, so a caller can find one by binary search. Rows without an id
// are left out.
std::vector<std::string> CLearnerStore::GetExerciseIds(const std::string& strUser) const {
  std::vector<std::string> arrIds;
  if (!IsOpen()) return arrIds;
  CSqliteStatement stmt = Query(
      "SELECT uuid FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND uuid IS NOT NULL");
  stmt.BindBytes(1, strUser);
  while (stmt.Step() == SQLITE_ROW) arrIds.push_back(stmt.ColumnBytes(0));
  std::sort(arrIds.begin(), arrIds.end());
  return arrIds;
}

// The mark is the end of the last exercise cleared, so that one is included: with a mark of 1000,
// an exercise ended at 1000 stays out and one ended at 1001 comes in.
bool CLearnerStore::IsCleared(std::int64_t nUser, const CHistoryRow& row) const {
  CSqliteStatement stmt = Query("SELECT until FROM cleared WHERE user_id = ?1 AND course = ?2");
  stmt.Bind(1, nUser).Bind(2, row.m_nCourse);
  return stmt.Step() == SQLITE_ROW && row.m_nWhen <= stmt.ColumnInt(0);
}

// Writes exercises that came from the class server and gives the number added, or -1 with nothing
// added. They go through WriteRows under the ids they bring and not into the outbox, so they are
// not queued to be sent again. Those already here, those cleared and those whose id has the wrong
// length are passed over without failing the rest.
int CLearnerStore::ImportExercises(const std::string& strUser, std::vector<CClassExercise> arrExercises) {
  if (!IsOpen()) return -1;
  // Oldest first, because WriteReview moves a card step by step and the outcome depends on the
  // order: a mistake followed by a right answer is not the same as the reverse.
  std::stable_sort(arrExercises.begin(), arrExercises.end(), [](const CClassExercise& a, const CClassExercise& b) {
    return a.m_rec.m_row.m_nWhen < b.m_rec.m_row.m_nWhen;
  });
  if (!Exec("BEGIN IMMEDIATE")) return -1;
  const std::int64_t nUser = InsertUser(strUser);
  bool bOk = nUser != 0;
  int nWritten = 0;
  CSqliteStatement known = Query("SELECT 1 FROM history WHERE uuid = ?1");
  for (std::size_t i = 0; bOk && i < arrExercises.size(); ++i) {
    const CClassExercise& ex = arrExercises[i];
    if (ex.m_strUuid.size() != CUuid::kBytes || IsCleared(nUser, ex.m_rec.m_row)) continue;
    known.Reset();
    const int nStep = known.BindBytes(1, ex.m_strUuid).Step();
    // The query sees the rows written earlier in this transaction, so an exercise that comes twice
    // in one batch is also written once.
    if (nStep == SQLITE_ROW) continue;
    bOk = nStep == SQLITE_DONE && WriteRows(nUser, ex.m_strUuid, ex.m_rec);
    if (bOk) ++nWritten;
  }
  known = {};
  if (bOk && Exec("COMMIT")) return nWritten;
  Exec("ROLLBACK");
  return -1;
}
