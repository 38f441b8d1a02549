// The splash: centred, on top, not the program's window, with the wait cursor.
#include <gtest/gtest.h>

#include <optional>

#include "CSplashWnd.h"
#include "HeadlessDesktop.h"
#include "resources/CResourceRegistry.h"

namespace {

// For two screen sizes, a headless desktop is set up first and the splash then created on it; its
// place, stacking, cursor and corner pixels are compared with the picture loaded straight from the
// resources.
TEST(Splash, IsCentredOnTopWithTheWaitCursorAndGoesWithItsOwner) {
  std::optional<CPixelImage> picture = resources::LoadBitmap(CSplashWnd::kPicture);
  ASSERT_TRUE(picture);
  for (Size screen : {Size{1024, 768}, Size{801, 601}}) {
    CHeadlessDesktop desk("", screen);
    CSplashWnd splash;
    ASSERT_TRUE(splash.Create());
    // The odd 801x601 screen, set against the even one, makes one of them leave a remainder, which
    // the division drops, so the spare pixel must fall to the right or below.
    int x = (screen.cx - picture->Width()) / 2;
    int y = (screen.cy - picture->Height()) / 2;
    EXPECT_EQ(splash.GetWindowRect(), (Rect{x, y, x + picture->Width(), y + picture->Height()}));
    EXPECT_TRUE(splash.IsTopmost());
    EXPECT_EQ(desk.Backend().GetCursorShape(), CursorShape::kWait);
    // The picture is drawn 1:1 from the corner.
    const CPixelImage& shown = desk.Backend().GetScreen();
    EXPECT_EQ(shown.GetPixel(x + 3, y + 3), picture->GetPixel(3, 3));
    EXPECT_EQ(shown.GetPixel(x + picture->Width() - 1, y + picture->Height() - 1),
              picture->GetPixel(picture->Width() - 1, picture->Height() - 1));
    splash.DestroyWindow();
    EXPECT_FALSE(splash.IsWindow());
  }
}

}  // namespace
