// Writes the seed corpus of the history fuzzer into a folder: real
// histories made by the store itself (so they follow the schema of the
// build), the inputs that once hung or broke the tutor (a planted trigger,
// an INT64_MIN day and 2^62 presses), a history of version 2 under a typed
// name, and an empty file. Pages of 1 KB keep each seed near 20 KB.
//
//   history_fuzz_seeds DIR
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "learner/CExerciseRecorder.h"
#include "tests/learner/OlderHistory.h"
#include "learner/CLearnerStore.h"

namespace {

namespace fs = std::filesystem;

// Each database is first filled by MakeHistory, which writes the exercises built by Exercise
// through CLearnerStore. Where a seed needs contents the store would not write, main then alters
// the finished file with raw SQL through Exec. That order matters, since the SQL expects the
// store's tables to exist. Exercise data depends only on the course and n, never on the clock or
// chance. A failure is passed up as false and ends in exit code 1.
constexpr std::int64_t kMonday = 1767603600;

// Creates the file if it is missing. Statements run in turn up to the first that fails, and those
// before it stay in the file. The handle is closed even when opening failed, because SQLite
// usually hands one back then too.
bool Exec(const std::string& strPath, const std::string& strSql) {
  sqlite3* pDb = nullptr;
  bool bOk = sqlite3_open(strPath.c_str(), &pDb) == SQLITE_OK &&
             sqlite3_exec(pDb, strSql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(pDb);
  if (!bOk) std::fprintf(stderr, "history_fuzz_seeds: %s: %s\n", strPath.c_str(), strSql.c_str());
  return bOk;
}

// Times are an hour apart from 09:00 UTC, so n = 15 falls on the next UTC day.
CExerciseRecord Exercise(int nCourse, int n) {
  CExerciseRecorder recorder;
  recorder.Begin(nCourse, 1 + n % 20, 1 + n % 5, n % 3 == 0 ? n : -1, n % 4 == 0, 0);
  for (int i = 0; i < 12; ++i) {
    const char chKey = static_cast<char>("asdfjkl;eirtx "[(n + i) % 14]);
    // A wrong key is judged with q, which is not among the 14 keys and so always differs. With n =
    // 4 and i = 1, k is marked wrong because 5 % 5 is 0.
    const bool bRight = (n + i) % 5 != 0;
    recorder.OnKeyJudged(chKey, bRight ? chKey : 'q', bRight, 150 * (i + 1));
    if (nCourse == 0 && i % 4 == 0) {
      // Two bytes without a terminating NUL, hence the explicit length below.
      const char sz[2] = {static_cast<char>(0xB0 + (n + i) % 30), static_cast<char>(0xA1 + i)};
      recorder.OnCharJudged(std::string_view(sz, 2), "abcd", bRight ? "abcd" : "abcc", bRight, 150 * (i + 1));
    }
  }
  // Every other one reached its end (its time is practice time); all hold pairs of keys.
  CExerciseRecord rec = recorder.Finish(2000, kMonday + 3600 * n, 12, 60 + n, 80 + n % 20, n % 3, n % 2 == 0);
  rec.m_row.m_nUtcOffset = n % 3 == 0 ? 8 * 3600 : CHistoryRow::kNoOffset;
  return rec;
}

// A history of Li (and of another name) over a few days, in 1 KB pages.
bool MakeHistory(const std::string& strPath, const std::string& strUser) {
  fs::remove(strPath);
  if (!Exec(strPath, "PRAGMA page_size=1024; VACUUM")) return false;
  CLearnerStore store;
  if (!store.Open(strPath, nullptr)) return false;
  // Bob gets n = 5, 11, 17 and 23, all of course 1; the other twenty go to strUser, in both
  // courses.
  for (int n = 0; n < 24; ++n) {
    if (!store.WriteExercise(n % 6 == 5 ? "Bob" : strUser, Exercise(n % 2, n))) return false;
  }
  store.NoteFullCheck(kMonday / 86400);
  // Course 0's goal is dated 20459, a day after the day HistoryFuzz takes as today.
  return store.SetGoal(strUser, 1, {kMonday / 86400, 15, 220}) && store.SetGoal(strUser, 0, {kMonday / 86400 + 1, 5, 40});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: history_fuzz_seeds DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  fs::create_directories(dir);
  // Two of these add up to 2^63, one more than a signed 64-bit sum can hold.
  const std::string strBig = std::to_string(std::int64_t{1} << 62);
  const std::string strMin = "-9223372036854775808";
  bool bOk = MakeHistory((dir / "history.db").string(), "Li");
  // The trigger is added after the history is filled: its recursion has no end, so an earlier one
  // would hang this program at the first insert.
  bOk = bOk && MakeHistory((dir / "trigger.db").string(), "Li") &&
        Exec((dir / "trigger.db").string(),
             "CREATE TRIGGER hang AFTER INSERT ON history BEGIN WITH RECURSIVE n(i) AS"
             " (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n; END");
  // Values are given by position, so a change of a table's columns makes this fail. The 600 hex
  // digits are a blob of 300 bytes, and BEAD is the character HistoryFuzz's own exercise judges.
  bOk = bOk && MakeHistory((dir / "crafted.db").string(), "Li") &&
        Exec((dir / "crafted.db").string(), "INSERT INTO key_days VALUES(1, 1, 101, " + strMin + ", " + strBig + ", " +
                                                strBig + ", " + strBig +
                                                ");"
                                                "INSERT INTO key_days VALUES(1, 1, 102, 5, " +
                                                strBig + ", " + strBig + ", " + strMin +
                                                ");"
                                                "INSERT INTO history VALUES(1000, 1, " +
                                                strMin + ", 1, " + strBig + ", 3, -1, 0, " + strBig + ", 1, " + strBig +
                                                ", 1, 1, 0, 0, 0, " + strBig + ", x'" + std::string(600, 'a') + "', " + strBig +
                                                ", " + strMin + ");"
                                                "INSERT INTO char_stats VALUES(1, x'BEAD', " +
                                                strMin + ", " + strBig + ", " + strBig + ", " + strMin +
                                                ");"
                                                "INSERT INTO review_cards VALUES(1, x'BEAD', " +
                                                strBig + ", " + strMin + ", " + strBig + ");"
                                                "INSERT INTO char_wrong_codes VALUES(1, x'BEAD', 'xyz', " +
                                                strBig + ", " + strMin + ");"
                                                "INSERT INTO pair_stats VALUES(1, 1, 25956, " + strBig + ", " + strBig +
                                                ", " + strMin + ");"
                                                "INSERT INTO pair_stats VALUES(1, 0, 70000, 30, 40, 3);"
                                                "INSERT OR REPLACE INTO practice_days VALUES(1, 1, " + strMin + ", " +
                                                strBig + ", " + strBig + ");"
                                                "INSERT OR REPLACE INTO goals VALUES(1, 1, " + strBig + ", " + strMin +
                                                ", " + strBig + ");");
  // Built in the present schema first, then taken back by the SQL.
  bOk = bOk && MakeHistory((dir / "version2.db").string(), "Li/Ming") &&
        Exec((dir / "version2.db").string(),
             olderhistory::kBackToVersion2);
  // Made even when an earlier seed failed.
  std::FILE* pEmpty = std::fopen((dir / "empty.db").c_str(), "wb");
  if (pEmpty != nullptr) std::fclose(pEmpty);
  return bOk && pEmpty != nullptr ? 0 : 1;
}
