#pragma once
// The application icon as the desktop shows it: a blue tile with a white
// face carrying the character 打. The caption icon (ShellArt) and the desktop
// icons share its shape and colours; the desktop ones have real transparency
// instead of an AND mask, and there is a vector form for scalable themes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "../../platform/gfx/CPixelImage.h"
#include "CArtCanvas.h"

namespace iconart {

// The tile, the face on it and the strokes' colour.
constexpr Color kTileTop = Rgb(0x8C, 0x8C, 0xD8);
constexpr Color kTileBottom = Rgb(0x3A, 0x3A, 0x80);
constexpr Color kFaceTop = Rgb(0xFA, 0xFA, 0xFF);
constexpr Color kFaceBottom = Rgb(0xD6, 0xD6, 0xEE);
constexpr Color kInk = Rgb(0x26, 0x26, 0x86);

// Proportions of an icon of side s: the tile's corner radius is s * kCorner;
// the face lies at kFace (in units of s) with a radius of 0.7 of the tile's.
constexpr double kCorner = 0.18;
constexpr art::RectF kFace{0.13, 0.09, 0.87, 0.78};
// The glyph sits inside the face, inset by these fractions of its size.
constexpr double kGlyphInsetX = 0.1;
constexpr double kGlyphInsetY = 0.08;

// One stroke of 打, from a to b in the glyph's unit square.
struct Stroke {
  art::PointF a;
  art::PointF b;
};
std::span<const Stroke> GlyphStrokes();

// The glyph's box inside an icon of side s.
art::RectF GlyphBox(double s);

// A desktop icon of nSize x nSize: the picture and one opacity a pixel.
struct TransparentPicture {
  CPixelImage m_image;
  std::vector<std::uint8_t> m_arrAlpha;
};
TransparentPicture DrawDesktopIcon(int nSize);

// The same icon as an SVG document on a 256 x 256 canvas.
std::string DesktopIconSvg();

}  // namespace iconart
