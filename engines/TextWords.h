#pragma once
// Splitting a lesson text into the words the typing line lays out.
#include <cstddef>
#include <string>
#include <string_view>

namespace typing {

// A word never holds more bytes than this; a longer run of letters is handed
// out in pieces of at most this many bytes.
constexpr std::size_t kMaxWordBytes = 255;

struct WordEnd {
  std::size_t m_nNext = 0;  // where the next word starts looking
  bool m_bEnded = false;    // the text ran out while collecting this word
};

// True for the bytes a word keeps: 0x0B..0x7F except CR and space. Line
// feeds, tabs, NULs and the bytes of double-byte characters are dropped.
inline bool IsWordByte(unsigned char b) { return b >= 0x0B && b <= 0x7F && b != '\r' && b != ' '; }

// Collects the word of text that begins at or after nStart into word (which
// is cleared first; its capacity is reused). Leading spaces are skipped; a
// space that follows at least one kept byte ends the word and is consumed.
WordEnd NextWord(std::string_view text, std::size_t nStart, std::string& word);

// The index just after the nKept-th kept byte counted from nStart (spaces
// included in the walk), so a word cut in two can resume mid-word.
std::size_t IndexAfterKept(std::string_view text, std::size_t nStart, std::size_t nKept);

}  // namespace typing
