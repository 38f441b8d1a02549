#include "CStoreSchema.h"

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "CSqliteStatement.h"
#include "CUuid.h"
#include "platform/core/CUserFolder.h"

// The ended seconds kept within what the tutor writes (to 9999-12-31),
// turned to local time, divided by a day; a value no date can be made of
// counts as day 0.
#define DACTYRA_LOCAL_DAY_OF_ENDED                                                                  \
  "coalesce(CAST(strftime('%s', max(0, min(ended, 253402300799)), 'unixepoch', 'localtime') AS INTEGER)" \
  " / 86400, 0)"

const char* const CStoreSchema::kLocalDayOfEnded = DACTYRA_LOCAL_DAY_OF_ENDED;

namespace {

// Each step takes the schema from the version before it to its own number
// (its index + 1); a database is brought up step by step inside one
// transaction.
const char* const kSteps[] = {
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
    // The day of the last full check of the file. And one learner, one key:
    // the history used to be kept under the name as typed ("Li/Ming") while
    // the records are kept under the user key ("Li~Ming"); each typed name's
    // rows join its key's, summed where both have some.
    "CREATE TABLE maintenance(id INTEGER PRIMARY KEY CHECK (id = 1), full_check_day INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO users(name) SELECT user_key(name) FROM users WHERE user_key(name) <> name;"
    "CREATE TEMP TABLE moved_users AS SELECT u.id AS old_id, k.id AS new_id FROM users u"
    " JOIN users k ON k.name = user_key(u.name) WHERE u.id <> k.id;"
    "UPDATE history SET user_id = (SELECT new_id FROM moved_users WHERE old_id = user_id)"
    " WHERE user_id IN (SELECT old_id FROM moved_users);"
    "INSERT INTO key_days(user_id, course, key, day, presses, errors, total_ms)"
    " SELECT new_id, course, key, day, presses, errors, total_ms FROM key_days JOIN moved_users ON user_id = old_id"
    " WHERE 1 ON CONFLICT(user_id, course, key, day) DO UPDATE SET presses = presses + excluded.presses,"
    " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms;"
    "INSERT INTO key_instead(user_id, course, key, day, typed, count)"
    " SELECT new_id, course, key, day, typed, count FROM key_instead JOIN moved_users ON user_id = old_id"
    " WHERE 1 ON CONFLICT(user_id, course, key, day, typed) DO UPDATE SET count = count + excluded.count;"
    "INSERT INTO char_stats(user_id, chr, attempts, errors, total_ms, last_seen)"
    " SELECT new_id, chr, attempts, errors, total_ms, last_seen FROM char_stats JOIN moved_users ON user_id = old_id"
    " WHERE 1 ON CONFLICT(user_id, chr) DO UPDATE SET attempts = attempts + excluded.attempts,"
    " errors = errors + excluded.errors, total_ms = total_ms + excluded.total_ms,"
    " last_seen = max(last_seen, excluded.last_seen);"
    // Of two cards of one character the one further from leaving the book stays.
    "INSERT INTO review_cards(user_id, chr, box, due_day)"
    " SELECT new_id, chr, box, due_day FROM review_cards JOIN moved_users ON user_id = old_id"
    " WHERE 1 ON CONFLICT(user_id, chr) DO UPDATE SET box = min(box, excluded.box),"
    " due_day = min(due_day, excluded.due_day);"
    "DELETE FROM key_days WHERE user_id IN (SELECT old_id FROM moved_users);"
    "DELETE FROM key_instead WHERE user_id IN (SELECT old_id FROM moved_users);"
    "DELETE FROM char_stats WHERE user_id IN (SELECT old_id FROM moved_users);"
    "DELETE FROM review_cards WHERE user_id IN (SELECT old_id FROM moved_users);"
    "DELETE FROM users WHERE id IN (SELECT old_id FROM moved_users);"
    "DROP TABLE moved_users;"
    "PRAGMA application_id = 1146378578;",
    // 实战练习's figures: every key pressed, the candidates chosen other than
    // the first, the text's ideal keys per character in hundredths.
    "ALTER TABLE history ADD COLUMN keystrokes INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE history ADD COLUMN choices INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE history ADD COLUMN ideal_length INTEGER NOT NULL DEFAULT 0;",
    // An exercise left early is kept but drawn in no chart (CHistoryRow::
    // IsLeftEarly). Rows of before did not know whether their exercise reached
    // its end: under 10 seconds or 10 keys (kLeftEarlyMs, kLeftEarlyKeys;
    // the keys judged, or pressed through the input method) marks them. And a Wubi key drill counts its keys: its rows of before,
    // stored with no characters, get the figures of their keys.
    "ALTER TABLE history ADD COLUMN left_early INTEGER NOT NULL DEFAULT 0;"
    "UPDATE history SET"
    " chars = (SELECT CAST(total(presses) AS INTEGER) FROM history_keys WHERE history_id = history.id),"
    " accuracy = (SELECT CASE WHEN total(presses) > 0"
    " THEN CAST((total(presses) - total(errors)) * 100 / total(presses) AS INTEGER) ELSE 0 END"
    " FROM history_keys WHERE history_id = history.id)"
    " WHERE course = 0 AND lesson > 0 AND exercise = 1;"
    "UPDATE history SET speed = CASE WHEN duration_ms > 0 THEN chars * 60000 / duration_ms ELSE 0 END"
    " WHERE course = 0 AND lesson > 0 AND exercise = 1;"
    "UPDATE history SET left_early = 1 WHERE duration_ms < 10000"
    " OR (SELECT total(presses) FROM history_keys WHERE history_id = history.id) + keystrokes < 10;",
    // Which of the learner's own texts an exercise typed: its title (GBK)
    // as it was then, so the row keeps naming it after the text is deleted;
    // empty for the program's own texts.
    "ALTER TABLE history ADD COLUMN text BLOB NOT NULL DEFAULT x'';",
    // The learner model, sharper. Each exercise keeps its clock's offset from
    // UTC and its steadiness (both unknown for the rows before). Pairs of keys
    // are summed per UTC day and over all days; practice time per local day,
    // which for the rows before is the day of the machine's time zone when
    // the file is brought up to date. The daily goals, each from a day on.
    "ALTER TABLE history ADD COLUMN utc_offset INTEGER;"
    "ALTER TABLE history ADD COLUMN steadiness INTEGER;"
    "CREATE TABLE pair_days(user_id INTEGER NOT NULL, course INTEGER NOT NULL, pair INTEGER NOT NULL,"
    " day INTEGER NOT NULL, presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, course, pair, day)) WITHOUT ROWID;"
    "CREATE TABLE pair_stats(user_id INTEGER NOT NULL, course INTEGER NOT NULL, pair INTEGER NOT NULL,"
    " presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, course, pair)) WITHOUT ROWID;"
    "CREATE TABLE practice_days(user_id INTEGER NOT NULL, course INTEGER NOT NULL, day INTEGER NOT NULL,"
    " exercises INTEGER NOT NULL, total_ms INTEGER NOT NULL, PRIMARY KEY(user_id, course, day)) WITHOUT ROWID;"
    "INSERT INTO practice_days(user_id, course, day, exercises, total_ms)"
    " SELECT user_id, course, " DACTYRA_LOCAL_DAY_OF_ENDED ", count(*),"
    " CAST(total(max(0, min(duration_ms, 281474976710656))) AS INTEGER) FROM history WHERE left_early = 0"
    " GROUP BY 1, 2, 3;"
    "CREATE TABLE goals(user_id INTEGER NOT NULL, course INTEGER NOT NULL, from_day INTEGER NOT NULL,"
    " minutes INTEGER NOT NULL, target_speed INTEGER NOT NULL, PRIMARY KEY(user_id, course, from_day)) WITHOUT ROWID;",
    // The codes typed for a Wubi character instead of its own, how often and
    // when last: the mistake book shows them. And how many times in a row a
    // character under review was last typed right in the review: its 拆分
    // hint steps back after two.
    "CREATE TABLE char_wrong_codes(user_id INTEGER NOT NULL, chr BLOB NOT NULL, typed BLOB NOT NULL,"
    " count INTEGER NOT NULL, last_seen INTEGER NOT NULL, PRIMARY KEY(user_id, chr, typed)) WITHOUT ROWID;"
    "ALTER TABLE review_cards ADD COLUMN rights_in_row INTEGER NOT NULL DEFAULT 0;",
    // The adaptive path. What each exercise measured beyond the keys: the
    // Wubi radicals each code letter was typed for, the simple-code
    // characters typed by their simple codes, the English capitals
    // (CPathMeasure's kinds). How far each learner's path has unlocked and
    // the target it aims at. And how many times in a row each Wubi character
    // was last typed right on the path: its 拆分 and code hint step back after two.
    "CREATE TABLE history_items(history_id INTEGER NOT NULL REFERENCES history(id), kind INTEGER NOT NULL,"
    " item BLOB NOT NULL, presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(history_id, kind, item)) WITHOUT ROWID;"
    "CREATE TABLE path_state(user_id INTEGER NOT NULL, course INTEGER NOT NULL, unlocked INTEGER NOT NULL,"
    " target INTEGER NOT NULL, PRIMARY KEY(user_id, course)) WITHOUT ROWID;"
    "CREATE TABLE char_hints(user_id INTEGER NOT NULL, chr BLOB NOT NULL, rights_in_row INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, chr)) WITHOUT ROWID;",
    // The class server. Each exercise gets a stable id when it is written
    // (older ones when the file first goes to a class); the outbox keeps a
    // copy of every exercise the server has not taken yet, so clearing the
    // history never loses one; the classes the whole history went to; and
    // up to which end the learner cleared a course, so that clearing holds
    // against the copies the server sends back.
    "ALTER TABLE history ADD COLUMN uuid BLOB;"
    "CREATE UNIQUE INDEX history_by_uuid ON history(uuid) WHERE uuid IS NOT NULL;"
    "CREATE TABLE outbox(id INTEGER PRIMARY KEY, uuid BLOB NOT NULL UNIQUE, user_id INTEGER NOT NULL REFERENCES users(id),"
    " ended INTEGER NOT NULL, course INTEGER NOT NULL, lesson INTEGER NOT NULL, exercise INTEGER NOT NULL,"
    " article INTEGER NOT NULL, weak_spot INTEGER NOT NULL, duration_ms INTEGER NOT NULL, chars INTEGER NOT NULL,"
    " speed INTEGER NOT NULL, accuracy INTEGER NOT NULL, backspaces INTEGER NOT NULL, keystrokes INTEGER NOT NULL,"
    " choices INTEGER NOT NULL, ideal_length INTEGER NOT NULL, left_early INTEGER NOT NULL, text BLOB NOT NULL,"
    " utc_offset INTEGER, steadiness INTEGER);"
    "CREATE TABLE outbox_keys(outbox_id INTEGER NOT NULL REFERENCES outbox(id), key INTEGER NOT NULL,"
    " presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(outbox_id, key)) WITHOUT ROWID;"
    "CREATE TABLE outbox_instead(outbox_id INTEGER NOT NULL REFERENCES outbox(id), key INTEGER NOT NULL,"
    " typed INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(outbox_id, key, typed)) WITHOUT ROWID;"
    "CREATE TABLE outbox_pairs(outbox_id INTEGER NOT NULL REFERENCES outbox(id), pair INTEGER NOT NULL,"
    " presses INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " PRIMARY KEY(outbox_id, pair)) WITHOUT ROWID;"
    "CREATE TABLE outbox_chars(outbox_id INTEGER NOT NULL REFERENCES outbox(id), word INTEGER NOT NULL,"
    " chr BLOB NOT NULL, attempts INTEGER NOT NULL, errors INTEGER NOT NULL, total_ms INTEGER NOT NULL,"
    " rights_at_end INTEGER NOT NULL, PRIMARY KEY(outbox_id, word, chr)) WITHOUT ROWID;"
    "CREATE TABLE outbox_wrong_codes(outbox_id INTEGER NOT NULL REFERENCES outbox(id), chr BLOB NOT NULL,"
    " typed BLOB NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(outbox_id, chr, typed)) WITHOUT ROWID;"
    "CREATE TABLE class_links(class BLOB PRIMARY KEY) WITHOUT ROWID;"
    "CREATE TABLE cleared(user_id INTEGER NOT NULL, course INTEGER NOT NULL, until INTEGER NOT NULL,"
    " PRIMARY KEY(user_id, course)) WITHOUT ROWID;",
};
static_assert(std::size(kSteps) == CStoreSchema::kVersion);
static_assert(CStoreSchema::kApplicationId == 1146378578);
constexpr int kFirstVersionWithId = 3;
constexpr int kMaxValueBytes = 1 << 20;

