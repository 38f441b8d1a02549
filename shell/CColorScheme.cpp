/*
 * Holds the four colour schemes as a table built at compile time and answers lookups into it by
 * number. Standard fills in each colour, and the other three start from a copy of it and overwrite
 * what differs. Of hands out a reference into the table, so callers share one constant object per
 * scheme. HeatColour and WrongMarkRect work out what a window needs beyond the plain colours: a
 * blend for an error rate and the place of an underline.
 */
#include "CColorScheme.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

// The base of the other schemes: a colour set here and not overwritten there shows up in them
// unchanged, so a new field needs a look at all four.
constexpr CColorScheme Standard() {
  CColorScheme s;
  s.m_nScheme = 0;
  s.m_clrPage = Rgb(0x53, 0x53, 0x96);
  // Page and panel are equal in all four schemes, so a panel has no colour edge against the page.
  s.m_clrPanel = Rgb(0x53, 0x53, 0x96);
  s.m_clrUntyped = Rgb(0xC8, 0xFF, 0xFF);
  s.m_clrRight = Rgb(0x00, 0xFF, 0x00);
  s.m_clrWrong = Rgb(0xFF, 0x9B, 0x7D);
  s.m_clrMarked = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrLineEnd = Rgb(0x8C, 0x8C, 0xD2);
  s.m_clrPanelText = Rgb(0xFF, 0xFF, 0xFF);
  s.m_clrProgress = Rgb(0xEB, 0xD7, 0x9B);
  s.m_clrDotFilled = Rgb(0x00, 0xFF, 0x00);
  s.m_clrDotEmpty = Rgb(0x00, 0x00, 0xFF);
  s.m_clrDrillText = Rgb(0xE6, 0xC8, 0xFE);
  s.m_clrClockText = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrClockLabel = Rgb(0x69, 0xFF, 0x37);
  s.m_clrNextRim = Rgb(0x0E, 0x5A, 0x14);
  s.m_clrNextSkirt = Rgb(0x4C, 0xB0, 0x4C);
  s.m_clrNextFace = Rgb(0xB2, 0xF0, 0xA2);
  s.m_clrCross = Rgb(0xFF, 0x00, 0xFF);
  s.m_clrGood = Rgb(0x20, 0xC0, 0x30);
  s.m_clrFair = Rgb(0xF0, 0xD0, 0x20);
  s.m_clrBad = Rgb(0xE8, 0x20, 0x20);
  // A near-neutral grey, off the path from green through yellow to red, so a key with too few
  // presses is not taken for a rate.
  s.m_clrTooFew = Rgb(0xA8, 0xA8, 0xB4);
  s.m_clrSpeed = Rgb(0x50, 0xE8, 0x68);
  s.m_clrAccuracy = Rgb(0xFF, 0xC0, 0x30);
  s.m_clrMinutes = Rgb(0x8C, 0xB4, 0xFF);
  s.m_clrDrillSpeed = Rgb(0x60, 0xD8, 0xF0);
  return s;
}

// Dark grey under light text: softer at night, greens and reds kept.
constexpr CColorScheme Dark() {
  CColorScheme s = Standard();
  // The copy brings number 0 along; without this line IsStandard would answer true for this
  // scheme.
  s.m_nScheme = 1;
  s.m_clrPage = Rgb(0x1E, 0x1F, 0x26);
  s.m_clrPanel = Rgb(0x1E, 0x1F, 0x26);
  s.m_clrUntyped = Rgb(0xD7, 0xD7, 0xDE);
  s.m_clrRight = Rgb(0x7B, 0xD8, 0x8F);
  s.m_clrWrong = Rgb(0xFF, 0x7B, 0x72);
  s.m_clrMarked = Rgb(0xFF, 0xD8, 0x66);
  s.m_clrLineEnd = Rgb(0x4E, 0x50, 0x5E);
  s.m_clrPanelText = Rgb(0xE6, 0xE6, 0xEA);
  s.m_clrProgress = Rgb(0xE0, 0xC8, 0x8C);
  s.m_clrDotFilled = Rgb(0x7B, 0xD8, 0x8F);
  s.m_clrDotEmpty = Rgb(0x3A, 0x3C, 0x58);
  s.m_clrDrillText = Rgb(0xE0, 0xD0, 0xF0);
  s.m_clrClockText = Rgb(0xFF, 0xD8, 0x66);
  s.m_clrClockLabel = Rgb(0x7B, 0xD8, 0x8F);
  s.m_clrNextRim = Rgb(0x1C, 0x4A, 0x26);
  s.m_clrNextSkirt = Rgb(0x3E, 0x8E, 0x50);
  s.m_clrNextFace = Rgb(0x9E, 0xD8, 0xA8);
  s.m_clrCross = Rgb(0xFF, 0x5A, 0x78);
  s.m_clrGood = Rgb(0x3F, 0xAE, 0x5A);
  s.m_clrFair = Rgb(0xD8, 0xB8, 0x3A);
  s.m_clrBad = Rgb(0xD9, 0x46, 0x3E);
  s.m_clrTooFew = Rgb(0x8A, 0x8A, 0x96);
  s.m_clrSpeed = Rgb(0x7B, 0xD8, 0x8F);
  s.m_clrAccuracy = Rgb(0xFF, 0xB4, 0x54);
  s.m_clrMinutes = Rgb(0x82, 0xAA, 0xFF);
  s.m_clrDrillSpeed = Rgb(0x5F, 0xD0, 0xE6);
  return s;
}

