/*
 * Turns the arguments of dactyra-class into a COptions and carries out the init and learner
 * commands on a connection the caller has already opened. ParseArgs comes first and touches no
 * server, so a wrong command line is refused before anything is opened. Each step that can fail
 * returns false with a message in strError, and the text to print goes back in strOut. Learner
 * formats no rows itself: it copies the server's exercises into an in-memory CLearnerStore and
 * lets CProgressReport write from that.
 */
#include "CClassTool.h"

#include "learner/CLearnerStore.h"
#include "learner/class/CClassConnection.h"
#include "learner/class/CClassRows.h"
#include "learner/class/CClassSchema.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

const char* CClassTool::Usage() {
  return "Usage: dactyra-class init CONNINFO [--class NAME] [--learner-role ROLE] [--teacher-role ROLE]\n"
         "       dactyra-class report [--class NAME] [--week] [--date YYYY-MM-DD] [--csv] [--connection CONNINFO]\n"
         "       dactyra-class learner NAME [keys|chars|history] [--course english|wubi] [--class NAME] [--csv]\n"
         "                     [--connection CONNINFO]\n"
         "  init     makes or brings up to date the class server's schema (as a role that may\n"
         "           create roles); with --class also the class and its two login roles, one\n"
         "           for the learners' tutors and one for the teacher\n"
         "  report   one line per learner of the class: lessons reached, minutes this week,\n"
         "           speed, accuracy and trend of the last exercises, characters mistyped most\n"
         "  learner  one learner's history and worst keys, as dactyra-progress shows them\n"
         "  CONNINFO a libpq connection string; - reads it from standard input's first line\n"
         "  --connection  the server (default: class.conf, as the tutor finds it)\n"
         "  --class  the class (default: the one class.conf names)\n"
         "  --week   report: only this week's exercises count\n"
         "  --date   report: a day of the week to report (default today), in UTC\n"
         "  --csv    RFC 4180 CSV with a header line instead of aligned text\n";
}

namespace {

// Course numbers are 1 for English and 0 for Wubi, as in the stored exercises. The match is exact,
// so "English" is refused, and nCourse keeps its value on a refusal.
bool ParseCourse(const std::string& str, int& nCourse) {
  if (str != "english" && str != "wubi") return false;
  nCourse = str == "english" ? 1 : 0;
  return true;
}

}  // namespace

