// BMP and PNG writing, for screenshots and generated pictures. The PNG is
// written with stored (uncompressed) deflate blocks, which every viewer
// reads and which cost no time; a picture for printing, large and kept, is
// deflated with zlib.
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "CImageCodec.h"

namespace imagecodec {

namespace {

// Low byte first, the order BMP fields and the lengths of stored deflate blocks use; bits above
// the sixteenth are dropped.
void Put16(std::vector<std::uint8_t>& v, unsigned x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
// High byte first, for PNG chunk fields and the checksum that ends a zlib stream. Mixing this up
// with Put32 still gives a file of the right size, but one no reader accepts.
void Put32Be(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

// The sixteen colours of the standard VGA palette, for 4-bit files whose
// picture has more than sixteen colours.
constexpr std::array<Color, 16> kVgaColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Collects the distinct colours in reading order, so a picture with few colours keeps them
// exactly. The top byte is masked off first, or equal colours could count as different ones.
std::vector<Color> SixteenColorPalette(const CPixelImage& img) {
  std::vector<Color> pal;
  for (int y = 0; y < img.Height(); ++y) {
    for (int x = 0; x < img.Width(); ++x) {
      Color c = img.GetPixel(x, y) & 0xFFFFFF;
      bool bKnown = false;
      for (Color p : pal) bKnown = bKnown || p == c;
      if (bKnown) continue;
      // Reached only by a colour not yet listed: a picture of exactly sixteen colours keeps its
      // own palette, and the seventeenth switches to the VGA one.
      if (pal.size() == 16) return {kVgaColors.begin(), kVgaColors.end()};
      pal.push_back(c);
    }
  }
  // EncodeBmp announces sixteen entries and a 64-byte table whatever the picture, so a short
  // palette is filled up with black.
  pal.resize(16, 0);
  return pal;
}

// Compares squared distances in RGB, with -1 meaning nothing measured yet. Only a strictly smaller
// distance replaces the best, so on a tie the lowest index wins and the black filler entries are
// never preferred to an equal colour before them.
unsigned NearestIndex(const std::vector<Color>& pal, Color c) {
  unsigned best = 0;
  long bestDist = -1;
  for (unsigned i = 0; i < pal.size(); ++i) {
    long dr = RedOf(c) - RedOf(pal[i]);
    long dg = GreenOf(c) - GreenOf(pal[i]);
    long db = BlueOf(c) - BlueOf(pal[i]);
    long d = dr * dr + dg * dg + db * db;
    if (bestDist < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

// The CRC-32 that PNG chunks carry, taken a byte at a time from a table built on the first call.
// The value is inverted on entry and on return, so passing an earlier result as crc continues that
// sum over further bytes.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// type must have at least four characters, as exactly four are copied. The length field counts the
// data alone, while the checksum covers type and data but not the length, which is why start is
// taken after the length is written. An empty chunk therefore takes 12 bytes.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Put32Be(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32Be(out, Crc32(out.data() + start, out.size() - start));
}

// Wraps raw in a zlib stream without compressing it. A stored block has a 16-bit length, so 70000
// bytes become blocks of 65535 and 4465.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t pos = 0;
  // The test comes last so that empty input still gets one block, of length 0 and marked final; a
  // deflate stream must have a final block.
  do {
    std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    bool bLast = pos + n == raw.size();
    z.push_back(bLast ? 1 : 0);
    Put16(z, static_cast<unsigned>(n));
    // The complement of the length follows it, and a reader checks one against the other.
    Put16(z, static_cast<unsigned>(~n & 0xFFFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes. Both sums stay below 65521, so each fits in 16 bits and
  // they can be packed into one word: the single byte 1 gives a = 2, b = 2 and 0x00020002.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32Be(z, (b << 16) | a);
  return z;
}

}  // namespace

// Any nBits other than 4 gives 24 bits a pixel.
std::vector<std::uint8_t> EncodeBmp(const CPixelImage& img, int nBits) {
  const bool b4 = nBits == 4;
  const int w = img.Width();
  const int h = img.Height();
  // Rows are rounded up to whole 32-bit units. With w = 5, 24 bits need 120 bits, which become 16
  // bytes; 4 bits need 20, which become 4 bytes.
  const std::uint32_t nStride = ((static_cast<std::uint32_t>(w) * (b4 ? 4 : 24) + 31) / 32) * 4;
  const std::uint32_t nTable = b4 ? 64 : 0;
  const std::uint32_t nOffset = 14 + 40 + nTable;
  std::vector<std::uint8_t> v;
  v.reserve(nOffset + nStride * static_cast<std::uint32_t>(h));
  v.push_back('B');
  v.push_back('M');
  Put32(v, nOffset + nStride * static_cast<std::uint32_t>(h));
  Put32(v, 0);
  Put32(v, nOffset);
  Put32(v, 40);
  Put32(v, static_cast<std::uint32_t>(w));
  // A positive height tells readers that the bottom row comes first, so it must agree with the
  // downward loop over y below.
  Put32(v, static_cast<std::uint32_t>(h));
  Put16(v, 1);
  Put16(v, b4 ? 4 : 24);
  Put32(v, 0);
  Put32(v, nStride * static_cast<std::uint32_t>(h));
  // Pixels a metre across and down, about 72 dpi.
  Put32(v, 2835);
  Put32(v, 2835);
  Put32(v, b4 ? 16 : 0);
  Put32(v, 0);
  std::vector<Color> pal;
  if (b4) {
    pal = SixteenColorPalette(img);
    for (Color c : pal) {
      v.push_back(static_cast<std::uint8_t>(BlueOf(c)));
      v.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      v.push_back(static_cast<std::uint8_t>(RedOf(c)));
      v.push_back(0);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    std::size_t rowStart = v.size();
    const Color* src = img.Row(y);
    if (b4) {
      for (int x = 0; x < w; x += 2) {
        unsigned hi = NearestIndex(pal, src[x]);
        // The left pixel takes the high four bits; an odd width leaves the last low half 0.
        unsigned lo = x + 1 < w ? NearestIndex(pal, src[x + 1]) : 0;
        v.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
      }
    } else {
      for (int x = 0; x < w; ++x) {
        v.push_back(static_cast<std::uint8_t>(BlueOf(src[x])));
        v.push_back(static_cast<std::uint8_t>(GreenOf(src[x])));
        v.push_back(static_cast<std::uint8_t>(RedOf(src[x])));
      }
    }
    // Pads the row with zeros to nStride, which the sizes in the header already count on.
    v.resize(rowStart + nStride, 0);
  }
  return v;
}

std::vector<std::uint8_t> EncodePng(const CPixelImage& img) { return EncodePngWithAlpha(img, {}); }

namespace {

// The PNG's header chunk and its filtered rows (filter none), RGB or RGBA.
std::vector<std::uint8_t> PngHeader(const CPixelImage& img, bool bAlpha) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Put32Be(ihdr, static_cast<std::uint32_t>(img.Width()));
  Put32Be(ihdr, static_cast<std::uint32_t>(img.Height()));
  // 8 bits a channel, RGB or RGBA, no interlace.
  ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(bAlpha ? 6 : 2), 0, 0, 0});
  PutChunk(out, "IHDR", ihdr);
  return out;
}

// An empty arrAlpha gives RGB, otherwise RGBA with one alpha byte a pixel, row by row. The size is
// not checked here, so the caller must do it, and must pass PngHeader the matching bAlpha. Each
// row is one filter byte plus its pixels: a 2 x 2 RGB picture gives 14 bytes.
std::vector<std::uint8_t> PngRows(const CPixelImage& img, const std::vector<std::uint8_t>& arrAlpha) {
  const bool bAlpha = !arrAlpha.empty();
  const std::size_t nChannels = bAlpha ? 4 : 3;
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(img.Height()) * (1 + nChannels * static_cast<std::size_t>(img.Width())));
  for (int y = 0; y < img.Height(); ++y) {
    raw.push_back(0);  // filter: none
    const Color* src = img.Row(y);
    for (int x = 0; x < img.Width(); ++x) {
      raw.push_back(static_cast<std::uint8_t>(RedOf(src[x])));
      raw.push_back(static_cast<std::uint8_t>(GreenOf(src[x])));
      raw.push_back(static_cast<std::uint8_t>(BlueOf(src[x])));
      if (bAlpha) raw.push_back(arrAlpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.Width()) + static_cast<std::size_t>(x)]);
    }
  }
  return raw;
}

}  // namespace

std::vector<std::uint8_t> EncodePngWithAlpha(const CPixelImage& img, const std::vector<std::uint8_t>& arrAlpha) {
  const std::size_t nPixels = static_cast<std::size_t>(img.Width()) * static_cast<std::size_t>(img.Height());
  // Alpha of the wrong size gives an empty result; PngRows indexes it by pixel and relies on this.
  if (!arrAlpha.empty() && arrAlpha.size() != nPixels) return {};
  std::vector<std::uint8_t> out = PngHeader(img, !arrAlpha.empty());
  PutChunk(out, "IDAT", StoredZlib(PngRows(img, arrAlpha)));
  PutChunk(out, "IEND", {});
  return out;
}

// The resolution chunk has to stand before IDAT. At 300 dpi it holds 11811 pixels a metre; with
// nDpi of 0 or less it is left out. An empty result means that zlib failed.
std::vector<std::uint8_t> EncodePrintPng(const CPixelImage& img, int nDpi) {
  std::vector<std::uint8_t> out = PngHeader(img, false);
  if (nDpi > 0) {
    // Pixels a metre, the same both ways; unit 1 is the metre.
    const auto nPerMetre = static_cast<std::uint32_t>(std::lround(nDpi / 0.0254));
    std::vector<std::uint8_t> phys;
    Put32Be(phys, nPerMetre);
    Put32Be(phys, nPerMetre);
    phys.push_back(1);
    PutChunk(out, "pHYs", phys);
  }
  const std::vector<std::uint8_t> raw = PngRows(img, {});
  // nPacked goes in as the room available, the most zlib can need for this input, and comes back
  // as the bytes really written; the buffer is cut to that before it becomes a chunk.
  uLongf nPacked = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(nPacked);
  if (compress2(packed.data(), &nPacked, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(nPacked);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool SaveImageFile(const CPixelImage& img, const std::string& path) {
  // Only these two spellings choose PNG; any other ending, .Png included, is written as BMP.
  bool bPng = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".png") == 0 ||
                                   path.compare(path.size() - 4, 4, ".PNG") == 0);
  std::vector<std::uint8_t> data = bPng ? EncodePng(img) : EncodeBmp(img);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // fclose writes out what is still buffered, so a full disk may show only here. It stands before
  // && so that the file is closed even after a short write.
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

}  // namespace imagecodec
