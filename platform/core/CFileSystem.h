#pragma once
// Where the program's files live. Content paths are written the Windows way
// (".\Class\Class11.kxt", ".\wb\wb.kxt") and resolved case-insensitively
// against the content directory, so ".\Class" and ".\class" name one folder.
// User files ("TypeName.ini", "*.kxen", "*.kxwb", "icon_menu.bmp") are plain
// names in the working directory.
#include <string>

namespace filesystem_paths {

// The content directory (default: the working directory).
void SetContentDir(const std::string& dir);
const std::string& GetContentDir();

// Maps a Windows-style relative content path to a real path: backslashes
// become slashes and each component is matched without regard to case.
// A component that matches nothing is kept as written.
std::string ResolveContentPath(const std::string& winPath);

// Reads a whole content file; throws CFileFault (kNotFound, kAccessDenied,
// ...) naming the file as the program wrote it.
std::string ReadContentFile(const std::string& winPath);

}  // namespace filesystem_paths
