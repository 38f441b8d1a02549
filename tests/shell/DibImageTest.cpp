// The caption icon file: mask ANDed, icon XORed, and nothing at all for a
// file that cannot serve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "CDibImage.h"
#include "platform/gfx/CImageCodec.h"

namespace {

namespace fs = std::filesystem;

// Paints small icon pictures with CDibImage and reads pixels back to see what changed. MaskedIcon
// gives a test its own directory, where WriteFile stores a picture made by IconPicture or, byte by
// byte, by EightBitIcon. DrawMaskedIconFile then takes the path and paints through a CPainter
// bound to the screen image. Background and icon colour differ from black and white, so kept,
// cleared and icon pixels cannot be confused.
constexpr Color kBackground = Rgb(0x83, 0x56, 0xBE);
constexpr Color kIconColor = Rgb(0x10, 0xA0, 0x30);

class MaskedIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("dactyra-dib-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an earlier process with the same id would otherwise hand its files to
    // this test.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Left half: mask, black in a square from (4, 4) to (14, 14), white
  // elsewhere. Right half: the icon colour in that square, black elsewhere.
  static CPixelImage IconPicture(int w = 36, int h = 18) {
    CPixelImage img(w, h, 0xFFFFFF);
    for (int y = 0; y < h; ++y) {
      // Black here leaves the background alone where the mask is white: red 0x83 AND 0xFF, XOR 0
      // is still 0x83. In the square the mask clears it and the icon fills it: 0x83 AND 0, XOR
      // 0x10 is 0x10.
      for (int x = 18; x < w; ++x) img.SetPixel(x, y, 0);
    }
    for (int y = 4; y < 14 && y < h; ++y) {
      for (int x = 4; x < 14; ++x) {
        img.SetPixel(x, y, 0);
        // The guard serves the 20 x 10 picture, where the first shifted column, 4 + 18 = 22,
        // already lies outside.
        if (x + 18 < w) img.SetPixel(x + 18, y, kIconColor);
      }
    }
    return img;
  }

  std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = (m_dir / name).string();
    // The stream is flushed and closed on return, so the caller can open the path at once.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  static bool IsUntouched(const CPixelImage& img) {
    for (int y = 0; y < img.Height(); ++y) {
      for (int x = 0; x < img.Width(); ++x) {
        if (img.GetPixel(x, y) != kBackground) return false;
      }
    }
    return true;
  }

  fs::path m_dir;
};

TEST_F(MaskedIcon, TheMaskKeepsTheBackgroundAndTheIconShowsWhereItIsBlack) {
  std::string path = WriteFile("icon_menu.bmp", imagecodec::EncodeBmp(IconPicture()));
  CPixelImage screen(40, 24, kBackground);
  CPainter dc(screen);
  CDibImage().DrawMaskedIconFile(dc, path);
  // Corner of the 19 x 19 target: the mask is white there.
  EXPECT_EQ(screen.GetPixel(1, 1), kBackground);
  // Middle of the square (source 9, 9 lands near 10, 10 when stretched).
  EXPECT_EQ(screen.GetPixel(10, 10), kIconColor);
  // Outside the target nothing changes.
  EXPECT_EQ(screen.GetPixel(0, 0), kBackground);
  EXPECT_EQ(screen.GetPixel(20, 10), kBackground);
  EXPECT_EQ(screen.GetPixel(10, 20), kBackground);
}

