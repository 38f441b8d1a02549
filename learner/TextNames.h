#pragma once
// Names of the learner's texts: the title offered for a new text, and the
// file name a title becomes. A title comes from the learner or from the
// clipboard, so nothing of it reaches a file name unfiltered: no folder
// separator, no zero byte or control character, no leading dot, nothing a
// file system of another system refuses, and never too long.
#include <cstddef>
#include <string>
#include <string_view>

namespace textnames {

// The most bytes a stem takes on disk (UTF-8), well inside every system's
// limit with ".txt", a " (99)" to tell two texts apart and the save's
// temporary suffix added.
constexpr std::size_t kMaxStemBytes = 96;
constexpr const char* kSuffix = ".txt";

// The first words of a normalised text (UTF-8) as its title: up to six
// words of English, up to a dozen Chinese characters, the first sentence's
// end at the latest. UTF-8.
std::string SuggestTitle(std::string_view utf8, bool bEnglish);

// The stem of the file a title (GBK) is kept under, in GBK: separators
// become "_", the signs other file systems refuse (: * ? " < > |) their
// full-width look-alikes, control characters
// and what GBK cannot write go, spaces and dots come off both ends, and
// it is cut to kMaxStemBytes on disk at a character's boundary. Never
// empty.
std::string SafeStem(std::string_view gbkTitle);

// A name as hexadecimal digits, for the folder's index and the places file,
// whose lines no name can break; FromHex is false on anything else.
std::string ToHex(std::string_view bytes);
bool FromHex(std::string_view hex, std::string& out);

}  // namespace textnames
