/*
 * Carries exercises between the learner's history and the class server's PostgreSQL tables. Send
 * groups them by user and writes them in one transaction; each batch travels as parallel array
 * literals, one per column, which unnest turns back into rows. Fetch reads chosen ids back in
 * batches and rebuilds each record from six answers tied together by the id's text. Names and
 * texts are GBK here and UTF-8 on the server, and ids are raw bytes here and text there, so both
 * are converted at this border.
 */
#include "CClassRows.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "CClassConnection.h"
#include "learner/CExerciseRecorder.h"
#include "learner/CUuid.h"
#include "learner/HistoryBounds.h"
#include "platform/gfx/CGbk.h"

namespace {

// A PostgreSQL array literal of numbers: {1,2,3}.
template <typename T, typename F>
std::string NumberArray(const std::vector<T>& arr, F value) {
  // unnest pairs the arrays by position, so every array of one statement must be built from the
  // same vector in the same order. Three elements give {1,2,3} and none gives {}.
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
    // The text a"b goes out as "a\"b". Quoting also keeps commas, braces and the bare word NULL
    // plain text. Bytes of a multi-byte UTF-8 character are all 0x80 or above, so none is taken
    // for a quote or backslash; GBK must be converted first, as its second byte may be a
    // backslash.
    for (const char ch : value(arr[i])) {
      if (ch == '"' || ch == '\\') str += '\\';
      str += ch;
    }
    str += '"';
  }
  return str + "}";
}

// The class and the learner, the first two parameters of every statement.
using Row2 = std::pair<std::string, std::string>;

std::int64_t Number(const std::string& str) {
  std::int64_t n = 0;
  // An empty cell, which is how a NULL arrives, text that is no number and a value past 64 bits
  // all give 0. Digits followed by something else give the leading number.
  const auto result = std::from_chars(str.data(), str.data() + str.size(), n);
  return result.ec == std::errc() ? n : 0;
}

// A nullable figure as an array element: NULL when it is not known.
template <typename T, typename F>
std::string NullableArray(const std::vector<T>& arr, F value) {
  std::string str = "{";
  for (std::size_t i = 0; i < arr.size(); ++i) {
    if (i > 0) str += ',';
    // NULL stays unquoted: in quotes it would be the four letters and fail the cast to a number.
    const std::optional<std::int64_t> n = value(arr[i]);
    str += n ? std::to_string(*n) : "NULL";
  }
  return str + "}";
}

using PExercise = const CClassExercise*;

// One detail of one exercise: the exercise's id in text beside it.
template <typename T>
struct CCell {
  std::string m_strUuid;
  // Points into the caller's exercise, so the cells must not outlive it.
  const T* m_p;
};

// Every detail of a kind of the exercises, flattened.
template <typename T, typename F>
std::vector<CCell<T>> Cells(const std::vector<PExercise>& arr, F details) {
  // details must return a reference to the record's own vector, as the callers' -> const auto&
  // does; a copy would be gone after the loop and leave m_p dangling.
  std::vector<CCell<T>> arrCells;
  for (PExercise p : arr) {
    const std::string strUuid = CUuid::Text(p->m_strUuid);
    for (const T& detail : details(p->m_rec)) arrCells.push_back({strUuid, &detail});
  }
  return arrCells;
}

template <typename T>
std::string UuidsOf(const std::vector<CCell<T>>& arr) {
  return TextArray(arr, [](const CCell<T>& c) { return c.m_strUuid; });
}

