#include "CWeakPracticePage.h"

#include "PageDrawing.h"
#include "content/CUserSettings.h"
#include "learner/CLearnerHistory.h"
#include "learner/CWeakPractice.h"
#include "learner/LearnerDays.h"
#include "platform/core/CDesktop.h"
#include "shell/Commands.h"

namespace {

// The lesson page's description colours.
constexpr Color kTitleColor = Rgb(0xFA, 0xC8, 0x82);
constexpr Color kTitleShadow = Rgb(0x32, 0x1E, 0x3C);

}  // namespace

CWeakPracticePage::CWeakPracticePage(int nCourse) : CExercisePage(nCourse) {}

bool CWeakPracticePage::OnCreatePage(const Rect&) {
  if (const CLearnerHistory* pHistory = GetLearnerHistory()) {
    const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
    // The English words keep to the keys of the lessons done.
    CUserSettings record;
    record.Read(m_strUserFile);
    CWeakPracticePlan plan = CWeakPractice::Make(pHistory->GetStore(), pHistory->GetUser(), m_nCourse, nToday,
                                                 CWeakPractice::SeedOfDay(nToday), record.LessonsDone());
    // The review's hints fade where they did last time.
    if (m_nCourse == 0) {
      for (const CReviewCard& card : pHistory->GetStore().GetReviewCards(pHistory->GetUser())) {
        m_fader.SetRights(card.m_strChar, card.m_nRightsInRow);
      }
    }
    m_strText = std::move(plan.m_strText);
    m_strTitle = std::move(plan.m_strTitle);
    m_bWords = plan.m_bWords;
  }
  // The analysis page starts this only when there is something to practise.
  if (m_strText.empty()) {
    AskPane(commands::kShowAnalysis);
    return true;
  }
  // The Wubi review shows each character's 拆分 until it is typed right
  // twice in a row.
  if (m_nCourse == 0) GetSession().SetReviewFader(&m_fader);
  // Words of 词组练习 are typed by their phrase codes; without the input
  // method's table they are typed character by character.
  StartExerciseWithText(kScreen, m_strText, {0, -1, true}, m_bWords ? PhraseTable(false) : nullptr);
  // The window was painted before its title was known.
  Invalidate();
  return true;
}

void CWeakPracticePage::OnExerciseFinished() { AskPane(commands::kShowAnalysis); }

void CWeakPracticePage::OnEscape() { AskPane(commands::kShowAnalysis); }

void CWeakPracticePage::OnPaint(CPainter& dc) {
  CExercisePage::OnPaint(dc);
  if (!m_strTitle.empty()) {
    PaintTitle(dc, TitleRect(CDesktop::Get().ScreenWidth(), CDesktop::Get().ScreenHeight()), m_strTitle);
  }
}

Rect CWeakPracticePage::TitleRect(int nScreenWidth, int nScreenHeight) {
  // Under the typing line, which is laid out on the screen's size.
  const Rect rcLine =
      CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, kScreen, nScreenWidth, nScreenHeight);
  return {rcLine.left, rcLine.bottom + 6, rcLine.right, rcLine.bottom + 6 + kTitleFontSize + 2};
}

void CWeakPracticePage::PaintTitle(CPainter& dc, const Rect& rc, const std::string& strTitle) {
  pagedraw::DrawShadowed(dc, rc, strTitle, SongFont(kTitleFontSize), kTitleColor, kTitleShadow, 1, kDtSingleLine);
}
