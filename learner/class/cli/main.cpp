// dactyra-class: the class server's schema and roles for the administrator,
// the class's report and one learner's history for the teacher.
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "CClassReport.h"
#include "CClassTool.h"
#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CWubiDictionary.h"
#include "learner/LearnerDays.h"
#include "learner/class/CClassConfig.h"
#include "learner/class/CClassConnection.h"
#include "learner/class/CConnInfo.h"
#include "learner/class/CPqLibrary.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileLocations.h"
#include "platform/core/CFileSystem.h"

namespace {

constexpr int kConnectTimeoutMs = 10000;
// The teacher's report reads a school year of a class.
constexpr int kReportTimeoutMs = 120000;

// Status 1 stands for a failure while running; a wrong command line ends with 2 instead, straight
// from main.
int Fail(const std::string& strMessage) {
  std::fprintf(stderr, "dactyra-class: %s\n", strMessage.c_str());
  return 1;
}

// The connection string given on the command line ("-": standard input's first line).
bool GivenConnInfo(const CClassTool::COptions& options, std::string& strConnInfo, std::string& strError) {
  strConnInfo = options.m_strConnInfo;
  // The line read replaces the "-". An empty first line still counts as read here and is left to
  // the later parsing; only input with nothing to read fails.
  if (strConnInfo == "-" && !std::getline(std::cin, strConnInfo)) {
    strError = "no connection string on standard input";
    return false;
  }
  return true;
}

// The connection and class of report and learner: the command line's, else class.conf's.
bool FindSettings(const CClassTool::COptions& options, const CFileLocations& locations, CClassConfig& config,
                  std::string& strError) {
  // With --connection class.conf is not consulted at all, so the class has to come from --class
  // too.
  if (options.m_bConnInfoGiven) {
    std::string strConnInfo;
    if (!GivenConnInfo(options, strConnInfo, strError)) return false;
    if (options.m_strClass.empty()) {
      strError = "name the class with --class";
      return false;
    }
    config = CClassConfig::Given(strConnInfo, options.m_strClass);
  } else {
    config = CClassConfig::Find(locations);
    // Only the state without any settings gets this hint. Other states that are not ready fall
    // through to the check at the end, which gives the config's own description of the problem.
    if (config.GetState() == CClassConfig::State::kNone) {
      strError = "no class server: give --connection, or write class.conf (see dactyra-class(1))";
      return false;
    }
    // --class replaces the class but keeps the connection from class.conf. It is done only for a
    // ready config, so that a problem in the settings is still reported below and not overwritten.
    if (!options.m_strClass.empty() && config.IsReady()) {
      config = CClassConfig::Given(config.GetConnInfo(), options.m_strClass);
    }
  }
  if (!config.IsReady()) {
    strError = config.GetProblem();
    return false;
  }
  return true;
}

// Today on this machine's clock, as the learners' weeks are counted on theirs.
std::int64_t Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  // tm_gmtoff is the number of seconds east of UTC. At 23:30 UTC with an offset of 28800 (8 hours)
  // the sum falls at 07:30 of the next day, and DayOf gives that local day. If the local time
  // cannot be had, the UTC day is used.
  const long nOffset = ::localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0;
  return DayOf(static_cast<std::int64_t>(now) + nOffset);
}

CWubiCodeTable ReadCodeTable() {
  // A code table that cannot be read does not end the run: a default-built one takes its place.
  // Only CFileFault is caught, so other exceptions pass on.
  try {
    return CWubiCodeTable(content::ReadContentText(".\\wb\\wb.kxt"));
  } catch (const CFileFault&) {
    return CWubiCodeTable();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program's name, and copes with an argc of 0, where there is not even that to skip.
  const std::vector<std::string> arrArgs(argv + (argc > 0 ? 1 : 0), argv + argc);
  CClassTool::COptions options;
  std::string strError;
  if (!CClassTool::ParseArgs(arrArgs, options, strError)) {
    std::fprintf(stderr, "dactyra-class: %s\n%s", strError.c_str(), CClassTool::Usage());
    return 2;
  }
  if (options.m_bHelp) {
    std::fputs(CClassTool::Usage(), stdout);
    return 0;
  }
  const CFileLocations locations = CFileLocations::Choose(CFileLocations::InputsOfProcess({}, {}));
  filesystem_paths::SetLocations(locations);
  // Comes after the help and the argument errors, so those work on a machine without the
  // PostgreSQL client library.
  const CPqLibrary* pPq = CPqLibrary::Get();
  if (pPq == nullptr) return Fail(CPqLibrary::Problem());
  CClassConfig config;
  std::string strConnInfo;
  // init takes its string from the command line alone and reads no class.conf, so config stays as
  // default-built.
  if (options.m_command == CClassTool::Command::kInit) {
    if (!GivenConnInfo(options, strConnInfo, strError)) return Fail(strError);
  } else {
    if (!FindSettings(options, locations, config, strError)) return Fail(strError);
    strConnInfo = config.GetConnInfo();
    // Written back because the report and learner commands take the class from the options, where
    // it may still be empty if class.conf supplied it.
    options.m_strClass = config.GetClass();
  }
  CConnInfo info;
  if (!info.Parse(*pPq, strConnInfo, strError)) return Fail(strError);
  // A password in a file others may read is refused; one on the command line is the caller's own.
  if (config.IsReady() && !config.CheckSecrets(info.HasSecret())) return Fail(config.GetProblem());

  CClassConnection conn(*pPq);
  // The message uses Describe() and not the connection string, which may hold a password.
  if (!conn.Open(info, kConnectTimeoutMs)) return Fail("cannot connect to " + info.Describe() + ": " + conn.LastError());
  std::string strOut;
  bool bOk = false;
  switch (options.m_command) {
    case CClassTool::Command::kInit: bOk = CClassTool::Init(conn, options, strOut, strError); break;
    case CClassTool::Command::kReport: {
      CClassReport::COptions report;
      report.m_strClass = options.m_strClass;
      // The flag decides, not the value of m_nDay, since 0 is also its default.
      report.m_nDay = options.m_bDateGiven ? options.m_nDay : Today();
      report.m_bWeekOnly = options.m_bWeekOnly;
      report.m_bCsv = options.m_bCsv;
      // Needs the connection to be open already. Only the two reading commands set this limit;
      // init runs without it.
      conn.SetStatementTimeout(kReportTimeoutMs);
      bOk = CClassReport::Write(conn, report, strOut, strError);
      break;
    }
    case CClassTool::Command::kLearner: {
      CWubiDictionary dictionary;
      dictionary.Load(CFileLocations::Join(locations.GetContentDir(), std::string("wb/") + CWubiDictionary::kFileName));
      const CWubiCodeTable table = ReadCodeTable();
      conn.SetStatementTimeout(kReportTimeoutMs);
      bOk = CClassTool::Learner(conn, options, &dictionary, &table, strOut, strError);
      break;
    }
  }
  // On failure strOut is dropped, even if a command had filled part of it.
  if (!bOk) return Fail(strError);
  std::fwrite(strOut.data(), 1, strOut.size(), stdout);
  // Output is buffered, so a full disk or a closed pipe may show only at the flush. Both the flush
  // and the stream's error flag must be clear for status 0.
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
