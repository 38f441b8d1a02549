// The finger hint view in the headless desktop: the finger of each
// character, and exactly one marker on screen after every move.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "aids/CHandsView.h"
#include "engines/KeyboardFacts.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CHeadlessBackend.h"
#include "resources/CResourceRegistry.h"

namespace {

constexpr Rect kView{232, 505, 582, 668};  // where the session puts it at 1024 x 768
constexpr int kLeftLittle = 0, kRightThumb = 5, kRightIndex = 6, kRightLittle = 9;

TEST(HandsFingers, EachFingerHasItsMarker) {
  EXPECT_EQ(CHandsView::MarkerOffset(kLeftLittle), (Point{6, 76}));
  EXPECT_EQ(CHandsView::MarkerOffset(kRightThumb), (Point{193, 108}));
  EXPECT_EQ(CHandsView::MarkerOffset(kRightLittle), (Point{334, 69}));
  EXPECT_EQ(CHandsView::MarkerOffset(keyboardfacts::kNoFinger), (Point{}));
  EXPECT_EQ(CHandsView::MarkerOffset(keyboardfacts::kFingers), (Point{}));
}

class HandsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pBackend = std::make_unique<CHeadlessBackend>(Size{1024, 768}, nullptr);
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
    m_pOwner = std::make_unique<CWindow>();
    m_pOwner->CreatePopup({0, 0, 1024, 768}, nullptr);
    m_pView = std::make_unique<CHandsView>();
    m_pView->Create(m_pOwner.get(), 134, kView, 359);
  }
  void TearDown() override {
    m_pView.reset();
    m_pOwner.reset();
    m_pDesk.reset();
  }
  // The view as it should look: the picture stretched four pixels wider,
  // with the marker of nFinger XORed on (none for kNoFinger).
  static CPixelImage Expected(int nFinger) {
    CPixelImage img(kView.Width(), kView.Height());
    const std::optional<CPixelImage> hands = resources::LoadBitmap(359);
    const std::optional<CPixelImage> marker = resources::LoadBitmap(CHandsView::kMarkerBitmap);
    EXPECT_TRUE(hands && marker);
    if (!hands || !marker) return img;
    CPainter dc(img);
    dc.StretchBlit({0, 0, kView.Width() + 4, kView.Height()}, *hands, {0, 0, hands->Width(), hands->Height()});
    if (nFinger != keyboardfacts::kNoFinger) {
      const Point p = CHandsView::MarkerOffset(nFinger);
      dc.Blit(p.x, p.y, 21, 21, *marker, 0, 0, BlitOp::kSrcInvert);
    }
    return img;
  }
  // Pixels of the view on screen that differ from the expected look.
  int Differences(int nFinger) const {
    const CPixelImage want = Expected(nFinger);
    int n = 0;
    for (int y = 0; y < kView.Height(); ++y) {
      for (int x = 0; x < kView.Width(); ++x) {
        n += m_pBackend->GetScreen().GetPixel(kView.left + x, kView.top + y) != want.GetPixel(x, y);
      }
    }
    return n;
  }

  std::unique_ptr<CHeadlessBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
  std::unique_ptr<CWindow> m_pOwner;
  std::unique_ptr<CHandsView> m_pView;
};

TEST_F(HandsViewTest, ShowsThePictureWithoutAMarkerUntilAFingerIsShown) {
  EXPECT_EQ(m_pView->GetPicture(), 359);
  EXPECT_EQ(Differences(keyboardfacts::kNoFinger), 0);
  EXPECT_TRUE(m_pView->IsFresh());
}

