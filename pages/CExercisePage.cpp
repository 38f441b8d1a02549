/*
 * Gives the pages that run typing exercises a common course from start to end. The starting
 * methods load the learner's settings, start m_session and finish in Begin, which opens the count
 * in m_log and sets m_bRunning. While that flag is set, keys are passed to the session.
 * EndExercise clears it, collects the results and closes the count, whether the text was finished,
 * the page is going or a derived page stopped it. Derived pages add their part in the On... hooks
 * called along the way.
 */
#include "CExercisePage.h"

#include <algorithm>
#include <utility>

#include "CClassOverDlg.h"
#include "PageDrawing.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

CExercisePage::CExercisePage(int nCourse) : CContentPage(nCourse) { m_session.SetCourse(nCourse == 1 ? 1 : 0); }

// Only closes the session. Ending the exercise and calling OnDestroyPage are left to
// DestroyWindow, because a derived page's overrides are no longer reached from here.
CExercisePage::~CExercisePage() { m_session.Close(); }

void CExercisePage::SetLearnerHistory(CLearnerHistory* pHistory) {
  m_pHistory = pHistory;
  m_log.SetHistory(pHistory);
}

bool CExercisePage::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  // The page's first paint is already in the learner's colours.
  m_session.SetDisplay(CDisplaySettings::ForUserFile(m_strUserFile));
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  // Called last, when the window exists and has the focus, so a derived page can create its child
  // buttons there. Its result is the result of the whole creation.
  return OnCreatePage(rc);
}

bool CExercisePage::OnCreatePage(const Rect&) { return true; }

bool CExercisePage::OnControlKey(unsigned) { return false; }

void CExercisePage::DestroyWindow() {
  // The exercise ends while the session still has its results and the window still stands; only
  // then are the session, the derived page's own parts and the window taken down.
  EndExercise();
  m_session.Close();
  OnDestroyPage();
  CContentPage::DestroyWindow();
}

void CExercisePage::LoadSessionSettings() {
  const Color clrBefore = m_session.Scheme().m_clrPage;
  m_session.SetUserFile(m_strUserFile);
  // A page made before its user file was known is painted again in the learner's colours.
  if (m_session.Scheme().m_clrPage != clrBefore) Invalidate();
}

void CExercisePage::StartExercise(int nType, const std::string& strFile, const CountedAs& counted) {
  LoadSessionSettings();
  try {
    m_session.Start(nType, this, strFile);
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
  }
  // Reached after a file fault as well. CExerciseLog::Begin looks at the type the session built
  // and cancels the count when it is below 1.
  Begin(counted);
}

void CExercisePage::StartExerciseWithText(int nType, std::string strText, const CountedAs& counted,
                                          const CWubiPhraseTable* pWords, std::size_t nStart) {
  LoadSessionSettings();
  m_session.StartWithText(nType, this, std::move(strText), pWords, nStart);
  Begin(counted);
}

const CWubiPhraseTable* CExercisePage::PhraseTable(bool bReport) {
  // Null both when no supplier of tables was set and when the supplier has none to give. Callers
  // that can do without a table pass false for bReport.
  const CWubiPhraseTable* pTable = m_phraseTables ? m_phraseTables() : nullptr;
  if (pTable == nullptr && bReport) {
    static const std::string strMissing = gbk::Text(u8"五笔输入法的词库 wb/wbime.txt 读不出来，这个练习没法开始。");
    CDesktop::Get().ShowMessageBox(strMissing);
  }
  return pTable;
}

bool CExercisePage::ReadExerciseFile(const std::string& strFile, std::string& strText) {
  try {
    strText = content::ReadContentText(strFile);
    return true;
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
    return false;
  }
}

void CExercisePage::StartWords(const std::string& strFile, const CountedAs& counted) {
  constexpr int kSkillScreen = 4;
  std::string strText;
  if (!ReadExerciseFile(strFile, strText)) return;
  const CWubiPhraseTable* pTable = PhraseTable();
  if (pTable == nullptr) return;
  CountedAs words = counted;
  // A kind chosen by the caller is kept. With 0 the log would record the type of the skill screen
  // instead of words.
  if (words.m_nKind == 0) words.m_nKind = CPracticeSession::kWords;
  StartExerciseWithText(kSkillScreen, std::move(strText), words, pTable);
}

