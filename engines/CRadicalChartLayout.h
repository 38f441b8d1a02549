#pragma once
// Where everything of the radical chart goes, without any drawing: the 25
// letter keys in their three rows, each a tall cell, and in each cell the
// key letter and its zone and position code, the key-name radical large,
// the one-key character, the other radicals in a grid and the verse at the
// foot, wrapped at its commas where it can be. One type size for all cells:
// the largest with which every key's cell holds all of it.
#include <string>
#include <string_view>
#include <vector>

#include "CRadicalLayout.h"
#include "platform/gfx/Geometry.h"

// The font heights of the chart, in pixels (cell heights).
struct ChartType {
  int m_nLetter = 0;   // the key letter (bold)
  int m_nCode = 0;     // the zone and position code
  int m_nKeyName = 0;  // the key-name radical
  int m_nOneKey = 0;   // the one-key character
  int m_nRadical = 0;  // the other radicals, one square cell each
  int m_nVerse = 0;
};

struct ChartCell {
  char m_chLetter = 0;
  int m_nZone = 0;
  Rect m_rc;                 // the whole cell
  Rect m_rcLetter;           // top left
  Rect m_rcCode;             // under the letter
  Rect m_rcKeyName;          // a square beside them
  Rect m_rcOneKey;           // a small box at the top right
  std::vector<Rect> m_arrRadicals;  // a square per character of the other radicals, in order
  std::vector<std::string> m_arrVerseLines;  // GBK
  std::vector<Point> m_arrVerseAt;  // the top-left of each line
};

class CRadicalChartLayout {
 public:
  // The keys of layout in rc, as large as fit.
  static CRadicalChartLayout Fit(const Rect& rc, const CRadicalLayout& layout);

  const std::vector<ChartCell>& Cells() const { return m_arrCells; }
  const ChartCell* Find(char chLetter) const;
  const ChartType& Type() const { return m_type; }
  // What the cells cover.
  Rect Bounds() const { return m_rcBounds; }

  // A verse (GBK, one full-width character after another) in lines of at
  // most nPerLine characters: a phrase that ends at a comma starts a line
  // when it does not fit the one before; a longer one runs on. No line
  // starts with a closing mark and none ends with an opening one.
  static std::vector<std::string> WrapVerse(std::string_view strVerse, int nPerLine);
  // The same number of lines as WrapVerse gives, each as short as that allows.
  static std::vector<std::string> BalancedVerse(std::string_view strVerse, int nPerLine);

 private:
  // Lays key out in rc with radicals of nRadical pixels; false when it does not fit.
  static bool LayOutCell(const RadicalKey& key, const Rect& rc, int nRadical, ChartCell& cell, ChartType& type);

  std::vector<ChartCell> m_arrCells;
  ChartType m_type;
  Rect m_rcBounds;
};
