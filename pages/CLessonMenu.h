#pragma once
// The practice screen of one lesson: on entry it starts the user's current
// exercise in a practice session that fills the page; the list at the lower
// right switches between the five exercises or moves on to the next lesson.
// A finished exercise shows the lesson-finished box, is recorded in the
// user record and is followed by the next one; after the fifth the user
// moves to the next lesson and the course pane shows the lesson selection
// again (commands::kOpenLessonSelection).
#include <memory>
#include <string>

#include "CExercisePage.h"
#include "CLessonList.h"
#include "content/CLessonFiles.h"
#include "content/CUserSettings.h"

class CLessonMenu : public CExercisePage {
 public:
  static constexpr int kListId = 150;
  static constexpr int kListBitmap = 390;
  static constexpr int kExercises = 5;
  static constexpr int kNextLessonEntry = 6;

  // nCourse: 1 English, 0 Wubi.
  explicit CLessonMenu(int nCourse);

  // Called right after CreatePage: enters the lesson and starts its exercise.
  void SetUserFile(const std::string& strUserFile) override;

  // The content file of lesson nLesson, exercise nExercise for the course.
  std::string LessonFile(int nLesson, int nExercise) const;

  int GetLesson() const { return m_nLesson; }
  int GetExercise() const { return m_nExercise; }
  CLessonList* GetList() const { return m_pList.get(); }

 protected:
  bool OnCreatePage(const Rect& rc) override;
  void OnDestroyPage() override;
  void OnExerciseFinished() override;
  // Leaves the exercise unrecorded, as the way back to the lessons.
  void OnEscape() override;
  void OnCommand(int nCommand) override;
  // Ctrl+1 to Ctrl+5 choose the exercises, Ctrl+N the next lesson, as the
  // list's entries do (their labels are "1:" ... "*:").
  bool OnControlKey(unsigned nVirtKey) override;

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  void StartLessonExercise(int nExercise);
  // The session's results into the current exercise's columns of the row.
  void RecordResults();
  void OnEntryChosen();
  void ToLessonSelection();

  int m_nLesson = 1;
  int m_nExercise = 1;
  CUserSettings m_record;
  CLessonFiles m_files;
  std::unique_ptr<CLessonList> m_pList;
};
