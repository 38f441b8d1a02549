#pragma once
// The two hands resting on the home row, and the marker put on a fingertip.
#include "../../platform/gfx/CPixelImage.h"
#include "../../platform/gfx/Geometry.h"

namespace handsart {

constexpr int kWidth = 351;
constexpr int kHeight = 154;
// The finger view shows the picture stretched to this size.
constexpr int kShownWidth = 354;
constexpr int kShownHeight = 163;

// Marker positions of the ten finger classes (left little to right little),
// in the finger view's client pixels: the marker's top-left corner.
constexpr Point kMarkerPositions[10] = {{6, 76},   {34, 30},  {62, 16},  {99, 24},  {151, 100},
                                        {193, 108}, {247, 31}, {279, 21}, {309, 30}, {334, 69}};
constexpr int kMarkerSize = 21;

CPixelImage DrawHands();
CPixelImage DrawMarker();

}  // namespace handsart
