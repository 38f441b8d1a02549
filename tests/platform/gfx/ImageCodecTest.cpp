/*
 * Checks the image codec from both ends: hand-built BMP bytes go through the decoder, and images
 * go through the encoders and come back as pixels, chunks or inflated rows. The decoding tests
 * describe a bitmap in a small spec, serialise it, and either compare pixels or expect an empty
 * optional after one field is spoilt. The PNG tests have no decoder to call, so two helpers walk
 * the chunk list and unpack stored deflate blocks themselves. Those unpacked rows then serve as
 * the reference for the compressed print form. The tests share no state, except that one writes to
 * a temporary directory of its own.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "CImageCodec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as BMP fields are stored: 0x1234 becomes 34 12. Bits above the
// sixteenth are dropped.
void Put16(Bytes& v, unsigned x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
// Low half first, so a colour 0x00RRGGBB lands in the file as blue, green, red, zero, which is the
// byte order of a BMP palette entry.
void Put32(Bytes& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

// A BMP built field by field, so a test can spoil any one of them.
struct BmpSpec {
  std::int32_t width = 2;
  // A negative height means the rows are stored top-down; a positive one, bottom-up.
  std::int32_t height = 2;
  unsigned bits = 24;
  std::uint32_t compression = 0;
  // Zero stands for the full palette of the depth, such as 2 entries at 1 bit or 256 at 8 bits.
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  std::vector<std::uint32_t> masks;    // written after the header when given
  Bytes bits_;                         // rows as stored
  std::int64_t offsetAdjust = 0;       // added to the true offset
};

// Lays out a 14-byte file header, a 40-byte info header, the masks, the palette and then the rows.
// Nothing is checked or padded here: the caller supplies rows already padded to 4 bytes. Counted
// from the start of the file, the width is at 18, the height at 22, the bit count at 28, the
// compression at 30 and the colours used at 46.
Bytes BuildBmp(const BmpSpec& s) {
  Bytes v = {'B', 'M'};
  std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(s.masks.size() + s.palette.size());
  Put32(v, offset + static_cast<std::uint32_t>(s.bits_.size()));
  Put32(v, 0);
  // Only this field takes the adjustment; the file size above keeps the true offset. The sum is
  // made in 64 bits, so a negative adjustment works: 54 - 30 is stored as 24.
  Put32(v, static_cast<std::uint32_t>(offset + s.offsetAdjust));
  Put32(v, 40);
  Put32(v, static_cast<std::uint32_t>(s.width));
  Put32(v, static_cast<std::uint32_t>(s.height));
  Put16(v, 1);
  Put16(v, s.bits);
  Put32(v, s.compression);
  Put32(v, static_cast<std::uint32_t>(s.bits_.size()));
  Put32(v, 0);
  Put32(v, 0);
  Put32(v, s.colorsUsed);
  Put32(v, 0);
  for (auto m : s.masks) Put32(v, m);
  for (auto c : s.palette) Put32(v, c);
  v.insert(v.end(), s.bits_.begin(), s.bits_.end());
  return v;
}

std::optional<CPixelImage> Decode(const Bytes& b) { return imagecodec::DecodeBmp(b.data(), b.size()); }

// Expected pixels are listed from the top row down, whatever order the file stores them in. The
// height is checked through the product with the width, so the list must hold whole rows.
void ExpectPixels(const std::optional<CPixelImage>& img, int w, const std::vector<Color>& px) {
  ASSERT_TRUE(img.has_value());
  ASSERT_EQ(img->Width(), w);
  ASSERT_EQ(img->Height() * w, static_cast<int>(px.size()));
  for (int i = 0; i < static_cast<int>(px.size()); ++i)
    EXPECT_EQ(img->GetPixel(i % w, i / w), px[i]) << "pixel " << i;
}

TEST(Bmp, DecodesEachDepth) {
  BmpSpec one;  // 1-bit, 3x2, bottom-up: rows padded to 4 bytes
  one.bits = 1;
  one.width = 3;
  one.palette = {0x000000, 0xFFFFFF};
  // The leftmost pixel is the highest bit. The first stored row, 101, is the bottom one, so the
  // expected list starts with the second, 010.
  one.bits_ = {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0};
  ExpectPixels(Decode(BuildBmp(one)), 3, {0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF});

  BmpSpec four;  // 4-bit with 3 colours used
  four.bits = 4;
  four.width = 3;
  four.height = 1;
  four.colorsUsed = 3;
  four.palette = {0x111111, 0x222222, 0x333333};
  // The high nibble comes first: 0x21 gives indexes 2 and 1, and the third pixel takes the high
  // nibble of the next byte, 0.
  four.bits_ = {0x21, 0x00, 0, 0};
  ExpectPixels(Decode(BuildBmp(four)), 3, {0x333333, 0x222222, 0x111111});

  BmpSpec eight;  // 8-bit top-down; index 7 is past the 2 used colours -> black
  eight.bits = 8;
  eight.height = -2;
  eight.colorsUsed = 2;
  eight.palette = {0xABCDEF, 0x123456};
  eight.bits_ = {1, 0, 0, 0, 0, 7, 0, 0};
  ExpectPixels(Decode(BuildBmp(eight)), 2, {0x123456, 0xABCDEF, 0xABCDEF, 0});

  BmpSpec rgb24;
  // Each row has 6 bytes of pixels and 2 of padding. The second stored row is the top one, and its
  // first pixel 0A 0B 0C reads as blue, green, red: 0x0C0B0A.
  rgb24.bits_ = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0, 0};
  ExpectPixels(Decode(BuildBmp(rgb24)), 2, {0x0C0B0A, 0x0F0E0D, 0x030201, 0x060504});

  BmpSpec rgb32;
  rgb32.bits = 32;
  rgb32.width = 1;
  rgb32.height = 1;
  // The fourth byte is not part of the colour: 0xFF here must leave no trace in the result.
  rgb32.bits_ = {0x10, 0x20, 0x30, 0xFF};
  ExpectPixels(Decode(BuildBmp(rgb32)), 1, {0x302010});

  BmpSpec fields;  // 32-bit bit fields with the channels swapped around
  fields.bits = 32;
  fields.width = 1;
  fields.height = 1;
  fields.compression = 3;
  // Masks come in the order red, green, blue. The stored pixel reads as 0x00302010, so red is its
  // lowest byte, 0x10, and the result is 0x102030.
  fields.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
  fields.bits_ = {0x10, 0x20, 0x30, 0x00};
  ExpectPixels(Decode(BuildBmp(fields)), 1, {0x102030});

  BmpSpec rgb565;
  rgb565.bits = 16;
  rgb565.width = 1;
  rgb565.height = 1;
  rgb565.compression = 3;
  rgb565.masks = {0xF800, 0x07E0, 0x001F};
  // The bytes read as 0xF81F. A full 5-bit channel, 31, must widen to 255 and not stop at 248.
  rgb565.bits_ = {0x1F, 0xF8, 0, 0};  // full red and blue
  ExpectPixels(Decode(BuildBmp(rgb565)), 1, {0xFF00FF});
}

TEST(Bmp, DecodesSixteenBitAndVersion4Headers) {
  BmpSpec rgb555;  // 16-bit without masks: 5-5-5
  rgb555.bits = 16;
  rgb555.width = 1;
  rgb555.height = 1;
  rgb555.bits_ = {0x00, 0x7C, 0, 0};  // full red
  ExpectPixels(Decode(BuildBmp(rgb555)), 1, {0xFF0000});

  // A 108-byte header carries its masks inside itself.
  Bytes v = {'B', 'M'};
  Put32(v, 14 + 108 + 4);
  Put32(v, 0);
  Put32(v, 14 + 108);
  Put32(v, 108);
  Put32(v, 1);
  Put32(v, 1);
  Put16(v, 1);
  Put16(v, 32);
  Put32(v, 3);
  Put32(v, 4);
  // The two resolutions, the colours used and the important colours; the masks follow at byte 40
  // of the header.
  for (int i = 0; i < 4; ++i) Put32(v, 0);
  Put32(v, 0x0000FF00);  // red
  Put32(v, 0x00FF0000);  // green
  Put32(v, 0xFF000000);  // blue
  // Fills the rest of the header with zeros, so that the pixel starts exactly at the recorded
  // offset, 122. It reads as 0x33221100, from which the masks pick 0x11, 0x22 and 0x33.
  v.resize(14 + 108, 0);
  v.insert(v.end(), {0x00, 0x11, 0x22, 0x33});
  ExpectPixels(Decode(v), 1, {0x112233});
}

TEST(Bmp, RejectsMalformedFiles) {
  BmpSpec good;
  good.bits = 8;
  good.palette.assign(256, 0x808080);
  good.bits_.assign(8, 0);
  Bytes base = BuildBmp(good);
  // The unspoilt file must decode first; otherwise the rejections below would prove nothing about
  // the field each one changes.
  ASSERT_TRUE(Decode(base).has_value());

  // Overwrites four bytes at an offset from the start of the file, where 14 is the start of the
  // info header. The value is copied in the machine's byte order, which is the file's on a
  // little-endian machine.
  auto spoil32 = [&](std::size_t at, std::uint32_t value) {
    Bytes b = base;
    std::memcpy(b.data() + at, &value, 4);
    return b;
  };
  // Some values sit on a limit: 0x80000000 has no positive counterpart in 32 bits, and a width of
  // 0x40000000 at 8 bits a pixel makes 2^33 bits a row. A count of 257 colours is one more than 8
  // bits can index, and its palette would run 4 bytes into the pixels.
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"shorter than the file header", Bytes(base.begin(), base.begin() + 10)},
      {"not BM", [&] { Bytes b = base; b[0] = 'X'; return b; }()},
      {"truncated rows", Bytes(base.begin(), base.end() - 1)},
      {"offset past the end", spoil32(10, 0x7FFFFFF0)},
      {"offset inside the header", spoil32(10, 20)},
      {"huge colour count", spoil32(14 + 32, 0xFFFFFFFF)},
      {"colour count past the data", spoil32(14 + 32, 257)},
      {"zero width", spoil32(14 + 4, 0)},
      {"negative width", spoil32(14 + 4, 0xFFFFFFFE)},
      {"zero height", spoil32(14 + 8, 0)},
      {"most negative height", spoil32(14 + 8, 0x80000000)},
      {"size that overflows", spoil32(14 + 4, 0x40000000)},
      {"huge header size", spoil32(14, 0xFFFFFFF0)},
      {"small header size", spoil32(14, 12)},
      {"bit count 7", [&] { Bytes b = base; b[14 + 14] = 7; return b; }()},
      {"run-length compression", spoil32(14 + 16, 1)},
      {"two planes", [&] { Bytes b = base; b[14 + 12] = 2; return b; }()},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.file).has_value()) << c.what;
  EXPECT_FALSE(imagecodec::DecodeBmp(nullptr, 100).has_value());
  EXPECT_FALSE(imagecodec::LoadBmpFile("/nonexistent/dir/x.bmp").has_value());

  BmpSpec noMasks;  // bit fields without masks in the file
  noMasks.bits = 32;
  noMasks.width = 1;
  noMasks.height = 1;
  noMasks.compression = 3;
  Bytes b = BuildBmp(noMasks);
  EXPECT_FALSE(Decode(b).has_value());
  BmpSpec zeroMask = noMasks;
  // All three masks are present and so is the pixel; the empty red mask alone must cause the
  // refusal.
  zeroMask.masks = {0, 0xFF00, 0xFF};
  zeroMask.bits_ = {1, 2, 3, 4};
  EXPECT_FALSE(Decode(BuildBmp(zeroMask)).has_value());
}

TEST(Bmp, IconRuleIgnoresTheFileOffset) {
  // 8-bit with 16 colours used: the bits start 40 + 64 bytes after the file header.
  BmpSpec s;
  s.bits = 8;
  s.width = 1;
  s.height = 1;
  s.colorsUsed = 16;
  s.palette.assign(16, 0);
  s.palette[5] = 0x00FF00;
  s.bits_ = {5, 0, 0, 0};
  // The true offset is 118, so the file records 1118, far past its 122 bytes. The ordinary decoder
  // must refuse that, while the other finds the bits after the 16 palette entries.
  s.offsetAdjust = 1000;  // a wrong offset
  Bytes b = BuildBmp(s);
  EXPECT_FALSE(Decode(b).has_value());
  auto img = imagecodec::DecodeBmpIgnoringOffset(b.data(), b.size());
  ExpectPixels(img, 1, {0x00FF00});
  EXPECT_EQ(img->SourceBitCount(), 8);
  EXPECT_EQ(img->SourceColorCount(), 16);

  // 24-bit with colours-used 0 reads its bits straight after the header.
  BmpSpec deep;
  deep.width = 1;
  deep.height = 1;
  deep.bits_ = {1, 2, 3, 0};
  deep.offsetAdjust = -30;
  Bytes d = BuildBmp(deep);
  ExpectPixels(imagecodec::DecodeBmpIgnoringOffset(d.data(), d.size()), 1, {0x030201});

  // The same checks apply: truncated bits fail.
  d.pop_back();
  // The byte removed was only row padding, yet the row must be there in full, padding included.
  EXPECT_FALSE(imagecodec::DecodeBmpIgnoringOffset(d.data(), d.size()).has_value());
}

TEST(Bmp, RandomMutationsNeverCrash) {
  BmpSpec s;
  s.bits = 4;
  s.width = 5;
  s.height = 3;
  s.palette.assign(16, 0x445566);
  s.bits_.assign(12, 0x12);
  const Bytes base = BuildBmp(s);
  // The fixed seed gives the same mutations on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  int nDecoded = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes b = base;
    int nFlips = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < nFlips; ++k) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
    // About one round in eight also cuts the file short, possibly down to nothing.
    if (rng() % 8 == 0) b.resize(rng() % b.size());
    auto a = imagecodec::DecodeBmp(b.data(), b.size());
    auto c = imagecodec::DecodeBmpIgnoringOffset(b.data(), b.size());
    nDecoded += a.has_value() + c.has_value();
  }
  // Some mutated files must still decode, or the loop would only have exercised the early
  // rejections.
  EXPECT_GT(nDecoded, 0);
}

TEST(ImageWrite, BmpRoundTripsAt24And4Bits) {
  // Three pixels a row leave a half-used byte at 4 bits and padding at both depths. The three
  // colours fit a 16-entry palette, so the 4-bit copy must be exact too.
  CPixelImage img(3, 2, 0x102030);
  img.SetPixel(2, 1, 0xFFFFFF);
  img.SetPixel(0, 0, 0x800000);
  Bytes b24 = imagecodec::EncodeBmp(img);
  auto back = Decode(b24);
  ASSERT_TRUE(back.has_value());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back->GetPixel(x, y), img.GetPixel(x, y));
  Bytes b4 = imagecodec::EncodeBmp(img, 4);
  auto back4 = Decode(b4);
  ASSERT_TRUE(back4.has_value());
  EXPECT_EQ(back4->SourceBitCount(), 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back4->GetPixel(x, y), img.GetPixel(x, y));
}

TEST(ImageWrite, PngHasValidStructure) {
  // A stored deflate block holds at most 65535 bytes. The rows take 300 * (1 + 900) = 270300, so
  // at least five blocks are needed.
  CPixelImage img(300, 300, 0x00FF00);  // more than one stored block
  Bytes png = imagecodec::EncodePng(img);
  ASSERT_GT(png.size(), 300u * 300u * 3u);
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  // The last chunk has no data, so its name is followed only by the 4-byte checksum.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");

  // The process id keeps test runs going on at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("gfx_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(imagecodec::SaveImageFile(img, (dir / "a.png").string()));
  EXPECT_TRUE(imagecodec::SaveImageFile(img, (dir / "a.bmp").string()));
  EXPECT_EQ(std::filesystem::file_size(dir / "a.png"), png.size());
  auto bmp = imagecodec::LoadBmpFile((dir / "a.bmp").string());
  ASSERT_TRUE(bmp.has_value());
  EXPECT_EQ(bmp->GetPixel(299, 299), 0x00FF00u);
  // Saving does not create a missing directory; it reports failure.
  EXPECT_FALSE(imagecodec::SaveImageFile(img, (dir / "no" / "such.bmp").string()));
  std::filesystem::remove_all(dir);
}

// The pixel rows of a PNG written with stored deflate blocks, read back
// the way a decoder would: the IDAT data past the zlib header, block by block.
Bytes StoredPngRows(const Bytes& png) {
  // Works only for stored blocks, with the whole zlib stream inside one IDAT chunk, since the
  // block loop runs on until it meets the last block. Checksums are not looked at.
  Bytes rows;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::size_t n = (std::size_t(png[at]) << 24) | (std::size_t(png[at + 1]) << 16) | (std::size_t(png[at + 2]) << 8) | png[at + 3];
    if (std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8) == "IDAT") {
      // Skips the chunk's length and name, 8 bytes, and the 2-byte zlib header.
      std::size_t p = at + 8 + 2;
      for (bool bLast = false; !bLast;) {
        bLast = png[p] & 1;
        // The block length is little-endian, unlike the chunk lengths of PNG. Its complement fills
        // the next two bytes, which makes the block header 5 bytes long.
        const std::size_t len = png[p + 1] | (std::size_t(png[p + 2]) << 8);
        rows.insert(rows.end(), png.begin() + static_cast<long>(p) + 5, png.begin() + static_cast<long>(p + 5 + len));
        p += 5 + len;
      }
    }
    // A chunk is its data plus 12 bytes: length, name and checksum.
    at += 12 + n;
  }
  return rows;
}

TEST(ImageWrite, PngWithAlphaIsRgbaAndRefusesAnAlphaOfTheWrongSize) {
  CPixelImage img(2, 2, 0x102030);
  img.SetPixel(1, 0, 0xA0B0C0);
  const Bytes png = imagecodec::EncodePngWithAlpha(img, {0, 255, 128, 7});
  // 33 bytes are the 8-byte signature and the 25-byte IHDR chunk, so the fixed positions read
  // below exist.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png[24], 8);  // bit depth
  EXPECT_EQ(png[25], 6);  // colour type: RGBA
  // Each row begins with its filter byte, 0. The alpha values run along the rows from the top, so
  // 255 belongs to the pixel at (1, 0).
  EXPECT_EQ(StoredPngRows(png), (Bytes{0, 0x10, 0x20, 0x30, 0, 0xA0, 0xB0, 0xC0, 255,  //
                                       0, 0x10, 0x20, 0x30, 128, 0x10, 0x20, 0x30, 7}));
  // An empty alpha means none at all and gives the plain RGB file; three values for four pixels
  // give no file.
  EXPECT_EQ(imagecodec::EncodePngWithAlpha(img, {}), imagecodec::EncodePng(img));
  EXPECT_EQ(imagecodec::EncodePng(img)[25], 2);
  EXPECT_TRUE(imagecodec::EncodePngWithAlpha(img, {1, 2, 3}).empty());
}

// The chunks of a PNG by name, in their order, with their data.
std::vector<std::pair<std::string, Bytes>> PngChunks(const Bytes& png) {
  std::vector<std::pair<std::string, Bytes>> arr;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::size_t n = (std::size_t(png[at]) << 24) | (std::size_t(png[at + 1]) << 16) | (std::size_t(png[at + 2]) << 8) | png[at + 3];
    arr.emplace_back(std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8),
                     Bytes(png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + n)));
    at += 12 + n;
  }
  return arr;
}

TEST(ImageWrite, APngForPrintingIsDeflatedAndKnowsItsResolution) {
  CPixelImage img(300, 200, 0xFFFFFF);
  // A diagonal that starts again at the top after 200 columns, so x = 250 is drawn at y = 50 and
  // the rows differ from one another.
  for (int x = 0; x < 300; ++x) img.SetPixel(x, x % 200, 0x102030);
  const Bytes png = imagecodec::EncodePrintPng(img, 300);
  const std::vector<std::pair<std::string, Bytes>> arrChunks = PngChunks(png);
  ASSERT_EQ(arrChunks.size(), 4u);
  EXPECT_EQ(arrChunks[0].first, "IHDR");
  EXPECT_EQ(arrChunks[1].first, "pHYs");
  // 300 dots an inch are 11811 a metre, both ways, in metres (unit 1).
  EXPECT_EQ(arrChunks[1].second, (Bytes{0, 0, 0x2E, 0x23, 0, 0, 0x2E, 0x23, 1}));
  EXPECT_EQ(arrChunks[2].first, "IDAT");
  EXPECT_EQ(arrChunks[3].first, "IEND");
  // Far smaller than the stored rows, and the same rows when inflated.
  const Bytes stored = StoredPngRows(imagecodec::EncodePng(img));
  // The stored rows take 200 * 901 = 180200 bytes, so the whole file must stay under 9010.
  EXPECT_LT(png.size() * 20, stored.size());
  Bytes rows(stored.size());
  // Goes in as the room in the buffer and comes out as the number of bytes inflated. Rows longer
  // than the stored ones would make the call fail instead of overrunning.
  uLongf nRows = rows.size();
  ASSERT_EQ(uncompress(rows.data(), &nRows, arrChunks[2].second.data(), arrChunks[2].second.size()), Z_OK);
  EXPECT_EQ(nRows, stored.size());
  EXPECT_EQ(rows, stored);
  // No resolution asked for, none recorded.
  EXPECT_EQ(PngChunks(imagecodec::EncodePrintPng(img, 0))[1].first, "IDAT");
}

}  // namespace
