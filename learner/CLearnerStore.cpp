#include "CLearnerStore.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "LearnerDays.h"
#include "platform/gfx/CGbk.h"

namespace {

// Each step takes the schema from the version before it to its own number
// (its index + 1); a database is brought up step by step inside one
// transaction.
const char* const kMigrations[] = {
    "CREATE TABLE users(id INTEGER PRIMARY KEY, name BLOB NOT NULL UNIQUE);"
    "CREATE TABLE history(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),"
    " ended INTEGER NOT NULL, course INTEGER NOT NULL, lesson INTEGER NOT NULL, exercise INTEGER NOT NULL,"
    " article INTEGER NOT NULL, weak_spot INTEGER NOT NULL, duration_ms INTEGER NOT NULL, chars INTEGER NOT NULL,"
    " speed INTEGER NOT NULL, accuracy INTEGER NOT NULL, backspaces INTEGER NOT NULL);"
    "CREATE INDEX history_by_user ON history(user_id, course, ended);"
    "CREATE TABLE history_keys(history_id INTEGER NOT NULL REFERENCES history(id), key INTEGER NOT NULL,"
    " presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(history_id, key)) WITHOUT ROWID;"
    "CREATE TABLE history_chars(history_id INTEGER NOT NULL REFERENCES history(id), chr BLOB NOT NULL,"
    " attempts INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(history_id, chr)) WITHOUT ROWID;"
    "CREATE TABLE key_days(user_id INTEGER NOT NULL, course INTEGER NOT NULL, key INTEGER NOT NULL,"
    " day INTEGER NOT NULL, presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, course, key, day)) WITHOUT ROWID;"
    "CREATE TABLE key_instead(user_id INTEGER NOT NULL, course INTEGER NOT NULL, key INTEGER NOT NULL,"
    " day INTEGER NOT NULL, typed INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, course, key, day, typed)) WITHOUT ROWID;"
    "CREATE TABLE char_stats(user_id INTEGER NOT NULL, chr BLOB NOT NULL, attempts INTEGER NOT NULL,"
    " errors INTEGER NOT NULL, total_ms INTEGER NOT NULL, last_seen INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, chr)) WITHOUT ROWID;",
    // The mistake book's review boxes. Characters a learner already got
    // wrong before the book existed start in box 1, due the day after.
    "CREATE TABLE review_cards(user_id INTEGER NOT NULL, chr BLOB NOT NULL, box INTEGER NOT NULL,"
    " due_day INTEGER NOT NULL, PRIMARY KEY(user_id, chr)) WITHOUT ROWID;"
    "INSERT INTO review_cards(user_id, chr, box, due_day)"
    " SELECT user_id, chr, 1, last_seen / 86400 + 1 FROM char_stats WHERE errors > 0;",
    // 实战练习's figures: every key pressed, the candidates chosen other than
    // the first, the text's ideal keys per character in hundredths.
    "ALTER TABLE history ADD COLUMN keystrokes INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE history ADD COLUMN choices INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE history ADD COLUMN ideal_length INTEGER NOT NULL DEFAULT 0;",
};
static_assert(std::size(kMigrations) == CLearnerStore::kSchemaVersion);

const std::string& NoHistoryTail() {
  static const std::string str = gbk::Text(u8"本次运行不记录学习分析，练习成绩照常保存。");
  return str;
}

std::string FileName(const std::string& strPath) {
  const std::size_t n = strPath.find_last_of('/');
  return n == std::string::npos ? strPath : strPath.substr(n + 1);
}

bool IsDamage(int nCode) { return nCode == SQLITE_NOTADB || nCode == SQLITE_CORRUPT; }
bool IsLock(int nCode) { return nCode == SQLITE_BUSY || nCode == SQLITE_LOCKED; }

// The first free name of NAME.damaged, NAME.damaged.1, NAME.damaged.2 ...
std::string AsideName(const std::string& strPath) {
  std::error_code ec;
  std::string strAside = strPath + ".damaged";
  for (int n = 1; std::filesystem::exists(strAside, ec); ++n) strAside = strPath + ".damaged." + std::to_string(n);
  return strAside;
}

// Moves the damaged file aside with its journal, so that a fresh database
// made later never replays the old journal's pages.
std::string MoveAside(const std::string& strPath) {
  std::error_code ec;
  const std::string strAside = AsideName(strPath);
  std::filesystem::rename(strPath, strAside, ec);
  if (ec) return {};
  std::error_code ecWal;
  if (std::filesystem::exists(strPath + "-wal", ecWal)) std::filesystem::rename(strPath + "-wal", strAside + "-wal", ecWal);
  std::filesystem::remove(strPath + "-shm", ecWal);
  return strAside;
}

}  // namespace

