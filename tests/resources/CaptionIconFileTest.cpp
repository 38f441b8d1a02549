// "icon_menu.bmp" as the build writes it into the run directory: a 24-bit
// 36 x 18 picture, the AND mask on the left and the icon on the right.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "CImageCodec.h"

namespace {

TEST(CaptionIconFile, IsAMaskAndIconPair) {
  std::ifstream in(DACTYRA_CAPTION_ICON_FILE, std::ios::binary);
  ASSERT_TRUE(in) << DACTYRA_CAPTION_ICON_FILE;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes[28] | (bytes[29] << 8), 24) << "bit count";
  const std::optional<CPixelImage> img = imagecodec::DecodeBmpIgnoringOffset(bytes.data(), bytes.size());
  ASSERT_TRUE(img.has_value());
  ASSERT_EQ(img->Width(), 36);
  ASSERT_EQ(img->Height(), 18);
  int nShown = 0;
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 18; ++x) {
      const Color mask = img->GetPixel(x, y);
      ASSERT_TRUE(mask == 0x000000 || mask == 0xFFFFFF) << x << "," << y;
      // Where the caption shows through, the icon half is black, so XOR keeps it.
      if (mask == 0xFFFFFF) {
        ASSERT_EQ(img->GetPixel(x + 18, y), 0x000000u) << x << "," << y;
      }
      nShown += mask == 0x000000;
    }
  }
  EXPECT_GT(nShown, 18 * 18 / 2);
}

}  // namespace
