// CLearnerStore's readers and writer of the sharper model's figures: the
// pairs of keys, the practice time per local day and the daily goals.
#include <algorithm>

#include "CLearnerStore.h"
#include "HistoryBounds.h"

namespace hb = historybounds;

// Gives the days from nFromDay on, that day included, in ascending order and with one entry a day.
// Days without practice have no entry, so a caller must not take neighbours in the list for
// neighbours in time.
std::vector<CPracticeDay> CLearnerStore::GetPracticeDays(const std::string& strUser, int nCourse,
                                                         std::int64_t nFromDay) const {
  std::vector<CPracticeDay> arrDays;
  if (!IsOpen()) return arrDays;
  // A file of an earlier version (read by a report as it is) has no day
  // sums: they are made from its exercises as bringing it up to date would.
  const std::string strSql =
      m_nFileVersion >= CStoreSchema::kRhythmVersion
          ? std::string("SELECT day, exercises, total_ms FROM practice_days WHERE user_id = (SELECT id FROM users"
                        " WHERE name = ?1) AND course = ?2 AND day >= ?3 ORDER BY day")
          : std::string("SELECT * FROM (SELECT ") + CStoreSchema::kLocalDayOfEnded +
                " AS d, count(*), CAST(total(max(0, min(duration_ms, ?4))) AS INTEGER) FROM history"
                " WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2" +
                (m_nFileVersion >= CStoreSchema::kLeftEarlyVersion ? " AND left_early = 0" : "") + " GROUP BY d)"
                " WHERE d >= ?3 ORDER BY d";
  CSqliteStatement stmt = Query(strSql);
  stmt.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nFromDay);
  // Only the statement over the history has a ?4, the cap on each exercise's duration before the
  // sum. The condition must stay the one that chose the SQL above.
  if (m_nFileVersion < CStoreSchema::kRhythmVersion) stmt.Bind(4, hb::kMaxCount);
  while (stmt.Step() == SQLITE_ROW) {
    CPracticeDay day;
    day.m_nDay = hb::Day(stmt.ColumnInt(0));
    day.m_nExercises = hb::Count(stmt.ColumnInt(1));
    day.m_nTotalMs = hb::Count(stmt.ColumnInt(2));
    // Days out of range in a crafted file meet at the bounds: one day each.
    if (!arrDays.empty() && arrDays.back().m_nDay == day.m_nDay) {
      // Both parts are at most 2^48, so the addition cannot overflow, and the second Count brings
      // the sum back under the cap for the next row that meets here.
      arrDays.back().m_nExercises = hb::Count(arrDays.back().m_nExercises + day.m_nExercises);
      arrDays.back().m_nTotalMs = hb::Count(arrDays.back().m_nTotalMs + day.m_nTotalMs);
      continue;
    }
    arrDays.push_back(day);
  }
  return arrDays;
}

// Gives the pairs in ascending order of their packed number, first key in the high byte: 'a' then
// 'b' is 97 * 256 + 98 = 24930, which the shift and the mask take apart into 97 and 98 again. The
// SQL's range keeps the number to two bytes, so the casts drop no higher bits.
std::vector<CPairStat> CLearnerStore::GetPairStats(const std::string& strUser, int nCourse) const {
  std::vector<CPairStat> arrPairs;
  if (!IsOpen() || m_nFileVersion < CStoreSchema::kRhythmVersion) return arrPairs;
  CSqliteStatement stmt = Query(
      "SELECT pair, presses, errors, total_ms FROM pair_stats WHERE user_id = (SELECT id FROM users WHERE name = ?1)"
      " AND course = ?2 AND pair BETWEEN 0 AND 65535 ORDER BY pair");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  while (stmt.Step() == SQLITE_ROW) {
    const std::int64_t nPair = stmt.ColumnInt(0);
    CPairStat stat;
    stat.m_chFirst = static_cast<char>(nPair >> 8);
    stat.m_chSecond = static_cast<char>(nPair & 0xFF);
    stat.m_nPresses = hb::Count(stmt.ColumnInt(1));
    // Capped at the presses already bounded above, so that ErrorRate() never exceeds 1.
    stat.m_nErrors = std::min(stat.m_nPresses, hb::Count(stmt.ColumnInt(2)));
    stat.m_nTotalMs = hb::Count(stmt.ColumnInt(3));
    // A zero byte stands for no key, and a pair without presses has nothing to average.
    if (stat.m_nPresses > 0 && stat.m_chFirst != 0 && stat.m_chSecond != 0) arrPairs.push_back(stat);
  }
  return arrPairs;
}

