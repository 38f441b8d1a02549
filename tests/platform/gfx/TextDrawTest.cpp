/*
 * Checks font measures, glyph pictures and text painting by drawing into small in-memory images
 * and reading the pixels back. Expected pictures are mostly built with plain TextOut calls at
 * computed positions, so the alignment, line and prefix rules of DrawText are tested without
 * knowing any glyph's shape. Most tests share the engine from CFontEngine::Instance(); the last
 * one builds two engines with different small-text settings and compares their cells and coverage.
 */
#include <gtest/gtest.h>

#include "CFontEngine.h"
#include "CFreeTypeFontEngine.h"
#include "CGbk.h"
#include "CPainter.h"
#include "PrivateGlyphs.h"

namespace {

constexpr Color kBg = 0x000000;
constexpr Color kInk = 0xFFFFFF;

// Rows and columns that hold anything but the background.
Rect InkBounds(const CPixelImage& img) {
  // Starts inside out, so the first inked pixel sets all four sides. An image without ink returns
  // this value, and a right edge of 0 therefore means that nothing was drawn.
  Rect r{img.Width(), img.Height(), 0, 0};
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.GetPixel(x, y) != kBg) r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
  return r;
}

// Reads b at the coordinates of a without comparing sizes, so both images must be equally large.
bool SamePixels(const CPixelImage& a, const CPixelImage& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
  return true;
}

TEST(FontEngine, SongWidthsAreHalfAndFull) {
  CFontEngine& e = CFontEngine::Instance();
  for (int h : {12, 16, 20, 26, 32}) {
    CTextFont f = SongFont(h);
    // CharWidth takes the GBK code, lead byte in the high half: 0xD6D0 is the pair D6 D0 used as
    // text below.
    const int zh = e.CharWidth(f, 0xD6D0);  // 中
    EXPECT_EQ(zh, h) << h;
    EXPECT_EQ(e.CharWidth(f, 'a') * 2, zh) << h;
    EXPECT_EQ(e.CharWidth(f, 'M') * 2, zh) << h;
    EXPECT_EQ(e.TextWidth(f, "\xD6\xD0"), zh) << "a double-byte character is one glyph";
    // The literal is split because a hex escape swallows every hex digit after it, and 'a' and 'b'
    // are hex digits. One full cell and two halves make two full cells.
    EXPECT_EQ(e.TextWidth(f, "\xD6\xD0" "ab"), 2 * zh);
    EXPECT_EQ(e.LineHeight(f), h);
  }
}

TEST(FontEngine, FacesComeFromOurOwnMap) {
  // PrimaryFamily is called on the FreeType engine. The cast is unchecked, so Instance() has to
  // return an engine of that type.
  auto& e = static_cast<CFreeTypeFontEngine&>(CFontEngine::Instance());
  EXPECT_EQ(e.PrimaryFamily(SongFont(16)), "AR PL UMing CN");
  EXPECT_EQ(e.PrimaryFamily(SongFont(16, 700)), "AR PL UMing CN");
  EXPECT_EQ(e.PrimaryFamily(TimesFont(16)), "Liberation Serif");
  EXPECT_EQ(e.PrimaryFamily(ArialBoldFont(30)), "Liberation Sans");
  // Absurd heights are limited, not crashed on, and keep their own cache entries.
  EXPECT_EQ(e.LineHeight(SongFont(70000)), 2000);
  // Cut to 16 bits this height would be 16 and would share a cache entry with the real 16, which
  // the next line asks for.
  EXPECT_EQ(e.LineHeight(SongFont(65536 + 16)), 2000);
  EXPECT_EQ(e.LineHeight(SongFont(16)), 16);
}

