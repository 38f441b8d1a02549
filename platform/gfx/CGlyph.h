#pragma once
// One rendered character: an 8-bit coverage bitmap placed relative to the
// pen position and the top of the text cell, and the pen advance.
#include <cstdint>
#include <vector>

struct CGlyph {
  int m_nAdvance = 0;  // whole pixels, as the platform's character widths are
  int m_nLeft = 0;     // bitmap's left edge from the pen x
  int m_nTop = 0;      // bitmap's top edge from the cell top
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<std::uint8_t> m_arrCoverage;  // m_nWidth * m_nHeight, 0 = none, 255 = full
};
