#pragma once
// dactyra-class, the class server's tool: its command line, and the three
// commands run on an open connection (init for the administrator, report
// and learner for the teacher). The connection string comes from the
// command line (init's argument, --connection, "-" for standard input's
// first line, which keeps a password out of the process list) or from
// class.conf, found as the tutor finds it. No message ever quotes the
// string.
#include <cstdint>
#include <string>
#include <vector>

#include "learner/cli/CProgressReport.h"

class CClassConnection;
class CWubiCodeTable;
class CWubiDictionary;

class CClassTool {
 public:
  enum class Command { kInit, kReport, kLearner };

  struct COptions {
    Command m_command = Command::kReport;
    std::string m_strConnInfo;  // given on the command line ("-": read from standard input)
    bool m_bConnInfoGiven = false;
    std::string m_strClass;     // UTF-8; empty: the settings' class
    std::string m_strLearnerRole;
    std::string m_strTeacherRole;
    bool m_bWeekOnly = false;
    bool m_bCsv = false;
    bool m_bDateGiven = false;
    std::int64_t m_nDay = 0;
    std::string m_strLearner;   // UTF-8, as typed at log-in or its user key
    bool m_bKindGiven = false;
    CProgressReport::Kind m_kind = CProgressReport::Kind::kHistory;
    int m_nCourse = 1;
    bool m_bCourseGiven = false;  // else the course of the learner's last exercise
    bool m_bHelp = false;
  };

  static const char* Usage();
  static bool ParseArgs(const std::vector<std::string>& arrArgs, COptions& options, std::string& strError);

  // init: the schema brought up to date, and the class with its two roles
  // when one is named. The lines to print in strOut.
  static bool Init(CClassConnection& conn, const COptions& options, std::string& strOut, std::string& strError);
  // learner: the learner's exercises from the server, reported as
  // dactyra-progress reports a history file (the history, then the worst
  // keys, unless one report is asked for). The tables serve the mistake
  // book (either may be null).
  static bool Learner(CClassConnection& conn, const COptions& options, const CWubiDictionary* pDictionary,
                      const CWubiCodeTable* pTable, std::string& strOut, std::string& strError);
};