TEST(FontEngine, FacesWeightsAndHeights) {
  CFontEngine& e = CFontEngine::Instance();
  // Times is proportional; bold is wider; the Chinese it lacks comes from a Song face.
  EXPECT_LT(e.CharWidth(TimesFont(30), 'i'), e.CharWidth(TimesFont(30), 'M'));
  EXPECT_GT(e.TextWidth(TimesFont(30, 700), "Class is Over"), e.TextWidth(TimesFont(30, 300), "Class is Over"));
  // Weight 600 already counts as bold here, and the bold Song face has wider advances than the
  // light one.
  EXPECT_GT(e.TextWidth(SongFont(16, 600), "abc"), e.TextWidth(SongFont(16, 300), "abc"));
  EXPECT_EQ(e.CharWidth(TimesFont(20), 0xD6D0), 20);
  // "Arial Bold" is bold whatever the weight.
  EXPECT_EQ(e.TextWidth(ArialBoldFont(30, 300), "12:34"), e.TextWidth(ArialBoldFont(30, 700), "12:34"));
  EXPECT_EQ(e.LineHeight(TimesFont(30)), 30);
  EXPECT_GT(e.Ascent(TimesFont(30)), 15);
  EXPECT_LT(e.Ascent(TimesFont(30)), 30);
  EXPECT_EQ(e.AverageCharWidth(SongFont(16)), 8);
  // A height of 0 gives the default cell of 16 pixels.
  EXPECT_EQ(e.LineHeight(SongFont(0)), 16);
  EXPECT_GT(e.LineHeight(TimesFont(-20)), 20);  // a negative height is the em
}

TEST(FontEngine, CharactersNoFaceHasDrawAsABox) {
  CFontEngine& e = CFontEngine::Instance();
  CTextFont f = SongFont(16);
  // U+E4C5 (0xFEFE, user-defined area 2) has no picture of ours.
  ASSERT_EQ(FindPrivateGlyph(0xE4C5), nullptr);
  // GetGlyph takes the Unicode code point, CharWidth below the GBK code; both name the same
  // character.
  const CGlyph& g = e.GetGlyph(f, 0xE4C5);
  EXPECT_EQ(g.m_nAdvance, 16);
  EXPECT_EQ(e.CharWidth(f, 0xFEFE), 16);
  CPixelImage img(20, 16, kBg);
  CPainter dc(img);
  dc.TextOut(0, 0, "\xFE\xFE", f, kInk);
  // The box keeps one pixel free on each side of its 16 x 16 cell: ink in columns and rows 1 to
  // 14, with right and bottom exclusive.
  EXPECT_EQ(InkBounds(img), (Rect{1, 1, 15, 15}));
  EXPECT_EQ(img.GetPixel(5, 5), kBg);  // framed, not filled
}

