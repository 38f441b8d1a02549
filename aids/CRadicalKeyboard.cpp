#include "CRadicalKeyboard.h"

#include "engines/CKeyTable.h"
#include "engines/KeyboardFacts.h"
#include "platform/gfx/CFontEngine.h"
#include "shell/CDibImage.h"

namespace {

struct CapColours {
  Color m_edge;
  Color m_skirt;
  Color m_face;
};

// The caps of the plain keyboard: light letter caps, green for the next key.
constexpr CapColours kNormalCap{Rgb(0x2E, 0x2E, 0x58), Rgb(0xC9, 0xC9, 0xDE), Rgb(0xF8, 0xF8, 0xFD)};
constexpr CapColours kPressedCap{Rgb(0x2E, 0x2E, 0x58), Rgb(0xA2, 0xA2, 0xC2), Rgb(0xDC, 0xDC, 0xEC)};
constexpr CapColours kNextCap{Rgb(0x1C, 0x56, 0x1C), Rgb(0x5C, 0xC0, 0x5C), Rgb(0xC4, 0xF8, 0xB8)};
constexpr Color kCross = Rgb(0xFF, 0x00, 0xFF);

constexpr Color kLetterInk = Rgb(0x23, 0x23, 0x4F);
constexpr Color kCodeInk = Rgb(0x50, 0x50, 0x90);
constexpr Color kOneKeyInk = Rgb(0x10, 0x40, 0xC0);
constexpr Color kKeyNameInk = Rgb(0xC0, 0x00, 0x00);  // the first radical names the key
constexpr Color kRadicalInk = Rgb(0x00, 0x00, 0x00);
constexpr Color kDescribedInk = Rgb(0x70, 0x70, 0x8C);  // a radical told in words

const CapColours& ColoursOf(CRadicalKeyboard::Look look) {
  if (look == CRadicalKeyboard::kPressed) return kPressedCap;
  if (look == CRadicalKeyboard::kNext) return kNextCap;
  return kNormalCap;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The cross of a wrong key, corner to corner, nThick pixels wide.
void DrawCross(CPainter& dc, const Rect& rc, int nThick) {
  const int nSize = rc.Width() < rc.Height() ? rc.Width() : rc.Height();
  for (int i = 0; i + nThick <= nSize; ++i) {
    dc.FillRect({rc.left + i, rc.top + i, rc.left + i + nThick, rc.top + i + nThick}, kCross);
    dc.FillRect({rc.right - i - nThick, rc.top + i, rc.right - i, rc.top + i + nThick}, kCross);
  }
}

}  // namespace

void CRadicalKeyboard::SetKeyTableText(const std::string& strText) {
  CKeyTable table;
  table.Parse(strText);
  SetKeyTable(table);
}

Rect CRadicalKeyboard::KeyRect(char chLetter) {
  const char c = Upper(chLetter);
  if (c < 'A' || c > 'Z') return {};
  const int nSlot = keyboardfacts::SlotOf(static_cast<unsigned>(c));
  if (nSlot < 0) return {};
  return keyboardfacts::KeyAt(nSlot).m_rc.Offset(-keyboardfacts::kPictureDx, -keyboardfacts::kPictureDy);
}

Rect CRadicalKeyboard::KeyRect(char chLetter, int nWidth, int nHeight) {
  const Rect rc = KeyRect(chLetter);
  return {rc.left * nWidth / kPictureWidth, rc.top * nHeight / kPictureHeight, rc.right * nWidth / kPictureWidth,
          rc.bottom * nHeight / kPictureHeight};
}

void CRadicalKeyboard::DrawCap(CPainter& dc, const Rect& rc, const RadicalKey& key, Look look) const {
  const RadicalFace face = CRadicalLayout::LayOut(rc.Width(), rc.Height(), key.CellCount());
  const CapColours& colours = ColoursOf(look);
  const int b = face.m_nBorder;
  dc.FillRect(rc, colours.m_edge);
  const Rect rcSkirt = rc.Deflate(b);
  dc.FillRect(rcSkirt, colours.m_skirt);
  // A pressed cap is sunk: its face and legends move down and right.
  const int nShift = look == kPressed ? b : 0;
  dc.FillRect({rcSkirt.left + 1 + nShift, rcSkirt.top + nShift, rcSkirt.right - 1, rcSkirt.bottom - 2 + nShift},
              colours.m_face);
  DrawStrip(dc, rc, face, key, nShift);
  DrawRadicals(dc, rc, face, key, nShift);
  if (look == kWrong) DrawCross(dc, rcSkirt.Deflate(b), rc.Width() >= 48 ? rc.Width() / 16 : 2);
}

void CRadicalKeyboard::DrawStrip(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key,
                                 int nShift) const {
  CFontEngine& fonts = CFontEngine::Instance();
  const int x = rc.left + nShift;
  const int y = rc.top + nShift;
  const CTextFont letterFont = ArialBoldFont(face.m_nStripFont);
  const char szLetter[2] = {Upper(key.m_chLetter), '\0'};
  dc.TextOut(x + face.m_rcStrip.left, y + face.m_rcStrip.top, szLetter, letterFont, kLetterInk);
  // The code a little smaller, so that it leaves room for the one-key character.
  const CTextFont codeFont = ArialBoldFont(face.m_nStripFont * 4 / 5);
  const int nCodeWidth = fonts.TextWidth(codeFont, key.m_strCode);
  const int nCodeTop = face.m_rcStrip.top + face.m_nStripFont - face.m_nStripFont * 4 / 5;
  dc.TextOut(x + face.m_rcStrip.right - nCodeWidth, y + nCodeTop, key.m_strCode, codeFont, kCodeInk);
  if (key.m_strOneKey.empty()) return;
  const CTextFont oneKeyFont = SongFont(face.m_nStripFont);
  const int nOneKeyWidth = fonts.TextWidth(oneKeyFont, key.m_strOneKey);
  dc.TextOut(x + (rc.Width() - nOneKeyWidth) / 2, y + face.m_rcStrip.top, key.m_strOneKey, oneKeyFont, kOneKeyInk);
}

void CRadicalKeyboard::DrawRadicals(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key,
                                    int nShift) const {
  CFontEngine& fonts = CFontEngine::Instance();
  const CTextFont font = SongFont(face.m_nCell);
  std::size_t nCell = 0;
  for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
    const std::vector<std::string_view> arrChars = CRadicalLayout::Characters(key.m_arrRadicals[n]);
    Color ink = n == 0 ? kKeyNameInk : kRadicalInk;
    if (arrChars.size() > 1) ink = kDescribedInk;
    for (std::string_view ch : arrChars) {
      const Point pt = face.Cell(nCell++);
      const int nWidth = fonts.TextWidth(font, ch);
      dc.TextOut(rc.left + nShift + pt.x + (face.m_nCell - nWidth) / 2, rc.top + nShift + pt.y, ch, font, ink);
    }
  }
}

