/*
 * Draws the desktop icon twice from one set of proportions: as pixels with separate opacities, and
 * as SVG text. Positions are kept as fractions of the icon's side or of the glyph's box and scaled
 * only when drawn, so a change to a shared constant reaches both forms. Both paint in the same
 * order: tile, face, key caps, glyph strokes. A step added to one form has to be added to the
 * other by hand, or the two icons drift apart.
 */
#include "IconArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace iconart {

namespace {

// Points lie in a unit square with y running downwards. Strokes that should join share an end
// point: the second ends at (0.23, 0.90), where the third, its hook, begins.
constexpr Stroke kStrokes[] = {
    {{0.06, 0.34}, {0.38, 0.30}}, {{0.23, 0.06}, {0.23, 0.90}}, {{0.23, 0.90}, {0.12, 0.82}},
    {{0.04, 0.70}, {0.40, 0.54}}, {{0.46, 0.16}, {0.96, 0.16}}, {{0.72, 0.16}, {0.72, 0.90}},
    {{0.72, 0.90}, {0.58, 0.80}},
};

// Desktop icons are shown from 16 to 256 pixels; the strokes keep one
// proportion so the glyph reads the same at every size.
constexpr double kStrokeWidth = 0.085;

// Below the face, a row of five key caps (in units of the icon's side).
constexpr int kKeys = 5;
// Five caps of 0.12 and four gaps of 0.025 make 0.70, so the row runs from 0.15 to 0.85 and is
// centred. Its top at 0.83 stays clear of the face, which ends at 0.78.
constexpr double kKeyLeft = 0.15, kKeyWidth = 0.12, kKeyGap = 0.025, kKeyTop = 0.83, kKeyBottom = 0.92;
constexpr double kKeyCorner = 0.025;
constexpr Color kKeyCap = Rgb(0xC8, 0xC8, 0xF0);

// For n = 4 and s = 256, left is 0.15 + 4 * 0.145 = 0.73, so the last cap runs from x = 186.88 to
// 217.6.
art::RectF KeyCap(int n, double s) {
  const double left = kKeyLeft + n * (kKeyWidth + kKeyGap);
  return {left * s, kKeyTop * s, (left + kKeyWidth) * s, kKeyBottom * s};
}

art::RectF Scaled(const art::RectF& rc, double s) { return {rc.left * s, rc.top * s, rc.right * s, rc.bottom * s}; }

// Width and height scale separately, so a box that is not square stretches the glyph to fit.
art::PointF InBox(const art::RectF& box, art::PointF p) {
  return {box.left + p.x * box.Width(), box.top + p.y * box.Height()};
}

// Seven characters and the closing zero fill the buffer exactly: kTileTop gives "#8c8cd8".
std::string Hex(Color c) {
  char sz[8];
  std::snprintf(sz, sizeof sz, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return sz;
}

std::string Num(double d) {
  char sz[32];
  std::snprintf(sz, sizeof sz, "%.2f", d);
  std::string str = sz;
  while (str.back() == '0') str.pop_back();
  if (str.back() == '.') str.pop_back();
  return str;
}

// A rounded rectangle; an empty fill leaves it to the enclosing group.
std::string SvgRect(const art::RectF& rc, double dRadius, const std::string& strFill) {
  return "<rect x=\"" + Num(rc.left) + "\" y=\"" + Num(rc.top) + "\" width=\"" + Num(rc.Width()) + "\" height=\"" +
         Num(rc.Height()) + "\" rx=\"" + Num(dRadius) + "\"" + (strFill.empty() ? "" : " fill=\"" + strFill + "\"") +
         "/>\n";
}

// The end points are in canvas units, not fractions of the filled shape, so they take the same y
// values as the pixel version's VerticalGradient. Equal x values make the gradient vertical.
std::string SvgGradient(const char* pszId, double y0, Color top, double y1, Color bottom) {
  return std::string("<linearGradient id=\"") + pszId + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + Num(y0) +
         "\" x2=\"0\" y2=\"" + Num(y1) + "\">\n<stop offset=\"0\" stop-color=\"" + Hex(top) +
         "\"/>\n<stop offset=\"1\" stop-color=\"" + Hex(bottom) + "\"/>\n</linearGradient>\n";
}

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const Stroke> GlyphStrokes() { return kStrokes; }

art::RectF GlyphBox(double s) {
  const art::RectF face = Scaled(kFace, s);
  return face.Inset(face.Width() * kGlyphInsetX, face.Height() * kGlyphInsetY);
}

TransparentPicture DrawDesktopIcon(int nSize) {
  const double s = nSize;
  // Inset by half a pixel, so the centres of the outermost pixels lie right on the tile's edge.
  const art::RectF tile{0.5, 0.5, s - 0.5, s - 0.5};
  const double r = s * kCorner;
  TransparentPicture pic{CPixelImage(nSize, nSize), {}};
  art::CArtCanvas canvas(pic.m_image);
  // The tile's colour runs to the edges, so the half-covered pixels of its
  // rim carry its own colour and the opacity alone shapes the corners.
  const art::Paint tilePaint = art::VerticalGradient(0, kTileTop, s, kTileBottom);
  canvas.FillAll(tilePaint);
  const art::RectF face = Scaled(kFace, s);
  canvas.Fill(art::RoundRect(face, r * 0.7), art::VerticalGradient(face.top, kFaceTop, face.bottom, kFaceBottom));
  for (int n = 0; n < kKeys; ++n) canvas.Fill(art::RoundRect(KeyCap(n, s), s * kKeyCorner), art::Solid(kKeyCap), 0.85);
  const art::RectF glyph = GlyphBox(s);
  for (const Stroke& st : kStrokes) {
    canvas.Fill(art::Capsule(InBox(glyph, st.a), InBox(glyph, st.b), s * kStrokeWidth), art::Solid(kInk));
  }
  pic.m_arrAlpha.reserve(static_cast<std::size_t>(nSize) * static_cast<std::size_t>(nSize));
  for (int y = 0; y < nSize; ++y) {
    for (int x = 0; x < nSize; ++x) {
      // Turns distance from the tile's edge into opacity. A pixel centre halfway down the left
      // side is at distance 0, giving 0.5 and a stored 128; one pixel further in the distance is
      // -1, which clamps to 1 and gives 255.
      const double cover = std::clamp(0.5 - art::RoundRectDistance(tile, r, x + 0.5, y + 0.5), 0.0, 1.0);
      pic.m_arrAlpha.push_back(static_cast<std::uint8_t>(std::lround(cover * 255)));
    }
  }
  return pic;
}

std::string DesktopIconSvg() {
  // Must match the width, height and viewBox written as text below.
  constexpr double s = 256;
  const art::RectF face = Scaled(kFace, s);
  const art::RectF glyph = GlyphBox(s);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n<defs>\n";
  svg += SvgGradient("tile", 0, kTileTop, s, kTileBottom);
  svg += SvgGradient("face", face.top, kFaceTop, face.bottom, kFaceBottom);
  svg += "</defs>\n";
  svg += SvgRect({0.5, 0.5, s - 0.5, s - 0.5}, s * kCorner, "url(#tile)");
  svg += SvgRect(face, s * kCorner * 0.7, "url(#face)");
  svg += "<g fill=\"" + Hex(kKeyCap) + "\" fill-opacity=\"0.85\">\n";
  // The empty fill lets each cap inherit the colour and opacity of the group around it.
  for (int n = 0; n < kKeys; ++n) svg += SvgRect(KeyCap(n, s), s * kKeyCorner, "");
  svg += "</g>\n";
  // Round line ends match the capsules that the pixel version draws.
  svg += "<g stroke=\"" + Hex(kInk) + "\" stroke-width=\"" + Num(s * kStrokeWidth) +
         "\" stroke-linecap=\"round\" fill=\"none\">\n";
  for (const Stroke& st : kStrokes) {
    const art::PointF a = InBox(glyph, st.a);
    const art::PointF b = InBox(glyph, st.b);
    svg += "<line x1=\"" + Num(a.x) + "\" y1=\"" + Num(a.y) + "\" x2=\"" + Num(b.x) + "\" y2=\"" + Num(b.y) + "\"/>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace iconart
