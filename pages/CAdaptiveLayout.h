#pragma once
// Where the parts of the adaptive path's page go on a page of a given size,
// from 800 x 600 screens (a 785 x 530 page) up: the title and the buttons
// in the top row, the keyboard (English) or the radical chart (Wubi) under
// them, and the lines of figures below, the target's line with its - and +.
// The figures' type grows with the page, as large as the longest line allows
// across the page and as the room under the keyboard or beside the chart's
// share allows; on larger pages the English keyboard is drawn twice its size
// and the keyboard with its figures stands in the middle of the page.
#include "platform/gfx/Geometry.h"

class CAdaptiveLayout {
 public:
  static constexpr int kButtonWidth = 84;
  static constexpr int kButtonHeight = 22;
  static constexpr int kLines = 7;
  // The figures' type on the smallest page, and the largest it grows to.
  static constexpr int kSmallestLineFont = 14;
  static constexpr int kLargestLineFont = 28;
  // A long line of figures, in the type's heights: most lines are shorter;
  // a longer one is drawn in a smaller type to fit.
  static constexpr int kLongLineEms = 46;
  // The keyboard picture (resource 129), as it is drawn at its own size.
  static constexpr Size kPicture{499, 162};

  CAdaptiveLayout(int nWidth, int nHeight, bool bEnglish);

  Point m_ptTitle;
  Rect m_rcBack;    // 返回
  Rect m_rcStart;   // 开始练习
  Rect m_rcBoard;   // English: the keyboard picture, scaled; Wubi: the chart's room
  Rect m_rcLegend;  // the marks' colours, beside the title
  Rect m_rcLines;   // kLines lines of figures; a line may run to its right edge
  Rect m_rcTargetMinus;
  Rect m_rcTargetPlus;
  int m_nLineFont = kSmallestLineFont;  // the figures' type height
  int m_nLineHeight = 20;
  int m_nTargetButtonFont = 12;  // the - and + on their buttons
  // The top of line n of the figures.
  int LineTop(int n) const { return m_rcLines.top + n * m_nLineHeight; }

 private:
  void PlaceEnglish(int nWidth, int nHeight, int nTop);
  void PlaceWubi(int nWidth, int nHeight, int nTop);
  void PlaceTargetButtons(bool bEnglish);
};
