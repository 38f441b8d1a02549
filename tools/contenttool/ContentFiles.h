#pragma once
// Reading the program's content files in the content tool: an enciphered
// content file, or the UTF-8 source one is written from.
#include <ostream>
#include <string>

namespace content_files {

// The whole file at path, as bytes.
bool ReadWholeFile(const std::string& path, std::string& out);

// The GBK text of a content file (.kxt, deciphered with the program's key),
// or of a UTF-8 source (.txt); a file that cannot be read or converted is
// named on err.
bool ReadText(const std::string& path, std::string& gbkText, std::ostream& err);

// GBK text for a terminal: UTF-8, with the program's private-use radicals
// written as Unicode writes them or by their names ("龶", "革字底").
std::string ToTerminal(const std::string& gbkText);

}  // namespace content_files