CLearnerStore::CLearnerStore() = default;
CLearnerStore::~CLearnerStore() { Close(); }

bool CLearnerStore::Open(const std::string& strPath, std::string* pstrMessage) {
  Close();
  sqlite3* pDb = nullptr;
  const int nOpen = sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  m_pDb.reset(pDb);
  if (nOpen != SQLITE_OK) return Fail(nOpen, strPath, pstrMessage);
  sqlite3_extended_result_codes(pDb, 0);
  sqlite3_busy_timeout(pDb, kBusyTimeoutMs);
  if (sqlite3_db_readonly(pDb, "main") == 1) return Fail(SQLITE_READONLY, strPath, pstrMessage);
  if (!Configure() || !Migrate() || !PrepareWrites()) return Fail(m_nLastCode, strPath, pstrMessage);
  m_strFailure.clear();
  return true;
}

bool CLearnerStore::OpenForReading(const std::string& strPath, std::string* pstrReason) {
  Close();
  sqlite3* pDb = nullptr;
  const int nOpen = sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr);
  m_pDb.reset(pDb);
  std::string strReason;
  if (nOpen == SQLITE_OK) {
    sqlite3_busy_timeout(pDb, kBusyTimeoutMs);
    CSqliteStatement version(pDb, "PRAGMA user_version");
    const int nStep = version.Step();
    if (nStep != SQLITE_ROW) {
      strReason = IsDamage(nStep) ? "the file is damaged" : sqlite3_errstr(nStep);
    } else if (version.ColumnInt(0) != kSchemaVersion) {
      strReason = version.ColumnInt(0) > kSchemaVersion ? "the file was written by a newer version" : "the file holds no history";
    }
  } else {
    strReason = sqlite3_errstr(nOpen);
  }
  if (strReason.empty()) return true;
  Close();
  if (pstrReason) *pstrReason = strReason;
  return false;
}

void CLearnerStore::Close() {
  m_stmtInsertUser = {};
  m_stmtInsertHistory = {};
  m_stmtKeyDay = {};
  m_stmtInsteadDay = {};
  m_stmtChar = {};
  m_stmtHistoryKey = {};
  m_stmtHistoryChar = {};
  m_pDb.reset();
}

bool CLearnerStore::Fail(int nCode, const std::string& strPath, std::string* pstrMessage) {
  Close();
  const std::string strName = gbk::Text(FileName(strPath));
  std::string strMessage;
  if (IsDamage(nCode) && strPath != ":memory:") {
    const std::string strAside = MoveAside(strPath);
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 已损坏");
    if (!strAside.empty()) strMessage += gbk::Text(u8"，已改名为 ") + gbk::Text(FileName(strAside)) + gbk::Text(u8" 留存");
    strMessage += gbk::Text(u8"。");
  } else if (nCode == SQLITE_READONLY) {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 是只读的，写不进去。");
  } else if (IsLock(nCode)) {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 正被另一个程序占用。");
  } else if (nCode == SQLITE_TOOBIG) {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 是新版本的程序写的，这一版读不了。");
  } else {
    strMessage = gbk::Text(u8"学习记录文件 ") + strName + gbk::Text(u8" 打不开。");
  }
  strMessage += NoHistoryTail();
  m_strFailure = strMessage;
  if (pstrMessage) *pstrMessage = strMessage;
  return false;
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
  if (!Exec("PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON")) return false;
  CSqliteStatement check(m_pDb.get(), "PRAGMA quick_check");
  const int nCheck = check.Step();
  if (nCheck != SQLITE_ROW) {
    m_nLastCode = nCheck;
    return false;
  }
  if (check.ColumnBytes(0) != "ok") {
    m_nLastCode = SQLITE_CORRUPT;
    return false;
  }
  return true;
}

