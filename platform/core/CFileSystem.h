#pragma once
// The file layer: where the program's files live and how the program's names
// reach the system. Content paths are written the Windows way
// (".\Class\Class11.kxt", ".\wb\wb.kxt") and resolved case-insensitively
// against the content folder, so ".\Class" and ".\class" name one folder.
// User files ("TypeName.ini", "*.kxen", "*.kxwb") are plain names in the user
// folder; other run-time data ("icon_menu.bmp") plain names in the run-time
// data folder. The folders are chosen once at start-up (CFileLocations).
#include <string>

#include "CFileLocations.h"

namespace filesystem_paths {

// The folders in use (default: all the working folder). The runner sets them
// once at start-up; tests point single folders elsewhere.
void SetLocations(const CFileLocations& locations);
const CFileLocations& GetLocations();
void SetContentDir(const std::string& dir);
const std::string& GetContentDir();
void SetUserDir(const std::string& dir);

// The system's name for a name of the program's: its GBK characters as
// UTF-8. Bytes that are no GBK character are kept as they are.
std::string SystemName(const std::string& gbkName);

// The folder and the plain name of a user file: a plain name is in the user
// folder, an absolute path names a folder of its own (tools and tests use
// that). False for a name with a folder in it that is not absolute: the
// program's own names are plain.
bool LocateUserFile(const std::string& strFile, std::string& strDir, std::string& strName);
// The system path of a run-time data file given by its plain name.
std::string RuntimeFilePath(const std::string& strName);

// Maps a Windows-style relative content path to a real path: backslashes
// become slashes and each component is matched without regard to case.
// A component that matches nothing is kept as written.
std::string ResolveContentPath(const std::string& winPath);

// Reads a whole content file; throws CFileFault (kNotFound, kAccessDenied,
// ...) naming the file as the program wrote it. A folder, a pipe or anything
// else that is not a regular file is kAccessDenied.
std::string ReadContentFile(const std::string& winPath);

}  // namespace filesystem_paths
