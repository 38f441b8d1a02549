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

// The system path of a user file given by its plain name (a name with a
// folder in it is taken as a path of its own), and of a run-time data file.
std::string UserFilePath(const std::string& strName);
std::string RuntimeFilePath(const std::string& strName);

// Maps a Windows-style relative content path to a real path: backslashes
// become slashes and each component is matched without regard to case.
// A component that matches nothing is kept as written.
std::string ResolveContentPath(const std::string& winPath);

// Reads a whole content file; throws CFileFault (kNotFound, kAccessDenied,
// ...) naming the file as the program wrote it.
std::string ReadContentFile(const std::string& winPath);

}  // namespace filesystem_paths
