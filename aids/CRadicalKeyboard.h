#pragma once
// The radical keyboard (字根键盘图): the keyboard picture with the Wubi 86
// radicals, the zone and position code and the one-key character of the
// key table drawn on each letter key, in the looks the on-screen keyboard
// gives a key. Drawn with the painter at any size, for the drill's keyboard,
// the knowledge page and a printed chart.
#include <array>
#include <string>

#include "engines/CRadicalLayout.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

class CKeyTable;

class CRadicalKeyboard {
 public:
  enum Look { kNormal, kPressed, kWrong, kNext, kLooks };
  // The size of the plain keyboard picture the chart is drawn over.
  static constexpr int kPictureWidth = 499;
  static constexpr int kPictureHeight = 162;

  void SetKeyTable(const CKeyTable& table) { m_layout.Parse(table); }
  // From the text of a key table file (GBK, CR LF lines).
  void SetKeyTableText(const std::string& strText);
  const CRadicalLayout& Layout() const { return m_layout; }

  // The rectangle of a letter's key in the picture at its own size, or an
  // empty one for anything but a letter.
  static Rect KeyRect(char chLetter);
  // The same in a picture of nWidth x nHeight.
  static Rect KeyRect(char chLetter, int nWidth, int nHeight);

  // The cap of key in rc.
  void DrawCap(CPainter& dc, const Rect& rc, const RadicalKey& key, Look look) const;
  // The cap of a letter as a picture of w x h (an empty cap for a letter the
  // table does not have).
  CPixelImage CapPicture(char chLetter, Look look, int w, int h) const;
  // The whole keyboard in rc (its size is the picture's, scaled): the plain
  // picture with every letter key's cap drawn over it.
  void DrawKeyboard(CPainter& dc, const Rect& rc) const;
  CPixelImage Picture(int nWidth, int nHeight) const;

 private:
  void DrawStrip(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key, int nShift) const;
  void DrawRadicals(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key, int nShift) const;

  CRadicalLayout m_layout;
};