// Works in two stages: options are picked out wherever they stand, then the words left over are
// read as the command and its arguments. So "learner NAME keys --csv" and "--csv learner NAME
// keys" mean the same. A repeated option keeps its last value. After a false return the options
// may be partly filled.
bool CClassTool::ParseArgs(const std::vector<std::string>& arrArgs, COptions& options, std::string& strError) {
  std::vector<std::string> arrPositional;
  // Checks only that another argument follows, not what it looks like, which is what lets
  // "--connection -" through.
  const auto needsValue = [&](std::size_t i) {
    if (i + 1 < arrArgs.size()) return true;
    strError = arrArgs[i] + " needs a value";
    return false;
  };
  for (std::size_t i = 0; i < arrArgs.size(); ++i) {
    const std::string& strArg = arrArgs[i];
    if (strArg == "--help" || strArg == "-h") {
      options.m_bHelp = true;
    } else if (strArg == "--csv") {
      options.m_bCsv = true;
    } else if (strArg == "--week") {
      options.m_bWeekOnly = true;
    } else if (strArg == "--class" || strArg == "--connection" || strArg == "--learner-role" ||
               strArg == "--teacher-role" || strArg == "--date" || strArg == "--course") {
      if (!needsValue(i)) return false;
      // Moves i on to the value, so the loop does not read it again as an option or a command.
      // strArg still refers to the option itself.
      const std::string& strValue = arrArgs[++i];
      if (strArg == "--class") {
        options.m_strClass = strValue;
      } else if (strArg == "--connection") {
        options.m_strConnInfo = strValue;
        options.m_bConnInfoGiven = true;
      } else if (strArg == "--learner-role") {
        options.m_strLearnerRole = strValue;
      } else if (strArg == "--teacher-role") {
        options.m_strTeacherRole = strValue;
      } else if (strArg == "--date") {
        if (!CProgressReport::ParseDateOption(strValue, options.m_nDay, strError)) return false;
        options.m_bDateGiven = true;
      } else if (!ParseCourse(strValue, options.m_nCourse)) {
        strError = "--course takes english or wubi, not '" + strValue + "'";
        return false;
      } else {
        options.m_bCourseGiven = true;
      }
    } else if (strArg.size() > 1 && strArg[0] == '-' && strArg != "-") {
      // Never echoed: a connection string put in the wrong place may hold a password.
      strError = "unknown option (see --help)";
      return false;
    } else {
      arrPositional.push_back(strArg);
    }
  }
  // Help needs no command, so it is answered before the positional words are looked at. A bad
  // option anywhere on the line has already failed by now.
  if (options.m_bHelp) return true;
  if (arrPositional.empty()) {
    strError = "give a command: init, report or learner";
    return false;
  }
  const std::string strCommand = arrPositional[0];
  if (strCommand == "init") {
    options.m_command = Command::kInit;
    // The command word itself counts, so 2 means "init" and one string. With --connection as well
    // there would be two strings to choose from, so that is refused.
    if (arrPositional.size() != 2 || options.m_bConnInfoGiven) {
      strError = "init takes the connection string as its one argument";
      return false;
    }
    options.m_strConnInfo = arrPositional[1];
    options.m_bConnInfoGiven = true;
  } else if (strCommand == "report") {
    options.m_command = Command::kReport;
    if (arrPositional.size() != 1) {
      strError = "report takes no arguments but its options";
      return false;
    }
  } else if (strCommand == "learner") {
    options.m_command = Command::kLearner;
    // Counting the command word, "learner NAME" is 2 and "learner NAME keys" is 3.
    if (arrPositional.size() < 2 || arrPositional.size() > 3 || arrPositional[1].empty()) {
      strError = "learner takes a name and at most one of keys, chars, history";
      return false;
    }
    options.m_strLearner = arrPositional[1];
    if (arrPositional.size() == 3) {
      const std::string& strKind = arrPositional[2];
      options.m_bKindGiven = true;
      if (strKind == "keys") {
        options.m_kind = CProgressReport::Kind::kKeys;
      } else if (strKind == "chars") {
        // All options have been read by now, so the conflict is found whether --course stood
        // before or after the word chars.
        if (options.m_bCourseGiven && options.m_nCourse != 0) {
          strError = "the mistake book (chars) is kept for the Wubi course only";
          return false;
        }
        options.m_kind = CProgressReport::Kind::kChars;
        options.m_nCourse = 0;
        // Marked as given so that Learner does not replace it with the course of the last
        // exercise, which may be English.
        options.m_bCourseGiven = true;
      } else if (strKind == "history") {
        options.m_kind = CProgressReport::Kind::kHistory;
      } else {
        strError = "unknown report '" + strKind + "' (keys, chars or history)";
        return false;
      }
    } else if (options.m_bCsv) {
      strError = "--csv needs one report: keys, chars or history";
      return false;
    }
  } else {
    strError = "unknown command '" + strCommand + "' (init, report or learner)";
    return false;
  }
  return true;
}

// The schema comes first, since the class is added to it. Without a class name the work ends
// there. If adding the class fails, strOut already holds the schema line but the result is false,
// and nothing here takes the upgrade back.
bool CClassTool::Init(CClassConnection& conn, const COptions& options, std::string& strOut, std::string& strError) {
  int nFrom = 0;
  if (!CClassSchema::Upgrade(conn, nFrom, strError)) return false;
  // nFrom is the version Upgrade started from, so equality with kVersion means there was nothing
  // to bring forward.
  strOut = nFrom == CClassSchema::kVersion
               ? "schema version " + std::to_string(nFrom) + " is up to date\n"
               : "schema brought from version " + std::to_string(nFrom) + " to " +
                     std::to_string(CClassSchema::kVersion) + "\n";
  if (options.m_strClass.empty()) return true;
  // Copies, because the options are const. The message below prints the role names as they stand
  // after AddClass, not as they were typed.
  std::string strLearnerRole = options.m_strLearnerRole;
  std::string strTeacherRole = options.m_strTeacherRole;
  if (!CClassSchema::AddClass(conn, options.m_strClass, strLearnerRole, strTeacherRole, strError)) return false;
  strOut += "class " + options.m_strClass + ": the tutors log in as " + strLearnerRole + ", the teacher as " +
            strTeacherRole + "\n(give each a password, or let pg_hba.conf admit them)\n";
  return true;
}

