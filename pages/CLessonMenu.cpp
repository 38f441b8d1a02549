#include "CLessonMenu.h"

#include <array>

#include "CClassOverDlg.h"
#include "PageDrawing.h"
#include "content/RecordBounds.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"

namespace {

const std::array<std::string, 6>& Entries(bool bEnglish) {
  static const std::array<std::string, 6> arrEnglish = {
      gbk::Text(u8"1:指法练习一"), gbk::Text(u8"2:指法练习二"), gbk::Text(u8"3:短句练习"),
      gbk::Text(u8"4:技巧训练"),   gbk::Text(u8"5:小游戏"),     gbk::Text(u8"*:下一课练习")};
  static const std::array<std::string, 6> arrWubi = {
      gbk::Text(u8"1:记忆字码"), gbk::Text(u8"2:提示练习"), gbk::Text(u8"3:短句练习"),
      gbk::Text(u8"4:技巧训练"), gbk::Text(u8"5:测试练习"), gbk::Text(u8"*:下一课练习")};
  return bEnglish ? arrEnglish : arrWubi;
}

}  // namespace

CLessonMenu::CLessonMenu(int nCourse) : CContentPage(nCourse), m_pList(std::make_unique<CLessonList>()) {
  for (const std::string& strEntry : Entries(IsEnglish())) m_pList->AddString(strEntry);
}

CLessonMenu::~CLessonMenu() { m_session.Close(); }

std::string CLessonMenu::LessonFile(int nLesson, int nExercise) const {
  return m_files.GetCourseFile(IsEnglish(), nLesson, nExercise);
}

bool CLessonMenu::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  m_pParent = pParent;
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  const int W = rc.Width();
  const int H = rc.Height();
  if (m_pList) m_pList->Create(this, kListId, {W - 160, H - 173, W - 20, H - 20}, kListBitmap);
  return true;
}

void CLessonMenu::SetUserFile(const std::string& strUserFile) {
  CContentPage::SetUserFile(strUserFile);
  m_record.Load(m_strUserFile);
  m_record.m_nPageType = kPageType;
  m_record.Save(m_strUserFile);
  // A damaged record resumes at the start instead of on a screen that no
  // entry of the list belongs to.
  m_nExercise = recordbounds::Exercise(m_record);
  m_nLesson = recordbounds::Lesson(m_record);
  StartExercise(m_nExercise);
  if (m_pList) m_pList->SetCurSel(m_nExercise);
}

void CLessonMenu::DestroyWindow() {
  // Leaving the page stops the exercise; the history keeps what was typed.
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
  m_session.Close();
  if (m_pList) {
    m_pList->DestroyWindow();
    m_pList.reset();
  }
  CContentPage::DestroyWindow();
}

void CLessonMenu::StartExercise(int nExercise) {
  const std::string strPath = LessonFile(m_nLesson, nExercise);
  m_session.SetCourse(IsEnglish() ? 1 : 0);
  m_session.SetUserFile(m_strUserFile);
  // The page may be entered while the program starts, outside any message,
  // so a content file that cannot be read is reported here; the menu stays
  // and another entry can be chosen.
  try {
    m_session.Start(nExercise, this, strPath);
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
  }
  m_log.Begin(m_session, m_nCourse, m_nLesson, -1);
}

void CLessonMenu::RecordRunning() {
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
  RecordResults();
}

void CLessonMenu::RecordResults() {
  lessonrecord::ExerciseResults results;
  results.m_nSpeed = m_session.GetSpeed();
  results.m_nAccuracy = m_session.GetAccuracy();
  results.m_nBackspaces = m_session.GetBackspaceCount();
  results.m_nScore = m_session.GetGameScore();
  results.m_nLevel = m_session.GetGameLevel();
  results.m_bTyped = m_session.GetKeysTyped() > 0;
  lessonrecord::Record(m_record, m_nLesson, m_nExercise, results);
}

void CLessonMenu::OnCommand(int nCommand) {
  switch (nCommand) {
    case kExerciseDone: OnExerciseDone(); break;
    case kListId: OnEntryChosen(); break;
    default: CContentPage::OnCommand(nCommand); break;
  }
}

void CLessonMenu::OnExerciseDone() {
  // A second report that arrives while the box is open (the clock running
  // out just as the text ends) belongs to the exercise being finished.
  if (m_bFinishing) return;
  m_bFinishing = true;
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
  CClassOverDlg dlg;
  dlg.DoModal();
  m_bFinishing = false;
  if (!IsWindow()) return;
  RecordResults();
  const int nNext = m_nExercise + 1;
  m_record.m_nLesson = m_nLesson;
  if (nNext <= kExercises) {
    if (m_pList) m_pList->SetCurSel(nNext);
    m_record.m_nExercise = nNext;
  } else {
    m_record.m_nExercise = 1;
  }
  m_record.Save(m_strUserFile);
  if (nNext <= kExercises) {
    m_nExercise = nNext;
    StartExercise(nNext);
    return;
  }
  m_nExercise = 1;
  m_record.m_nLesson = recordbounds::NextLesson(m_nLesson);
  m_record.Save(m_strUserFile);
  ToLessonSelection();
}

void CLessonMenu::OnEntryChosen() {
  if (!m_pList) return;
  // The exercise that was running counts as done, finished or not.
  RecordRunning();
  const int nEntry = m_pList->GetCurSel() + 1;
  m_record.m_nExercise = nEntry;
  m_record.Save(m_strUserFile);
  if (nEntry >= 1 && nEntry <= kExercises) {
    m_nExercise = nEntry;
    StartExercise(nEntry);
    return;
  }
  if (nEntry != kNextLessonEntry) return;
  m_record.m_nLesson = recordbounds::NextLesson(m_nLesson);
  m_record.m_nExercise = 1;
  m_record.Save(m_strUserFile);
  ToLessonSelection();
}

void CLessonMenu::ToLessonSelection() {
  if (m_pParent != nullptr) m_pParent->PostCommand(kOpenLessonSelection);
}

void CLessonMenu::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect());
  m_session.Paint(dc);
}

void CLessonMenu::OnChar(unsigned nChar) {
  m_session.OnChar(nChar);
  CContentPage::OnChar(nChar);
}

void CLessonMenu::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // Escape leaves the exercise unrecorded, as the way back to the lessons.
  if (nVirtKey == kVkEscape) {
    ToLessonSelection();
    return;
  }
  m_session.OnKeyDown(nVirtKey);
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CLessonMenu::OnKeyUp(unsigned nVirtKey) {
  m_session.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}