void UserKeyFunction(sqlite3_context* pContext, int nArgs, sqlite3_value** ppArgs) {
  if (nArgs != 1 || sqlite3_value_type(ppArgs[0]) == SQLITE_NULL) {
    sqlite3_result_null(pContext);
    return;
  }
  const void* p = sqlite3_value_blob(ppArgs[0]);
  const int n = sqlite3_value_bytes(ppArgs[0]);
  const std::string strKey = CUserFolder::UserKey(p ? std::string(static_cast<const char*>(p), n) : std::string());
  sqlite3_result_blob64(pContext, strKey.data(), strKey.size(), SQLITE_TRANSIENT);
}

void NewUuidFunction(sqlite3_context* pContext, int, sqlite3_value**) {
  const std::string strUuid = CUuid::Make();
  sqlite3_result_blob64(pContext, strUuid.data(), strUuid.size(), SQLITE_TRANSIENT);
}

// What a schema holds: type, name, table and SQL of each object, in order.
using SchemaRows = std::vector<std::tuple<std::string, std::string, std::string, std::string>>;

int ReadSchema(sqlite3* pDb, SchemaRows& arrRows) {
  // The statistics ANALYZE keeps only steer the planner.
  CSqliteStatement stmt(pDb,
                        "SELECT type, name, tbl_name, sql FROM main.sqlite_schema WHERE NOT (type = 'table'"
                        " AND name IN ('sqlite_stat1', 'sqlite_stat2', 'sqlite_stat3', 'sqlite_stat4'))"
                        " ORDER BY type, name");
  int nStep = SQLITE_ROW;
  while ((nStep = stmt.Step()) == SQLITE_ROW) {
    arrRows.emplace_back(stmt.ColumnBytes(0), stmt.ColumnBytes(1), stmt.ColumnBytes(2), stmt.ColumnBytes(3));
  }
  return nStep == SQLITE_DONE ? SQLITE_OK : nStep;
}

