#pragma once
// The statistics panel of 实战练习: the figures Chinese typists measure
// themselves by, live: 速度 (characters a minute), 击键 (keys a second),
// 码长 (keys per character, beside 理论 and the fewest the text can be typed with),
// 重码 (candidates chosen other than the first), accuracy and Backspaces.
// Its one-second clock (timer 10) keeps speed and keys a second moving
// between keys; it starts with the first key and stops with the exercise.
#include <cstdint>
#include <string>

#include "../engines/CImePracticeEngine.h"
#include "CPanelWindow.h"

class CImeStatsPanel : public CPanelWindow {
 public:
  static constexpr int kRows = 6;
  static constexpr int kRowHeight = 22;

  ~CImeStatsPanel() override;

  bool Create(CWindow* pParent, int nId, const Rect& rc);
  // The exercise whose figures are shown; not owned.
  void SetEngine(const CImePracticeEngine* pEngine) { m_pEngine = pEngine; }
  // After a key: the figures are drawn again, the clock started.
  void Update(std::int64_t nNowMs);
  void StopTimer();
  void DestroyWindow() override;
  bool IsClockRunning() const { return m_bRunning; }

  // The figures as drawn last.
  const CImeFigures& GetShown() const { return m_shown; }
  // The texts of row n (GBK): its label, its value for the figures, its unit.
  static std::string RowLabel(int n);
  static std::string RowValue(int n, const CImeFigures& figures);
  static std::string RowUnit(int n);
  // What stands in row n's unit room when the figures fill it: "理论" and
  // the text's ideal 码长 in 码长's row, nothing in the others.
  static std::string RowIdeal(int n, const CImeFigures& figures);
  // Where row n's value is drawn, and where 码长's ideal is.
  static Rect ValueRect(const Rect& rcClient, int n);
  static Rect IdealRect(const Rect& rcClient);

 protected:
  void OnTimer(int nId) override;
  void OnPaint(CPainter& dc) override;

 private:
  void DrawValues(CPainter& dc) const;

  const CImePracticeEngine* m_pEngine = nullptr;
  CImeFigures m_shown;
  bool m_bRunning = false;
};
