#pragma once
// Text for the generated pictures, rendered by the project's painter. Text
// is first drawn as a coverage mask (white on black) so it can be laid down
// in any colour, softened into a glow or offset into a shadow.
#include <string>
#include <utility>

#include "../../platform/gfx/CPainter.h"
#include "CArtCanvas.h"

namespace textart {

// UTF-8 text from a plain or a u8 literal.
struct Utf8Text {
  Utf8Text(const char* sz) : m_str(sz) {}
  Utf8Text(const char8_t* sz) : m_str(reinterpret_cast<const char*>(sz)) {}
  Utf8Text(std::string str) : m_str(std::move(str)) {}
  std::string m_str;
};

constexpr unsigned kCentred = kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix;

// Width in pixels of a UTF-8 text in font.
int Width(const CTextFont& font, const Utf8Text& text);

// White-on-black coverage of the text as DrawText lays it out in rc.
CPixelImage Mask(int nWidth, int nHeight, const Rect& rc, const Utf8Text& text, const CTextFont& font,
                 unsigned nFlags = kCentred);
// A box blur of the mask, dRadius pixels each way, applied twice.
CPixelImage Blur(const CPixelImage& mask, int nRadius);
// Lays colour c through the mask onto the canvas, offset by (dx, dy).
void Apply(art::CArtCanvas& canvas, const CPixelImage& mask, Color c, double dAlpha = 1.0, int dx = 0, int dy = 0);

// The usual case: text in colour fg, with a shadow (dAlpha 0 for none).
void Draw(art::CArtCanvas& canvas, const Rect& rc, const Utf8Text& text, const CTextFont& font, Color fg,
          unsigned nFlags = kCentred);
void DrawShadowed(art::CArtCanvas& canvas, const Rect& rc, const Utf8Text& text, const CTextFont& font, Color fg,
                  Color shadow, int dx, int dy, double dShadowAlpha = 0.8, unsigned nFlags = kCentred);
// Text with a soft glow of colour glow around it.
void DrawGlowing(art::CArtCanvas& canvas, const Rect& rc, const Utf8Text& text, const CTextFont& font, Color fg,
                 Color glow, int nRadius, double dGlowAlpha, unsigned nFlags = kCentred);

}  // namespace textart
