#pragma once
// Where the parts of the analysis page's second view go, the goal and
// rhythm, in a client of a given size (from a 785 x 530 page up): the title
// row with the page's buttons and the way back to the keys; the daily goal
// (ring, streak, the last days, the goal's setting) and the forecast (the
// target's setting, the sentence, the curve) side by side; the slowest and
// the most often wrong pairs of keys under them, with a note on the lists.
//
//   title                        [按键分析][弱项][清除][返回]
//   daily goal                   forecast
//   ( ring )  today / streak     target speed  [-] 200 [+]
//             [-] 10 [+]         sentence
//   the last 14 days             curve
//   slowest pairs                most often wrong pairs
//   note
#include "CAnalysisLayout.h"
#include "platform/gfx/Geometry.h"

class CRhythmLayout {
 public:
  static constexpr int kSetterButton = 22;  // the side of a - or + button
  static constexpr int kDaySquare = 14;
  static constexpr int kDayGap = 4;

  CRhythmLayout(int nWidth, int nHeight, bool bEnglish);

  // The button on the first view that opens this one: in the heading row of
  // the minutes per day, at its right.
  static Rect OpenButton(const CAnalysisLayout& keys);

  Point m_ptTitle;
  Rect m_rcBackButton;  // back to the keys, left of the page's buttons
  Rect m_rcGoal;
  Rect m_rcRing;
  Point m_ptToday;      // the lines beside the ring
  Point m_ptStreak;
  Point m_ptGoalLabel;  // "每天目标", then the buttons around the minutes
  Rect m_rcGoalMinus;
  Rect m_rcGoalValue;
  Rect m_rcGoalPlus;
  Point m_ptDays;       // the first square of the last days
  Rect m_rcForecast;
  Point m_ptTargetLabel;
  Rect m_rcTargetMinus;
  Rect m_rcTargetValue;
  Rect m_rcTargetPlus;
  Rect m_rcSentence;
  Rect m_rcCurve;
  Rect m_rcSlowPairs;
  Rect m_rcMissedPairs;
  Rect m_rcNote;
};
