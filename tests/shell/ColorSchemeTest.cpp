// The colour schemes: 标准 is the program's own colours; every scheme keeps
// right, wrong, untyped and background apart; 色弱友好 keeps right and wrong
// apart for protanopes and deuteranopes, checked with the simulation of
// Machado, Oliveira and Fernandes (2009, severity 1) and the CIELAB
// difference of what they would see.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "content/CDisplaySettings.h"
#include "platform/gfx/CGbk.h"
#include "shell/CColorScheme.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Applied to linear RGB.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

using Vec = std::array<double, 3>;

double ToLinear(int n) {
  const double c = n / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// What a viewer of the matrix's vision sees of c, as linear RGB.
Vec Seen(Color c, const Matrix& m) {
  const Vec rgb{ToLinear(RedOf(c)), ToLinear(GreenOf(c)), ToLinear(BlueOf(c))};
  Vec out{};
  for (int i = 0; i < 3; ++i) {
    double d = 0;
    for (int j = 0; j < 3; ++j) d += m[i][j] * rgb[j];
    out[i] = std::clamp(d, 0.0, 1.0);
  }
  return out;
}

// CIELAB (D65) of linear sRGB.
Vec Lab(const Vec& rgb) {
  const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
  auto f = [](double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
  };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// ΔE (CIE 1976) between two colours as the matrix's viewer sees them.
double DeltaE(Color a, Color b, const Matrix& m) {
  const Vec la = Lab(Seen(a, m)), lb = Lab(Seen(b, m));
  return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                   (la[2] - lb[2]) * (la[2] - lb[2]));
}

// Right and wrong at least this far apart reads as two colours at a glance.
constexpr double kApart = 60;

TEST(ColorScheme, TheColourSafePairStaysApartForProtanopesAndDeuteranopes) {
  const CColorScheme& safe = CColorScheme::Of(CDisplaySettings::kColourSafe);
  for (const Matrix* m : {&kNormal, &kProtanopia, &kDeuteranopia}) {
    EXPECT_GE(DeltaE(safe.m_clrRight, safe.m_clrWrong, *m), kApart);
    // The marks of a missed space or line end are wrongs too, far from right.
    EXPECT_GE(DeltaE(safe.m_clrRight, safe.m_clrMarked, *m), kApart);
    // Neither sinks into the page or the untyped text.
    EXPECT_GE(DeltaE(safe.m_clrRight, safe.m_clrPanel, *m), 40);
    EXPECT_GE(DeltaE(safe.m_clrWrong, safe.m_clrPanel, *m), 40);
    EXPECT_GE(DeltaE(safe.m_clrRight, safe.m_clrUntyped, *m), 35);
    EXPECT_GE(DeltaE(safe.m_clrWrong, safe.m_clrUntyped, *m), 35);
    // The heat map's ends, and the two lines of one chart.
    EXPECT_GE(DeltaE(safe.m_clrGood, safe.m_clrBad, *m), kApart);
    EXPECT_GE(DeltaE(safe.m_clrSpeed, safe.m_clrAccuracy, *m), kApart);
  }
  // The same check finds the trouble the standard green and salmon give.
  const CColorScheme& standard = CColorScheme::Of(CDisplaySettings::kStandard);
  EXPECT_LT(DeltaE(standard.m_clrRight, standard.m_clrWrong, kDeuteranopia), kApart);
}

TEST(ColorScheme, EverySchemeKeepsTheTypingLinesInksApart) {
  for (int n = 0; n < CColorScheme::kCount; ++n) {
    const CColorScheme& s = CColorScheme::Of(n);
    SCOPED_TRACE(gbk::ToUtf8(CColorScheme::NameOf(n)));
    EXPECT_EQ(s.m_nScheme, n);
    const Color arrInks[] = {s.m_clrUntyped, s.m_clrRight, s.m_clrWrong, s.m_clrMarked};
    for (Color ink : arrInks) EXPECT_GE(DeltaE(ink, s.m_clrPanel, kNormal), 45) << std::hex << ink;
    EXPECT_GE(DeltaE(s.m_clrRight, s.m_clrWrong, kNormal), 80);
    EXPECT_GE(DeltaE(s.m_clrUntyped, s.m_clrRight, kNormal), 35);
    EXPECT_GE(DeltaE(s.m_clrUntyped, s.m_clrWrong, kNormal), 35);
    // Faint, but there: the line-end mark.
    EXPECT_GE(DeltaE(s.m_clrLineEnd, s.m_clrPanel, kNormal), 10);
    EXPECT_LT(DeltaE(s.m_clrLineEnd, s.m_clrPanel, kNormal), DeltaE(s.m_clrUntyped, s.m_clrPanel, kNormal));
    EXPECT_GE(DeltaE(s.m_clrPanelText, s.m_clrPanel, kNormal), 45);
    // Error rates run from good through fair to bad.
    EXPECT_EQ(s.HeatColour(0), s.m_clrGood);
    EXPECT_EQ(s.HeatColour(0.5), s.m_clrFair);
    EXPECT_EQ(s.HeatColour(1), s.m_clrBad);
    EXPECT_EQ(s.HeatColour(7), s.m_clrBad);
  }
  EXPECT_EQ(CColorScheme::NameOf(0), gbk::Text(u8"标准"));
  EXPECT_EQ(CColorScheme::NameOf(3), gbk::Text(u8"色弱友好"));
  EXPECT_EQ(CColorScheme::NameOf(4), "");
  EXPECT_EQ(CColorScheme::Of(9).m_nScheme, 0);
  EXPECT_EQ(CColorScheme::Of(-1).m_nScheme, 0);
}

TEST(ColorScheme, TheStandardSchemeIsTheProgramsOwnLook) {
  const CColorScheme& s = CColorScheme::Of(0);
  EXPECT_TRUE(s.IsStandard());
  EXPECT_EQ(s.m_clrPanel, Rgb(0x53, 0x53, 0x96));
  EXPECT_EQ(s.m_clrPage, Rgb(0x53, 0x53, 0x96));
  EXPECT_EQ(s.m_clrUntyped, Rgb(0xC8, 0xFF, 0xFF));
  EXPECT_EQ(s.m_clrRight, Rgb(0x00, 0xFF, 0x00));
  EXPECT_EQ(s.m_clrWrong, Rgb(0xFF, 0x9B, 0x7D));
  EXPECT_EQ(s.m_clrMarked, Rgb(0xFF, 0xFF, 0x00));
  EXPECT_EQ(s.m_clrDrillText, Rgb(0xE6, 0xC8, 0xFE));
  EXPECT_EQ(s.m_clrDotFilled, Rgb(0x00, 0xFF, 0x00));
  EXPECT_EQ(s.m_clrDotEmpty, Rgb(0x00, 0x00, 0xFF));
  EXPECT_FALSE(CColorScheme::Of(1).IsStandard());
}

}  // namespace
