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

void CExerciseLog::Begin(CPracticeSession& session, int nCourse, int nLesson, int nArticle, bool bWeakSpot, int nKind,
                         const std::string& gbkText) {
  session.SetObserver(nullptr);
  if (m_pHistory == nullptr) return;
  const int nType = session.GetBuiltType();
  // The English game is play, not an exercise of the keys.
  if (nType < 1 || (nType == kGameOrTest && nCourse == 1)) {
    m_pHistory->CancelExercise();
    return;
  }
  const int nExercise = nKind != 0 ? nKind : nType;
  session.SetObserver(
      m_pHistory->BeginExercise(nCourse, nLesson, nExercise, nArticle, CDesktop::Get().NowMs(), bWeakSpot, gbkText));
}

std::string CExerciseLog::LastResultLine() const {
  CHistoryRow row;
  if (!m_bCounted || m_pHistory == nullptr || !m_pHistory->GetLastExercise(row)) return {};
  // A drill counts keys; English characters are keys too.
  const char8_t* pszUnit = row.m_nCourse == 1 ? u8"个/分" : row.IsKeyDrill() ? u8"键/分" : u8"字/分";
  std::string strLine = gbk::Text(u8"速度 ") + std::to_string(row.m_nSpeed) + gbk::Text(pszUnit) +
                        gbk::Text(u8" · 准确率 ") + std::to_string(row.m_nAccuracy) + "%";
  if (row.HasSteadiness()) strLine += gbk::Text(u8" · 稳定度 ") + std::to_string(row.m_nSteadiness);
  return strLine;
}

void CExerciseLog::End(CPracticeSession& session, bool bReachedEnd) {
  session.SetObserver(nullptr);
  m_bCounted = false;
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
  const std::int64_t nWallClock = desk.Backend().WallClockSeconds();
  const std::string strMessage = m_pHistory->EndExercise(desk.NowMs(), nWallClock, figures, bReachedEnd,
                                                         desk.Backend().UtcOffsetSeconds(nWallClock));
  m_bCounted = true;
  if (strMessage.empty()) return;
  // A full disk fails the results record's save at the same moment: one box says both.
  if (m_pHistory->FailedForDiskFull()) {
    user_file_io::ReportDiskFull(gbk::Text(u8"学习记录 progress.db（本次运行不再记录）"));
  } else {
    desk.ShowMessageBox(strMessage);
  }
}
