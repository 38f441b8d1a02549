#pragma once
// Backgrounds of the lists and panels, the list highlight, the start button
// and the game's water block.
#include "../../platform/gfx/CPixelImage.h"

namespace panelart {

// The XOR value of the list highlight: white, a true inversion, so the dark
// blue list turns pale gold under it, the peach text dark blue, and the
// anti-aliased edges of the letters stay between the two.
constexpr Color kListHighlight = 0xFFFFFF;

CPixelImage DrawLessonListBackground();  // 133, 115 x 445
CPixelImage DrawPanelBackground();       // 390, 140 x 160
CPixelImage DrawListHighlight();         // 372, 110 x 20, 16 colours
CPixelImage DrawStartButton(bool bPressed);  // 361 / 362, 70 x 70
CPixelImage DrawWaterBlock();            // 373, 200 x 40

}  // namespace panelart
