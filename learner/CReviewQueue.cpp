/*
 * Works out a card's box and due day purely from the day numbers passed in, with no clock or
 * storage.
 */
#include "CReviewQueue.h"

#include <algorithm>

int CReviewQueue::IntervalDays(int nBox) {
  const int nClamped = std::clamp(nBox, kFirstBox, kLastBox);
  // Box 3 gives 1 << 2 = 4 days; the clamp keeps the shift between 0 and 3 for a box out of range.
  return 1 << (nClamped - 1);
}

CReviewCard CReviewQueue::NewCard(const std::string& strChar, std::int64_t nToday) {
  CReviewCard card;
  card.m_strChar = strChar;
  card.m_nBox = kFirstBox;
  card.m_nDueDay = nToday + IntervalDays(kFirstBox);
  return card;
}

bool CReviewQueue::Apply(CReviewCard& card, bool bWrong, std::int64_t nToday) {
  if (bWrong) {
    card.m_nBox = kFirstBox;
    card.m_nDueDay = nToday + IntervalDays(kFirstBox);
    return true;
  }
  if (!IsDue(card, nToday)) return true;
  if (card.m_nBox >= kLastBox) return false;
  ++card.m_nBox;
  card.m_nDueDay = nToday + IntervalDays(card.m_nBox);
  return true;
}
