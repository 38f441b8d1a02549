/*
 * Turns a picture into the bytes of a BMP file, either 24-bit or 4-bit with a 16-entry colour
 * table. The encoder works out the size of the pixel data first, because Headers writes it ahead
 * of the pixels; then it appends the colour table, if any, and the rows. Rows go out bottom first,
 * which is what a positive height in the header means, and each is padded to a multiple of four
 * bytes.
 */
#include "BmpWriter.h"

#include <algorithm>
#include <map>

namespace bmpwriter {

namespace {

// Low byte first, as BMP requires, whatever the machine's own order: 0x1234 goes out as 34 12.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// File header and 40-byte information header.
std::vector<std::uint8_t> Headers(const CPixelImage& img, int nBits, int nColors, std::size_t nBitsSize) {
  // Where the pixels start: both headers plus four bytes per colour, so 54 for 24-bit files and 54
  // + 64 = 118 for 4-bit ones.
  const std::uint32_t nOffset = 14 + 40 + 4 * static_cast<std::uint32_t>(nColors);
  std::vector<std::uint8_t> out;
  out.reserve(nOffset + nBitsSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(nOffset + nBitsSize));
  Put32(out, 0);
  Put32(out, nOffset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(img.Width()));
  Put32(out, static_cast<std::uint32_t>(img.Height()));
  // The plane count, which is 1 in a BMP.
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(nBits));
  Put32(out, 0);  // BI_RGB
  Put32(out, static_cast<std::uint32_t>(nBitsSize));
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, static_cast<std::uint32_t>(nColors));
  Put32(out, 0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> Encode24(const CPixelImage& img) {
  // Rounds the row up to four bytes: a width of 5 needs 15 bytes and takes 16.
  const std::size_t nStride = (static_cast<std::size_t>(img.Width()) * 3 + 3) & ~static_cast<std::size_t>(3);
  std::vector<std::uint8_t> out = Headers(img, 24, 0, nStride * img.Height());
  for (int y = img.Height() - 1; y >= 0; --y) {
    const std::size_t nStart = out.size();
    for (int x = 0; x < img.Width(); ++x) {
      const Color c = img.GetPixel(x, y);
      out.push_back(static_cast<std::uint8_t>(BlueOf(c)));
      out.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      out.push_back(static_cast<std::uint8_t>(RedOf(c)));
    }
    // Padding is counted from the row's own start, since the 54 header bytes are not themselves a
    // multiple of four.
    out.resize(nStart + nStride, 0);
  }
  return out;
}

std::vector<std::uint8_t> Encode4(const CPixelImage& img) {
  // The map orders colours by value, so the numbering depends only on which colours occur, not on
  // where. The zeros are replaced by table indexes below.
  std::map<Color, int> palette;
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) palette.emplace(img.GetPixel(x, y), 0);
  }
  if (palette.size() > 16) return {};
  int nIndex = 0;
  for (auto& entry : palette) entry.second = nIndex++;

  // Two pixels share a byte, with an odd last one taking a byte alone: a width of 9 needs 5 bytes
  // and takes 8.
  const std::size_t nStride = ((static_cast<std::size_t>(img.Width()) + 1) / 2 + 3) & ~static_cast<std::size_t>(3);
  std::vector<std::uint8_t> out = Headers(img, 4, 16, nStride * img.Height());
  // Entries beyond the picture's own colours stay 0.
  std::vector<Color> arrTable(16, 0);
  for (const auto& [c, i] : palette) arrTable[static_cast<std::size_t>(i)] = c;
  for (Color c : arrTable) {
    out.push_back(static_cast<std::uint8_t>(BlueOf(c)));
    out.push_back(static_cast<std::uint8_t>(GreenOf(c)));
    out.push_back(static_cast<std::uint8_t>(RedOf(c)));
    out.push_back(0);
  }
  for (int y = img.Height() - 1; y >= 0; --y) {
    const std::size_t nStart = out.size();
    for (int x = 0; x < img.Width(); x += 2) {
      // The left pixel goes in the high half of the byte. The lookups add nothing to the map, as
      // each pixel's colour was collected above.
      const int hi = palette[img.GetPixel(x, y)];
      const int lo = x + 1 < img.Width() ? palette[img.GetPixel(x + 1, y)] : 0;
      out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
    }
    out.resize(nStart + nStride, 0);
  }
  return out;
}

}  // namespace bmpwriter
