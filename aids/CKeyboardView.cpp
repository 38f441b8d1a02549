#include "CKeyboardView.h"

#include <algorithm>

#include "../platform/gfx/CPainterSurface.h"
#include "../shell/CDibImage.h"

namespace {

using KeySpec = CKeyboardView::KeySpec;

// The pictures of each key, slot by slot as keyboardfacts lays them out:
// normal, pressed, wrong and next (0: none).
struct KeyLooks {
  int m_nNormal = 0;
  int m_nPressed = 0;
  int m_nWrong = 0;
  int m_nNext = 0;
};

// A key that never changes: one picture for every look.
constexpr KeyLooks Fixed(int nImage) { return {nImage, nImage, nImage, 0}; }

constexpr std::array<KeyLooks, CKeyboardView::kSlots> kLooks = {{
    {225, 226, 227, 303},  // ` ~
    {228, 229, 230, 334},  // 1 !
    {231, 232, 233, 335},  // 2 @
    {234, 235, 236, 336},  // 3 #
    {237, 238, 239, 337},  // 4 $
    {240, 241, 242, 338},  // 5 %
    {243, 244, 245, 339},  // 6 ^
    {246, 247, 248, 340},  // 7 &
    {249, 250, 251, 341},  // 8 *
    {258, 259, 260, 342},  // 9 (
    {261, 262, 263, 333},  // 0 )
    {264, 265, 266, 343},  // - _
    {252, 253, 254, 310},  // = +
    {255, 256, 257, 302},  // Backspace
    Fixed(270),            // Tab
    {135, 136, 138, 327},  // Q
    {130, 131, 132, 347},  // W
    {139, 140, 141, 311},  // E
    {142, 143, 145, 330},  // R
    {146, 147, 148, 332},  // T
    {149, 150, 151, 351},  // Y
    {152, 153, 154, 344},  // U
    {155, 156, 157, 316},  // I
    {158, 159, 160, 325},  // O
    {161, 162, 163, 326},  // P
    {213, 214, 215, 320},  // [ {
    {218, 217, 216, 328},  // ] }
    {219, 220, 221, 329},  // backslash |
    Fixed(271),            // Caps Lock
    {164, 165, 166, 301},  // A
    {167, 168, 169, 331},  // S
    {170, 171, 172, 307},  // D
    {173, 174, 175, 313},  // F
    {176, 177, 178, 314},  // G
    {179, 180, 181, 315},  // H
    {},                    // never created
    {182, 183, 184, 317},  // J
    {185, 186, 187, 319},  // K
    {188, 189, 190, 322},  // L
    {281, 282, 283, 312},  // ; :
    {284, 285, 286, 350},  // ' "
    {267, 268, 269, 309},  // Enter
    {278, 279, 280, 0},    // left Shift
    {191, 192, 193, 353},  // Z
    {194, 195, 196, 349},  // X
    {197, 198, 199, 306},  // C
    {200, 201, 202, 345},  // V
    {209, 210, 211, 304},  // B
    {203, 204, 205, 324},  // N
    {206, 207, 208, 323},  // M
    {287, 288, 289, 354},  // , <
    {290, 291, 292, 308},  // . >
    {293, 294, 295, 346},  // / ?
    Fixed(277),            // right Shift: the left one shows either
    Fixed(273),            // left Ctrl
    Fixed(274),            // blank
    Fixed(276),            // left Alt
    {222, 223, 224, 318},  // Space
    Fixed(276),            // right Alt
    Fixed(274),            // blank
    Fixed(274),            // blank
    Fixed(273),            // right Ctrl
}};

std::array<KeySpec, CKeyboardView::kSlots> BuildSpecs() {
  std::array<KeySpec, CKeyboardView::kSlots> arr{};
  for (int n = 0; n < CKeyboardView::kSlots; ++n) {
    const keyboardfacts::Key& key = keyboardfacts::KeyAt(n);
    const KeyLooks& looks = kLooks[static_cast<std::size_t>(n)];
    arr[static_cast<std::size_t>(n)] = {key.m_arrCodes, looks.m_nNormal, looks.m_nPressed, looks.m_nWrong,
                                        looks.m_nNext, key.m_rc};
  }
  return arr;
}

}  // namespace

const CKeyboardView::KeySpec& CKeyboardView::Spec(int nSlot) {
  static const std::array<KeySpec, kSlots> arrSpecs = BuildSpecs();
  static constexpr KeySpec kNone{};
  if (nSlot < 0 || nSlot >= kSlots) return kNone;
  return arrSpecs[static_cast<std::size_t>(nSlot)];
}

