#pragma once
// 自适应练习, the adaptive path, reached from the analysis page and from
// free practice. Between exercises the page shows the keyboard (English) or
// the radical chart (Wubi) with every item of the path marked: locked ones
// grey, unlocked ones tinted by how near their target they are, the focus
// framed; under it what is unlocked, the focus, the target with - and + (or
// the keys - and +), the next unlock and how much practice it wants, what is still short of the
// target and the forecast to the target speed. Enter (or 开始练习) types the
// next text on the skill-practice screen with the course's typing line and
// statistics, its title line under the text; the exercise counts in the
// history as the path's own kind, never in the lesson table. At its end, or
// on Escape, the figures come back with the next step made; Escape there
// leaves for the page the path was opened from.
//
// A Wubi character's 拆分 and code are shown the first times it comes, and
// again after a mistake; they step back once it has been typed right twice
// in a row on the path, where the last exercise left it.
#include <optional>
#include <string>

#include "CExercisePage.h"
#include "aids/CPathChart.h"
#include "aids/CPathKeyboard.h"
#include "engines/CHintFader.h"
#include "engines/CRadicalLayout.h"
#include "learner/CAdaptivePractice.h"
#include "platform/dialogs/CPushButton.h"
#include "shell/CColorScheme.h"
#include "shell/CKeyFocusRing.h"

class CChaifenTable;

class CAdaptivePage : public CExercisePage {
 public:
  static constexpr int kScreen = 4;  // the skill-practice screen
  static constexpr int kStartId = 190;
  static constexpr int kBackId = 191;
  static constexpr int kTargetLessId = 192;
  static constexpr int kTargetMoreId = 193;

  // nCourse: 1 English, 0 Wubi.
  explicit CAdaptivePage(int nCourse);

  // The application's 拆分 table, for the Wubi path and its coach (not owned).
  void SetChaifenTable(const CChaifenTable* pTable) { m_pChaifen = pTable; }

  const CAdaptivePlan& GetPlan() const { return m_plan; }
  bool IsPractising() const { return m_bPractising; }
  // How the page marks its items in a colour scheme.
  static CPathColours Colours(const CColorScheme& scheme);
  // The marks of the plan's English keys and Wubi keys.
  static std::vector<std::pair<char, CPathMark>> KeyMarks(const CAdaptivePath& path, const CAdaptivePlan& plan);
  static CPathChart::KeyMarks ChartMarks(const CAdaptivePath& path, const CAdaptivePlan& plan);
  // The overview drawn into any painter of the page's size.
  static void PaintOverview(CPainter& dc, const Rect& rcClient, const CAdaptivePath& path, const CAdaptivePlan& plan,
                            const CRadicalLayout* pLayout, const CColorScheme& scheme);

 protected:
  bool OnCreatePage(const Rect& rc) override;
  void OnDestroyPage() override;
  void OnExerciseFinished() override;
  void OnEscape() override;
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnChar(unsigned nChar) override;

 private:
  // Reads the history, makes the next step and keeps what it unlocked.
  void MakePlan();
  void ShowOverview();
  void StartPractice();
  void ChangeTarget(bool bMore);
  void CreateButtons();
  void DestroyButtons();
  void KeepState(const CPathState& state);

  const CChaifenTable* m_pChaifen = nullptr;
  std::optional<CAdaptivePath> m_path;
  CRadicalLayout m_layout;  // Wubi: the chart's keys
  std::string m_strBaseTable;  // the application's code table
  CAdaptivePlan m_plan;
  bool m_bPractising = false;
  CHintFader m_fader;
  CPushButton m_btnStart;
  CPushButton m_btnBack;
  CPushButton m_btnLess;
  CPushButton m_btnMore;
  CKeyFocusRing m_ring;  // the overview's buttons by the keys
};
