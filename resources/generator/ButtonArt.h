#pragma once
// The one button look every image button shares: a rounded, softly lit
// plate with a glossy top, that sinks and darkens when pressed.
#include "CArtCanvas.h"

namespace buttonart {

// Fills the picture with the page colour it sits on, then draws the plate.
void DrawPlate(art::CArtCanvas& canvas, const art::RectF& rc, double dRadius, Color base, bool bPressed,
               Color background);

// The plate's face (inside its rim), where legends go; pressed plates move it down.
art::RectF FaceOf(const art::RectF& rc, bool bPressed);

}  // namespace buttonart
