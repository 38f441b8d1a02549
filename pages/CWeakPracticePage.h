#pragma once
// Weak-spot practice, started from the analysis page: the skill-practice
// screen (typing line, live statistics, countdown with the user's practice
// time) on a text made from the learner's statistics: English words aimed at
// the weakest keys, or the Wubi characters due for review with their code
// hint. A title line under the text says what it practises and why
// ("本次练习重点：E R , · 打错多或打得慢的键", "复习：大 古 · 上次打错的字"). The
// exercise is counted in the history as weak-spot practice and
// never in the lesson table. At the end, or on Escape, the analysis page
// comes back.
#include <string>

#include "CExercisePage.h"
#include "engines/CHintFader.h"

class CWeakPracticePage : public CExercisePage {
 public:
  static constexpr int kScreen = 4;  // the skill-practice screen
  static constexpr int kTitleFontSize = 16;

  // nCourse: 1 English, 0 Wubi.
  explicit CWeakPracticePage(int nCourse);

  const std::string& GetText() const { return m_strText; }
  const std::string& GetTitle() const { return m_strTitle; }
  // Where the title line is drawn, in the page, on a screen of that size.
  static Rect TitleRect(int nScreenWidth, int nScreenHeight);
  // The title line as the page draws it over its background.
  static void PaintTitle(CPainter& dc, const Rect& rc, const std::string& strTitle);

 protected:
  bool OnCreatePage(const Rect& rc) override;
  void OnExerciseFinished() override;
  void OnEscape() override;
  void OnPaint(CPainter& dc) override;

 private:
  std::string m_strText;
  bool m_bWords = false;
  std::string m_strTitle;  // GBK
  // The Wubi review's 拆分 hints, per character.
  CHintFader m_fader;
};
