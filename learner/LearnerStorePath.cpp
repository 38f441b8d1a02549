// CLearnerStore's readers and writers of the adaptive path: what each
// exercise measured beyond the keys (radicals, simple-code characters,
// capitals), how far the path has come with its target, and how often in a
// row each Wubi character was typed right on it.
#include <algorithm>

#include "CLearnerStore.h"
#include "HistoryBounds.h"
#include "engines/CHintFader.h"

namespace hb = historybounds;

namespace {

// The latest exercises of a user and course, newest first, by the index the
// history is kept in; their rows of one table.
constexpr const char* kRecentKeys =
    "SELECT h.id, k.key, k.presses, k.errors, k.total_ms FROM"
    " (SELECT id, ended FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
    " ORDER BY ended DESC, id DESC LIMIT ?3) h JOIN history_keys k ON k.history_id = h.id"
    " ORDER BY h.ended DESC, h.id DESC";
constexpr const char* kRecentItems =
    "SELECT h.id, i.kind, i.item, i.presses, i.errors, i.total_ms FROM"
    " (SELECT id, ended FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
    " ORDER BY ended DESC, id DESC LIMIT ?3) h JOIN history_items i ON i.history_id = h.id"
    " ORDER BY h.ended DESC, h.id DESC";

// A sample's figures within what the tutor writes: errors never more than presses.
void Bound(CItemSample& sample) {
  sample.m_nPresses = hb::Count(sample.m_nPresses);
  sample.m_nErrors = std::min(sample.m_nPresses, hb::Count(sample.m_nErrors));
  sample.m_nTotalMs = hb::Count(sample.m_nTotalMs);
}

}  // namespace

void CLearnerStore::ForEachRecentSample(const std::string& strUser, int nCourse, int nExercises,
                                        const std::function<bool(const CItemSample&)>& fn) const {
  if (!IsOpen() || nExercises <= 0) return;
  CSqliteStatement keys = Query(kRecentKeys);
  keys.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nExercises);
  CItemSample sample;
  while (keys.Step() == SQLITE_ROW) {
    const std::int64_t nKey = keys.ColumnInt(1);
    if (nKey <= 0 || nKey >= 128) continue;
    sample.m_kind = PathMeasure::kKey;
    sample.m_strItem.assign(1, static_cast<char>(nKey));
    sample.m_nHistoryId = keys.ColumnInt(0);
    sample.m_nPresses = keys.ColumnInt(2);
    sample.m_nErrors = keys.ColumnInt(3);
    sample.m_nTotalMs = keys.ColumnInt(4);
    Bound(sample);
    if (sample.m_nPresses > 0 && !fn(sample)) return;
  }
  if (!KeepsPath()) return;
  CSqliteStatement items = Query(kRecentItems);
  items.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nExercises);
  while (items.Step() == SQLITE_ROW) {
    const std::int64_t nKind = items.ColumnInt(1);
    if (nKind < static_cast<int>(PathMeasure::kRadical) || nKind > static_cast<int>(PathMeasure::kCapitals)) continue;
    sample.m_kind = static_cast<PathMeasure>(nKind);
    sample.m_strItem = items.ColumnBytes(2);
    // A radical or a character is one GBK character; the capitals are one item.
    if (sample.m_kind == PathMeasure::kCapitals ? !sample.m_strItem.empty() : sample.m_strItem.size() != 2) continue;
    sample.m_nHistoryId = items.ColumnInt(0);
    sample.m_nPresses = items.ColumnInt(3);
    sample.m_nErrors = items.ColumnInt(4);
    sample.m_nTotalMs = items.ColumnInt(5);
    Bound(sample);
    if (sample.m_nPresses > 0 && !fn(sample)) return;
  }
}

int CLearnerStore::CountExercises(const std::string& strUser, int nCourse, int nExercise) const {
  if (!IsOpen()) return 0;
  CSqliteStatement stmt = Query(
      "SELECT count(*) FROM history WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2"
      " AND lesson = 0 AND exercise = ?3");
  stmt.BindBytes(1, strUser).Bind(2, nCourse).Bind(3, nExercise);
  return stmt.Step() == SQLITE_ROW ? hb::Figure(stmt.ColumnInt(0)) : 0;
}