bool CLearnerStore::Migrate() {
  if (!Exec("BEGIN IMMEDIATE")) return false;
  CSqliteStatement version(m_pDb.get(), "PRAGMA user_version");
  const int nStep = version.Step();
  const int nVersion = nStep == SQLITE_ROW ? static_cast<int>(version.ColumnInt(0)) : -1;
  version = {};
  bool bOk = nVersion >= 0;
  if (!bOk) m_nLastCode = nStep;
  if (bOk && nVersion > kSchemaVersion) {
    m_nLastCode = SQLITE_TOOBIG;
    bOk = false;
  }
  for (int n = nVersion; bOk && n < kSchemaVersion; ++n) bOk = Exec(kMigrations[n]);
  if (bOk && nVersion < kSchemaVersion) {
    const std::string strSet = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    bOk = Exec(strSet.c_str());
  }
  if (bOk) return Exec("COMMIT");
  const int nCode = m_nLastCode;
  Exec("ROLLBACK");
  m_nLastCode = nCode;
  return false;
}

bool CLearnerStore::PrepareWrites() {
  sqlite3* pDb = m_pDb.get();
  m_stmtInsertUser = CSqliteStatement(pDb, "INSERT OR IGNORE INTO users(name) VALUES(?1)");
  m_stmtInsertHistory = CSqliteStatement(
      pDb,
      "INSERT INTO history(user_id, ended, course, lesson, exercise, article, weak_spot, duration_ms, chars, speed,"
      " accuracy, backspaces, keystrokes, choices, ideal_length)"
      " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
  m_stmtKeyDay = CSqliteStatement(
      pDb,
      "INSERT INTO key_days(user_id, course, key, day, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
      " ON CONFLICT(user_id, course, key, day) DO UPDATE SET presses = presses + excluded.presses,"
      " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms");
  m_stmtInsteadDay = CSqliteStatement(
      pDb,
      "INSERT INTO key_instead(user_id, course, key, day, typed, count) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
      " ON CONFLICT(user_id, course, key, day, typed) DO UPDATE SET count = count + excluded.count");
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
  const bool bOk = m_stmtInsertUser.IsValid() && m_stmtInsertHistory.IsValid() && m_stmtKeyDay.IsValid() &&
                   m_stmtInsteadDay.IsValid() && m_stmtChar.IsValid() && m_stmtHistoryKey.IsValid() &&
                   m_stmtHistoryChar.IsValid();
  if (!bOk) m_nLastCode = sqlite3_errcode(pDb);
  return bOk;
}

std::int64_t CLearnerStore::UserId(const std::string& strUser) const {
  CSqliteStatement stmt = Query("SELECT id FROM users WHERE name = ?1");
  stmt.BindBytes(1, strUser);
  return stmt.Step() == SQLITE_ROW ? stmt.ColumnInt(0) : 0;
}

std::int64_t CLearnerStore::InsertUser(const std::string& strUser) {
  m_stmtInsertUser.BindBytes(1, strUser);
  if (!m_stmtInsertUser.Run()) return 0;
  return UserId(strUser);
}

bool CLearnerStore::HasUser(const std::string& strUser) const { return IsOpen() && UserId(strUser) != 0; }

bool CLearnerStore::WriteExercise(const std::string& strUser, const CExerciseRecord& rec) {
  if (!IsOpen()) return false;
  bool bOk = Exec("BEGIN IMMEDIATE");
  if (bOk) {
    const std::int64_t nUser = InsertUser(strUser);
    bOk = nUser != 0 && WriteRows(nUser, rec) && Exec("COMMIT");
    if (!bOk) {
      const int nCode = sqlite3_errcode(m_pDb.get());
      Exec("ROLLBACK");
      m_nLastCode = nCode;
    }
  }
  if (bOk) return true;
  m_strFailure = gbk::Text(u8"这次练习的学习记录没能写进 progress.db");
  m_strFailure += IsLock(m_nLastCode) ? gbk::Text(u8"（文件正被另一个程序占用）。") : gbk::Text(u8"。");
  m_strFailure += NoHistoryTail();
  return false;
}

bool CLearnerStore::WriteRows(std::int64_t nUser, const CExerciseRecord& rec) {
  const CHistoryRow& row = rec.m_row;
  m_stmtInsertHistory.Bind(1, nUser).Bind(2, row.m_nWhen).Bind(3, row.m_nCourse).Bind(4, row.m_nLesson);
  m_stmtInsertHistory.Bind(5, row.m_nExercise).Bind(6, row.m_nArticle).Bind(7, row.m_bWeakSpot ? 1 : 0);
  m_stmtInsertHistory.Bind(8, row.m_nDurationMs).Bind(9, row.m_nChars).Bind(10, row.m_nSpeed);
  m_stmtInsertHistory.Bind(11, row.m_nAccuracy).Bind(12, row.m_nBackspaces).Bind(13, row.m_nKeystrokes);
  m_stmtInsertHistory.Bind(14, row.m_nChoices).Bind(15, row.m_nIdealLength100);
  if (!m_stmtInsertHistory.Run()) return false;
  const std::int64_t nHistory = sqlite3_last_insert_rowid(m_pDb.get());
  return WriteKeys(nUser, nHistory, rec) && WriteChars(nUser, nHistory, rec);
}

bool CLearnerStore::WriteKeys(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec) {
  const std::int64_t nDay = DayOf(rec.m_row.m_nWhen);
  const int nCourse = rec.m_row.m_nCourse;
  for (const CKeyTally& key : rec.m_arrKeys) {
    const std::int64_t nKey = static_cast<unsigned char>(key.m_chKey);
    m_stmtKeyDay.Bind(1, nUser).Bind(2, nCourse).Bind(3, nKey).Bind(4, nDay);
    m_stmtKeyDay.Bind(5, key.m_nPresses).Bind(6, key.m_nErrors).Bind(7, key.m_nTotalMs);
    m_stmtHistoryKey.Bind(1, nHistory).Bind(2, nKey).Bind(3, key.m_nPresses).Bind(4, key.m_nErrors);
    m_stmtHistoryKey.Bind(5, key.m_nTotalMs);
    if (!m_stmtKeyDay.Run() || !m_stmtHistoryKey.Run()) return false;
  }
  for (const CInsteadTally& instead : rec.m_arrInstead) {
    m_stmtInsteadDay.Bind(1, nUser).Bind(2, nCourse).Bind(3, static_cast<unsigned char>(instead.m_chKey));
    m_stmtInsteadDay.Bind(4, nDay).Bind(5, static_cast<unsigned char>(instead.m_chTyped)).Bind(6, instead.m_nCount);
    if (!m_stmtInsteadDay.Run()) return false;
  }
  return true;
}

bool CLearnerStore::WriteChars(std::int64_t nUser, std::int64_t nHistory, const CExerciseRecord& rec) {
  for (const CCharTally& chr : rec.m_arrChars) {
    m_stmtChar.Bind(1, nUser).BindBytes(2, chr.m_strChar).Bind(3, chr.m_nAttempts).Bind(4, chr.m_nErrors);
    m_stmtChar.Bind(5, chr.m_nTotalMs).Bind(6, rec.m_row.m_nWhen);
    m_stmtHistoryChar.Bind(1, nHistory).BindBytes(2, chr.m_strChar).Bind(3, chr.m_nAttempts);
    m_stmtHistoryChar.Bind(4, chr.m_nErrors).Bind(5, chr.m_nTotalMs);
    if (!m_stmtChar.Run() || !m_stmtHistoryChar.Run()) return false;
    if (!WriteReview(nUser, chr, DayOf(rec.m_row.m_nWhen))) return false;
  }
  // Words are reviewed as characters are, but stay out of the mistake book's list.
  for (const CCharTally& word : rec.m_arrWords) {
    if (!WriteReview(nUser, word, DayOf(rec.m_row.m_nWhen))) return false;
  }
  return true;
}

bool CLearnerStore::WriteReview(std::int64_t nUser, const CCharTally& chr, std::int64_t nToday) {
  CSqliteStatement find = Query("SELECT box, due_day FROM review_cards WHERE user_id = ?1 AND chr = ?2");
  find.Bind(1, nUser).BindBytes(2, chr.m_strChar);
  const int nStep = find.Step();
  if (nStep != SQLITE_ROW && nStep != SQLITE_DONE) return false;
  const bool bWrong = chr.m_nErrors > 0;
  if (nStep == SQLITE_DONE && !bWrong) return true;  // typed right and not in the book
  CReviewCard card = CReviewQueue::NewCard(chr.m_strChar, nToday);
  bool bStays = true;
  if (nStep == SQLITE_ROW) {
    card.m_nBox = static_cast<int>(find.ColumnInt(0));
    card.m_nDueDay = find.ColumnInt(1);
    bStays = CReviewQueue::Apply(card, bWrong, nToday);
  }
  find = {};
  if (!bStays) {
    CSqliteStatement drop = Query("DELETE FROM review_cards WHERE user_id = ?1 AND chr = ?2");
    return drop.Bind(1, nUser).BindBytes(2, chr.m_strChar).Run();
  }
  CSqliteStatement put = Query(
      "INSERT INTO review_cards(user_id, chr, box, due_day) VALUES(?1, ?2, ?3, ?4)"
      " ON CONFLICT(user_id, chr) DO UPDATE SET box = excluded.box, due_day = excluded.due_day");
  return put.Bind(1, nUser).BindBytes(2, chr.m_strChar).Bind(3, card.m_nBox).Bind(4, card.m_nDueDay).Run();
}

std::vector<CReviewCard> CLearnerStore::GetReviewCards(const std::string& strUser) const {
  std::vector<CReviewCard> arrCards;
  if (!IsOpen()) return arrCards;
  CSqliteStatement stmt = Query(
      "SELECT chr, box, due_day FROM review_cards WHERE user_id = (SELECT id FROM users WHERE name = ?1)"
      " ORDER BY due_day, box, chr");
  stmt.BindBytes(1, strUser);
  while (stmt.Step() == SQLITE_ROW) {
    CReviewCard card;
    card.m_strChar = stmt.ColumnBytes(0);
    card.m_nBox = static_cast<int>(stmt.ColumnInt(1));
    card.m_nDueDay = stmt.ColumnInt(2);
    arrCards.push_back(std::move(card));
  }
  return arrCards;
}

std::vector<CKeyStat> CLearnerStore::GetKeyStats(const std::string& strUser, int nCourse) const {
  std::vector<CKeyStat> arrStats;
  if (!IsOpen()) return arrStats;
  CSqliteStatement stmt = Query(
      "SELECT key, SUM(presses), SUM(errors), SUM(total_ms) FROM key_days"
      " WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2 GROUP BY key HAVING SUM(presses) > 0"
      " ORDER BY CAST(SUM(errors) AS REAL) / SUM(presses) DESC, CAST(SUM(total_ms) AS REAL) / SUM(presses) DESC,"
      " key");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  while (stmt.Step() == SQLITE_ROW) {
    CKeyStat stat;
    stat.m_chKey = static_cast<char>(stmt.ColumnInt(0));
    stat.m_nPresses = stmt.ColumnInt(1);
    stat.m_nErrors = stmt.ColumnInt(2);
    stat.m_nTotalMs = stmt.ColumnInt(3);
    arrStats.push_back(stat);
  }
  // The most frequent wrong key of each key; ties go to the lower byte.
  CSqliteStatement instead = Query(
      "SELECT key, typed FROM key_instead WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
      " GROUP BY key, typed ORDER BY key, SUM(count) DESC, typed");
  instead.BindBytes(1, strUser).Bind(2, nCourse);
  std::map<char, char> mapInstead;
  while (instead.Step() == SQLITE_ROW) {
    mapInstead.emplace(static_cast<char>(instead.ColumnInt(0)), static_cast<char>(instead.ColumnInt(1)));
  }
  for (CKeyStat& stat : arrStats) {
    auto it = mapInstead.find(stat.m_chKey);
    if (it != mapInstead.end()) stat.m_chTypedInstead = it->second;
  }
  return arrStats;
}

std::vector<CCharStat> CLearnerStore::GetCharStats(const std::string& strUser) const {
  std::vector<CCharStat> arrStats;
  if (!IsOpen()) return arrStats;
  CSqliteStatement stmt = Query(
      "SELECT chr, attempts, errors, total_ms, last_seen FROM char_stats"
      " WHERE user_id = (SELECT id FROM users WHERE name = ?1) ORDER BY errors DESC, attempts DESC, chr");
  stmt.BindBytes(1, strUser);
  while (stmt.Step() == SQLITE_ROW) {
    arrStats.push_back({stmt.ColumnBytes(0), stmt.ColumnInt(1), stmt.ColumnInt(2), stmt.ColumnInt(3), stmt.ColumnInt(4)});
  }
  return arrStats;
}

std::vector<CHistoryRow> CLearnerStore::GetHistory(const std::string& strUser, int nCourse, int nLast) const {
  std::vector<CHistoryRow> arrRows;
  if (!IsOpen() || nLast <= 0) return arrRows;
  CSqliteStatement stmt = Query(
      "SELECT id, ended, course, lesson, exercise, article, weak_spot, duration_ms, chars, speed, accuracy, backspaces,"
      " keystrokes, choices, ideal_length FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
      " ORDER BY id DESC LIMIT ?3");
  stmt.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nLast);
  while (stmt.Step() == SQLITE_ROW) {
    CHistoryRow row;
    row.m_nId = stmt.ColumnInt(0);
    row.m_nWhen = stmt.ColumnInt(1);
    row.m_nCourse = static_cast<int>(stmt.ColumnInt(2));
    row.m_nLesson = static_cast<int>(stmt.ColumnInt(3));
    row.m_nExercise = static_cast<int>(stmt.ColumnInt(4));
    row.m_nArticle = static_cast<int>(stmt.ColumnInt(5));
    row.m_bWeakSpot = stmt.ColumnInt(6) != 0;
    row.m_nDurationMs = stmt.ColumnInt(7);
    row.m_nChars = static_cast<int>(stmt.ColumnInt(8));
    row.m_nSpeed = static_cast<int>(stmt.ColumnInt(9));
    row.m_nAccuracy = static_cast<int>(stmt.ColumnInt(10));
    row.m_nBackspaces = static_cast<int>(stmt.ColumnInt(11));
    row.m_nKeystrokes = static_cast<int>(stmt.ColumnInt(12));
    row.m_nChoices = static_cast<int>(stmt.ColumnInt(13));
    row.m_nIdealLength100 = static_cast<int>(stmt.ColumnInt(14));
    arrRows.push_back(row);
  }
  std::reverse(arrRows.begin(), arrRows.end());
  return arrRows;
}

