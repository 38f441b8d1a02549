/*
 * Translates between virtual-key codes, the characters a US keyboard types and the key names used
 * by scripts. CharForVirtualKey and VirtualKeyForChar go in opposite directions over the same two
 * tables, so a change to a table moves both together. VirtualKeyFromName tries its readings from
 * the most specific to the most general and takes the first that matches. The functions keep no
 * state between calls: Shift and Caps Lock come in as arguments or go out as results.
 */
#include "Keys.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

struct OemKey {
  unsigned m_nVk;
  char m_chPlain;
  char m_chShifted;
};

// The US layout's punctuation keys.
constexpr OemKey kOemKeys[] = {
    {kVkOem1, ';', ':'},      {kVkOemPlus, '=', '+'}, {kVkOemComma, ',', '<'}, {kVkOemMinus, '-', '_'},
    {kVkOemPeriod, '.', '>'}, {kVkOem2, '/', '?'},    {kVkOem3, '`', '~'},     {kVkOem4, '[', '{'},
    {kVkOem5, '\\', '|'},     {kVkOem6, ']', '}'},    {kVkOem7, '\'', '"'},
};

// Indexed by the digit, so the string starts with the character on the 0 key: index 0 is ')',
// index 2 is '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

constexpr unsigned kFirstFunctionKey = kVkF1;
constexpr unsigned kFirstNumpadKey = 96;     // NUMPAD0

struct KeyName {
  const char* m_pszName;
  unsigned m_nVk;
};

// Several names may share a code. Names are compared without regard to case.
constexpr KeyName kKeyNames[] = {
    {"RETURN", kVkReturn}, {"ENTER", kVkReturn},     {"BACK", kVkBack},         {"BACKSPACE", kVkBack},
    {"TAB", kVkTab},       {"SPACE", kVkSpace},      {"ESCAPE", kVkEscape},     {"ESC", kVkEscape},
    {"SHIFT", kVkShift},   {"CONTROL", kVkControl},  {"CTRL", kVkControl},      {"MENU", kVkMenu},
    {"ALT", kVkMenu},      {"CAPITAL", kVkCapital},  {"CAPSLOCK", kVkCapital},  {"LEFT", kVkLeft},
    {"RIGHT", kVkRight},   {"UP", kVkUp},            {"DOWN", kVkDown},         {"DELETE", kVkDelete},
    {"OEM_1", kVkOem1},    {"OEM_PLUS", kVkOemPlus}, {"OEM_COMMA", kVkOemComma}, {"OEM_MINUS", kVkOemMinus},
    {"OEM_PERIOD", kVkOemPeriod}, {"OEM_2", kVkOem2}, {"OEM_3", kVkOem3},       {"OEM_4", kVkOem4},
    {"OEM_5", kVkOem5},    {"OEM_6", kVkOem6},       {"OEM_7", kVkOem7},
    // Keys that type nothing, by the codes a Windows keyboard driver gives them.
    {"PRIOR", 33},         {"PAGEUP", 33},           {"NEXT", 34},              {"PAGEDOWN", 34},
    {"END", 35},           {"HOME", 36},             {"INSERT", 45},            {"NUMLOCK", 144},
    {"MULTIPLY", 106},     {"ADD", 107},             {"SUBTRACT", 109},         {"DECIMAL", 110},
    {"DIVIDE", 111},
};

// F1-F12 and NUMPAD0-NUMPAD9 are numbered from their first key.
unsigned NumberedKey(const char* pszName, const char* pszPrefix, unsigned nFirst, unsigned nCount) {
  const std::size_t nPrefix = std::strlen(pszPrefix);
  if (strncasecmp(pszName, pszPrefix, nPrefix) != 0) return 0;
  const char* pszNumber = pszName + nPrefix;
  // strtol alone would also take blanks and a sign, so the first character must be a digit. A
  // leading zero is refused as well: "F01" is no key, while the lone 0 of "NUMPAD0" passes.
  if (*pszNumber < '0' || *pszNumber > '9' || (pszNumber[0] == '0' && pszNumber[1] != '\0')) return 0;
  char* pEnd = nullptr;
  const long n = std::strtol(pszNumber, &pEnd, 10);
  // Function keys count from 1 and keypad digits from 0: "F5" gives 112 + (5 - 1) = 116, "NUMPAD5"
  // gives 96 + 5 = 101.
  const long nBase = nFirst == kFirstFunctionKey ? 1 : 0;
  if (*pEnd != '\0' || n < nBase || n >= nBase + static_cast<long>(nCount)) return 0;
  return nFirst + static_cast<unsigned>(n - nBase);
}

}  // namespace

