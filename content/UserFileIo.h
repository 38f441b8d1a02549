#pragma once
// File steps of the user record, kept apart from the record so each can fail
// on its own without touching the others. Files are named by their plain name
// in the user folder (an absolute path names a folder of its own) and reached
// through CUserFolder, so no symbolic link is followed.
#include <string>

namespace user_file_io {

enum class ReadResult { kRead, kMissing, kFailed };

// Reads up to nMax bytes of a regular file; anything else is kFailed.
ReadResult ReadPrefix(const std::string& strName, std::size_t nMax, std::string& out);

// Writes bytes to a temporary file in the same folder and renames it over
// strName. Returns false (and removes the temporary file) on any failure; the
// old file is then untouched. pnError: the system error, when it gave one.
// While the program runs the sync and the rename wait for the present; a
// failure then is reported by itself (ReportSaveError).
bool ReplaceFile(const std::string& strName, const std::string& bytes, int* pnError = nullptr);

// Moves a damaged file aside to "<name>.damaged", "<name>.damaged1", ...
// Returns false when it could not be moved.
bool KeepDamagedFile(const std::string& strName);

// "打开文件错误" in a message box when a desktop exists, else on stderr.
void ReportOpenError();
// A save of strName that failed with system error nError: on a full disk
// (ENOSPC, EDQUOT) one box after the present names every file that could
// not be saved meanwhile (ReportDiskFull); any other failure is
// ReportOpenError.
void ReportSaveError(const std::string& strName, int nError);
// What could not be saved because the disk is full (GBK: a file name, or
// the history with what that means), named in the one box of the step.
void ReportDiskFull(const std::string& gbkWhat);
bool IsDiskFull(int nError);

}  // namespace user_file_io
