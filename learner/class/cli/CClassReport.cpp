#include "CClassReport.h"

#include <charconv>
#include <map>
#include <vector>

#include "learner/class/CClassConnection.h"
#include "learner/cli/ReportTable.h"

namespace {

using Row = std::vector<std::string>;

std::int64_t Number(const std::string& str) {
  std::int64_t n = 0;
  std::from_chars(str.data(), str.data() + str.size(), n);
  return n;
}

// The figures of one learner.
struct CLearnerLine {
  std::string m_strLessons[2];  // by course flag: [0] Wubi, [1] English
  std::int64_t m_nWeekMs = 0;
  // The last exercises of each course, newest first.
  std::vector<std::pair<int, int>> m_arrRecent[2];  // (speed, accuracy)
  std::string m_strMistyped;
};

// An exercise's week is that of the learner's clock where the tutor knew
// its offset from UTC (the practice days count so too), else UTC's: the
// moment of its end on that clock, and the condition that it fell within
// [$2, $3) there; the index on the ends narrows it to a day either side.
#define DACTYRA_LOCAL_END "(extract(epoch from e.ended)::bigint + coalesce(e.utc_offset, 0))"
#define DACTYRA_IN_WEEK                                                                                    \
  " e.ended >= to_timestamp($2::bigint - 86400) AND e.ended < to_timestamp($3::bigint + 86400) AND " \
  DACTYRA_LOCAL_END " >= $2::bigint AND " DACTYRA_LOCAL_END " < $3::bigint"

// Rows of the learners' figures: lessons reached and practice minutes of
// the week; an exercise left early is no practice, as on the analysis page.
constexpr const char* kLessons =
    "SELECT learner, max(lesson) FILTER (WHERE course = 1 AND lesson > 0 AND NOT weak_spot),"
    " max(lesson) FILTER (WHERE course = 0 AND lesson > 0 AND NOT weak_spot),"
    " coalesce(sum(least(greatest(duration_ms, 0), 86400000)) FILTER (WHERE NOT left_early AND"
    " " DACTYRA_LOCAL_END " >= $2::bigint AND " DACTYRA_LOCAL_END " < $3::bigint), 0)"
    " FROM dactyra.exercises e WHERE class = $1 GROUP BY learner ORDER BY learner";
// The last exercises of each learner and course, newest first, of all time
// or of the week; drills apart (they count keys, not characters), and those
// left early, which no chart draws.
constexpr const char* kRecentAllTime =
    "SELECT l.learner, c.course, x.speed, x.accuracy FROM unnest($2::text[]) AS l(learner)"
    " CROSS JOIN (VALUES (0), (1)) AS c(course) CROSS JOIN LATERAL (SELECT speed, accuracy FROM dactyra.exercises e"
    " WHERE e.class = $1 AND e.learner = l.learner AND e.course = c.course AND NOT (e.lesson > 0 AND e.exercise = 1)"
    " AND NOT e.left_early ORDER BY e.ended DESC LIMIT $3) AS x";
constexpr const char* kRecentInWeek =
    "SELECT l.learner, c.course, x.speed, x.accuracy FROM unnest($4::text[]) AS l(learner)"
    " CROSS JOIN (VALUES (0), (1)) AS c(course) CROSS JOIN LATERAL (SELECT speed, accuracy FROM dactyra.exercises e"
    " WHERE e.class = $1 AND e.learner = l.learner AND e.course = c.course AND NOT (e.lesson > 0 AND e.exercise = 1)"
    " AND NOT e.left_early AND" DACTYRA_IN_WEEK " ORDER BY e.ended DESC LIMIT $5) AS x";
// The mistyped characters of the class's exercises: all of them, or (from
// the week's exercises, which the index on their end finds) the week's.
constexpr const char* kMistypedAllTime =
    "SELECT learner, chr, errors FROM dactyra.exercise_chars WHERE class = $1 AND errors > 0 AND NOT word";
constexpr const char* kMistypedInWeek =
    "SELECT c.learner, c.chr, c.errors FROM dactyra.exercises e JOIN dactyra.exercise_chars c ON c.uuid = e.uuid"
    " WHERE e.class = $1 AND" DACTYRA_IN_WEEK " AND c.errors > 0 AND NOT c.word";

// Characters mistyped most, by learner and by the class, from one of those.
std::string MistypedByLearner(bool bWeek) {
  return std::string("SELECT learner, chr FROM (SELECT learner, chr, row_number() OVER (PARTITION BY learner"
                     " ORDER BY sum(errors) DESC, chr) AS n FROM (") +
         (bWeek ? kMistypedInWeek : kMistypedAllTime) + ") AS m GROUP BY learner, chr) AS t WHERE n <= " + (bWeek ? "$4" : "$2") +
         " ORDER BY learner, n";
}
std::string MistypedByClass(bool bWeek) {
  return std::string("SELECT chr, sum(errors) FROM (") + (bWeek ? kMistypedInWeek : kMistypedAllTime) +
         ") AS m GROUP BY chr ORDER BY 2 DESC, chr LIMIT " + (bWeek ? "$4" : "$2");
}

std::string TextArray(const std::vector<std::string>& arr) {
  std::string str = "{";
  for (std::size_t i = 0; i < arr.size(); ++i) {
    str += i ? ",\"" : "\"";
    for (const char ch : arr[i]) {
      if (ch == '"' || ch == '\\') str += '\\';
      str += ch;
    }
    str += '"';
  }
  return str + "}";
}

// The average of exercises [nFrom, nFrom + kLast) of the newest-first list; -1 with none.
int Average(const std::vector<std::pair<int, int>>& arr, std::size_t nFrom, bool bAccuracy) {
  std::int64_t nSum = 0;
  std::int64_t nCount = 0;
  for (std::size_t i = nFrom; i < arr.size() && i < nFrom + CClassReport::kLast; ++i, ++nCount) {
    nSum += bAccuracy ? arr[i].second : arr[i].first;
  }
  return nCount > 0 ? static_cast<int>((nSum + nCount / 2) / nCount) : -1;
}

// Speed, accuracy and trend of one course, as the report's fields.
void AddCourse(Row& row, const std::vector<std::pair<int, int>>& arr, bool bCsv) {
  const int nSpeed = Average(arr, 0, false);
  const int nAccuracy = Average(arr, 0, true);
  const int nBefore = Average(arr, CClassReport::kLast, false);
  const std::string strNone = bCsv ? "" : "-";
  row.push_back(nSpeed < 0 ? strNone : std::to_string(nSpeed));
  row.push_back(nAccuracy < 0 ? strNone : std::to_string(nAccuracy) + (bCsv ? "" : "%"));
  if (nSpeed < 0 || nBefore < 0) {
    row.push_back(strNone);
  } else {
    row.push_back((nSpeed > nBefore ? "+" : "") + std::to_string(nSpeed - nBefore));
  }
}

// The parameters of the mistyped characters' queries: the all-time one has no week
// (the number of characters comes after what each has).
std::vector<std::string> MistypedParams(const CClassReport::COptions& options, const std::string& strFrom,
                                        const std::string& strTo) {
  const std::string strCount = std::to_string(CClassReport::kMistyped);
  if (!options.m_bWeekOnly) return {options.m_strClass, strCount};
  return {options.m_strClass, strFrom, strTo, strCount};
}

}  // namespace

