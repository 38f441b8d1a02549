#pragma once
// The schema of the history file: the steps that build it version by
// version, and the check that a file holds the tables and indexes those
// steps make and nothing else. A trigger, a view or a table of another
// program's makes the file not ours: the tutor treats it as damaged rather
// than run what it holds.
//
// A new version is one more step at the end of the list: the check of a
// file of that version then expects what the step makes, with no list of
// names to keep up to date by hand.
#include <sqlite3.h>

#include <cstdint>

class CStoreSchema {
 public:
  static constexpr int kVersion = 10;
  // The first version whose history rows say whether they were left early.
  static constexpr int kLeftEarlyVersion = 5;
  // The first version whose history rows name the learner's own text typed.
  static constexpr int kOwnTextVersion = 6;
  // The first version with the pairs of keys, the practice days, the goals,
  // and each exercise's clock offset and steadiness.
  static constexpr int kRhythmVersion = 7;
  // The first version with the codes typed for a Wubi character instead of
  // its own and the review's right answers in a row.
  static constexpr int kCoachVersion = 8;
  // The first version with what the adaptive path measures, its state and
  // its characters' hints.
  static constexpr int kPathVersion = 9;
  // The first version with the stable ids of the exercises and the outbox
  // of the class server.
  static constexpr int kClassVersion = 10;
  // The header's application id, "DTYR", set from version 3 on (older files keep 0).
  static constexpr std::int32_t kApplicationId = 0x44545952;
  // SQL for the local day of a history row's end under the machine's time
  // zone: the day rows written before the clock's offset was kept are
  // given (when the file is brought up to date, or read by a report).
  static const char* const kLocalDayOfEnded;

  // Sets a connection to a history file to trust nothing the file holds:
  // defensive mode (no writing the schema by hand), no functions run from
  // the schema, no triggers or views at all (the program uses neither), no
  // value longer than a megabyte, and every page's cells checked as read.
  static void Distrust(sqlite3* pDb);

  // The SQL functions the steps and the store use (user_key, the rule of
  // CUserFolder::UserKey; new_uuid, a fresh CUuid), callable from statements
  // only, never from anything a file's schema holds.
  static bool RegisterFunctions(sqlite3* pDb);

  // Runs the steps from version nFrom up to kVersion and sets the version,
  // inside the caller's transaction. SQLITE_OK or the failing code.
  static int Upgrade(sqlite3* pDb, int nFrom);

  // SQLITE_OK when the file is a history of version nVersion and nothing
  // else: its schema objects are exactly those the steps up to nVersion make
  // (SQLite's own statistics aside) and its application id fits. SQLITE_CORRUPT
  // when anything differs; the code of the failure when the file cannot be read.
  static int Verify(sqlite3* pDb, int nVersion);
};
