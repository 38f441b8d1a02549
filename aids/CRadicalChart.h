#pragma once
// The radical chart (字根键盘图) of the Wubi knowledge page and of the printed
// sheet: the 25 letter keys in their rows, each a large cell tinted by its
// zone (横 竖 撇 捺 折) with the key letter and the zone and position code,
// the key-name radical large in red, the one-key character in a box, the
// other radicals and the verse; and a legend of the tints and the marks.
// Drawn on any surface: the page's bitmap, a printed PNG or an SVG file.
#include <string>

#include "engines/CRadicalChartLayout.h"
#include "engines/CRadicalLayout.h"
#include "platform/gfx/CSurface.h"

class CKeyTable;

class CRadicalChart {
 public:
  void SetKeyTable(const CKeyTable& table) { m_layout.Parse(table); }
  // From the text of a key table file (GBK, CR LF lines).
  void SetKeyTableText(const std::string& strText);
  const CRadicalLayout& Layout() const { return m_layout; }

  // The cells as large as fit rc; returns where everything went.
  CRadicalChartLayout Draw(CSurface& surface, const Rect& rc) const;
  // One line: the five zones' tints with their names, then the key name,
  // the one-key character and the code as the cells show them, in ink on
  // whatever lies under rc.
  void DrawLegend(CSurface& surface, const Rect& rc, Color ink) const;
  // A whole sheet of w x h on white: a title, the chart and its legend.
  void DrawSheet(CSurface& surface, int w, int h) const;
  // Where the sheet's cells go.
  static Rect SheetChartRect(int w, int h);

  // The tint of a zone's cells (1 横 ... 5 折; grey for none).
  static Color ZoneTint(int nZone);

 private:
  void DrawCell(CSurface& surface, const ChartCell& cell, const ChartType& type, const RadicalKey& key) const;

  CRadicalLayout m_layout;
};