// The 19 names in t(...) follow $3 to $21 in order, and SendExercises fills them in that order, so
// a new column means a change in all of these places. An id the server already has is skipped,
// which lets the same exercises be sent again after a COMMIT whose answer was lost.
constexpr const char* kInsertExercises =
    "INSERT INTO dactyra.exercises(uuid, class, learner, ended, course, lesson, exercise, article, weak_spot,"
    " duration_ms, chars, speed, accuracy, backspaces, keystrokes, choices, ideal_length, left_early, text,"
    " utc_offset, steadiness)"
    " SELECT u, $1, $2, to_timestamp(e), c, l, x, a, w, d, n, s, p, b, k, h, i, le, tx, o, st"
    " FROM unnest($3::uuid[], $4::bigint[], $5::smallint[], $6::integer[], $7::integer[], $8::integer[],"
    " $9::boolean[], $10::bigint[], $11::integer[], $12::integer[], $13::smallint[], $14::integer[],"
    " $15::integer[], $16::integer[], $17::integer[], $18::boolean[], $19::text[], $20::integer[], $21::smallint[])"
    " AS t(u, e, c, l, x, a, w, d, n, s, p, b, k, h, i, le, tx, o, st)"
    " ON CONFLICT (uuid) DO NOTHING";
// The details join the learner's own exercise of that id, so that an id the
// server holds for someone else (a copied progress.db) adds nothing to it.
constexpr const char* kOwnExercise =
    " JOIN dactyra.exercises x ON x.uuid = t.u AND x.class = $1 AND x.learner = $2 ON CONFLICT DO NOTHING";
// Ends right after the alias t, whose first column must be named u, because SendDetails appends
// kOwnExercise and that joins on t.u. The same holds for the four inserts below.
constexpr const char* kInsertKeys =
    "INSERT INTO dactyra.exercise_keys(uuid, class, learner, key, presses, errors, total_ms)"
    " SELECT t.u, $1, $2, t.k, t.p, t.e, t.m FROM unnest($3::uuid[], $4::smallint[], $5::bigint[], $6::bigint[],"
    " $7::bigint[]) AS t(u, k, p, e, m)";
constexpr const char* kInsertInstead =
    "INSERT INTO dactyra.exercise_instead(uuid, class, learner, key, typed, count)"
    " SELECT t.u, $1, $2, t.k, t.y, t.n FROM unnest($3::uuid[], $4::smallint[], $5::smallint[], $6::bigint[])"
    " AS t(u, k, y, n)";
constexpr const char* kInsertPairs =
    "INSERT INTO dactyra.exercise_pairs(uuid, class, learner, first, second, presses, errors, total_ms)"
    " SELECT t.u, $1, $2, t.f, t.s, t.p, t.e, t.m FROM unnest($3::uuid[], $4::smallint[], $5::smallint[],"
    " $6::bigint[], $7::bigint[], $8::bigint[]) AS t(u, f, s, p, e, m)";
constexpr const char* kInsertChars =
    "INSERT INTO dactyra.exercise_chars(uuid, class, learner, word, chr, attempts, errors, total_ms, rights_at_end)"
    " SELECT t.u, $1, $2, t.w, t.c, t.a, t.e, t.m, t.r FROM unnest($3::uuid[], $4::boolean[], $5::text[],"
    " $6::bigint[], $7::bigint[], $8::bigint[], $9::bigint[]) AS t(u, w, c, a, e, m, r)";
constexpr const char* kInsertWrongCodes =
    "INSERT INTO dactyra.exercise_wrong_codes(uuid, class, learner, chr, typed, count)"
    " SELECT t.u, $1, $2, t.c, t.y, t.n FROM unnest($3::uuid[], $4::text[], $5::text[], $6::bigint[])"
    " AS t(u, c, y, n)";

// Plain char may be signed: 0xE9 would be sent as -23 instead of 233, outside the 0 to 255 that
// the selects accept.
unsigned Byte(char ch) { return static_cast<unsigned char>(ch); }

