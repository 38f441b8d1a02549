/*
 * Builds the short text in which a key other than a letter is practised, out of vocabulary words
 * and a number. Number draws a number around a wanted digit, and a caller can hand it to Token,
 * which picks the shape by the kind of key: digits first, then paired brackets, then marks, with
 * two joined words as the fallback. No state is kept between calls.
 */
#include "CKeyInPlace.h"

#include <cstring>

#include "CSeededRandom.h"

namespace {

bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// The closing half of a key that comes in pairs.
char Partner(char chKey) {
  // Openers stand at even indexes with their closer after them: ')' is at index 3, so p[-1] gives
  // '('. strchr also finds the terminating zero, hence the test for chKey 0 below.
  static const char kPairs[] = "[](){}<>";
  const char* p = std::strchr(kPairs, chKey);
  if (p == nullptr || chKey == 0) return 0;
  const std::ptrdiff_t n = p - kPairs;
  return n % 2 == 0 ? p[1] : p[-1];
}

std::string Join(std::string_view a, char chKey, std::string_view b) {
  std::string str(a);
  str += chKey;
  str += b;
  return str;
}

}  // namespace

bool CKeyInPlace::IsInPlace(char chKey) { return chKey > ' ' && chKey < 0x7F && chKey != '\'' && !IsLetter(chKey); }

std::string CKeyInPlace::Token(char chKey, std::string_view strWord, std::string_view strOther,
                               std::string_view strNumber) {
  const std::string_view strCount = strNumber.empty() ? strWord : strNumber;
  if (chKey >= '0' && chKey <= '9') return std::string(strNumber);
  if (const char chPartner = Partner(chKey); chPartner != 0) {
    const bool bOpens = std::strchr("[({<", chKey) != nullptr;
    const char chOpen = bOpens ? chKey : chPartner;
    const char chClose = bOpens ? chPartner : chKey;
    return chOpen + std::string(strWord) + chClose;
  }
  switch (chKey) {
    case ',': case '.': case ';': case ':': case '!': case '?':
      return std::string(strWord) + chKey;
    case '"': case '`':
      return chKey + std::string(strWord) + chKey;
    case '#': case '$': case '~':
      return chKey + std::string(chKey == '~' ? strWord : strCount);
    case '%':
      return std::string(strCount) + chKey;
    case '=': case '+': case '*': case '^':
      return Join(strWord, chKey, strCount);
    default:  // - / \ & | _ @
      return Join(strWord, chKey, strOther);
  }
}

std::string CKeyInPlace::Number(char chDigit, std::string_view strDigits, CSeededRandom& rng) {
  const std::size_t nLength = 1 + rng.Below(4);
  std::string str;
  for (std::size_t i = 0; i < nLength; ++i) str += strDigits.empty() ? chDigit : strDigits[rng.Below(strDigits.size())];
  str[rng.Below(nLength)] = chDigit;
  if (str.size() > 1 && str[0] == '0') {
    // A leading zero moves behind a digit that is not one, if there is any.
    const std::size_t nOther = str.find_first_not_of('0');
    // Nothing but zeros becomes a single "0"; otherwise "007" turns into "700", which still holds
    // every digit drawn.
    if (nOther == std::string::npos) return "0";
    std::swap(str[0], str[nOther]);
  }
  return str;
}
