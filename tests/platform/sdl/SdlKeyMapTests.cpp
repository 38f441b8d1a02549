// Key codes and characters as a Windows keyboard driver reports them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Keys.h"
#include "SdlKeyMap.h"

namespace {

struct KeyCase {
  SDL_Scancode m_code;
  Uint16 m_nMods;
  unsigned m_nVk;
  unsigned m_nChar;
};

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, CodeAndCharacter) {
  const KeyCase& k = GetParam();
  const unsigned nVk = sdlkeys::VirtualKeyForScancode(k.m_code);
  EXPECT_EQ(nVk, k.m_nVk);
  EXPECT_EQ(sdlkeys::CharForKeyDown(nVk, k.m_nMods), k.m_nChar);
}

INSTANTIATE_TEST_SUITE_P(
    UsKeyboard, KeyMap,
    ::testing::Values(
        // Letters: Shift and Caps Lock cancel each other.
        KeyCase{SDL_SCANCODE_A, KMOD_NONE, 65, 'a'}, KeyCase{SDL_SCANCODE_Z, KMOD_LSHIFT, 90, 'Z'},
        KeyCase{SDL_SCANCODE_Q, KMOD_CAPS, 81, 'Q'}, KeyCase{SDL_SCANCODE_Q, KMOD_CAPS | KMOD_RSHIFT, 81, 'q'},
        // The digit row, 1..9 then 0; Caps Lock leaves digits alone.
        KeyCase{SDL_SCANCODE_1, KMOD_NONE, 49, '1'}, KeyCase{SDL_SCANCODE_0, KMOD_NONE, 48, '0'},
        KeyCase{SDL_SCANCODE_2, KMOD_SHIFT, 50, '@'}, KeyCase{SDL_SCANCODE_9, KMOD_CAPS, 57, '9'},
        // Keys with their control characters.
        KeyCase{SDL_SCANCODE_RETURN, KMOD_NONE, 13, 13}, KeyCase{SDL_SCANCODE_KP_ENTER, KMOD_NONE, 13, 13},
        KeyCase{SDL_SCANCODE_BACKSPACE, KMOD_NONE, 8, 8}, KeyCase{SDL_SCANCODE_TAB, KMOD_NONE, 9, 9},
        KeyCase{SDL_SCANCODE_ESCAPE, KMOD_NONE, 27, 27}, KeyCase{SDL_SCANCODE_SPACE, KMOD_SHIFT, 32, ' '},
        // The OEM keys of the US layout, plain and shifted.
        KeyCase{SDL_SCANCODE_SEMICOLON, KMOD_NONE, 186, ';'}, KeyCase{SDL_SCANCODE_SEMICOLON, KMOD_SHIFT, 186, ':'},
        KeyCase{SDL_SCANCODE_EQUALS, KMOD_SHIFT, 187, '+'}, KeyCase{SDL_SCANCODE_COMMA, KMOD_NONE, 188, ','},
        KeyCase{SDL_SCANCODE_MINUS, KMOD_SHIFT, 189, '_'}, KeyCase{SDL_SCANCODE_PERIOD, KMOD_SHIFT, 190, '>'},
        KeyCase{SDL_SCANCODE_SLASH, KMOD_NONE, 191, '/'}, KeyCase{SDL_SCANCODE_GRAVE, KMOD_SHIFT, 192, '~'},
        KeyCase{SDL_SCANCODE_LEFTBRACKET, KMOD_NONE, 219, '['}, KeyCase{SDL_SCANCODE_BACKSLASH, KMOD_SHIFT, 220, '|'},
        KeyCase{SDL_SCANCODE_RIGHTBRACKET, KMOD_SHIFT, 221, '}'},
        KeyCase{SDL_SCANCODE_APOSTROPHE, KMOD_SHIFT, 222, '"'},
        // Keys without characters.
        KeyCase{SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 16, 0}, KeyCase{SDL_SCANCODE_RSHIFT, KMOD_NONE, 16, 0},
        KeyCase{SDL_SCANCODE_LCTRL, KMOD_LCTRL, 17, 0}, KeyCase{SDL_SCANCODE_CAPSLOCK, KMOD_NONE, 20, 0},
        KeyCase{SDL_SCANCODE_LEFT, KMOD_NONE, 37, 0}, KeyCase{SDL_SCANCODE_DOWN, KMOD_SHIFT, 40, 0},
        KeyCase{SDL_SCANCODE_DELETE, KMOD_NONE, 46, 0}, KeyCase{SDL_SCANCODE_F1, KMOD_NONE, 112, 0},
        // Control with a letter types its control character, with others nothing.
        KeyCase{SDL_SCANCODE_C, KMOD_LCTRL, 67, 3}, KeyCase{SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_SHIFT, 90, 26},
        KeyCase{SDL_SCANCODE_5, KMOD_CTRL, 53, 0},
        // The keypad's digits type only with Num Lock on; its operators always.
        KeyCase{SDL_SCANCODE_KP_7, KMOD_NUM, 103, '7'}, KeyCase{SDL_SCANCODE_KP_7, KMOD_NONE, 103, 0},
        KeyCase{SDL_SCANCODE_KP_0, KMOD_NUM, 96, '0'}, KeyCase{SDL_SCANCODE_KP_PLUS, KMOD_NONE, 107, '+'},
        // Keys the program has no code for.
        KeyCase{SDL_SCANCODE_APPLICATION, KMOD_NONE, 0, 0}, KeyCase{SDL_SCANCODE_UNKNOWN, KMOD_NONE, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
      std::string strName = SDL_GetScancodeName(info.param.m_code);
      if (strName.empty()) strName = "Unknown";
      for (char& c : strName)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return strName + "_mods" + std::to_string(info.param.m_nMods) + "_" + std::to_string(info.index);
    });

TEST(KeyMap, AltKeysBelongToTheWindowSystem) {
  EXPECT_TRUE(sdlkeys::IsSystemKey(kVkMenu, KMOD_LALT));
  EXPECT_TRUE(sdlkeys::IsSystemKey('F', KMOD_RALT));
  EXPECT_FALSE(sdlkeys::IsSystemKey('F', KMOD_SHIFT | KMOD_CAPS));
}

}  // namespace