bool SendExercises(CClassConnection& conn, const std::string& strClass, const std::string& strLearner,
                   const std::vector<PExercise>& arr) {
  const auto row = [](PExercise p) -> const CHistoryRow& { return p->m_rec.m_row; };
  const auto flag = [](bool b) { return std::string(b ? "t" : "f"); };
  return conn.Exec(
      kInsertExercises,
      {strClass, strLearner, TextArray(arr, [](PExercise p) { return CUuid::Text(p->m_strUuid); }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nWhen; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nCourse; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nLesson; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nExercise; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nArticle; }),
       TextArray(arr, [&](PExercise p) { return flag(row(p).m_bWeakSpot); }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nDurationMs; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nChars; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nSpeed; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nAccuracy; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nBackspaces; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nKeystrokes; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nChoices; }),
       NumberArray(arr, [&](PExercise p) { return row(p).m_nIdealLength100; }),
       TextArray(arr, [&](PExercise p) { return flag(row(p).m_bLeftEarly); }),
       TextArray(arr, [&](PExercise p) { return gbk::ToUtf8(row(p).m_strText); }),
       NullableArray(arr,
                     [&](PExercise p) {
                       // kNoOffset marks an unknown offset in the history and becomes NULL on the
                       // server; 0 could not stand for it, being UTC itself.
                       return row(p).m_nUtcOffset == CHistoryRow::kNoOffset
                                  ? std::nullopt
                                  : std::optional<std::int64_t>(row(p).m_nUtcOffset);
                     }),
       NullableArray(arr, [&](PExercise p) {
         return row(p).HasSteadiness() ? std::optional<std::int64_t>(row(p).m_nSteadiness) : std::nullopt;
       })});
}

// A kind of details, when the exercises have any.
bool SendDetails(CClassConnection& conn, const char* pszInsert, std::vector<std::string> arrParams) {
  // arrParams must begin with the class and the learner, since kOwnExercise uses $1 and $2 in its
  // join; the arrays start at $3.
  return conn.Exec(std::string(pszInsert) + kOwnExercise, arrParams);
}

bool SendKeys(CClassConnection& conn, const Row2& who, const std::vector<PExercise>& arr) {
  using C = CCell<CKeyTally>;
  // One cell per key tally across all the exercises, so three exercises with 10, 0 and 5 tallies
  // make one statement of 15 rows.
  const std::vector<C> arrCells = Cells<CKeyTally>(arr, [](const CExerciseRecord& rec) -> const auto& { return rec.m_arrKeys; });
  if (arrCells.empty()) return true;
  return SendDetails(conn, kInsertKeys,
                     {who.first, who.second, UuidsOf(arrCells),
                      NumberArray(arrCells, [](const C& c) { return Byte(c.m_p->m_chKey); }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nPresses; }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nErrors; }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nTotalMs; })});
}

bool SendInstead(CClassConnection& conn, const Row2& who, const std::vector<PExercise>& arr) {
  using C = CCell<CInsteadTally>;
  const std::vector<C> arrCells =
      Cells<CInsteadTally>(arr, [](const CExerciseRecord& rec) -> const auto& { return rec.m_arrInstead; });
  // No tallies of this kind counts as success, so SendGroup goes on to the next kind.
  if (arrCells.empty()) return true;
  return SendDetails(conn, kInsertInstead,
                     {who.first, who.second, UuidsOf(arrCells),
                      NumberArray(arrCells, [](const C& c) { return Byte(c.m_p->m_chKey); }),
                      NumberArray(arrCells, [](const C& c) { return Byte(c.m_p->m_chTyped); }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nCount; })});
}

bool SendPairs(CClassConnection& conn, const Row2& who, const std::vector<PExercise>& arr) {
  using C = CCell<CPairTally>;
  const std::vector<C> arrCells =
      Cells<CPairTally>(arr, [](const CExerciseRecord& rec) -> const auto& { return rec.m_arrPairs; });
  if (arrCells.empty()) return true;
  // The arrays follow t(u, f, s, p, e, m); swapping two of the same type would go unnoticed by the
  // server.
  return SendDetails(conn, kInsertPairs,
                     {who.first, who.second, UuidsOf(arrCells),
                      NumberArray(arrCells, [](const C& c) { return Byte(c.m_p->m_chFirst); }),
                      NumberArray(arrCells, [](const C& c) { return Byte(c.m_p->m_chSecond); }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nPresses; }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nErrors; }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nTotalMs; })});
}

