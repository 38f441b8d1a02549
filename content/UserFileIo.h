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
// old file is then untouched.
bool ReplaceFile(const std::string& strName, const std::string& bytes);

// Moves a damaged file aside to "<name>.damaged", "<name>.damaged1", ...
// Returns false when it could not be moved.
bool KeepDamagedFile(const std::string& strName);

// "打开文件错误" in a message box when a desktop exists, else on stderr.
void ReportOpenError();

}  // namespace user_file_io
