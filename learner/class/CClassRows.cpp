#include "CClassRows.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "CClassConnection.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CUuid.h"
#include "learner/HistoryBounds.h"
#include "platform/gfx/CGbk.h"

namespace {

// A PostgreSQL array literal of numbers: {1,2,3}.
template <typename T, typename F>
std::string NumberArray(const std::vector<T>& arr, F value) {
  std::string str = "{";
  for (std::size_t i = 0; i < arr.size(); ++i) {
    if (i > 0) str += ',';
    str += std::to_string(value(arr[i]));
  }
  return str + "}";
}

// An array literal of texts, each quoted, with its quotes and backslashes escaped.
template <typename T, typename F>
std::string TextArray(const std::vector<T>& arr, F value) {
  std::string str = "{";
  for (std::size_t i = 0; i < arr.size(); ++i) {
    if (i > 0) str += ',';
    str += '"';
    for (const char ch : value(arr[i])) {
      if (ch == '"' || ch == '\\') str += '\\';
      str += ch;
    }
    str += '"';
  }
  return str + "}";
}

std::int64_t Number(const std::string& str) {
  std::int64_t n = 0;
  const auto result = std::from_chars(str.data(), str.data() + str.size(), n);
  return result.ec == std::errc() ? n : 0;
}

// The keys, the keys typed instead and the characters of a group of exercises, flattened.
struct CKeyCell {
  std::string m_strUuid;
  CKeyTally m_key;
};
struct CInsteadCell {
  std::string m_strUuid;
  CInsteadTally m_instead;
};
struct CCharCell {
  std::string m_strUuid;
  bool m_bWord;
  std::string m_strUtf8;
  const CCharTally* m_pChar;
};

constexpr const char* kInsertExercises =
    "INSERT INTO dactyra.exercises(uuid, class, learner, ended, course, lesson, exercise, article, weak_spot,"
    " duration_ms, chars, speed, accuracy, backspaces, keystrokes, choices, ideal_length)"
    " SELECT u, $1, $2, to_timestamp(e), c, l, x, a, w, d, n, s, p, b, k, h, i"
    " FROM unnest($3::uuid[], $4::bigint[], $5::smallint[], $6::integer[], $7::integer[], $8::integer[],"
    " $9::boolean[], $10::bigint[], $11::integer[], $12::integer[], $13::smallint[], $14::integer[],"
    " $15::integer[], $16::integer[], $17::integer[]) AS t(u, e, c, l, x, a, w, d, n, s, p, b, k, h, i)"
    " ON CONFLICT (uuid) DO NOTHING";
// The details join the learner's own exercise of that id, so that an id the
// server holds for someone else (a copied progress.db) adds nothing to it.
constexpr const char* kInsertKeys =
    "INSERT INTO dactyra.exercise_keys(uuid, class, learner, key, presses, errors, total_ms)"
    " SELECT t.u, $1, $2, t.k, t.p, t.e, t.m FROM unnest($3::uuid[], $4::smallint[], $5::bigint[], $6::bigint[],"
    " $7::bigint[]) AS t(u, k, p, e, m) JOIN dactyra.exercises x ON x.uuid = t.u AND x.class = $1 AND x.learner = $2"
    " ON CONFLICT DO NOTHING";
constexpr const char* kInsertInstead =
    "INSERT INTO dactyra.exercise_instead(uuid, class, learner, key, typed, count)"
    " SELECT t.u, $1, $2, t.k, t.y, t.n FROM unnest($3::uuid[], $4::smallint[], $5::smallint[], $6::bigint[])"
    " AS t(u, k, y, n) JOIN dactyra.exercises x ON x.uuid = t.u AND x.class = $1 AND x.learner = $2"
    " ON CONFLICT DO NOTHING";
constexpr const char* kInsertChars =
    "INSERT INTO dactyra.exercise_chars(uuid, class, learner, word, chr, attempts, errors, total_ms)"
    " SELECT t.u, $1, $2, t.w, t.c, t.a, t.e, t.m FROM unnest($3::uuid[], $4::boolean[], $5::text[], $6::bigint[],"
    " $7::bigint[], $8::bigint[]) AS t(u, w, c, a, e, m)"
    " JOIN dactyra.exercises x ON x.uuid = t.u AND x.class = $1 AND x.learner = $2 ON CONFLICT DO NOTHING";

// One learner's exercises in four statements.
bool SendGroup(CClassConnection& conn, const std::string& strClass, const std::string& strLearner,
               const std::vector<const CClassExercise*>& arr) {
  using P = const CClassExercise*;
  const auto row = [](P p) -> const CHistoryRow& { return p->m_rec.m_row; };
  std::vector<std::string> arrParams = {
      strClass,
      strLearner,
      TextArray(arr, [](P p) { return CUuid::Text(p->m_strUuid); }),
      NumberArray(arr, [&](P p) { return row(p).m_nWhen; }),
      NumberArray(arr, [&](P p) { return row(p).m_nCourse; }),
      NumberArray(arr, [&](P p) { return row(p).m_nLesson; }),
      NumberArray(arr, [&](P p) { return row(p).m_nExercise; }),
      NumberArray(arr, [&](P p) { return row(p).m_nArticle; }),
      TextArray(arr, [&](P p) { return std::string(row(p).m_bWeakSpot ? "t" : "f"); }),
      NumberArray(arr, [&](P p) { return row(p).m_nDurationMs; }),
      NumberArray(arr, [&](P p) { return row(p).m_nChars; }),
      NumberArray(arr, [&](P p) { return row(p).m_nSpeed; }),
      NumberArray(arr, [&](P p) { return row(p).m_nAccuracy; }),
      NumberArray(arr, [&](P p) { return row(p).m_nBackspaces; }),
      NumberArray(arr, [&](P p) { return row(p).m_nKeystrokes; }),
      NumberArray(arr, [&](P p) { return row(p).m_nChoices; }),
      NumberArray(arr, [&](P p) { return row(p).m_nIdealLength100; }),
  };
  if (!conn.Exec("SELECT set_config('dactyra.learner', $1, true)", {strLearner})) return false;
  if (!conn.Exec(kInsertExercises, arrParams)) return false;

  std::vector<CKeyCell> arrKeys;
  std::vector<CInsteadCell> arrInstead;
  std::vector<CCharCell> arrChars;
  for (P p : arr) {
    const std::string strUuid = CUuid::Text(p->m_strUuid);
    for (const CKeyTally& key : p->m_rec.m_arrKeys) arrKeys.push_back({strUuid, key});
    for (const CInsteadTally& instead : p->m_rec.m_arrInstead) arrInstead.push_back({strUuid, instead});
    for (const bool bWord : {false, true}) {
      for (const CCharTally& chr : bWord ? p->m_rec.m_arrWords : p->m_rec.m_arrChars) {
        arrChars.push_back({strUuid, bWord, gbk::ToUtf8(chr.m_strChar), &chr});
      }
    }
  }
  const auto uuidOf = [](const auto& cell) { return cell.m_strUuid; };
  if (!arrKeys.empty()) {
    const bool bOk = conn.Exec(
        kInsertKeys,
        {strClass, strLearner, TextArray(arrKeys, uuidOf),
         NumberArray(arrKeys, [](const CKeyCell& c) { return static_cast<unsigned char>(c.m_key.m_chKey); }),
         NumberArray(arrKeys, [](const CKeyCell& c) { return c.m_key.m_nPresses; }),
         NumberArray(arrKeys, [](const CKeyCell& c) { return c.m_key.m_nErrors; }),
         NumberArray(arrKeys, [](const CKeyCell& c) { return c.m_key.m_nTotalMs; })});
    if (!bOk) return false;
  }
  if (!arrInstead.empty()) {
    const bool bOk = conn.Exec(
        kInsertInstead,
        {strClass, strLearner, TextArray(arrInstead, uuidOf),
         NumberArray(arrInstead, [](const CInsteadCell& c) { return static_cast<unsigned char>(c.m_instead.m_chKey); }),
         NumberArray(arrInstead,
                     [](const CInsteadCell& c) { return static_cast<unsigned char>(c.m_instead.m_chTyped); }),
         NumberArray(arrInstead, [](const CInsteadCell& c) { return c.m_instead.m_nCount; })});
    if (!bOk) return false;
  }
  if (!arrChars.empty()) {
    const bool bOk = conn.Exec(
        kInsertChars,
        {strClass, strLearner, TextArray(arrChars, uuidOf),
         TextArray(arrChars, [](const CCharCell& c) { return std::string(c.m_bWord ? "t" : "f"); }),
         TextArray(arrChars, [](const CCharCell& c) { return c.m_strUtf8; }),
         NumberArray(arrChars, [](const CCharCell& c) { return c.m_pChar->m_nAttempts; }),
         NumberArray(arrChars, [](const CCharCell& c) { return c.m_pChar->m_nErrors; }),
         NumberArray(arrChars, [](const CCharCell& c) { return c.m_pChar->m_nTotalMs; })});
    if (!bOk) return false;
  }
  return true;
}

bool RollBack(CClassConnection& conn) {
  if (conn.IsOpen()) conn.Exec("ROLLBACK");
  return false;
}

std::string IdArray(const std::vector<std::string>& arrIds) {
  return TextArray(arrIds, [](const std::string& strId) { return CUuid::Text(strId); });
}

}  // namespace

