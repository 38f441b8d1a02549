#include "CRadicalKeyboard.h"

#include <algorithm>

#include "engines/CKeyTable.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

// Three nested areas from the outside in. DrawCap fills them in this order, each over the one
// before.
struct CapColours {
  Color m_edge;
  Color m_skirt;
  Color m_face;
};

// Light caps (the next key's are the keyboard's highlight).
constexpr CapColours kNormalCap{Rgb(0x2E, 0x2E, 0x58), Rgb(0xC9, 0xC9, 0xDE), Rgb(0xF8, 0xF8, 0xFD)};
constexpr CapColours kPressedCap{Rgb(0x2E, 0x2E, 0x58), Rgb(0xA2, 0xA2, 0xC2), Rgb(0xDC, 0xDC, 0xEC)};
// A marked radical stands on amber; a marked key has an amber ring.
constexpr Color kMark = Rgb(0xFF, 0xD0, 0x40);
constexpr Color kMarkRing = Rgb(0xE0, 0x80, 0x00);

constexpr Color kLetterInk = Rgb(0x23, 0x23, 0x4F);
constexpr Color kCodeInk = Rgb(0x50, 0x50, 0x90);
constexpr Color kOneKeyInk = Rgb(0x10, 0x40, 0xC0);
constexpr Color kKeyNameInk = Rgb(0xB0, 0x00, 0x00);  // the first radical names the key
constexpr Color kRadicalInk = Rgb(0x00, 0x00, 0x00);
constexpr Color kDescribedInk = Rgb(0x70, 0x70, 0x8C);  // a radical told in words

constexpr std::uint32_t kKeyMarked = 1u << 31;

const CapColours& ColoursOf(CRadicalKeyboard::Look look, const CapColours& next) {
  if (look == CRadicalKeyboard::kPressed) return kPressedCap;
  if (look == CRadicalKeyboard::kNext) return next;
  return kNormalCap;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The cross of a wrong key, corner to corner, nThick pixels wide.
void DrawCross(CPainter& dc, const Rect& rc, int nThick, Color c) {
  const int nSize = rc.Width() < rc.Height() ? rc.Width() : rc.Height();
  for (int i = 0; i + nThick <= nSize; ++i) {
    dc.FillRect({rc.left + i, rc.top + i, rc.left + i + nThick, rc.top + i + nThick}, c);
    dc.FillRect({rc.right - i - nThick, rc.top + i, rc.right - i, rc.top + i + nThick}, c);
  }
}

// The edge, the skirt and the face of a cap; the next key's edge is twice as
// wide. Returns the face.
Rect DrawBody(CPainter& dc, const Rect& rc, int b, CRadicalKeyboard::Look look, bool bMarked, const CapColours& next) {
  const CapColours& colours = ColoursOf(look, next);
  const int nEdge = look == CRadicalKeyboard::kNext ? 2 * b : b;
  // A marked key's edge is the ring, so the face and its cells stay where they are.
  dc.FillRect(rc, bMarked ? kMarkRing : colours.m_edge);
  const Rect rcSkirt = rc.Deflate(nEdge);
  dc.FillRect(rcSkirt, colours.m_skirt);
  // A pressed cap is sunk: its face and legends move down and right.
  const int nShift = look == CRadicalKeyboard::kPressed ? b : 0;
  const Rect rcFace{rcSkirt.left + 1 + nShift, rcSkirt.top + nShift, rcSkirt.right - 1, rcSkirt.bottom - 2 + nShift};
  dc.FillRect(rcFace, colours.m_face);
  return rcFace;
}

}  // namespace

// The table may be local: the layout keeps its own strings and no reference to it.
void CRadicalKeyboard::SetKeyTableText(const std::string& strText) {
  CKeyTable table;
  table.Parse(strText);
  SetKeyTable(table);
}

void CRadicalKeyboard::DrawCap(CPainter& dc, const Rect& rc, const RadicalKey& key, Look look, int nCell,
                               std::uint32_t nMarks) const {
  const RadicalFace face = CRadicalLayout::LayOut(rc.Width(), rc.Height(), key.CellCount(), nCell);
  const int b = face.m_nBorder;
  DrawBody(dc, rc, b, look, (nMarks & kKeyMarked) != 0, CapColours{m_clrNextEdge, m_clrNextSkirt, m_clrNextFace});
  const int nShift = look == kPressed ? b : 0;
  DrawStrip(dc, rc, face, key, nShift);
  DrawRadicals(dc, rc, face, key, nShift, nMarks);
  if (look == kWrong) DrawCross(dc, rc.Deflate(2 * b), rc.Width() >= 48 ? rc.Width() / 16 : 2, m_clrCross);
}