// An 8-bit file with a 16-entry colour table (colours-used 16) whose bits
// follow the table directly, 40 + 64 bytes after the file header, while the
// file header names another offset.
std::vector<std::uint8_t> EightBitIcon(std::uint32_t nBogusOffset) {
  std::vector<std::uint8_t> bytes;
  auto Put16 = [&](unsigned n) { bytes.push_back(n & 0xFF); bytes.push_back((n >> 8) & 0xFF); };
  auto Put32 = [&](std::uint32_t n) { Put16(n & 0xFFFF); Put16(n >> 16); };
  const int w = 36, h = 18;
  bytes.push_back('B');
  bytes.push_back('M');
  // 14 + 40 + 64 + 648 = 766 bytes. Rows of 36 one-byte pixels are already a multiple of four, so
  // they need no padding.
  Put32(14 + 40 + 64 + w * h);
  Put32(0);
  // The test passes 1078, which is 14 + 40 + 256 * 4, the place of the bits after a full colour
  // table. Here they start at 118, and 1078 is past the end of the 766-byte file.
  Put32(nBogusOffset);
  Put32(40);
  Put32(w);
  Put32(h);
  Put16(1);
  Put16(8);
  Put32(0);      // BI_RGB
  Put32(w * h);
  Put32(2835);
  Put32(2835);
  Put32(16);     // colours used
  Put32(0);
  const Color arrTable[16] = {0xFFFFFF, 0x000000, kIconColor};
  for (Color c : arrTable) {
    bytes.push_back(static_cast<std::uint8_t>(BlueOf(c)));
    bytes.push_back(static_cast<std::uint8_t>(GreenOf(c)));
    bytes.push_back(static_cast<std::uint8_t>(RedOf(c)));
    bytes.push_back(0);
  }
  for (int row = h - 1; row >= 0; --row) {  // bottom-up
    for (int x = 0; x < w; ++x) {
      // The remainder lays the same square over both halves: x = 22 gives 4, so in row 4 it takes
      // index 2, the icon colour, while x = 4 takes index 1, black in the mask.
      bool bSquare = row >= 4 && row < 14 && (x % 18) >= 4 && (x % 18) < 14;
      std::uint8_t nIndex = x < 18 ? (bSquare ? 1 : 0) : (bSquare ? 2 : 1);
      bytes.push_back(nIndex);
    }
  }
  return bytes;
}

TEST_F(MaskedIcon, AnEightBitFileIsReadByItsHeadersNotItsOffset) {
  std::string path = WriteFile("icon8.bmp", EightBitIcon(/*nBogusOffset=*/1078));
  CPixelImage screen(40, 24, kBackground);
  CPainter dc(screen);
  CDibImage().DrawMaskedIconFile(dc, path);
  EXPECT_EQ(screen.GetPixel(10, 10), kIconColor);
  EXPECT_EQ(screen.GetPixel(2, 2), kBackground);
}

TEST_F(MaskedIcon, FilesThatCannotServeDrawNothing) {
  std::vector<std::uint8_t> good = imagecodec::EncodeBmp(IconPicture());
  std::vector<std::uint8_t> notBm = good;
  notBm[0] = 'X';
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 60);
  std::vector<std::uint8_t> shortHeader(good.begin(), good.begin() + 10);
  std::vector<std::uint8_t> hugeSize = good;
  // Width field of the information header claims an enormous picture.
  hugeSize[18] = 0xFF;
  // The field is little-endian, so the four bytes read 0x7FFFFFFF, the largest signed 32-bit
  // width. It is still positive, so a test for negative sizes would not stop it.
  hugeSize[19] = 0xFF;
  hugeSize[20] = 0xFF;
  hugeSize[21] = 0x7F;
  struct Case {
    const char* m_pszWhat;
    std::string m_strPath;
  };
  const Case arrCases[] = {
      {"missing file", (m_dir / "absent.bmp").string()},
      {"not BM", WriteFile("notbm.bmp", notBm)},
      {"cut after the headers", WriteFile("truncated.bmp", truncated)},
      {"shorter than its file header", WriteFile("short.bmp", shortHeader)},
      {"empty file", WriteFile("empty.bmp", {})},
      {"impossible width", WriteFile("huge.bmp", hugeSize)},
      {"too small for both halves", WriteFile("small.bmp", imagecodec::EncodeBmp(IconPicture(20, 10)))},
  };
  for (const Case& c : arrCases) {
    CPixelImage screen(40, 24, kBackground);
    CPainter dc(screen);
    CDibImage().DrawMaskedIconFile(dc, c.m_strPath);
    EXPECT_TRUE(IsUntouched(screen)) << c.m_pszWhat;
  }
}

TEST(DibResource, AMissingResourceDrawsNothing) {
  CPixelImage screen(10, 10, kBackground);
  CPainter dc(screen);
  CDibImage().DrawResourceBitmap(-12345, dc, 0, 0, 10, 10);
  EXPECT_EQ(screen.GetPixel(5, 5), kBackground);
  // The bitmap starts with a size of its own, so a failed load that replaced or emptied it would
  // show in the width.
  CPixelImage bitmap(3, 3, 0x123456);
  EXPECT_FALSE(CDibImage().LoadResourceBitmap(-12345, bitmap));
  EXPECT_EQ(bitmap.Width(), 3);
}

}  // namespace
