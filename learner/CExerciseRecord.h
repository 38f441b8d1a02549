#pragma once
// Everything one exercise adds to the learner's history: its row and its
// counts per key, per pair of keys and per character, summed over the exercise.
#include <cstdint>
#include <string>
#include <vector>

#include "LearnerTypes.h"

struct CKeyTally {
  char m_chKey = 0;
  std::int64_t m_nPresses = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
};

// How often m_chTyped was typed where m_chKey was expected.
struct CInsteadTally {
  char m_chKey = 0;
  char m_chTyped = 0;
  std::int64_t m_nCount = 0;
};

// How often m_chSecond came right after a right m_chFirst, wrong, and its time.
struct CPairTally {
  char m_chFirst = 0;
  char m_chSecond = 0;
  std::int64_t m_nPresses = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
};

struct CCharTally {
  std::string m_strChar;  // two GBK bytes (a word: two for each character)
  std::int64_t m_nAttempts = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
  // The attempts typed right after its last wrong one (all of them when
  // none was wrong): how its review's hint fades.
  std::int64_t m_nRightsAtEnd = 0;
};

// How often a code was typed for a Wubi character instead of its own.
struct CWrongCodeTally {
  std::string m_strChar;   // two GBK bytes
  std::string m_strTyped;  // the letters as the typing line kept them
  std::int64_t m_nCount = 0;
};

// What one exercise measured of one item the adaptive path follows.
struct CItemTally {
  PathMeasure m_kind = PathMeasure::kRadical;
  std::string m_strItem;  // GBK; empty for the capitals
  std::int64_t m_nPresses = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
};

struct CExerciseRecord {
  CHistoryRow m_row;
  std::vector<CKeyTally> m_arrKeys;       // in key order
  std::vector<CInsteadTally> m_arrInstead;
  std::vector<CPairTally> m_arrPairs;     // in key order
  std::vector<CCharTally> m_arrChars;     // in first-seen order
  // Words typed by their phrase codes (词组练习), in first-seen order: they
  // go into the mistake book's review as characters do, not into its list.
  std::vector<CCharTally> m_arrWords;
  // The codes typed for characters instead of theirs, in first-seen order.
  std::vector<CWrongCodeTally> m_arrWrongCodes;
  // The radicals, simple-code characters and capitals typed (CItemTally).
  std::vector<CItemTally> m_arrItems;
};
