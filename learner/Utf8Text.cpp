/*
 * Turns UTF-8 bytes into code points and back. Decode checks every sequence as it goes and stops
 * at the first bad one, while Encode hands each code point to Append, which cannot fail and puts
 * U+FFFD for what UTF-8 may not carry.
 */
#include "Utf8Text.h"

namespace utf8text {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

bool Decode(std::string_view bytes, std::u32string& out) {
  out.clear();
  out.reserve(bytes.size());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int nMore = 0;
    char32_t cp = 0;
    char32_t nMin = 0;
    // C0 and C1 could start only overlong forms, and F5 and above only values past U+10FFFF, so
    // neither is taken as a lead byte; a stray continuation byte fails here too.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      nMore = 1;
      cp = b0 & 0x1F;
      nMin = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      nMore = 2;
      cp = b0 & 0x0F;
      nMin = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      nMore = 3;
      cp = b0 & 0x07;
      nMin = 0x10000;
    } else {
      return false;
    }
    // A lead byte needs nMore bytes after it: with nMore 2 at least 3 must be left, or the
    // sequence is cut off.
    if (n - i <= static_cast<std::size_t>(nMore)) return false;
    for (int k = 1; k <= nMore; ++k) {
      const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if (!IsContinuation(b)) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // E4 B8 AD gives 4, 0x138, then 0x4E2D. E0 80 80 gives 0, below nMin 0x800, and is refused as
    // overlong.
    if (cp < nMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<std::size_t>(nMore) + 1;
  }
  return true;
}

void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char32_t cp : text) Append(out, cp);
  return out;
}

}  // namespace utf8text
