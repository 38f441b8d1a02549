#pragma once
// Pictures of the shell: menu items and their inversion, the caption's boxes
// and icon, the splash, the welcome background and the about picture.
#include "../../platform/gfx/CPixelImage.h"

namespace shellart {

// The menu inversion XORs with white: a true inversion, so the blue tab
// turns a warm khaki, its white text black, and every anti-aliased pixel in
// between lands in between (XOR with other values flashes fringes of a
// third colour around the letters).
constexpr Color kMenuInversion = 0xFFFFFF;

CPixelImage DrawMenuItemEnglish();  // 348, 290 x 92
CPixelImage DrawMenuItemWubi();     // 305, 139 x 38
CPixelImage DrawMenuInversion();    // 374, 40 x 100
CPixelImage DrawCaptionBoxes();     // 300, 37 x 16
CPixelImage DrawSplash();           // 357, 496 x 160
CPixelImage DrawWelcome();          // 296, 640 x 480
CPixelImage DrawAbout();            // 297, 96 x 96

// The application icon at nSize x nSize, and its AND mask (white where the
// icon is transparent). The picture is black wherever the mask is white, so
// AND-then-XOR drawing shows the background there.
CPixelImage DrawIcon(int nSize);
CPixelImage DrawIconMask(int nSize);
// The caption icon file's picture: an 18 x 18 mask on the left, the icon on the right.
CPixelImage DrawCaptionIconFile();

}  // namespace shellart
