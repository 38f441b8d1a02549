#pragma once
// What a Windows keyboard driver reports for a physical key: its virtual-key
// code and the character message it types. Keys are taken by their position
// (scancode) on a US keyboard, so the practice screens see the same codes
// whatever layout the desktop has, and no input method ever sees them.
#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_scancode.h>

namespace sdlkeys {

// The virtual-key code of a key, or 0 for a key the program has no code for.
unsigned VirtualKeyForScancode(SDL_Scancode code);

// The character message a key-down of nVk types with the modifiers held, or
// 0 for none: Shift and Caps Lock as on a US keyboard, Control+letter the
// control characters 1-26, the keypad's digits only with Num Lock on.
unsigned CharForKeyDown(unsigned nVk, Uint16 nMods);

// Alt held: the window system keeps the key for itself (menus, switching
// programs), so the program sees neither the key nor a character.
bool IsSystemKey(unsigned nVk, Uint16 nMods);

}  // namespace sdlkeys
