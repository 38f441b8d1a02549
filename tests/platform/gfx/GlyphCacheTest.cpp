// The font engine's glyph cache: bounded in bytes (by the screen's scale),
// the glyphs looked up last kept, and a glyph rendered again after it was
// dropped the same as before.
#include <gtest/gtest.h>

#include <vector>

#include "CFreeTypeFontEngine.h"
#include "CGbk.h"
#include "PrivateGlyphs.h"

namespace {

// n common Chinese characters (GBK level 1, from 啊 on).
std::vector<char32_t> Hanzi(int n) {
  std::vector<char32_t> arr;
  for (unsigned nLead = 0xB0; nLead <= 0xD7 && static_cast<int>(arr.size()) < n; ++nLead)
    for (unsigned nTrail = 0xA1; nTrail <= 0xFE && static_cast<int>(arr.size()) < n; ++nTrail)
      arr.push_back(gbk::DecodeChar(nLead, nTrail));
  return arr;
}

// Every typing size the settings offer, each through the same characters,
// as a learner trying them all would.
void PassThroughSizes(CFreeTypeFontEngine& e, const std::vector<char32_t>& arrChars, int nFrom = 19, int nTo = 41,
                      int nStep = 1) {
  for (int h = nFrom; h <= nTo; h += nStep)
    for (const char32_t ch : arrChars) e.GetGlyph(SongFont(h), ch);
}

bool SameGlyph(const CGlyph& a, const CGlyph& b) {
  return a.m_nAdvance == b.m_nAdvance && a.m_nLeft == b.m_nLeft && a.m_nTop == b.m_nTop &&
         a.m_nWidth == b.m_nWidth && a.m_nHeight == b.m_nHeight && a.m_arrCoverage == b.m_arrCoverage;
}

TEST(GlyphCache, StaysWithinItsBytesThroughEverySizeWithFourTimesTheRoomAtScaleTwo) {
  const std::vector<char32_t> arrChars = Hanzi(300);
  constexpr std::size_t kBytes = CFreeTypeFontEngine::kDefaultCacheBytes;
  CFreeTypeFontEngine e;
  PassThroughSizes(e, arrChars);
  ASSERT_LT(e.CachedGlyphCount(), 23 * arrChars.size()) << "the sizes must overfill the cache";
  EXPECT_LE(e.CachedGlyphBytes(), kBytes);
  EXPECT_GT(e.CachedGlyphBytes(), kBytes * 9 / 10) << "the room is used";
  // The size used last is there whole.
  const std::size_t nCount = e.CachedGlyphCount();
  for (const char32_t ch : arrChars) e.GetGlyph(SongFont(41), ch);
  EXPECT_EQ(e.CachedGlyphCount(), nCount);

  // At scale 2 a glyph has four times the pixels, and the cache the room.
  e.SetScreenScale(PixelScale::FromQuarters(8));
  PassThroughSizes(e, arrChars, 38, 82, 2);
  EXPECT_LE(e.CachedGlyphBytes(), 4 * kBytes);
  EXPECT_GT(e.CachedGlyphBytes(), 3 * kBytes);
  // Back at 1 the bound is 1's again.
  e.SetScreenScale(PixelScale::FromQuarters(4));
  PassThroughSizes(e, arrChars, 19, 30);
  EXPECT_LE(e.CachedGlyphBytes(), kBytes);
}

TEST(GlyphCache, AGlyphDroppedAndRenderedAgainIsTheSame) {
  const std::vector<char32_t> arrChars = Hanzi(200);
  CFreeTypeFontEngine unbounded({}, std::size_t(-1));
  CFreeTypeFontEngine e({}, 256u << 10);
  // Chinese, Latin, a private radical and a box: every way a glyph is made.
  const std::vector<std::pair<CTextFont, char32_t>> arrSamples = {
      {SongFont(30), U'经'}, {TimesFont(41), U'g'}, {ArialBoldFont(24), U'7'}, {SongFont(30), privateglyphs::kGlyphs[0].m_code},
      {SongFont(24), 0xE4C5}, {SongFont(16, 700), U'W'}, {SongFont(20), U'\t'}};
  std::vector<CGlyph> arrFirst;
  for (const auto& [font, ch] : arrSamples) arrFirst.push_back(e.GetGlyph(font, ch));
  const std::size_t nBefore = e.CachedGlyphCount();
  PassThroughSizes(e, arrChars);
  ASSERT_LT(e.CachedGlyphCount(), nBefore + 23 * arrChars.size()) << "glyphs were dropped";
  for (std::size_t n = 0; n < arrSamples.size(); ++n) {
    const auto& [font, ch] = arrSamples[n];
    EXPECT_TRUE(SameGlyph(e.GetGlyph(font, ch), arrFirst[n])) << n;
    EXPECT_TRUE(SameGlyph(unbounded.GetGlyph(font, ch), arrFirst[n])) << n;
  }
}

TEST(GlyphCache, TheGlyphsOfTheLastLookupsStayEvenWithNoRoomAtAll) {
  // A painter holds the glyph of the layout's size while it asks for the
  // one at the screen's: what was handed out lately is never dropped.
  CFreeTypeFontEngine e({}, 0);
  const std::vector<char32_t> arrChars = Hanzi(3000);
  const CGlyph& first = e.GetGlyph(SongFont(40), arrChars[0]);
  const CGlyph copy = first;
  for (std::size_t n = 1; n < CFreeTypeFontEngine::kKeptLookups; ++n) e.GetGlyph(SongFont(40), arrChars[n]);
  EXPECT_TRUE(SameGlyph(first, copy));  // still there, and the sanitizer build sees no use after free
  EXPECT_EQ(e.CachedGlyphCount(), CFreeTypeFontEngine::kKeptLookups);
  // A hit counts as a lookup too: the glyph looked up again stays.
  for (std::size_t n = CFreeTypeFontEngine::kKeptLookups; n < arrChars.size(); ++n) {
    if (n % 512 == 0) e.GetGlyph(SongFont(40), arrChars[0]);
    e.GetGlyph(SongFont(40), arrChars[n]);
  }
  EXPECT_TRUE(SameGlyph(first, copy));
  EXPECT_LE(e.CachedGlyphCount(), CFreeTypeFontEngine::kKeptLookups);
}

}  // namespace
