#pragma once
// Weak-spot practice, started from the analysis page: the skill-practice
// screen (typing line, live statistics, countdown with the user's practice
// time) on a text made from the learner's statistics: English words aimed at
// the weakest keys, or the Wubi characters due for review with their code
// hint. The exercise is counted in the history as weak-spot practice and
// never in the lesson table. At the end, or on Escape, the analysis page
// comes back.
#include <string>

#include "CExercisePage.h"

class CWeakPracticePage : public CExercisePage {
 public:
  static constexpr int kScreen = 4;  // the skill-practice screen

  // nCourse: 1 English, 0 Wubi.
  explicit CWeakPracticePage(int nCourse);

  const std::string& GetText() const { return m_strText; }

 protected:
  bool OnCreatePage(const Rect& rc) override;
  void OnExerciseFinished() override;
  void OnEscape() override;

 private:
  std::string m_strText;
};
