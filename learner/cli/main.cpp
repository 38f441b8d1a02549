// dactyra-progress: a learner's key statistics, mistake book or exercise
// history from progress.db, for teachers and scripts.
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CProgressReport.h"
#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "content/UserList.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CLearnerHistory.h"
#include "learner/CLearnerStore.h"
#include "learner/CPathContent.h"
#include "learner/CWubiDictionary.h"
#include "learner/LearnerDays.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileLocations.h"
#include "platform/core/CFileSystem.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

namespace {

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

// Failures after parsing exit with 1; a command line that makes no sense exits with 2, so scripts
// can tell them apart.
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
  if ((options.m_kind == CProgressReport::Kind::kPractice || options.m_kind == CProgressReport::Kind::kPath) &&
      !options.m_bDateGiven) {
    options.m_nDay = DayOf(static_cast<std::int64_t>(std::time(nullptr)));
  }
  // The goal's days are the learner's own, in the system's time zone.
  if (options.m_kind == CProgressReport::Kind::kGoal && !options.m_bDateGiven) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const long nOffset = ::localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0;
    options.m_nDay = LocalDayOf(static_cast<std::int64_t>(now), nOffset);
  }
  // The folders exactly as the tutor itself chooses them from this command line.
  const CFileLocations locations = CFileLocations::Choose(CFileLocations::InputsOfProcess({}, options.m_strData));
  if (!locations.IsUserDirKnown()) return Fail(locations.UnknownUserDirReason());
  filesystem_paths::SetLocations(locations);
  const std::string strDb = CFileLocations::Join(locations.GetUserDir(), CLearnerHistory::kFileName);
  // Reached as the tutor reaches it: in the folder, never through a link.
  CUserFolder folder(locations.GetUserDir());
  if (!folder.Exists(CLearnerHistory::kFileName)) return Fail("no progress database at " + strDb);
  const std::string strPath = folder.PathOf(CLearnerHistory::kFileName);
  if (folder.SizeOf(CLearnerHistory::kFileName) < 0 || strPath.empty()) return Fail(strDb + " is not a plain file");
  // A read leaves nothing behind. A file with no pages waiting in its
  // write-ahead log (no program writing it), or in a folder that cannot be
  // written, is read as it stands, without the lock files SQLite would
  // otherwise make beside it; one being written is read with them.
  const std::string strLog = std::string(CLearnerHistory::kFileName) + "-wal";
  const bool bImmutable = !folder.IsWritable() || folder.SizeOf(strLog) <= 0;
  CLearnerStore store;
  if (!store.OpenForReading(strPath, &strError, bImmutable)) return Fail("cannot read " + strDb + ": " + strError);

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
  std::optional<CAdaptivePath> wubiPath;
  if (options.m_kind == CProgressReport::Kind::kPath && options.m_nCourse == 0) {
    std::string strReason;
    wubiPath = pathcontent::WubiPath(nullptr, strReason);
    if (!wubiPath) return Fail("the Wubi path's content cannot be read: " + gbk::ToUtf8(strReason));
    report.SetWubiPath(&*wubiPath);
  }
  const auto toStdout = [](std::string_view str) { std::fwrite(str.data(), 1, str.size(), stdout); };
  if (!report.Write(store, options, toStdout, strError)) {
    std::fflush(stdout);
    return Fail(strError + " in " + strDb);
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
