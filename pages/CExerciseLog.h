#pragma once
// What a page that runs exercises tells the learner's history: an exercise
// begins when its screen is built and ends when it is finished, stopped or
// left. The page's session hears every keystroke through the recorder this
// hands it; the row is written once, at the end, and a failing history is
// reported in a message box once.
#include <cstdint>
#include <string>

class CLearnerHistory;
class CPracticeSession;

class CExerciseLog {
 public:
  // Null: no history is kept (tests of a page on its own).
  void SetHistory(CLearnerHistory* pHistory) { m_pHistory = pHistory; }

  // Starts counting the exercise now on the session's screen (nLesson 0 and
  // nArticle the article's index in free practice, nArticle -1 in lessons).
  // bWeakSpot: weak-spot practice. nKind: the exercise kind the history
  // records, when it is not the type of the screen (0). gbkText: the title
  // of the learner's own text typed.
  void Begin(CPracticeSession& session, int nCourse, int nLesson, int nArticle, bool bWeakSpot = false, int nKind = 0,
             const std::string& gbkText = {});
  // Ends it after the session has been stopped and its results collected;
  // bReachedEnd: its text was typed to the end or its clock ran out.
  void End(CPracticeSession& session, bool bReachedEnd = false);
  // The figures of the exercise End last counted, as the lesson-finished box
  // names them ("速度 180个/分 · 准确率 97% · 稳定度 82", GBK); empty when
  // it counted none.
  std::string LastResultLine() const;

 private:
  CLearnerHistory* m_pHistory = nullptr;
  bool m_bCounted = false;  // the last End ended an exercise the history was counting
};
