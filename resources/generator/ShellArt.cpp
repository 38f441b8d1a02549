#include "ShellArt.h"

#include <algorithm>
#include <cmath>

#include "ButtonArt.h"
#include "CArtCanvas.h"
#include "IconArt.h"
#include "KeyCapArt.h"
#include "KeyCapTable.h"
#include "Palette.h"
#include "TextArt.h"

namespace shellart {

namespace {

using art::PointF;
using art::RectF;

// A menu tab 120 x 30 at x0: lit from above, a light left edge and a dark
// right edge so neighbouring items read as separate tabs.
void DrawMenuTab(art::CArtCanvas& canvas, double x0, Color top, Color bottom) {
  auto band = [&canvas](const RectF& rc, Color c) { canvas.Fill(art::RoundRect(rc, 0.01), art::Solid(c)); };
  canvas.Fill(art::RoundRect({x0, 0, x0 + 120, 30}, 0.01), art::VerticalGradient(0, top, 30, bottom));
  band({x0, 0, x0 + 120, 1}, art::Mix(top, 0xFFFFFF, 0.25));
  band({x0, 0, x0 + 1, 30}, art::Mix(top, 0xFFFFFF, 0.12));
  band({x0 + 119, 0, x0 + 120, 30}, art::Scale(bottom, 0.75));
  band({x0, 29, x0 + 120, 30}, art::Scale(bottom, 0.75));
}

CPixelImage DrawMenuSheet(int w, int h, Color top, Color bottom, Color below) {
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::VerticalGradient(0, below, h, art::Scale(below, 0.8)));
  // The bar uses the first tab only; the rest of the sheet repeats it.
  for (int col = 0; col * 120 < w; ++col) DrawMenuTab(canvas, col * 120.0, top, bottom);
  return img;
}

}  // namespace

CPixelImage DrawMenuItemEnglish() {
  return DrawMenuSheet(290, 92, Rgb(0x36, 0x3C, 0xC0), Rgb(0x1E, 0x22, 0x8E), palette::kPage);
}

CPixelImage DrawMenuItemWubi() {
  return DrawMenuSheet(139, 38, Rgb(0x40, 0x46, 0xD2), Rgb(0x28, 0x2C, 0xA4), palette::kPageLight);
}

CPixelImage DrawMenuInversion() { return CPixelImage(40, 100, kMenuInversion); }

CPixelImage DrawCaptionBoxes() {
  CPixelImage img(37, 16, palette::kCaption);
  art::CArtCanvas canvas(img);
  // The pin box: a push pin on a violet plate.
  const RectF pin{1.5, 0.5, 17.5, 15.5};
  canvas.Fill(art::RoundRect(pin, 3), art::VerticalGradient(0, Rgb(0xB4, 0x8E, 0xE8), 16, Rgb(0x6E, 0x44, 0xAA)));
  canvas.Stroke(art::RoundRect(pin, 3), 1.0, Rgb(0x4A, 0x2A, 0x7A));
  canvas.Fill(art::Capsule({9.5, 8}, {6.5, 13}, 1.4), art::Solid(Rgb(0xE8, 0xE8, 0xF0)));
  canvas.Fill(art::Circle({10.5, 6}, 3.4), art::RadialGradient({9.5, 5}, 4, Rgb(0xFF, 0x9C, 0x9C), Rgb(0xC8, 0x28, 0x3C)));
  canvas.Fill(art::Circle({9.6, 5.1}, 1.1), art::Solid(0xFFFFFF), 0.8);
  // The close box: a white cross on a red plate.
  const RectF close{20.5, 0.5, 36.5, 15.5};
  canvas.Fill(art::RoundRect(close, 3), art::VerticalGradient(0, Rgb(0xF4, 0x8A, 0x8A), 16, Rgb(0xB8, 0x26, 0x34)));
  canvas.Stroke(art::RoundRect(close, 3), 1.0, Rgb(0x6A, 0x12, 0x22));
  canvas.Fill(art::Capsule({25, 4.5}, {32, 11.5}, 2.0), art::Solid(0xFFFFFF));
  canvas.Fill(art::Capsule({32, 4.5}, {25, 11.5}, 2.0), art::Solid(0xFFFFFF));
  return img;
}