bool SendChars(CClassConnection& conn, const Row2& who, const std::vector<PExercise>& arr) {
  // Characters and words in one table, told apart by its column word.
  struct CChar {
    std::string m_strUuid;
    bool m_bWord;
    std::string m_strUtf8;
    const CCharTally* m_p;
  };
  std::vector<CChar> arrCells;
  for (PExercise p : arr) {
    const std::string strUuid = CUuid::Text(p->m_strUuid);
    for (const bool bWord : {false, true}) {
      // Both lists have one type, so ?: yields the list itself and not a copy, and &chr stays
      // valid after the loop.
      for (const CCharTally& chr : bWord ? p->m_rec.m_arrWords : p->m_rec.m_arrChars) {
        arrCells.push_back({strUuid, bWord, gbk::ToUtf8(chr.m_strChar), &chr});
      }
    }
  }
  if (arrCells.empty()) return true;
  return SendDetails(conn, kInsertChars,
                     {who.first, who.second, TextArray(arrCells, [](const CChar& c) { return c.m_strUuid; }),
                      TextArray(arrCells, [](const CChar& c) { return std::string(c.m_bWord ? "t" : "f"); }),
                      TextArray(arrCells, [](const CChar& c) { return c.m_strUtf8; }),
                      NumberArray(arrCells, [](const CChar& c) { return c.m_p->m_nAttempts; }),
                      NumberArray(arrCells, [](const CChar& c) { return c.m_p->m_nErrors; }),
                      NumberArray(arrCells, [](const CChar& c) { return c.m_p->m_nTotalMs; }),
                      NumberArray(arrCells, [](const CChar& c) { return c.m_p->m_nRightsAtEnd; })});
}

bool SendWrongCodes(CClassConnection& conn, const Row2& who, const std::vector<PExercise>& arr) {
  using C = CCell<CWrongCodeTally>;
  const std::vector<C> arrCells =
      Cells<CWrongCodeTally>(arr, [](const CExerciseRecord& rec) -> const auto& { return rec.m_arrWrongCodes; });
  if (arrCells.empty()) return true;
  // The character is converted to UTF-8, the typed code is not: Fetch accepts printable ASCII
  // alone for it, which reads the same in both encodings.
  return SendDetails(conn, kInsertWrongCodes,
                     {who.first, who.second, UuidsOf(arrCells),
                      TextArray(arrCells, [](const C& c) { return gbk::ToUtf8(c.m_p->m_strChar); }),
                      TextArray(arrCells, [](const C& c) { return c.m_p->m_strTyped; }),
                      NumberArray(arrCells, [](const C& c) { return c.m_p->m_nCount; })});
}

// One learner's exercises: the rows, then each kind of details.
bool SendGroup(CClassConnection& conn, const std::string& strClass, const std::string& strLearner,
               const std::vector<PExercise>& arr) {
  const Row2 who{strClass, strLearner};
  // The third argument true limits the setting to the transaction that Send has begun, so it
  // lapses at COMMIT or ROLLBACK. The exercises go before their details, because kOwnExercise
  // joins the rows just inserted; the && chain stops at the first failure.
  return conn.Exec("SELECT set_config('dactyra.learner', $1, true)", {strLearner}) &&
         SendExercises(conn, strClass, strLearner, arr) && SendKeys(conn, who, arr) && SendInstead(conn, who, arr) &&
         SendPairs(conn, who, arr) && SendChars(conn, who, arr) && SendWrongCodes(conn, who, arr);
}

