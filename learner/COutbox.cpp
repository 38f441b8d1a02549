/*
 * Queues exercises in SQLite tables until Remove deletes them: one outbox row for each, with child
 * rows for keys, pairs, characters, words and wrong codes tied to it by outbox_id. Prepare
 * compiles the inserts that Put runs, so it has to come first, and Clear ends their use. The
 * static operations take the connection as an argument: Read rebuilds records from the rows, and
 * the outbox ids it hands out are the ones Remove deletes by. Link fills the queue from the
 * history tables part by part and notes the class once no part is left.
 */
#include "COutbox.h"

#include <algorithm>

#include "CExerciseRecorder.h"
#include "CLearnerStore.h"
#include "CUuid.h"
#include "HistoryBounds.h"

namespace {

bool Exec(sqlite3* pDb, const char* pszSql) { return sqlite3_exec(pDb, pszSql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Ends the open transaction either way, so callers also pass false to give one up. A COMMIT that
// fails, for instance because the file is busy, can leave the transaction open; without the
// ROLLBACK the next BEGIN on this connection would fail.
bool Commit(sqlite3* pDb, bool bOk) {
  if (bOk && Exec(pDb, "COMMIT")) return true;
  Exec(pDb, "ROLLBACK");
  return false;
}

// The history's columns of an outbox row, in the order of CHistoryRow.
constexpr const char* kRowColumns =
    "ended, course, lesson, exercise, article, weak_spot, duration_ms, chars, speed, accuracy, backspaces,"
    " keystrokes, choices, ideal_length, left_early, text, utc_offset, steadiness";

// Reads the columns by position from nFirst, so the offsets 0 to 17 have to follow kRowColumns
// exactly. Read passes 3, because its id, uuid and name come first: ended is then column 3 and
// steadiness column 20.
CHistoryRow RowOf(const CSqliteStatement& stmt, int nFirst) {
  namespace hb = historybounds;
  CHistoryRow row;
  row.m_nWhen = hb::Seconds(stmt.ColumnInt(nFirst));
  row.m_nCourse = hb::Figure(stmt.ColumnInt(nFirst + 1), 0, 1);
  row.m_nLesson = hb::Figure(stmt.ColumnInt(nFirst + 2));
  row.m_nExercise = hb::Figure(stmt.ColumnInt(nFirst + 3));
  row.m_nArticle = hb::Figure(stmt.ColumnInt(nFirst + 4), -1);
  row.m_bWeakSpot = stmt.ColumnInt(nFirst + 5) != 0;
  row.m_nDurationMs = hb::Count(stmt.ColumnInt(nFirst + 6));
  row.m_nChars = hb::Figure(stmt.ColumnInt(nFirst + 7));
  row.m_nSpeed = hb::Figure(stmt.ColumnInt(nFirst + 8));
  row.m_nAccuracy = hb::Figure(stmt.ColumnInt(nFirst + 9), 0, 100);
  row.m_nBackspaces = hb::Figure(stmt.ColumnInt(nFirst + 10));
  row.m_nKeystrokes = hb::Figure(stmt.ColumnInt(nFirst + 11));
  row.m_nChoices = hb::Figure(stmt.ColumnInt(nFirst + 12));
  row.m_nIdealLength100 = hb::Figure(stmt.ColumnInt(nFirst + 13));
  row.m_bLeftEarly = stmt.ColumnInt(nFirst + 14) != 0;
  row.m_strText = hb::Title(stmt.ColumnBytes(nFirst + 15));
  // A null here and in steadiness means the exercise has no such figure. SQLite reads a null
  // integer as 0, which would pass for a real value, so the row's default is left alone instead.
  if (!stmt.IsNull(nFirst + 16)) row.m_nUtcOffset = hb::UtcOffset(stmt.ColumnInt(nFirst + 16));
  if (!stmt.IsNull(nFirst + 17)) row.m_nSteadiness = hb::Figure(stmt.ColumnInt(nFirst + 17), 0, hb::kMaxSteadiness);
  return row;
}

// The keys, the keys typed instead, the pairs, the characters and words
// and the codes typed instead of one outbox row.
class CDetailReader {
 public:
  // Compiles the five queries once, to be run again for each outbox row. Their WHERE clauses drop
  // rows whose key, pair or text has an impossible size, since those cannot be clamped to
  // something sensible as a count can.
  explicit CDetailReader(sqlite3* pDb)
      : m_keys(pDb,
               "SELECT key, presses, errors, total_ms FROM outbox_keys WHERE outbox_id = ?1 AND key BETWEEN 0 AND 255"
               " ORDER BY key"),
        m_instead(pDb,
                  "SELECT key, typed, count FROM outbox_instead WHERE outbox_id = ?1 AND key BETWEEN 0 AND 255"
                  " AND typed BETWEEN 0 AND 255 ORDER BY key, typed"),
        m_pairs(pDb,
                "SELECT pair, presses, errors, total_ms FROM outbox_pairs WHERE outbox_id = ?1"
                " AND pair BETWEEN 0 AND 65535 ORDER BY pair"),
        m_chars(pDb,
                "SELECT word, chr, attempts, errors, total_ms, rights_at_end FROM outbox_chars WHERE outbox_id = ?1"
                " AND ((word = 0 AND length(chr) = 2) OR (word = 1 AND length(chr) BETWEEN 4 AND ?2"
                " AND length(chr) % 2 = 0)) ORDER BY word, chr"),
        m_wrongCodes(pDb,
                     "SELECT chr, typed, count FROM outbox_wrong_codes WHERE outbox_id = ?1 AND length(chr) = 2"
                     " AND length(typed) BETWEEN 1 AND ?2 ORDER BY chr, typed") {}

  // Appends to the lists of rec, so rec has to arrive with empty ones. Each query is reset before
  // its id is bound, because SQLite refuses to bind to a statement that is still being stepped.
  void Read(std::int64_t nId, CExerciseRecord& rec) {
    namespace hb = historybounds;
    m_keys.Reset();
    m_keys.Bind(1, nId);
    while (m_keys.Step() == SQLITE_ROW) {
      // Errors are held to the number of presses, so that later shares never exceed the whole: 5
      // presses with 9 errors are read as 5 errors. Pairs and characters get the same treatment.
      const std::int64_t nPresses = hb::Count(m_keys.ColumnInt(1));
      rec.m_arrKeys.push_back({static_cast<char>(m_keys.ColumnInt(0)), nPresses,
                               std::min(nPresses, hb::Count(m_keys.ColumnInt(2))), hb::Count(m_keys.ColumnInt(3))});
    }
    m_instead.Reset();
    m_instead.Bind(1, nId);
    while (m_instead.Step() == SQLITE_ROW) {
      rec.m_arrInstead.push_back({static_cast<char>(m_instead.ColumnInt(0)), static_cast<char>(m_instead.ColumnInt(1)),
                                  hb::Count(m_instead.ColumnInt(2))});
    }
    m_pairs.Reset();
    m_pairs.Bind(1, nId);
    while (m_pairs.Step() == SQLITE_ROW) {
      // Splits the code into its two keys: 24930 is 97 * 256 + 98, so 'a' then 'b'. The query's
      // limit of 65535 keeps both halves within one byte. Put stores what CLearnerStore::PairCode
      // returns, so the two have to agree.
      const std::int64_t nPair = m_pairs.ColumnInt(0);
      const std::int64_t nPresses = hb::Count(m_pairs.ColumnInt(1));
      rec.m_arrPairs.push_back({static_cast<char>(nPair / 256), static_cast<char>(nPair % 256), nPresses,
                                std::min(nPresses, hb::Count(m_pairs.ColumnInt(2))), hb::Count(m_pairs.ColumnInt(3))});
    }
    m_chars.Reset();
    m_chars.Bind(1, nId).Bind(2, static_cast<std::int64_t>(CExerciseRecorder::kMaxWordBytes));
    while (m_chars.Step() == SQLITE_ROW) {
      const std::int64_t nAttempts = hb::Count(m_chars.ColumnInt(2));
      CCharTally chr{m_chars.ColumnBytes(1), nAttempts, std::min(nAttempts, hb::Count(m_chars.ColumnInt(3))),
                     hb::Count(m_chars.ColumnInt(4)), std::min(nAttempts, hb::Count(m_chars.ColumnInt(5)))};
      (m_chars.ColumnInt(0) != 0 ? rec.m_arrWords : rec.m_arrChars).push_back(std::move(chr));
    }
    m_wrongCodes.Reset();
    m_wrongCodes.Bind(1, nId).Bind(2, static_cast<std::int64_t>(CExerciseRecorder::kMaxCodeLetters));
    while (m_wrongCodes.Step() == SQLITE_ROW) {
      rec.m_arrWrongCodes.push_back(
          {m_wrongCodes.ColumnBytes(0), m_wrongCodes.ColumnBytes(1), hb::Count(m_wrongCodes.ColumnInt(2))});
    }
  }

 private:
  CSqliteStatement m_keys;
  CSqliteStatement m_instead;
  CSqliteStatement m_pairs;
  CSqliteStatement m_chars;
  CSqliteStatement m_wrongCodes;
};

}  // namespace

// Compiling already needs the outbox tables to exist, as SQLite rejects a statement that names an
// unknown table. True means that all six statements can be used; after false, Put must not be
// called.
bool COutbox::Prepare(sqlite3* pDb) {
  m_pDb = pDb;
  m_stmtExercise = CSqliteStatement(pDb, std::string("INSERT INTO outbox(uuid, user_id, ") + kRowColumns +
                                             ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
                                             " ?15, ?16, ?17, ?18, ?19, ?20)");
  m_stmtKey = CSqliteStatement(
      pDb, "INSERT INTO outbox_keys(outbox_id, key, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5)");
  m_stmtInstead =
      CSqliteStatement(pDb, "INSERT INTO outbox_instead(outbox_id, key, typed, count) VALUES(?1, ?2, ?3, ?4)");
  // A character or word typed twice in one exercise is summed in the
  // recorder already; the conflict clause only keeps a crafted record out.
  m_stmtChar = CSqliteStatement(pDb,
                                "INSERT OR IGNORE INTO outbox_chars(outbox_id, word, chr, attempts, errors, total_ms,"
                                " rights_at_end) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  m_stmtPair = CSqliteStatement(
      pDb, "INSERT OR IGNORE INTO outbox_pairs(outbox_id, pair, presses, errors, total_ms) VALUES(?1, ?2, ?3, ?4, ?5)");
  // A repeated pair of character and typed code is added up, so counts of 2 and 3 are stored as 5.
  // The conflict target needs a unique index on exactly these three columns, or SQLite will not
  // compile the statement.
  m_stmtWrongCode = CSqliteStatement(pDb,
                                     "INSERT INTO outbox_wrong_codes(outbox_id, chr, typed, count) VALUES(?1, ?2, ?3, ?4)"
                                     " ON CONFLICT(outbox_id, chr, typed) DO UPDATE SET count = count + excluded.count");
  return m_stmtExercise.IsValid() && m_stmtKey.IsValid() && m_stmtInstead.IsValid() && m_stmtChar.IsValid() &&
         m_stmtPair.IsValid() && m_stmtWrongCode.IsValid();
}

// Drops the statements together with the connection they were compiled on, since they cannot be
// used with another. Put needs a new Prepare after this.
void COutbox::Clear() {
  m_pDb = nullptr;
  m_stmtExercise = {};
  m_stmtKey = {};
  m_stmtInstead = {};
  m_stmtChar = {};
  m_stmtPair = {};
  m_stmtWrongCode = {};
}

// Stops at the first insert that fails and returns false, with the earlier rows still written. The
// caller has to roll its transaction back then, or a partial exercise stays in the queue.
bool COutbox::Put(std::int64_t nUser, const std::string& strUuid, const CExerciseRecord& rec) {
  const CHistoryRow& row = rec.m_row;
  CSqliteStatement& ex = m_stmtExercise;
  // Parameters 1 and 2 are the uuid and the user; the columns of kRowColumns follow from 3 (ended)
  // to 20 (steadiness). A new column has to be added to that list, to Prepare, here and to RowOf
  // in the same position.
  ex.BindBytes(1, strUuid).Bind(2, nUser).Bind(3, row.m_nWhen).Bind(4, row.m_nCourse).Bind(5, row.m_nLesson);
  ex.Bind(6, row.m_nExercise).Bind(7, row.m_nArticle).Bind(8, row.m_bWeakSpot ? 1 : 0).Bind(9, row.m_nDurationMs);
  ex.Bind(10, row.m_nChars).Bind(11, row.m_nSpeed).Bind(12, row.m_nAccuracy).Bind(13, row.m_nBackspaces);
  ex.Bind(14, row.m_nKeystrokes).Bind(15, row.m_nChoices).Bind(16, row.m_nIdealLength100);
  ex.Bind(17, row.m_bLeftEarly ? 1 : 0).BindBytes(18, row.m_strText);
  // Null is bound explicitly, because SQLite keeps a statement's bindings through a reset and the
  // previous exercise's offset could otherwise be stored again.
  if (row.m_nUtcOffset == CHistoryRow::kNoOffset) {
    ex.BindNull(19);
  } else {
    ex.Bind(19, row.m_nUtcOffset);
  }
  if (row.HasSteadiness()) {
    ex.Bind(20, row.m_nSteadiness);
  } else {
    ex.BindNull(20);
  }
  if (!ex.Run()) return false;
  // Has to be fetched before the child inserts, as each insert on the connection can change the
  // last row id.
  const std::int64_t nId = sqlite3_last_insert_rowid(m_pDb);
  for (const CKeyTally& key : rec.m_arrKeys) {
    // The cast keeps keys above 127 positive where char is signed: byte 233 would otherwise be
    // stored as -23 and fall outside the 0 to 255 that CDetailReader accepts.
    m_stmtKey.Bind(1, nId).Bind(2, static_cast<unsigned char>(key.m_chKey)).Bind(3, key.m_nPresses);
    if (!m_stmtKey.Bind(4, key.m_nErrors).Bind(5, key.m_nTotalMs).Run()) return false;
  }
  for (const CInsteadTally& instead : rec.m_arrInstead) {
    m_stmtInstead.Bind(1, nId).Bind(2, static_cast<unsigned char>(instead.m_chKey));
    if (!m_stmtInstead.Bind(3, static_cast<unsigned char>(instead.m_chTyped)).Bind(4, instead.m_nCount).Run()) {
      return false;
    }
  }
  for (const CPairTally& pair : rec.m_arrPairs) {
    m_stmtPair.Bind(1, nId).Bind(2, CLearnerStore::PairCode(pair.m_chFirst, pair.m_chSecond));
    if (!m_stmtPair.Bind(3, pair.m_nPresses).Bind(4, pair.m_nErrors).Bind(5, pair.m_nTotalMs).Run()) return false;
  }
  for (int nWord : {0, 1}) {
    for (const CCharTally& chr : nWord ? rec.m_arrWords : rec.m_arrChars) {
      m_stmtChar.Bind(1, nId).Bind(2, nWord).BindBytes(3, chr.m_strChar).Bind(4, chr.m_nAttempts);
      if (!m_stmtChar.Bind(5, chr.m_nErrors).Bind(6, chr.m_nTotalMs).Bind(7, chr.m_nRightsAtEnd).Run()) return false;
    }
  }
  for (const CWrongCodeTally& wrong : rec.m_arrWrongCodes) {
    m_stmtWrongCode.Bind(1, nId).BindBytes(2, wrong.m_strChar).BindBytes(3, wrong.m_strTyped);
    if (!m_stmtWrongCode.Bind(4, wrong.m_nCount).Run()) return false;
  }
  return true;
}

// The join leaves out rows whose user is not in users. The columns of kRowColumns are not
// qualified here, so a column of the same name in users would make the query ambiguous. SQLite
// takes a negative nMax as no limit.
std::vector<CClassExercise> COutbox::Read(sqlite3* pDb, int nMax) {
  std::vector<CClassExercise> arr;
  CSqliteStatement stmt(pDb, std::string("SELECT o.id, o.uuid, u.name, ") + kRowColumns +
                                 " FROM outbox o JOIN users u ON u.id = o.user_id WHERE length(o.uuid) = ?2"
                                 " ORDER BY o.id LIMIT ?1");
  stmt.Bind(1, nMax).Bind(2, static_cast<std::int64_t>(CUuid::kBytes));
  CDetailReader details(pDb);
  while (stmt.Step() == SQLITE_ROW) {
    CClassExercise ex;
    ex.m_nOutboxId = stmt.ColumnInt(0);
    ex.m_strUuid = stmt.ColumnBytes(1);
    ex.m_strUser = stmt.ColumnBytes(2);
    ex.m_rec.m_row = RowOf(stmt, 3);
    details.Read(ex.m_nOutboxId, ex.m_rec);
    arr.push_back(std::move(ex));
  }
  return arr;
}

namespace {

// The rows of outbox ids ?1 and the outbox rows themselves, children first.
constexpr const char* kRemoveOne[] = {
    "DELETE FROM outbox_keys WHERE outbox_id = ?1",
    "DELETE FROM outbox_instead WHERE outbox_id = ?1",
    "DELETE FROM outbox_pairs WHERE outbox_id = ?1",
    "DELETE FROM outbox_chars WHERE outbox_id = ?1",
    "DELETE FROM outbox_wrong_codes WHERE outbox_id = ?1",
    "DELETE FROM outbox WHERE id = ?1",
};

}  // namespace

bool COutbox::Remove(sqlite3* pDb, const std::vector<std::int64_t>& arrIds) {
  if (arrIds.empty()) return true;
  // Takes the write lock at once, so a busy file is noticed before anything is deleted.
  if (!Exec(pDb, "BEGIN IMMEDIATE")) return false;
  bool bOk = true;
  // Goes table by table rather than id by id, so each DELETE is compiled once however many ids
  // there are. After a failure bOk stops further deletes, and Commit rolls back those already
  // made.
  for (const char* pszSql : kRemoveOne) {
    CSqliteStatement stmt(pDb, pszSql);
    for (std::size_t i = 0; bOk && i < arrIds.size(); ++i) {
      stmt.Reset();
      bOk = stmt.Bind(1, arrIds[i]).Run();
    }
  }
  return Commit(pDb, bOk);
}

bool COutbox::RemoveBroken(sqlite3* pDb) {
  // IS NOT also finds a null uuid, whose length is null; with <> the comparison would be null and
  // the row skipped. One call takes at most 1000 rows, so a larger number needs further calls.
  CSqliteStatement find(pDb, "SELECT id FROM outbox WHERE length(uuid) IS NOT ?1 LIMIT 1000");
  find.Bind(1, static_cast<std::int64_t>(CUuid::kBytes));
  std::vector<std::int64_t> arrIds;
  while (find.Step() == SQLITE_ROW) arrIds.push_back(find.ColumnInt(0));
  // Finishes the query before Remove opens its write transaction on the same connection.
  find = {};
  return Remove(pDb, arrIds);
}

// An unknown name makes the subquery null, which equals no user_id, so the count is 0. A query
// that yields no row gives 0 too.
std::int64_t COutbox::Count(sqlite3* pDb, const std::string& strUser) {
  CSqliteStatement stmt(pDb, strUser.empty() ? "SELECT count(*) FROM outbox"
                                             : "SELECT count(*) FROM outbox WHERE user_id ="
                                               " (SELECT id FROM users WHERE name = ?1)");
  if (!strUser.empty()) stmt.BindBytes(1, strUser);
  return stmt.Step() == SQLITE_ROW ? historybounds::Count(stmt.ColumnInt(0)) : 0;
}

// Walks the history by id. With ids 1 to 5000 and 2000 at once, the parts end at 2000, 4000 and
// 5000, and a fourth pass finds nothing and notes the class. True means that the class is noted,
// now or earlier.
bool COutbox::Link(sqlite3* pDb, const std::string& strClass, int nAtOnce) {
  // Older exercises carry no keys typed instead, pairs, words or codes
  // typed instead, which the history keeps per day or per character, not
  // per exercise. Exercises already waiting are not copied twice.
  const std::string strCopyRows = std::string("INSERT INTO outbox(uuid, user_id, ") + kRowColumns +
                                  ") SELECT uuid, user_id, " + kRowColumns +
                                  " FROM history h WHERE h.id > ?2 AND h.id <= ?3"
                                  " AND NOT EXISTS (SELECT 1 FROM outbox o WHERE o.uuid = h.uuid) ORDER BY ended, id";
  // All steps share their parameters: ?1 is the highest outbox id before this part, ?2 and ?3
  // bound the history ids. The uuids come first because the later steps match on them, and the
  // copy comes before the details that hang on its rows. The condition o.id > ?1 limits the
  // details to rows just added, so exercises already waiting do not get theirs twice.
  const std::string strSteps[] = {
      "UPDATE history SET uuid = new_uuid() WHERE uuid IS NULL AND id > ?2 AND id <= ?3",
      strCopyRows,
      "INSERT INTO outbox_keys(outbox_id, key, presses, errors, total_ms)"
      " SELECT o.id, k.key, k.presses, k.errors, k.total_ms FROM outbox o JOIN history h ON h.uuid = o.uuid"
      " JOIN history_keys k ON k.history_id = h.id WHERE o.id > ?1",
      "INSERT INTO outbox_chars(outbox_id, word, chr, attempts, errors, total_ms, rights_at_end)"
      " SELECT o.id, 0, c.chr, c.attempts, c.errors, c.total_ms, 0 FROM outbox o JOIN history h ON h.uuid = o.uuid"
      " JOIN history_chars c ON c.history_id = h.id WHERE o.id > ?1",
  };
  // A part of the history at a time, each in a transaction of its own, so
  // that the tutor's next exercise waits for one part only. A link cut
  // short starts again at the first exercise at the next start: what the
  // server took meanwhile goes again, and the server takes it once.
  for (std::int64_t nAfter = 0;;) {
    if (!Exec(pDb, "BEGIN IMMEDIATE")) return false;
    // Asked again in each part, under the write lock, so that another connection cannot note the
    // class between this check and the copy.
    CSqliteStatement known(pDb, "SELECT 1 FROM class_links WHERE class = ?1");
    known.BindBytes(1, strClass);
    const int nStep = known.Step();
    known = {};
    if (nStep == SQLITE_ROW) return Commit(pDb, true);
    if (nStep != SQLITE_DONE) return Commit(pDb, false);
    CSqliteStatement part(pDb,
                          "SELECT (SELECT coalesce(max(id), 0) FROM outbox),"
                          " (SELECT max(id) FROM (SELECT id FROM history WHERE id > ?1 ORDER BY id LIMIT ?2))");
    // At least 1, because a limit of 0 would make the second column null and the class would be
    // noted with nothing copied. The limit sits in the inner query, so that max sees this part
    // alone: ids 3, 7 and 9 with a limit of 2 give 7.
    part.Bind(1, nAfter).Bind(2, std::max(1, nAtOnce));
    if (part.Step() != SQLITE_ROW) return Commit(pDb, false);
    const std::int64_t nLast = part.ColumnInt(0);
    // A null maximum means that no history row lies after nAfter.
    const bool bDone = part.IsNull(1);
    const std::int64_t nUpTo = bDone ? nAfter : part.ColumnInt(1);
    part = {};
    if (bDone) {
      CSqliteStatement note(pDb, "INSERT INTO class_links(class) VALUES(?1)");
      return Commit(pDb, note.BindBytes(1, strClass).Run());
    }
    bool bOk = true;
    for (const std::string& strSql : strSteps) {
      CSqliteStatement stmt(pDb, strSql);
      bOk = bOk && stmt.Bind(1, nLast).Bind(2, nAfter).Bind(3, nUpTo).Run();
    }
    if (!Commit(pDb, bOk)) return false;
    // Moves on only after the commit, so the next part starts just past the last id stored.
    nAfter = nUpTo;
  }
}
