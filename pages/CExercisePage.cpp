#include "CExercisePage.h"

#include <utility>

#include "CClassOverDlg.h"
#include "PageDrawing.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"
#include "shell/Commands.h"

CExercisePage::CExercisePage(int nCourse) : CContentPage(nCourse) { m_session.SetCourse(nCourse == 1 ? 1 : 0); }

CExercisePage::~CExercisePage() { m_session.Close(); }

void CExercisePage::SetLearnerHistory(CLearnerHistory* pHistory) {
  m_pHistory = pHistory;
  m_log.SetHistory(pHistory);
}

bool CExercisePage::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  return OnCreatePage(rc);
}

bool CExercisePage::OnCreatePage(const Rect&) { return true; }

void CExercisePage::DestroyWindow() {
  EndExercise();
  m_session.Close();
  OnDestroyPage();
  CContentPage::DestroyWindow();
}

void CExercisePage::StartExercise(int nType, const std::string& strFile, const CountedAs& counted) {
  m_session.SetUserFile(m_strUserFile);
  try {
    m_session.Start(nType, this, strFile);
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
  }
  Begin(counted);
}

void CExercisePage::StartExerciseWithText(int nType, std::string strText, const CountedAs& counted,
                                          std::size_t nStart) {
  m_session.SetUserFile(m_strUserFile);
  m_session.StartWithText(nType, this, std::move(strText), nStart);
  Begin(counted);
}

void CExercisePage::Begin(const CountedAs& counted) {
  m_log.Begin(m_session, m_nCourse, counted.m_nLesson, counted.m_nArticle, counted.m_bWeakSpot, counted.m_strText);
  m_bRunning = true;
}

void CExercisePage::EndExercise() {
  if (!m_bRunning) return;
  m_bRunning = false;
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
  OnExerciseEnded();
}

void CExercisePage::OnCommand(int nCommand) {
  if (nCommand == commands::kExerciseDone) {
    OnExerciseDone();
    return;
  }
  CContentPage::OnCommand(nCommand);
}

void CExercisePage::OnExerciseDone() {
  // Posted by the exercise windows (commands::kExerciseDone). A second
  // report that arrives while the box is open (the clock running
  // out just as the text ends) belongs to the exercise being finished.
  if (m_bFinishing || !m_bRunning) return;
  m_bFinishing = true;
  EndExercise();
  CClassOverDlg dlg;
  dlg.DoModal();
  m_bFinishing = false;
  if (IsWindow()) OnExerciseFinished();
}

void CExercisePage::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect());
  m_session.Paint(dc);
}

void CExercisePage::OnChar(unsigned nChar) {
  if (m_bRunning) m_session.OnChar(nChar);
  CContentPage::OnChar(nChar);
}

void CExercisePage::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (nVirtKey == kVkEscape) {
    OnEscape();
    return;
  }
  if (m_bRunning) m_session.OnKeyDown(nVirtKey);
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CExercisePage::OnKeyUp(unsigned nVirtKey) {
  if (m_bRunning) m_session.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}
