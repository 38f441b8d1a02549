/*
 * Turns a physical key into the Windows virtual-key code it stands for, and that code with the
 * modifiers held into the character it types. The work falls into two steps that share no state:
 * VirtualKeyForScancode tries runs of neighbouring scancodes and then a table, and CharForKeyDown
 * takes the resulting code through Control, the keypad and the ordinary keys, in that order. In
 * both steps 0 means there is nothing to report.
 */
#include "SdlKeyMap.h"

#include "../core/Keys.h"

namespace sdlkeys {

namespace {

constexpr unsigned kVkInsert = 45;
constexpr unsigned kVkNumpad0 = 96;
constexpr unsigned kVkAdd = 107;
constexpr unsigned kVkSubtract = 109;
constexpr unsigned kVkDecimal = 110;
constexpr unsigned kVkDivide = 111;
constexpr unsigned kVkNumLock = 144;

struct ScanKey {
  SDL_Scancode m_code;
  unsigned m_nVk;
};

// Keys that fit none of the runs in VirtualKeyForScancode. Several scancodes may share a code:
// left and right Shift, Control and Alt become one each, so the side pressed is lost from here on.
constexpr ScanKey kOtherKeys[] = {
    {SDL_SCANCODE_RETURN, kVkReturn},
    {SDL_SCANCODE_KP_ENTER, kVkReturn},
    {SDL_SCANCODE_RETURN2, kVkReturn},
    {SDL_SCANCODE_ESCAPE, kVkEscape},
    {SDL_SCANCODE_BACKSPACE, kVkBack},
    {SDL_SCANCODE_TAB, kVkTab},
    {SDL_SCANCODE_SPACE, kVkSpace},
    {SDL_SCANCODE_MINUS, kVkOemMinus},
    {SDL_SCANCODE_EQUALS, kVkOemPlus},
    {SDL_SCANCODE_LEFTBRACKET, kVkOem4},
    {SDL_SCANCODE_RIGHTBRACKET, kVkOem6},
    {SDL_SCANCODE_BACKSLASH, kVkOem5},
    {SDL_SCANCODE_NONUSHASH, kVkOem5},
    {SDL_SCANCODE_SEMICOLON, kVkOem1},
    {SDL_SCANCODE_APOSTROPHE, kVkOem7},
    {SDL_SCANCODE_GRAVE, kVkOem3},
    {SDL_SCANCODE_COMMA, kVkOemComma},
    {SDL_SCANCODE_PERIOD, kVkOemPeriod},
    {SDL_SCANCODE_SLASH, kVkOem2},
    {SDL_SCANCODE_LSHIFT, kVkShift},
    {SDL_SCANCODE_RSHIFT, kVkShift},
    {SDL_SCANCODE_LCTRL, kVkControl},
    {SDL_SCANCODE_RCTRL, kVkControl},
    {SDL_SCANCODE_LALT, kVkMenu},
    {SDL_SCANCODE_RALT, kVkMenu},
    {SDL_SCANCODE_CAPSLOCK, kVkCapital},
    {SDL_SCANCODE_LEFT, kVkLeft},
    {SDL_SCANCODE_UP, kVkUp},
    {SDL_SCANCODE_RIGHT, kVkRight},
    {SDL_SCANCODE_DOWN, kVkDown},
    {SDL_SCANCODE_DELETE, kVkDelete},
    {SDL_SCANCODE_INSERT, kVkInsert},
    {SDL_SCANCODE_HOME, kVkHome},
    {SDL_SCANCODE_END, kVkEnd},
    {SDL_SCANCODE_PAGEUP, kVkPrior},
    {SDL_SCANCODE_PAGEDOWN, kVkNext},
    {SDL_SCANCODE_NUMLOCKCLEAR, kVkNumLock},
    {SDL_SCANCODE_KP_MULTIPLY, kVkMultiply},
    {SDL_SCANCODE_KP_PLUS, kVkAdd},
    {SDL_SCANCODE_KP_MINUS, kVkSubtract},
    {SDL_SCANCODE_KP_PERIOD, kVkDecimal},
    {SDL_SCANCODE_KP_DIVIDE, kVkDivide},
};

// Control with these keys types the control characters a Windows keyboard
// driver gives for them.
unsigned ControlChar(unsigned nVk) {
  // 'A' gives 1 and 'M' gives 77 - 65 + 1 = 13, whereas Control with Return gives 10.
  if (nVk >= 'A' && nVk <= 'Z') return nVk - 'A' + 1;
  switch (nVk) {
    case kVkOem4:
      return 27;
    case kVkOem5:
      return 28;
    case kVkOem6:
      return 29;
    case kVkReturn:
      return 10;
    case kVkBack:
      return 127;
    case kVkEscape:
      return 27;
    default:
      return 0;
  }
}

// The operators type with or without Num Lock; digits and the decimal point need it. With it off
// they return 0, and CharForKeyDown then goes on to CharForVirtualKey with the same code.
unsigned KeypadChar(unsigned nVk, bool bNumLock) {
  if (nVk >= kVkNumpad0 && nVk <= kVkNumpad0 + 9) return bNumLock ? '0' + (nVk - kVkNumpad0) : 0;
  switch (nVk) {
    case kVkMultiply:
      return '*';
    case kVkAdd:
      return '+';
    case kVkSubtract:
      return '-';
    case kVkDivide:
      return '/';
    case kVkDecimal:
      return bNumLock ? '.' : 0;
    default:
      return 0;
  }
}

}  // namespace

unsigned VirtualKeyForScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  // The digit row runs 1..9 then 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return '0';
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return kVkF1 + (code - SDL_SCANCODE_F1);
  // The keypad's scancodes also run 1 to 9 and then 0, so 0 needs its own test. Keypad 7 gives 96
  // + 1 + 6 = 103, which KeypadChar turns back into '7'.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return kVkNumpad0 + 1 + (code - SDL_SCANCODE_KP_1);
  if (code == SDL_SCANCODE_KP_0) return kVkNumpad0;
  for (const ScanKey& k : kOtherKeys)
    if (k.m_code == code) return k.m_nVk;
  return 0;
}

unsigned CharForKeyDown(unsigned nVk, Uint16 nMods) {
  // Control decides alone: a key without a control character types nothing, rather than its plain
  // character.
  if (nMods & KMOD_CTRL) return ControlChar(nVk);
  if (unsigned ch = KeypadChar(nVk, (nMods & KMOD_NUM) != 0)) return ch;
  return CharForVirtualKey(nVk, (nMods & KMOD_SHIFT) != 0, (nMods & KMOD_CAPS) != 0);
}

// The code is tested as well as the modifiers, because SDL has already cleared an Alt key's own
// modifier when it reports that key's release.
bool IsSystemKey(unsigned nVk, Uint16 nMods) { return nVk == kVkMenu || (nMods & KMOD_ALT) != 0; }

}  // namespace sdlkeys