void CExercisePage::StartInputMethod(const std::string& strText, const CountedAs& counted) {
  const CWubiPhraseTable* pTable = PhraseTable();
  if (pTable == nullptr) return;
  LoadSessionSettings();
  m_session.StartInputMethod(this, strText, pTable);
  Begin(counted);
}

void CExercisePage::StartInputMethodOnFile(const std::string& strFile, const CountedAs& counted, bool bWordSet) {
  std::string strText;
  if (!ReadExerciseFile(strFile, strText)) return;
  if (bWordSet) {
    // A word set is one run of words: its line ends part words as its
    // blanks do, not as paragraphs.
    strText = WithoutEndCopy(std::move(strText));
    // Each line end becomes one blank, so the text keeps its length.
    std::replace_if(strText.begin(), strText.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  }
  StartInputMethod(strText, counted);
}

// Removes the last word when it repeats the one before it. In "ab cd cd" followed by a line end,
// nEnd is 8, nLast 6, nBefore 5 and nPrevious 3; "cd" equals "cd", so the text is cut to 5 bytes,
// "ab cd". A word standing three times at the end loses one copy.
std::string CExercisePage::WithoutEndCopy(std::string strWords) {
  // Single bytes can be compared in GBK text: the second byte of a character is 0x40 or above, so
  // it is never a blank or a line end.
  auto isBreak = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
  std::size_t nEnd = strWords.size();
  while (nEnd > 0 && isBreak(strWords[nEnd - 1])) --nEnd;
  std::size_t nLast = nEnd;
  while (nLast > 0 && !isBreak(strWords[nLast - 1])) --nLast;
  std::size_t nBefore = nLast;
  while (nBefore > 0 && isBreak(strWords[nBefore - 1])) --nBefore;
  std::size_t nPrevious = nBefore;
  while (nPrevious > 0 && !isBreak(strWords[nPrevious - 1])) --nPrevious;
  // Only a last word that repeats the one before it is the copy.
  if (nPrevious == nBefore ||
      strWords.compare(nPrevious, nBefore - nPrevious, strWords, nLast, nEnd - nLast) != 0) {
    // Returned whole, with its trailing breaks. Text of fewer than two words ends here too, as
    // nPrevious then equals nBefore.
    return strWords;
  }
  strWords.resize(nBefore);
  return strWords;
}

void CExercisePage::Begin(const CountedAs& counted) {
  // The session must have been started already, since the log reads its built type and attaches
  // the observer to it.
  m_log.Begin(m_session, m_nCourse, counted.m_nLesson, counted.m_nArticle, counted.m_bWeakSpot, counted.m_nKind,
              counted.m_strText);
  m_bRunning = true;
}

void CExercisePage::EndExercise(bool bReachedEnd) {
  if (!m_bRunning) return;
  // Cleared first, so a further call, such as the one from DestroyWindow after a finished
  // exercise, does nothing and the exercise is counted once.
  m_bRunning = false;
  m_session.Stop();
  m_session.Collect();
  // Needs the session stopped and collected, because it reads the speed, accuracy and backspaces
  // from it.
  m_log.End(m_session, bReachedEnd);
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
  // Ended before the box opens, because LastResultLine is empty until the log has counted the
  // exercise.
  EndExercise(true);
  CClassOverDlg dlg;
  dlg.SetResultLine(m_log.LastResultLine());
  dlg.DoModal();
  // Cleared before OnExerciseFinished, so that an exercise started there can report its own end.
  m_bFinishing = false;
  // The page's window may have been destroyed while the box was open; then nothing follows.
  if (IsWindow()) OnExerciseFinished();
}

void CExercisePage::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect(), m_session.Scheme().m_clrPage);
  m_session.Paint(dc);
}

void CExercisePage::OnChar(unsigned nChar) {
  if (m_bRunning) m_session.OnChar(nChar);
  CContentPage::OnChar(nChar);
}

void CExercisePage::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // Escape drops an open input-method code before it leaves the page.
  if (nVirtKey == kVkEscape && !(m_bRunning && m_session.TakesEscape())) {
    OnEscape();
    return;
  }
  // With Ctrl held, OnControlKey is offered the key first, and one it takes reaches neither the
  // session nor the base class. The Ctrl key itself is not offered.
  if (nVirtKey != kVkControl && CDesktop::Get().IsKeyDown(kVkControl) && OnControlKey(nVirtKey)) return;
  if (m_bRunning) m_session.OnKeyDown(nVirtKey);
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CExercisePage::OnKeyUp(unsigned nVirtKey) {
  if (m_bRunning) m_session.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}
