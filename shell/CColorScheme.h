#pragma once
// The colours of a scheme the learner chooses on the page "显示与辅助":
// 标准 (the program's own colours, the default), 深色, 高对比 and 色弱友好
// (right and wrong in blue and orange, which keep apart for protanopes and
// deuteranopes). A scheme is a value handed to the windows that draw with
// it: the exercise screens (page, typing lines, statistics, countdown, key
// drill), the on-screen keyboards, and the analysis page's charts and heat
// map. Nothing reads a scheme from anywhere but its owner.
#include <string>

#include "platform/gfx/CTextFont.h"
#include "platform/gfx/Geometry.h"

struct CColorScheme {
  // The line-end mark (U+21B5, which GBK has not got).
  static constexpr char32_t kLineEndMark = U'\u21B5';
  // Where the underline of a wrong character lies in its cell (nWidth wide,
  // its top at y): just below the baseline, inside the cell, so that the
  // caret under the next cell never meets it. A wrong character is
  // underlined as well as coloured, so that its colour is not the only sign.
  static Rect WrongMarkRect(int x, int y, int nWidth, const CTextFont& font);

  // The scheme numbers CDisplaySettings stores; any other number is 标准.
  static const CColorScheme& Of(int nScheme);
  // The scheme's name (GBK), "" for a number that is none.
  static std::string NameOf(int nScheme);
  static constexpr int kCount = 4;

  int m_nScheme = 0;
  // Exercise screens.
  Color m_clrPage = 0;       // the exercise page behind everything
  Color m_clrPanel = 0;      // typing lines, statistics panel, drill description
  Color m_clrUntyped = 0;
  Color m_clrRight = 0;
  Color m_clrWrong = 0;      // a wrong character, underlined as well
  Color m_clrMarked = 0;     // a wrong space or line end ("|", "^")
  Color m_clrLineEnd = 0;    // the faint line-end mark, when the learner asks for it
  Color m_clrPanelText = 0;  // the statistics' labels and values
  Color m_clrProgress = 0;   // the Wubi code letters typed so far
  Color m_clrDotFilled = 0;
  Color m_clrDotEmpty = 0;
  Color m_clrDrillText = 0;
  Color m_clrClockText = 0;
  Color m_clrClockLabel = 0;
  // Keyboards: the next key's cap (rim, skirt, face) and the wrong key's cross.
  Color m_clrNextRim = 0;
  Color m_clrNextSkirt = 0;
  Color m_clrNextFace = 0;
  Color m_clrCross = 0;
  // Charts and the heat map: error rates from none through some to many,
  // keys pressed too few times to judge, and the charts' lines.
  Color m_clrGood = 0;
  Color m_clrFair = 0;
  Color m_clrBad = 0;
  Color m_clrTooFew = 0;
  Color m_clrSpeed = 0;
  Color m_clrAccuracy = 0;
  Color m_clrMinutes = 0;
  Color m_clrDrillSpeed = 0;

  // The standard scheme's keyboards are the program's own pictures; the
  // others are coloured as the scheme says.
  bool IsStandard() const { return m_nScheme == 0; }
  // An error rate (0 none .. 1 as bad as the heat map shows) from good through fair to bad.
  Color HeatColour(double dFraction) const;
};
