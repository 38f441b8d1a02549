#pragma once
// The letter keys of the keyboard in their three rows, staggered as on a
// real keyboard (A a quarter of a key right of Q, Z three quarters), with a
// space bar under them if asked for, scaled to fit a rectangle. The radical
// keyboard of the Wubi exercises and the radical chart are laid out by it.
#include <string_view>

#include "platform/gfx/Geometry.h"

class CKeyRows {
 public:
  struct Style {
    bool m_bZ = true;        // Z, which holds no radical, has a key
    bool m_bSpace = false;   // a space bar under the third row, a third of a row high
    // The height of a key over its width, in thousandths: the keys are
    // as large as the rectangle allows within these.
    int m_nMinTall = 600;
    int m_nMaxTall = 1000;
    // The gap between keys, in thousandths of a key's width.
    int m_nGap = 60;
  };

  // The rows as large as fit rc, centred in it.
  static CKeyRows Fit(const Rect& rc, const Style& style);

  // The key of a letter (either case), or of ' ' for the space bar; an empty
  // rectangle for any other character and for a key the style leaves out.
  Rect KeyRect(char ch) const;
  // Everything the keys cover.
  Rect Bounds() const { return m_rcBounds; }
  int KeyWidth() const { return m_nPitchX - m_nGapPx; }
  int KeyHeight() const { return m_nPitchY - m_nGapPx; }

  // The letters of each row, top first.
  static constexpr std::string_view kRows[3] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

 private:
  Style m_style;
  Point m_ptOrigin;   // top-left of the Q key
  int m_nPitchX = 0;  // from one key's left to the next one's
  int m_nPitchY = 0;  // from one row's top to the next one's
  int m_nGapPx = 0;
  Rect m_rcBounds;
};