std::int64_t CClassReport::WeekStart(std::int64_t nDay) {
  // 1970-01-01 was a Thursday, the fourth day of its week.
  const std::int64_t nWeekday = ((nDay + 3) % 7 + 7) % 7;
  return nDay - nWeekday;
}

bool CClassReport::Write(CClassConnection& conn, const COptions& options, std::string& strOut, std::string& strError) {
  strOut.clear();
  const std::int64_t nWeekFrom = WeekStart(options.m_nDay) * 86400;
  const std::int64_t nWeekTo = nWeekFrom + 7 * 86400;
  const std::string strFrom = std::to_string(nWeekFrom);
  const std::string strTo = std::to_string(nWeekTo);
  const auto fail = [&] {
    strError = conn.LastError();
    return false;
  };
  CClassConnection::CRows lessons, recent, byLearner, byClass;
  if (!conn.Exec(kLessons, {options.m_strClass, std::to_string(nWeekFrom), std::to_string(nWeekTo)}, &lessons)) {
    return fail();
  }
  std::map<std::string, CLearnerLine> mapLines;
  std::vector<std::string> arrLearners;
  for (int r = 0; r < lessons.m_nRows; ++r) {
    CLearnerLine& line = mapLines[lessons.Get(r, 0)];
    line.m_strLessons[1] = lessons.IsNull(r, 1) ? "" : lessons.Get(r, 1);
    line.m_strLessons[0] = lessons.IsNull(r, 2) ? "" : lessons.Get(r, 2);
    line.m_nWeekMs = Number(lessons.Get(r, 3));
    arrLearners.push_back(lessons.Get(r, 0));
  }
  const std::string strRecent = std::to_string(2 * kLast);
  const bool bRecent = options.m_bWeekOnly
                           ? conn.Exec(kRecentInWeek, {options.m_strClass, strFrom, strTo, TextArray(arrLearners), strRecent},
                                       &recent)
                           : conn.Exec(kRecentAllTime, {options.m_strClass, TextArray(arrLearners), strRecent}, &recent);
  if (!bRecent ||
      !conn.Exec(MistypedByLearner(options.m_bWeekOnly), MistypedParams(options, strFrom, strTo), &byLearner) ||
      !conn.Exec(MistypedByClass(options.m_bWeekOnly), MistypedParams(options, strFrom, strTo), &byClass)) {
    return fail();
  }
  for (int r = 0; r < recent.m_nRows; ++r) {
    const int nCourse = Number(recent.Get(r, 1)) == 1 ? 1 : 0;
    mapLines[recent.Get(r, 0)].m_arrRecent[nCourse].emplace_back(static_cast<int>(Number(recent.Get(r, 2))),
                                                                 static_cast<int>(Number(recent.Get(r, 3))));
  }
  for (int r = 0; r < byLearner.m_nRows; ++r) {
    std::string& str = mapLines[byLearner.Get(r, 0)].m_strMistyped;
    str += (str.empty() ? "" : " ") + byLearner.Get(r, 1);
  }
  std::string strClassMistyped;
  for (int r = 0; r < byClass.m_nRows; ++r) strClassMistyped += (r ? " " : "") + byClass.Get(r, 0);

  const bool bCsv = options.m_bCsv;
  std::vector<Row> arrRows;
  if (bCsv) {
    arrRows.push_back({"learner", "english_lesson", "wubi_lesson", "week_minutes", "english_speed",
                       "english_accuracy", "english_trend", "wubi_speed", "wubi_accuracy", "wubi_trend", "mistyped"});
  } else {
    arrRows.push_back({"learner", "english lesson", "wubi lesson", "minutes this week", "english speed", "accuracy",
                       "trend", "wubi speed", "accuracy", "trend", "mistyped most"});
  }
  for (const std::string& strLearner : arrLearners) {
    const CLearnerLine& line = mapLines[strLearner];
    const std::string strNone = bCsv ? "" : "-";
    Row row = {strLearner, line.m_strLessons[1].empty() ? strNone : line.m_strLessons[1],
               line.m_strLessons[0].empty() ? strNone : line.m_strLessons[0],
               std::to_string((line.m_nWeekMs + 30000) / 60000)};
    AddCourse(row, line.m_arrRecent[1], bCsv);
    AddCourse(row, line.m_arrRecent[0], bCsv);
    row.push_back(line.m_strMistyped.empty() ? strNone : line.m_strMistyped);
    arrRows.push_back(std::move(row));
  }
  const std::string strWeek = reporttable::IsoDate(nWeekFrom / 86400);
  if (bCsv) {
    // The whole class is the last line, with no learner.
    arrRows.push_back({"", "", "", "", "", "", "", "", "", "", strClassMistyped});
    strOut = reporttable::Table(arrRows, true);
    return true;
  }
  strOut = "class " + options.m_strClass + ", week of " + strWeek + ", " + std::to_string(arrLearners.size()) +
           " learner(s)" + (options.m_bWeekOnly ? ", this week's exercises only" : "") + "\n";
  strOut += reporttable::Table(arrRows, false);
  strOut += "mistyped most by the class: " + (strClassMistyped.empty() ? std::string("-") : strClassMistyped) + "\n";
  return true;
}