bool RollBack(CClassConnection& conn) {
  // A dropped connection needs no ROLLBACK, as the server undoes the transaction itself, and Exec
  // on it would replace the real error with "not connected". A ROLLBACK that works leaves
  // LastError as it was. The result is false for the caller to return at once.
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
  // One transaction covers the entire list: if a batch fails, the ones before it, other learners'
  // included, are undone, so the caller can send the same list again.
  if (!conn.Exec("BEGIN")) return false;
  // The outbox is in the order written; one learner's run of it goes in one go.
  std::map<std::string, std::vector<const CClassExercise*>> mapByUser;
  for (const CClassExercise& ex : arrExercises) {
    // An exercise whose id is not CUuid::kBytes long is left out, without turning the result
    // false. The pointers refer into arrExercises and keep its order within each user.
    if (ex.m_strUuid.size() == CUuid::kBytes) mapByUser[ex.m_strUser].push_back(&ex);
  }
  for (const auto& [strUser, arr] : mapByUser) {
    // Were kBatch 100, 250 exercises would go as 0 to 99, 100 to 199 and 200 to 249; std::min
    // keeps the last part inside the vector.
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
  // Column numbers follow kSelectExercises, where 0 is the id; a column put in the middle there
  // shifts all the later ones here.
  const auto n = [&](int c) { return Number(rows.Get(r, c)); };
  CHistoryRow row;
  row.m_nWhen = hb::Seconds(n(1));
  row.m_nCourse = hb::Figure(n(2), 0, 1);
  row.m_nLesson = hb::Figure(n(3));
  row.m_nExercise = hb::Figure(n(4));
  row.m_nArticle = hb::Figure(n(5), -1);
  // The select casts the boolean to integer; PostgreSQL's own text t would read as 0 in Number and
  // so as false.
  row.m_bWeakSpot = n(6) != 0;
  row.m_nDurationMs = hb::Count(n(7));
  row.m_nChars = hb::Figure(n(8));
  row.m_nSpeed = hb::Figure(n(9));
  row.m_nAccuracy = hb::Figure(n(10), 0, 100);
  row.m_nBackspaces = hb::Figure(n(11));
  row.m_nKeystrokes = hb::Figure(n(12));
  row.m_nChoices = hb::Figure(n(13));
  row.m_nIdealLength100 = hb::Figure(n(14));
  row.m_bLeftEarly = n(15) != 0;
  std::string strTitle;
  // A title that GBK cannot write leaves m_strText as it was made, and the row is kept.
  if (gbk::FromUtf8(rows.Get(r, 16), strTitle)) row.m_strText = hb::Title(std::move(strTitle));
  // IsNull is asked first, because Number would make a NULL into 0, a valid offset.
  if (!rows.IsNull(r, 17)) row.m_nUtcOffset = hb::UtcOffset(n(17));
  if (!rows.IsNull(r, 18)) row.m_nSteadiness = hb::Figure(n(18), 0, hb::kMaxSteadiness);
  return row;
}

// A character or word as the history keeps it: GBK, two bytes a character.
bool GbkChar(const std::string& strUtf8, bool bWord, std::string& strGbk) {
  // Two characters take 4 bytes and are the shortest word, while a single one takes 2. An odd
  // length shows that a one-byte character is mixed in.
  if (!gbk::FromUtf8(strUtf8, strGbk) || strGbk.size() % 2 != 0) return false;
  return bWord ? strGbk.size() >= 4 && strGbk.size() <= CExerciseRecorder::kMaxWordBytes : strGbk.size() == 2;
}

constexpr const char* kSelectExercises =
    "SELECT uuid::text, extract(epoch from ended)::bigint, course, lesson, exercise, article, weak_spot::integer,"
    " duration_ms, chars, speed, accuracy, backspaces, keystrokes, choices, ideal_length, left_early::integer, text,"
    " utc_offset, steadiness FROM dactyra.exercises WHERE class = $1 AND learner = $2 AND uuid = ANY($3::uuid[])";
// The BETWEEN drops keys that would not fit the byte Fetch casts them to: 321 would come back as
// 65, another key.
constexpr const char* kSelectKeys =
    "SELECT uuid::text, key, presses, errors, total_ms FROM dactyra.exercise_keys"
    " WHERE class = $1 AND learner = $2 AND uuid = ANY($3::uuid[]) AND key BETWEEN 0 AND 255 ORDER BY uuid, key";
constexpr const char* kSelectInstead =
    "SELECT uuid::text, key, typed, count FROM dactyra.exercise_instead WHERE class = $1 AND learner = $2"
    " AND uuid = ANY($3::uuid[]) AND key BETWEEN 0 AND 255 AND typed BETWEEN 0 AND 255 ORDER BY uuid, key, typed";
constexpr const char* kSelectPairs =
    "SELECT uuid::text, first, second, presses, errors, total_ms FROM dactyra.exercise_pairs WHERE class = $1"
    " AND learner = $2 AND uuid = ANY($3::uuid[]) AND first BETWEEN 0 AND 255 AND second BETWEEN 0 AND 255"
    " ORDER BY uuid, first, second";
constexpr const char* kSelectChars =
    "SELECT uuid::text, word::integer, chr, attempts, errors, total_ms, rights_at_end FROM dactyra.exercise_chars"
    " WHERE class = $1 AND learner = $2 AND uuid = ANY($3::uuid[]) ORDER BY uuid, word, chr";
constexpr const char* kSelectWrongCodes =
    "SELECT uuid::text, chr, typed, count FROM dactyra.exercise_wrong_codes WHERE class = $1 AND learner = $2"
    " AND uuid = ANY($3::uuid[]) ORDER BY uuid, chr, typed";

// A code typed instead of a character's own: a few keys' characters, as the recorder keeps them.
bool IsTypedCode(const std::string& str) {
  // Where char is signed, bytes of 0x80 and above are negative and fail the first test; where it
  // is unsigned, the second catches them.
  return !str.empty() && str.size() <= CExerciseRecorder::kMaxCodeLetters &&
         std::all_of(str.begin(), str.end(), [](char ch) { return ch > ' ' && ch < 0x7F; });
}

}  // namespace

