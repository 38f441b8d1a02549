// What the exercise windows leave on the screen.
#include <gtest/gtest.h>

#include "PracticeTestSupport.h"
#include "practice/CCountdown.h"
#include "practice/CStatsPanel.h"
#include "practice/CTypingLine.h"
#include "practice/PracticeColors.h"

namespace {

using practice_test::CHeadless;
using practice_test::COwnerPage;
using practice_test::CTempFolder;

// How many pixels of rc (screen coordinates) have colour c.
int CountColour(const CPixelImage& img, const Rect& rc, Color c) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) == c ? 1 : 0;
  }
  return n;
}

// Pixels of rc that lean towards yellow (smoothed edges never reach it fully).
int CountYellowish(const CPixelImage& img, const Rect& rc) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      const Color c = img.GetPixel(x, y);
      n += RedOf(c) > 0xA0 && GreenOf(c) > 0xA0 && BlueOf(c) < 0x90 ? 1 : 0;
    }
  }
  return n;
}

// Pixels of rc that are not the panel colour.
int CountInk(const CPixelImage& img, const Rect& rc) {
  // Smoothed glyph edges count too, so a result of 0 means the area is completely blank.
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) != practice_colors::kPanel ? 1 : 0;
  }
  return n;
}

// Runs a real session on a headless screen. SetUp points the content folder at the temporary one,
// opens the owner page, and names the user file before Start loads the text "ab cd ef". The tests
// then feed characters to the session, or values to its panel, and read pixels back. Page
// positions 0 and 1 are thus 'a' and 'b', and position 2 is the first space.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    filesystem_paths::SetContentDir(m_tmp.Path());
    m_owner.Open();
    m_owner.m_session.SetUserFile(m_tmp.WriteUser());
    m_owner.m_session.Start(4, &m_owner, m_tmp.WriteContent("Class14.kxt", "ab cd ef"));
  }
  CTypingLine& Line() { return *m_owner.m_session.GetTypingLine(); }
  // The cell at page position n, in screen coordinates (the line sits at (40, 20)).
  Rect CellAt(std::size_t n) {
    const CTypingEngine& engine = Line().Engine();
    int x = 40 + CTypingEngine::kMargin;
    // Widths differ by character, so the left edge is the sum of all cells before n. The cast
    // keeps bytes above 127 from turning negative where char is signed.
    for (std::size_t i = 0; i < n; ++i) x += engine.Width(static_cast<unsigned char>(engine.GetPage()[i]));
    const int w = engine.Width(static_cast<unsigned char>(engine.GetPage()[n]));
    return {x, 20 + CTypingEngine::kMargin, x + w, 20 + CTypingEngine::kMargin + engine.GetPitch()};
  }
  CPixelImage Screen() { return m_headless.Backend().GetScreen(); }

  // Members are destroyed in reverse order: the owner page and its session go first, while the
  // headless backend and the temporary folder still exist.
  CTempFolder m_tmp;
  CHeadless m_headless;
  COwnerPage m_owner;
};

TEST_F(DrawingTest, TypedCellsTakeTheirColours) {
  const Rect rcA = CellAt(0);
  const Rect rcB = CellAt(1);
  EXPECT_GT(CountColour(Screen(), rcA, practice_colors::kUntyped), 0);
  // The first key matches 'a' and the second misses 'b', so one cell turns correct and the next
  // wrong. The zero count of the untyped colour below shows that the old glyph was fully painted
  // over, not just drawn upon.
  m_owner.m_session.OnChar('a');
  m_owner.m_session.OnChar('x');
  EXPECT_GT(CountColour(Screen(), rcA, practice_colors::kCorrect), 0);
  EXPECT_EQ(CountColour(Screen(), rcA, practice_colors::kUntyped), 0);
  EXPECT_GT(CountColour(Screen(), rcB, practice_colors::kWrong), 0);
}

TEST_F(DrawingTest, AWrongSpaceShowsABarThatBackspaceClears) {
  const Rect rcSpace = CellAt(2);
  EXPECT_EQ(CountInk(Screen(), rcSpace), 0);
  // The 'x' lands on the space at position 2. A space has no glyph to recolour, so the mistake
  // must appear as a bar; after Backspace not one pixel of it may remain.
  for (unsigned c : {'a', 'b', 'x'}) m_owner.m_session.OnChar(c);
  EXPECT_GT(CountYellowish(Screen(), rcSpace), 0);
  m_owner.m_session.OnChar(8);
  EXPECT_EQ(CountInk(Screen(), rcSpace), 0);
}

TEST_F(DrawingTest, CaretSitsUnderTheNextCell) {
  m_owner.m_session.OnChar('a');
  m_headless.Run();  // presents the screen with the caret
  const CPixelImage shown = m_headless.Backend().ShownScreen();
  // The caret appears only in the shown screen, not in the drawn one, so whatever differs between
  // the two images is the caret.
  const CPixelImage plain = Screen();
  const Rect rcNext = CellAt(1);
  Rect rcDiff;
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x < plain.Width(); ++x) {
      // Grows the bounding box by one pixel at a time; right and bottom are exclusive, hence the +
      // 1. The result must be as wide as the next cell and three pixels high, starting right at
      // the cell's bottom edge.
      if (shown.GetPixel(x, y) != plain.GetPixel(x, y)) rcDiff = rcDiff.Union({x, y, x + 1, y + 1});
    }
  }
  EXPECT_EQ(rcDiff, (Rect{rcNext.left, rcNext.bottom, rcNext.right, rcNext.bottom + 3}));
}

