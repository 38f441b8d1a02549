#include "CWeakPracticePage.h"

#include "learner/CLearnerHistory.h"
#include "learner/CWeakPractice.h"
#include "learner/LearnerDays.h"
#include "platform/core/CDesktop.h"
#include "shell/Commands.h"

CWeakPracticePage::CWeakPracticePage(int nCourse) : CExercisePage(nCourse) {}

bool CWeakPracticePage::OnCreatePage(const Rect&) {
  if (const CLearnerHistory* pHistory = GetLearnerHistory()) {
    const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
    m_strText = CWeakPractice::Make(pHistory->GetStore(), pHistory->GetUser(), m_nCourse, nToday,
                                    CWeakPractice::SeedOfDay(nToday))
                    .m_strText;
  }
  // The analysis page starts this only when there is something to practise.
  if (m_strText.empty()) {
    AskPane(commands::kShowAnalysis);
    return true;
  }
  StartExerciseWithText(kScreen, m_strText, {0, -1, true});
  return true;
}

void CWeakPracticePage::OnExerciseFinished() { AskPane(commands::kShowAnalysis); }

void CWeakPracticePage::OnEscape() { AskPane(commands::kShowAnalysis); }
