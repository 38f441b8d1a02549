#include "CWeakPractice.h"

#include "CReviewQueue.h"
#include "CWeakTextMaker.h"
#include "platform/gfx/CGbk.h"

CWeakPracticePlan CWeakPractice::Make(const CLearnerStore& store, const std::string& strUser, int nCourse,
                                      std::int64_t nToday, std::uint64_t nSeed, std::uint32_t nLessonsDone) {
  CWeakPracticePlan plan;
  if (nCourse == 1) {
    const CWeakTextMaker maker({kEnglishVocabulary, kEnglishVocabularySize}, {kEnglishLessonKeys, kEnglishLessonCount});
    CWeakTextMaker::CEnglishText text = maker.MakeEnglish(store.GetKeyStats(strUser, 1), nLessonsDone, nSeed);
    plan.m_strText = std::move(text.m_strText);
    plan.m_strAim = AimLine(text.m_strAim);
    return plan;
  }
  // The cards come soonest due first, so the review takes the longest waiting.
  std::vector<std::string> arrDue;
  for (const CReviewCard& card : store.GetReviewCards(strUser)) {
    ++plan.m_nInBook;
    if (!CReviewQueue::IsDue(card, nToday)) continue;
    ++plan.m_nDue;
    if (static_cast<int>(arrDue.size()) < kMaxReviewChars) arrDue.push_back(card.m_strChar);
  }
  plan.m_strText = CWeakTextMaker::MakeWubiReview(arrDue);
  return plan;
}

std::string CWeakPractice::AimLine(const std::string& strKeys) {
  static const std::string strHead = gbk::Text(u8"本次练习重点：");
  if (strKeys.empty()) {
    static const std::string strTaught = strHead + gbk::Text(u8"学过的键");
    return strTaught;
  }
  std::string strLine = strHead;
  for (std::size_t i = 0; i < strKeys.size(); ++i) {
    if (i > 0) strLine += ' ';
    const char ch = strKeys[i];
    strLine += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return strLine;
}
