/*
 * Reads the command line of dactyra-progress and turns one learner's stored history into aligned
 * text or CSV. ParseArgs fills a COptions, then Write finds the user in the store, picks the
 * report by its kind and hands the text to a sink, line by line for the history and in one piece
 * for the others. Keys, Chars and History build rows of string cells and leave the layout to the
 * reporttable helpers. Stored names and texts are GBK and become UTF-8 only on the way out. The
 * dictionary and code table may be absent, which leaves cells blank, but a Wubi path report cannot
 * do without its path.
 */
#include "CProgressReport.h"

#include <algorithm>
#include <cstdio>

#include "engines/CWubiCodeTable.h"
#include "learner/CLearnerStore.h"
#include "learner/CAdaptivePractice.h"
#include "learner/CPathContent.h"
#include "learner/CWeakPractice.h"
#include "platform/gfx/PrivateGlyphs.h"
#include "learner/CWubiDictionary.h"
#include "learner/LearnerDays.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"
#include "CRhythmReport.h"
#include "ReportTable.h"

namespace {

using namespace reporttable;

// 1 is English and 0 is Wubi. On any other word nCourse is left alone, so a refused value does not
// disturb the default.
bool ParseCourse(const std::string& str, int& nCourse) {
  if (str == "english") {
    nCourse = 1;
  } else if (str == "wubi") {
    nCourse = 0;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Fixed text: the defaults and limits it names are not taken from the options or constants, so a
// change to one of those has to be made here by hand as well.
const char* CProgressReport::Usage() {
  return "Usage: dactyra-progress [--data DIR] USER keys|chars|history|pairs [--course english|wubi] [--csv]\n"
         "       dactyra-progress [--data DIR] USER goal [--course english|wubi] [--date YYYY-MM-DD] [--days N] [--csv]\n"
         "       dactyra-progress [--data DIR] USER practice english|wubi [--date YYYY-MM-DD] [--seed N]\n"
         "       dactyra-progress [--data DIR] USER path english|wubi [--date YYYY-MM-DD] [--seed N]\n"
         "  keys     key statistics, worst first: key, presses, errors, error rate,\n"
         "           average time and the key most often typed instead\n"
         "  chars    the Wubi mistake book: character, pinyin, code, full code, wrong, right\n"
         "  history  one line per exercise, oldest first; left early: left before its end\n"
         "           after under 10 seconds or 10 keys, and drawn in no chart\n"
         "  pairs    pairs of keys typed one after the other, those pressed 20 times or more\n"
         "           first, the slowest first: presses, errors, error rate, the second key's\n"
         "           average time, and whether one finger, one hand or two hands type them\n"
         "  goal     the daily goal, today's minutes, the streak of days met, the target\n"
         "           speed and the forecast of the days of practice to it, then the last\n"
         "           days (--days, default 14) with their minutes; --csv: the days alone\n"
         "  practice the text the analysis page's weak-spot practice starts on that day\n"
         "           (default today) after its title line; for Wubi first the characters\n"
         "           due and in the book, and the next day one is due when none is\n"
         "  path     the adaptive path as its page makes the next exercise on that day\n"
         "           (default today): the items unlocked, those this step unlocks, the\n"
         "           focus, the next item to unlock, the target, then the text\n"
         "  --data DIR  the folder of the user files (default: where the tutor keeps them)\n"
         "  --course    english (default for keys, history, pairs and goal) or wubi\n"
         "  --csv       RFC 4180 CSV with a header line instead of aligned text\n"
         "  --date      practice, path: the day, in UTC; goal: the learner's day\n"
         "  --seed      practice, path: the seed of the text (default: the tutor's for the day)\n"
         "USER is the name as typed at log-in, or its user key (the name of its\n"
         "record files). Days and times are UTC, but for goal, whose days are the\n"
         "learner's own in the system's time zone (TZ), as the tutor counts them.\n";
}

// Options are collected first from any position, then the remaining words are read as the user and
// the report. An option that the chosen report does not use, such as --seed with keys, is accepted
// without complaint. The options may be partly filled when the result is false.
bool CProgressReport::ParseArgs(const std::vector<std::string>& arrArgs, COptions& options, std::string& strError) {
  std::vector<std::string> arrPositional;
  for (std::size_t i = 0; i < arrArgs.size(); ++i) {
    const std::string& strArg = arrArgs[i];
    if (strArg == "--help" || strArg == "-h") {
      options.m_bHelp = true;
    } else if (strArg == "--csv") {
      options.m_bCsv = true;
    } else if (strArg == "--date" || strArg == "--seed" || strArg == "--days") {
      if (i + 1 >= arrArgs.size()) {
        strError = strArg + " needs a value";
        return false;
      }
      // Takes the next argument as the value whatever it looks like, and moves i past it.
      const std::string& strValue = arrArgs[++i];
      if (strArg == "--date") {
        if (!ParseDateOption(strValue, options.m_nDay, strError)) return false;
        options.m_bDateGiven = true;
      } else if (strArg == "--days") {
        // At most four digits reach stoi, so it can neither throw nor overflow. Anything else
        // becomes 0, which the range check below refuses, so "abc", "-5" and "0" all get the same
        // message, while "0012" counts as 12.
        const bool bDigits = !strValue.empty() && strValue.size() <= 4 &&
                             strValue.find_first_not_of("0123456789") == std::string::npos;
        options.m_nDays = bDigits ? std::stoi(strValue) : 0;
        if (options.m_nDays < 1 || options.m_nDays > kMaxDays) {
          strError = "--days takes a number from 1 to " + std::to_string(kMaxDays) + ", not '" + strValue + "'";
          return false;
        }
      } else {
        // Nineteen digits are at most 9999999999999999999, which is below the 64-bit limit of
        // 18446744073709551615, so stoull cannot overflow. The digit test also keeps out "-1",
        // which stoull would accept and wrap round to a huge number.
        if (strValue.empty() || strValue.size() > 19 || strValue.find_first_not_of("0123456789") != std::string::npos) {
          strError = "--seed takes a number, not '" + strValue + "'";
          return false;
        }
        options.m_nSeed = std::stoull(strValue);
        options.m_bSeedGiven = true;
      }
    } else if (strArg == "--data" || strArg == "--course") {
      if (i + 1 >= arrArgs.size()) {
        strError = strArg + " needs a value";
        return false;
      }
      const std::string& strValue = arrArgs[++i];
      if (strArg == "--data") {
        options.m_strData = strValue;
      } else if (!ParseCourse(strValue, options.m_nCourse)) {
        strError = "--course takes english or wubi, not '" + strValue + "'";
        return false;
      } else {
        options.m_bCourseGiven = true;
      }
    } else if (strArg.size() > 2 && strArg.compare(0, 2, "--") == 0) {
      strError = "unknown option " + strArg;
      return false;
    } else {
      arrPositional.push_back(strArg);
    }
  }
  // Help is answered without a user or a report, but only after every option has passed the checks
  // above.
  if (options.m_bHelp) return true;
  // These two reports name their course as a third word, so they are handled before the test for
  // exactly two words.
  if (arrPositional.size() == 3 && (arrPositional[1] == "practice" || arrPositional[1] == "path")) {
    options.m_strUser = arrPositional[0];
    options.m_kind = arrPositional[1] == "path" ? Kind::kPath : Kind::kPractice;
    // Writes over any --course read earlier: "USER practice wubi --course english" gives Wubi.
    if (!ParseCourse(arrPositional[2], options.m_nCourse)) {
      strError = arrPositional[1] + " takes english or wubi, not '" + arrPositional[2] + "'";
      return false;
    }
    if (options.m_strUser.empty()) {
      strError = "the user name is empty";
      return false;
    }
    return true;
  }
  if (arrPositional.size() != 2) {
    strError = "give a user and one of keys, chars, history, pairs, goal, practice english|wubi or path english|wubi";
    return false;
  }
  options.m_strUser = arrPositional[0];
  const std::string& strKind = arrPositional[1];
  if (strKind == "keys") {
    options.m_kind = Kind::kKeys;
  } else if (strKind == "chars") {
    options.m_kind = Kind::kChars;
    // Only a course that was asked for can be in conflict. Without --course the default is simply
    // replaced by Wubi below.
    if (options.m_bCourseGiven && options.m_nCourse != 0) {
      strError = "the mistake book (chars) is kept for the Wubi course only";
      return false;
    }
    options.m_nCourse = 0;
  } else if (strKind == "history") {
    options.m_kind = Kind::kHistory;
  } else if (strKind == "pairs") {
    options.m_kind = Kind::kPairs;
  } else if (strKind == "goal") {
    options.m_kind = Kind::kGoal;
  } else {
    strError = "unknown report '" + strKind + "' (keys, chars, history, pairs or goal)";
    return false;
  }
  if (options.m_strUser.empty()) {
    strError = "the user name is empty";
    return false;
  }
  return true;
}

// The qualification matters: inside the class a plain CsvField would name this method and call
// itself without end.
std::string CProgressReport::CsvField(const std::string& strField) { return reporttable::CsvField(strField); }

// Letters are shown as on the keycaps: 'q' gives 'q' - 'a' + 'A' = 'Q'. Space and Enter get names
// because they would not show in a table. The value 0 stands for no key and gives an empty string,
// which callers may replace by a dash.
std::string CProgressReport::KeyName(char chKey) {
  if (chKey == 0) return {};
  if (chKey == ' ') return "Space";
  if (chKey == '\r') return "Enter";
  if (chKey >= 'a' && chKey <= 'z') return std::string(1, static_cast<char>(chKey - 'a' + 'A'));
  return std::string(1, chKey);
}

// Tries the name as typed at log-in first, turned into its user key, and then the text itself as a
// key, so either form finds the user. An empty result means no such user, and also a name that
// cannot be converted to GBK.
std::string CProgressReport::FindUser(const CLearnerStore& store, const std::string& strUtf8Name) {
  std::string strName;
  if (!gbk::FromUtf8(strUtf8Name, strName)) return {};
  const std::string strKey = CUserFolder::UserKey(strName);
  if (store.HasUser(strKey)) return strKey;
  return store.HasUser(strName) ? strName : std::string();
}

// Nothing reaches the sink before the user is found. After that, only a history that breaks off in
// its second pass can return false with some lines already sent, so a caller must not take output
// as proof of success.
bool CProgressReport::Write(const CLearnerStore& store, const COptions& options, const Sink& out,
                            std::string& strError) const {
  const std::string strUser = FindUser(store, options.m_strUser);
  if (strUser.empty()) {
    strError = "no history of user '" + options.m_strUser + "'";
    return false;
  }
  switch (options.m_kind) {
    case Kind::kKeys: out(Keys(store, strUser, options)); break;
    case Kind::kChars: out(Chars(store, strUser, options.m_bCsv)); break;
    case Kind::kPractice: out(Practice(store, strUser, options)); break;
    case Kind::kPath:
      // Path dereferences m_pWubiPath for Wubi without looking, so the null case has to be caught
      // here. The English path is built in place and needs no such check.
      if (options.m_nCourse == 0 && m_pWubiPath == nullptr) {
        strError = "the Wubi path's content (wb/wb_e.kxt, wb/chaifen.kxt, the word sets) could not be read";
        return false;
      }
      out(Path(store, strUser, options));
      break;
    case Kind::kPairs: out(CRhythmReport::Pairs(store, strUser, options.m_nCourse, options.m_bCsv)); break;
    case Kind::kGoal:
      out(CRhythmReport::Goal(store, strUser, options.m_nCourse, options.m_nDay, options.m_nDays, options.m_bCsv));
      break;
    case Kind::kHistory:
      // The one report that writes to the sink itself, since a long history should not have to be
      // gathered into one string first.
      if (!History(store, strUser, options, out)) {
        strError = "the history could not be read to its end";
        return false;
      }
      break;
  }
  return true;
}

bool CProgressReport::Write(const CLearnerStore& store, const COptions& options, std::string& strOut,
                            std::string& strError) const {
  // Starts from an empty string, so earlier contents are lost. The sink appends a copy at once,
  // because the view it receives is good only during the call. On failure the string may hold the
  // first part of a history.
  strOut.clear();
  return Write(store, options, [&strOut](std::string_view str) { strOut += str; }, strError);
}

// Rows stay in the order in which the store gives them. A learner without key statistics gets the
// header alone.
std::string CProgressReport::Keys(const CLearnerStore& store, const std::string& strUser,
                                  const COptions& options) const {
  std::vector<Row> arrRows;
  // The CSV headings carry the units, such as error_percent, because the cells below hold bare
  // numbers; the aligned text puts the % sign in the cell instead.
  if (options.m_bCsv) {
    arrRows.push_back({"key", "presses", "errors", "error_percent", "average_ms", "typed_instead"});
  } else {
    arrRows.push_back({"key", "presses", "errors", "error rate", "average ms", "typed instead"});
  }
  for (const CKeyStat& stat : store.GetKeyStats(strUser, options.m_nCourse)) {
    // ErrorRate is a fraction: 0.125 becomes "12.5", with "%" added only in the aligned text.
    const std::string strRate = Fixed(stat.ErrorRate() * 100.0, 1);
    // A key with no usual replacement shows "-" in the aligned text but an empty cell in CSV,
    // where a dash could be taken for the minus key.
    arrRows.push_back({KeyName(stat.m_chKey), std::to_string(stat.m_nPresses), std::to_string(stat.m_nErrors),
                       options.m_bCsv ? strRate : strRate + "%", Fixed(stat.AverageMs(), 0),
                       options.m_bCsv || stat.m_chTypedInstead != 0 ? KeyName(stat.m_chTypedInstead) : "-"});
  }
  return Table(arrRows, options.m_bCsv);
}

std::string CProgressReport::CodeOf(const std::string& strChar) const {
  // A Chinese character is two bytes in GBK. Any other length has no code to look up, and neither
  // has anything when the table is absent; the cell is then left empty.
  if (m_pTable == nullptr || strChar.size() != 2) return {};
  const std::optional<std::string_view> code =
      m_pTable->LookupCode(static_cast<unsigned char>(strChar[0]), static_cast<unsigned char>(strChar[1]));
  return code ? std::string(*code) : std::string();
}

// Builds the mistake book from the character statistics. The GBK form of the character serves for
// all the lookups, and only the printed cell is converted to UTF-8.
std::string CProgressReport::Chars(const CLearnerStore& store, const std::string& strUser, bool bCsv) const {
  std::vector<Row> arrRows;
  if (bCsv) {
    arrRows.push_back({"char", "pinyin", "code", "full_code", "wrong", "right"});
  } else {
    arrRows.push_back({"char", "pinyin", "code", "full code", "wrong", "right"});
  }
  for (const CCharStat& stat : store.GetCharStats(strUser)) {
    // The book holds what was typed wrong; the page shows it so too.
    if (stat.m_nErrors <= 0) continue;
    // Without a dictionary the pinyin and full code stay blank and the counts are still reported.
    const std::string strPinyin = m_pDictionary ? m_pDictionary->GetPinyin(stat.m_strChar) : std::string();
    const std::string strFull = m_pDictionary ? m_pDictionary->GetFullCode(stat.m_strChar) : std::string();
    arrRows.push_back({gbk::ToUtf8(stat.m_strChar), strPinyin, CodeOf(stat.m_strChar), strFull,
                       std::to_string(stat.m_nErrors), std::to_string(stat.Rights())});
  }
  return Table(arrRows, bCsv);
}

namespace {

// Both forms have 16 columns, in the order in which HistoryFields fills them. A column added here
// must be added there at the same place, or the cells slip under the wrong headings.
Row HistoryHeader(bool bCsv) {
  if (bCsv) {
    return {"ended_utc", "course", "lesson", "exercise", "article", "weak_spot", "duration_ms", "chars", "speed",
            "accuracy", "backspaces", "keystrokes", "choices", "ideal_code_length", "left_early", "text"};
  }
  return {"ended (UTC)", "course", "lesson", "exercise", "article", "seconds", "chars", "speed", "accuracy",
          "backspaces", "keys/s", "code_len", "ideal", "choices", "left early", "text"};
}

// The typists' figures of practice through the input method: keys a
// second, keys per character and the text's ideal, the choices; the other
// exercises count no keys.
void AddTypistsFigures(Row& fields, const CHistoryRow& row) {
  // Four dashes for the four columns, so that the cells after them stay under their headings.
  if (row.m_nKeystrokes <= 0) {
    fields.insert(fields.end(), {"-", "-", "-", "-"});
    return;
  }
  const double dSeconds = static_cast<double>(row.m_nDurationMs) / 1000.0;
  // With 150 keystrokes in 60000 ms this gives 150 / 60.0 = "2.50" keys a second, and with 50
  // characters the next line gives "3.00" keys a character. A duration or count of zero shows "-"
  // and avoids the division.
  fields.push_back(dSeconds > 0 ? Fixed(row.m_nKeystrokes / dSeconds, 2) : "-");
  fields.push_back(row.m_nChars > 0 ? Fixed(static_cast<double>(row.m_nKeystrokes) / row.m_nChars, 2) : "-");
  // The ideal length is stored in hundredths: 285 is shown as "2.85".
  fields.push_back(Fixed(row.m_nIdealLength100 / 100.0, 2));
  fields.push_back(std::to_string(row.m_nChoices));
}

// CSV gets the stored values nearly raw, milliseconds and 0/1 flags included, while the aligned
// text gets figures worked out for reading. Both take the same cleaned title.
Row HistoryFields(const CHistoryRow& row, bool bCsv) {
  const char* pszCourse = row.m_nCourse == 1 ? "english" : "wubi";
  // A negative article number means the exercise had none.
  const std::string strArticle = row.m_nArticle >= 0 ? std::to_string(row.m_nArticle) : "";
  // The learner's own text by its title; control characters a crafted file
  // might hold would reach a terminal, so they go.
  std::string strText = gbk::ToUtf8(row.m_strText);
  // The cast is needed: where char is signed, the UTF-8 bytes of a Chinese title would be
  // negative, hence below 0x20, and would be removed with the control characters. Tabs and line
  // ends go too, which keeps each exercise on one line.
  strText.erase(std::remove_if(strText.begin(), strText.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
                strText.end());
  if (bCsv) {
    return {Utc(row.m_nWhen), pszCourse, std::to_string(row.m_nLesson), std::to_string(row.m_nExercise), strArticle,
            row.m_bWeakSpot ? "1" : "0", std::to_string(row.m_nDurationMs), std::to_string(row.m_nChars),
            std::to_string(row.m_nSpeed), std::to_string(row.m_nAccuracy), std::to_string(row.m_nBackspaces),
            std::to_string(row.m_nKeystrokes), std::to_string(row.m_nChoices),
            Fixed(row.m_nIdealLength100 / 100.0, 2), row.m_bLeftEarly ? "1" : "0", strText};
  }
  // The weak-spot mark wins over the lesson number, and lesson 0 shows as "free". CSV needs no
  // such merging, as it has a column for each.
  const std::string strLesson = row.m_bWeakSpot ? "weak" : row.m_nLesson == 0 ? "free" : std::to_string(row.m_nLesson);
  // Only the first ten cells are set here. The four figures of the typists and the last two cells
  // are appended below, and their order has to match the header.
  Row fields = {Utc(row.m_nWhen), pszCourse, strLesson, std::to_string(row.m_nExercise),
                strArticle.empty() ? "-" : strArticle, Fixed(static_cast<double>(row.m_nDurationMs) / 1000.0, 1),
                std::to_string(row.m_nChars), std::to_string(row.m_nSpeed), std::to_string(row.m_nAccuracy) + "%",
                std::to_string(row.m_nBackspaces)};
  AddTypistsFigures(fields, row);
  fields.push_back(row.m_bLeftEarly ? "yes" : "-");
  fields.push_back(strText.empty() ? "-" : strText);
  return fields;
}

}  // namespace

// Sends each line as it is made, so the memory used does not grow with the number of exercises;
// only the column widths are kept between the passes.
bool CProgressReport::History(const CLearnerStore& store, const std::string& strUser, const COptions& options,
                              const Sink& out) const {
  const bool bCsv = options.m_bCsv;
  const Row header = HistoryHeader(bCsv);
  // Aligned text needs the widths of every column before its first line: a
  // first pass over the rows measures them, the second writes.
  std::vector<std::size_t> arrWidths;
  // The header counts as well, so a column is never narrower than its heading.
  Widen(arrWidths, header);
  // CSV has no widths to measure, so it is written in a single pass.
  if (!bCsv) {
    const bool bMeasured = store.ForEachExercise(strUser, options.m_nCourse, [&](const CHistoryRow& row) {
      Widen(arrWidths, HistoryFields(row, false));
      return true;
    });
    // Stops before the header, so a failure while measuring leaves the output empty.
    if (!bMeasured) return false;
  }
  // Sent before any row is read in the writing pass, so a learner without exercises in this course
  // still gets the header.
  out(bCsv ? CsvLine(header) : TextLine(header, arrWidths));
  return store.ForEachExercise(strUser, options.m_nCourse, [&](const CHistoryRow& row) {
    // Must yield the same cells as in the measuring pass, or a row could be wider than its
    // columns.
    const Row fields = HistoryFields(row, bCsv);
    out(bCsv ? CsvLine(fields) : TextLine(fields, arrWidths));
    return true;
  });
}

// nDay is set only when the whole date is valid, so a caller's earlier value survives a refusal.
bool CProgressReport::ParseDate(const std::string& str, std::int64_t& nDay) {
  // Exactly YYYY-MM-DD: four digits, two, two; no sign, no spaces.
  if (str.size() != 10 || str[4] != '-' || str[7] != '-') return false;
  // After this check the stoi calls below cannot throw. The positions left out, 4 and 7, are the
  // dashes tested above.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (str[i] < '0' || str[i] > '9') return false;
  }
  const int y = std::stoi(str.substr(0, 4));
  const int m = std::stoi(str.substr(5, 2));
  const int d = std::stoi(str.substr(8, 2));
  // The calendar has no year 0.
  if (y < 1 || m < 1 || m > 12 || d < 1) return false;
  // 2024 is a leap year, divisible by 4 and not by 100; 1900 is not, being divisible by 100 but
  // not by 400; 2000 is, being divisible by 400.
  const bool bLeap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is known to be 1 to 12 here, so the index stays inside the table. February gets 28 +
  // 1 days in a leap year: 2024-02-29 passes and 2023-02-29 does not.
  if (d > kDays[m - 1] + (m == 2 && bLeap ? 1 : 0)) return false;
  nDay = DayOfCivil(y, m, d);
  return true;
}

// Shared with CClassTool::ParseArgs, so that both tools refuse a bad date in the same words.
bool CProgressReport::ParseDateOption(const std::string& strValue, std::int64_t& nDay, std::string& strError) {
  if (ParseDate(strValue, nDay)) return true;
  strError = "--date takes a date as YYYY-MM-DD, not '" + strValue + "'";
  return false;
}

namespace {

// GBK as a terminal shows it: UTF-8, a private radical by its name.
std::string Readable(const std::string& gbkText) {
  std::string strOut;
  std::size_t i = 0;
  while (i < gbkText.size()) {
    const std::size_t nFrom = i;
    // NextChar moves i past the character it reads, so the bytes from nFrom up to i are that
    // character; the loop depends on this to come to its end.
    const PrivateGlyph* pGlyph = FindPrivateGlyph(gbk::NextChar(gbkText, i));
    // A glyph that is found but has no name is converted like ordinary text.
    if (pGlyph != nullptr && pGlyph->m_szName != nullptr) {
      strOut += reinterpret_cast<const char*>(pGlyph->m_szName);
    } else {
      strOut += gbk::ToUtf8(std::string_view(gbkText).substr(nFrom, i - nFrom));
    }
  }
  return strOut;
}

// The tutor's line ends are CR LF; a terminal's are LF.
std::string TerminalLines(const std::string& strUtf8) {
  std::string strOut;
  for (std::size_t i = 0; i < strUtf8.size(); ++i) {
    // Drops a CR only when an LF follows at once: "a\r\nb" becomes "a\nb", while a CR on its own
    // stays.
    if (strUtf8[i] == '\r' && i + 1 < strUtf8.size() && strUtf8[i + 1] == '\n') continue;
    strOut += strUtf8[i];
  }
  return strOut;
}

}  // namespace

// Has the plan made for the given day, prints the state of the path line by line, then a blank
// line and the exercise text. Write must have checked the Wubi path before this is called.
std::string CProgressReport::Path(const CLearnerStore& store, const std::string& strUser,
                                  const COptions& options) const {
  const CAdaptivePath english = CAdaptivePath::English();
  // A reference, so the Wubi path is not copied; english is a local of the whole function and
  // outlives it.
  const CAdaptivePath& path = options.m_nCourse == 1 ? english : *m_pWubiPath;
  // Left empty without --seed, which leaves the choice of seed to Make.
  std::optional<std::uint64_t> nSeed;
  if (options.m_bSeedGiven) nSeed = options.m_nSeed;
  const CAdaptivePlan plan =
      CAdaptivePractice::Make(store, strUser, path, pathcontent::EnglishWords(), options.m_nDay, nSeed);
  const CPathEvaluation& eval = plan.m_eval;
  // Lists the items from nFrom up to but not including nTo, each with a space in front. That is
  // why the labels below end at the colon, and an empty range adds nothing.
  auto names = [&](int nFrom, int nTo) {
    std::string str;
    for (int i = nFrom; i < nTo; ++i) str += ' ' + Readable(path.Items()[static_cast<std::size_t>(i)].m_strName);
    return str;
  };
  std::string strOut = "unlocked " + std::to_string(eval.m_nUnlocked) + "/" + std::to_string(path.Items().size()) +
                       ":" + names(0, eval.m_nUnlocked) + "\n";
  // With 8 items unlocked now and 6 before, this names the items at index 6 and 7. Without a gain
  // the line is left out.
  if (eval.m_nUnlocked > eval.m_nUnlockedBefore) strOut += "new:" + names(eval.m_nUnlockedBefore, eval.m_nUnlocked) + "\n";
  if (eval.m_bHasFocus) strOut += "focus: " + Readable(path.MeasureName(eval.m_nFocusMeasure)) + "\n";
  // The test for completeness also protects the index: once all items are unlocked there is none
  // at m_nUnlocked.
  if (!eval.IsComplete(path.Items().size())) strOut += "next:" + names(eval.m_nUnlocked, eval.m_nUnlocked + 1) + "\n";
  strOut += gbk::ToUtf8(CAdaptivePractice::TargetLine(path.Course(), plan.m_nTarget)) + "\n";
  strOut += Readable(plan.m_strTitle) + "\n\n";
  // Names of private glyphs are put in while the text is still GBK, and the line ends are changed
  // afterwards on the UTF-8 result.
  return strOut + TerminalLines(Readable(plan.m_strText));
}

// Prints what the practice page would start with on that day. The same day and the same history
// lead to the same seed, unless --seed sets another.
std::string CProgressReport::Practice(const CLearnerStore& store, const std::string& strUser,
                                      const COptions& options) const {
  const std::uint64_t nSeed = options.m_bSeedGiven ? options.m_nSeed : CWeakPractice::SeedOfDay(options.m_nDay);
  const CWeakPracticePlan plan =
      CWeakPractice::Make(store, strUser, options.m_nCourse, options.m_nDay, nSeed, m_nLessonsDone);
  std::string strOut;
  // The counts of characters due and in the book concern Wubi alone, so an English report begins
  // with the title.
  if (options.m_nCourse != 1) {
    strOut = "due: " + std::to_string(plan.m_nDue) + "\nin book: " + std::to_string(plan.m_nInBook) + "\n";
    // The next day is of interest only when nothing is due now, and kNoDay means there is no such
    // day to print.
    if (plan.m_nDue == 0 && plan.m_nNextDueDay != CWeakPracticePlan::kNoDay) {
      strOut += "next due: " + IsoDate(plan.m_nNextDueDay) + "\n";
    }
  }
  // The title the practice screen shows under the text.
  if (!plan.m_strTitle.empty()) strOut += gbk::ToUtf8(plan.m_strTitle) + "\n";
  // Written even when there is no title, so the text always follows a blank line.
  strOut += "\n";
  // The tutor's line ends are CR LF; a terminal's are LF.
  const std::string strText = gbk::ToUtf8(plan.m_strText);
  for (std::size_t i = 0; i < strText.size(); ++i) {
    // Only the CR of a CR LF pair is skipped; the bound on i + 1 lets a CR at the very end of the
    // text through.
    if (strText[i] == '\r' && i + 1 < strText.size() && strText[i + 1] == '\n') continue;
    strOut += strText[i];
  }
  return strOut;
}
