#pragma once
// What the whole-program tests of the analysis page share: where a content
// page lies on the screen, a click at a rectangle of the page, and whether a
// shot shows a text exactly as the page draws it.
#include <string>

#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"
#include "results/AnalysisStyle.h"

namespace analysisshots {

constexpr Point kPageOrigin{10, 65};  // of every content page on the screen

inline Size PageSize(Size screen) { return {screen.cx - 15, screen.cy - 70}; }
inline std::string ScreenText(Size screen) { return std::to_string(screen.cx) + "x" + std::to_string(screen.cy); }

inline std::string Click(const Rect& rcInPage) {
  const int x = kPageOrigin.x + (rcInPage.left + rcInPage.right) / 2;
  const int y = kPageOrigin.y + (rcInPage.top + rcInPage.bottom) / 2;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 600\n";
}

inline Rect OnScreen(const Rect& rc) { return rc.Offset(kPageOrigin.x, kPageOrigin.y); }

// The text as the page draws it, on the page's background.
inline CPixelImage TextImage(const std::string& gbk, const CTextFont& font, Color c) {
  CFontEngine& fonts = CFontEngine::Instance();
  CPixelImage img(fonts.TextWidth(font, gbk), fonts.LineHeight(font), analysisstyle::kBackground);
  CPainter dc(img);
  dc.TextOut(0, 0, gbk, font, c);
  return img;
}

// True when the shot holds exactly that image at pt (page coordinates).
inline bool ShowsAt(const CPixelImage& shot, const CPixelImage& img, Point pt) {
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) {
      if (shot.GetPixel(kPageOrigin.x + pt.x + x, kPageOrigin.y + pt.y + y) != img.GetPixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace analysisshots