// Fetches the learner's exercises of both courses, settles the course, loads them into a private
// store and reports from there. The server is only read, and the store goes away on return.
bool CClassTool::Learner(CClassConnection& conn, const COptions& options, const CWubiDictionary* pDictionary,
                         const CWubiCodeTable* pTable, std::string& strOut, std::string& strError) {
  std::string strName;
  // The user key is made from the GBK form of the name, so a name that cannot be converted has no
  // key to look for.
  if (!gbk::FromUtf8(options.m_strLearner, strName)) {
    strError = "the learner's name is not one the tutor can write";
    return false;
  }
  const std::string strUser = CUserFolder::UserKey(strName);
  std::vector<std::string> arrIds;
  std::vector<CClassExercise> arrExercises;
  // The ids are fetched first, then the rows for those ids. The second call runs only if the first
  // succeeded, so LastError belongs to the one that failed.
  if (!CClassRows::FetchIds(conn, options.m_strClass, strUser, arrIds) ||
      !CClassRows::Fetch(conn, options.m_strClass, strUser, arrIds, arrExercises)) {
    strError = conn.LastError();
    return false;
  }
  // Must come before front() below, which needs at least one element. A name the class does not
  // know also ends here.
  if (arrExercises.empty()) {
    strError = "no exercises of learner '" + options.m_strLearner + "' in class " + options.m_strClass;
    return false;
  }
  // The course the learner last practised, unless one is asked for.
  const CClassExercise* pLast = &arrExercises.front();
  for (const CClassExercise& ex : arrExercises) {
    // Compares times instead of relying on the order of the rows. Of two exercises with the same
    // time the earlier in the list is kept.
    if (ex.m_rec.m_row.m_nWhen > pLast->m_rec.m_row.m_nWhen) pLast = &ex;
  }
  // Has to be read before the import, because pLast points into arrExercises, which is moved from
  // there.
  const int nCourse = options.m_bCourseGiven ? options.m_nCourse : pLast->m_rec.m_row.m_nCourse;
  // The server's copy in a history of its own, read as dactyra-progress reads a file.
  CLearnerStore store;
  // The vector is handed over by move and must not be used afterwards. A negative result from the
  // import counts as failure.
  if (!store.Open(":memory:", nullptr) || store.ImportExercises(strUser, std::move(arrExercises)) < 0) {
    strError = "the exercises could not be put together";
    return false;
  }
  CProgressReport report;
  report.SetDictionary(pDictionary);
  report.SetCodeTable(pTable);
  CProgressReport::COptions reportOptions;
  // The name as typed, not strUser: CProgressReport::FindUser makes the key from it again and so
  // arrives at the user the exercises were imported under.
  reportOptions.m_strUser = options.m_strLearner;
  reportOptions.m_nCourse = nCourse;
  reportOptions.m_bCsv = options.m_bCsv;
  // Both reports share the same options and differ only in the kind set here.
  const auto write = [&](CProgressReport::Kind kind, std::string& str) {
    reportOptions.m_kind = kind;
    return report.Write(store, reportOptions, str, strError);
  };
  if (options.m_bKindGiven) return write(options.m_kind, strOut);
  std::string strKeys;
  // The keys need a string of their own, because Write clears the one it is given and would wipe
  // the history.
  if (!write(CProgressReport::Kind::kHistory, strOut) || !write(CProgressReport::Kind::kKeys, strKeys)) return false;
  strOut += "\n" + strKeys;
  return true;
}
