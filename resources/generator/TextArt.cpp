/*
 * Text reaches the canvas through a mask: letters are drawn white on black, and the blue channel
 * of each pixel then serves as coverage when a colour is blended in. Shadow and glow reuse the
 * mask of the letters and are applied before them, so the letters stay on top. Strings are
 * converted from UTF-8 to GBK before measuring or drawing.
 */
#include "TextArt.h"

#include <algorithm>

#include "../../platform/gfx/CFontEngine.h"
#include "../../platform/gfx/CGbk.h"

namespace textart {

int Width(const CTextFont& font, const Utf8Text& text) {
  return CFontEngine::Instance().TextWidth(font, gbk::Text(text.m_str));
}

// Callers here pass the canvas size, so rc is in canvas coordinates and the mask lines up without
// an offset.
CPixelImage Mask(int nWidth, int nHeight, const Rect& rc, const Utf8Text& text, const CTextFont& font,
                 unsigned nFlags) {
  CPixelImage mask(nWidth, nHeight, 0x000000);
  CPainter painter(mask);
  painter.DrawText(rc, gbk::Text(text.m_str), font, nFlags, 0xFFFFFF);
  return mask;
}

// Two rounds of a box average, rows then columns, give a softer falloff than one. Rows go to a
// separate image so that no average reads an already blurred neighbour. Division rounds down: at
// radius 4 a lone 255 becomes 255 / 9 = 28, then 28 / 9 = 3.
CPixelImage Blur(const CPixelImage& mask, int nRadius) {
  CPixelImage cur = mask;
  const int w = mask.Width(), h = mask.Height();
  for (int pass = 0; pass < 2; ++pass) {
    CPixelImage horizontal(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        // Clamping repeats the edge pixel, so the divisor holds at the borders too.
        for (int k = -nRadius; k <= nRadius; ++k) sum += BlueOf(cur.GetPixel(std::clamp(x + k, 0, w - 1), y));
        const int v = sum / (2 * nRadius + 1);
        horizontal.SetPixel(x, y, Rgb(v, v, v));
      }
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int k = -nRadius; k <= nRadius; ++k) sum += BlueOf(horizontal.GetPixel(x, std::clamp(y + k, 0, h - 1)));
        const int v = sum / (2 * nRadius + 1);
        cur.SetPixel(x, y, Rgb(v, v, v));
      }
    }
  }
  return cur;
}

void Apply(art::CArtCanvas& canvas, const CPixelImage& mask, Color c, double dAlpha, int dx, int dy) {
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      const int v = BlueOf(mask.GetPixel(x, y));
      // Coverage scales the opacity: v = 51 at dAlpha 0.5 blends at 0.1.
      if (v > 0) canvas.Blend(x + dx, y + dy, c, v / 255.0 * dAlpha);
    }
  }
}

void Draw(art::CArtCanvas& canvas, const Rect& rc, const Utf8Text& text, const CTextFont& font, Color fg,
          unsigned nFlags) {
  Apply(canvas, Mask(canvas.Width(), canvas.Height(), rc, text, font, nFlags), fg);
}

void DrawShadowed(art::CArtCanvas& canvas, const Rect& rc, const Utf8Text& text, const CTextFont& font, Color fg,
                  Color shadow, int dx, int dy, double dShadowAlpha, unsigned nFlags) {
  const CPixelImage mask = Mask(canvas.Width(), canvas.Height(), rc, text, font, nFlags);
  if (dShadowAlpha > 0) Apply(canvas, mask, shadow, dShadowAlpha, dx, dy);
  Apply(canvas, mask, fg);
}

void DrawGlowing(art::CArtCanvas& canvas, const Rect& rc, const Utf8Text& text, const CTextFont& font, Color fg,
                 Color glow, int nRadius, double dGlowAlpha, unsigned nFlags) {
  const CPixelImage mask = Mask(canvas.Width(), canvas.Height(), rc, text, font, nFlags);
  // The cap keeps the glow's opacity from exceeding full coverage.
  Apply(canvas, Blur(mask, nRadius), glow, std::min(1.0, dGlowAlpha));
  Apply(canvas, mask, fg);
}

}  // namespace textart
