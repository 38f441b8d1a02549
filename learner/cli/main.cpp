// dactyra-progress: a learner's key statistics, mistake book or exercise
// history from progress.db, for teachers and scripts.
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CProgressReport.h"
#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "content/UserList.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CLearnerHistory.h"
#include "learner/CLearnerStore.h"
#include "learner/CWubiDictionary.h"
#include "learner/LearnerDays.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileLocations.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string ExecutablePath() {
  char sz[4096];
  const ssize_t n = ::readlink("/proc/self/exe", sz, sizeof sz - 1);
  return n > 0 ? std::string(sz, static_cast<std::size_t>(n)) : std::string();
}

std::string EnvValue(const char* pszName) {
  const char* psz = std::getenv(pszName);
  return psz ? psz : "";
}

// The folders as the tutor itself would choose them from this command line.
CFileLocations Locations(const CProgressReport::COptions& options) {
  CFileLocations::Inputs in;
  in.m_strExecutable = ExecutablePath();
  in.m_strDataOption = options.m_strData;
  in.m_strXdgDataHome = EnvValue("XDG_DATA_HOME");
  in.m_strHome = EnvValue("HOME");
  return CFileLocations::Choose(in);
}

// The tutor's Wubi code table; the report goes on without codes when it is missing.
CWubiCodeTable ReadCodeTable() {
  try {
    return CWubiCodeTable(content::ReadContentText(".\\wb\\wb.kxt"));
  } catch (const CFileFault&) {
    return CWubiCodeTable();
  }
}

// The English lessons the learner's record shows an exercise of, as the
// weak-spot practice page reads them; none when there is no record.
std::uint32_t EnglishLessonsDone(const std::string& strUtf8User) {
  std::string strName;
  if (!gbk::FromUtf8(strUtf8User, strName)) return 0;
  CUserSettings record;
  return record.Read(userlist::MakeUserKey(strName) + ".kxen") ? record.LessonsDone() : 0;
}

int Fail(const std::string& strMessage) {
  std::fprintf(stderr, "dactyra-progress: %s\n", strMessage.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arrArgs(argv + (argc > 0 ? 1 : 0), argv + argc);
  CProgressReport::COptions options;
  std::string strError;
  if (!CProgressReport::ParseArgs(arrArgs, options, strError)) {
    std::fprintf(stderr, "dactyra-progress: %s\n%s", strError.c_str(), CProgressReport::Usage());
    return 2;
  }
  if (options.m_bHelp) {
    std::fputs(CProgressReport::Usage(), stdout);
    return 0;
  }
  if (options.m_kind == CProgressReport::Kind::kPractice && !options.m_bDateGiven) {
    options.m_nDay = DayOf(static_cast<std::int64_t>(std::time(nullptr)));
  }
  const CFileLocations locations = Locations(options);
  filesystem_paths::SetLocations(locations);
  const std::string strDb = CFileLocations::Join(locations.GetUserDir(), CLearnerHistory::kFileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(strDb, ec)) return Fail("no progress database at " + strDb);
  CLearnerStore store;
  if (!store.OpenForReading(strDb, &strError)) return Fail("cannot read " + strDb + ": " + strError);

  CProgressReport report;
  CWubiDictionary dictionary;
  CWubiCodeTable table;
  if (options.m_kind == CProgressReport::Kind::kChars) {
    dictionary.Load(CFileLocations::Join(locations.GetContentDir(), std::string("wb/") + CWubiDictionary::kFileName));
    table = ReadCodeTable();
    report.SetDictionary(&dictionary);
    report.SetCodeTable(&table);
  }
  if (options.m_kind == CProgressReport::Kind::kPractice) report.SetLessonsDone(EnglishLessonsDone(options.m_strUser));
  std::string strOut;
  if (!report.Write(store, options, strOut, strError)) return Fail(strError + " in " + strDb);
  std::fwrite(strOut.data(), 1, strOut.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
