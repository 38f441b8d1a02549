/*
 * Paints one key cap at a given size and look: first the body, then for a wrong key the cross,
 * then the legend. The look picks the colour set and whether the cap is sunk, and the key's style
 * picks how its legend is laid out. Body and legend both take the top face from the same rectangle
 * function, so they move together when a cap is pressed. Most distances are fixed pixel counts
 * from the face's edges, so a different cap size changes the room left for the legend, not the
 * size of its text.
 */
#include "KeyCapArt.h"

#include <string>

#include "CArtCanvas.h"
#include "Palette.h"
#include "TextArt.h"

namespace keycapart {

namespace {

using art::PointF;
using art::RectF;

// One cap's colours in the raised state. The pressed look has no set of its own: DrawBody darkens
// these by fixed factors.
struct CapColours {
  Color m_border;
  Color m_skirtTop;
  Color m_skirtBottom;
  Color m_faceTop;
  Color m_faceBottom;
  Color m_ink;
};

const CapColours kLetterCap{Rgb(0x2E, 0x2E, 0x58), Rgb(0xC9, 0xC9, 0xDE), Rgb(0xA2, 0xA2, 0xC2),
                            Rgb(0xF8, 0xF8, 0xFD), Rgb(0xDC, 0xDC, 0xEC), palette::kInk};
const CapColours kModifierCap{Rgb(0x2E, 0x2E, 0x58), Rgb(0xB0, 0xB0, 0xCC), Rgb(0x8C, 0x8C, 0xB0),
                              Rgb(0xDE, 0xDE, 0xEE), Rgb(0xC2, 0xC2, 0xDA), Rgb(0x2C, 0x2C, 0x58)};
// Replaces the normal colours of letter and modifier caps alike when the key is the next one to
// hit.
const CapColours kNextCap{Rgb(0x1C, 0x56, 0x1C), Rgb(0x5C, 0xC0, 0x5C), Rgb(0x32, 0x90, 0x32),
                          Rgb(0xC4, 0xF8, 0xB8), Rgb(0x7C, 0xDA, 0x72), Rgb(0x0A, 0x38, 0x0A)};
// Used only by DrawGreyedShift; its ink is close to the face colours, so the word looks faded.
const CapColours kGreyCap{Rgb(0x50, 0x50, 0x6C), Rgb(0xA8, 0xA8, 0xB8), Rgb(0x90, 0x90, 0xA2),
                          Rgb(0xC8, 0xC8, 0xD2), Rgb(0xB8, 0xB8, 0xC4), Rgb(0x80, 0x80, 0x94)};

bool IsModifier(const KeyCap& key) { return key.m_style == KeyStyle::kFunction || key.m_style == KeyStyle::kStatic; }

// The top face: inset from the sides, the skirt deeper below than above, as
// a cap seen from slightly in front. A pressed cap sinks: its face moves down.
RectF FaceRect(int w, int h, bool bPressed) {
  // Both faces are h - 7 high, so pressing moves the face without resizing it. With h = 30 it runs
  // from 2 to 25 when raised and from 4 to 27 when pressed, two pixels lower.
  return bPressed ? RectF{3.0, 4.0, w - 3.0, h - 3.0} : RectF{3.0, 2.0, w - 3.0, h - 5.0};
}

// Works from the back forwards, each layer covering part of the one before: case colour, skirt,
// border, lit slope, face. The order matters, since the slope shows only where the face does not
// cover it.
void DrawBody(art::CArtCanvas& canvas, const CapColours& col, bool bPressed) {
  const int w = canvas.Width(), h = canvas.Height();
  // The picture has no transparency, so the corners outside the rounded skirt must already carry
  // the colour of the keyboard case.
  canvas.FillAll(art::Solid(palette::kKeyboardCase));
  // The half-pixel inset puts the one-pixel border on the outermost row of pixels.
  const RectF outer{0.5, 0.5, w - 0.5, h - 0.5};
  const Color skirtTop = bPressed ? art::Scale(col.m_skirtTop, 0.86) : col.m_skirtTop;
  const Color skirtBottom = bPressed ? art::Scale(col.m_skirtBottom, 0.9) : col.m_skirtBottom;
  canvas.Fill(art::RoundRect(outer, 3.5), art::VerticalGradient(0, skirtTop, h, skirtBottom));
  canvas.Stroke(art::RoundRect(outer, 3.5), 1.0, col.m_border);

  const RectF face = FaceRect(w, h, bPressed);
  // The slope between face and skirt catches light on the left and top.
  canvas.Fill(art::RoundRect(face.Offset(-0.6, -0.6), 2.8), art::Solid(art::Mix(skirtTop, 0xFFFFFF, 0.35)), 0.7);
  if (bPressed) {
    // The gradient is turned round: the darker face colour is now at the top and the lighter at
    // the bottom, both dimmed, which makes the face look hollow.
    canvas.Fill(art::RoundRect(face, 2.5),
                art::VerticalGradient(face.top, art::Scale(col.m_faceBottom, 0.78), face.bottom,
                                      art::Scale(col.m_faceTop, 0.88)));
    // A sunken cap shades its own top edge.
    canvas.InnerGlow(art::RoundRect(face, 2.5), 3.0, art::Scale(col.m_skirtBottom, 0.6), 0.45);
  } else {
    canvas.Fill(art::RoundRect(face, 2.5), art::VerticalGradient(face.top, col.m_faceTop, face.bottom, col.m_faceBottom));
    canvas.Stroke(art::RoundRect(face, 2.5), 0.6, art::Scale(col.m_skirtBottom, 0.92), 0.55);
  }
}

// The tip is at x0 and the head is 5 long. The shaft starts at x0 + 3, inside the head, so there
// is no gap and its blunt end does not show at the tip.
void DrawArrowLeft(art::CArtCanvas& canvas, double x0, double x1, double y, Color c) {
  canvas.Fill(art::Capsule({x0 + 3, y}, {x1, y}, 1.6), art::Solid(c));
  canvas.Fill(art::Polygon({{x0, y}, {x0 + 5, y - 3.5}, {x0 + 5, y + 3.5}}), art::Solid(c));
}

// Places the symbol relative to the face, so it sinks with a pressed cap without help; dy is an
// extra shift, and DrawLegend passes 0.
void DrawSymbol(art::CArtCanvas& canvas, const KeyCap& key, const RectF& face, Color c, double dy) {
  const double cx = (face.left + face.right) / 2;
  switch (key.m_symbol) {
    case KeySymbol::kBackspace:
      DrawArrowLeft(canvas, cx - 14, cx + 14, face.top + 6 + dy, c);
      break;
    case KeySymbol::kEnter: {
      // A bent arrow hung from the right edge: down 6 pixels at x, then left to a head whose tip
      // is at x - 14.
      const double x = face.right - 9, y = face.top + 6 + dy;
      canvas.Fill(art::Capsule({x, y - 3}, {x, y + 3}, 1.6), art::Solid(c));
      canvas.Fill(art::Capsule({x, y + 3}, {x - 10, y + 3}, 1.6), art::Solid(c));
      canvas.Fill(art::Polygon({{x - 14, y + 3}, {x - 9, y - 0.5}, {x - 9, y + 6.5}}), art::Solid(c));
      break;
    }
    case KeySymbol::kShift: {
      // The outline is 10 high, so starting 5 above the middle centres it on the face.
      const double y = (face.top + face.bottom) / 2 - 5 + dy;
      const double cxShift = face.left + 12;
      canvas.Stroke(art::Polygon({{cxShift, y}, {cxShift + 6, y + 6}, {cxShift + 3, y + 6}, {cxShift + 3, y + 10},
                                  {cxShift - 3, y + 10}, {cxShift - 3, y + 6}, {cxShift - 6, y + 6}}),
                    1.2, c);
      break;
    }
    case KeySymbol::kTab: {
      const double y = face.top + 6 + dy;
      // The arrow points right and its tip, at cx + 8, stops just short of the upright bar at cx +
      // 9.
      canvas.Fill(art::Capsule({cx - 9, y}, {cx + 5, y}, 1.4), art::Solid(c));
      canvas.Fill(art::Polygon({{cx + 8, y}, {cx + 3, y - 3.5}, {cx + 3, y + 3.5}}), art::Solid(c));
      canvas.Fill(art::Capsule({cx + 9, y - 4}, {cx + 9, y + 4}, 1.4), art::Solid(c));
      break;
    }
    case KeySymbol::kNone:
      break;
  }
}

void DrawLegend(art::CArtCanvas& canvas, const KeyCap& key, const CapColours& col, bool bPressed) {
  const int w = canvas.Width(), h = canvas.Height();
  const RectF face = FaceRect(w, h, bPressed);
  // The face's edges are whole numbers for whole sizes, so these casts lose nothing.
  const int l = static_cast<int>(face.left), t = static_cast<int>(face.top);
  const int r = static_cast<int>(face.right), b = static_cast<int>(face.bottom);
  switch (key.m_style) {
    case KeyStyle::kLetter:
      // A key with the bar gets a smaller letter set slightly higher, which leaves room for the
      // bar near the face's lower edge.
      if (key.m_bHomeBump) {
        // The bar you feel under the index finger, below the letter.
        textart::Draw(canvas, {l, t - 2, r, b - 2}, key.m_szTop, ArialBoldFont(16), col.m_ink);
        const double cy = face.bottom - 2.2;
        canvas.Fill(art::Capsule({w / 2.0 - 3.5, cy}, {w / 2.0 + 3.5, cy}, 1.5), art::Solid(art::Scale(col.m_ink, 1.8)));
      } else {
        textart::Draw(canvas, {l, t - 1, r, b}, key.m_szTop, ArialBoldFont(17), col.m_ink);
      }
      break;
    case KeyStyle::kPair: {
      // Brackets and bars fill their whole cell: they get a size smaller so
      // the two legends do not touch.
      const std::string top = key.m_szTop;
      // Only the upper legend is tested, but the answer shrinks both.
      const bool bTall = top == "{" || top == "}" || top == "|";
      // The upper legend is mixed a little towards the face colour, so the lower one stands out.
      // The two cells overlap by one row, t + 10 to t + 11.
      textart::Draw(canvas, {l, t - 2, r, t + 11}, key.m_szTop, ArialBoldFont(bTall ? 11 : 13),
                    art::Mix(col.m_ink, col.m_faceTop, 0.15));
      textart::Draw(canvas, {l, t + 10, r, b + 1}, key.m_szBottom, ArialBoldFont(bTall ? 12 : 14), col.m_ink);
      break;
    }
    case KeyStyle::kFunction:
    case KeyStyle::kStatic: {
      // These two symbols sit above their word, which therefore starts 11 pixels down. The Enter
      // and Shift symbols stand beside the word, which gives up 12 pixels on the right or 14 on
      // the left instead.
      const bool bSymbolAbove = key.m_symbol == KeySymbol::kBackspace || key.m_symbol == KeySymbol::kTab;
      DrawSymbol(canvas, key, face, col.m_ink, 0);
      const Rect rcWord = bSymbolAbove ? Rect{l, t + 11, r, b} : Rect{l, t, r, b};
      const std::string word = key.m_szTop;
      // A cap with no word, such as a blank one, still gets its symbol if it has one.
      if (!word.empty()) {
        const Rect rc = key.m_symbol == KeySymbol::kEnter   ? Rect{l, t, r - 12, b}
                        : key.m_symbol == KeySymbol::kShift ? Rect{l + 14, t, r, b}
                                                            : rcWord;
        // Words over five characters drop one size to fit: "Shift" has five and keeps 12,
        // "Backspace" takes 11.
        textart::Draw(canvas, rc, word, ArialBoldFont(word.size() > 5 ? 11 : 12), col.m_ink);
      }
      break;
    }
  }
}

// The arms reach h / 2 - m to each side of the middle, so the cross keeps its shape on wide caps:
// with h = 30 that is 8.5 pixels either way, whatever the width. Its vertical middle, (h - 3) / 2,
// is also that of a raised face.
void DrawCross(art::CArtCanvas& canvas) {
  const double w = canvas.Width(), h = canvas.Height();
  const double m = 6.5;
  const double x0 = w / 2 - (h / 2 - m), x1 = w / 2 + (h / 2 - m);
  for (double width : {4.0, 2.4}) {
    const Color c = width > 4 ? Rgb(0x70, 0x00, 0x70) : palette::kMagenta;
    canvas.Fill(art::Capsule({x0, m - 1}, {x1, h - m - 2}, width), art::Solid(c), width > 4 ? 0.55 : 1.0);
    canvas.Fill(art::Capsule({x1, m - 1}, {x0, h - m - 2}, width), art::Solid(c), width > 4 ? 0.55 : 1.0);
  }
}

}  // namespace

CPixelImage Draw(const KeyCap& key, KeyLook look, int nWidth, int nHeight) {
  CPixelImage img(nWidth, nHeight);
  art::CArtCanvas canvas(img);
  // The next look wins over the key's style. Pressed and wrong caps keep their usual colours and
  // differ by shading or by the cross.
  const CapColours& col = look == KeyLook::kNext ? kNextCap : IsModifier(key) ? kModifierCap : kLetterCap;
  const bool bPressed = look == KeyLook::kPressed;
  DrawBody(canvas, col, bPressed);
  // The wrong cap's cross lies under the legend, so the learner still sees
  // which key was hit.
  if (look == KeyLook::kWrong) DrawCross(canvas);
  // A pressed cap's legend sinks with its face.
  DrawLegend(canvas, key, col, bPressed);
  return img;
}

CPixelImage DrawGreyedShift(int nWidth, int nHeight) {
  // A stand-alone key that gives the drawing code its word, style and symbol. The zeros do no
  // harm, as drawing does not read the picture numbers.
  static const KeyCap kShift{"Shift", "", KeyStyle::kStatic, KeySymbol::kShift, false, 272, 0, 0, 0, {}};
  CPixelImage img(nWidth, nHeight);
  art::CArtCanvas canvas(img);
  // Calls the two steps directly, because Draw has no look that selects the grey colours.
  DrawBody(canvas, kGreyCap, false);
  DrawLegend(canvas, kShift, kGreyCap, false);
  return img;
}

}  // namespace keycapart
