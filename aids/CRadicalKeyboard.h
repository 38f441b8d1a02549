#pragma once
// The caps of the radical keyboard (字根键盘): on each letter key the Wubi 86
// radicals of the key table, the key name first in red, with the letter,
// the zone and position code and the one-key character in a strip above
// them, in the looks the on-screen keyboard gives a key. All keys of one
// size give their radicals one cell size, the largest the fullest key
// allows. Marked radicals (CRadicalMarks) stand on the mark colour; the
// next key is all in the highlight colour. Drawn with the painter at any
// size, for the keyboard of the Wubi drill and guided practice.
#include <cstdint>
#include <string>

#include "engines/CRadicalLayout.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

class CKeyTable;

class CRadicalKeyboard {
 public:
  enum Look { kNormal, kPressed, kWrong, kNext, kLooks };

  void SetKeyTable(const CKeyTable& table) { m_layout.Parse(table); }
  // From the text of a key table file (GBK, CR LF lines).
  void SetKeyTableText(const std::string& strText);
  const CRadicalLayout& Layout() const { return m_layout; }

  // The cap of key in rc with radical cells of nCell (0: the largest that
  // fit this key); nMarks as CRadicalMarks::Bits gives them.
  void DrawCap(CPainter& dc, const Rect& rc, const RadicalKey& key, Look look, int nCell = 0,
               std::uint32_t nMarks = 0) const;
  // The cap of a key as a picture of w x h with the cell size every key
  // of that size shares: a letter's (an empty cap with its letter for one
  // the table does not have), or ' ' for the space bar.
  CPixelImage CapPicture(char ch, Look look, int w, int h, std::uint32_t nMarks = 0) const;
  // The wrong look of a cap from its normal one: the same cap crossed out.
  static CPixelImage WrongOf(const CPixelImage& normal);

 private:
  void DrawStrip(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key, int nShift) const;
  void DrawRadicals(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key, int nShift,
                    std::uint32_t nMarks) const;

  CRadicalLayout m_layout;
  // The cell every key of the last cap size asked for shares: a keyboard
  // asks for one size again and again.
  mutable Size m_capSize{0, 0};
  mutable int m_nCapCell = 0;
};