CPixelImage CRadicalKeyboard::CapPicture(char chLetter, Look look, int w, int h) const {
  CPixelImage img(w, h);
  CPainter dc(img);
  RadicalKey none;
  none.m_chLetter = chLetter;
  const RadicalKey* pKey = m_layout.Find(chLetter);
  DrawCap(dc, {0, 0, w, h}, pKey != nullptr ? *pKey : none, look);
  return img;
}

void CRadicalKeyboard::DrawKeyboard(CPainter& dc, const Rect& rc) const {
  CPixelImage plain;
  if (CDibImage().LoadResourceBitmap(keyboardfacts::kPicture, plain)) {
    dc.StretchBlit(rc, plain, {0, 0, plain.Width(), plain.Height()});
  }
  for (const RadicalKey& key : m_layout.GetKeys()) {
    const Rect rcKey = KeyRect(key.m_chLetter, rc.Width(), rc.Height()).Offset(rc.left, rc.top);
    DrawCap(dc, rcKey, key, kNormal);
  }
}

CPixelImage CRadicalKeyboard::Picture(int nWidth, int nHeight) const {
  CPixelImage img(nWidth, nHeight);
  CPainter dc(img);
  DrawKeyboard(dc, {0, 0, nWidth, nHeight});
  return img;
}
