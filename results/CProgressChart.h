#pragma once
// The learner's progress over the last exercises: speed and accuracy of
// each as two lines with a dot per exercise, speed on the left axis,
// accuracy (0-100 %) on the right, the exercises numbered along the bottom
// (1 the oldest shown), and a legend naming both lines; when the newest
// exercise typed a learner's own text, the legend names it too.
#include <string>
#include <vector>

#include "learner/LearnerTypes.h"
#include "platform/gfx/CPainter.h"

class CProgressChart {
 public:
  // strSpeedUnit: "个/分" or "字/分" (GBK).
  explicit CProgressChart(std::string strSpeedUnit) : m_strSpeedUnit(std::move(strSpeedUnit)) {}

  void Paint(CPainter& dc, const Rect& rc, const std::vector<CHistoryRow>& arrHistory) const;
  // Where the lines run inside rc.
  static Rect PlotRect(const Rect& rc);
  // The centre of the speed dot and of the accuracy dot of exercise i of arrHistory.
  static Point SpeedPoint(const Rect& rc, const std::vector<CHistoryRow>& arrHistory, std::size_t i);
  static Point AccuracyPoint(const Rect& rc, const std::vector<CHistoryRow>& arrHistory, std::size_t i);

 private:
  // The legend's right end.
  int DrawLegend(CPainter& dc, const Rect& rc) const;
  void DrawLastText(CPainter& dc, const Rect& rc, int x, const std::vector<CHistoryRow>& arrHistory) const;

 public:
  // The line naming the newest exercise's own text (GBK), cut to nWidth
  // pixels of the legend's font; empty when it typed none.
  static std::string LastTextLine(const std::vector<CHistoryRow>& arrHistory, int nWidth);

  std::string m_strSpeedUnit;
};