CPixelImage DrawIcon(int nSize) {
  CPixelImage img(nSize, nSize, 0x000000);
  art::CArtCanvas canvas(img);
  const double s = nSize;
  const RectF outer{0.5, 0.5, s - 0.5, s - 0.5};
  const double r = s * iconart::kCorner;
  canvas.Fill(art::RoundRect(outer, r), art::VerticalGradient(0, iconart::kTileTop, s, iconart::kTileBottom));
  const RectF face{s * iconart::kFace.left, s * iconart::kFace.top, s * iconart::kFace.right, s * iconart::kFace.bottom};
  canvas.Fill(art::RoundRect(face, r * 0.7),
              art::VerticalGradient(face.top, iconart::kFaceTop, face.bottom, iconart::kFaceBottom));
  // The character 打 drawn as strokes, so it stays bold and clean at 18 pixels.
  const RectF glyph = iconart::GlyphBox(s);
  const double width = nSize >= 32 ? 2.6 : 1.7;
  for (const iconart::Stroke& st : iconart::GlyphStrokes()) {
    const PointF a{glyph.left + st.a.x * glyph.Width(), glyph.top + st.a.y * glyph.Height()};
    const PointF b{glyph.left + st.b.x * glyph.Width(), glyph.top + st.b.y * glyph.Height()};
    canvas.Fill(art::Capsule(a, b, width), art::Solid(iconart::kInk));
  }
  // Whatever the shape does not cover stays black for the XOR step.
  const CPixelImage mask = DrawIconMask(nSize);
  for (int y = 0; y < nSize; ++y) {
    for (int x = 0; x < nSize; ++x) {
      if (mask.GetPixel(x, y) != 0) img.SetPixel(x, y, 0);
    }
  }
  return img;
}

CPixelImage DrawIconMask(int nSize) {
  CPixelImage mask(nSize, nSize, 0xFFFFFF);
  const double s = nSize;
  for (int y = 0; y < nSize; ++y) {
    for (int x = 0; x < nSize; ++x) {
      if (art::RoundRectDistance({0.5, 0.5, s - 0.5, s - 0.5}, s * 0.18, x + 0.5, y + 0.5) < 0.2) mask.SetPixel(x, y, 0);
    }
  }
  return mask;
}

CPixelImage DrawCaptionIconFile() {
  const CPixelImage mask = DrawIconMask(18);
  const CPixelImage icon = DrawIcon(18);
  CPixelImage img(36, 18);
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 18; ++x) {
      img.SetPixel(x, y, mask.GetPixel(x, y));
      img.SetPixel(x + 18, y, icon.GetPixel(x, y));
    }
  }
  return img;
}

