#include "CWeakPracticePage.h"

#include "CClassOverDlg.h"
#include "PageDrawing.h"
#include "content/CUserSettings.h"
#include "learner/CLearnerHistory.h"
#include "learner/CWeakPractice.h"
#include "learner/LearnerDays.h"
#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"

namespace {

// The lesson page's description colours.
constexpr Color kAimColor = Rgb(0xFA, 0xC8, 0x82);
constexpr Color kAimShadow = Rgb(0x32, 0x1E, 0x3C);

}  // namespace

CWeakPracticePage::CWeakPracticePage(int nCourse) : CContentPage(nCourse) { m_session.SetCourse(nCourse); }

CWeakPracticePage::~CWeakPracticePage() { m_session.Close(); }

void CWeakPracticePage::SetLearnerHistory(CLearnerHistory* pHistory) {
  m_pHistory = pHistory;
  m_log.SetHistory(pHistory);
}

bool CWeakPracticePage::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  // The plan comes first: the page's first paint shows its aim.
  if (m_pHistory != nullptr) {
    const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
    // The English words keep to the keys of the lessons done.
    CUserSettings record;
    record.Read(m_strUserFile);
    CWeakPracticePlan plan = CWeakPractice::Make(m_pHistory->GetStore(), m_pHistory->GetUser(), m_nCourse, nToday,
                                                 CWeakPractice::SeedOfDay(nToday), record.LessonsDone());
    m_strText = std::move(plan.m_strText);
    m_strAim = std::move(plan.m_strAim);
  }
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  // The analysis page starts this only when there is something to practise.
  if (m_strText.empty()) {
    AskPane(kShowAnalysis);
    return true;
  }
  m_session.SetUserFile(m_strUserFile);
  m_session.StartWithText(kScreen, this, m_strText);
  m_log.Begin(m_session, m_nCourse, 0, -1, true);
  return true;
}

void CWeakPracticePage::EndExercise() {
  if (m_bEnded) return;
  m_bEnded = true;
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
}

void CWeakPracticePage::DestroyWindow() {
  EndExercise();
  m_session.Close();
  CContentPage::DestroyWindow();
}

void CWeakPracticePage::OnExerciseDone() {
  // The clock may run out while the box for the end of the text is open.
  if (m_bFinishing || m_bEnded) return;
  m_bFinishing = true;
  EndExercise();
  CClassOverDlg dlg;
  dlg.DoModal();
  m_bFinishing = false;
  if (IsWindow()) AskPane(kShowAnalysis);
}

void CWeakPracticePage::OnCommand(int nCommand) {
  if (nCommand == kExerciseDone) {
    OnExerciseDone();
    return;
  }
  CContentPage::OnCommand(nCommand);
}

void CWeakPracticePage::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect());
  m_session.Paint(dc);
  if (!m_strAim.empty()) PaintAim(dc, AimRect(CDesktop::Get().ScreenWidth(), CDesktop::Get().ScreenHeight()), m_strAim);
}

void CWeakPracticePage::PaintAim(CPainter& dc, const Rect& rc, const std::string& strAim) {
  pagedraw::DrawShadowed(dc, rc, strAim, SongFont(kAimFontSize), kAimColor, kAimShadow, 1, kDtSingleLine);
}

Rect CWeakPracticePage::AimRect(int nScreenWidth, int nScreenHeight) {
  // Under the typing line, which is laid out on the screen's size.
  const Rect rcLine =
      CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, kScreen, nScreenWidth, nScreenHeight);
  return {rcLine.left, rcLine.bottom + 6, rcLine.right, rcLine.bottom + 6 + kAimFontSize + 2};
}

void CWeakPracticePage::OnChar(unsigned nChar) {
  if (!m_bEnded) m_session.OnChar(nChar);
  CContentPage::OnChar(nChar);
}

void CWeakPracticePage::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (nVirtKey == kVkEscape) {
    AskPane(kShowAnalysis);
    return;
  }
  if (!m_bEnded) m_session.OnKeyDown(nVirtKey);
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}
