#pragma once
// GBK (code page 936) helpers. Program texts are GBK bytes at run time; they
// become Unicode only inside the font layer.
#include <cstdint>
#include <string>
#include <string_view>

namespace gbk {

// Unicode code point of one GBK character: a single byte (< 0x80, or 0x80 as
// the euro sign) or a two-byte pair. Invalid pairs give 0xFFFD.
char32_t DecodeChar(unsigned nLead, unsigned nTrail);

// Decodes a GBK string to UTF-32. A lead byte followed by an invalid trail
// consumes both bytes and gives 0xFFFD; a lone lead byte at the end gives 0xFFFD.
std::u32string ToUtf32(std::string_view gbkText);
// Decodes the character at gbkText[i] (i < size) and moves i past it, by the
// same rules as ToUtf32; for loops that must not allocate.
char32_t NextChar(std::string_view gbkText, std::size_t& i);
std::string ToUtf8(std::string_view gbkText);

// Encodes UTF-8 to GBK. Returns false when a character has no GBK form
// (the character is then written as '?') or the input is not UTF-8.
bool FromUtf8(std::string_view utf8, std::string& gbkOut);
bool FromUtf8(std::u8string_view utf8, std::string& gbkOut);

// UTF-8 literal to GBK; for the program's own fixed texts, which are known to
// encode. Use it once (e.g. a function-local static), not per keystroke.
std::string Text(std::string_view utf8);
std::string Text(std::u8string_view utf8);  // for u8"..." literals

// Lower-cases ASCII letters, leaving both bytes of every double-byte character alone.
std::string LowerCase(std::string_view gbkText);

// Finds needle in hay where a match starts only on a character boundary.
// Returns std::string::npos when there is none.
std::size_t Find(std::string_view hay, std::string_view needle, std::size_t nFrom = 0);

// True when byte b starts a double-byte character.
inline bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
// True when byte b can follow a lead byte as the second byte of a character.
inline bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }
// True when bytes a, b make one double-byte character.
inline bool IsPair(unsigned char a, unsigned char b) { return IsLeadByte(a) && IsTrailByte(b); }

}  // namespace gbk
