#pragma once
// The learning analysis of a course, opened from the results table: what
// the learner store knows of this user's keys, characters and exercises,
// drawn by CAnalysisScene, with a button back to the table and one that
// clears the course's statistics and history after asking; and a second
// view of the goal and the rhythm (CRhythmScene), where the daily goal and
// the target speed are set. The user records (the results table) are
// never touched.
#include <string>

#include "CAnalysisScene.h"
#include "CRhythmScene.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CWeakPractice.h"
#include "learner/CWubiDictionary.h"
#include "platform/dialogs/CPushButton.h"
#include "shell/CContentPage.h"
#include "shell/CKeyFocusRing.h"

class CLearnerHistory;

class CAnalysisView : public CContentPage {
 public:
  static constexpr int kBackId = 173;
  static constexpr int kClearId = 174;
  static constexpr int kWeakPracticeId = 175;
  static constexpr int kAdaptiveId = 178;
  static constexpr int kOpenRhythmId = 190;
  static constexpr int kBackToKeysId = 191;
  static constexpr int kGoalLessId = 192;
  static constexpr int kGoalMoreId = 193;
  static constexpr int kTargetLessId = 194;
  static constexpr int kTargetMoreId = 195;
  // The daily goals the buttons step through, in minutes.
  static constexpr int kGoalSteps[] = {5, 10, 15, 20, 25, 30, 40, 45, 60, 90, 120};
  // The longest the page waits for the class server's copy of the history.
  static constexpr int kClassHistoryWaitMs = 1500;

  // nCourse: 1 English, 0 Wubi.
  explicit CAnalysisView(int nCourse);
  ~CAnalysisView() override;

  // The history of the user logged in; without one the page says that no
  // history is kept.
  void SetLearnerHistory(CLearnerHistory* pHistory) { m_pHistory = pHistory; }
  // For the mistake book: the program's code table, and the file of the
  // pinyin and full-code table (read when the page opens).
  void SetWubiTables(const std::string& strCodeTable, std::string strDictionaryPath);
  // The 拆分 of the mistake book's characters (not owned).
  void SetChaifenTable(const CChaifenTable* pTable) { m_scene.SetChaifenTable(pTable); }
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;

  const CAnalysisScene& GetScene() const { return m_scene; }
  bool IsRhythmShown() const { return m_bRhythm; }
  // The goal one step up or down from nMinutes, and the target speed.
  static int NextGoal(int nMinutes, bool bMore);
  int NextTarget(int nSpeed, bool bMore) const;
  const CPushButton& GetClearButton() const { return m_btnClear; }
  const CPushButton& GetWeakPracticeButton() const { return m_btnWeak; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  // Every button by the keys: Tab or the arrows frame one, Space or Enter
  // presses it; Escape goes back to the results table.
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;

 private:
  void BuildRing();
  void Reload();
  void OnClear();
  void OnWeakPractice();
  CWeakPracticePlan PlanToday() const;
  std::int64_t LocalToday() const;
  void ShowRhythm(bool bRhythm);
  void CreateViewButtons();
  void SetGoal(int nMinutes, int nTarget);

  CLearnerHistory* m_pHistory = nullptr;
  CWubiCodeTable m_codes;
  std::string m_strDictionaryPath;
  CWubiDictionary m_dictionary;
  CAnalysisScene m_scene;
  CRhythmScene m_rhythm;
  bool m_bRhythm = false;
  CPushButton m_btnBack;
  CPushButton m_btnClear;
  CPushButton m_btnWeak;
  CPushButton m_btnAdaptive;
  CPushButton m_btnOpenRhythm;
  CPushButton m_btnBackToKeys;
  CPushButton m_btnGoalLess;
  CPushButton m_btnGoalMore;
  CPushButton m_btnTargetLess;
  CPushButton m_btnTargetMore;
  CKeyFocusRing m_ring;
};
