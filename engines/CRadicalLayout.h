#pragma once
// The radical chart of the Wubi key table, without any drawing: for each of
// the 25 letter keys its zone and position code, its radicals, its verse and
// its one-key character, read from the key descriptions of the key drill;
// and where each of them goes on a key cap of a given size.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Geometry.h"

class CKeyTable;

// One letter key of the chart. Texts are GBK.
struct RadicalKey {
  char m_chLetter = 0;                     // 'a' ... 'z'
  std::string m_strCode;                   // zone and position, "11"
  // One character each; a radical GBK has no character for is either a
  // private-use character or, where none is drawn, a short description
  // ("青字头"), which takes one cell per character.
  std::vector<std::string> m_arrRadicals;
  std::string m_strOneKey;                 // the one-key character; may be empty
  std::string m_strVerse;                  // the key's verse (助记词); may be empty

  // The grid cells the radicals take.
  std::size_t CellCount() const;
  // The zone of the code's first digit: 1 横, 2 竖, 3 撇, 4 捺, 5 折; 0 for none.
  int Zone() const;
};

// Where the parts of one cap go, relative to the cap's top-left.
struct RadicalFace {
  int m_nBorder = 1;      // the cap's edge
  Rect m_rcStrip;         // the top strip: letter left, one-key character centred, code right
  int m_nStripFont = 8;   // font height of the strip
  Rect m_rcGrid;          // the radical cells, centred in the rest of the cap
  int m_nCell = 8;        // cell size of the grid, also the radicals' font height
  int m_nColumns = 1;

  // Top-left of grid cell n.
  Point Cell(std::size_t n) const {
    const int nCol = static_cast<int>(n % static_cast<std::size_t>(m_nColumns));
    const int nRow = static_cast<int>(n / static_cast<std::size_t>(m_nColumns));
    return {m_rcGrid.left + nCol * m_nCell, m_rcGrid.top + nRow * m_nCell};
  }
};

class CRadicalLayout {
 public:
  // The letter keys of the table, in its order; other lines (Enter, Space)
  // are not part of the chart.
  void Parse(const CKeyTable& table);
  const std::vector<RadicalKey>& GetKeys() const { return m_arrKeys; }
  // The key of a letter of either case, or nullptr.
  const RadicalKey* Find(char chLetter) const;

  // The key of one description line ("11-G 横区第一键　字根：王 戋　...　一级简码：一").
  static RadicalKey ParseKey(char chLetter, std::string_view strDescription);
  // The cap of w x h with nCells radical cells: the largest cells that fit,
  // and no larger than nMaxCell when that is given.
  static RadicalFace LayOut(int w, int h, std::size_t nCells, int nMaxCell = 0);
  // The cell size every key of the layout gets on caps of w x h: the largest
  // that fits the key with the most radicals, so that all look alike.
  int CommonCell(int w, int h) const;
  // The characters of a GBK text, one view each.
  static std::vector<std::string_view> Characters(std::string_view strGbk);

 private:
  std::vector<RadicalKey> m_arrKeys;
};
