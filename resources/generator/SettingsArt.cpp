/*
 * Each settings control is painted into a new image of fixed size, from the back layer to the
 * front, since later fills cover earlier ones. The switch builds its own track and knob on the
 * page colour. The buttons let buttonart draw the plate, then place their symbol or words inside
 * the face that FaceOf returns for the same plate and pressed state, so both calls must be given
 * matching arguments.
 */
#include "SettingsArt.h"

#include "ButtonArt.h"
#include "CArtCanvas.h"
#include "Palette.h"
#include "TextArt.h"

namespace settingsart {

namespace {

using art::PointF;
using art::RectF;

constexpr Color kButtonBase = Rgb(0x8A, 0x8A, 0xD8);
constexpr Color kButtonInk = Rgb(0x1E, 0x1E, 0x5A);

// Left and top are cut down and right and bottom rounded to nearest, so for the non-negative
// coordinates used here a half-covered border pixel stays inside: 1.5 to 58.5 becomes 1 to 59.
Rect ToRect(const RectF& rc) {
  return {static_cast<int>(rc.left), static_cast<int>(rc.top), static_cast<int>(rc.right + 0.5),
          static_cast<int>(rc.bottom + 0.5)};
}

}  // namespace

CPixelImage DrawSwitch(bool bOn) {
  const int w = 56, h = 30;
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::Solid(palette::kPage));
  const RectF track{1.5, 2.5, w - 1.5, h - 3.5};
  const Color base = bOn ? Rgb(0x3C, 0xB4, 0x46) : Rgb(0xB8, 0x3E, 0x4E);
  canvas.Shadow(art::RoundRect(track, 12), 0.5, 1.5, 2.5, palette::kNight, 0.5);
  canvas.Fill(art::RoundRect(track, 12), art::Solid(art::Scale(base, 0.5)));
  // The radius shrinks with the inset, 12 - 1.2 = 10.8, which keeps the dark rim equally wide
  // around the curved ends.
  const RectF inner = track.Inset(1.2, 1.2);
  canvas.Fill(art::RoundRect(inner, 10.8), art::VerticalGradient(inner.top, art::Scale(base, 0.72), inner.bottom,
                                                                   art::Mix(base, 0xFFFFFF, 0.18)));
  canvas.InnerGlow(art::RoundRect(inner, 10.8), 3, palette::kNight, 0.35);

  // The knob sits at the end the switch points to; the mark and letter at the other.
  const double kx = bOn ? w - 15.5 : 15.5, ky = (track.top + track.bottom) / 2;
  // The knob's centre is x = 40.5 when on and 15.5 when off, with y = (2.5 + 26.5) / 2 = 14.5. Its
  // shadow goes down before the knob so that only the offset edge remains visible.
  canvas.Shadow(art::Circle({kx, ky}, 10), 0.8, 1.5, 2.5, palette::kNight, 0.6);
  canvas.Fill(art::Circle({kx, ky}, 10), art::Solid(Rgb(0x70, 0x70, 0x90)));
  canvas.Fill(art::Circle({kx, ky}, 9.2), art::VerticalGradient(ky - 9, 0xFFFFFF, ky + 9, Rgb(0xC4, 0xC4, 0xDC)));
  const Color markInk = bOn ? Rgb(0x1C, 0x7A, 0x26) : Rgb(0xA0, 0x1E, 0x30);
  if (bOn) {
    // Both strokes of the tick share the point (kx - 1.2, ky + 3.8), so their round ends merge
    // into one corner.
    canvas.Fill(art::Capsule({kx - 4.5, ky + 0.2}, {kx - 1.2, ky + 3.8}, 2.4), art::Solid(markInk));
    canvas.Fill(art::Capsule({kx - 1.2, ky + 3.8}, {kx + 5, ky - 4.2}, 2.4), art::Solid(markInk));
  } else {
    canvas.Fill(art::Capsule({kx - 4, ky - 4}, {kx + 4, ky + 4}, 2.4), art::Solid(markInk));
    canvas.Fill(art::Capsule({kx + 4, ky - 4}, {kx - 4, ky + 4}, 2.4), art::Solid(markInk));
  }
  // The 22 pixel letter box stays clear of the knob: 6 to 28 when on, with the knob from 30.5, and
  // 28 to 50 when off, with the knob ending at 25.5.
  const int lx = bOn ? 6 : w - 28;
  textart::DrawShadowed(canvas, {lx, 3, lx + 22, h - 4}, bOn ? "Y" : "N", ArialBoldFont(17), 0xFFFFFF,
                        palette::kNight, 1, 1, 0.6);
  return img;
}