TEST_F(HandsViewTest, EveryMoveLeavesExactlyOneMarker) {
  struct Step {
    int m_nChar;
    int m_nShown;  // the finger whose marker is on screen afterwards
  } steps[] = {
      {'a', kLeftLittle},   // after a paint: drawn, nothing erased
      {10, kLeftLittle},    // a line feed leaves it
      {'j', kRightIndex},   // the next valid character moves it
      {'j', kRightIndex},   // the same finger twice: still one marker
      {200, kRightIndex},
      {' ', kRightThumb},
      {13, kRightLittle},
  };
  for (const Step& s : steps) {
    m_pView->ShowFinger(s.m_nChar);
    EXPECT_EQ(m_pView->GetLastChar(), s.m_nChar);
    EXPECT_EQ(Differences(s.m_nShown), 0) << s.m_nChar;
  }
}

TEST_F(HandsViewTest, ARepaintBringsBackTheMarkerOfTheLastCharacter) {
  m_pView->ShowFinger('k');
  m_pView->Invalidate();
  m_pDesk->PresentNow();
  EXPECT_EQ(Differences(7), 0);
  // The paint left a fresh picture: the next move takes off the repainted
  // marker only.
  m_pView->ShowFinger('q');
  EXPECT_EQ(Differences(kLeftLittle), 0);
  // A line feed as the last character repaints without any marker.
  m_pView->ShowFinger(10);
  m_pView->Invalidate();
  m_pDesk->PresentNow();
  EXPECT_EQ(Differences(keyboardfacts::kNoFinger), 0);
}

TEST_F(HandsViewTest, HandsTheFocusBack) {
  m_pOwner->SetFocus();
  m_pView->SetFocus();
  EXPECT_EQ(CWindow::GetFocus(), m_pOwner.get());
}

TEST_F(HandsViewTest, ASmallerViewScalesThePictureTheMarkerAndItsPlaces) {
  // The Wubi course's hands: three fifths of the size.
  constexpr Rect kSmall{400, 560, 610, 658};
  CHandsView view;
  view.Create(m_pOwner.get(), 134, kSmall, 359);
  view.ShowFinger('j');  // right index
  const std::optional<CPixelImage> hands = resources::LoadBitmap(359);
  const std::optional<CPixelImage> marker = resources::LoadBitmap(CHandsView::kMarkerBitmap);
  ASSERT_TRUE(hands && marker);
  CPixelImage plain(kSmall.Width(), kSmall.Height());
  CPainter dcPlain(plain);
  dcPlain.StretchBlit({0, 0, kSmall.Width() + 4, kSmall.Height()}, *hands, {0, 0, hands->Width(), hands->Height()});
  const int nSize = 21 * kSmall.Width() / CHandsView::kNativeWidth;
  CPixelImage small(nSize, nSize);
  CPainter dcMarker(small);
  dcMarker.StretchBlit({0, 0, nSize, nSize}, *marker, {0, 0, marker->Width(), marker->Height()});
  auto scaled = [&](int nFinger) {
    const Point p = CHandsView::MarkerOffset(nFinger);
    return Point{p.x * kSmall.Width() / CHandsView::kNativeWidth, p.y * kSmall.Height() / CHandsView::kNativeHeight};
  };
  auto differences = [&](int nFinger) {
    CPixelImage want = plain;
    CPainter dc(want);
    const Point at = scaled(nFinger);
    dc.Blit(at.x, at.y, nSize, nSize, small, 0, 0, BlitOp::kSrcInvert);
    int n = 0;
    for (int y = 0; y < kSmall.Height(); ++y) {
      for (int x = 0; x < kSmall.Width(); ++x) {
        n += m_pBackend->GetScreen().GetPixel(kSmall.left + x, kSmall.top + y) != want.GetPixel(x, y);
      }
    }
    return n;
  };
  EXPECT_EQ(differences(kRightIndex), 0);
  EXPECT_EQ(view.GetMarker(), scaled(kRightIndex));
  // Moving on takes the old marker off whole.
  view.ShowFinger('a');
  EXPECT_EQ(differences(kLeftLittle), 0);
  EXPECT_EQ(view.GetMarker(), scaled(kLeftLittle));
}

}  // namespace
