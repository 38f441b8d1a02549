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
  // The next key's edge, skirt and face, and the wrong key's cross (the
  // learner's colour scheme); the defaults are the program's own.
  void SetHighlight(Color clrNextEdge, Color clrNextSkirt, Color clrNextFace, Color clrCross) {
    m_clrNextEdge = clrNextEdge;
    m_clrNextSkirt = clrNextSkirt;
    m_clrNextFace = clrNextFace;
    m_clrCross = clrCross;
  }

  // The cap of key in rc with radical cells of nCell (0: the largest that
  // fit this key); nMarks as CRadicalMarks::Bits gives them.
  void DrawCap(CPainter& dc, const Rect& rc, const RadicalKey& key, Look look, int nCell = 0,
               std::uint32_t nMarks = 0) const;
  // The cap of a key as a picture of w x h with the cell size every key
  // of that size shares: a letter's (an empty cap with its letter for one
  // the table does not have), or ' ' for the space bar.
  // The picture has the pixels of scale (a screen's), for a sharp copy there.
  CPixelImage CapPicture(char ch, Look look, int w, int h, std::uint32_t nMarks = 0, PixelScale scale = {}) const;
  // The wrong look of a cap from its normal one: the same cap crossed out.
  CPixelImage WrongOf(const CPixelImage& normal) const;

 private:
  void DrawStrip(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key, int nShift) const;
  void DrawRadicals(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key, int nShift,
                    std::uint32_t nMarks) const;

  CRadicalLayout m_layout;
  // Light caps; the next key in a green light enough for the radicals to
  // read on it, with a dark green edge that shows it from afar.
  Color m_clrNextEdge = Rgb(0x0E, 0x5A, 0x14);
  Color m_clrNextSkirt = Rgb(0x4C, 0xB0, 0x4C);
  Color m_clrNextFace = Rgb(0xB2, 0xF0, 0xA2);
  Color m_clrCross = Rgb(0xFF, 0x00, 0xFF);
  // The cell every key of the last cap size asked for shares: a keyboard
  // asks for one size again and again.
  mutable Size m_capSize{0, 0};
  mutable int m_nCapCell = 0;
};
