#pragma once
// Pictures of our own for private-use characters that no font has: the Wubi
// radicals of the GBK user-defined area. Each is drawn on a 16 x 16 grid of
// '#' (ink) and '.' (paper) and scaled to the font's Chinese cell.
#include <cstddef>

struct PrivateGlyph {
  char32_t m_code = 0;
  const char* m_arrRows[16] = {};  // 16 rows of 16 characters
  const char8_t* m_szName = nullptr;  // UTF-8, for text outside the program: "龶", "革字底"
};

// The table itself lives in PrivateGlyphsData.cpp.
namespace privateglyphs {
extern const PrivateGlyph kGlyphs[];
extern const std::size_t kGlyphCount;
}  // namespace privateglyphs

// The picture for code, or nullptr when the table has none.
const PrivateGlyph* FindPrivateGlyph(char32_t code);
