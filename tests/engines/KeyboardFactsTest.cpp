// The keyboard's facts: the finger of every character, and the keys by slot
// with the codes they answer to.
#include <gtest/gtest.h>

#include <set>

#include "engines/KeyboardFacts.h"

namespace {

// Fingers are numbered from the left little finger, 0, across to the right little finger, 9, with
// the thumbs 4 and 5 in the middle.
constexpr int kLeftLittle = 0, kLeftThumb = 4, kRightThumb = 5, kRightIndex = 6, kRightLittle = 9;
constexpr int kNone = keyboardfacts::kNoFinger;

TEST(KeyboardFingers, EachCharacterHasItsFinger) {
  struct Case {
    int m_nChar;
    int m_nFinger;
  } cases[] = {
      {'A', kLeftLittle}, {'a', kLeftLittle}, {'!', kLeftLittle}, {'1', kLeftLittle}, {'~', kLeftLittle},
      {'`', kLeftLittle}, {9, kLeftLittle},   {13, kRightLittle}, {8, kRightLittle},  {' ', kRightThumb},
      {'s', 1},           {'#', 2},           {'%', 3},           {'b', 3},           {'^', kRightIndex},
      {'m', kRightIndex}, {'<', 7},           {'>', 8},           {'(', 8},           {'p', kRightLittle},
      {'"', kRightLittle}, {'?', kRightLittle}, {'|', kRightLittle}, {'0', kRightLittle},
      {10, kNone}, {11, kNone}, {12, kNone}, {14, kNone}, {31, kNone}, {7, kNone},
      {0, kNone},  {127, kNone}, {200, kNone}, {-80, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(keyboardfacts::FingerOf(c.m_nChar), c.m_nFinger) << c.m_nChar;
  // The range takes in both signed and unsigned char values. Space belongs to the right thumb, so
  // the left thumb is never an answer.
  for (int ch = -128; ch < 256; ++ch) EXPECT_NE(keyboardfacts::FingerOf(ch), kLeftThumb) << ch;
}

// Which fingers two keys typed in a row take: the pairs of the learner
// model's lists, in both cases of the letters.
TEST(KeyboardFingers, PairsAreOneFingerOneHandOrTwoHands) {
  using keyboardfacts::PairReach;
  // The reach follows from the two finger numbers: "br" is 3 and 3, one finger; "n " is 6 and 5,
  // both on the right hand; "a " is 0 and 5, two hands. A line feed has no finger, so its pair is
  // unknown.
  struct Case {
    const char* m_szPair;
    PairReach m_reach;
  } cases[] = {
      {"ed", PairReach::kSameFinger}, {"de", PairReach::kSameFinger}, {"ee", PairReach::kSameFinger},
      {"ju", PairReach::kSameFinger}, {"ki", PairReach::kSameFinger}, {"p;", PairReach::kSameFinger},
      {"br", PairReach::kSameFinger}, {"Ed", PairReach::kSameFinger}, {"ws", PairReach::kSameFinger},
      {"er", PairReach::kSameHand},   {"as", PairReach::kSameHand},   {"oj", PairReach::kSameHand},
      {"in", PairReach::kSameHand},   {"qt", PairReach::kSameHand},   {"k.", PairReach::kSameHand},
      {"th", PairReach::kTwoHands},   {"he", PairReach::kTwoHands},   {"ak", PairReach::kTwoHands},
      {"s,", PairReach::kTwoHands},   {"Tp", PairReach::kTwoHands},   {"gh", PairReach::kTwoHands},
      {"a ", PairReach::kTwoHands},   {"n ", PairReach::kSameHand},
      {"a\n", PairReach::kUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(keyboardfacts::ReachOf(c.m_szPair[0], c.m_szPair[1]), c.m_reach) << c.m_szPair;
  EXPECT_EQ(keyboardfacts::ReachOf(200, 'a'), PairReach::kUnknown);
  EXPECT_EQ(keyboardfacts::HandOf(kLeftThumb), 0);
  EXPECT_EQ(keyboardfacts::HandOf(kRightThumb), 1);
  // No finger means no hand: -1, which keeps it apart from the left hand's 0.
  EXPECT_EQ(keyboardfacts::HandOf(kNone), -1);
}

// One key may answer to several codes: 192 and '~' both give slot 0, ',' and 188 both give slot
// 50. Letters answer in either case.
TEST(KeyboardKeys, EveryCodeAnswersOnOneKeyAndStaticKeysToNone) {
  struct Case {
    unsigned m_nCode;
    int m_nSlot;
  } cases[] = {
      {'Q', 15}, {'q', 15}, {'A', 29}, {'a', 29}, {'H', 34}, {'J', 36}, {'Z', 43},  {192, 0}, {'~', 0},
      {8, 13},   {13, 41},  {16, 42},  {32, 57},  {',', 50}, {188, 50}, {'\\', 27}, {'0', 10},
      {0, -1},   {9, -1},   {20, -1},  {keyboardfacts::kStaticCode, -1}, {17, -1}, {128, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(keyboardfacts::SlotOf(c.m_nCode), c.m_nSlot) << c.m_nCode;

  // No two keys share a code, and the empty slot and the slots outside the
  // table hold no key.
  std::set<unsigned> setCodes;
  for (int n = 0; n < keyboardfacts::kSlots; ++n) {
    // Static keys are left out because SlotOf finds no slot for their code, so sharing it is no
    // clash.
    if (keyboardfacts::IsStatic(n)) continue;
    for (unsigned nCode : keyboardfacts::KeyAt(n).m_arrCodes) {
      // Zero marks an unused place in a key's code list, so it may repeat; SlotOf(0) is -1 for the
      // same reason.
      if (nCode != 0) {
        // The insertion fails on a code already seen, which would leave SlotOf two slots to choose
        // from.
        EXPECT_TRUE(setCodes.insert(nCode).second) << nCode;
      }
    }
  }
  // KeyAt must take slots just outside the table, -1 and kSlots, and give an empty key with no
  // code and an empty rectangle.
  for (int n : {keyboardfacts::kUnusedSlot, -1, keyboardfacts::kSlots}) {
    EXPECT_EQ(keyboardfacts::KeyAt(n).m_arrCodes[0], 0u) << n;
    EXPECT_EQ(keyboardfacts::KeyAt(n).m_rc, Rect{}) << n;
    EXPECT_FALSE(keyboardfacts::IsStatic(n)) << n;
  }
  // Rectangles are measured from the top left corner of Q, slot 15, and not from slot 0.
  EXPECT_EQ(keyboardfacts::KeyAt(15).m_rc, (Rect{0, 0, 31, 31}));  // the Q key is the origin
}

}  // namespace
