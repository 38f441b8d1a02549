#pragma once
// The results table of a course: for lessons 1 to 20 the ten values the
// exercise menu stores (completions of the first two exercises, speed,
// accuracy and Backspace count of sentences and skill practice, best score
// and its level). Read once when the page opens; never written. A button
// under the table opens the course's learning analysis.
#include <string>

#include "content/CUserSettings.h"
#include "platform/dialogs/CPushButton.h"
#include "shell/CContentPage.h"
#include "shell/CKeyFocusRing.h"

class CResultsView : public CContentPage {
 public:
  static constexpr int kLessons = 20;
  static constexpr int kColumns = 10;
  static constexpr int kTableWidth = 700;
  static constexpr int kTableHeight = 540;
  static constexpr int kAnalysisButtonId = 172;

  // nCourse: 1 English, 0 Wubi.
  explicit CResultsView(int nCourse) : CContentPage(nCourse) {}

  void SetUserFile(const std::string& strUserFile) override;
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;

  const CUserSettings& GetRecord() const { return m_record; }
  // Where the table's texts start in a client of nWidth x nHeight (may be
  // negative on a small client: the table then runs off its edges).
  static Point TableOrigin(int nWidth, int nHeight);
  // The analysis button, right under the table's last columns and inside
  // the page's edge on the smallest screen.
  static Rect AnalysisButtonRect(int nWidth, int nHeight);
  const CPushButton& GetAnalysisButton() const { return m_btnAnalysis; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  // The button by the keys: Tab or an arrow frames it, Space or Enter presses it.
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;

 private:
  CUserSettings m_record;
  CPushButton m_btnAnalysis;
  CKeyFocusRing m_ring;
};