TEST(FontEngine, OwnRadicalPicturesAreDrawnWhereTheTableHasThem) {
  CFontEngine& e = CFontEngine::Instance();
  for (std::size_t i = 0; i < privateglyphs::kGlyphCount; ++i) {
    const PrivateGlyph& pic = privateglyphs::kGlyphs[i];
    // Compares addresses, so a code listed twice in the table fails: the lookup can return only
    // one of the two entries.
    ASSERT_EQ(FindPrivateGlyph(pic.m_code), &pic);
    // At 16 pixels the picture is copied one to one.
    const CGlyph& g = e.GetGlyph(SongFont(16), pic.m_code);
    // Stops the test on another width, since the loop below reads the coverage in rows of 16.
    ASSERT_EQ(g.m_nWidth, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        EXPECT_EQ(g.m_arrCoverage[y * 16 + x] != 0, pic.m_arrRows[y][x] == '#') << std::hex << static_cast<unsigned>(pic.m_code);
  }
}

TEST(TextDraw, TransparentAndOpaqueBackgrounds) {
  CTextFont f = SongFont(16);
  CPixelImage img(40, 20, kBg);
  CPainter dc(img);
  // A space has no ink of its own, so what InkBounds finds is the background cell: 4 + 8 = 12
  // across and 2 + 16 = 18 down.
  dc.TextOut(4, 2, " ", f, kInk, BkMode::kOpaque, 0x0000FF);
  EXPECT_EQ(InkBounds(img), (Rect{4, 2, 12, 18}));  // the cell: one advance by the cell height
  CPixelImage img2(40, 20, kBg);
  CPainter dc2(img2);
  dc2.TextOut(4, 2, "Ag", f, kInk);
  Rect ink = InkBounds(img2);
  EXPECT_GE(ink.left, 4);
  EXPECT_LE(ink.right, 4 + 16);
  EXPECT_GE(ink.top, 2);
  EXPECT_LE(ink.bottom, 2 + 16);
  // Two advances of 8 from x = 4 end at 20, so column 30 must keep the background.
  EXPECT_EQ(img2.GetPixel(30, 10), kBg);
}

TEST(TextDraw, DrawTextAlignment) {
  CTextFont f = SongFont(16);
  CFontEngine& e = CFontEngine::Instance();
  const std::string text = "Abc";
  const Rect rc{10, 5, 110, 65};
  // "Abc" is 24 pixels wide, so centred in the 100 pixels from 10 it starts at 10 + 76 / 2 = 48.
  // Vertically a 16-pixel line in 60 starts at 5 + 22 = 27, but only when kDtSingleLine is given
  // too.
  struct Case {
    const char* what;
    unsigned flags;
    int expectX, expectY;
  } cases[] = {
      {"top left", kDtLeft, 10, 5},
      {"centre", kDtCenter, 10 + (100 - e.TextWidth(f, text)) / 2, 5},
      {"vcentre alone stays at the top", kDtVCenter | kDtWordBreak, 10, 5},
      {"vcentre with single line", kDtVCenter | kDtSingleLine, 10, 5 + (60 - 16) / 2},
      {"both centred", kDtCenter | kDtVCenter | kDtSingleLine, 10 + (100 - e.TextWidth(f, text)) / 2, 5 + (60 - 16) / 2},
  };
  for (const Case& c : cases) {
    CPixelImage drawn(120, 70, kBg), expected(120, 70, kBg);
    CPainter(drawn).DrawText(rc, text, f, c.flags, kInk);
    CPainter(expected).TextOut(c.expectX, c.expectY, text, f, kInk);
    EXPECT_TRUE(SamePixels(drawn, expected)) << c.what;
  }
}

TEST(TextDraw, DrawTextLinesHeightClipAndPrefix) {
  CTextFont f = SongFont(16);
  // Two lines, each centred on its own; the height is two cells.
  CPixelImage img(120, 60, kBg), expected(120, 60, kBg);
  // The first line has 15 characters of 8 pixels and fills the width exactly, starting at 0; the
  // second has 5 and starts at 40. Without kDtSingleLine the vertical flag moves nothing.
  int h = CPainter(img).DrawText({0, 0, 120, 60}, "Class is Over!!\r\nPress", f, kDtCenter | kDtVCenter, kInk);
  EXPECT_EQ(h, 32);
  CPainter ex(expected);
  ex.TextOut((120 - 15 * 8) / 2, 0, "Class is Over!!", f, kInk);
  ex.TextOut((120 - 5 * 8) / 2, 16, "Press", f, kInk);
  EXPECT_TRUE(SamePixels(img, expected));

  // Nothing escapes the rectangle, though the height counts every line.
  CPixelImage clipped(60, 60, kBg);
  // The 40 pixels hold five characters, so each four-letter word gets its own line: 3 x 16 = 48,
  // though only 10 rows are visible.
  h = CPainter(clipped).DrawText({10, 10, 50, 20}, "aaaa bbbb cccc", f, kDtWordBreak, kInk);
  EXPECT_EQ(h, 48);
  Rect ink = InkBounds(clipped);
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.right, 50);
  EXPECT_LE(ink.bottom, 20);

  // '&' is dropped and the next character underlined, unless kDtNoPrefix is given.
  CPixelImage a(60, 20, kBg), b(60, 20, kBg), c(60, 20, kBg), d(60, 20, kBg);
  CPainter(a).DrawText({0, 0, 60, 20}, "&x&&", f, 0, kInk);
  CPainter pb(b);
  pb.TextOut(0, 0, "x&", f, kInk);
  // The underline is one row high, one row below the ascent, and as wide as the marked character's
  // advance.
  const int nUnderline = CFontEngine::Instance().Ascent(f) + 1;
  pb.FillRect({0, nUnderline, 8, nUnderline + 1}, kInk);
  CPainter(c).DrawText({0, 0, 60, 20}, "&x", f, kDtNoPrefix, kInk);
  CPainter(d).TextOut(0, 0, "&x", f, kInk);
  EXPECT_TRUE(SamePixels(a, b));
  EXPECT_TRUE(SamePixels(c, d));
  // Empty text has no lines, so the height is 0 rather than one cell.
  EXPECT_EQ(CPainter(a).DrawText({0, 0, 60, 20}, "", f, 0, kInk), 0);
}

TEST(TextDraw, ARunOfTextReportsItsDamageOnce) {
  struct Sink : IDamageSink {
    std::vector<Rect> arr;
    void OnDamage(const Rect& r) override { arr.push_back(r); }
  } sink;
  CPixelImage img(200, 40, kBg);
  CPainter dc(img, {0, 0}, {{0, 0, 200, 40}}, &sink);
  // Background and glyphs go out as one damage rectangle. Its width is two Chinese characters, 32,
  // plus the space and six letters, 7 x 8 = 56.
  dc.TextOut(10, 5, gbk::Text(u8"五笔 typing"), SongFont(16), kInk, BkMode::kOpaque, 0x0000FF);
  ASSERT_EQ(sink.arr.size(), 1u);
  EXPECT_EQ(sink.arr[0], (Rect{10, 5, 10 + 32 + 7 * 8, 21}));
}

