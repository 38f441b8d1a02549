/*
 * Moves the user through a lesson's exercises and keeps the user record in step with the one on
 * screen. SetUserFile loads the record and starts the stored exercise. From then on a finished
 * exercise, a chosen list entry or a control key files the results under m_nExercise, saves the
 * new position, and then starts another exercise or asks for the lesson selection. m_nLesson and
 * m_nExercise count from 1, while the list's GetCurSel counts from 0.
 */
#include "CLessonMenu.h"

#include <array>

#include "content/LessonRecord.h"
#include "content/PageTypes.h"
#include "content/RecordBounds.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

namespace {

// The position fixes the entry number: positions 0 to 4 are exercises 1 to 5, and position 5 is
// kNextLessonEntry, 6.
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

CLessonMenu::CLessonMenu(int nCourse) : CExercisePage(nCourse), m_pList(std::make_unique<CLessonList>()) {
  for (const std::string& strEntry : Entries(IsEnglish())) m_pList->AddString(strEntry);
}

std::string CLessonMenu::LessonFile(int nLesson, int nExercise) const {
  return m_files.GetCourseFile(IsEnglish(), nLesson, nExercise);
}

bool CLessonMenu::OnCreatePage(const Rect& rc) {
  const int W = rc.Width();
  const int H = rc.Height();
  if (m_pList) m_pList->Create(this, kListId, {W - 160, H - 173, W - 20, H - 20}, kListBitmap);
  return true;
}

void CLessonMenu::SetUserFile(const std::string& strUserFile) {
  CExercisePage::SetUserFile(strUserFile);
  m_record.Load(m_strUserFile);
  m_record.m_nPageType = pagetypes::kLessonMenu;
  m_record.Save(m_strUserFile);
  // A damaged record resumes at the start instead of on a screen that no
  // entry of the list belongs to.
  m_nExercise = recordbounds::Exercise(m_record);
  m_nLesson = recordbounds::Lesson(m_record);
  StartLessonExercise(m_nExercise);
  if (m_pList) m_pList->SetCurSel(m_nExercise);
}

void CLessonMenu::OnDestroyPage() {
  if (m_pList) {
    m_pList->DestroyWindow();
    m_pList.reset();
  }
}

void CLessonMenu::StartLessonExercise(int nExercise) {
  GetSession().SetIdentificationNotes(CLessonFiles::IsIdentificationDrill(m_nCourse == 1, m_nLesson, nExercise));
  StartExercise(nExercise, LessonFile(m_nLesson, nExercise), {m_nLesson, -1, false});
}

// Files the results under m_nExercise, so callers run it while that field still names the exercise
// being left.
void CLessonMenu::RecordResults() {
  const CPracticeSession& session = GetSession();
  lessonrecord::ExerciseResults results;
  results.m_nSpeed = session.GetSpeed();
  results.m_nAccuracy = session.GetAccuracy();
  results.m_nBackspaces = session.GetBackspaceCount();
  results.m_nScore = session.GetGameScore();
  results.m_nLevel = session.GetGameLevel();
  results.m_bTyped = session.GetKeysTyped() > 0;
  lessonrecord::Record(m_record, m_nLesson, m_nExercise, results);
}

void CLessonMenu::OnCommand(int nCommand) {
  if (nCommand == kListId) {
    OnEntryChosen();
    return;
  }
  CExercisePage::OnCommand(nCommand);
}

bool CLessonMenu::OnControlKey(unsigned nVirtKey) {
  int nEntry = 0;
  // The digit is the entry number: '3' gives 3. '6' lies outside the range, since the sixth entry
  // has its own keys.
  if (nVirtKey >= '1' && nVirtKey < '1' + kExercises) nEntry = static_cast<int>(nVirtKey - '0');
  if (nVirtKey == 'N' || nVirtKey == kVkMultiply) nEntry = kNextLessonEntry;
  if (nEntry == 0 || !m_pList) return false;
  // SetCurSel moves the mark but posts no command, so the choice is carried out by a direct call,
  // which reads the entry back from the list.
  m_pList->SetCurSel(nEntry);
  OnEntryChosen();
  return true;
}

void CLessonMenu::OnExerciseFinished() {
  RecordResults();
  const int nNext = m_nExercise + 1;
  m_record.m_nLesson = m_nLesson;
  if (nNext <= kExercises) {
    if (m_pList) m_pList->SetCurSel(nNext);
    m_record.m_nExercise = nNext;
  } else {
    // After exercise 5, nNext is 6: the record returns to exercise 1 here, and its lesson moves on
    // below with a second save.
    m_record.m_nExercise = 1;
  }
  m_record.Save(m_strUserFile);
  if (nNext <= kExercises) {
    m_nExercise = nNext;
    StartLessonExercise(nNext);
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
  EndExercise();
  RecordResults();
  // The third row has index 2 and gives entry 3. The last row gives 6, which stays in the record
  // only until the next-lesson branch stores 1.
  const int nEntry = m_pList->GetCurSel() + 1;
  m_record.m_nExercise = nEntry;
  m_record.Save(m_strUserFile);
  if (nEntry >= 1 && nEntry <= kExercises) {
    m_nExercise = nEntry;
    StartLessonExercise(nEntry);
    return;
  }
  if (nEntry != kNextLessonEntry) return;
  m_record.m_nLesson = recordbounds::NextLesson(m_nLesson);
  m_record.m_nExercise = 1;
  m_record.Save(m_strUserFile);
  ToLessonSelection();
}

void CLessonMenu::OnEscape() { ToLessonSelection(); }

void CLessonMenu::ToLessonSelection() { AskPane(commands::kOpenLessonSelection); }
