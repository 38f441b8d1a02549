#include "CTextNormaliser.h"

#include <vector>

#include "Utf8Text.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr char32_t kLineFeed = '\n';
constexpr int kHanWeight = 4;

bool IsLatinLetter(char32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xFF21 && cp <= 0xFF3A) ||
         (cp >= 0xFF41 && cp <= 0xFF5A) || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7);
}

bool IsLineBreak(char32_t cp) {
  return cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v' || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
}

bool IsSpace(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

// Characters nobody sees: zero-width spaces and joiners, word joiner,
// byte-order mark, soft hyphen, and every control character.
bool IsInvisible(char32_t cp) {
  return (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF || cp == 0xAD || cp < 0x20 || cp == 0x7F ||
         (cp >= 0x80 && cp < 0xA0) || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// The plain letters of Latin-1's letters from U+00C0, and of Latin
// Extended-A (U+0100-U+017F); '*' where the letter takes two.
constexpr char kLatin1[] = "AAAAAA*CEEEEIIIIDNOOOOOxOUUUUY**aaaaaa*ceeeeiiiidnooooo/ouuuuy*y";
constexpr char kLatinExtendedA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(sizeof kLatin1 == 0x40 + 1);
static_assert(sizeof kLatinExtendedA == 0x80 + 1);

const char* TwoLetters(char32_t cp) {
  switch (cp) {
    case 0xC6: return "AE";
    case 0xDE: return "TH";
    case 0xDF: return "ss";
    case 0xE6: return "ae";
    case 0xFE: return "th";
    case 0x132: return "IJ";
    case 0x133: return "ij";
    case 0x152: return "OE";
    case 0x153: return "oe";
    default: return nullptr;
  }
}

void AppendAscii(std::u32string& out, const char* psz) {
  for (; *psz != '\0'; ++psz) out.push_back(static_cast<unsigned char>(*psz));
}

// One line: runs of spaces as one, none at either end.
std::u32string TidyLine(std::u32string_view line) {
  std::u32string out;
  out.reserve(line.size());
  for (char32_t cp : line) {
    if (cp == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(cp);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

bool CTextNormaliser::IsHan(char32_t cp) {
  return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0x20000 && cp <= 0x3FFFF) || cp == 0x3007;
}

bool CTextNormaliser::IsChinese(std::u32string_view text) {
  std::size_t nHan = 0;
  std::size_t nLatin = 0;
  for (char32_t cp : text) {
    if (IsHan(cp)) {
      ++nHan;
    } else if (IsLatinLetter(cp)) {
      ++nLatin;
    }
  }
  return nHan > 0 && nHan * kHanWeight >= nLatin;
}

void CTextNormaliser::MapEnglish(char32_t cp, std::u32string& out) {
  if (cp < 0x80) {
    out.push_back(cp);
    return;
  }
  if (cp >= 0xFF01 && cp <= 0xFF5E) {
    out.push_back(cp - 0xFEE0);
    return;
  }
  if (const char* psz = TwoLetters(cp)) {
    AppendAscii(out, psz);
    return;
  }
  if (cp >= 0xC0 && cp < 0x100) {
    out.push_back(static_cast<unsigned char>(kLatin1[cp - 0xC0]));
    return;
  }
  if (cp >= 0x100 && cp < 0x180) {
    out.push_back(static_cast<unsigned char>(kLatinExtendedA[cp - 0x100]));
    return;
  }
  switch (cp) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x02BC: case 0xB4:
      out.push_back('\'');
      return;
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0xAB: case 0xBB:
    case 0x300C: case 0x300D: case 0x300E: case 0x300F:
      out.push_back('"');
      return;
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2212:
      out.push_back('-');
      return;
    case 0x2014: case 0x2015:
      AppendAscii(out, "--");
      return;
    case 0x2026:
      AppendAscii(out, "...");
      return;
    case 0x3002: out.push_back('.'); return;
    case 0x3001: out.push_back(','); return;
    case 0x3010: out.push_back('['); return;
    case 0x3011: out.push_back(']'); return;
    default:
      return;  // no key types it
  }
}

std::string CTextNormaliser::Normalise(std::u32string_view text, bool bEnglish) {
  // Characters first: one kind of line break, plain spaces, nothing invisible.
  std::u32string mapped;
  mapped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t cp = text[i];
    if (IsLineBreak(cp)) {
      // CR LF is one break.
      if (cp == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      mapped.push_back(kLineFeed);
    } else if (IsSpace(cp)) {
      mapped.push_back(' ');
    } else if (IsInvisible(cp)) {
      continue;
    } else if (bEnglish) {
      MapEnglish(cp, mapped);
    } else {
      mapped.push_back(cp);
    }
  }

  // Then lines, and whether empty lines set the paragraphs apart.
  std::vector<std::u32string> arrLines;
  bool bBlankBetween = false;
  bool bBlankPending = false;
  std::size_t nStart = 0;
  for (std::size_t i = 0; i <= mapped.size(); ++i) {
    if (i < mapped.size() && mapped[i] != kLineFeed) continue;
    std::u32string line = TidyLine(std::u32string_view(mapped).substr(nStart, i - nStart));
    nStart = i + 1;
    if (line.empty()) {
      bBlankPending = !arrLines.empty();
      continue;
    }
    if (bBlankPending) {
      bBlankBetween = true;
      arrLines.emplace_back();  // stands for the empty lines between paragraphs
      bBlankPending = false;
    }
    arrLines.push_back(std::move(line));
  }

  std::string out;
  out.reserve(mapped.size() * 3);
  std::u32string paragraph;
  auto flush = [&]() {
    if (paragraph.empty()) return;
    out += utf8text::Encode(paragraph);
    out += '\n';
    paragraph.clear();
  };
  for (const std::u32string& line : arrLines) {
    if (line.empty()) {
      flush();
      continue;
    }
    if (!bBlankBetween) {
      paragraph = line;
      flush();
      continue;
    }
    // A hard-wrapped line joins the one before: after a space, except
    // between two Chinese characters, which are written without one.
    if (!paragraph.empty() && (bEnglish || paragraph.back() < 0x80 || line.front() < 0x80)) paragraph.push_back(' ');
    paragraph += line;
  }
  flush();
  return out;
}

std::size_t CTextNormaliser::CountCharacters(std::string_view utf8) {
  std::size_t n = 0;
  for (char ch : utf8) {
    const auto b = static_cast<unsigned char>(ch);
    // Count the first byte of every character only.
    if ((b & 0xC0) != 0x80 && b != ' ' && b != '\n') ++n;
  }
  return n;
}

std::string CTextNormaliser::TypingText(std::string_view utf8, bool bEnglish) {
  std::string strJoined;
  strJoined.reserve(utf8.size() + utf8.size() / 16);
  const char* pszBreak = bEnglish ? " " : "\r\n";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\n') {
      strJoined += utf8[i];
    } else if (i + 1 < utf8.size()) {
      strJoined += pszBreak;
    }
  }
  // The Wubi line keeps a text's last coded character off its last page;
  // one more, never shown, lets the learner type the whole text.
  if (!bEnglish) strJoined += "\xE7\x9A\x84";  // 的
  std::string gbkText;
  if (gbk::FromUtf8(strJoined, gbkText)) return gbkText;
  // Some character has no GBK form: the text again, one character at a
  // time, leaving those out.
  std::u32string cps;
  utf8text::Decode(strJoined, cps);
  std::string strOne;
  std::string gbkOne;
  gbkText.clear();
  for (char32_t cp : cps) {
    strOne.clear();
    utf8text::Append(strOne, cp);
    if (gbk::FromUtf8(strOne, gbkOne)) gbkText += gbkOne;
  }
  return gbkText;
}
