/*
 * Cap pictures are rendered once into a map keyed by picture number, and the keyboard is then
 * composed from that map. DrawAllCaps has to run first, because DrawKeyboard fetches each key's
 * normal picture with at(), which throws if the number is absent.
 */
#include "KeyboardArt.h"

#include "../../platform/gfx/CPainter.h"
#include "CArtCanvas.h"
#include "KeyCapArt.h"
#include "Palette.h"

namespace keyboardart {

Size CapSize(const KeyCap& key) { return {key.m_rc.Width(), key.m_rc.Height()}; }

std::map<int, CPixelImage> DrawAllCaps() {
  std::map<int, CPixelImage> caps;
  auto add = [&caps](int nId, const KeyCap& key, KeyLook look) {
    // Zero means the key lacks this look. A number already present is skipped before drawing, so
    // the first key to claim it decides the picture.
    if (nId == 0 || caps.count(nId) != 0) return;
    const Size sz = CapSize(key);
    caps.emplace(nId, keycapart::Draw(key, look, sz.cx, sz.cy));
  };
  for (const KeyCap& key : keycaps::Keys()) {
    add(key.m_nNormal, key, KeyLook::kNormal);
    add(key.m_nPressed, key, KeyLook::kPressed);
    add(key.m_nWrong, key, KeyLook::kWrong);
    add(key.m_nNext, key, KeyLook::kNext);
  }
  for (const KeyCap& key : keycaps::Keys()) {
    // No key field supplies 272, so the greyed cap is added here, sized from the first Shift key
    // that changes look.
    if (key.m_symbol == KeySymbol::kShift && key.m_style != KeyStyle::kStatic) {
      caps.emplace(272, keycapart::DrawGreyedShift(key.m_rc.Width(), key.m_rc.Height()));
    }
  }
  return caps;
}

CPixelImage DrawKeyboard(const std::map<int, CPixelImage>& caps) {
  CPixelImage img(kWidth, kHeight);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::Solid(palette::kKeyboardCase));
  // A lighter rim and a soft bottom shade give the case some depth.
  canvas.Stroke(art::RoundRect({0.5, 0.5, kWidth - 0.5, kHeight - 0.5}, 3), 1.0, Rgb(0x4C, 0x4C, 0x84));
  // The shape runs past the bottom edge, so only its top 1.6 pixels show.
  canvas.Fill(art::RoundRect({0, kHeight - 1.6, static_cast<double>(kWidth), kHeight + 4.0}, 2),
              art::Solid(Rgb(0x14, 0x14, 0x30)), 0.8);
  CPainter painter(img);
  for (const KeyCap& key : keycaps::Keys()) {
    const CPixelImage& cap = caps.at(key.m_nNormal);
    const Rect rc = key.m_rc.Offset(kOriginX, kOriginY);
    // The whole cap is the source, so a shared picture stretches to fit a key of another width.
    painter.StretchBlit(rc, cap, {0, 0, cap.Width(), cap.Height()});
  }
  return img;
}

}  // namespace keyboardart
