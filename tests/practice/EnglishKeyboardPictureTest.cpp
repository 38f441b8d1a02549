// The English course's keyboard and hands in its key drill and guided
// practice, held pixel for pixel: the Wubi course's larger radical keyboard
// shares the keyboard's code, and none of that may show in the English one.
// The figures are the pictures as they stood before the Wubi keyboard grew,
// taken over the keyboard picture and the hands (bitmaps only, so no font
// version moves them), at the start, with a wrong key held and after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "CProgramRun.h"

namespace {

struct PictureCase {
  const char* m_pszScreen;
  int W;
  int H;
  int m_nType;
  std::uint64_t m_arrHashes[3];  // start, wrong key held, released
};

// FNV-1a over the pixels of rc, row by row.
std::uint64_t Hash(const CPixelImage& img, const Rect& rc) {
  std::uint64_t h = 1469598103934665603ull;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      h = (h ^ img.GetPixel(x, y)) * 1099511628211ull;
    }
  }
  return h;
}

class EnglishKeyboardPicture : public CProgramRun {
 protected:
  // The page lies at (10, 65) of the screen. The keyboard picture starts 50
  // left of and 33 above the Q key; the hands lie under it.
  static Rect KeyboardAndHands(const PictureCase& c) {
    const int L = (c.W - 520) / 2;
    const int nQx = L - 20;
    const int nQy = c.m_nType == 1 ? (c.H - 293) / 2 : c.H - 413;
    return {10 + nQx - 50, 65 + nQy - 33, 10 + nQx - 50 + 499, 65 + c.H - 100};
  }
};

constexpr PictureCase kCases[] = {
    {"800x600", 800, 600, 1, {18295947016624002236ull, 18000614694353668426ull, 18295947016624002236ull}},
    {"800x600", 800, 600, 2, {10878195463634684273ull, 2586561169825583708ull, 2805905376752588220ull}},
    {"1024x768", 1024, 768, 1, {10783477365802448460ull, 2902704153000980026ull, 10783477365802448460ull}},
    {"1024x768", 1024, 768, 2, {10878195463634684273ull, 2586561169825583708ull, 2805905376752588220ull}},
    {"1920x1080", 1920, 1080, 1, {14285714689381783548ull, 7053821124344386698ull, 14285714689381783548ull}},
    {"1920x1080", 1920, 1080, 2, {10878195463634684273ull, 2586561169825583708ull, 2805905376752588220ull}},
};

TEST_F(EnglishKeyboardPicture, TheDrillAndGuidedPracticeKeepTheirKeyboardAndHands) {
  for (const PictureCase& c : kCases) {
    const std::function<void(CUserSettings&)> edit = [&](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 1;
      r.m_nExercise = c.m_nType;
    };
    WriteRecord("Li.kxen", edit);
    // Lesson 1 asks for a first: D is wrong, held, then let go.
    ASSERT_EQ(Run("shot start.bmp\ndown 68\nchar 100\nshot wrong.bmp\nup 68\nshot up.bmp\nquit\n", c.m_pszScreen), 0);
    const Rect rc = KeyboardAndHands(c);
    const char* arrShots[] = {"start.bmp", "wrong.bmp", "up.bmp"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Hash(ShotOrFail(arrShots[i]), rc), c.m_arrHashes[i])
          << c.m_pszScreen << " type " << c.m_nType << " " << arrShots[i];
    }
  }
}

}  // namespace