// Gives the goals by ascending first day, one for each day, so the goal in force on a day is the
// last one whose m_nFromDay is not after it.
std::vector<CGoalSetting> CLearnerStore::GetGoals(const std::string& strUser, int nCourse) const {
  std::vector<CGoalSetting> arrGoals;
  if (!IsOpen() || m_nFileVersion < CStoreSchema::kRhythmVersion) return arrGoals;
  CSqliteStatement stmt = Query(
      "SELECT from_day, minutes, target_speed FROM goals WHERE user_id = (SELECT id FROM users WHERE name = ?1)"
      " AND course = ?2 ORDER BY from_day");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  while (stmt.Step() == SQLITE_ROW) {
    CGoalSetting goal;
    goal.m_nFromDay = hb::Day(stmt.ColumnInt(0));
    goal.m_nMinutes = hb::Figure(stmt.ColumnInt(1), 1, hb::kMaxGoalMinutes);
    goal.m_nTargetSpeed = hb::Figure(stmt.ColumnInt(2), 1, hb::kMaxTargetSpeed);
    // Looking at the last entry is enough: the rows come sorted, and clamping keeps their order,
    // so equal days are neighbours.
    if (!arrGoals.empty() && arrGoals.back().m_nFromDay == goal.m_nFromDay) {
      arrGoals.back() = goal;  // days out of range meet at the bounds: the last one holds
      continue;
    }
    arrGoals.push_back(goal);
  }
  return arrGoals;
}

// Stores a goal from its first day on; a second goal for the same day replaces the first, while
// goals of other days stay. The user's row and the goal are written in one transaction, so a
// failure leaves neither behind.
bool CLearnerStore::SetGoal(const std::string& strUser, int nCourse, const CGoalSetting& goal) {
  if (!IsOpen() || m_nFileVersion < CStoreSchema::kRhythmVersion) return false;
  if (!Exec("BEGIN IMMEDIATE")) return false;
  const std::int64_t nUser = InsertUser(strUser);
  CSqliteStatement put = Query(
      "INSERT INTO goals(user_id, course, from_day, minutes, target_speed) VALUES(?1, ?2, ?3, ?4, ?5)"
      " ON CONFLICT(user_id, course, from_day) DO UPDATE SET minutes = excluded.minutes,"
      " target_speed = excluded.target_speed");
  put.Bind(1, nUser).Bind(2, nCourse).Bind(3, hb::Day(goal.m_nFromDay));
  put.Bind(4, std::clamp(goal.m_nMinutes, 1, hb::kMaxGoalMinutes));
  put.Bind(5, std::clamp(goal.m_nTargetSpeed, 1, hb::kMaxTargetSpeed));
  // The order matters: COMMIT is reached only when there is a user and the row was written; a
  // failure of any of the three falls through to the rollback.
  if (nUser != 0 && put.Run() && Exec("COMMIT")) return true;
  // Read before the ROLLBACK, whose own result would replace the connection's error code. It is
  // stored in m_nLastCode after it, so that what stays there is the cause of the failure.
  const int nCode = sqlite3_errcode(m_pDb.get());
  NoteDiskFull(nCode);
  Exec("ROLLBACK");
  m_nLastCode = nCode;
  return false;
}
