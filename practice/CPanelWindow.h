#pragma once
// What the practice page's statistics panels share: the raised frame over
// the panel bitmap, the learner's colours, the one-second clock's timer and
// the focus handed straight back to the typing line.
#include "../platform/core/CWindow.h"
#include "../shell/CColorScheme.h"

class CPanelWindow : public CWindow {
 public:
  // The learner's colours; before Create.
  void SetScheme(const CColorScheme& scheme) { m_scheme = scheme; }
  static constexpr int kTimerId = 10;
  static constexpr int kTimerMs = 1000;
  static constexpr int kBackgroundBitmap = 390;

 protected:
  // False, after telling the learner, when the timer cannot be set.
  bool SetClockTimer();
  // The bitmap, the inner panel colour and both edges; the rows go on top.
  void DrawFrame(CPainter& dc) const;
  // A click on the panel must not take the keys from the typing line.
  void OnSetFocus(CWindow* pOldFocus) override;

  CColorScheme m_scheme = CColorScheme::Of(0);
};
