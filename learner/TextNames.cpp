/*
 * Turns a learner's text into a title, and a title into a stem for a file name. SuggestTitle reads
 * UTF-8 and answers in UTF-8, while SafeStem takes and returns GBK, so a suggested title has to be
 * converted between the two. Both work on whole code points, so no cut falls inside a character.
 * ToHex and FromHex write bytes as plain hex digits and read them back.
 */
#include "TextNames.h"

#include "Utf8Text.h"
#include "platform/gfx/CGbk.h"

namespace textnames {

namespace {

constexpr int kTitleWords = 6;
constexpr std::size_t kTitleChineseChars = 12;
constexpr std::size_t kTitleMinChineseChars = 4;
constexpr std::size_t kTitleLatinChars = 40;

bool EndsSentence(char32_t cp) {
  return cp == 0x3002 || cp == 0xFF01 || cp == 0xFF1F || cp == 0xFF1B || cp == 0x2026 || cp == '.' || cp == '!' ||
         cp == '?' || cp == ';';
}

// Punctuation a title neither starts nor ends with.
bool IsTitlePunctuation(char32_t cp) {
  // In ASCII, whatever is not a space, digit or letter counts, control characters included. The
  // ranges below leave out full-width digits and letters, and 0x3007, the Chinese zero, which
  // belongs to a title's text.
  if (cp < 0x80) return cp != ' ' && !(cp >= '0' && cp <= '9') && !(cp >= 'A' && cp <= 'Z') && !(cp >= 'a' && cp <= 'z');
  return (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F && cp != 0x3007) ||
         (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20) || (cp >= 0xFF3B && cp <= 0xFF40) ||
         (cp >= 0xFF5B && cp <= 0xFF65);
}

bool IsSeparator(char32_t cp) { return cp == '/' || cp == '\\'; }

// The signs other systems refuse in a name, as the full-width forms that
// look like them, so the title still reads as the learner wrote it; 0 for
// any other character.
char32_t FullWidthStandIn(char32_t cp) {
  switch (cp) {
    // The full-width forms lie at a fixed distance from ASCII: ':' is 0x3A, and 0x3A + 0xFEE0 is
    // 0xFF1A.
    case ':': case '*': case '?': case '"': case '<': case '>': case '|': return cp + 0xFEE0;
    default: return 0;
  }
}

bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

void TrimPunctuation(std::u32string& s) {
  std::size_t nStart = 0;
  while (nStart < s.size() && (s[nStart] == ' ' || IsTitlePunctuation(s[nStart]))) ++nStart;
  s.erase(0, nStart);
  while (!s.empty() && (s.back() == ' ' || IsTitlePunctuation(s.back()))) s.pop_back();
}

}  // namespace

// Looks at the first line only, so a text that starts with an empty line gets an empty title.
std::string SuggestTitle(std::string_view utf8, bool bEnglish) {
  std::u32string text;
  utf8text::Decode(utf8.substr(0, utf8.find('\n')), text);
  std::u32string title;
  int nWords = 0;
  std::size_t nChinese = 0;
  for (char32_t cp : text) {
    if (title.empty() && (cp == ' ' || IsTitlePunctuation(cp))) continue;
    if (bEnglish) {
      // The sixth space after the title's start ends it, which leaves six words when single spaces
      // part them.
      if (cp == ' ' && ++nWords >= kTitleWords) break;
      if (title.size() >= kTitleLatinChars) break;
    } else if (IsTitlePunctuation(cp)) {
      // A few characters before a comma already make a title.
      if (nChinese >= kTitleMinChineseChars) break;
    } else if (cp >= 0x80 && ++nChinese > kTitleChineseChars) {
      break;
    }
    // Holds in both languages and before any minimum length: a sentence of two characters gives a
    // title of two.
    if (EndsSentence(cp)) break;
    title.push_back(cp);
  }
  // A cut at a limit can leave a space or a comma last.
  TrimPunctuation(title);
  return utf8text::Encode(title);
}

std::string SafeStem(std::string_view gbkTitle) {
  std::u32string kept;
  for (char32_t cp : gbk::ToUtf32(gbkTitle)) {
    if (cp == 0xFFFD) continue;  // a byte GBK does not read
    if (IsControl(cp) || cp == '\t') {
      kept.push_back(' ');
    } else if (IsSeparator(cp)) {
      kept.push_back('_');
    } else if (const char32_t cpStandIn = FullWidthStandIn(cp)) {
      kept.push_back(cpStandIn);
    } else {
      kept.push_back(cp);
    }
  }
  // Spaces as one; none, and no dots, at either end ("." and ".." included).
  std::u32string tidy;
  for (char32_t cp : kept) {
    // An empty tidy counts as ending in a space, which drops leading spaces along with the
    // repeated ones.
    if (cp == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
    tidy.push_back(cp);
  }
  std::size_t nStart = 0;
  while (nStart < tidy.size() && (tidy[nStart] == ' ' || tidy[nStart] == '.')) ++nStart;
  tidy.erase(0, nStart);
  while (!tidy.empty() && (tidy.back() == ' ' || tidy.back() == '.')) tidy.pop_back();

  std::string strStem;
  std::string strDisk;
  std::string strOne;
  std::string gbkOne;
  for (char32_t cp : tidy) {
    strOne.clear();
    utf8text::Append(strOne, cp);
    // The limit is measured in UTF-8 though the stem is returned in GBK: a common Chinese
    // character counts three bytes here and adds two to the stem.
    if (strDisk.size() + strOne.size() > kMaxStemBytes) break;
    if (!gbk::FromUtf8(strOne, gbkOne)) continue;
    strDisk += strOne;
    strStem += gbkOne;
  }
  while (!strStem.empty() && (strStem.back() == ' ' || strStem.back() == '.')) strStem.pop_back();
  // The ends were trimmed once more because the cut may have bared a space or dot; neither byte
  // can be the second half of a GBK character. A title such as "..." has nothing left and gets
  // this name.
  if (strStem.empty()) strStem = gbk::Text(u8"文章");
  return strStem;
}

std::string ToHex(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, since a byte from 0x80 up would give a negative index as a signed char.
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// Accepts just what ToHex writes for at least one byte: "c4" is read, while "C4", an odd length
// and an empty string are refused. After a bad digit, out still holds the bytes before it, so the
// result must be checked first.
bool FromHex(std::string_view hex, std::string& out) {
  out.clear();
  if (hex.empty() || hex.size() % 2 != 0) return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int nHigh = digit(hex[i]);
    const int nLow = digit(hex[i + 1]);
    if (nHigh < 0 || nLow < 0) return false;
    out += static_cast<char>(nHigh * 16 + nLow);
  }
  return true;
}

}  // namespace textnames
