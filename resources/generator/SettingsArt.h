#pragma once
// Controls of the settings page: the sound switches, the arrow buttons, the
// OK button and the download-site button.
#include "../../platform/gfx/CPixelImage.h"

namespace settingsart {

CPixelImage DrawSwitch(bool bOn);                  // 394 on, 393 off, 56 x 30
CPixelImage DrawArrow(bool bUp, bool bPressed);    // 395-398, 30 x 30
CPixelImage DrawOk(bool bPressed);                 // 399 / 400, 60 x 30
CPixelImage DrawDownloadSite(bool bPressed);       // 352 / 355, 50 x 50

}  // namespace settingsart
