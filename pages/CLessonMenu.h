#pragma once
// The practice screen of one lesson: on entry it starts the user's current
// exercise in a practice session that fills the page; the list at the lower
// right switches between the five exercises or moves on to the next lesson.
// A finished exercise shows the lesson-finished box, is recorded in the
// user record and is followed by the next one; after the fifth the user
// moves to the next lesson and the course pane shows the lesson selection
// again (command 151).
#include <memory>
#include <string>

#include "CExerciseLog.h"
#include "CLessonList.h"
#include "content/CLessonFiles.h"
#include "content/CUserSettings.h"
#include "content/LessonRecord.h"
#include "practice/CPracticeSession.h"
#include "shell/CContentPage.h"

class CLessonMenu : public CContentPage {
 public:
  static constexpr int kListId = 150;
  static constexpr int kListBitmap = 390;
  static constexpr int kExerciseDone = 149;
  static constexpr int kOpenLessonSelection = 151;
  static constexpr int kPageType = 2;
  static constexpr int kExercises = 5;
  static constexpr int kNextLessonEntry = 6;

  // nCourse: 1 English, 0 Wubi.
  explicit CLessonMenu(int nCourse);
  ~CLessonMenu() override;

  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;
  // Called right after CreatePage: enters the lesson and starts its exercise.
  void SetUserFile(const std::string& strUserFile) override;
  void DestroyWindow() override;

  // The content file of lesson nLesson, exercise nExercise for the course.
  std::string LessonFile(int nLesson, int nExercise) const;

  int GetLesson() const { return m_nLesson; }
  int GetExercise() const { return m_nExercise; }
  CPracticeSession& GetSession() { return m_session; }
  // Where the exercises of this page are counted (null: nowhere).
  void SetLearnerHistory(CLearnerHistory* pHistory) { m_log.SetHistory(pHistory); }
  CLessonList* GetList() const { return m_pList.get(); }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnChar(unsigned nChar) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  void StartExercise(int nExercise);
  // Stop, Collect, then RecordResults.
  void RecordRunning();
  // The session's results into the current exercise's columns of the row.
  void RecordResults();
  void OnExerciseDone();
  void OnEntryChosen();
  void ToLessonSelection();

  CWindow* m_pParent = nullptr;
  int m_nLesson = 1;
  int m_nExercise = 1;
  CUserSettings m_record;
  CPracticeSession m_session;
  CExerciseLog m_log;
  CLessonFiles m_files;
  std::unique_ptr<CLessonList> m_pList;
  bool m_bFinishing = false;
};
