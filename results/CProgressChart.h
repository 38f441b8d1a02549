#pragma once
// The learner's progress over the last exercises: speed and accuracy of
// each as two lines with a dot per exercise, speed on the left axis,
// accuracy (0-100 %) on the right, the exercises numbered along the bottom
// (1 the oldest shown), the steadiness of each (0-100) on the accuracy's
// axis where it is known, and a legend naming the lines. Where characters
// are not keys (Wubi), the key drills' speed in keys a minute is a line of
// its own. The legend's line also says how many exercises left early are
// not drawn; when the newest exercise typed a learner's own text, it names
// that too.
#include <string>
#include <vector>

#include "learner/LearnerTypes.h"
#include "platform/gfx/CPainter.h"
#include "shell/CColorScheme.h"

class CProgressChart {
 public:
  // strSpeedUnit: "个/分" or "字/分" (GBK); bDrillsApart: the key drills
  // get a line of their own, in keys a minute.
  explicit CProgressChart(std::string strSpeedUnit, bool bDrillsApart = false,
                          const CColorScheme& scheme = CColorScheme::Of(0))
      : m_strSpeedUnit(std::move(strSpeedUnit)), m_bDrillsApart(bDrillsApart), m_scheme(scheme) {}

  // nLeftOut: exercises left early that arrHistory does not hold.
  void Paint(CPainter& dc, const Rect& rc, const std::vector<CHistoryRow>& arrHistory, int nLeftOut = 0) const;
  // Where the lines run inside rc.
  static Rect PlotRect(const Rect& rc);
  // The centre of the speed dot and of the accuracy dot of exercise i of arrHistory.
  static Point SpeedPoint(const Rect& rc, const std::vector<CHistoryRow>& arrHistory, std::size_t i);
  static Point AccuracyPoint(const Rect& rc, const std::vector<CHistoryRow>& arrHistory, std::size_t i);
  static Point SteadinessPoint(const Rect& rc, const std::vector<CHistoryRow>& arrHistory, std::size_t i);

 private:
  // The legend's row; the x where it ends.
  int DrawLegend(CPainter& dc, const Rect& rc, bool bDrills, bool bSteadiness, int nLeftOut) const;
  void DrawLastText(CPainter& dc, const Rect& rc, int x, const std::vector<CHistoryRow>& arrHistory) const;
  bool IsDrillLine(const CHistoryRow& row) const { return m_bDrillsApart && row.IsKeyDrill(); }

 public:
  // The line naming the newest exercise's own text (GBK), cut to nWidth
  // pixels of the legend's font; empty when it typed none.
  static std::string LastTextLine(const std::vector<CHistoryRow>& arrHistory, int nWidth);

 private:

  std::string m_strSpeedUnit;
  bool m_bDrillsApart;
  CColorScheme m_scheme;  // the lines' colours
};