std::vector<CDayMinutes> CLearnerStore::GetDailyMinutes(const std::string& strUser, int nCourse, std::int64_t nToday,
                                                        int nDays) const {
  std::vector<CDayMinutes> arrDays;
  if (nDays <= 0) return arrDays;
  const std::int64_t nFirst = nToday - nDays + 1;
  for (int i = 0; i < nDays; ++i) arrDays.push_back({nFirst + i, 0});
  if (!IsOpen()) return arrDays;
  // The day of an exercise is the UTC day of its end, as DayOf counts it.
  CSqliteStatement stmt = Query(
      "SELECT ended / 86400 AS day, SUM(duration_ms) FROM history"
      " WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2 AND ended >= ?3 * 86400"
      " AND ended < (?4 + 1) * 86400 GROUP BY day");
  stmt.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nFirst).Bind(4, nToday);
  while (stmt.Step() == SQLITE_ROW) {
    const std::int64_t nIndex = stmt.ColumnInt(0) - nFirst;
    if (nIndex >= 0 && nIndex < nDays) arrDays[nIndex].m_nMinutes = static_cast<int>((stmt.ColumnInt(1) + 30000) / 60000);
  }
  return arrDays;
}

CExerciseRecord CLearnerStore::GetExercise(std::int64_t nHistoryId) const {
  CExerciseRecord rec;
  if (!IsOpen()) return rec;
  CSqliteStatement keys = Query("SELECT key, presses, errors, total_ms FROM history_keys WHERE history_id = ?1 ORDER BY key");
  keys.Bind(1, nHistoryId);
  while (keys.Step() == SQLITE_ROW) {
    rec.m_arrKeys.push_back({static_cast<char>(keys.ColumnInt(0)), keys.ColumnInt(1), keys.ColumnInt(2), keys.ColumnInt(3)});
  }
  CSqliteStatement chars =
      Query("SELECT chr, attempts, errors, total_ms FROM history_chars WHERE history_id = ?1 ORDER BY chr");
  chars.Bind(1, nHistoryId);
  while (chars.Step() == SQLITE_ROW) {
    rec.m_arrChars.push_back({chars.ColumnBytes(0), chars.ColumnInt(1), chars.ColumnInt(2), chars.ColumnInt(3)});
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

bool CLearnerStore::ClearUser(const std::string& strUser, int nCourse) {
  if (!IsOpen()) return false;
  const std::int64_t nUser = UserId(strUser);
  if (nUser == 0) return true;
  static const char* const kDeletes[] = {
      "DELETE FROM history_keys WHERE history_id IN (SELECT id FROM history WHERE user_id = ?1 AND course = ?2)",
      "DELETE FROM history_chars WHERE history_id IN (SELECT id FROM history WHERE user_id = ?1 AND course = ?2)",
      "DELETE FROM history WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM key_days WHERE user_id = ?1 AND course = ?2",
      "DELETE FROM key_instead WHERE user_id = ?1 AND course = ?2",
      // Characters are counted in the Wubi course only.
      "DELETE FROM char_stats WHERE user_id = ?1 AND ?2 = 0",
      "DELETE FROM review_cards WHERE user_id = ?1 AND ?2 = 0",
  };
  if (!Exec("BEGIN IMMEDIATE")) return false;
  bool bOk = true;
  for (const char* pszSql : kDeletes) {
    CSqliteStatement stmt = Query(pszSql);
    stmt.Bind(1, nUser).Bind(2, nCourse);
    bOk = bOk && stmt.Run();
  }
  if (bOk && Exec("COMMIT")) return true;
  Exec("ROLLBACK");
  return false;
}
