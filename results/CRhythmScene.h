#pragma once
// The analysis page's second view, apart from its buttons: the daily goal
// as a ring that fills today with the streak and the last days beside and
// under it, the forecast to the target speed with its fitted curve, and the
// slowest and most often wrong pairs of keys. Paints into any painter from
// the page's figures, so it is measured and checked without a window.
#include <string>

#include "CAnalysisData.h"
#include "CRhythmLayout.h"
#include "platform/gfx/CPainter.h"

class CRhythmScene {
 public:
  static constexpr int kPairsShown = 5;

  // nCourse: 1 English, 0 Wubi.
  explicit CRhythmScene(int nCourse) : m_nCourse(nCourse) {}

  void Paint(CPainter& dc, const Rect& rcClient, const CAnalysisData& data) const;

  // Where the text of the nth line of a pair list starts in its rectangle.
  static Point PairAt(const Rect& rcList, int n);
  // The square of day n (0 the oldest) of the last days' strip.
  static Rect DaySquare(Point ptFirst, int n);
  // The speed unit of the course (GBK).
  std::string SpeedUnit() const;

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  void PaintGoal(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData::CRhythm& rhythm) const;
  void PaintRing(CPainter& dc, const Rect& rc, double dShare) const;
  void PaintDays(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData::CRhythm& rhythm) const;
  void PaintForecast(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData::CRhythm& rhythm) const;
  void PaintCurve(CPainter& dc, const Rect& rc, const CForecast& forecast) const;
  void PaintPairs(CPainter& dc, const CRhythmLayout& layout, const CAnalysisData& data) const;

  int m_nCourse;
};
