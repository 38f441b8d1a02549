// Every resource number the program uses resolves, with its size; numbers
// that are not there answer "not found".
#include <gtest/gtest.h>

#include <set>

#include "CResourceRegistry.h"
#include "KeyTableFixture.h"

namespace {

// Looks resources up by number and checks that the answers have the expected sizes, colour depths
// and bytes, and that a number of another kind, or of none, is refused. Pictures, key caps and the
// icon come back decoded, while FindBitmapData hands out the stored bytes through a pointer and a
// length. The expected numbers sit in kPictures and the key table, and the listing test reads both
// again, so a picture added to kPictures must be loadable and listed. The tests pass nothing to
// one another, so their order does not matter.
struct PictureSize {
  int m_nId;
  int m_nWidth;
  int m_nHeight;
};

// Sizes the screens draw the pictures at (buttons: their rectangles).
constexpr PictureSize kPictures[] = {
    {357, 496, 160}, {296, 640, 480}, {300, 37, 16},  {348, 290, 92},  {305, 139, 38},  {374, 40, 100},
    {297, 96, 96},   {361, 70, 70},   {362, 70, 70},  {133, 115, 445}, {372, 110, 20},  {390, 140, 160},
    {129, 499, 162}, {359, 351, 154}, {360, 21, 21},  {373, 200, 40},  {393, 56, 30},   {394, 56, 30},
    {395, 30, 30},   {396, 30, 30},   {397, 30, 30},  {398, 30, 30},   {399, 60, 30},   {400, 60, 30},
    {352, 50, 50},   {355, 50, 50},
};

TEST(ResourceSizes, EveryPictureResolvesWithItsSize) {
  for (const PictureSize& p : kPictures) {
    const std::optional<CPixelImage> img = resources::LoadBitmap(p.m_nId);
    ASSERT_TRUE(img.has_value()) << p.m_nId;
    EXPECT_EQ(img->Width(), p.m_nWidth) << p.m_nId;
    EXPECT_EQ(img->Height(), p.m_nHeight) << p.m_nId;
  }
}

TEST(ResourceSizes, ListHighlightIsSixteenColours) {
  const std::optional<CPixelImage> img = resources::LoadBitmap(372);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->SourceBitCount(), 4);
  const std::optional<CPixelImage> other = resources::LoadBitmap(390);
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->SourceBitCount(), 24);
}

// Square keys have 31 x 31 caps; wide keys' caps have their key's own size,
// so that a key window shows its cap 1:1 (a shared picture takes the first
// key's size and is stretched for the others).
TEST(ResourceSizes, EveryKeyCapResolvesInEveryLook) {
  // Holds the cap numbers already met, so that a shared picture is measured against the width of
  // the first key using it and not against later keys.
  std::set<int> seen;
  for (const KeyRow& k : kKeyTable) {
    const int w = k.m_nRight - k.m_nLeft, h = k.m_nBottom - k.m_nTop;
    for (int nId : {k.m_nNormal, k.m_nPressed, k.m_nWrong, k.m_nNext}) {
      // A look with number 0 has no picture of its own, and LoadBitmap(0) would fail the assertion
      // below.
      if (nId == 0) continue;
      const std::optional<CPixelImage> img = resources::LoadBitmap(nId);
      ASSERT_TRUE(img.has_value()) << k.m_szName << " " << nId;
      EXPECT_EQ(img->Height(), 31) << nId;
      if (seen.insert(nId).second) {
        EXPECT_EQ(img->Width(), w) << k.m_szName << " " << nId;
      }
      // This holds for square keys even when the picture was first met on another key.
      if (w == 31 && h == 31) {
        EXPECT_EQ(img->Width(), 31) << nId;
      }
    }
  }
  EXPECT_TRUE(resources::LoadBitmap(272).has_value()) << "the greyed Shift cap";
}

TEST(ResourceSizes, IconHasPictureAndMask) {
  const std::optional<resources::IconPicture> icon = resources::LoadIcon(128);
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->m_image.Width(), 32);
  EXPECT_EQ(icon->m_image.Height(), 32);
  EXPECT_EQ(icon->m_mask.Width(), 32);
  EXPECT_EQ(icon->m_mask.Height(), 32);
  // The shape fills the middle; the picture is black wherever the mask lets the background through.
  EXPECT_EQ(icon->m_mask.GetPixel(16, 16), 0x000000u);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Color m = icon->m_mask.GetPixel(x, y);
      // The mask has two values: black where the icon is opaque, white where the background stays.
      ASSERT_TRUE(m == 0x000000 || m == 0xFFFFFF);
      if (m == 0xFFFFFF) {
        // With AND then XOR drawing, a white mask pixel keeps the background and XOR with black
        // leaves it unchanged; another colour here would tint it.
        ASSERT_EQ(icon->m_image.GetPixel(x, y), 0x000000u) << x << "," << y;
      }
    }
  }
}

