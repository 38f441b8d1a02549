#pragma once
// Free practice on the article texts, outside the lessons: skill practice on
// the first article when the page opens, then skill practice and the game
// (Wubi: the test) by turns, one article further at every step. The small
// list at the lower right picks skill practice, the game or simply the next
// step. Nothing goes into the user record; the learner's history counts
// every article typed. Escape leaves for the knowledge page.
//
// Above the list, the learner's own texts of the course: one chosen is
// practised as an article is (skill practice and the game or test by
// turns), from the page reached last time, until the list is used again.
#include <array>
#include <memory>
#include <string>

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

  // nCourse: 1 English, 0 Wubi.
  explicit CFreePracticeMenu(int nCourse);

  // The content file at position nIndex (0 to 18) of the course's articles.
  static std::string ArticlePath(bool bEnglish, int nIndex);

  int GetArticleIndex() const { return m_nArticle; }
  const std::string& GetArticle() const { return m_arrArticles[m_nArticle]; }
  CLessonList* GetList() const { return m_pList.get(); }

  // The learner's own texts (before the page is created; without them the
  // page has its articles only).
  void SetOwnTexts(const COwnTextPractice::CTools& tools);
  COwnTextPractice* GetOwnTexts() const { return m_pOwn.get(); }
  // Where the panel of the own texts goes on a page of height H: under the
  // statistics panel, as wide and placed as it is on a screen nScreenWidth
  // wide, above the list; empty when the page has no room for it.
  static Rect OwnTextsRect(int nScreenWidth, int H);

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

 private:
  void NextArticle();
  // The other of skill practice and the game or test.
  int OtherType() const;
  void StartArticle(int nType);
  void OnEntryChosen();
  void OnOwnTextCommand(int nCommand);

  bool m_bEnglish;
  std::unique_ptr<CLessonList> m_pList;
  int m_nArticle = 0;
  std::array<std::string, kArticleCount> m_arrArticles;
  std::unique_ptr<COwnTextPractice> m_pOwn;
  bool m_bOwnTextOnScreen = false;
};
