// The generator's writers: BMP files the codec reads back exactly (odd
// widths, the 16-colour form), WAVE framing, and the pack's refusal of a
// number used twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BmpWriter.h"
#include "CImageCodec.h"
#include "CResourcePack.h"
#include "WaveSynth.h"

namespace {

// Runs small generated pictures, samples and packs through the writers and checks the output. BMP
// bytes go from encoder to decoder in memory and are compared pixel by pixel with the source; wave
// bytes are checked at fixed offsets; packs are filled, then asked for their validity or written
// to a temporary directory and inspected.
CPixelImage Pattern(int w, int h, int nColours) {
  CPixelImage img(w, h);
  for (int y = 0; y < h; ++y) {
    // The remainder is taken before the multiplication, so with nColours 4 the pixel (1, 0) gives
    // 37 % 4 = 1 and red 16.
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, Rgb((x * 37 + y * 11) % nColours * 16, y * 3, 0x40));
  }
  return img;
}

void ExpectSame(const CPixelImage& a, const CPixelImage& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
  }
}

TEST(Generator, BmpRoundTripsAtAwkwardWidths) {
  // BMP rows are padded to four bytes, and each of these widths needs padding: 1 pixel is 3 bytes
  // plus 1, 110 pixels are 330 plus 2.
  for (int w : {1, 2, 3, 5, 31, 110}) {
    const CPixelImage img = Pattern(w, 3, 1000);
    const std::vector<std::uint8_t> bytes = bmpwriter::Encode24(img);
    const std::optional<CPixelImage> back = imagecodec::DecodeBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(back.has_value()) << w;
    ExpectSame(img, *back);
  }
}

TEST(Generator, SixteenColourBmpKeepsItsColours) {
  for (int w : {1, 3, 7, 110}) {
    CPixelImage img(w, 4);
    for (int y = 0; y < 4; ++y) {
      // Four reds times four blues give at most 16 colours, just what a 4-bit palette holds; width
      // 7 already uses all of them.
      for (int x = 0; x < w; ++x) img.SetPixel(x, y, Rgb((x + y) % 4 * 60, 0x20, 0x10 * (y % 4)));
    }
    const std::vector<std::uint8_t> bytes = bmpwriter::Encode4(img);
    const std::optional<CPixelImage> back = imagecodec::DecodeBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(back.has_value()) << w;
    EXPECT_EQ(back->SourceBitCount(), 4);
    ExpectSame(img, *back);
  }
  EXPECT_TRUE(bmpwriter::Encode4(Pattern(40, 4, 17 * 16)).empty()) << "more than 16 colours";
}

TEST(Generator, WaveFraming) {
  const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768};
  const std::vector<std::uint8_t> wave = wavesynth::EncodeWave(samples, 8000);
  ASSERT_EQ(wave.size(), 44u + 10u);
  EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
  // Samples are little-endian after the 44-byte header: 32767 is the fourth, at offset 6, stored
  // as FF 7F, and -32768 follows as 00 80.
  EXPECT_EQ(wave[44 + 6], 0xFF);
  EXPECT_EQ(wave[44 + 7], 0x7F);
  EXPECT_EQ(wave[44 + 8], 0x00);
  EXPECT_EQ(wave[44 + 9], 0x80);
}

TEST(Generator, PackRefusesANumberUsedTwiceWithinAKind) {
  CResourcePack pack;
  pack.AddBitmap(10, Pattern(2, 2, 4), "a");
  pack.AddWave(10, wavesynth::EncodeWave({0, 0}), 1, "same number, other kind");
  EXPECT_TRUE(pack.IsValid());
  pack.AddBitmap(10, Pattern(2, 2, 4), "again");
  EXPECT_FALSE(pack.IsValid());
}

TEST(Generator, PackWritesDataAndASortedDirectory) {
  CResourcePack pack;
  // Added with the higher number first, so insertion order alone would fail the check below.
  pack.AddBitmap(20, Pattern(3, 3, 4), "second");
  pack.AddBitmap(5, Pattern(3, 3, 4), "first");
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("dactyra_pack_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(pack.WriteData((dir / "data.bin").string()));
  ASSERT_TRUE(pack.WriteIndex((dir / "index.cpp").string()));
  std::ifstream in(dir / "index.cpp");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t first = text.find("\"first\""), second = text.find("\"second\"");
  // Both names must be found before comparing: npos is the largest value, so a missing "second"
  // would otherwise pass as coming later.
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_GE(std::filesystem::file_size(dir / "data.bin"), 2 * 54u);
  std::filesystem::remove_all(dir);
}

}  // namespace
