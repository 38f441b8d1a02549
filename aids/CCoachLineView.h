#pragma once
// The coach line drawn in the place its typing line gives it: the
// character's 拆分 and codes on the first row, why its code was wrong on
// the second, in 宋体 as large as fits (from 16 down to 12 pixels). Where
// even the smallest is too wide, the codes, which the code hint beside it
// shows anyway, give way before anything is cut off.
#include "engines/CWubiCoach.h"
#include "platform/gfx/CPainter.h"

struct CCoachLook {
  Color m_background = 0;
  Color m_spelling = 0;   // the 拆分 and the codes
  Color m_diagnosis = 0;  // why the code was wrong
};

class CCoachLineView {
 public:
  static constexpr int kLargestFont = 16;
  static constexpr int kSmallestFont = 12;

  // Clears rc and draws the line there (nothing when it is not shown).
  static void Draw(CPainter& dc, const Rect& rc, const CCoachLine& line, const CCoachLook& look);
  // The font size the rows get in rc: the largest whose rows fit, else the smallest.
  static int FontSize(const Rect& rc, const CCoachLine& line);

 private:
  static bool Fits(const Rect& rc, const CCoachLine& line, int nSize);
};
