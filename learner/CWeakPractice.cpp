/*
 * Turns a learner's stored statistics and review cards into one practice plan, with its text, its
 * title and the counts behind it. Course 1 goes to the English text maker and returns early; any
 * other course takes the Wubi path, which sorts the cards into due and waiting, adds characters
 * for weak code pairs and lays out the review. The remaining methods build the GBK lines shown to
 * the learner. The day and the seed come from the caller, so the same stored data and arguments
 * give the same plan.
 */
#include "CWeakPractice.h"

#include <algorithm>

#include "CReviewQueue.h"
#include "CWeakTextMaker.h"
#include "LearnerDays.h"
#include "platform/gfx/CGbk.h"

CWeakPracticePlan CWeakPractice::Make(const CLearnerStore& store, const std::string& strUser, int nCourse,
                                      std::int64_t nToday, std::uint64_t nSeed, std::uint32_t nLessonsDone) {
  CWeakPracticePlan plan;
  if (nCourse == 1) {
    const CWeakTextMaker maker({kEnglishVocabulary, kEnglishVocabularySize}, {kEnglishLessonKeys, kEnglishLessonCount});
    CWeakTextMaker::CEnglishText text =
        maker.MakeEnglish(store.GetKeyStats(strUser, 1), nLessonsDone, nSeed, store.GetPairStats(strUser, 1));
    plan.m_strText = std::move(text.m_strText);
    // Uses the aim and the pairs left in text; only its m_strText has been moved out.
    plan.m_strAim = AimLine(text.m_strAim, text.m_arrPairs);
    // Without statistics the words are of the taught keys alike.
    const char8_t* pszWhy = text.m_strAim.empty()      ? u8" · 还没有按键记录，先练学过的键"
                            : text.m_arrPairs.empty() ? u8" · 打错多或打得慢的键"
                                                      : u8" · 打错多或打得慢的键和字母组合";
    plan.m_strTitle = plan.m_strAim + gbk::Text(pszWhy);
    return plan;
  }
  // The cards come soonest due first, so the review takes the longest waiting.
  std::vector<CReviewCard> arrDue;
  for (const CReviewCard& card : store.GetReviewCards(strUser)) {
    ++plan.m_nInBook;
    if (!CReviewQueue::IsDue(card, nToday)) {
      // kNoDay is the smallest 64-bit value, so no due day could be below it; it has to be tested
      // for separately before the minimum is taken.
      if (plan.m_nNextDueDay == CWeakPracticePlan::kNoDay || card.m_nDueDay < plan.m_nNextDueDay) {
        plan.m_nNextDueDay = card.m_nDueDay;
      }
      continue;
    }
    ++plan.m_nDue;
    // m_nDue counts on past the limit: with 55 cards due, 40 go into the review and the title
    // still says 55.
    if (static_cast<int>(arrDue.size()) < kMaxReviewChars) arrDue.push_back(card);
  }
  std::vector<std::string> arrChars;
  for (const CReviewCard& card : arrDue) {
    arrChars.push_back(card.m_strChar);
    // A single character takes two bytes in GBK, so anything longer is a word.
    if (card.m_strChar.size() > 2) plan.m_bWords = true;
  }
  // Text and title stay empty here, but the book count and the next due day are already filled in
  // for the caller's message.
  if (arrDue.empty()) return plan;
  // A share of characters more, for the weakest pairs of code letters.
  std::vector<std::string> arrPairs;
  // A third rounded up, then held between 2 and 8: 1 due card gives 2, 10 give 4, and 40 give 14,
  // cut to 8.
  const int nPairChars = std::clamp((static_cast<int>(arrDue.size()) + 2) / 3, 2, kMaxPairChars);
  // arrChars also serves as the list to leave out, so no due character is picked a second time.
  // The call has returned its own list before the loop starts adding to arrChars.
  for (std::string& strChar : CWeakTextMaker::WubiPairChars(store.GetPairStats(strUser, 0), arrChars, nPairChars, nSeed,
                                                            arrPairs)) {
    arrChars.push_back(std::move(strChar));
  }
  plan.m_strText = CWeakTextMaker::MakeWubiReview(arrChars);
  // Built from arrDue, not arrChars, so the characters added for pairs are neither named nor
  // counted as due.
  plan.m_strTitle = ReviewTitle(arrDue, plan.m_nDue);
  if (!arrPairs.empty()) {
    plan.m_strTitle += gbk::Text(u8" · 加练编码");
    for (const std::string& strPair : arrPairs) plan.m_strTitle += ' ' + strPair;
  }
  return plan;
}

std::string CWeakPractice::ReviewTitle(const std::vector<CReviewCard>& arrDue, int nDue) {
  std::string strTitle = gbk::Text(u8"复习：");
  for (std::size_t i = 0; i < arrDue.size() && i < static_cast<std::size_t>(kTitleChars); ++i) {
    if (i > 0) strTitle += ' ';
    strTitle += arrDue[i].m_strChar;
  }
  // With 12 due, ten are named and the total 12 follows; with ten or fewer the names already say
  // it all.
  if (nDue > kTitleChars) strTitle += gbk::Text(u8" 等 ") + std::to_string(nDue) + gbk::Text(u8" 个字");
  // A card above the first box was typed right at its last review and comes
  // back for a longer look.
  const bool bAllNew = std::all_of(arrDue.begin(), arrDue.end(),
                                   [](const CReviewCard& card) { return card.m_nBox <= CReviewQueue::kFirstBox; });
  strTitle += gbk::Text(bAllNew ? u8" · 上次打错的字" : u8" · 打错过、今天该复习的字");
  return strTitle;
}

std::string CWeakPractice::NothingDueMessage(std::int64_t nToday, std::int64_t nNextDueDay) {
  std::string strMessage = gbk::Text(u8"今天没有需要复习的字");
  if (nNextDueDay == CWeakPracticePlan::kNoDay) return strMessage + gbk::Text(u8"，错字本里也没有要复习的字。");
  const CCivilDate date = CivilOfDay(nNextDueDay);
  strMessage += gbk::Text(u8"，下次复习在 ") + std::to_string(date.m_nMonth) + gbk::Text(u8"月") +
                std::to_string(date.m_nDay) + gbk::Text(u8"日");
  // A difference of 1 or 2 has its own word; 5 is written as "5 天后".
  const std::int64_t nDays = nNextDueDay - nToday;
  if (nDays == 1) {
    strMessage += gbk::Text(u8"（明天）");
  } else if (nDays == 2) {
    strMessage += gbk::Text(u8"（后天）");
  } else {
    strMessage += gbk::Text(u8"（") + std::to_string(nDays) + gbk::Text(u8" 天后）");
  }
  return strMessage + gbk::Text(u8"。");
}

// The pairs stay in lower case, which sets "ed" apart from the single keys "E D".
std::string CWeakPractice::AimLine(const std::string& strKeys, const std::vector<std::string>& arrPairs) {
  std::string strLine = AimLine(strKeys);
  for (const std::string& strPair : arrPairs) strLine += ' ' + strPair;
  return strLine;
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
    // Only a to z are raised; a comma or an apostrophe is shown as it is.
    strLine += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return strLine;
}
