/*
 * Paints a button plate in layers, so the order of the calls matters: page colour, shadow, dark
 * rim, shaded face, then an inner shade when pressed or a gloss and thin outline when not. FaceOf
 * gives the face's rectangle to DrawPlate and to callers placing legends, so both shift together.
 */
#include "ButtonArt.h"

#include "Palette.h"

namespace buttonart {

art::RectF FaceOf(const art::RectF& rc, bool bPressed) {
  const double dy = bPressed ? 1.0 : 0.0;
  // The face keeps its size and moves down one pixel: in a plate from 0 to 30 it spans 2 to 27, or
  // 3 to 28 when pressed, still inside the rim.
  return {rc.left + 2, rc.top + 2 + dy, rc.right - 2, rc.bottom - 3 + dy};
}

void DrawPlate(art::CArtCanvas& canvas, const art::RectF& rc, double dRadius, Color base, bool bPressed,
               Color background) {
  canvas.FillAll(art::Solid(background));
  if (!bPressed) canvas.Shadow(art::RoundRect(rc, dRadius), 0.6, 1.2, 2.2, palette::kNight, 0.55);
  const Color rim = art::Scale(base, 0.45);
  canvas.Fill(art::RoundRect(rc, dRadius), art::Solid(rim));
  const art::RectF face = FaceOf(rc, bPressed);
  // Unpressed, the face runs from light to dark; pressed, from darker to lighter, which makes it
  // look sunken.
  const Color top = bPressed ? art::Scale(base, 0.78) : art::Mix(base, 0xFFFFFF, 0.32);
  const Color bottom = bPressed ? art::Scale(base, 0.95) : art::Scale(base, 0.82);
  canvas.Fill(art::RoundRect(face, dRadius - 1), art::VerticalGradient(face.top, top, face.bottom, bottom));
  if (bPressed) {
    canvas.InnerGlow(art::RoundRect(face, dRadius - 1), 3.0, palette::kNight, 0.45);
  } else {
    // The gloss: a soft light band over the upper half.
    const art::RectF gloss{face.left + 1, face.top + 0.5, face.right - 1, face.top + face.Height() * 0.48};
    canvas.Fill(art::RoundRect(gloss, dRadius - 1.5), art::VerticalGradient(gloss.top, 0xFFFFFF, gloss.bottom, base),
                0.35);
    canvas.Stroke(art::RoundRect(face, dRadius - 1), 0.8, art::Mix(base, 0xFFFFFF, 0.55), 0.35);
  }
}

}  // namespace buttonart
