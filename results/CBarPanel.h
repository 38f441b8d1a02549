#pragma once
// A small bar chart with a heading: one bar per entry standing on a value
// axis with round ticks, its label under it (and a note under that, when
// any bar has one) and, where there is room, its value over it. The finger
// error rates with their presses and the practice minutes per day are
// drawn with it.
#include <string>
#include <vector>

#include "platform/gfx/CPainter.h"

class CBarPanel {
 public:
  struct Bar {
    std::string m_strLabel;  // GBK, under the bar; may be empty
    double m_dValue = 0;
    std::string m_strValue;  // over the bar; empty for none
    Color m_color = 0;
    std::string m_strNote;   // GBK, a second line under the label ("320次"); may be empty
  };

  // strUnit follows the whole number of each tick ("%", or nothing);
  // the value axis reaches at least dLeastMax.
  CBarPanel(std::string strHeading, std::string strUnit, double dLeastMax);

  void Paint(CPainter& dc, const Rect& rc, const std::vector<Bar>& arrBars) const;
  // Where the bars stand inside rc; bNotes leaves room for the notes' line.
  static Rect PlotRect(const Rect& rc, bool bNotes = false);

 private:
  std::string m_strHeading;
  std::string m_strUnit;
  double m_dLeastMax;
};
