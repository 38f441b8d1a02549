#include "KeyboardFacts.h"

#include <algorithm>
#include <string_view>

namespace keyboardfacts {

namespace {

constexpr int kFirstChar = 8;
constexpr int kLastChar = 126;
constexpr int kRightLittle = 9;

// The characters of each finger but the right little one, which takes every
// other character from 8 to 126 that has a finger at all.
constexpr std::array<std::string_view, kRightLittle> kFingerChars = {
    "\t1!QqAaZz`~",        // left little
    "2@WwSsXx",            // left ring
    "3#EeDdCc",            // left middle
    "4$5%RrTtFfGgVvBb",    // left index
    "",                    // left thumb
    " ",                   // right thumb
    "6^7&YyUuHhJjNnMm",    // right index
    "8*IiKk,<",            // right middle
    "9(OoLl.>",            // right ring
};

constexpr std::array<signed char, kLastChar + 1> BuildFingers() {
  std::array<signed char, kLastChar + 1> arr{};
  for (int c = 0; c <= kLastChar; ++c) {
    // Line feed and the other control characters are no keys of their own.
    const bool bControl = c < 32 && c != '\b' && c != '\t' && c != '\r';
    arr[static_cast<std::size_t>(c)] = static_cast<signed char>(bControl ? kNoFinger : kRightLittle);
  }
  for (std::size_t f = 0; f < kFingerChars.size(); ++f) {
    for (char c : kFingerChars[f]) arr[static_cast<std::size_t>(c)] = static_cast<signed char>(f);
  }
  return arr;
}

constexpr std::array<signed char, kLastChar + 1> kFingerOf = BuildFingers();

constexpr unsigned S = kStaticCode;

// Rectangles relative to the Q key's top-left corner.
constexpr std::array<Key, kSlots> kKeys = {{
    // The number row.
    {{192, 96, 126}, {-47, -32, -16, -1}},  // ` ~
    {{49, 33, 0}, {-15, -32, 16, -1}},      // 1 !
    {{50, 64, 0}, {17, -32, 48, -1}},       // 2 @
    {{51, 35, 0}, {49, -32, 80, -1}},       // 3 #
    {{52, 36, 0}, {81, -32, 112, -1}},      // 4 $
    {{53, 37, 0}, {113, -32, 144, -1}},     // 5 %
    {{54, 94, 0}, {145, -32, 176, -1}},     // 6 ^
    {{55, 38, 0}, {177, -32, 208, -1}},     // 7 &
    {{56, 42, 0}, {209, -32, 240, -1}},     // 8 *
    {{57, 40, 0}, {241, -32, 272, -1}},     // 9 (
    {{48, 41, 0}, {273, -32, 304, -1}},     // 0 )
    {{189, 95, 45}, {305, -32, 336, -1}},   // - _
    {{187, 43, 61}, {337, -32, 368, -1}},   // = +
    {{8, 0, 0}, {369, -32, 446, -1}},       // Backspace
    // The top row.
    {{S, 0, 0}, {-47, 0, -1, 31}},          // Tab
    {{81, 113, 0}, {0, 0, 31, 31}},         // Q
    {{87, 119, 0}, {32, 0, 63, 31}},        // W
    {{69, 101, 0}, {64, 0, 95, 31}},        // E
    {{82, 114, 0}, {96, 0, 127, 31}},       // R
    {{84, 116, 0}, {128, 0, 159, 31}},      // T
    {{89, 121, 0}, {160, 0, 191, 31}},      // Y
    {{85, 117, 0}, {192, 0, 223, 31}},      // U
    {{73, 105, 0}, {224, 0, 255, 31}},      // I
    {{79, 111, 0}, {256, 0, 287, 31}},      // O
    {{80, 112, 0}, {288, 0, 319, 31}},      // P
    {{219, 123, 91}, {320, 0, 351, 31}},    // [ {
    {{221, 125, 93}, {352, 0, 383, 31}},    // ] }
    {{220, 124, 92}, {384, 0, 446, 31}},    // backslash |
    // The home row.
    {{S, 0, 0}, {-47, 32, 14, 63}},         // Caps Lock
    {{65, 97, 0}, {15, 32, 46, 63}},        // A
    {{83, 115, 0}, {47, 32, 78, 63}},       // S
    {{68, 100, 0}, {79, 32, 110, 63}},      // D
    {{70, 102, 0}, {111, 32, 142, 63}},     // F
    {{71, 103, 0}, {143, 32, 174, 63}},     // G
    {{72, 104, 0}, {175, 32, 206, 63}},     // H
    {},                                     // never filled
    {{74, 106, 0}, {207, 32, 238, 63}},     // J
    {{75, 107, 0}, {239, 32, 270, 63}},     // K
    {{76, 108, 0}, {271, 32, 302, 63}},     // L
    {{186, 58, 59}, {303, 32, 334, 63}},    // ; :
    {{222, 34, 39}, {335, 32, 366, 63}},    // ' "
    {{13, 0, 0}, {367, 32, 446, 63}},       // Enter
    // The bottom row. Both Shift keys report 16: the left one answers to it.
    {{16, 0, 0}, {-47, 64, 29, 95}},        // left Shift
    {{90, 122, 0}, {31, 64, 62, 95}},       // Z
    {{88, 120, 0}, {63, 64, 94, 95}},       // X
    {{67, 99, 0}, {95, 64, 126, 95}},       // C
    {{86, 118, 0}, {127, 64, 158, 95}},     // V
    {{66, 98, 0}, {159, 64, 190, 95}},      // B
    {{78, 110, 0}, {191, 64, 222, 95}},     // N
    {{77, 109, 0}, {223, 64, 254, 95}},     // M
    {{188, 60, 44}, {255, 64, 286, 95}},    // , <
    {{190, 62, 46}, {287, 64, 318, 95}},    // . >
    {{191, 63, 47}, {319, 64, 350, 95}},    // / ?
    {{S, 0, 0}, {351, 64, 446, 95}},        // right Shift
    // The space bar's row.
    {{S, 0, 0}, {-47, 96, -1, 127}},        // left Ctrl
    {{S, 0, 0}, {1, 96, 38, 127}},          // blank
    {{S, 0, 0}, {40, 96, 77, 127}},         // left Alt
    {{32, 0, 0}, {79, 96, 273, 127}},       // Space
    {{S, 0, 0}, {275, 96, 312, 127}},       // right Alt
    {{S, 0, 0}, {314, 96, 351, 127}},       // blank
    {{S, 0, 0}, {353, 96, 390, 127}},       // blank
    {{S, 0, 0}, {392, 96, 446, 127}},       // right Ctrl
}};

}  // namespace

int FingerOf(int ch) {
  if (ch < kFirstChar || ch > kLastChar) return kNoFinger;
  return kFingerOf[static_cast<std::size_t>(ch)];
}

int HandOf(int nFinger) {
  if (nFinger < 0 || nFinger >= kFingers) return -1;
  return nFinger < kFingers / 2 ? 0 : 1;
}

PairReach ReachOf(int chFirst, int chSecond) {
  const int nFirst = FingerOf(chFirst);
  const int nSecond = FingerOf(chSecond);
  if (nFirst == kNoFinger || nSecond == kNoFinger) return PairReach::kUnknown;
  if (nFirst == nSecond) return PairReach::kSameFinger;
  return HandOf(nFirst) == HandOf(nSecond) ? PairReach::kSameHand : PairReach::kTwoHands;
}

const Key& KeyAt(int nSlot) {
  static constexpr Key kNone{};
  if (nSlot < 0 || nSlot >= kSlots) return kNone;
  return kKeys[static_cast<std::size_t>(nSlot)];
}

bool IsStatic(int nSlot) { return KeyAt(nSlot).m_arrCodes[0] == kStaticCode; }

int SlotOf(unsigned nCode) {
  if (nCode == 0) return -1;
  for (int n = 0; n < kSlots; ++n) {
    const std::array<unsigned, 3>& arrCodes = KeyAt(n).m_arrCodes;
    if (arrCodes[0] == 0 || arrCodes[0] == kStaticCode) continue;
    if (std::find(arrCodes.begin(), arrCodes.end(), nCode) != arrCodes.end()) return n;
  }
  return -1;
}

}  // namespace keyboardfacts
