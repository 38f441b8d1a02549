// Radical pictures for the private-use code points of GBK user-defined
// area 1 (lead byte 0xAE starts at U+E178). Rows are 16 characters of '#'
// (ink) or '.' (paper); the painter scales them to the Chinese cell.
#include "PrivateGlyphs.h"

namespace privateglyphs {

extern const PrivateGlyph kGlyphs[] = {
    // An entry looks like this (the code point, then 16 rows, top first):
    // {0xE178, {"................", "......##........", /* ...14 more rows... */}},
    {0, {}},  // end marker; not a character
};

extern const std::size_t kGlyphCount = sizeof kGlyphs / sizeof kGlyphs[0] - 1;

}  // namespace privateglyphs
