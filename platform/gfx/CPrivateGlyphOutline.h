#pragma once
// The outline form of a private glyph: the centre lines of its strokes,
// traced from its 16 x 16 picture (each ink pixel joined to the ink pixels
// beside it, straight runs made one line), drawn as strokes with round ends,
// upright ones a little heavier than level ones as in a Song face. Large
// sizes are drawn from it instead of the picture scaled up, and a vector
// file takes its lines as they are. The picture stays the one source of
// the shape.
#include <cstdint>
#include <vector>

#include "PrivateGlyphs.h"

class CPrivateGlyphOutline {
 public:
  // In the picture's units: 0 to 16 across, a pixel's centre at n + 0.5.
  struct Line {
    float m_fX0 = 0;
    float m_fY0 = 0;
    float m_fX1 = 0;
    float m_fY1 = 0;
  };
  // The lines drawn with one stroke width (in picture units).
  struct StrokeGroup {
    float m_fWidth = 1;
    std::vector<Line> m_arrLines;
  };
  static constexpr int kGrid = 16;

  explicit CPrivateGlyphOutline(const PrivateGlyph& glyph);

  // Level, upright and slanting strokes, each with its width; a lone pixel
  // is a dot (a line of no length).
  const std::vector<StrokeGroup>& Groups() const { return m_arrGroups; }
  std::size_t LineCount() const;

  // The glyph on an s x s square, one coverage byte (0 to 255) a pixel, top
  // row first.
  std::vector<std::uint8_t> Render(int s) const;

 private:
  std::vector<StrokeGroup> m_arrGroups;
};
