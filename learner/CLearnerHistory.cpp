#include "CLearnerHistory.h"

#include <cstdio>
#include <mutex>

#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr const char* kMemory = ":memory:";

// The folder and the plain name of a path ("" for the working folder).
void SplitPath(const std::string& strPath, std::string& strDir, std::string& strName) {
  const std::size_t nSlash = strPath.find_last_of('/');
  strDir = nSlash == std::string::npos ? std::string() : nSlash == 0 ? std::string("/") : strPath.substr(0, nSlash);
  strName = nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

std::string CannotOpenMessage(const std::string& strName) {
  return gbk::Text(u8"学习记录文件 ") + gbk::Text(strName) +
         gbk::Text(u8" 打不开。本次运行不记录学习分析，练习成绩照常保存。");
}

}  // namespace

bool CLearnerHistory::Open(const std::string& strPath, const std::string& strUser, std::int64_t nToday,
                           std::string* pstrMessage) {
  Close();
  m_strUser = strUser;
  m_strDir.clear();
  m_strName.clear();
  m_nToday = nToday;
  m_bPending = m_bMadeFile = m_bWroteRow = m_bDiskFull = false;
  if (strPath == kMemory) return m_store.Open(strPath, pstrMessage);
  SplitPath(strPath, m_strDir, m_strName);
  // Anything under the name, a link too, is opened (and a link refused);
  // only no entry at all waits for the first row.
  if (!CUserFolder(m_strDir).Exists(m_strName)) {
    m_bPending = true;
    return true;
  }
  return OpenFile(m_strDir, m_strName, pstrMessage);
}

bool CLearnerHistory::OpenFile(const std::string& strDir, const std::string& strName, std::string* pstrMessage) {
  // SQLite takes a path: the folder's own, with every link on the way
  // resolved, so that only a link at the file itself remains to refuse.
  const std::string strReal = CUserFolder(strDir).PathOf(strName);
  if (strReal.empty()) {
    if (pstrMessage) *pstrMessage = CannotOpenMessage(strName);
    return false;
  }
  if (!m_store.Open(strReal, pstrMessage)) return false;
  if (m_store.IsFullCheckDue(m_nToday)) m_check.Start(strReal);
  return true;
}

bool CLearnerHistory::MakeFile(std::string* pstrMessage) {
  m_bPending = false;
  CUserFolder folder(m_strDir);
  {
    // The class server's sender keeps off the file until it is made whole.
    const std::unique_lock<std::mutex> hold = m_sync.HoldFile();
    // Made here so that it is private; one made meanwhile is opened as it is.
    m_bMadeFile = folder.CreatePrivate(m_strName);
    if (OpenFile(m_strDir, m_strName, pstrMessage)) return true;
  }
  m_bDiskFull = m_store.FailedForDiskFull();
  RemoveUnusedFile();
  return false;
}

void CLearnerHistory::RemoveUnusedFile() {
  // Only a full disk: a file another program has open meanwhile (a lock) is its.
  if (!m_bMadeFile || m_bWroteRow || !m_bDiskFull) return;
  m_check.Stop();
  m_store.Close();
  CUserFolder folder(m_strDir);
  for (const char* pszSuffix : {"-wal", "-shm", ""}) folder.Remove(m_strName + pszSuffix);
  m_bMadeFile = false;
}

bool CLearnerHistory::TakeCheck(std::string* pstrMessage) {
  if (!m_check.IsStarted()) return true;
  switch (m_check.Wait()) {
    case CIntegrityCheck::Outcome::kWhole:
      m_store.NoteFullCheck(m_nToday);
      return true;
    case CIntegrityCheck::Outcome::kDamaged: {
      // The sender's connection goes before the file is moved aside.
      m_sync.Stop(0);
      const std::string strMessage = m_store.SetAsideDamaged();
      if (pstrMessage) *pstrMessage = strMessage;
      return false;
    }
    default:
      return true;  // tried again at the next start
  }
}

IPracticeObserver* CLearnerHistory::BeginExercise(int nCourse, int nLesson, int nExercise, int nArticle,
                                                  std::int64_t nNowMs, bool bWeakSpot, const std::string& gbkText) {
  if (!IsKept()) return nullptr;
  m_recorder.Begin(nCourse, nLesson, nExercise, nArticle, bWeakSpot, nNowMs);
  m_recorder.SetText(gbkText);
  return &m_recorder;
}