TEST(TextDraw, InvalidBytesDrawAReplacementAndDoNotStop) {
  CTextFont f = SongFont(16);
  CPixelImage img(80, 16, kBg);
  // 0x20 cannot follow the lead byte 0x81, and 0xFF starts no pair. The literal is split so that
  // the escape does not take in "ab".
  CPainter(img).TextOut(0, 0, "\x81\x20" "ab\xFF", f, kInk);
  // The pair takes one glyph; "ab" follows it.
  const int w = CFontEngine::Instance().TextWidth(f, "\x81\x20" "ab\xFF");
  // The 16 is "ab" at 8 pixels each; it proves that the bad pair did not swallow the letters.
  EXPECT_EQ(w, CFontEngine::Instance().TextWidth(f, "\x81\x20") + 16 + CFontEngine::Instance().TextWidth(f, "\xFF"));
  EXPECT_NE(InkBounds(img).right, 0);
}

}  // namespace

namespace {

// Every character of a GBK text through both engines: the same advance, and
// the glyph of the first fully opaque or partly covered.
struct GlyphShares {
  int m_nFull = 0;
  int m_nPartial = 0;
};
// Counts fully and partly covered pixels over the glyphs of a GBK text. Uncovered pixels count in
// neither.
GlyphShares Coverage(CFontEngine& e, const CTextFont& f, const std::string& gbk) {
  GlyphShares s;
  // The loop has no step of its own: NextChar moves i past the one or two bytes it reads.
  for (std::size_t i = 0; i < gbk.size();) {
    for (std::uint8_t a : e.GetGlyph(f, gbk::NextChar(gbk, i)).m_arrCoverage) {
      s.m_nFull += a == 255;
      s.m_nPartial += a != 0 && a != 255;
    }
  }
  return s;
}

}  // namespace

TEST(FontEngine, SmallSongTextIsDrawnFromTheFacesBitmapsInTheSameCells) {
  CFreeTypeFontEngine::SmallTextStyle outlines;
  outlines.m_bEmbeddedBitmaps = false;
  CFreeTypeFontEngine smooth(outlines);
  CFreeTypeFontEngine crisp;
  // The bitmaps belong to this face, so without it there is nothing to compare.
  if (crisp.PrimaryFamily(SongFont(12)) != "AR PL UMing CN") GTEST_SKIP() << "AR PL UMing is not installed";
  const std::string strText = gbk::Text(u8"指法练习 五笔字型 Score: 100% 1:短句");
  for (int h = 11; h <= 16; ++h) {
    for (const CTextFont& f : {SongFont(h), SongFont(h, 300), TimesFont(h)}) {
      // Width, line height and ascent must not depend on the style, or text would be laid out
      // differently once bitmaps are used.
      EXPECT_EQ(crisp.TextWidth(f, strText), smooth.TextWidth(f, strText)) << h;
      EXPECT_EQ(crisp.LineHeight(f), smooth.LineHeight(f)) << h;
      EXPECT_EQ(crisp.Ascent(f), smooth.Ascent(f)) << h;
    }
    // The Chinese of 宋体 comes in whole pixels of the text colour.
    const GlyphShares s = Coverage(crisp, SongFont(h), gbk::Text(u8"指法练习五笔字型"));
    // Eight characters need more than h solid pixels each on average. This keeps empty glyphs from
    // passing, as they would also have no partly covered pixels.
    EXPECT_GT(s.m_nFull, 8 * h) << h;
    EXPECT_EQ(s.m_nPartial, 0) << h;
  }
  // Sizes without bitmaps, and the simulated bold, stay smoothed outlines.
  for (const CTextFont& f : {SongFont(21), SongFont(12, 700)}) {
    // Partly covered pixels are the sign of a smoothed outline.
    EXPECT_GT(Coverage(crisp, f, gbk::Text(u8"指法练习")).m_nPartial, 0) << f.m_nHeight;
    EXPECT_EQ(crisp.TextWidth(f, strText), smooth.TextWidth(f, strText)) << f.m_nHeight;
  }
}
