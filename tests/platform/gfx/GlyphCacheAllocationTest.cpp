// Text already drawn is drawn again without an allocation, at scale 1 and
// 2, and with the glyph cache full: a hit only moves its glyph to the front.
// Its own executable, as it counts every allocation.
#include <gtest/gtest.h>

#include <string>

#include "../../support/CountingNew.h"

#include "CFreeTypeFontEngine.h"
#include "CGbk.h"
#include "CPainter.h"

namespace {

TEST(GlyphCacheAllocation, TextDrawnBeforeIsDrawnAgainWithoutAnAllocation) {
  const std::string strLine = gbk::Text(u8"五笔字型输入法 练习 typing 100% 经照国");
  for (const int nQuarters : {4, 8}) {
    const PixelScale scale = PixelScale::FromQuarters(nQuarters);
    CFontEngine::Instance().SetScreenScale(scale);
    CPixelImage img = CPixelImage::ForLayout(640, 120, scale);
    CPainter dc(img);
    if (scale.IsOne()) {
      // Full: every typing size of the first 300 characters of GBK's first level.
      for (int h = 19; h <= 41; ++h)
        for (unsigned nTrail = 0xA1; nTrail <= 0xFE; ++nTrail)
          for (unsigned nLead = 0xB0; nLead <= 0xB3; ++nLead)
            dc.TextOut(0, 0, std::string{char(nLead), char(nTrail)}, SongFont(h), 0xFFFFFF);
      const auto& engine = static_cast<const CFreeTypeFontEngine&>(CFontEngine::Instance());
      ASSERT_GT(engine.CachedGlyphBytes(), CFreeTypeFontEngine::kDefaultCacheBytes * 9 / 10);
    }
    dc.TextOut(0, 50, strLine, TimesFont(19), 0xFFFFFF);
    dc.TextOut(0, 0, strLine, SongFont(41), 0xFFFFFF);
    const long nBefore = g_nAllocations.load();
    for (int n = 0; n < 100; ++n) {
      dc.TextOut(0, 0, strLine, SongFont(41), 0xFFFFFF);
      dc.TextOut(0, 50, strLine, TimesFont(19), 0xFFFFFF);
    }
    EXPECT_EQ(g_nAllocations.load() - nBefore, 0) << "scale " << scale.Value();
  }
}

}  // namespace
