#pragma once
// Base of every page that runs exercises (the lesson exercise menu, free
// practice, weak-spot practice): it owns the practice session that fills the
// page, routes the page's keys to it while an exercise runs, counts each
// exercise in the learner's history, and runs the sequence at an exercise's
// end: stop the clocks, collect the results, count the exercise, show the
// lesson-finished box, then let the page decide what comes next. A new kind
// of exercise page says what it starts and what follows the end; Escape is
// its way out.
#include <functional>
#include <string>

#include "CExerciseLog.h"
#include "practice/CPracticeSession.h"
#include "shell/CContentPage.h"

class CLearnerHistory;
class CWubiPhraseTable;

class CExercisePage : public CContentPage {
 public:
  // A word set's text without the copy of its last word that ends it.
  static std::string WithoutEndCopy(std::string strWords);
  // nCourse: 1 English, 0 Wubi.
  explicit CExercisePage(int nCourse);
  ~CExercisePage() override;

  // Creates the window, takes the keyboard focus and calls OnCreatePage.
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) final;
  // Ends the running exercise (the history keeps what was typed), closes the
  // session, then calls OnDestroyPage.
  void DestroyWindow() override;

  CPracticeSession& GetSession() { return m_session; }
  const CPracticeSession& GetSession() const { return m_session; }
  // Where the exercises of this page are counted (null: nowhere).
  void SetLearnerHistory(CLearnerHistory* pHistory);
  CLearnerHistory* GetLearnerHistory() const { return m_pHistory; }
  // Where 实战练习 gets the input method's table: asked for only when one
  // starts, so nothing reads it before it is needed. Null when the table
  // cannot be read.
  void SetPhraseTableSource(std::function<const CWubiPhraseTable*()> source) { m_phraseTables = std::move(source); }

 protected:
  // How the history counts an exercise: its lesson (0 outside the lessons),
  // its article (-1 outside free practice; a word set's number for the
  // exercises on words), weak-spot practice, its kind when that is not the
  // type of the screen (0: the screen's), and the title of a learner's own
  // text (GBK; empty for the program's texts).
  struct CountedAs {
    CountedAs(int nLesson = 0, int nArticle = -1, bool bWeakSpot = false, int nKind = 0, std::string strText = {})
        : m_nLesson(nLesson),
          m_nArticle(nArticle),
          m_bWeakSpot(bWeakSpot),
          m_nKind(nKind),
          m_strText(std::move(strText)) {}
    int m_nLesson;
    int m_nArticle;
    bool m_bWeakSpot;
    int m_nKind;
    std::string m_strText;
  };

  // Builds the screen of exercise type nType on a content file and begins
  // counting it. A file that cannot be read is reported in a message box
  // (the page may be entered outside any message, while the program starts);
  // the page stays and can start another.
  void StartExercise(int nType, const std::string& strFile, const CountedAs& counted);
  // The same on a text in hand (made by the program, or the learner's own);
  // with the input method's table its words are typed by their phrase
  // codes; a typing line opens on the page that starts at nStart.
  void StartExerciseWithText(int nType, std::string strText, const CountedAs& counted,
                             const CWubiPhraseTable* pWords = nullptr, std::size_t nStart = 0);
  // 词组练习 on a content file of words: the skill-practice screen, each
  // word typed by its phrase code. Without the input method's table (the
  // words' codes) or the file, a message box says so and nothing starts.
  void StartWords(const std::string& strFile, const CountedAs& counted);
  // The input method's table, read when first asked for; null (and, with
  // bReport, a message box) when it cannot be read.
  const CWubiPhraseTable* PhraseTable(bool bReport = true);
  // Builds 实战练习 on a Wubi text (GBK) and begins counting it. Without the
  // input method's table a message box says so and nothing starts.
  void StartInputMethod(const std::string& strText, const CountedAs& counted);
  // The same on a content file; one that cannot be read is reported. A set
  // of words (bWordSet) ends with its last word once more, for the typing
  // line that never shows a text's last unit; the input method shows every
  // character, so that copy is left out.
  void StartInputMethodOnFile(const std::string& strFile, const CountedAs& counted, bool bWordSet = false);
  // Stops the clocks, collects the results and counts the exercise; once per
  // exercise, whichever of its end, a new choice or leaving the page comes
  // first. bReachedEnd: its end, not a choice or the page left.
  void EndExercise(bool bReachedEnd = false);
  bool IsExerciseRunning() const { return m_bRunning; }

  // The page's own children and its first exercise, once its window exists.
  virtual bool OnCreatePage(const Rect& rc);
  // A key pressed with Ctrl held: the page's own chords, which never reach
  // the exercise (Ctrl+1 chooses the list's first entry, ...). True when it
  // was one.
  virtual bool OnControlKey(unsigned nVirtKey);
  // The page's own children go, after the session's.
  virtual void OnDestroyPage() {}
  // After the lesson-finished box of a finished exercise, with the page
  // still there: record it, start the next one or leave.
  virtual void OnExerciseFinished() = 0;
  // Right after an exercise has ended and been counted, its screen still
  // there: where it stopped can be noted.
  virtual void OnExerciseEnded() {}
  // Escape: the page's way back; nothing is recorded.
  virtual void OnEscape() = 0;

  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnChar(unsigned nChar) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;

 private:
  // False, after a message box with the reason, when the file cannot be read.
  static bool ReadExerciseFile(const std::string& strFile, std::string& strText);
  // The record's switches and the learner's display settings, read again for each exercise.
  void LoadSessionSettings();
  void Begin(const CountedAs& counted);
  void OnExerciseDone();

  CPracticeSession m_session;
  CExerciseLog m_log;
  CLearnerHistory* m_pHistory = nullptr;
  std::function<const CWubiPhraseTable*()> m_phraseTables;
  bool m_bRunning = false;
  bool m_bFinishing = false;
};