CPixelImage DrawSplash() {
  const int w = 496, h = 160;
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::VerticalGradient(0, Rgb(0x30, 0x30, 0x6C), h, palette::kNight));
  canvas.SoftLight({400, 10}, 260, palette::kPageLight, 0.55);
  canvas.SoftLight({60, 150}, 180, Rgb(0x50, 0x30, 0x90), 0.35);
  canvas.Stroke(art::RoundRect({0.5, 0.5, w - 0.5, h - 0.5}, 0.01), 1.0, Rgb(0x8C, 0x8C, 0xD8));
  canvas.Stroke(art::RoundRect({2.5, 2.5, w - 2.5, h - 2.5}, 0.01), 1.0, palette::kNight, 0.8);

  textart::DrawGlowing(canvas, {26, 14, 300, 80}, "Dactyra", ArialBoldFont(58), Rgb(0xF4, 0xF0, 0xFF),
                       Rgb(0x90, 0x90, 0xFF), 4, 0.8, kDtLeft | kDtVCenter | kDtSingleLine);
  textart::DrawShadowed(canvas, {30, 84, 290, 106}, u8"英文指法 · 五笔字型", SongFont(18, 700), palette::kLavender,
                        palette::kNight, 2, 2, 0.9, kDtLeft | kDtVCenter | kDtSingleLine);
  textart::Draw(canvas, {30, 124, 290, 144}, u8"正在载入课程，请稍候……", SongFont(14), Rgb(0xA8, 0xA8, 0xE0),
                kDtLeft | kDtVCenter | kDtSingleLine);

  // A corner of a keyboard on the right, the F key lit as the next key to type.
  const char* const szRows[2][5] = {{"Q", "W", "E", "R", "T"}, {"A", "S", "D", "F", "G"}};
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 5; ++col) {
      const bool bLit = row == 1 && col == 3;
      const KeyCap key{szRows[row][col], "", KeyStyle::kLetter, KeySymbol::kNone, bLit, 0, 0, 0, 0, {}};
      const CPixelImage cap = keycapart::Draw(key, bLit ? KeyLook::kNext : KeyLook::kNormal, 31, 31);
      const int x0 = 300 + col * 34 + row * 10, y0 = 42 + row * 36;
      canvas.Shadow(art::RoundRect({x0 + 0.5, y0 + 0.5, x0 + 30.5, y0 + 30.5}, 3.5), 2, 3, 4, 0x000000, 0.5);
      for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
          const double d = art::RoundRectDistance({0.5, 0.5, 30.5, 30.5}, 3.5, x + 0.5, y + 0.5);
          canvas.Blend(x0 + x, y0 + y, cap.GetPixel(x, y), std::clamp(0.5 - d, 0.0, 1.0));
        }
      }
    }
  }
  textart::Draw(canvas, {300, 118, 480, 140}, u8"打字练习", SongFont(16, 700), Rgb(0xC8, 0xC8, 0xF4));
  return img;
}

CPixelImage DrawWelcome() {
  const int w = 640, h = 480;
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::VerticalGradient(0, Rgb(0x2A, 0x2A, 0x62), h, Rgb(0x1A, 0x1A, 0x44)));
  canvas.SoftLight({560, 20}, 360, Rgb(0x62, 0x50, 0xB4), 0.6);
  canvas.SoftLight({40, 440}, 300, Rgb(0x40, 0x30, 0x80), 0.45);
  // A line under where the title is drawn.
  canvas.Fill(art::Capsule({22, 64}, {420, 64}, 1.2), art::Solid(Rgb(0x80, 0x9B, 0xEC)), 0.45);
  // A faint keyboard in the lower right, behind the buttons.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 8 - row; ++col) {
      const double x = 300 + row * 14 + col * 30, y = 230 + row * 30;
      canvas.Fill(art::RoundRect({x, y, x + 26, y + 26}, 4), art::Solid(Rgb(0x8C, 0x8C, 0xE0)), 0.07);
      canvas.Stroke(art::RoundRect({x, y, x + 26, y + 26}, 4), 1.0, Rgb(0xA0, 0xA0, 0xF0), 0.12);
    }
  }
  return img;
}

CPixelImage DrawAbout() {
  // Stretched to the whole dialog, so only gentle gradients: they enlarge
  // without visible steps.
  const int n = 96;
  CPixelImage img(n, n);
  art::CArtCanvas canvas(img);
  canvas.FillAll([](double x, double y) {
    const double t = (x * 0.35 + y) / (n * 1.35);
    return art::Mix(Rgb(0x4A, 0x3E, 0x96), Rgb(0x1C, 0x1C, 0x48), t);
  });
  // A soft light in the upper right and a few faint pools of light, all
  // without edges.
  canvas.SoftLight({78, 14}, 70, Rgb(0x78, 0x64, 0xC8), 0.4);
  canvas.SoftLight({20, 80}, 30, Rgb(0x6A, 0x5A, 0xC0), 0.18);
  canvas.SoftLight({60, 70}, 18, Rgb(0x8C, 0x78, 0xE0), 0.12);
  canvas.SoftLight({88, 62}, 12, Rgb(0x9C, 0x88, 0xF0), 0.10);
  return img;
}

}  // namespace shellart