// White on black, the marks at full strength.
constexpr CColorScheme HighContrast() {
  CColorScheme s = Standard();
  s.m_nScheme = 2;
  s.m_clrPage = Rgb(0x00, 0x00, 0x00);
  s.m_clrPanel = Rgb(0x00, 0x00, 0x00);
  s.m_clrUntyped = Rgb(0xFF, 0xFF, 0xFF);
  s.m_clrRight = Rgb(0x00, 0xFF, 0x00);
  s.m_clrWrong = Rgb(0xFF, 0x50, 0x50);
  s.m_clrMarked = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrLineEnd = Rgb(0x9A, 0x9A, 0x9A);
  s.m_clrPanelText = Rgb(0xFF, 0xFF, 0xFF);
  s.m_clrProgress = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrDotFilled = Rgb(0x00, 0xFF, 0x00);
  s.m_clrDotEmpty = Rgb(0x60, 0x60, 0x60);
  s.m_clrDrillText = Rgb(0xFF, 0xFF, 0xFF);
  s.m_clrClockText = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrClockLabel = Rgb(0x00, 0xFF, 0x00);
  s.m_clrNextRim = Rgb(0x00, 0x00, 0x00);
  s.m_clrNextSkirt = Rgb(0xC8, 0xB4, 0x00);
  s.m_clrNextFace = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrCross = Rgb(0xFF, 0x00, 0x00);
  s.m_clrGood = Rgb(0x00, 0xC0, 0x00);
  s.m_clrFair = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrBad = Rgb(0xFF, 0x00, 0x00);
  s.m_clrTooFew = Rgb(0x80, 0x80, 0x80);
  s.m_clrSpeed = Rgb(0x00, 0xFF, 0x00);
  s.m_clrAccuracy = Rgb(0xFF, 0xFF, 0x00);
  s.m_clrMinutes = Rgb(0x00, 0xFF, 0xFF);
  s.m_clrDrillSpeed = Rgb(0xFF, 0x80, 0xFF);
  return s;
}

