/*
 * Picks the practice by course: course 1 turns key statistics into a seeded English text, while
 * any other value builds a review from the due cards and leaves the seed unused.
 */
#include "CWeakPractice.h"

#include "CReviewQueue.h"
#include "CWeakTextMaker.h"

CWeakPracticePlan CWeakPractice::Make(const CLearnerStore& store, const std::string& strUser, int nCourse,
                                      std::int64_t nToday, std::uint64_t nSeed) {
  CWeakPracticePlan plan;
  if (nCourse == 1) {
    const CWeakTextMaker maker({kEnglishVocabulary, kEnglishVocabularySize});
    plan.m_strText = maker.MakeEnglish(store.GetKeyStats(strUser, 1), nSeed);
    return plan;
  }
  // The cards come soonest due first, so the review takes the longest waiting.
  std::vector<std::string> arrDue;
  for (const CReviewCard& card : store.GetReviewCards(strUser)) {
    ++plan.m_nInBook;
    if (!CReviewQueue::IsDue(card, nToday)) continue;
    ++plan.m_nDue;
    // Cards over the limit still count: with 50 due, m_nDue is 50 but the review takes 40.
    if (static_cast<int>(arrDue.size()) < kMaxReviewChars) arrDue.push_back(card.m_strChar);
  }
  plan.m_strText = CWeakTextMaker::MakeWubiReview(arrDue);
  return plan;
}
