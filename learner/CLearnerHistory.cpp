#include "CLearnerHistory.h"

#include <filesystem>
#include <system_error>

bool CLearnerHistory::Open(const std::string& strPath, const std::string& strUser, std::string* pstrMessage) {
  m_strUser = strUser;
  m_strPendingPath.clear();
  std::error_code ec;
  if (strPath != ":memory:" && !std::filesystem::exists(strPath, ec) && !ec) {
    m_store.Close();
    m_strPendingPath = strPath;
    return true;
  }
  return m_store.Open(strPath, pstrMessage);
}

IPracticeObserver* CLearnerHistory::BeginExercise(int nCourse, int nLesson, int nExercise, int nArticle,
                                                  std::int64_t nNowMs, bool bWeakSpot) {
  if (!IsKept()) return nullptr;
  m_recorder.Begin(nCourse, nLesson, nExercise, nArticle, bWeakSpot, nNowMs);
  return &m_recorder;
}

std::string CLearnerHistory::EndExercise(std::int64_t nNowMs, std::int64_t nWallClock,
                                         const CExerciseFigures& figures) {
  if (!m_recorder.IsRecording()) return {};
  if (m_recorder.IsEmpty() || !IsKept()) {
    m_recorder.Cancel();
    return {};
  }
  const std::int64_t nMs = nNowMs - m_recorder.GetBeginMs();
  const int nChars = m_recorder.GetJudged();
  int nSpeed = figures.m_nSpeed;
  int nAccuracy = figures.m_nAccuracy;
  int nBackspaces = figures.m_nBackspaces;
  if (!figures.m_bKnown) {
    nSpeed = nMs > 0 ? static_cast<int>(static_cast<std::int64_t>(nChars) * 60000 / nMs) : 0;
    nAccuracy = nChars > 0 ? m_recorder.GetRight() * 100 / nChars : 0;
    nBackspaces = m_recorder.GetBackspaces();
  }
  CExerciseRecord rec = m_recorder.Finish(nNowMs, nWallClock, nChars, nSpeed, nAccuracy, nBackspaces);
  rec.m_row.m_nKeystrokes = figures.m_nKeystrokes;
  rec.m_row.m_nChoices = figures.m_nChoices;
  rec.m_row.m_nIdealLength100 = figures.m_nIdealLength100;
  if (!m_store.IsOpen()) {
    std::string strMessage;
    const std::string strPath = std::move(m_strPendingPath);
    m_strPendingPath.clear();
    if (!m_store.Open(strPath, &strMessage)) return strMessage;
  }
  if (m_store.WriteExercise(m_strUser, rec)) return {};
  std::string strMessage = m_store.FailureMessage();
  m_store.Close();
  return strMessage;
}