TEST(ResourceSizes, UnknownNumbersAreNotFound) {
  // The outputs start as a non-null pointer and size 7, so the first failed lookup has to reset
  // both to pass.
  const std::uint8_t* pData = reinterpret_cast<const std::uint8_t*>("x");
  std::size_t nSize = 7;
  for (int nId : {0, 1, 137, 999, -5, 65535}) {
    EXPECT_FALSE(resources::LoadBitmap(nId).has_value()) << nId;
    EXPECT_FALSE(resources::FindBitmapData(nId, pData, nSize)) << nId;
    EXPECT_EQ(pData, nullptr);
    EXPECT_EQ(nSize, 0u);
    EXPECT_FALSE(resources::FindWave(nId, pData, nSize)) << nId;
    EXPECT_TRUE(resources::LoadString(nId).empty()) << nId;
    EXPECT_EQ(resources::FindDialog(nId), nullptr) << nId;
    EXPECT_FALSE(resources::LoadIcon(nId).has_value()) << nId;
  }
  // Numbers are per kind: 384 is a sound, not a picture; 133 a picture and a dialog.
  EXPECT_FALSE(resources::LoadBitmap(384).has_value());
  EXPECT_FALSE(resources::FindWave(129, pData, nSize));
  EXPECT_TRUE(resources::LoadBitmap(133).has_value());
  EXPECT_NE(resources::FindDialog(133), nullptr);
}

TEST(ResourceSizes, StoredBitmapsAreWholeBmpFiles) {
  const std::uint8_t* pData = nullptr;
  std::size_t nSize = 0;
  ASSERT_TRUE(resources::FindBitmapData(129, pData, nSize));
  // A BMP starts with a 14-byte file header and a 40-byte info header, so 54 bytes would hold no
  // pixels.
  ASSERT_GT(nSize, 54u);
  EXPECT_EQ(pData[0], 'B');
  EXPECT_EQ(pData[1], 'M');
  // The length is little-endian: bytes 36 10 00 00 give 0x1036, or 4150. The top byte is widened
  // to unsigned first because shifting it by 24 as an int could reach the sign bit.
  const std::uint32_t nFileSize = pData[2] | (pData[3] << 8) | (pData[4] << 16) | (static_cast<std::uint32_t>(pData[5]) << 24);
  EXPECT_EQ(nFileSize, nSize);
}

TEST(ResourceSizes, ListingNamesEveryResource) {
  std::set<std::pair<resources::ResourceKind, int>> listed;
  for (const resources::ResourceInfo& r : resources::ListResources()) {
    // The kind is part of the key, so picture 133 and dialog 133 count as two entries and not as a
    // duplicate.
    EXPECT_TRUE(listed.emplace(r.m_kind, r.m_nId).second) << "listed twice: " << r.m_nId;
    // Dialogs may be listed without a note; the other kinds need one.
    EXPECT_FALSE(r.m_strNote.empty() && r.m_kind != resources::ResourceKind::kDialog) << r.m_nId;
  }
  using K = resources::ResourceKind;
  for (const PictureSize& p : kPictures) EXPECT_TRUE(listed.count({K::kBitmap, p.m_nId})) << p.m_nId;
  for (const KeyRow& k : kKeyTable) EXPECT_TRUE(listed.count({K::kBitmap, k.m_nNormal})) << k.m_nNormal;
  EXPECT_TRUE(listed.count({K::kWave, 384}));
  EXPECT_TRUE(listed.count({K::kWave, 388}));
  EXPECT_TRUE(listed.count({K::kIcon, 128}));
  for (int nId : {133, 134, 276, 301}) EXPECT_TRUE(listed.count({K::kDialog, nId})) << nId;
  EXPECT_TRUE(listed.count({K::kString, 103}));
  for (int nId = 214; nId <= 235; ++nId) EXPECT_TRUE(listed.count({K::kString, nId})) << nId;
}

}  // namespace
