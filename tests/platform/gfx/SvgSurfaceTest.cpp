// The vector surface: text where the font engine puts it on screen, private
// glyphs as the strokes of their outlines, rectangles as they are; and the
// painter's surface with its round corners.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CFontEngine.h"
#include "CGbk.h"
#include "CPainterSurface.h"
#include "CPrivateGlyphOutline.h"
#include "CSvgSurface.h"

namespace {

// Picks out each decimal number in order and drops whatever stands between, so path data such as
// "M10 20.5L-3 4" gives 10, 20.5, -3 and 4. Exponents are not understood: "1e5" would come back as
// 1 and 5.
std::vector<double> Numbers(const std::string& str) {
  std::vector<double> arr;
  const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  for (std::sregex_iterator it(str.begin(), str.end(), number), end; it != end; ++it) arr.push_back(std::stod(it->str()));
  return arr;
}

// The value of attribute name in the first element that has it after nFrom.
std::string Attribute(const std::string& strDoc, const std::string& strName, std::size_t nFrom = 0) {
  // The leading space and the =" after the name make the match whole, so asking for "x" does not
  // stop at "rx". The search is not confined to one element: an attribute missing there is taken
  // from a later one.
  const std::size_t n = strDoc.find(" " + strName + "=\"", nFrom);
  if (n == std::string::npos) return {};
  // Three more than the name: the space before it, the equals sign and the opening quote.
  const std::size_t nStart = n + strName.size() + 3;
  return strDoc.substr(nStart, strDoc.find('"', nStart) - nStart);
}

TEST(SvgSurface, TextStandsCharacterByCharacterWhereTheScreenPutsIt) {
  CSvgSurface svg(800, 600, 297, 210);
  const CTextFont font = SongFont(24);
  const std::string strText = gbk::Text(u8"王旁 A&<");
  svg.Text(100, 50, strText, font, Rgb(0x10, 0x20, 0x30));
  const std::string strDoc = svg.Document();
  EXPECT_EQ(strDoc.rfind("<?xml", 0), 0u);
  EXPECT_NE(strDoc.find("width=\"297mm\" height=\"210mm\" viewBox=\"0 0 800 600\""), std::string::npos);
  // Each character's pen position, the space skipped but counted.
  CFontEngine& fonts = CFontEngine::Instance();
  std::vector<double> arrWant;
  int x = 100;
  // The loop has no step of its own, since NextChar moves i past the one or two bytes of the
  // character it reads.
  for (std::size_t i = 0; i < strText.size();) {
    const char32_t cp = gbk::NextChar(strText, i);
    if (cp != U' ') arrWant.push_back(x);
    x += fonts.GetGlyph(font, cp).m_nAdvance;
  }
  EXPECT_EQ(Numbers(Attribute(strDoc, "x")), arrWant);
  // The y of an SVG text is its baseline, while Text takes the top of the line, so the font's
  // ascent is added to 50.
  EXPECT_EQ(Numbers(Attribute(strDoc, "y")), std::vector<double>{50.0 + fonts.Ascent(font)});
  EXPECT_EQ(Numbers(Attribute(strDoc, "font-size")), std::vector<double>{static_cast<double>(fonts.EmSize(font))});
  EXPECT_EQ(Attribute(strDoc, "fill"), "#102030");
  EXPECT_NE(strDoc.find(">王旁A&amp;&lt;</text>"), std::string::npos);
  // Arial Bold is bold by its name.
  CSvgSurface bold(10, 10, 1, 1);
  bold.Text(0, 0, "Q", ArialBoldFont(20), 0);
  EXPECT_EQ(Attribute(bold.Document(), "font-weight"), "bold");
  EXPECT_NE(Attribute(bold.Document(), "font-family").find("Liberation Sans"), std::string::npos);
}

TEST(SvgSurface, APrivateGlyphIsItsStrokesInsideItsCell) {
  // The first private glyph, 竹字头, between two characters of the font.
  const PrivateGlyph& glyph = privateglyphs::kGlyphs[0];
  // The text below spells this code out, so another glyph in first place has to stop the test
  // here.
  ASSERT_EQ(glyph.m_code, 0xE178u);
  const std::string strText = gbk::Text(u8"王\uE178五");
  const CTextFont font = SongFont(48);
  CSvgSurface svg(400, 200, 100, 50);
  svg.Text(10, 20, strText, font, Rgb(0xB0, 0, 0));
  const std::string strDoc = svg.Document();
  // The two font characters as text, the glyph as paths in its own square.
  EXPECT_NE(strDoc.find(">王五</text>"), std::string::npos);
  const CGlyph& g = CFontEngine::Instance().GetGlyph(font, glyph.m_code);
  // The glyph's cell begins one advance of the first character after the pen's start at 10.
  const double x0 = 10 + CFontEngine::Instance().GetGlyph(font, U'王').m_nAdvance;
  const double y0 = 20 + g.m_nTop;
  std::size_t nPaths = 0;
  std::size_t nLines = 0;
  for (std::size_t n = strDoc.find("<path"); n != std::string::npos; n = strDoc.find("<path", n + 1)) {
    ++nPaths;
    EXPECT_EQ(Attribute(strDoc, "stroke", n), "#b00000");
    const std::vector<double> arrXy = Numbers(Attribute(strDoc, "d", n));
    // Each stroke line is written with both its ends, x and y, so four numbers make one line and
    // eight make two. A path that carried on from its last point would break this count.
    ASSERT_EQ(arrXy.size() % 4, 0u);
    nLines += arrXy.size() / 4;
    // Even places hold x and odd places y, hence the step of two.
    for (std::size_t i = 0; i < arrXy.size(); i += 2) {
      EXPECT_GE(arrXy[i], x0);
      EXPECT_LE(arrXy[i], x0 + g.m_nWidth);
      EXPECT_GE(arrXy[i + 1], y0);
      EXPECT_LE(arrXy[i + 1], y0 + g.m_nHeight);
    }
  }
  const CPrivateGlyphOutline outline(glyph);
  // The lines are summed over all paths, so it does not matter how the surface shares them out
  // among path elements.
  EXPECT_EQ(nLines, outline.LineCount());
  EXPECT_GE(nPaths, 1u);
}

TEST(SvgSurface, RectanglesAndRoundOnesKeepTheirPlaceAndColour) {
  CSvgSurface svg(100, 100, 10, 10);
  svg.FillRect({10, 20, 40, 60}, Rgb(0xFA, 0xD4, 0xD4));
  svg.FillRoundRect({0, 0, 50, 50}, 8, Rgb(1, 2, 3));
  svg.FillRect({5, 5, 5, 9}, 0);  // empty: nothing
  const std::string strDoc = svg.Document();
  EXPECT_NE(strDoc.find("<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\" fill=\"#fad4d4\"/>"), std::string::npos);
  EXPECT_NE(strDoc.find("rx=\"8\" fill=\"#010203\""), std::string::npos);
  std::size_t nRects = 0;
  for (std::size_t n = strDoc.find("<rect"); n != std::string::npos; n = strDoc.find("<rect", n + 1)) ++nRects;
  // The round rectangle is a rect element too, told apart by its rx, so two are expected and the
  // empty one, whose left equals its right, adds none.
  EXPECT_EQ(nRects, 2u);
}

TEST(PainterSurface, ARoundRectangleLeavesItsCornersAndFillsItsMiddle) {
  CPixelImage img(40, 30, 0);
  CPainter dc(img);
  CPainterSurface surface(dc);
  surface.FillRoundRect({0, 0, 40, 30}, 10, Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(img.GetPixel(0, 0), 0u);
  EXPECT_EQ(img.GetPixel(39, 29), 0u);
  // Near the lower left corner the arc's centre is about (10, 20). This pixel lies some 8.5 away
  // in both directions, about 12 in all, and so outside the radius of 10.
  EXPECT_EQ(img.GetPixel(1, 28), 0u);
  EXPECT_EQ(img.GetPixel(20, 0), Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(img.GetPixel(0, 15), Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(img.GetPixel(39, 15), Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(img.GetPixel(20, 29), Rgb(0xFF, 0xFF, 0xFF));
  // The corners are alike, turned.
  for (int y = 0; y < 30; ++y) {
    // Compares each pixel with the one half a turn away, (0, 0) with (39, 29). It has to run
    // before the frame is drawn, which is not symmetric about the middle.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(img.GetPixel(x, y), img.GetPixel(39 - x, 29 - y)) << x << "," << y;
  }
  surface.Frame({5, 5, 15, 15}, 2, Rgb(0xFF, 0, 0));
  EXPECT_EQ(img.GetPixel(5, 5), Rgb(0xFF, 0, 0));
  // The right side of the frame covers columns 13 and 14, because 15 is already outside; this is
  // its inner column.
  EXPECT_EQ(img.GetPixel(13, 10), Rgb(0xFF, 0, 0));
  EXPECT_EQ(img.GetPixel(10, 10), Rgb(0xFF, 0xFF, 0xFF));
}

}  // namespace
