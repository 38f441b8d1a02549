#pragma once
// The English adaptive path on the keyboard picture of the on-screen
// keyboard: every key the path teaches tinted by its mark (locked grey,
// unlocked by how near its target it is), the focus key framed; keys the
// path does not teach keep their own look. Made once from the marks, then
// only copied, at its own size or stretched (twice its size on large pages).
#include <utility>
#include <vector>

#include "PathMarks.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

class CPathKeyboard {
 public:
  // The key that types chKey, as a rectangle in the picture (empty when none does).
  static Rect KeyRect(char chKey);
  // False when the picture is missing. A key typed by several characters
  // (a digit and its shifted sign) takes the mark given last.
  bool Build(const std::vector<std::pair<char, CPathMark>>& arrMarks, const CPathColours& colours);
  Size GetSize() const { return {m_picture.Width(), m_picture.Height()}; }
  // The picture over rcTo: copied where rcTo is its size, stretched otherwise.
  void Paint(CPainter& dc, const Rect& rcTo) const;

 private:
  void Tint(const Rect& rc, Color c, double dShare);
  void Frame(const Rect& rc, Color c);

  CPixelImage m_picture;
};
