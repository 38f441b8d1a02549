/*
 * Gathers one learner's figures for one course and derives the lists the analysis page shows. Load
 * reads the store and hands the rows to Set, which filters them and sums the fingers; the rhythm
 * figures and the kept flag are set apart from that, so Set alone leaves them as they were. The
 * ranked lists are built afresh on each call from the stored vectors.
 */
#include "CAnalysisData.h"

#include <algorithm>

#include "engines/KeyboardFacts.h"
#include "learner/CLearnerHistory.h"
#include "learner/HistoryBounds.h"

void CAnalysisData::Load(const CLearnerHistory& history, int nCourse, std::int64_t nToday) {
  const CLearnerStore& store = history.GetStore();
  const std::string& strUser = history.GetUser();
  // Characters are counted in the Wubi course only.
  int nLeftEarly = 0;
  // A statement of its own, before Set: nLeftEarly is handed over here to be filled, and the
  // arguments of a single call have no fixed order of evaluation.
  std::vector<CHistoryRow> arrHistory = store.GetChartedHistory(strUser, nCourse, kHistoryShown, nLeftEarly);
  Set(store.GetKeyStats(strUser, nCourse), nCourse == 0 ? store.GetCharStats(strUser) : std::vector<CCharStat>(),
      std::move(arrHistory), store.GetDailyMinutes(strUser, nCourse, nToday, kDaysShown), nLeftEarly);
  SetRhythm(CRhythmFigures::Load(store, strUser, nCourse, nToday));
  m_bKept = history.IsKept();
}

std::vector<CPairStat> CAnalysisData::SlowestPairs(std::size_t nCount) const {
  std::vector<CPairStat> arr;
  for (const CPairStat& pair : m_rhythm.m_arrPairs) {
    if (pair.IsJudged()) arr.push_back(pair);
  }
  // The sort is stable, so pairs with equal times keep the order they were loaded in.
  std::stable_sort(arr.begin(), arr.end(),
                   [](const CPairStat& a, const CPairStat& b) { return a.AverageMs() > b.AverageMs(); });
  if (arr.size() > nCount) arr.resize(nCount);
  return arr;
}

std::vector<CPairStat> CAnalysisData::MostMissedPairs(std::size_t nCount) const {
  std::vector<CPairStat> arr;
  for (const CPairStat& pair : m_rhythm.m_arrPairs) {
    if (pair.IsJudged() && pair.m_nErrors > 0) arr.push_back(pair);
  }
  std::stable_sort(arr.begin(), arr.end(), [](const CPairStat& a, const CPairStat& b) {
    // Equal rates are settled by the number of errors: of 3 in 30 and 6 in 60, both 10%, the
    // second comes first.
    if (a.ErrorRate() != b.ErrorRate()) return a.ErrorRate() > b.ErrorRate();
    return a.m_nErrors > b.m_nErrors;
  });
  if (arr.size() > nCount) arr.resize(nCount);
  return arr;
}

void CAnalysisData::Set(std::vector<CKeyStat> arrKeys, std::vector<CCharStat> arrChars,
                        std::vector<CHistoryRow> arrHistory, std::vector<CDayMinutes> arrDays, int nLeftEarly) {
  m_arrKeys = std::move(arrKeys);
  m_arrMistakes.clear();
  for (CCharStat& stat : arrChars) {
    // Nothing is sorted here: the mistake book keeps the order in which arrChars arrives.
    if (stat.m_nErrors > 0) m_arrMistakes.push_back(std::move(stat));
  }
  // An exercise left after a few keys says nothing of speed or accuracy.
  m_nLeftEarly = nLeftEarly;
  m_arrHistory.clear();
  for (const CHistoryRow& row : arrHistory) {
    if (row.m_bLeftEarly) {
      ++m_nLeftEarly;
    } else {
      m_arrHistory.push_back(row);
    }
  }
  m_arrDays = std::move(arrDays);
  SumFingers();
}

std::vector<CKeyStat> CAnalysisData::WorstKeys(std::size_t nCount) const {
  // A key typed twice with one error is no worse than one typed 181 times
  // with 7: it goes below every key with presses enough to tell.
  std::vector<CKeyStat> arr;
  // Two passes over m_arrKeys, judged keys first. Inside each pass the keys keep their given
  // order, so "worst first" rests on the order passed to Set.
  for (bool bJudged : {true, false}) {
    for (const CKeyStat& stat : m_arrKeys) {
      if (arr.size() == nCount) return arr;
      if (stat.m_nErrors > 0 && stat.IsJudged() == bJudged) arr.push_back(stat);
    }
  }
  return arr;
}

void CAnalysisData::SumFingers() {
  // Cleared first, since the sums below add up and Set may run more than once.
  m_arrFingers = {};
  for (const CKeyStat& stat : m_arrKeys) {
    // The cast keeps a char above 0x7F from turning negative where char is signed. Keys outside
    // the finger range are left out of the sums.
    const int nFinger = keyboardfacts::FingerOf(static_cast<unsigned char>(stat.m_chKey));
    if (nFinger < 0 || nFinger >= kFingers) continue;
    m_arrFingers[static_cast<std::size_t>(nFinger)].m_nPresses += stat.m_nPresses;
    m_arrFingers[static_cast<std::size_t>(nFinger)].m_nErrors += stat.m_nErrors;
  }
}
