#pragma once
// Reading the program's content files in the content tool: an enciphered
// content file, or the UTF-8 source one is written from.
#include <ostream>
#include <string>
#include <string_view>

namespace content_files {

// The whole file at path, as bytes.
bool ReadWholeFile(const std::string& path, std::string& out);

// The GBK text of a content file (.kxt, deciphered with the program's key),
// or of a UTF-8 source (.txt); a file that cannot be read or converted is
// named on err.
bool ReadText(const std::string& path, std::string& gbkText, std::ostream& err);

// Puts bytes at path whole or not at all: they are written to path.part,
// made afresh (a file or link already there is refused, never followed),
// synced and renamed over path. A path that exists and is not a regular file
// (a device, a folder, a pipe, a link) is refused too, since the rename would
// put the file in its place. A replaced file keeps its permissions. False
// with strError ("cannot write PATH: why") when nothing was written.
bool WriteWhole(const std::string& path, std::string_view bytes, std::string& strError);

// GBK text for a terminal: UTF-8, with the program's private-use radicals
// written as Unicode writes them or by their names ("龶", "革字底").
std::string ToTerminal(const std::string& gbkText);

}  // namespace content_files
