#pragma once
// The review rules of the mistake book, as Leitner boxes: a character typed
// wrong goes into box 1; typed right on or after its due day it moves up a
// box; the boxes come due 1, 2, 4 and 8 days after the last review, and a
// character reviewed right out of the last box leaves the book. Typed wrong
// again, it starts over in box 1. Days are whole UTC days (LearnerDays.h).
#include <cstdint>
#include <string>

struct CReviewCard {
  std::string m_strChar;      // two GBK bytes, or a word of 词组练习
  int m_nBox = 1;             // 1-4
  std::int64_t m_nDueDay = 0; // the first day it is due
  int m_nRightsInRow = 0;     // typed right so many times in a row in the review (its hint fades after two)
};

class CReviewQueue {
 public:
  static constexpr int kFirstBox = 1;
  static constexpr int kLastBox = 4;

  // Days from a review to the next due day for a card in nBox (1, 2, 4, 8).
  static int IntervalDays(int nBox);

  // A card for a character first typed wrong on nToday: box 1, due tomorrow.
  static CReviewCard NewCard(const std::string& strChar, std::int64_t nToday);

  static bool IsDue(const CReviewCard& card, std::int64_t nToday) { return card.m_nDueDay <= nToday; }

  // What one exercise did to a card: bWrong when any attempt at the character
  // was wrong, otherwise it was typed right. Returns false when the card
  // leaves the book. A right attempt before the due day changes nothing, so
  // extra practice cannot rush a character out of the book.
  static bool Apply(CReviewCard& card, bool bWrong, std::int64_t nToday);
};