bool CKeyboardView::IsStatic(int nSlot) { return keyboardfacts::IsStatic(nSlot); }

CKeyboardView::~CKeyboardView() { DestroyKeys(); }

void CKeyboardView::SetScheme(const CColorScheme& scheme) {
  m_scheme = scheme;
  if (m_pRadicals != nullptr) {
    m_pRadicals->SetHighlight(scheme.m_clrNextRim, scheme.m_clrNextSkirt, scheme.m_clrNextFace, scheme.m_clrCross);
  }
}

void CKeyboardView::UseRadicals(const std::string& strKeyTable) {
  m_pRadicals = std::make_unique<CRadicalKeyboard>();
  m_pRadicals->SetKeyTableText(strKeyTable);
  SetScheme(m_scheme);
}

Rect CKeyboardView::KeyRect(int nSlot) const {
  if (nSlot < 0 || nSlot >= kSlots) return {};
  return m_arrRects[static_cast<std::size_t>(nSlot)];
}

namespace {

// The character a radical key shows: its letter, or ' ' for the space bar; 0 for
// the keys the radical keyboard leaves out.
char RadicalKeyOf(const CKeyboardView::KeySpec& spec) {
  const unsigned nCode = spec.m_arrCodes[0];
  if (nCode >= 'A' && nCode <= 'Z') return static_cast<char>(nCode - 'A' + 'a');
  return nCode == ' ' ? ' ' : '\0';
}

}  // namespace

namespace {

// The radical keyboard's keys: squarer than the plain ones, never taller than wide.
CKeyRows::Style RadicalRowsStyle() {
  CKeyRows::Style style;
  style.m_bZ = true;
  style.m_bSpace = true;
  style.m_nMinTall = 550;
  style.m_nMaxTall = 1000;
  style.m_nGap = 60;
  return style;
}

int MarginOf(int nKeyWidth) { return std::max(3, nKeyWidth / 14); }

}  // namespace

CKeyRows CKeyboardView::RadicalRows(const Rect& rcArea) {
  // The keys laid out once show how wide the board's margin is; laid out
  // again inside it, their margin is no wider.
  const int nMargin = MarginOf(CKeyRows::Fit(rcArea, RadicalRowsStyle()).KeyWidth());
  return CKeyRows::Fit(rcArea.Deflate(nMargin), RadicalRowsStyle());
}

int CKeyboardView::BoardMargin(const CKeyRows& rows) { return MarginOf(rows.KeyWidth()); }

namespace {

// The board of the radical keys, on the exercise page's background.
constexpr Color kFrameEdge = Rgb(0x24, 0x24, 0x48);
constexpr Color kFrameFace = Rgb(0x3A, 0x3A, 0x6E);

}  // namespace

void CKeyboardView::MakeFaces(int nSlot, std::uint32_t nMarks) {
  static constexpr CRadicalKeyboard::Look kLooks[] = {CRadicalKeyboard::kNormal, CRadicalKeyboard::kPressed,
                                                      CRadicalKeyboard::kWrong, CRadicalKeyboard::kNext};
  const Rect& rc = m_arrRects[static_cast<std::size_t>(nSlot)];
  std::array<CPixelImage, 4>& arrFaces = m_arrFaces[static_cast<std::size_t>(nSlot)];
  for (std::size_t nLook = 0; nLook < arrFaces.size(); ++nLook) {
    // The wrong look is the normal one crossed out.
    arrFaces[nLook] = kLooks[nLook] == CRadicalKeyboard::kWrong
                          ? m_pRadicals->WrongOf(arrFaces[0])
                          : m_pRadicals->CapPicture(RadicalKeyOf(Spec(nSlot)), kLooks[nLook], rc.Width(), rc.Height(),
                                                    nMarks, m_scale);
  }
}

void CKeyboardView::MakeFaces() {
  for (int n = 0; n < kSlots; ++n) {
    if (RadicalKeyOf(Spec(n)) != '\0' && m_arrRects[static_cast<std::size_t>(n)].Width() > 0) {
      MakeFaces(n, m_marks.Bits(RadicalKeyOf(Spec(n))));
    }
  }
}

void CKeyboardView::Create(CWindow* pParent, int x, int y) {
  m_nX = x;
  m_nY = y;
  for (int n = 0; n < kSlots; ++n) {
    const KeySpec& spec = Spec(n);
    m_arrRects[static_cast<std::size_t>(n)] = spec.m_nNormal == 0 ? Rect{} : spec.m_rc.Offset(x, y);
  }
  if (pParent != nullptr) {
    CPainter dc = pParent->GetPainter();
    PaintBackground(dc);
  }
  m_scale = pParent != nullptr ? pParent->GetPixelScale() : PixelScale{};
  if (!m_scheme.IsStandard()) MakeSchemeFaces();
  CreateKeys(pParent);
}

