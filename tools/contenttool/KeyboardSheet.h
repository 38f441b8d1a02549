#pragma once
// The radical chart as a sheet to print: A4 landscape, as a PNG of a given
// resolution or as an SVG file whose private radicals are paths.
#include <string>

namespace keyboardsheet {

constexpr int kDefaultDpi = 300;
constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 600;
constexpr double kWidthMm = 297;
constexpr double kHeightMm = 210;

// The sheet's size in pixels at nDpi.
int WidthAt(int nDpi);
int HeightAt(int nDpi);

// Draws the chart of the key table text (GBK) into target: an SVG when its
// name ends in .svg, a BMP for .bmp, otherwise a PNG. The file appears whole
// or not at all.
// False with strError set when it cannot be written.
bool Write(const std::string& target, const std::string& strKeyTable, int nDpi, std::string& strError);

}  // namespace keyboardsheet