std::string CClassRows::LearnerName(const std::string& strUser) { return gbk::ToUtf8(strUser); }

bool CClassRows::Send(CClassConnection& conn, const std::string& strClass,
                      const std::vector<CClassExercise>& arrExercises) {
  if (arrExercises.empty()) return true;
  if (!conn.Exec("BEGIN")) return false;
  // The outbox is in the order written; one learner's run of it goes in one go.
  std::map<std::string, std::vector<const CClassExercise*>> mapByUser;
  for (const CClassExercise& ex : arrExercises) {
    if (ex.m_strUuid.size() == CUuid::kBytes) mapByUser[ex.m_strUser].push_back(&ex);
  }
  for (const auto& [strUser, arr] : mapByUser) {
    for (std::size_t n = 0; n < arr.size(); n += kBatch) {
      const std::vector<const CClassExercise*> arrPart(arr.begin() + static_cast<std::ptrdiff_t>(n),
                                                       arr.begin() + static_cast<std::ptrdiff_t>(std::min(arr.size(), n + kBatch)));
      if (!SendGroup(conn, strClass, LearnerName(strUser), arrPart)) return RollBack(conn);
    }
  }
  return conn.Exec("COMMIT") || RollBack(conn);
}

namespace {

CHistoryRow RowOf(const CClassConnection::CRows& rows, int r) {
  namespace hb = historybounds;
  const auto n = [&](int c) { return Number(rows.Get(r, c)); };
  CHistoryRow row;
  row.m_nWhen = hb::Seconds(n(1));
  row.m_nCourse = hb::Figure(n(2), 0, 1);
  row.m_nLesson = hb::Figure(n(3));
  row.m_nExercise = hb::Figure(n(4));
  row.m_nArticle = hb::Figure(n(5), -1);
  row.m_bWeakSpot = n(6) != 0;
  row.m_nDurationMs = hb::Count(n(7));
  row.m_nChars = hb::Figure(n(8));
  row.m_nSpeed = hb::Figure(n(9));
  row.m_nAccuracy = hb::Figure(n(10), 0, 100);
  row.m_nBackspaces = hb::Figure(n(11));
  row.m_nKeystrokes = hb::Figure(n(12));
  row.m_nChoices = hb::Figure(n(13));
  row.m_nIdealLength100 = hb::Figure(n(14));
  return row;
}

// A character or word as the history keeps it: GBK, two bytes a character.
bool GbkChar(const std::string& strUtf8, bool bWord, std::string& strGbk) {
  if (!gbk::FromUtf8(strUtf8, strGbk) || strGbk.size() % 2 != 0) return false;
  return bWord ? strGbk.size() >= 4 && strGbk.size() <= CExerciseRecorder::kMaxWordBytes : strGbk.size() == 2;
}

constexpr const char* kSelectExercises =
    "SELECT uuid::text, extract(epoch from ended)::bigint, course, lesson, exercise, article, weak_spot::integer,"
    " duration_ms, chars, speed, accuracy, backspaces, keystrokes, choices, ideal_length FROM dactyra.exercises"
    " WHERE class = $1 AND learner = $2 AND uuid = ANY($3::uuid[])";
constexpr const char* kSelectKeys =
    "SELECT uuid::text, key, presses, errors, total_ms FROM dactyra.exercise_keys"
    " WHERE class = $1 AND learner = $2 AND uuid = ANY($3::uuid[]) AND key BETWEEN 0 AND 255 ORDER BY uuid, key";
constexpr const char* kSelectInstead =
    "SELECT uuid::text, key, typed, count FROM dactyra.exercise_instead WHERE class = $1 AND learner = $2"
    " AND uuid = ANY($3::uuid[]) AND key BETWEEN 0 AND 255 AND typed BETWEEN 0 AND 255 ORDER BY uuid, key, typed";
constexpr const char* kSelectChars =
    "SELECT uuid::text, word::integer, chr, attempts, errors, total_ms FROM dactyra.exercise_chars"
    " WHERE class = $1 AND learner = $2 AND uuid = ANY($3::uuid[]) ORDER BY uuid, word, chr";

}  // namespace

