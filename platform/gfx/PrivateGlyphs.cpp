#include "PrivateGlyphs.h"

const PrivateGlyph* FindPrivateGlyph(char32_t code) {
  // A few dozen entries: a straight scan costs less than any index, and it runs
  // only when a glyph enters the cache.
  for (std::size_t i = 0; i < privateglyphs::kGlyphCount; ++i)
    if (privateglyphs::kGlyphs[i].m_code == code && code != 0) return &privateglyphs::kGlyphs[i];
  return nullptr;
}
