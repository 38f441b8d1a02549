#pragma once
// Windows BMP reading (every header field checked against the real size of
// the data) and BMP/PNG writing for screenshots and generated pictures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CPixelImage.h"

namespace imagecodec {

// Decodes a whole BMP file (with its 14-byte file header). 1, 4, 8, 16, 24
// and 32-bit, BI_RGB and BI_BITFIELDS, bottom-up and top-down. Malformed input
// gives nullopt, never a crash.
std::optional<CPixelImage> DecodeBmp(const std::uint8_t* pData, std::size_t nSize);
// A file that is missing, unreadable, a folder, a pipe or no whole picture
// gives nullopt as well.
std::optional<CPixelImage> LoadBmpFile(const std::string& path);

// The caption icon's own layout rule: the pixel bits follow the 40-byte
// information header and 4 bytes per colour (colours-used, or 2^bits when that
// is 0) for 8 bits and less; for deeper files 4 bytes per colours-used entry,
// plus 12 mask bytes with BI_BITFIELDS. The file header's offset is not read.
// Checked as strictly as DecodeBmp.
std::optional<CPixelImage> DecodeBmpIgnoringOffset(const std::uint8_t* pData, std::size_t nSize);
std::optional<CPixelImage> LoadBmpFileIgnoringOffset(const std::string& path);

// 24-bit BMP (or 4-bit with a 16-entry palette when nBits is 4; colours not in
// the palette are matched to the nearest entry).
std::vector<std::uint8_t> EncodeBmp(const CPixelImage& img, int nBits = 24);
std::vector<std::uint8_t> EncodePng(const CPixelImage& img);
// An RGBA PNG: arrAlpha holds one opacity a pixel, top row first (empty
// gives plain RGB; a size that does not match the picture gives no file).
std::vector<std::uint8_t> EncodePngWithAlpha(const CPixelImage& img, const std::vector<std::uint8_t>& arrAlpha);
// A PNG for printing: deflated, and with its resolution (nDpi dots an
// inch; none when 0) recorded, so that it prints at its size. Empty when
// the compression fails.
std::vector<std::uint8_t> EncodePrintPng(const CPixelImage& img, int nDpi);
// Writes BMP or PNG by the file name's ending (.png, otherwise BMP).
bool SaveImageFile(const CPixelImage& img, const std::string& path);

}  // namespace imagecodec