void CRadicalKeyboard::DrawStrip(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key,
                                 int nShift) const {
  CFontEngine& fonts = CFontEngine::Instance();
  const int x = rc.left + nShift;
  const int y = rc.top + nShift;
  const CTextFont letterFont = ArialBoldFont(face.m_nStripFont);
  // The layout stores letters in lower case; the cap shows the capital.
  const char szLetter[2] = {Upper(key.m_chLetter), '\0'};
  dc.TextOut(x + face.m_rcStrip.left, y + face.m_rcStrip.top, szLetter, letterFont, kLetterInk);
  // The code a little smaller, so that it leaves room for the one-key character.
  const CTextFont codeFont = ArialBoldFont(face.m_nStripFont * 4 / 5);
  const int nCodeWidth = fonts.TextWidth(codeFont, key.m_strCode);
  // Lowers the smaller code by the difference in height, so both texts end on the same line: with
  // a strip font of 9 the code is 7 high and starts 2 lower.
  const int nCodeTop = face.m_rcStrip.top + face.m_nStripFont - face.m_nStripFont * 4 / 5;
  dc.TextOut(x + face.m_rcStrip.right - nCodeWidth, y + nCodeTop, key.m_strCode, codeFont, kCodeInk);
  if (key.m_strOneKey.empty()) return;
  const CTextFont oneKeyFont = SongFont(face.m_nStripFont);
  const int nOneKeyWidth = fonts.TextWidth(oneKeyFont, key.m_strOneKey);
  dc.TextOut(x + (rc.Width() - nOneKeyWidth) / 2, y + face.m_rcStrip.top, key.m_strOneKey, oneKeyFont, kOneKeyInk);
}

void CRadicalKeyboard::DrawRadicals(CPainter& dc, const Rect& rc, const RadicalFace& face, const RadicalKey& key,
                                    int nShift, std::uint32_t nMarks) const {
  CFontEngine& fonts = CFontEngine::Instance();
  // A little smaller than the cell, so that neighbours do not run together.
  const CTextFont font = SongFont(face.m_nCell - std::max(1, face.m_nCell / 12));
  std::size_t nCell = 0;
  for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
    const std::vector<std::string_view> arrChars = CRadicalLayout::Characters(key.m_arrRadicals[n]);
    Color ink = n == 0 ? kKeyNameInk : kRadicalInk;
    if (arrChars.size() > 1) ink = kDescribedInk;
    const bool bMarked = n < 31 && (nMarks & (1u << n)) != 0;
    for (std::string_view ch : arrChars) {
      const Point pt = face.Cell(nCell++);
      const int x = rc.left + nShift + pt.x;
      const int y = rc.top + nShift + pt.y;
      if (bMarked) dc.FillRect({x, y, x + face.m_nCell, y + face.m_nCell}, kMark);
      const int nWidth = fonts.TextWidth(font, ch);
      dc.TextOut(x + (face.m_nCell - nWidth) / 2, y + (face.m_nCell - font.m_nHeight + 1) / 2, ch, font, ink);
    }
  }
}

CPixelImage CRadicalKeyboard::CapPicture(char ch, Look look, int w, int h, std::uint32_t nMarks,
                                         PixelScale scale) const {
  CPixelImage img = CPixelImage::ForLayout(w, h, scale);
  CPainter dc(img);
  if (ch == ' ') {
    // The space bar: its name in the middle.
    static const std::string strSpace = gbk::Text(u8"空格");
    // Its edge as wide as a letter key's of its height.
    const int b = CRadicalLayout::LayOut(h, h, 0).m_nBorder;
    const CapColours next{m_clrNextEdge, m_clrNextSkirt, m_clrNextFace};
    const Rect rcFace = DrawBody(dc, {0, 0, w, h}, b, look, false, next);
    const CTextFont font = SongFont(std::max(8, std::min(rcFace.Height() * 4 / 5, w / 6)));
    const int nWidth = CFontEngine::Instance().TextWidth(font, strSpace);
    dc.TextOut(rcFace.left + (rcFace.Width() - nWidth) / 2, rcFace.top + (rcFace.Height() - font.m_nHeight) / 2,
               strSpace, font, kLetterInk);
    if (look == kWrong) DrawCross(dc, Rect{0, 0, w, h}.Deflate(2 * b), w >= 48 ? h / 8 : 2, m_clrCross);
    return img;
  }
  RadicalKey none;
  none.m_chLetter = ch;
  const RadicalKey* pKey = m_layout.Find(ch);
  if (m_capSize.cx != w || m_capSize.cy != h) {
    m_capSize = {w, h};
    m_nCapCell = m_layout.CommonCell(w, h);
  }
  DrawCap(dc, {0, 0, w, h}, pKey != nullptr ? *pKey : none, look, m_nCapCell, nMarks);
  return img;
}

CPixelImage CRadicalKeyboard::WrongOf(const CPixelImage& normal) const {
  CPixelImage img = normal;
  CPainter dc(img);
  // In layout pixels: a picture made for a larger scale is crossed as sharply.
  const int w = img.LayoutWidth(), h = img.LayoutHeight();
  const int b = CRadicalLayout::LayOut(w, h, 0).m_nBorder;
  DrawCross(dc, Rect{0, 0, w, h}.Deflate(2 * b), w >= 48 ? w / 16 : 2, m_clrCross);
  return img;
}
