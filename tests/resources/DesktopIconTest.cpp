// The desktop icons: transparent outside the rounded tile at every size, the
// glyph's ink on the face, and a vector form made of the same parts.
#include <gtest/gtest.h>

#include <string>

#include "IconArt.h"

namespace {

std::size_t Count(const std::string& strText, const std::string& strPart) {
  std::size_t n = 0;
  for (std::size_t at = strText.find(strPart); at != std::string::npos; at = strText.find(strPart, at + 1)) ++n;
  return n;
}

TEST(DesktopIcon, EverySizeIsATransparentCorneredTileWithTheGlyphOnItsFace) {
  for (int nSize : {16, 48, 64, 256}) {
    SCOPED_TRACE(nSize);
    const iconart::TransparentPicture icon = iconart::DrawDesktopIcon(nSize);
    ASSERT_EQ(icon.m_image.Width(), nSize);
    ASSERT_EQ(icon.m_image.Height(), nSize);
    ASSERT_EQ(icon.m_arrAlpha.size(), static_cast<std::size_t>(nSize * nSize));
    auto Alpha = [&](int x, int y) { return icon.m_arrAlpha[static_cast<std::size_t>(y * nSize + x)]; };
    const int m = nSize - 1;
    for (auto [x, y] : {std::pair{0, 0}, {m, 0}, {0, m}, {m, m}}) EXPECT_EQ(Alpha(x, y), 0) << x << "," << y;
    // The middle of each edge is inside the tile; the rounding is in the corners.
    EXPECT_GT(Alpha(nSize / 2, 0), 0);
    EXPECT_EQ(Alpha(nSize / 2, nSize / 2), 255);
    EXPECT_EQ(Alpha(1, nSize / 2), 255);
    // The glyph's long left stroke runs down the face at 0.23 of the glyph box.
    const art::RectF glyph = iconart::GlyphBox(nSize);
    const int x = static_cast<int>(glyph.left + 0.23 * glyph.Width());
    const int y = static_cast<int>(glyph.top + 0.5 * glyph.Height());
    EXPECT_EQ(icon.m_image.GetPixel(x, y), iconart::kInk);
  }
}

TEST(DesktopIcon, TheVectorFormHasTheTileTheFaceTheKeysAndEveryStroke) {
  const std::string svg = iconart::DesktopIconSvg();
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_EQ(Count(svg, "<line "), iconart::GlyphStrokes().size());
  EXPECT_EQ(Count(svg, "<rect "), 2u + 5u);
  EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>"));
  EXPECT_EQ(Count(svg, "<linearGradient "), Count(svg, "</linearGradient>"));
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  // No number is written in a form SVG does not read.
  EXPECT_EQ(svg.find("e+"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
}

}  // namespace
