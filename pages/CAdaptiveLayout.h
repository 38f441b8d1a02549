#pragma once
// Where the parts of the adaptive path's page go on a page of a given size,
// from 800 x 600 screens (a 785 x 530 page) up: the title and the buttons
// in the top row, the keyboard (English) or the radical chart (Wubi) under
// them, and the lines of figures below, the target's line with its - and +.
#include "platform/gfx/Geometry.h"

class CAdaptiveLayout {
 public:
  static constexpr int kButtonWidth = 84;
  static constexpr int kButtonHeight = 22;
  static constexpr int kLines = 7;
  static constexpr int kLineHeight = 20;

  CAdaptiveLayout(int nWidth, int nHeight, bool bEnglish);

  Point m_ptTitle;
  Rect m_rcBack;    // 返回
  Rect m_rcStart;   // 开始练习
  Rect m_rcBoard;   // the keyboard picture's place, or the chart's
  Rect m_rcLegend;  // the marks' colours, beside the title
  Rect m_rcLines;   // kLines lines of figures
  Rect m_rcTargetMinus;
  Rect m_rcTargetPlus;
  // The top of line n of the figures.
  int LineTop(int n) const { return m_rcLines.top + n * kLineHeight; }
};
