#pragma once
// The ink of radicals in pictures, for the tests of the radical keyboard and
// chart: the pixels a radical adds to a picture and the box around them, the
// radicals a 宋体 glyph draws to (nearly) the full height of its em, which
// must reach the height a size promises (flat ones such as 一, 冖 or 丷
// cannot), and a key's cap drawn with only some of its radicals.
#include <algorithm>
#include <string>
#include <string_view>

#include "aids/CRadicalKeyboard.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

namespace radicalink {

struct Ink {
  int m_nPixels = 0;
  Rect m_rc;  // around the pixels; empty without any
  int Height() const { return m_rc.Height(); }
};

inline void Add(Ink& ink, int x, int y) {
  if (ink.m_nPixels++ == 0) {
    ink.m_rc = {x, y, x + 1, y + 1};
    return;
  }
  ink.m_rc = {std::min(ink.m_rc.left, x), std::min(ink.m_rc.top, y), std::max(ink.m_rc.right, x + 1),
              std::max(ink.m_rc.bottom, y + 1)};
}

// The pixels of rc in which a and b differ.
inline Ink Between(const CPixelImage& a, const CPixelImage& b, const Rect& rc) {
  Ink ink;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) Add(ink, x, y);
    }
  }
  return ink;
}

// The pixels of rc that are not paper.
inline Ink Off(const CPixelImage& img, const Rect& rc, Color paper) {
  Ink ink;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      if (img.GetPixel(x, y) != paper) Add(ink, x, y);
    }
  }
  return ink;
}

// The glyph of one GBK character at 96 pixels inks at least three quarters
// of its height (口 is the lowest of these).
inline bool IsFullHeight(std::string_view gbkChar) {
  constexpr int nSize = 96;
  CPixelImage img(nSize + 8, nSize + 8, Rgb(0xFF, 0xFF, 0xFF));
  CPainter dc(img);
  dc.TextOut(4, 4, gbkChar, SongFont(nSize), 0);
  return Off(img, {0, 0, img.Width(), img.Height()}, Rgb(0xFF, 0xFF, 0xFF)).Height() * 4 >= nSize * 3;
}

// The cap of key at w x h with only its first n radicals; the others are
// blanks of as many characters, so that the cells stay where they were.
inline CPixelImage CapWith(const CRadicalKeyboard& keyboard, const RadicalKey& key, std::size_t n, int w, int h,
                           CRadicalKeyboard::Look look = CRadicalKeyboard::kNormal) {
  RadicalKey part = key;
  for (std::size_t i = n; i < part.m_arrRadicals.size(); ++i) {
    const std::size_t nChars = CRadicalLayout::Characters(part.m_arrRadicals[i]).size();
    part.m_arrRadicals[i].clear();
    for (std::size_t k = 0; k < nChars; ++k) part.m_arrRadicals[i] += "\xA1\xA1";
  }
  CPixelImage img(w, h);
  CPainter dc(img);
  keyboard.DrawCap(dc, {0, 0, w, h}, part, look, keyboard.Layout().CommonCell(w, h));
  return img;
}

// Each radical of each key on caps of w x h adds ink to its own cells and
// (nearly) nowhere else, and a full-height one stands at least nMinHeight
// tall. Returns what is wrong, one line each; empty when all is well.
inline std::string CheckCaps(const CRadicalKeyboard& keyboard, int w, int h, int nMinHeight,
                             CRadicalKeyboard::Look look = CRadicalKeyboard::kNormal) {
  std::string strWrong;
  const int nCommon = keyboard.Layout().CommonCell(w, h);
  for (const RadicalKey& key : keyboard.Layout().GetKeys()) {
    const RadicalFace face = CRadicalLayout::LayOut(w, h, key.CellCount(), nCommon);
    std::size_t nCell = 0;
    for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
      const CPixelImage before = CapWith(keyboard, key, n, w, h, look);
      const CPixelImage after = CapWith(keyboard, key, n + 1, w, h, look);
      const std::string strWhere = std::string(1, key.m_chLetter) + " radical " + std::to_string(n) + " at " +
                                   std::to_string(w) + "x" + std::to_string(h);
      int nInCells = 0;
      for (std::string_view ch : CRadicalLayout::Characters(key.m_arrRadicals[n])) {
        const Point pt = face.Cell(nCell++);
        const Ink ink = Between(before, after, {pt.x, pt.y, pt.x + face.m_nCell, pt.y + face.m_nCell});
        if (ink.m_nPixels <= 2) strWrong += strWhere + ": no ink in its cell\n";
        if (IsFullHeight(ch) && ink.Height() < nMinHeight) {
          strWrong += strWhere + ": " + std::to_string(ink.Height()) + " px tall\n";
        }
        nInCells += ink.m_nPixels;
      }
      // Smoothed edges may spill a pixel over the cell, no more.
      if (10 * nInCells < 9 * Between(before, after, {0, 0, w, h}).m_nPixels) {
        strWrong += strWhere + ": ink outside its cells\n";
      }
    }
  }
  return strWrong;
}

}  // namespace radicalink
