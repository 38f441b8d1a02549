#pragma once
// The Wubi adaptive path on the radical chart: the 25 letter keys in their
// rows as the knowledge page's chart lays them out, each radical on a square
// that shows its mark (locked grey, unlocked tinted by how near its target
// it is, the focus framed), the one-key character in its box by its own
// mark, and the key's letter and code on the mark of its 二级简码
// characters. Drawn on any surface.
#include <array>
#include <vector>

#include "PathMarks.h"
#include "engines/CRadicalChartLayout.h"
#include "engines/CRadicalLayout.h"
#include "platform/gfx/CSurface.h"

// The marks of one letter key.
struct CPathKeyMarks {
  std::vector<CPathMark> m_arrRadicals;  // by the radical's place on the key
  CPathMark m_oneKey;                    // its one-key character
  CPathMark m_twoKey;                    // its 二级简码 characters
};

class CPathChart {
 public:
  using KeyMarks = std::array<CPathKeyMarks, 26>;  // by letter, a = 0

  // The cells as large as fit rc; returns where everything went.
  static CRadicalChartLayout Draw(CSurface& surface, const Rect& rc, const CRadicalLayout& layout,
                                  const KeyMarks& marks, const CPathColours& colours, Color cellGround);

 private:
  static void DrawCell(CSurface& surface, const ChartCell& cell, const ChartType& type, const RadicalKey& key,
                       const CPathKeyMarks& marks, const CPathColours& colours, Color cellGround);
  static void DrawMarked(CSurface& surface, const Rect& rc, std::string_view gbk, const CTextFont& font,
                         const CPathMark& mark, const CPathColours& colours);
};