CPixelImage DrawArrow(bool bUp, bool bPressed) {
  const int n = 30;
  CPixelImage img(n, n);
  art::CArtCanvas canvas(img);
  const RectF plate{1.5, 1.5, n - 1.5, n - 2.5};
  buttonart::DrawPlate(canvas, plate, 6, kButtonBase, bPressed, palette::kPage);
  const RectF face = buttonart::FaceOf(plate, bPressed);
  const double cx = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
  // y grows downwards, so d = -1 puts the tip at cy - 6.5 and the base at cy + 4.5; d = 1 mirrors
  // this for the down arrow.
  const double d = bUp ? -1 : 1;
  const std::vector<PointF> tri{{cx, cy + d * 6.5}, {cx + 8, cy - d * 4.5}, {cx - 8, cy - d * 4.5}};
  std::vector<PointF> shadow = tri;
  for (PointF& p : shadow) p = {p.x + 0.8, p.y + 1.0};
  // The pale copy, shifted right and down, must come before the dark triangle, leaving just a
  // light edge beside it.
  canvas.Fill(art::Polygon(shadow), art::Solid(0xFFFFFF), 0.45);
  canvas.Fill(art::Polygon(tri), art::Solid(kButtonInk));
  return img;
}

CPixelImage DrawOk(bool bPressed) {
  const int w = 60, h = 30;
  CPixelImage img(w, h);
  art::CArtCanvas canvas(img);
  const RectF plate{1.5, 1.5, w - 1.5, h - 2.5};
  buttonart::DrawPlate(canvas, plate, 7, Rgb(0xE8, 0xB8, 0x48), bPressed, palette::kPage);
  const Rect rc = ToRect(buttonart::FaceOf(plate, bPressed));
  textart::DrawShadowed(canvas, rc, "OK", ArialBoldFont(19), Rgb(0x4A, 0x26, 0x08), 0xFFFFFF, 1, 1, 0.45);
  return img;
}

CPixelImage DrawDownloadSite(bool bPressed) {
  const int n = 50;
  CPixelImage img(n, n);
  art::CArtCanvas canvas(img);
  const RectF plate{1.5, 1.5, n - 1.5, n - 2.5};
  buttonart::DrawPlate(canvas, plate, 8, Rgb(0x4C, 0x9C, 0xE0), bPressed, palette::kPage);
  const Rect rc = ToRect(buttonart::FaceOf(plate, bPressed));
  // The two words share the face, one above the other, and their boxes overlap by two pixels
  // around the middle. A face from 1 to 48 gives mid = 24, hence boxes of 3 to 25 and 23 to 46.
  const int mid = (rc.top + rc.bottom) / 2;
  textart::DrawShadowed(canvas, {rc.left, rc.top + 2, rc.right, mid + 1}, u8"下载", SongFont(16, 700), 0xFFFFFF,
                        Rgb(0x0C, 0x30, 0x60), 1, 1, 0.8);
  textart::DrawShadowed(canvas, {rc.left, mid - 1, rc.right, rc.bottom - 2}, u8"站点", SongFont(16, 700), 0xFFFFFF,
                        Rgb(0x0C, 0x30, 0x60), 1, 1, 0.8);
  return img;
}

}  // namespace settingsart