std::string CLearnerHistory::EndExercise(std::int64_t nNowMs, std::int64_t nWallClock, const CExerciseFigures& figures,
                                         bool bReachedEnd, int nUtcOffset) {
  m_bHasLastRow = false;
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
  CExerciseRecord rec =
      m_recorder.Finish(nNowMs, nWallClock, nChars, nSpeed, nAccuracy, nBackspaces, bReachedEnd);
  rec.m_row.m_nKeystrokes = figures.m_nKeystrokes;
  rec.m_row.m_nChoices = figures.m_nChoices;
  rec.m_row.m_nIdealLength100 = figures.m_nIdealLength100;
  rec.m_row.m_nUtcOffset = nUtcOffset;
  m_lastRow = rec.m_row;
  m_bHasLastRow = true;
  std::string strMessage;
  if (!m_store.IsOpen() && !MakeFile(&strMessage)) return strMessage;
  if (!TakeCheck(&strMessage)) return strMessage;
  if (m_store.WriteExercise(m_strUser, rec)) {
    m_bWroteRow = true;
    m_sync.Kick();
    return {};
  }
  strMessage = m_store.FailureMessage();
  m_bDiskFull = m_store.FailedForDiskFull();
  m_check.Stop();
  m_sync.Stop(0);
  m_store.Close();
  RemoveUnusedFile();
  return strMessage;
}

bool CLearnerHistory::SetGoal(int nCourse, const CGoalSetting& goal, std::string* pstrMessage) {
  const std::string strFailed = gbk::Text(u8"每天的练习目标没能写进 progress.db，请稍后再试。");
  if (!IsKept()) {
    if (pstrMessage) *pstrMessage = strFailed;
    return false;
  }
  if (!m_store.IsOpen() && !MakeFile(pstrMessage)) return false;
  if (m_store.SetGoal(m_strUser, nCourse, goal)) {
    m_bWroteRow = true;  // the file now holds something of the learner's
    return true;
  }
  if (pstrMessage) *pstrMessage = strFailed;
  return false;
}

bool CLearnerHistory::SetPathState(int nCourse, const CPathState& state, std::string* pstrMessage) {
  const std::string strFailed = gbk::Text(u8"自适应练习的进度没能写进 progress.db，请稍后再试。");
  if (!IsKept()) {
    if (pstrMessage) *pstrMessage = strFailed;
    return false;
  }
  if (!m_store.IsOpen() && !MakeFile(pstrMessage)) return false;
  if (m_store.SetPathState(m_strUser, nCourse, state)) {
    m_bWroteRow = true;
    return true;
  }
  if (pstrMessage) *pstrMessage = strFailed;
  return false;
}

std::string CLearnerHistory::Close() {
  m_sync.Stop(kClassGraceMs);
  m_bClassRefused = false;
  std::string strMessage;
  TakeCheck(&strMessage);
  m_store.Close();
  m_bPending = false;
  return strMessage;
}

void CLearnerHistory::StartClass(const CClassConfig& config, std::function<void(const std::string&)> log) {
  if (config.GetState() == CClassConfig::State::kNone || !IsKept() || m_strName.empty()) return;
  // Settings that cannot be used now may be mended by the next start: the
  // exercises wait for them.
  m_store.SetOutbox(true);
  if (!config.IsReady()) {
    const std::string strLine = config.GetProblem() + "; exercises are kept here";
    if (log) {
      log(strLine);
    } else {
      std::fprintf(stderr, "dactyra: %s\n", strLine.c_str());
    }
    m_bClassRefused = true;
    return;
  }
  CClassSync::CSetup setup;
  setup.m_config = config;
  setup.m_strDir = m_strDir;
  setup.m_strName = m_strName;
  setup.m_strUser = m_strUser;
  setup.m_log = std::move(log);
  m_sync.Start(std::move(setup));
}

void CLearnerHistory::AwaitClassHistory(int nMs) {
  if (!m_sync.IsStarted()) return;
  m_sync.WaitForFirstRound(nMs);
  // The sender made the file for exercises from the server.
  std::string strMessage;
  const std::unique_lock<std::mutex> hold = m_sync.HoldFile();
  if (m_bPending && CUserFolder(m_strDir).Exists(m_strName)) {
    m_bPending = false;
    OpenFile(m_strDir, m_strName, &strMessage);
  }
}

std::string CLearnerHistory::GetClassNotice() const {
  const CClassSync::State state = m_sync.GetState();
  const bool bRefused = m_bClassRefused || state == CClassSync::State::kRefused;
  if (!bRefused && state != CClassSync::State::kDown) return {};
  const std::string strWaiting = std::to_string(m_store.CountOutbox(m_strUser));
  return bRefused ? gbk::Text(u8"班级服务器的设置有误，成绩已保存在本机，") + strWaiting + gbk::Text(u8" 条待上传")
                  : gbk::Text(u8"班级服务器暂时连不上，成绩已保存在本机，") + strWaiting + gbk::Text(u8" 条待上传");
}
