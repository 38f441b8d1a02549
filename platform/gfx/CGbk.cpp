/*
 * Converts between GBK bytes and Unicode through two lookup tables, and lower-cases and searches
 * GBK text without splitting double-byte characters. Decoding runs from ToUtf8 through ToUtf32 and
 * NextChar to DecodeChar; encoding runs from Text through FromUtf8 to ReadUtf8 and EncodeChar,
 * with '?' in place of what fails. No state is kept between calls: a position is a byte offset
 * held by the caller.
 */
#include "CGbk.h"


namespace gbk::detail {
extern const std::uint16_t kGbkToUnicode[0x10000];
extern const std::uint16_t kUnicodeToGbk[0x10000];
}

namespace gbk {

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads one UTF-8 sequence at s[i]; advances i. Returns false (and skips one
// byte) on malformed input.
bool ReadUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
  auto b0 = static_cast<unsigned char>(s[i]);
  int nMore = 0;
  // Smallest code point that needs this sequence length; a lower result is an overlong form and is
  // refused at the end.
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    ++i;
    return true;
  }
  if ((b0 & 0xE0) == 0xC0) {
    nMore = 1;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    nMore = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    nMore = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++i;
    return false;
  }
  if (i + nMore >= s.size()) {
    ++i;
    return false;
  }
  for (int k = 1; k <= nMore; ++k) {
    auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    // Each continuation byte adds six bits: E5 AE 8B goes 0x5, 0x16E, 0x5B8B.
    cp = (cp << 6) | (b & 0x3F);
  }
  // From here the whole sequence is consumed even if its value is refused, so an encoded surrogate
  // costs FromUtf8 one '?', not three.
  i += nMore + 1;
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  return true;
}

// GBK bytes (lead << 8 | trail, or a single byte) of a character; false when
// it has none.
bool EncodeChar(char32_t cp, std::uint16_t& nCode) {
  // The table covers 16-bit code points only, so this test also keeps the index in range.
  if (cp > 0xFFFF) return false;
  nCode = detail::kUnicodeToGbk[cp];
  return nCode != 0xFFFF;
}

}  // namespace

char32_t DecodeChar(unsigned nLead, unsigned nTrail) {
  // Single bytes index the table directly; pairs start at 0x8100, so the two ranges can't collide.
  if (nLead <= 0x80) return detail::kGbkToUnicode[nLead];
  if (nLead > 0xFE) return 0xFFFD;
  return detail::kGbkToUnicode[((nLead & 0xFF) << 8) | (nTrail & 0xFF)];
}

char32_t NextChar(std::string_view gbkText, std::size_t& i) {
  auto b = static_cast<unsigned char>(gbkText[i]);
  if (!IsLeadByte(b)) {
    ++i;
    return DecodeChar(b, 0);
  }
  // A lead byte at the very end has no trail to read; i still advances, so callers' loops
  // terminate.
  if (i + 1 >= gbkText.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = DecodeChar(b, static_cast<unsigned char>(gbkText[i + 1]));
  i += 2;
  return cp;
}

std::u32string ToUtf32(std::string_view gbkText) {
  std::u32string out;
  // Every character takes at least one byte, so the byte count is an upper bound and the string
  // never regrows.
  out.reserve(gbkText.size());
  for (std::size_t i = 0; i < gbkText.size();) out += NextChar(gbkText, i);
  return out;
}

std::string ToUtf8(std::string_view gbkText) {
  std::string out;
  out.reserve(gbkText.size() * 3 / 2);
  for (char32_t cp : ToUtf32(gbkText)) AppendUtf8(out, cp);
  return out;
}

bool FromUtf8(std::string_view utf8, std::string& gbkOut) {
  // The output is cleared before the input is read, so utf8 must not view gbkOut's own buffer.
  gbkOut.clear();
  gbkOut.reserve(utf8.size());
  bool bAll = true;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    if (!ReadUtf8(utf8, i, cp)) {
      gbkOut += '?';
      bAll = false;
      continue;
    }
    std::uint16_t nCode = 0;
    if (!EncodeChar(cp, nCode)) {
      gbkOut += '?';
      bAll = false;
    } else if (nCode < 0x100) {
      gbkOut += static_cast<char>(nCode);
    } else {
      gbkOut += static_cast<char>(nCode >> 8);
      gbkOut += static_cast<char>(nCode & 0xFF);
    }
  }
  return bAll;
}

namespace {
std::string_view AsChars(std::u8string_view s) { return {reinterpret_cast<const char*>(s.data()), s.size()}; }
}  // namespace

bool FromUtf8(std::u8string_view utf8, std::string& gbkOut) { return FromUtf8(AsChars(utf8), gbkOut); }

std::string Text(std::u8string_view utf8) { return Text(AsChars(utf8)); }

std::string Text(std::string_view utf8) {
  std::string out;
  // The result is dropped: a character that can't be encoded shows up only as '?'.
  FromUtf8(utf8, out);
  return out;
}

std::string LowerCase(std::string_view gbkText) {
  std::string out(gbkText);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto b = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(b)) {
      ++i;  // the trail byte may look like an ASCII letter
    } else if (b >= 'A' && b <= 'Z') {
      out[i] = static_cast<char>(b - 'A' + 'a');
    }
  }
  return out;
}

std::size_t Find(std::string_view hay, std::string_view needle, std::size_t nFrom) {
  if (nFrom > hay.size()) return std::string::npos;
  std::size_t i = 0;
  // Walk character by character from the start: only that tells boundaries apart.
  while (i < nFrom) i += IsLeadByte(static_cast<unsigned char>(hay[i])) ? 2 : 1;
  // Stepping by whole characters keeps 'A' (0x41) from matching the trail byte of the pair 81 41.
  // An empty needle matches at the first boundary at or after nFrom, even the end of hay.
  for (; i <= hay.size(); i += (i < hay.size() && IsLeadByte(static_cast<unsigned char>(hay[i]))) ? 2 : 1) {
    if (hay.size() - i < needle.size()) break;
    if (hay.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string::npos;
}

}  // namespace gbk
