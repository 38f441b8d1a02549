#pragma once
// Virtual-key codes, mouse flags and character codes as the Windows keyboard
// driver reports them (numeric facts of that platform).

constexpr unsigned kVkBack = 8;
constexpr unsigned kVkTab = 9;
constexpr unsigned kVkReturn = 13;
constexpr unsigned kVkShift = 16;
constexpr unsigned kVkControl = 17;
constexpr unsigned kVkMenu = 18;  // Alt
constexpr unsigned kVkCapital = 20;
constexpr unsigned kVkEscape = 27;
constexpr unsigned kVkSpace = 32;
constexpr unsigned kVkPrior = 33;  // Page Up
constexpr unsigned kVkNext = 34;   // Page Down
constexpr unsigned kVkEnd = 35;
constexpr unsigned kVkHome = 36;
constexpr unsigned kVkLeft = 37;
constexpr unsigned kVkUp = 38;
constexpr unsigned kVkRight = 39;
constexpr unsigned kVkDown = 40;
constexpr unsigned kVkDelete = 46;
constexpr unsigned kVkMultiply = 106;  // * on the keypad
constexpr unsigned kVkF1 = 112;  // F2 to F12 follow it
constexpr unsigned kVkF4 = 115;
constexpr unsigned kVkF12 = 123;
// '0'..'9' = 48..57, 'A'..'Z' = 65..90
constexpr unsigned kVkOem1 = 186;       // ; :
constexpr unsigned kVkOemPlus = 187;    // = +
constexpr unsigned kVkOemComma = 188;   // , <
constexpr unsigned kVkOemMinus = 189;   // - _
constexpr unsigned kVkOemPeriod = 190;  // . >
constexpr unsigned kVkOem2 = 191;       // / ?
constexpr unsigned kVkOem3 = 192;       // ` ~
constexpr unsigned kVkOem4 = 219;       // [ {
constexpr unsigned kVkOem5 = 220;       // \ |
constexpr unsigned kVkOem6 = 221;       // ] }
constexpr unsigned kVkOem7 = 222;       // ' "

// Mouse message flags.
constexpr unsigned kMkLButton = 0x0001;
constexpr unsigned kMkRButton = 0x0002;
constexpr unsigned kMkShift = 0x0004;
constexpr unsigned kMkControl = 0x0008;
constexpr unsigned kMkMButton = 0x0010;

// Dialog results.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// The character a US keyboard produces for a virtual key, or 0 for none.
// Letters follow Shift xor Caps Lock; the other keys follow Shift only.
unsigned CharForVirtualKey(unsigned nVk, bool bShift, bool bCapsLock);
// The key (and whether Shift is needed) that types an ASCII character; false
// when no key does.
bool VirtualKeyForChar(unsigned char ch, unsigned& nVk, bool& bShift);
// Key names of the script driver (A, 1, RETURN, BACK, TAB, SPACE, ESCAPE,
// SHIFT, OEM_1, HOME, END, PAGEUP, F1-F12, NUMPAD0-NUMPAD9, ...) to codes; 0
// for an unknown name.
unsigned VirtualKeyFromName(const char* pszName);
