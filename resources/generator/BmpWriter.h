#pragma once
// Writes pictures as Windows BMP files, the form the resources keep them in.
#include <cstdint>
#include <vector>

#include "../../platform/gfx/CPixelImage.h"

namespace bmpwriter {

// A 24-bit bottom-up BMP with its 14-byte file header.
std::vector<std::uint8_t> Encode24(const CPixelImage& img);
// A 4-bit BMP whose colour table holds the picture's own colours (at most 16;
// the table is padded to 16). Returns an empty vector when the picture has
// more than 16 colours.
std::vector<std::uint8_t> Encode4(const CPixelImage& img);

}  // namespace bmpwriter
