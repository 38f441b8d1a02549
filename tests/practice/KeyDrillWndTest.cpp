// The key drill window on its own: its table from a content file, its font
// by screen width, and the description it draws.
#include <gtest/gtest.h>

#include "PracticeTestSupport.h"
#include "platform/core/CFileFault.h"
#include "practice/CKeyDrillWnd.h"

namespace {

using practice_test::CHeadless;
using practice_test::CTempFolder;

constexpr Color kText = Rgb(0xE6, 0xC8, 0xFE);
constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr Rect kPlace{172, 35, 672, 202};

class KeyDrillWndTest : public ::testing::Test {
 protected:
  void Create(Size screen = {1024, 768}) {
    filesystem_paths::SetContentDir(m_tmp.Path());
    m_pHeadless = std::make_unique<CHeadless>(std::string{}, screen);
    m_pOwner = std::make_unique<CWindow>();
    m_pOwner->CreatePopup({0, 0, screen.cx, screen.cy}, nullptr);
    m_pWnd = std::make_unique<CKeyDrillWnd>();
    m_pWnd->LoadKeyTable(m_tmp.WriteContent("eng_e.kxt", "a A&B\r\nb AB\r\n13 Enter\r\n"));
    m_pWnd->Create(m_pOwner.get(), 0, kPlace, 0);
  }
  void TearDown() override {
    m_pWnd.reset();
    m_pOwner.reset();
    m_pHeadless.reset();
  }
  // Pixels of the window in the text colour (antialiased edges aside).
  int TextPixels() const {
    int n = 0;
    const CPixelImage& screen = m_pHeadless->Backend().GetScreen();
    for (int y = kPlace.top; y < kPlace.bottom; ++y) {
      for (int x = kPlace.left; x < kPlace.right; ++x) n += screen.GetPixel(x, y) == kText;
    }
    return n;
  }
  // One past the rightmost column with ink.
  int InkRight() const {
    const CPixelImage& screen = m_pHeadless->Backend().GetScreen();
    for (int x = kPlace.right - 1; x >= kPlace.left; --x) {
      for (int y = kPlace.top; y < kPlace.bottom; ++y) {
        if (screen.GetPixel(x, y) != kBackground) return x + 1;
      }
    }
    return kPlace.left;
  }
  int NonBackground(const Rect& rc) const {
    int n = 0;
    const CPixelImage& screen = m_pHeadless->Backend().GetScreen();
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += screen.GetPixel(x, y) != kBackground;
    }
    return n;
  }

  CTempFolder m_tmp;
  std::unique_ptr<CHeadless> m_pHeadless;
  std::unique_ptr<CWindow> m_pOwner;
  std::unique_ptr<CKeyDrillWnd> m_pWnd;
};

TEST_F(KeyDrillWndTest, FontHeightFollowsTheScreenWidth) {
  struct Case {
    Size m_screen;
    int m_nHeight;
  } cases[] = {{{1024, 768}, 24}, {{1000, 700}, 24}, {{999, 700}, 16}, {{800, 600}, 16}};
  for (const Case& c : cases) {
    Create(c.m_screen);
    EXPECT_EQ(m_pWnd->GetFontHeight(), c.m_nHeight) << c.m_screen.cx;
    EXPECT_EQ(m_pWnd->Font(), SongFont(c.m_nHeight, 900));
    TearDown();
  }
}

TEST_F(KeyDrillWndTest, ShowKeyDrawsTheDescriptionAndAnUnknownKeyClearsIt) {
  Create();
  EXPECT_EQ(TextPixels(), 0);
  EXPECT_EQ(NonBackground(kPlace), 0);
  m_pWnd->ShowKey(13);
  EXPECT_EQ(m_pWnd->GetDescription(), "Enter");
  const int nEnter = TextPixels();
  EXPECT_GT(nEnter, 0);
  // The text starts at the top of its rectangle, 6 pixels in: word-broken
  // text is not centred vertically.
  EXPECT_GT(NonBackground({kPlace.left + 6, kPlace.top + 6, kPlace.right - 6, kPlace.top + 6 + 24}), 0);
  EXPECT_EQ(NonBackground({kPlace.left, kPlace.top + 40, kPlace.right, kPlace.bottom}), 0);
  EXPECT_EQ(NonBackground({kPlace.left, kPlace.top, kPlace.right, kPlace.top + 6}), 0);
  // "&" is shown as itself, not taken as an underline prefix: "A&B" runs
  // wider than "AB".
  m_pWnd->ShowKey('b');
  const int nTwo = InkRight();
  m_pWnd->ShowKey('a');
  EXPECT_EQ(m_pWnd->GetDescription(), "A&B");
  EXPECT_GT(InkRight(), nTwo + 5);
  m_pWnd->ShowKey('z');
  EXPECT_EQ(m_pWnd->GetDescription(), "");
  EXPECT_EQ(NonBackground(kPlace), 0);
  // A repaint draws the current description again.
  m_pWnd->ShowKey(13);
  m_pWnd->Invalidate();
  m_pHeadless->Desk().PresentNow();
  EXPECT_EQ(TextPixels(), nEnter);
}

TEST_F(KeyDrillWndTest, AMissingTableIsAFileErrorAndKeepsTheOldOne) {
  Create();
  EXPECT_THROW(m_pWnd->LoadKeyTable(".\\class\\none.kxt"), CFileFault);
  EXPECT_EQ(m_pWnd->GetTable().GetCount(), 3u);
}

}  // namespace