unsigned CharForVirtualKey(unsigned nVk, bool bShift, bool bCapsLock) {
  // Shift and Caps Lock cancel each other out. Key 65 gives 65 ('A') with one of them, and 65 + 32
  // = 97 ('a') with both or neither.
  if (nVk >= 'A' && nVk <= 'Z') return (bShift != bCapsLock) ? nVk : nVk + ('a' - 'A');
  if (nVk >= '0' && nVk <= '9') return bShift ? static_cast<unsigned char>(kShiftedDigits[nVk - '0']) : nVk;
  // The codes of these keys equal their ASCII characters, so no table is needed.
  switch (nVk) {
    case kVkBack:
    case kVkTab:
    case kVkReturn:
    case kVkEscape:
    case kVkSpace:
      return nVk;
    default:
      break;
  }
  for (const OemKey& k : kOemKeys)
    if (k.m_nVk == nVk) return static_cast<unsigned char>(bShift ? k.m_chShifted : k.m_chPlain);
  return 0;
}

// The result assumes Caps Lock is off. When no key types the character, nVk is left as it was and
// bShift is false.
bool VirtualKeyForChar(unsigned char ch, unsigned& nVk, bool& bShift) {
  bShift = false;
  if (ch >= 'a' && ch <= 'z') {
    nVk = ch - ('a' - 'A');
    return true;
  }
  if (ch >= 'A' && ch <= 'Z') {
    nVk = ch;
    bShift = true;
    return true;
  }
  if (ch >= '0' && ch <= '9') {
    nVk = ch;
    return true;
  }
  for (unsigned d = 0; d < 10; ++d) {
    if (static_cast<unsigned char>(kShiftedDigits[d]) == ch) {
      nVk = '0' + d;
      bShift = true;
      return true;
    }
  }
  switch (ch) {
    case ' ':
    case '\b':
    case '\t':
    case '\r':
    case 27:
      nVk = ch;
      return true;
    // A line feed is typed with the same key as a carriage return, so text with either line ending
    // works.
    case '\n':
      nVk = kVkReturn;
      return true;
    default:
      break;
  }
  for (const OemKey& k : kOemKeys) {
    if (static_cast<unsigned char>(k.m_chPlain) == ch || static_cast<unsigned char>(k.m_chShifted) == ch) {
      nVk = k.m_nVk;
      bShift = static_cast<unsigned char>(k.m_chShifted) == ch;
      return true;
    }
  }
  return false;
}

unsigned VirtualKeyFromName(const char* pszName) {
  if (!pszName || !*pszName) return 0;
  // One character is taken as the key itself before any number is tried: "5" is the digit key with
  // code 53, not code 5.
  if (pszName[1] == '\0') {
    char c = pszName[0];
    if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<unsigned>(c);
  }
  for (const KeyName& k : kKeyNames)
    if (strcasecmp(k.m_pszName, pszName) == 0) return k.m_nVk;
  if (unsigned nVk = NumberedKey(pszName, "F", kFirstFunctionKey, 12)) return nVk;
  if (unsigned nVk = NumberedKey(pszName, "NUMPAD", kFirstNumpadKey, 10)) return nVk;
  // A decimal code (several digits: a single digit is the digit key).
  char* pEnd = nullptr;
  long n = std::strtol(pszName, &pEnd, 10);
  // "13" gives the Return key. Zero is refused because it means an unknown name, and codes stop at
  // 255.
  if (pEnd && *pEnd == '\0' && n > 0 && n < 256) return static_cast<unsigned>(n);
  return 0;
}
