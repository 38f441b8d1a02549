#include "CExerciseLog.h"

#include "content/UserFileIo.h"
#include "learner/CLearnerHistory.h"
#include "platform/core/CDesktop.h"
#include "platform/gfx/CGbk.h"
#include "practice/CPracticeSession.h"

namespace {
constexpr int kGameOrTest = 5;
constexpr int kSentence = 3;
constexpr int kSkill = 4;
}  // namespace

void CExerciseLog::Begin(CPracticeSession& session, int nCourse, int nLesson, int nArticle, bool bWeakSpot, int nKind) {
  session.SetObserver(nullptr);
  if (m_pHistory == nullptr) return;
  const int nType = session.GetBuiltType();
  // The English game is play, not an exercise of the keys.
  if (nType < 1 || (nType == kGameOrTest && nCourse == 1)) {
    m_pHistory->CancelExercise();
    return;
  }
  const int nExercise = nKind != 0 ? nKind : nType;
  session.SetObserver(m_pHistory->BeginExercise(nCourse, nLesson, nExercise, nArticle, CDesktop::Get().NowMs(), bWeakSpot));
}

void CExerciseLog::End(CPracticeSession& session, bool bReachedEnd) {
  session.SetObserver(nullptr);
  if (m_pHistory == nullptr || !m_pHistory->IsRecording()) return;
  CExerciseFigures figures;
  // Sentence and skill practice give the results record its figures; the
  // others are worked out from the keystrokes.
  const int nType = session.GetBuiltType();
  if (nType == kSentence || nType == kSkill || nType == CPracticeSession::kInputMethod) {
    figures.m_bKnown = true;
    figures.m_nSpeed = session.GetSpeed();
    figures.m_nAccuracy = session.GetAccuracy();
    figures.m_nBackspaces = session.GetBackspaceCount();
  }
  // 实战练习 keeps the typists' figures too.
  if (nType == CPracticeSession::kInputMethod) {
    const CImeFigures& ime = session.GetImeFigures();
    figures.m_nKeystrokes = ime.m_nKeystrokes;
    figures.m_nChoices = ime.m_nChoices;
    figures.m_nIdealLength100 = ime.m_nIdealLength100;
  }
  CDesktop& desk = CDesktop::Get();
  const std::string strMessage = m_pHistory->EndExercise(desk.NowMs(), desk.Backend().WallClockSeconds(), figures, bReachedEnd);
  if (strMessage.empty()) return;
  // A full disk fails the results record's save at the same moment: one box says both.
  if (m_pHistory->FailedForDiskFull()) {
    user_file_io::ReportDiskFull(gbk::Text(u8"学习记录 progress.db（本次运行不再记录）"));
  } else {
    desk.ShowMessageBox(strMessage);
  }
}
