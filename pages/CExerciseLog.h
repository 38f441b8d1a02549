#pragma once
// What a page that runs exercises tells the learner's history: an exercise
// begins when its screen is built and ends when it is finished, stopped or
// left. The page's session hears every keystroke through the recorder this
// hands it; the row is written once, at the end, and a failing history is
// reported in a message box once.
#include <cstdint>

class CLearnerHistory;
class CPracticeSession;

class CExerciseLog {
 public:
  // Null: no history is kept (tests of a page on its own).
  void SetHistory(CLearnerHistory* pHistory) { m_pHistory = pHistory; }

  // Starts counting the exercise now on the session's screen (nLesson 0 and
  // nArticle the article's index in free practice, nArticle -1 in lessons).
  // bWeakSpot: weak-spot practice. nKind: the exercise kind the history
  // records, when it is not the type of the screen (0).
  void Begin(CPracticeSession& session, int nCourse, int nLesson, int nArticle, bool bWeakSpot = false, int nKind = 0);
  // Ends it after the session has been stopped and its results collected;
  // bReachedEnd: its text was typed to the end or its clock ran out.
  void End(CPracticeSession& session, bool bReachedEnd = false);

 private:
  CLearnerHistory* m_pHistory = nullptr;
};
