/*
 * Builds an SVG picture by appending one element after another to m_strBody, so later drawing
 * covers earlier drawing. Text asks the font engine for each character's advance, gathers ordinary
 * characters into one text element and hands private-use ones to PrivateGlyph, which strokes their
 * traced lines. Document puts the header and the closing tag round whatever has gathered so far
 * and changes nothing.
 */
#include "CSvgSurface.h"

#include <cstdio>

#include "CFontEngine.h"
#include "CGbk.h"
#include "CPrivateGlyphOutline.h"

namespace {

std::string Colour(Color c) {
  // Seven characters, # and six hex digits, and the terminating zero fill this exactly.
  char sz[8];
  std::snprintf(sz, sizeof sz, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return sz;
}

// A length with at most two decimals, without trailing zeros.
std::string Number(double d) {
  char sz[32];
  std::snprintf(sz, sizeof sz, "%.2f", d);
  // The format writes two decimals even for whole numbers, so stripping zeros stops at the point:
  // 100.00 becomes 100, not 1. A tiny negative such as -0.001 ends as -0, which is turned into 0.
  std::string str = sz;
  while (!str.empty() && str.back() == '0') str.pop_back();
  if (!str.empty() && str.back() == '.') str.pop_back();
  return str == "-0" ? "0" : str;
}

// The families the program's faces stand for, as a style sheet names them.
const char* Families(FontFace face) {
  switch (face) {
    case FontFace::kTimes: return "'Liberation Serif', 'Times New Roman', serif";
    case FontFace::kArialBold: return "'Liberation Sans', Arial, sans-serif";
    case FontFace::kSong: break;
  }
  return "'AR PL UMing CN', 'WenQuanYi Zen Hei', serif";
}

bool IsPrivateUse(char32_t code) { return code >= 0xE000 && code <= 0xF8FF; }

// Quotes need no escape because the result is used as element content, not inside an attribute.
void AppendUtf8(std::string& str, char32_t cp) {
  switch (cp) {
    case U'&': str += "&amp;"; return;
    case U'<': str += "&lt;"; return;
    case U'>': str += "&gt;"; return;
    default: break;
  }
  if (cp < 0x80) {
    str += static_cast<char>(cp);
  } else if (cp < 0x800) {
    str += static_cast<char>(0xC0 | (cp >> 6));
    str += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+4E2D, for example, becomes the bytes E4 B8 AD.
    str += static_cast<char>(0xE0 | (cp >> 12));
    str += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    str += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    str += static_cast<char>(0xF0 | (cp >> 18));
    str += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    str += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    str += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

CSvgSurface::CSvgSurface(int w, int h, double dWidthMm, double dHeightMm)
    : m_nWidth(w), m_nHeight(h), m_dWidthMm(dWidthMm), m_dHeightMm(dHeightMm) {}

void CSvgSurface::FillRect(const Rect& rc, Color c) {
  if (rc.Width() <= 0 || rc.Height() <= 0) return;
  m_strBody += "<rect x=\"" + Number(rc.left) + "\" y=\"" + Number(rc.top) + "\" width=\"" + Number(rc.Width()) +
               "\" height=\"" + Number(rc.Height()) + "\" fill=\"" + Colour(c) + "\"/>\n";
}

void CSvgSurface::FillRoundRect(const Rect& rc, int nRadius, Color c) {
  if (rc.Width() <= 0 || rc.Height() <= 0) return;
  // With ry left out SVG uses rx for both directions and limits each to half the side, so
  // CornerInset is not needed here.
  m_strBody += "<rect x=\"" + Number(rc.left) + "\" y=\"" + Number(rc.top) + "\" width=\"" + Number(rc.Width()) +
               "\" height=\"" + Number(rc.Height()) + "\" rx=\"" + Number(nRadius) + "\" fill=\"" + Colour(c) +
               "\"/>\n";
}

void CSvgSurface::Text(int x, int y, std::string_view gbk, const CTextFont& font, Color c) {
  CFontEngine& engine = CFontEngine::Instance();
  // Each character at the pen position the screen gives it.
  std::string strXs;
  std::string strChars;
  // White space moves the pen but is not written, so the x list and the characters stay in step,
  // one position each. From x 10 with advances of 8, "A B" gives positions 10 and 26 for AB.
  int nPen = x;
  for (std::size_t i = 0; i < gbk.size();) {
    const char32_t cp = gbk::NextChar(gbk, i);
    const CGlyph& g = engine.GetGlyph(font, cp);
    if (IsPrivateUse(cp)) {
      PrivateGlyph(cp, nPen, y, font, c);
    } else if (cp != U' ' && cp != U'\t' && cp != U'\r' && cp != U'\n') {
      strXs += (strXs.empty() ? "" : " ") + Number(nPen);
      AppendUtf8(strChars, cp);
    }
    nPen += g.m_nAdvance;
  }
  // Private glyphs were already appended during the loop, so their paths stand before the text
  // element.
  if (strChars.empty()) return;
  const bool bBold = font.m_face == FontFace::kArialBold || font.m_nWeight >= 600;
  // SVG places text by its baseline, while y is the top of the cell, hence the added ascent.
  m_strBody += "<text x=\"" + strXs + "\" y=\"" + Number(y + engine.Ascent(font)) + "\" font-family=\"" +
               Families(font.m_face) + "\" font-size=\"" + Number(engine.EmSize(font)) + "\"" +
               (bBold ? " font-weight=\"bold\"" : "") + " fill=\"" + Colour(c) + "\">" + strChars + "</text>\n";
}

void CSvgSurface::PrivateGlyph(char32_t code, int x, int nCellTop, const CTextFont& font, Color c) {
  // The leading :: is needed because inside the class the plain name means this method.
  const ::PrivateGlyph* pGlyph = FindPrivateGlyph(code);
  if (pGlyph == nullptr) return;
  // Where the screen draws the glyph: a square of the Chinese cell.
  const CGlyph& g = CFontEngine::Instance().GetGlyph(font, code);
  // Surface units per picture unit, used for both axes and the stroke width. A glyph 24 wide gives
  // 1.5, so a pixel centre at 0.5 lands 0.75 in and a width of 1.2 becomes 1.8.
  const double k = static_cast<double>(g.m_nWidth) / CPrivateGlyphOutline::kGrid;
  const double x0 = x + g.m_nLeft;
  const double y0 = nCellTop + g.m_nTop;
  const CPrivateGlyphOutline outline(*pGlyph);
  for (const CPrivateGlyphOutline::StrokeGroup& group : outline.Groups()) {
    // Each group gets a path of its own because a stroke width holds for a whole path.
    if (group.m_arrLines.empty()) continue;
    std::string strPath;
    for (const CPrivateGlyphOutline::Line& line : group.m_arrLines) {
      strPath += (strPath.empty() ? "M" : " M") + Number(x0 + line.m_fX0 * k) + " " + Number(y0 + line.m_fY0 * k) +
                 "L" + Number(x0 + line.m_fX1 * k) + " " + Number(y0 + line.m_fY1 * k);
    }
    // The round caps also make dots visible: a line of no length would show nothing with butt
    // ends.
    m_strBody += "<path d=\"" + strPath + "\" fill=\"none\" stroke=\"" + Colour(c) + "\" stroke-width=\"" +
                 Number(group.m_fWidth * k) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  }
}

// The viewBox maps drawing units onto the millimetre size: 400 units across 100 mm make each unit
// 0.25 mm.
std::string CSvgSurface::Document() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Number(m_dWidthMm) + "mm\" height=\"" + Number(m_dHeightMm) + "mm\" viewBox=\"0 0 " + Number(m_nWidth) +
         " " + Number(m_nHeight) + "\">\n" + m_strBody + "</svg>\n";
}