namespace {

// A key's picture with every colour multiplied by c: the caps are light
// greys, so the cap takes c's colour and the legend stays dark.
void Multiply(CPixelImage& img, Color c) {
  for (int y = 0; y < img.Height(); ++y) {
    Color* p = img.Row(y);
    for (int x = 0; x < img.Width(); ++x) {
      p[x] = Rgb(RedOf(p[x]) * RedOf(c) / 255, GreenOf(p[x]) * GreenOf(c) / 255, BlueOf(p[x]) * BlueOf(c) / 255);
    }
  }
}

// The wrong key's cross, corner to corner a little inside the cap, under
// nothing: the legend stays readable through its gaps.
void DrawKeyCross(CPixelImage& img, Color c) {
  CPainter dc(img);
  const int w = img.LayoutWidth(), h = img.LayoutHeight();
  const int m = 6;
  const int nHalf = h / 2 - m;
  const int nThick = std::max(2, h / 12);
  dc.DrawLine({w / 2 - nHalf, m}, {w / 2 + nHalf, h - m - 2}, {nThick, c});
  dc.DrawLine({w / 2 + nHalf, m}, {w / 2 - nHalf, h - m - 2}, {nThick, c});
}

}  // namespace

void CKeyboardView::MakeSchemeFaces() {
  for (int n = 0; n < kSlots; ++n) {
    const KeySpec& spec = Spec(n);
    std::array<CPixelImage, 4>& arrFaces = m_arrFaces[static_cast<std::size_t>(n)];
    // Keys that never change look keep their one picture.
    if (spec.m_nNormal == 0 || spec.m_nWrong == spec.m_nNormal || !arrFaces[0].IsEmpty()) continue;
    CPixelImage normal, pressed;
    if (!CDibImage().LoadResourceBitmap(spec.m_nNormal, normal) ||
        !CDibImage().LoadResourceBitmap(spec.m_nPressed, pressed))
      continue;
    // At the screen's scale, so that the cross is as sharp as the screen.
    CPixelImage onScreen = CPixelImage::ForLayout(normal.Width(), normal.Height(), m_scale);
    CPainter(onScreen).Blit(0, 0, normal.Width(), normal.Height(), normal, 0, 0);
    arrFaces[0] = normal;
    arrFaces[1] = pressed;
    arrFaces[2] = onScreen;
    DrawKeyCross(arrFaces[2], m_scheme.m_clrCross);
    arrFaces[3] = normal;
    Multiply(arrFaces[3], m_scheme.m_clrNextFace);
  }
}

void CKeyboardView::CreateRadicalKeys(CWindow* pParent, const Rect& rcArea) {
  if (m_pRadicals == nullptr) m_pRadicals = std::make_unique<CRadicalKeyboard>();
  const CKeyRows rows = RadicalRows(rcArea);
  for (int n = 0; n < kSlots; ++n) {
    const char ch = RadicalKeyOf(Spec(n));
    m_arrRects[static_cast<std::size_t>(n)] = ch == '\0' ? Rect{} : rows.KeyRect(ch);
  }
  const Rect rcQ = rows.KeyRect('q');
  m_nX = rcQ.left;
  m_nY = rcQ.top;
  // The keys lie on a dark board a little larger than they are: one part
  // under the two upper rows, one under Z to M and the space bar, which
  // leaves the corner beside them to the page (the exercise list is there).
  const int nMargin = BoardMargin(rows);
  const Rect rcBounds = rows.Bounds();
  m_rcFrame = {rcBounds.left - nMargin, rcBounds.top - nMargin, rcBounds.right + nMargin, rcBounds.bottom + nMargin};
  m_scale = pParent != nullptr ? pParent->GetPixelScale() : PixelScale{};
  m_picture = CPixelImage::ForLayout(m_rcFrame.Width(), m_rcFrame.Height(), m_scale, m_scheme.m_clrPage);
  {
    CPainter dc(m_picture);
    CPainterSurface surface(dc);
    const Point o{m_rcFrame.left, m_rcFrame.top};
    const int nLowerRight = std::max(rows.KeyRect('m').right, rows.KeyRect(' ').right) + nMargin - o.x;
    const Rect rcUpper{0, 0, m_rcFrame.Width(), rows.KeyRect('a').bottom + nMargin - o.y};
    const Rect rcLower{0, rows.KeyRect('z').top - nMargin - o.y, nLowerRight, m_rcFrame.Height()};
    const int nEdge = std::max(1, nMargin / 3);
    surface.FillRoundRect(rcUpper, nMargin * 2, kFrameEdge);
    surface.FillRoundRect(rcLower, nMargin * 2, kFrameEdge);
    surface.FillRoundRect(rcUpper.Deflate(nEdge), nMargin * 2, kFrameFace);
    surface.FillRoundRect(rcLower.Deflate(nEdge), nMargin * 2, kFrameFace);
    // Where the parts meet the board is one.
    surface.FillRect({nEdge, rcLower.top, nLowerRight - nEdge, rcUpper.bottom}, kFrameFace);
  }
  MakeFaces();
  if (pParent != nullptr) {
    CPainter dc = pParent->GetPainter();
    PaintBackground(dc);
  }
  CreateKeys(pParent);
}