bool CClassRows::FetchIds(CClassConnection& conn, const std::string& strClass, const std::string& strUser,
                          std::vector<std::string>& arrIds) {
  arrIds.clear();
  const std::string strLearner = LearnerName(strUser);
  CClassConnection::CRows rows;
  if (!conn.Exec("SELECT set_config('dactyra.learner', $1, false)", {strLearner})) return false;
  if (!conn.Exec("SELECT uuid::text FROM dactyra.exercises WHERE class = $1 AND learner = $2", {strClass, strLearner},
                 &rows)) {
    return false;
  }
  for (int r = 0; r < rows.m_nRows; ++r) {
    std::string strId = CUuid::Bytes(rows.Get(r, 0));
    if (!strId.empty()) arrIds.push_back(std::move(strId));
  }
  std::sort(arrIds.begin(), arrIds.end());
  return true;
}

bool CClassRows::Fetch(CClassConnection& conn, const std::string& strClass, const std::string& strUser,
                       const std::vector<std::string>& arrIds, std::vector<CClassExercise>& arrExercises) {
  namespace hb = historybounds;
  const std::string strLearner = LearnerName(strUser);
  if (!conn.Exec("SELECT set_config('dactyra.learner', $1, false)", {strLearner})) return false;
  for (std::size_t nFrom = 0; nFrom < arrIds.size(); nFrom += kBatch) {
    const std::vector<std::string> arrPart(arrIds.begin() + static_cast<std::ptrdiff_t>(nFrom),
                                           arrIds.begin() + static_cast<std::ptrdiff_t>(std::min(arrIds.size(), nFrom + kBatch)));
    const std::vector<std::string> arrParams = {strClass, strLearner, IdArray(arrPart)};
    CClassConnection::CRows exercises, keys, instead, chars;
    if (!conn.Exec(kSelectExercises, arrParams, &exercises) || !conn.Exec(kSelectKeys, arrParams, &keys) ||
        !conn.Exec(kSelectInstead, arrParams, &instead) || !conn.Exec(kSelectChars, arrParams, &chars)) {
      return false;
    }
    std::map<std::string, CExerciseRecord> mapRecords;
    for (int r = 0; r < exercises.m_nRows; ++r) mapRecords[exercises.Get(r, 0)].m_row = RowOf(exercises, r);
    for (int r = 0; r < keys.m_nRows; ++r) {
      auto it = mapRecords.find(keys.Get(r, 0));
      if (it == mapRecords.end()) continue;
      const std::int64_t nPresses = hb::Count(Number(keys.Get(r, 2)));
      it->second.m_arrKeys.push_back({static_cast<char>(Number(keys.Get(r, 1))), nPresses,
                                      std::min(nPresses, hb::Count(Number(keys.Get(r, 3)))),
                                      hb::Count(Number(keys.Get(r, 4)))});
    }
    for (int r = 0; r < instead.m_nRows; ++r) {
      auto it = mapRecords.find(instead.Get(r, 0));
      if (it == mapRecords.end()) continue;
      it->second.m_arrInstead.push_back({static_cast<char>(Number(instead.Get(r, 1))),
                                         static_cast<char>(Number(instead.Get(r, 2))),
                                         hb::Count(Number(instead.Get(r, 3)))});
    }
    for (int r = 0; r < chars.m_nRows; ++r) {
      auto it = mapRecords.find(chars.Get(r, 0));
      const bool bWord = Number(chars.Get(r, 1)) != 0;
      std::string strGbk;
      if (it == mapRecords.end() || !GbkChar(chars.Get(r, 2), bWord, strGbk)) continue;
      const std::int64_t nAttempts = hb::Count(Number(chars.Get(r, 3)));
      CCharTally chr{std::move(strGbk), nAttempts, std::min(nAttempts, hb::Count(Number(chars.Get(r, 4)))),
                     hb::Count(Number(chars.Get(r, 5)))};
      (bWord ? it->second.m_arrWords : it->second.m_arrChars).push_back(std::move(chr));
    }
    for (auto& [strId, rec] : mapRecords) {
      CClassExercise ex;
      ex.m_strUuid = CUuid::Bytes(strId);
      ex.m_strUser = strUser;
      ex.m_rec = std::move(rec);
      if (!ex.m_strUuid.empty()) arrExercises.push_back(std::move(ex));
    }
  }
  return true;
}

bool CClassRows::FetchLearners(CClassConnection& conn, const std::string& strClass, std::vector<std::string>& arrUsers) {
  arrUsers.clear();
  CClassConnection::CRows rows;
  if (!conn.Exec("SELECT DISTINCT learner FROM dactyra.exercises WHERE class = $1 ORDER BY learner", {strClass}, &rows)) {
    return false;
  }
  for (int r = 0; r < rows.m_nRows; ++r) {
    std::string strUser;
    if (gbk::FromUtf8(rows.Get(r, 0), strUser)) arrUsers.push_back(std::move(strUser));
  }
  return true;
}
