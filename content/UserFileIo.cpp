#include "UserFileIo.h"

#include <cerrno>
#include <cstdio>

#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

namespace user_file_io {

ReadResult ReadPrefix(const std::string& strFile, std::size_t nMax, std::string& out) {
  out.clear();
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return ReadResult::kFailed;
  CUserFolder folder(strDir);
  // While the program runs, a save may still wait for the present; what it
  // wrote is what the file holds for the program.
  const CUserFolder::Pending pending = CDesktop::Exists() ? CUserFolder::Pending::kRead : CUserFolder::Pending::kIgnore;
  switch (folder.Read(strName, nMax, out, pending)) {
    case CUserFolder::ReadResult::kRead:
      return ReadResult::kRead;
    case CUserFolder::ReadResult::kMissing:
      return ReadResult::kMissing;
    case CUserFolder::ReadResult::kFailed:
      break;
  }
  return ReadResult::kFailed;
}

bool ReplaceFile(const std::string& strFile, const std::string& bytes, int* pnError) {
  if (pnError) *pnError = 0;
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return false;
  // An fsync may wait for everything the file system has to write, seconds
  // on a busy disk, so while the program runs the new file is synced and
  // renamed into place once the screen shows what the save belonged to;
  // until then the program reads it from its temporary file.
  const bool bLater = CDesktop::Exists();
  CUserFolder folder(strDir);
  if (!folder.Replace(strName, bytes, bLater ? CUserFolder::Sync::kLater : CUserFolder::Sync::kNow)) {
    if (pnError) *pnError = folder.LastError();
    return false;
  }
  if (bLater) {
    CDesktop::Get().RunAfterPresent([strDir, strName] {
      CUserFolder later(strDir);
      if (!later.SyncFile(strName)) ReportSaveError(strName, later.LastError());
    });
  }
  return true;
}

bool KeepDamagedFile(const std::string& strFile) {
  std::string strDir, strName;
  if (!filesystem_paths::LocateUserFile(strFile, strDir, strName)) return false;
  CUserFolder folder(strDir);
  for (int i = 0; i < 1000; ++i) {
    const std::string strAside = strName + ".damaged" + (i == 0 ? std::string() : std::to_string(i));
    if (folder.Exists(strAside)) continue;
    return folder.MoveAside(strName, strAside);
  }
  return false;
}

void ReportOpenError() {
  static const char8_t kText[] = u8"打开文件错误";
  const std::string strUtf8(reinterpret_cast<const char*>(kText));
  if (CDesktop::Exists()) {
    static const std::string strGbk = gbk::Text(strUtf8);
    CDesktop::Get().ShowMessageBox(strGbk);
  } else {
    std::fprintf(stderr, "%s\n", strUtf8.c_str());
  }
}

bool IsDiskFull(int nError) { return nError == ENOSPC || nError == EDQUOT; }

void ReportSaveError(const std::string& strFile, int nError) {
  if (!IsDiskFull(nError)) {
    ReportOpenError();
    return;
  }
  const std::size_t nSlash = strFile.find_last_of('/');
  ReportDiskFull(nSlash == std::string::npos ? strFile : strFile.substr(nSlash + 1));
}

void ReportDiskFull(const std::string& gbkWhat) {
  static const char8_t kText[] = u8"磁盘空间已满，%1 没能保存。请腾出一些空间。";
  const std::string strUtf8(reinterpret_cast<const char*>(kText));
  if (CDesktop::Exists()) {
    CDesktop::Get().ShowMessageBoxAfterPresent(gbk::Text(strUtf8), gbkWhat);
  } else {
    std::string strLine = strUtf8;
    strLine.replace(strLine.find("%1"), 2, gbk::ToUtf8(gbkWhat));
    std::fprintf(stderr, "%s\n", strLine.c_str());
  }
}

}  // namespace user_file_io
