/*
 * Walks short texts through CKeyDrill and checks which key it expects next, when a key counts as
 * right and when the drill is done. Begin loads the text; each TypeChar answers with a Step, and a
 * right key moves the expectation on while a wrong one leaves it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CKeyDrill.h"

namespace {

// Types the expected key until the drill is done; returns the keys expected.
std::vector<int> WalkDrill(CKeyDrill& drill, int nMaxKeys = 100) {
  std::vector<int> arrKeys;
  for (int n = 0; n < nMaxKeys; ++n) {
    const int nKey = drill.GetExpected();
    // Recorded before typing, so the key that completes the drill is in the list too.
    arrKeys.push_back(nKey);
    const CKeyDrill::Step step = drill.TypeChar(static_cast<unsigned char>(nKey));
    EXPECT_TRUE(step.m_bRight);
    if (step.m_bDone) return arrKeys;
  }
  ADD_FAILURE() << "drill never completed";
  return arrKeys;
}

TEST(KeyDrill, LineFeedsAreNeverExpectedAndTheLastEnterCompletes) {
  CKeyDrill drill;
  drill.Begin("ab\r\ncd\r\n");
  EXPECT_EQ(WalkDrill(drill), (std::vector<int>{'a', 'b', '\r', 'c', 'd', '\r'}));
  EXPECT_EQ(drill.GetIndex(), 0u);
}

TEST(KeyDrill, CapitalCountsAsItsLetterAndWrongKeysChangeNothing) {
  CKeyDrill drill;
  drill.Begin("Ab");
  EXPECT_EQ(drill.GetExpected(), 'a');
  EXPECT_FALSE(drill.TypeChar('x').m_bRight);
  EXPECT_EQ(drill.GetExpected(), 'a');
  // The index is already 1 while the first byte is still expected; completion sets it back to 0.
  EXPECT_EQ(drill.GetIndex(), 1u);
  const CKeyDrill::Step step = drill.TypeChar('A');
  EXPECT_TRUE(step.m_bRight);
  EXPECT_TRUE(step.m_bDone);  // "b" is the last byte: it is never typed
}

TEST(KeyDrill, EmptyTextMatchesNoKey) {
  CKeyDrill drill;
  drill.Begin("");
  // Key 0 is tried as well: the end of an empty text must not pass for a match.
  for (unsigned nKey : {0u, 97u, 13u, 255u}) EXPECT_FALSE(drill.TypeChar(nKey).m_bRight);
}

TEST(KeyDrill, OneByteTextCompletesOnIt) {
  CKeyDrill drill;
  drill.Begin("q");
  EXPECT_TRUE(drill.TypeChar('q').m_bDone);
}

}  // namespace