bool CClassRows::FetchIds(CClassConnection& conn, const std::string& strClass, const std::string& strUser,
                          std::vector<std::string>& arrIds) {
  // Emptied first, so a failure leaves the caller an empty list and not an old one.
  arrIds.clear();
  const std::string strLearner = LearnerName(strUser);
  CClassConnection::CRows rows;
  // false sets it for the session, unlike in SendGroup: no transaction is begun here, so a setting
  // local to one would be gone before the select runs.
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
  // arrExercises is appended to and not cleared: after a failure it still holds the batches that
  // came before.
  for (std::size_t nFrom = 0; nFrom < arrIds.size(); nFrom += kBatch) {
    const std::vector<std::string> arrPart(arrIds.begin() + static_cast<std::ptrdiff_t>(nFrom),
                                           arrIds.begin() + static_cast<std::ptrdiff_t>(std::min(arrIds.size(), nFrom + kBatch)));
    const std::vector<std::string> arrParams = {strClass, strLearner, IdArray(arrPart)};
    CClassConnection::CRows exercises, keys, instead, pairs, chars, wrongCodes;
    if (!conn.Exec(kSelectExercises, arrParams, &exercises) || !conn.Exec(kSelectKeys, arrParams, &keys) ||
        !conn.Exec(kSelectInstead, arrParams, &instead) || !conn.Exec(kSelectPairs, arrParams, &pairs) ||
        !conn.Exec(kSelectChars, arrParams, &chars) || !conn.Exec(kSelectWrongCodes, arrParams, &wrongCodes)) {
      return false;
    }
    // Keyed by the id's text as the server prints it; all six selects cast uuid to text, so the
    // keys compare equal without conversion.
    std::map<std::string, CExerciseRecord> mapRecords;
    // The exercises come first, because a detail is attached to a record that exists and does not
    // make one.
    for (int r = 0; r < exercises.m_nRows; ++r) mapRecords[exercises.Get(r, 0)].m_row = RowOf(exercises, r);
    // The record of a detail's exercise; null for one the answer did not have.
    const auto recordOf = [&](const CClassConnection::CRows& rows, int r) -> CExerciseRecord* {
      auto it = mapRecords.find(rows.Get(r, 0));
      return it == mapRecords.end() ? nullptr : &it->second;
    };
    const auto n = [](const CClassConnection::CRows& rows, int r, int c) { return Number(rows.Get(r, c)); };
    for (int r = 0; r < keys.m_nRows; ++r) {
      CExerciseRecord* pRec = recordOf(keys, r);
      if (pRec == nullptr) continue;
      // Errors are held to the presses: 5 presses with 9 errors come back as 5 and 5.
      const std::int64_t nPresses = hb::Count(n(keys, r, 2));
      // The cast undoes Byte: 233 is the byte 0xE9 again.
      pRec->m_arrKeys.push_back({static_cast<char>(n(keys, r, 1)), nPresses, std::min(nPresses, hb::Count(n(keys, r, 3))),
                                 hb::Count(n(keys, r, 4))});
    }
    for (int r = 0; r < instead.m_nRows; ++r) {
      CExerciseRecord* pRec = recordOf(instead, r);
      if (pRec == nullptr) continue;
      pRec->m_arrInstead.push_back({static_cast<char>(n(instead, r, 1)), static_cast<char>(n(instead, r, 2)),
                                    hb::Count(n(instead, r, 3))});
    }
    for (int r = 0; r < pairs.m_nRows; ++r) {
      CExerciseRecord* pRec = recordOf(pairs, r);
      if (pRec == nullptr) continue;
      const std::int64_t nPresses = hb::Count(n(pairs, r, 3));
      pRec->m_arrPairs.push_back({static_cast<char>(n(pairs, r, 1)), static_cast<char>(n(pairs, r, 2)), nPresses,
                                  std::min(nPresses, hb::Count(n(pairs, r, 4))), hb::Count(n(pairs, r, 5))});
    }
    for (int r = 0; r < chars.m_nRows; ++r) {
      CExerciseRecord* pRec = recordOf(chars, r);
      // The word column picks both the length rule in GbkChar and the list the tally joins,
      // undoing what SendChars merged.
      const bool bWord = n(chars, r, 1) != 0;
      std::string strGbk;
      if (pRec == nullptr || !GbkChar(chars.Get(r, 2), bWord, strGbk)) continue;
      const std::int64_t nAttempts = hb::Count(n(chars, r, 3));
      // Errors and rights at the end are each held to the attempts: 4 attempts with 6 and 5 become
      // 4 and 4.
      CCharTally chr{std::move(strGbk), nAttempts, std::min(nAttempts, hb::Count(n(chars, r, 4))),
                     hb::Count(n(chars, r, 5)), std::min(nAttempts, hb::Count(n(chars, r, 6)))};
      (bWord ? pRec->m_arrWords : pRec->m_arrChars).push_back(std::move(chr));
    }
    for (int r = 0; r < wrongCodes.m_nRows; ++r) {
      CExerciseRecord* pRec = recordOf(wrongCodes, r);
      std::string strGbk;
      // A row that fails one of these tests is skipped by itself, and the rest of its exercise
      // stays.
      if (pRec == nullptr || !GbkChar(wrongCodes.Get(r, 1), false, strGbk) || !IsTypedCode(wrongCodes.Get(r, 2))) {
        continue;
      }
      pRec->m_arrWrongCodes.push_back({std::move(strGbk), wrongCodes.Get(r, 2), hb::Count(n(wrongCodes, r, 3))});
    }
    // The map runs in the order of the ids' text, so within a batch the exercises come sorted by
    // id, whatever order arrIds had.
    for (auto& [strId, rec] : mapRecords) {
      CClassExercise ex;
      ex.m_strUuid = CUuid::Bytes(strId);
      // This is the caller's own GBK name, not the one converted for the server, so nothing has to
      // be converted back.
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
  // This sets no learner for the session, as the question is about the whole class. The order is
  // the server's for UTF-8 text, which may differ from the order of the GBK names.
  if (!conn.Exec("SELECT DISTINCT learner FROM dactyra.exercises WHERE class = $1 ORDER BY learner", {strClass}, &rows)) {
    return false;
  }
  for (int r = 0; r < rows.m_nRows; ++r) {
    std::string strUser;
    // A name that GBK cannot write is left out, and the result is still true.
    if (gbk::FromUtf8(rows.Get(r, 0), strUser)) arrUsers.push_back(std::move(strUser));
  }
  return true;
}