void CKeyboardView::CreateKeys(CWindow* pParent) {
  CWindow::SetCursor(CursorShape::kWait);
  for (int n = 0; n < kSlots; ++n) {
    const KeySpec& spec = Spec(n);
    const Rect& rc = m_arrRects[static_cast<std::size_t>(n)];
    if (spec.m_nNormal == 0 || rc.Width() <= 0) continue;
    CMenuButton& key = m_arrKeys[static_cast<std::size_t>(n)];
    key.SetCodes(spec.m_arrCodes[0], spec.m_arrCodes[1], spec.m_arrCodes[2]);
    key.SetBitmaps(spec.m_nNormal, spec.m_nPressed, spec.m_nWrong, spec.m_nNext);
    const std::array<CPixelImage, 4>& arrFaces = m_arrFaces[static_cast<std::size_t>(n)];
    key.SetFaces(arrFaces[0].IsEmpty() ? nullptr : &arrFaces);
    key.Create(pParent, kKeyId, rc);
  }
  CWindow::SetCursor(CursorShape::kArrow);
}

void CKeyboardView::SetMarks(const CRadicalMarks& marks) {
  const CRadicalMarks old = m_marks;
  m_marks = marks;
  if (m_pRadicals == nullptr) return;
  for (int n = 0; n < kSlots; ++n) {
    const char ch = RadicalKeyOf(Spec(n));
    if (ch == '\0' || ch == ' ' || old.Bits(ch) == marks.Bits(ch)) continue;
    if (m_arrRects[static_cast<std::size_t>(n)].Width() <= 0) continue;
    MakeFaces(n, marks.Bits(ch));
    CMenuButton& key = m_arrKeys[static_cast<std::size_t>(n)];
    if (key.IsWindow()) key.Invalidate();
  }
}

void CKeyboardView::PaintBackground(CPainter& dc) const {
  if (!m_picture.IsEmpty()) {
    dc.Blit(m_rcFrame.left, m_rcFrame.top, m_picture.LayoutWidth(), m_picture.LayoutHeight(), m_picture, 0, 0);
    return;
  }
  CPixelImage bitmap;
  if (!CDibImage().LoadResourceBitmap(kBackground, bitmap)) return;
  dc.Blit(m_nX + kPictureDx, m_nY + kPictureDy, bitmap.Width(), bitmap.Height(), bitmap, 0, 0);
}

// The code is offered to each button, which holds up to three codes of its own. That is how 65 and
// 97 can both mean the A key.
void CKeyboardView::SetStateByCode(unsigned nCode, int nState) {
  for (CMenuButton& key : m_arrKeys) key.SetState(nCode, nState);
}

// State 2 is the crossed look. A correct character returns early and changes no key, so a cross
// set before is not taken back here.
void CKeyboardView::MarkWrong(int nExpected, int nTyped) {
  if (nExpected == nTyped) return;
  for (CMenuButton& key : m_arrKeys) key.SetState(CodeOf(nTyped), 2);
}

void CKeyboardView::FlashWrong(int nExpected, int nTyped, int nMs) {
  if (nExpected == nTyped) return;
  for (CMenuButton& key : m_arrKeys) key.Flash(CodeOf(nTyped), 2, nMs);
}

// CodeOf turns a negative character into a huge unsigned number: -80 becomes 4294967216 with
// 32-bit unsigned, far above the largest code in the table, 1000.
void CKeyboardView::MarkNext(int nCode) {
  for (CMenuButton& key : m_arrKeys) key.ShowMark(CodeOf(nCode));
}

// Destroys only the windows; the button objects stay in the array. The test skips the slot that
// never had a window and keys already destroyed, so the destructor may run this again after an
// explicit call.
void CKeyboardView::DestroyKeys() {
  for (CMenuButton& key : m_arrKeys) {
    if (key.IsWindow()) key.DestroyWindow();
  }
}
