#pragma once
// Where the parts of the analysis page go in a client of a given size, for
// both courses, from 800 x 600 screens (a 785 x 530 page) up: a top row with
// the title and the buttons, the keyboard heat map at the left under it,
// the key list (English) or the mistake book (Wubi) to its right, and the
// charts below.
//
//   English                                  Wubi
//   title                       [ ][清除][返回]  title                       [ ][清除][返回]
//   heat map          worst keys              heat map          mistake book
//   finger bars       minutes per day         progress chart    review line
//   progress chart (the whole width)                            minutes per day
//                                        (the corner line, when there is one)
#include "platform/gfx/Geometry.h"

class CAnalysisLayout {
 public:
  static constexpr int kButtons = 3;  // the last one is free for another page button
  static constexpr int kButtonWidth = 84;
  static constexpr int kButtonHeight = 22;

  // The height of the quiet line in the bottom corner (the class server's).
  static constexpr int kCornerHeight = 16;

  // bCornerLine: the charts leave room at the bottom for the corner line.
  CAnalysisLayout(int nWidth, int nHeight, bool bEnglish, bool bCornerLine = false);

  Point m_ptTitle;
  Point m_ptLegend;             // the heat map's colours, left of the buttons
  Rect m_arrButtons[kButtons];  // right to left: back, clear, free
  Point m_ptHeatMap;            // the picture's top-left
  Rect m_rcKeyList;             // English: the worst keys
  Rect m_rcMistakes;            // Wubi: the mistake book
  Rect m_rcReviewLine;          // Wubi: room for two lines of what is due for review
  Rect m_rcFingers;             // English: the error rate per finger
  Rect m_rcProgress;
  Rect m_rcMinutes;
  Rect m_rcMessage;             // the sentence shown instead when there is no history
  Rect m_rcAdaptiveButton;      // 自适应练习, at the right of the key list's (mistake book's) heading
  Rect m_rcCorner;              // the corner line, right-aligned along the bottom
};
