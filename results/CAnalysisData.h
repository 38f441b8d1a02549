#pragma once
// What the analysis page shows of one learner and course, read from the
// store once when the page opens (and again after clearing or setting the
// goal): the key statistics, the Wubi characters, the last exercises not
// left early (and how many were), the practice minutes of the last local
// days, the error rate of each finger summed from the keys; and its rhythm:
// the pairs of keys, the daily goal with its streak, and the forecast to
// the target speed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/KeyboardFacts.h"
#include "learner/CRhythmFigures.h"
#include "learner/LearnerTypes.h"

class CLearnerHistory;
class CLearnerStore;

class CAnalysisData {
 public:
  static constexpr int kHistoryShown = 30;
  static constexpr int kDaysShown = 14;
  static constexpr int kFingers = keyboardfacts::kFingers;
  using CRhythm = CRhythmFigures;

  struct FingerStat {
    std::int64_t m_nPresses = 0;
    std::int64_t m_nErrors = 0;
    double ErrorRate() const { return m_nPresses > 0 ? static_cast<double>(m_nErrors) / m_nPresses : 0.0; }
    bool IsJudged() const { return m_nPresses >= CKeyStat::kPressesToJudge; }
  };

  // The figures of the history's user; nToday: the learner's local day
  // (LocalDayOf) the minutes chart and the goal end on.
  void Load(const CLearnerHistory& history, int nCourse, std::int64_t nToday);
  // Figures given directly (tests, benchmarks); rows left early are left
  // out and counted with the nLeftEarly the caller left out already.
  void Set(std::vector<CKeyStat> arrKeys, std::vector<CCharStat> arrChars, std::vector<CHistoryRow> arrHistory,
           std::vector<CDayMinutes> arrDays, int nLeftEarly = 0);

  // Anything typed: exercises to chart, or only some left early.
  bool HasHistory() const { return !m_arrHistory.empty() || m_nLeftEarly > 0; }
  // False when no history is kept this run (the store could not be opened).
  bool IsKept() const { return m_bKept; }
  const std::vector<CKeyStat>& Keys() const { return m_arrKeys; }
  // The keys typed wrongly at least once, at most nCount: worst first those
  // pressed often enough to judge (CKeyStat::IsJudged), then the others.
  std::vector<CKeyStat> WorstKeys(std::size_t nCount) const;
  // The characters typed wrongly at least once, most errors first.
  const std::vector<CCharStat>& Mistakes() const { return m_arrMistakes; }
  const std::vector<CHistoryRow>& History() const { return m_arrHistory; }
  // Exercises left early among the last ones, which History() leaves out.
  int LeftEarly() const { return m_nLeftEarly; }
  const std::vector<CDayMinutes>& Days() const { return m_arrDays; }
  const std::array<FingerStat, kFingers>& Fingers() const { return m_arrFingers; }

  void SetRhythm(CRhythm rhythm) { m_rhythm = std::move(rhythm); }
  const CRhythm& Rhythm() const { return m_rhythm; }
  // The pairs pressed often enough to judge (CPairStat::IsJudged), at most
  // nCount: the slowest first, or the most often wrong first (those never
  // wrong left out).
  std::vector<CPairStat> SlowestPairs(std::size_t nCount) const;
  std::vector<CPairStat> MostMissedPairs(std::size_t nCount) const;

 private:
  void SumFingers();

  bool m_bKept = true;
  int m_nLeftEarly = 0;
  std::vector<CKeyStat> m_arrKeys;
  std::vector<CCharStat> m_arrMistakes;
  std::vector<CHistoryRow> m_arrHistory;
  std::vector<CDayMinutes> m_arrDays;
  std::array<FingerStat, kFingers> m_arrFingers{};
  CRhythm m_rhythm;
};