CPathState CLearnerStore::GetPathState(const std::string& strUser, int nCourse) const {
  CPathState state;
  if (!IsOpen() || !KeepsPath()) return state;
  CSqliteStatement stmt = Query(
      "SELECT unlocked, target FROM path_state WHERE user_id = (SELECT id FROM users WHERE name = ?1) AND course = ?2");
  stmt.BindBytes(1, strUser).Bind(2, nCourse);
  if (stmt.Step() != SQLITE_ROW) return state;
  state.m_nUnlocked = hb::Figure(stmt.ColumnInt(0), CPathState::kNotStarted);
  state.m_nTarget = hb::Figure(stmt.ColumnInt(1), 0, hb::kMaxTargetSpeed);
  return state;
}

bool CLearnerStore::SetPathState(const std::string& strUser, int nCourse, const CPathState& state) {
  if (!IsOpen() || !Exec("BEGIN IMMEDIATE")) return false;
  const std::int64_t nUser = InsertUser(strUser);
  CSqliteStatement put = Query(
      "INSERT INTO path_state(user_id, course, unlocked, target) VALUES(?1, ?2, ?3, ?4)"
      " ON CONFLICT(user_id, course) DO UPDATE SET unlocked = excluded.unlocked, target = excluded.target");
  put.Bind(1, nUser).Bind(2, nCourse).Bind(3, std::max(state.m_nUnlocked, CPathState::kNotStarted));
  put.Bind(4, std::clamp(state.m_nTarget, 0, hb::kMaxTargetSpeed));
  const bool bOk = nUser != 0 && put.Run();
  put = {};
  if (bOk && Exec("COMMIT")) return true;
  Exec("ROLLBACK");
  return false;
}

std::vector<std::pair<std::string, int>> CLearnerStore::GetCharHints(const std::string& strUser) const {
  std::vector<std::pair<std::string, int>> arrHints;
  if (!IsOpen() || !KeepsPath()) return arrHints;
  CSqliteStatement stmt =
      Query("SELECT chr, rights_in_row FROM char_hints WHERE user_id = (SELECT id FROM users WHERE name = ?1)");
  stmt.BindBytes(1, strUser);
  while (stmt.Step() == SQLITE_ROW) {
    std::string strChar = stmt.ColumnBytes(0);
    if (strChar.size() != 2) continue;
    arrHints.emplace_back(std::move(strChar), hb::Figure(stmt.ColumnInt(1), 0, CHintFader::kMaxRights));
  }
  return arrHints;
}

bool CLearnerStore::WriteItems(std::int64_t nHistory, const CExerciseRecord& rec) {
  for (const CItemTally& item : rec.m_arrItems) {
    m_stmtHistoryItem.Bind(1, nHistory).Bind(2, static_cast<int>(item.m_kind)).BindBytes(3, item.m_strItem);
    m_stmtHistoryItem.Bind(4, item.m_nPresses).Bind(5, item.m_nErrors).Bind(6, item.m_nTotalMs);
    if (!m_stmtHistoryItem.Run()) return false;
  }
  return true;
}

bool CLearnerStore::WriteHints(std::int64_t nUser, const CExerciseRecord& rec) {
  if (rec.m_row.m_nCourse != static_cast<int>(LearnerCourse::kWubi)) return true;
  const bool bPath = rec.m_row.m_nExercise == CHistoryRow::kPathExercise && rec.m_row.m_nLesson == 0;
  // On the path a run of right answers goes on from where the last one
  // ended, or starts after the exercise's last mistake; elsewhere, where the
  // code stands on screen, only a mistake counts: it brings the hints back.
  CSqliteStatement path = Query(
      "INSERT INTO char_hints(user_id, chr, rights_in_row) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(user_id, chr) DO UPDATE SET rights_in_row = CASE WHEN ?4 THEN excluded.rights_in_row"
      " ELSE min(?5, rights_in_row + excluded.rights_in_row) END");
  CSqliteStatement elsewhere = Query("UPDATE char_hints SET rights_in_row = 0 WHERE user_id = ?1 AND chr = ?2");
  for (const CCharTally& chr : rec.m_arrChars) {
    const bool bWrong = chr.m_nErrors > 0;
    if (bPath) {
      path.Bind(1, nUser).BindBytes(2, chr.m_strChar);
      path.Bind(3, hb::Figure(chr.m_nRightsAtEnd, 0, CHintFader::kMaxRights)).Bind(4, bWrong ? 1 : 0);
      if (!path.Bind(5, CHintFader::kMaxRights).Run()) return false;
    } else if (bWrong && !elsewhere.Bind(1, nUser).BindBytes(2, chr.m_strChar).Run()) {
      return false;
    }
  }
  return true;
}
