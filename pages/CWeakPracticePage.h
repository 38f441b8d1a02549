#pragma once
// Weak-spot practice, started from the analysis page: the skill-practice
// screen (typing line, live statistics, countdown with the user's practice
// time) on a text made from the learner's statistics: English words aimed at
// the weakest keys, or the Wubi characters due for review with their code
// hint. A line under the English text says which keys it aims at. The
// exercise is counted in the history as weak-spot practice and
// never in the lesson table. At the end, or on Escape, the analysis page
// comes back.
#include "CExerciseLog.h"
#include "practice/CPracticeSession.h"
#include "shell/CContentPage.h"

class CLearnerHistory;

class CWeakPracticePage : public CContentPage {
 public:
  static constexpr int kExerciseDone = 149;
  static constexpr int kScreen = 4;  // the skill-practice screen

  // nCourse: 1 English, 0 Wubi.
  explicit CWeakPracticePage(int nCourse);
  ~CWeakPracticePage() override;

  void SetLearnerHistory(CLearnerHistory* pHistory);
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;
  void DestroyWindow() override;

  CPracticeSession& GetSession() { return m_session; }
  const std::string& GetText() const { return m_strText; }
  const std::string& GetAim() const { return m_strAim; }
  // Where the aim line is drawn, in the page, on a screen of that size.
  static Rect AimRect(int nScreenWidth, int nScreenHeight);
  // The aim line as the page draws it over its background.
  static void PaintAim(CPainter& dc, const Rect& rc, const std::string& strAim);
  static constexpr int kAimFontSize = 16;

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnChar(unsigned nChar) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;

 private:
  void OnExerciseDone();
  void EndExercise();

  CLearnerHistory* m_pHistory = nullptr;
  CPracticeSession m_session;
  CExerciseLog m_log;
  std::string m_strText;
  std::string m_strAim;  // GBK, English only
  bool m_bFinishing = false;
  bool m_bEnded = false;
};
