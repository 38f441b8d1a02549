#pragma once
// The keys of the on-screen keyboard as the pictures need them: legends,
// picture numbers of the four looks and the key's rectangle relative to the
// top-left corner of the Q key.
#include <span>

#include "../../platform/gfx/Geometry.h"

enum class KeyStyle {
  kLetter,    // one large capital
  kPair,      // shifted legend over the unshifted one
  kFunction,  // a wide key with a word (and maybe a symbol) on it
  kStatic,    // a key that never changes look (one picture for every look)
};

enum class KeySymbol { kNone, kBackspace, kEnter, kShift, kTab };

struct KeyCap {
  const char* m_szTop;     // UTF-8: the letter, the shifted legend or the word
  const char* m_szBottom;  // UTF-8: the unshifted legend of a pair; "" otherwise
  KeyStyle m_style;
  KeySymbol m_symbol;
  bool m_bHomeBump;  // the raised bar of F and J
  int m_nNormal;
  int m_nPressed;  // 0 when the key has one picture
  int m_nWrong;
  int m_nNext;  // 0 when the key has no next look
  Rect m_rc;
};

namespace keycaps {

// The 61 keys, row by row.
std::span<const KeyCap> Keys();

}  // namespace keycaps
