#pragma once
// Backgrounds of the lists and panels, the list highlight, the start button
// and the game's water block.
#include "../../platform/gfx/CPixelImage.h"

namespace panelart {

// The XOR value of the list highlight over the list backgrounds (whose
// channels stay in one 32-step band each: red and green 0x20-0x3F, blue
// 0x60-0x7F), giving a gold bar with blue text.
constexpr Color kListHighlight = Rgb(0xC0, 0x80, 0x40);

CPixelImage DrawLessonListBackground();  // 133, 115 x 445
CPixelImage DrawPanelBackground();       // 390, 140 x 160
CPixelImage DrawListHighlight();         // 372, 110 x 20, 16 colours
CPixelImage DrawStartButton(bool bPressed);  // 361 / 362, 70 x 70
CPixelImage DrawWaterBlock();            // 373, 200 x 40

}  // namespace panelart
