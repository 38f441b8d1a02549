#pragma once
// Facts of the PC keyboard the tutor teaches, apart from any picture of it:
// which finger types each character, and the keys of the on-screen keyboard
// row by row (number row, top row, home row, bottom row, space bar), each
// with the virtual-key code and characters it answers to and its place
// relative to the Q key. The keyboard window, the finger hints, the radical
// chart, the heat map and the finger statistics all read them here.
#include <array>

#include "platform/gfx/Geometry.h"

namespace keyboardfacts {

// 0 left little, 1 left ring, 2 left middle, 3 left index, 4 left thumb,
// 5 right thumb, 6 right index, 7 right middle, 8 right ring, 9 right little.
constexpr int kFingers = 10;
constexpr int kNoFinger = -1;

// The finger that types ch, or kNoFinger (line feed, control characters
// other than Backspace, Tab and Enter, and anything outside 8..126). The
// left thumb types nothing: the space bar belongs to the right thumb.
int FingerOf(int ch);

// The hand of a finger: 0 left (fingers 0-4), 1 right (5-9), -1 for kNoFinger.
int HandOf(int nFinger);

// How two keys typed one after the other lie under the hands: one finger
// (the same key twice too), two fingers of one hand, or one key of each
// hand; kUnknown when either has no finger.
enum class PairReach { kSameFinger, kSameHand, kTwoHands, kUnknown };
PairReach ReachOf(int chFirst, int chSecond);

constexpr int kSlots = 62;
constexpr int kUnusedSlot = 35;          // the table keeps a slot no key fills
constexpr unsigned kStaticCode = 1000;   // produced by no key and no character

struct Key {
  std::array<unsigned, 3> m_arrCodes{};  // virtual-key code and characters; 0: none
  Rect m_rc;                             // relative to the Q key's top-left
};

// The key of a slot, in the rows' order from the top left; an empty key for
// slot kUnusedSlot and for slots outside the table.
const Key& KeyAt(int nSlot);
// A key shown on the keyboard that nothing types (Tab, Caps Lock, Ctrl, Alt,
// the right Shift and the blank keys): it never changes its look.
bool IsStatic(int nSlot);
// The slot of the key that answers to nCode (a virtual-key code or a
// character), or -1; static keys and the empty slot answer to nothing.
int SlotOf(unsigned nCode);

// The keyboard picture the keys lie on (resource 129, 499 x 162): its
// top-left lies this far above and left of the Q key.
constexpr int kPicture = 129;
constexpr int kPictureDx = -50;
constexpr int kPictureDy = -33;

}  // namespace keyboardfacts