TEST_F(DrawingTest, StatisticsDotsFillAndEmpty) {
  CStatsPanel& stats = *m_owner.m_session.GetStatsPanel();
  const Rect rcPanel = stats.GetWindowRect();
  const Rect rcRow = CStatsPanel::ItemRect(stats.GetClientRect(), CStatsPanel::Item::kAccuracyDots);
  auto centre = [&](int i) {
    const Rect rc = CStatsPanel::DotRect(rcRow, i);
    // DotRect works in the panel's client coordinates, so the window's corner is added to reach
    // screen pixels.
    return Point{rcPanel.left + (rc.left + rc.right) / 2, rcPanel.top + (rc.top + rc.bottom) / 2};
  };
  stats.Update(4, 100, 0);
  for (int i : {0, 19}) {
    const Point p = centre(i);
    EXPECT_EQ(Screen().GetPixel(p.x, p.y), practice_colors::kDotFilled) << i;
  }
  // Each dot stands for 5 percent: 50 fills ten, indices 0 to 9, and index 10 is the first empty
  // one. Coming down from 100 also shows that dots are emptied again, not only filled.
  stats.Update(4, 50, 0);
  const Point p9 = centre(9);
  const Point p10 = centre(10);
  EXPECT_EQ(Screen().GetPixel(p9.x, p9.y), practice_colors::kDotFilled);
  EXPECT_EQ(Screen().GetPixel(p10.x, p10.y), practice_colors::kDotEmpty);
}

TEST_F(DrawingTest, StatisticsNumbersAreRedrawnInPlace) {
  CStatsPanel& stats = *m_owner.m_session.GetStatsPanel();
  const Rect rcValue =
      CStatsPanel::ItemRect(stats.GetClientRect(), CStatsPanel::Item::kAccuracyValue).Offset(stats.GetWindowRect().left,
                                                                                              stats.GetWindowRect().top);
  EXPECT_EQ(CountColour(Screen(), rcValue, practice_colors::kWhite), 0);  // no numbers before an update
  stats.Update(4, 100, 0);
  const int nWhite100 = CountColour(Screen(), rcValue, practice_colors::kWhite);
  EXPECT_GT(nWhite100, 0);
  stats.Update(4, 7, 0);
  // Going 100, 7, 100 must give the same white pixel count as the first time. Strokes left over
  // from the 7, or smoothed edges drawn twice over each other, would change it.
  stats.Update(4, 100, 0);
  EXPECT_EQ(CountColour(Screen(), rcValue, practice_colors::kWhite), nWhite100);
}

}  // namespace

namespace {

TEST(CountdownDrawing, TicksCoverTheDialClockwiseFromTwelve) {
  CTempFolder tmp;
  filesystem_paths::SetContentDir(tmp.Path());
  // One minute: 30 degrees a tick, half the dial after 30 seconds.
  CHeadless headless("key A\nwait 30000\n");
  COwnerPage owner;
  owner.Open();
  owner.m_session.SetUserFile(tmp.WriteUser(1));
  owner.m_session.Start(4, &owner, tmp.WriteContent("Class14.kxt", "ab cd"));
  const Rect rcClock = owner.m_session.GetCountdown()->GetWindowRect();
  // The dial centre is computed in the clock's own coordinates, from a rectangle at (0, 0), and
  // then moved to the screen. The two probes lie 30 pixels to either side of it, at three and nine
  // o'clock.
  const Point centre = CCountdownEngine::DialCentre({0, 0, rcClock.Width(), rcClock.Height()});
  const Point right{rcClock.left + centre.x + 30, rcClock.top + centre.y};
  const Point left{rcClock.left + centre.x - 30, rcClock.top + centre.y};
  const Color leftBefore = headless.Backend().GetScreen().GetPixel(left.x, left.y);
  // If the right probe already had the panel colour, the check after the run would pass without
  // anything being drawn.
  ASSERT_NE(headless.Backend().GetScreen().GetPixel(right.x, right.y), practice_colors::kPanel);
  headless.Run();
  // 30 s are six ticks of 30 degrees, 180 in all. Clockwise from twelve that covers the right
  // half, so the right probe takes the panel colour and the left one stays as it was.
  EXPECT_EQ(owner.m_session.GetCountdown()->Engine().TickSectorDegrees(), 180);
  EXPECT_EQ(headless.Backend().GetScreen().GetPixel(right.x, right.y), practice_colors::kPanel);
  EXPECT_EQ(headless.Backend().GetScreen().GetPixel(left.x, left.y), leftBefore);
}

}  // namespace