// The Okabe-Ito colours: blue for right and orange for wrong, blue through
// yellow to vermilion for error rates, told apart with every common form of
// colour blindness (the test checks the pair under simulated protanopia and
// deuteranopia). A darker page than the standard one keeps the blue legible.
constexpr CColorScheme ColourSafe() {
  CColorScheme s = Standard();
  s.m_nScheme = 3;
  s.m_clrPage = Rgb(0x3A, 0x3A, 0x5E);
  s.m_clrPanel = Rgb(0x3A, 0x3A, 0x5E);
  s.m_clrUntyped = Rgb(0xF0, 0xF0, 0xF0);
  s.m_clrRight = Rgb(0x56, 0xB4, 0xE9);
  s.m_clrWrong = Rgb(0xE6, 0x9F, 0x00);
  s.m_clrMarked = Rgb(0xF0, 0xE4, 0x42);
  s.m_clrLineEnd = Rgb(0x6E, 0x6E, 0x92);
  s.m_clrPanelText = Rgb(0xFF, 0xFF, 0xFF);
  s.m_clrProgress = Rgb(0xF0, 0xF0, 0xF0);
  s.m_clrDotFilled = Rgb(0x56, 0xB4, 0xE9);
  s.m_clrDotEmpty = Rgb(0x20, 0x20, 0x4A);
  s.m_clrDrillText = Rgb(0xF0, 0xF0, 0xF0);
  s.m_clrClockText = Rgb(0xF0, 0xE4, 0x42);
  s.m_clrClockLabel = Rgb(0x56, 0xB4, 0xE9);
  s.m_clrNextRim = Rgb(0x0B, 0x3C, 0x6E);
  s.m_clrNextSkirt = Rgb(0x3D, 0x8F, 0xD1);
  s.m_clrNextFace = Rgb(0xA9, 0xD8, 0xF5);
  s.m_clrCross = Rgb(0xD5, 0x5E, 0x00);
  // These three are the stops HeatColour runs through, so they have to be told apart from one
  // another as well as from m_clrTooFew.
  s.m_clrGood = Rgb(0x00, 0x72, 0xB2);
  s.m_clrFair = Rgb(0xF0, 0xE4, 0x42);
  s.m_clrBad = Rgb(0xD5, 0x5E, 0x00);
  s.m_clrTooFew = Rgb(0xA8, 0xA8, 0xB4);
  s.m_clrSpeed = Rgb(0x56, 0xB4, 0xE9);
  s.m_clrAccuracy = Rgb(0xE6, 0x9F, 0x00);
  s.m_clrMinutes = Rgb(0xCC, 0x79, 0xA7);
  s.m_clrDrillSpeed = Rgb(0x00, 0x9E, 0x73);
  return s;
}

// The position in the table is the scheme number, so the order must match each m_nScheme and the
// names in NameOf. If kCount grew without a new entry here, the last place would hold a default
// scheme, numbered 0 and all black.
constexpr std::array<CColorScheme, CColorScheme::kCount> kSchemes = {Standard(), Dark(), HighContrast(), ColourSafe()};

// Works in both directions, since b - a may be negative: from 48 to 32 at 0.5 gives 40. A t within
// 0 to 1 keeps the result between a and b.
int Between(int a, int b, double t) { return a + static_cast<int>(std::lround((b - a) * t)); }

Color Blend(Color a, Color b, double t) {
  return Rgb(Between(RedOf(a), RedOf(b), t), Between(GreenOf(a), GreenOf(b), t), Between(BlueOf(a), BlueOf(b), t));
}

}  // namespace

// The bar is a fifteenth of the line height but at least 2 thick. With y 100, line height 30 and
// ascent 24 it covers 125 to 127. With ascent 29 the baseline rule would give 130, so the second
// limit pulls the top up to 128 and the bar ends at 130, the cell's bottom.
Rect CColorScheme::WrongMarkRect(int x, int y, int nWidth, const CTextFont& font) {
  CFontEngine& fonts = CFontEngine::Instance();
  const int nCell = fonts.LineHeight(font);
  const int nThick = std::max(2, nCell / 15);
  const int nTop = std::min(y + fonts.Ascent(font) + 1, y + nCell - nThick);
  return {x, nTop, x + nWidth, nTop + nThick};
}

const CColorScheme& CColorScheme::Of(int nScheme) {
  // The test for negative numbers must come before the cast, which would turn -1 into a huge
  // index.
  return nScheme >= 0 && nScheme < kCount ? kSchemes[static_cast<std::size_t>(nScheme)] : kSchemes[0];
}

std::string CColorScheme::NameOf(int nScheme) {
  // Converted to GBK once, on the first call, and in the same order as kSchemes.
  static const std::array<std::string, kCount> kNames = {gbk::Text(u8"标准"), gbk::Text(u8"深色"),
                                                         gbk::Text(u8"高对比"), gbk::Text(u8"色弱友好")};
  return nScheme >= 0 && nScheme < kCount ? kNames[static_cast<std::size_t>(nScheme)] : std::string();
}

Color CColorScheme::HeatColour(double dFraction) const {
  const double t = std::clamp(dFraction, 0.0, 1.0);
  return t < 0.5 ? Blend(m_clrGood, m_clrFair, t * 2) : Blend(m_clrFair, m_clrBad, (t - 0.5) * 2);
}
