#include "PanelArt.h"

#include <cmath>

#include "ButtonArt.h"
#include "CArtCanvas.h"
#include "Palette.h"
#include "TextArt.h"

namespace panelart {

namespace {

using art::PointF;
using art::RectF;

// A dark inset panel with faint ruled rows every 20 pixels from y = 20 (the
// list's item rows).
CPixelImage DrawRuledPanel(int w, int h, double dRuleAlpha) {
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  canvas.FillAll([w, h](double x, double y) {
    const double t = y / h;
    const double glow = std::exp(-std::pow((x - w * 0.3) / (w * 0.9), 2));
    const double r = 0x1A + 0x0A * (1 - t) + 0x06 * glow;
    const double g = r + 4;
    const double b = 0x64 + 0x14 * (1 - t) + 0x06 * glow;
    return Rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
  });
  for (int y = 20; y < h - 8; y += 20) {
    canvas.Fill(art::RoundRect({8, y - 0.5, w - 8.0, y + 0.5}, 0.01), art::Solid(Rgb(0x38, 0x38, 0x7E)), dRuleAlpha);
  }
  return img;
}

}  // namespace

CPixelImage DrawLessonListBackground() { return DrawRuledPanel(115, 445, 0.5); }

// Also the clock's and the finished box's background: fainter rules.
CPixelImage DrawPanelBackground() { return DrawRuledPanel(140, 160, 0.3); }

CPixelImage DrawListHighlight() {
  // A bar with its corners left clear (black leaves the list as it is).
  const int w = 110, h = 20;
  CPixelImage img(w, h, 0x000000);
  for (int y = 1; y < h - 1; ++y) {
    for (int x = 1; x < w - 1; ++x) {
      const bool bCorner = (x == 1 || x == w - 2) && (y == 1 || y == h - 2);
      if (bCorner) continue;
      img.SetPixel(x, y, kListHighlight);
    }
  }
  return img;
}

CPixelImage DrawStartButton(bool bPressed) {
  const int n = 70;
  CPixelImage img(n, n);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::Solid(palette::kPage));
  const PointF c{35, bPressed ? 36.0 : 34.5};
  if (!bPressed) canvas.Shadow(art::Circle({35, 35}, 31), 1.5, 2.5, 4, palette::kNight, 0.6);
  canvas.Fill(art::Circle(c, 31), art::Solid(Rgb(0x1E, 0x5C, 0x22)));
  canvas.Fill(art::Circle(c, 29.5),
              art::VerticalGradient(c.y - 30, bPressed ? Rgb(0x3C, 0x9C, 0x3C) : Rgb(0x9C, 0xF0, 0x88), c.y + 30,
                                    bPressed ? Rgb(0x5C, 0xC0, 0x54) : Rgb(0x2E, 0x94, 0x34)));
  if (bPressed) {
    canvas.InnerGlow(art::Circle(c, 29.5), 5, palette::kNight, 0.4);
  } else {
    const art::Sdf gloss = [c](double x, double y) { return art::EllipseDistance({c.x, c.y - 14}, 21, 12, x, y); };
    canvas.Fill(gloss, art::VerticalGradient(c.y - 26, 0xFFFFFF, c.y - 2, Rgb(0x9C, 0xF0, 0x88)), 0.45);
  }
  // A play triangle over the word.
  const double ty = c.y - 9;
  canvas.Fill(art::Polygon({{c.x - 7, ty - 10}, {c.x + 11, ty}, {c.x - 7, ty + 10}}), art::Solid(Rgb(0x10, 0x40, 0x14)),
              0.45);
  canvas.Fill(art::Polygon({{c.x - 8, ty - 11}, {c.x + 10, ty - 1}, {c.x - 8, ty + 9}}), art::Solid(0xFFFFFF));
  const int y0 = static_cast<int>(c.y) + 5;
  textart::DrawShadowed(canvas, {0, y0, n, y0 + 20}, u8"开始", SongFont(18, 700), 0xFFFFFF, Rgb(0x10, 0x40, 0x14), 1,
                        1, 0.9);
  return img;
}

CPixelImage DrawWaterBlock() {
  const int w = 200, h = 40;
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  // Deep water with interfering ripples and a few bright crests: light
  // enough for the orange typed part, dark enough for the white word.
  canvas.FillAll([](double x, double y) {
    const double wave = std::sin(x * 0.11 + std::sin(y * 0.31) * 1.6) * 0.5 + std::sin(x * 0.047 - y * 0.22 + 1.3) * 0.5;
    const double crest = std::pow(std::max(0.0, std::sin(x * 0.19 + y * 0.42 + std::sin(x * 0.05) * 2.0)), 12);
    const double t = y / 40.0;
    Color c = art::Mix(Rgb(0x1E, 0x64, 0xA8), Rgb(0x10, 0x38, 0x78), t);
    c = art::Mix(c, Rgb(0x3A, 0x8C, 0xCC), 0.25 + 0.25 * wave);
    return art::Mix(c, Rgb(0xB8, 0xE8, 0xFF), crest * 0.35);
  });
  return img;
}

}  // namespace panelart
