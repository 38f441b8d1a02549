// Dialog units scale with the dialog's font: a quarter of the average
// character width across, an eighth of the cell height down.
#include <gtest/gtest.h>

#include "CFontEngine.h"
#include "DialogTestSupport.h"
#include "DialogUnits.h"

namespace {

// Checks that sizes given in dialog units become the right pixels, first by calling the
// dialogunits functions directly, then by opening dialogs. The font cases compare the base units
// with what CFontEngine measures. The size cases map a template through a CTestDialog that is
// never opened and compare the result with the layout Measure reads from a running one. Measure
// opens a desktop of its own, so the tests here create no session themselves.
struct FontCase {
  const char* m_pszName;
  FontFace m_face;
  int m_nPoints;
  int m_nEmPixels;
};

class DialogFonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(DialogFonts, BaseUnitsComeFromTheFontAtNinetySixDpi) {
  const FontCase& c = GetParam();
  // A point is 1/72 inch, so pixels are points * 96 / 72, rounded: 14 points are 18.67 and give
  // 19, 10 points are 13.33 and give 13.
  EXPECT_EQ(dialogunits::PointsToPixels(c.m_nPoints), c.m_nEmPixels);
  const CTextFont font = dialogunits::DialogFont(c.m_face, c.m_nPoints);
  EXPECT_EQ(font.m_nHeight, -c.m_nEmPixels);  // the em size, as templates give it
  const Size base = dialogunits::BaseUnits(font);
  CFontEngine& engine = CFontEngine::Instance();
  EXPECT_EQ(base.cx, engine.AverageCharWidth(font));
  EXPECT_EQ(base.cy, engine.LineHeight(font));
  EXPECT_GE(base.cy, c.m_nEmPixels);
  // A template rectangle maps with rounding to the nearest pixel.
  const Rect rc = dialogunits::MapRect({4, 8, 10, 13}, base);
  // 4 units across and 8 down are exactly one base unit. The + 2 and + 4 are half of each divisor,
  // which turns integer division into rounding: with an 8 x 16 base the right edge is 82 / 4 = 20
  // and the bottom 212 / 8 = 26.
  EXPECT_EQ(rc, (Rect{base.cx, base.cy, (10 * base.cx + 2) / 4, (13 * base.cy + 4) / 8}));
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogFonts,
                         ::testing::Values(FontCase{"Song12", FontFace::kSong, 12, 16},
                                           FontCase{"Times14", FontFace::kTimes, 14, 19},
                                           FontCase{"Song10", FontFace::kSong, 10, 13},
                                           FontCase{"Times10", FontFace::kTimes, 10, 13},
                                           FontCase{"Song9", FontFace::kSong, 9, 12}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(DialogUnits, SongHasHalfWidthLettersSoItsUnitsAreExact) {
  // 宋体's Latin letters are half an em wide: 12 points give 8 x 16 pixels.
  EXPECT_EQ(dialogunits::BaseUnits(dialogunits::DialogFont(FontFace::kSong, 12)), (Size{8, 16}));
  EXPECT_EQ(dialogunits::BaseUnits(dialogunits::DialogFont(FontFace::kSong, 9)), (Size{6, 12}));
}

TEST(DialogUnits, RoundingIsToTheNearestPixelBothWays) {
  // Neither 7 divides by 4 nor 13 by 8, so these mappings leave a fraction to round.
  const Size base{7, 13};
  EXPECT_EQ(dialogunits::MapX(2, base), 4);   // 3.5 rounds up
  EXPECT_EQ(dialogunits::MapX(1, base), 2);   // 1.75
  EXPECT_EQ(dialogunits::MapY(3, base), 5);   // 4.875
  // -39 / 8 is -4.875. Adding 4 before a truncating division would give -4, so negative values
  // must round by magnitude.
  EXPECT_EQ(dialogunits::MapY(-3, base), -5);
}

struct SizeCase {
  const char* m_pszName;
  // A function rather than a template, so each test builds its own when it runs.
  DialogTemplate (*m_pMake)();
  int m_nFrameX;  // border + border
  int m_nFrameY;  // borders + caption
};

class TemplateSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TemplateSizes, ClientAreaIsTheTemplateSizeInsideItsFrame) {
  const DialogTemplate t = GetParam().m_pMake();
  // The probe only supplies the font-based mapping; it never runs, so its results don't depend on
  // a window.
  dialogtest::CTestDialog probe(t);
  const Rect rcClient = probe.MapDialogRect(t.m_rcUnits);
  const dialogtest::Layout layout = dialogtest::Measure(t);
  EXPECT_EQ(layout.m_rcClient.Width(), rcClient.Width());
  EXPECT_EQ(layout.m_rcClient.Height(), rcClient.Height());
  EXPECT_EQ(layout.m_rcWindow.Width(), rcClient.Width() + GetParam().m_nFrameX);
  EXPECT_EQ(layout.m_rcWindow.Height(), rcClient.Height() + GetParam().m_nFrameY);
  for (const DialogControlTemplate& c : t.m_arrControls) {
    if (c.m_kind == DialogControlKind::kComboDropDown) continue;  // the field is shorter than its template
    const Rect rc = probe.MapDialogRect(c.m_rcUnits);
    // Template positions count from the client area's corner, the measured ones from the screen's,
    // hence the offset. at() throws when a control was not created, which fails the test too.
    EXPECT_EQ(layout.m_mapControls.at(c.m_nId), rc.Offset(layout.m_rcClient.left, layout.m_rcClient.top));
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TemplateSizes,
                         ::testing::Values(SizeCase{"Welcome", dialogtest::Welcome, 0, 0},
                                           SizeCase{"UserName", dialogtest::UserName, 6, 25},
                                           SizeCase{"About", dialogtest::About, 6, 25},
                                           SizeCase{"ClassOver", dialogtest::ClassOver, 0, 0}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(DialogUnits, WelcomeDialogIsCentredOnTheScreen) {
  // 286 x 185 units of 宋体 12 points: 572 x 370 pixels.
  const dialogtest::Layout layout = dialogtest::Measure(dialogtest::Welcome(), {}, {800, 600});
  // Left is (800 - 572) / 2 = 114 and top is (600 - 370) / 2 = 115. The template has no frame, so
  // client and window share this corner.
  EXPECT_EQ(layout.m_rcWindow, (Rect{114, 115, 114 + 572, 115 + 370}));
  // "开始练习" at (148, 167, 52, 15) units.
  EXPECT_EQ(layout.m_mapControls.at(kIdOk), (Rect{114 + 296, 115 + 334, 114 + 400, 115 + 364}));
}

}  // namespace