// The schema the steps up to nVersion make, in a private database of its own.
int ReferenceSchema(int nVersion, SchemaRows& arrRows) {
  sqlite3* pDb = nullptr;
  int nCode = sqlite3_open_v2(":memory:", &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (nCode == SQLITE_OK && !CStoreSchema::RegisterFunctions(pDb)) nCode = SQLITE_ERROR;
  for (int n = 0; nCode == SQLITE_OK && n < nVersion; ++n)
    nCode = sqlite3_exec(pDb, kSteps[n], nullptr, nullptr, nullptr);
  if (nCode == SQLITE_OK) nCode = ReadSchema(pDb, arrRows);
  sqlite3_close_v2(pDb);
  return nCode;
}

}  // namespace

void CStoreSchema::Distrust(sqlite3* pDb) {
  sqlite3_db_config(pDb, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(pDb, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(pDb, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(pDb, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_limit(pDb, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
  sqlite3_exec(pDb, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
}

bool CStoreSchema::RegisterFunctions(sqlite3* pDb) {
  return sqlite3_create_function_v2(pDb, "user_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                    UserKeyFunction, nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_create_function_v2(pDb, "new_uuid", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, NewUuidFunction,
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
}

int CStoreSchema::Upgrade(sqlite3* pDb, int nFrom) {
  for (int n = nFrom; n < kVersion; ++n) {
    const int nCode = sqlite3_exec(pDb, kSteps[n], nullptr, nullptr, nullptr);
    if (nCode != SQLITE_OK) return nCode;
  }
  if (nFrom >= kVersion) return SQLITE_OK;
  const std::string strSet = "PRAGMA user_version=" + std::to_string(kVersion);
  return sqlite3_exec(pDb, strSet.c_str(), nullptr, nullptr, nullptr);
}

int CStoreSchema::Verify(sqlite3* pDb, int nVersion) {
  if (nVersion < 0 || nVersion > kVersion) return SQLITE_CORRUPT;
  CSqliteStatement id(pDb, "PRAGMA application_id");
  const int nStep = id.Step();
  if (nStep != SQLITE_ROW) return nStep == SQLITE_DONE ? SQLITE_CORRUPT : nStep;
  if (id.ColumnInt(0) != (nVersion >= kFirstVersionWithId ? kApplicationId : 0)) return SQLITE_CORRUPT;
  SchemaRows arrFile, arrExpected;
  int nCode = ReadSchema(pDb, arrFile);
  if (nCode == SQLITE_OK) nCode = ReferenceSchema(nVersion, arrExpected);
  if (nCode != SQLITE_OK) return nCode;
  return arrFile == arrExpected ? SQLITE_OK : SQLITE_CORRUPT;
}
