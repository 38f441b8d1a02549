#pragma once
// Free practice on the article texts, outside the lessons: skill practice on
// the first article when the page opens, then skill practice and the game
// (Wubi: the test) by turns, one article further at every step. The small
// list at the lower right picks skill practice, the game or simply the next
// step; the Wubi course's list goes on with 实战练习 (the next article typed
// through the tutor's input method) and the common words (词组练习 by their
// phrase codes, 词组实战 through the input method), each going on with its
// own kind of exercise. Nothing goes into the user record; the learner's
// history counts every text typed. Escape leaves for the knowledge page.
//
// Above the list, the learner's own texts of the course: one chosen is
// practised as an article is (skill practice and the game or test by
// turns), from the page reached last time, until the list is used again.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CExercisePage.h"
#include "CLessonList.h"
#include "COwnTextPractice.h"

class CFreePracticeMenu : public CExercisePage {
 public:
  static constexpr int kListId = 150;
  static constexpr int kListBitmap = 390;
  static constexpr int kSkillPractice = 4;
  static constexpr int kGameOrTest = 5;
  static constexpr int kNextStep = 6;
  static constexpr int kArticleCount = 19;
  // The word sets of 词组练习: two-, three- and four-or-more-character
  // words, four sets each, taken by turns.
  static constexpr int kWordSetCount = 12;

  // What an entry of the list starts.
  enum class Kind { kSkill, kGameOrTest, kNextStep, kInputMethod, kWords, kWordsInputMethod, kAdaptive };

  // nCourse: 1 English, 0 Wubi.
  explicit CFreePracticeMenu(int nCourse);

  // The content file at position nIndex (0 to 18) of the course's articles.
  static std::string ArticlePath(bool bEnglish, int nIndex);
  // The content file of word set nIndex (0 to 11).
  static std::string WordSetPath(int nIndex);
  // The kinds of the course's list, in its order.
  static const std::vector<Kind>& Kinds(bool bEnglish);

  int GetArticleIndex() const { return m_nArticle; }
  const std::string& GetArticle() const { return m_arrArticles[m_nArticle]; }
  CLessonList* GetList() const { return m_pList.get(); }
  int GetWordSetIndex() const { return m_nWordSet; }
  Kind GetKind() const { return m_kind; }

  // The learner's own texts (before the page is created; without them the
  // page has its articles only).
  void SetOwnTexts(const COwnTextPractice::CTools& tools);
  COwnTextPractice* GetOwnTexts() const { return m_pOwn.get(); }
  // Where the panel of the own texts goes on a page of height H: under the
  // statistics panel, as wide and placed as it is on a screen nScreenWidth
  // wide, above the list of the course; empty when there is no room even
  // for the panel's button alone.
  static Rect OwnTextsRect(bool bEnglish, int nScreenWidth, int H);
  // The top of the list on a page of height H.
  static int ListTop(bool bEnglish, int H);

 protected:
  bool OnCreatePage(const Rect& rc) override;
  void OnDestroyPage() override;
  // The other exercise on the next article.
  void OnExerciseFinished() override;
  void OnEscape() override;
  void OnExerciseEnded() override;
  void OnCommand(int nCommand) override;
  // Ctrl+V pastes a text.
  void OnChar(unsigned nChar) override;
  // Ctrl+1 and on choose the list's entries in order; Ctrl+Down and
  // Ctrl+Up the learner's next or previous text, Ctrl+Delete deletes the
  // one practised (after asking), as its buttons do.
  bool OnControlKey(unsigned nVirtKey) override;

 private:
  void NextArticle();
  void NextWordSet();
  // The other of skill practice and the game or test.
  Kind OtherKind() const;
  // Moves on to the kind's next text and starts it.
  void StartNext(Kind kind);
  void StartKind(Kind kind);
  void OnEntryChosen();
  void OnOwnTextCommand(int nCommand);
  // Ends what runs, so that a text left keeps its place, then lets fnChoose
  // choose what the page goes on with (true: another of the learner's texts).
  void SwitchOwnText(const std::function<bool()>& fnChoose);
  bool IsOnOwnText() const { return m_pOwn && m_pOwn->IsPractising(); }

  bool m_bEnglish;
  std::unique_ptr<CLessonList> m_pList;
  int m_nArticle = 0;
  int m_nWordSet = -1;  // none typed yet: the first choice takes set 0
  Kind m_kind = Kind::kSkill;
  std::array<std::string, kArticleCount> m_arrArticles;
  std::unique_ptr<COwnTextPractice> m_pOwn;
  bool m_bOwnTextOnScreen = false;
};
