/*
 * Builds the on-screen keyboard from one constant table of 62 slots, each with up to three codes,
 * its pictures and a rectangle relative to the Q key. UseRadicals, when wanted, has to come before
 * Create, because Create hands the drawn caps to the buttons and paints the picture made there.
 * Afterwards the keyboard changes only through codes: the state and mark calls go to the whole
 * button array, and no slot lookup is needed. The owner's paint handler calls PaintBackground with
 * the origin that Create stored.
 */
#include "CKeyboardView.h"

#include "../shell/CDibImage.h"

namespace {

using KeySpec = CKeyboardView::KeySpec;
constexpr unsigned S = CKeyboardView::kStaticCode;

// A key that never changes: one picture for every look.
constexpr KeySpec Fixed(int nImage, Rect rc) { return {{S, 0, 0}, nImage, nImage, nImage, 0, rc}; }

// Rectangles relative to the Q key's top-left corner.
constexpr std::array<KeySpec, CKeyboardView::kSlots> kKeys = {{
    {{192, 96, 126}, 225, 226, 227, 303, {-47, -32, -16, -1}},  // ` ~
    {{49, 33, 0}, 228, 229, 230, 334, {-15, -32, 16, -1}},      // 1 !
    {{50, 64, 0}, 231, 232, 233, 335, {17, -32, 48, -1}},       // 2 @
    {{51, 35, 0}, 234, 235, 236, 336, {49, -32, 80, -1}},       // 3 #
    {{52, 36, 0}, 237, 238, 239, 337, {81, -32, 112, -1}},      // 4 $
    {{53, 37, 0}, 240, 241, 242, 338, {113, -32, 144, -1}},     // 5 %
    {{54, 94, 0}, 243, 244, 245, 339, {145, -32, 176, -1}},     // 6 ^
    {{55, 38, 0}, 246, 247, 248, 340, {177, -32, 208, -1}},     // 7 &
    {{56, 42, 0}, 249, 250, 251, 341, {209, -32, 240, -1}},     // 8 *
    {{57, 40, 0}, 258, 259, 260, 342, {241, -32, 272, -1}},     // 9 (
    {{48, 41, 0}, 261, 262, 263, 333, {273, -32, 304, -1}},     // 0 )
    {{189, 95, 45}, 264, 265, 266, 343, {305, -32, 336, -1}},   // - _
    {{187, 43, 61}, 252, 253, 254, 310, {337, -32, 368, -1}},   // = +
    {{8, 0, 0}, 255, 256, 257, 302, {369, -32, 446, -1}},       // Backspace
    Fixed(270, {-47, 0, -1, 31}),                               // Tab
    {{81, 113, 0}, 135, 136, 138, 327, {0, 0, 31, 31}},         // Q
    {{87, 119, 0}, 130, 131, 132, 347, {32, 0, 63, 31}},        // W
    {{69, 101, 0}, 139, 140, 141, 311, {64, 0, 95, 31}},        // E
    {{82, 114, 0}, 142, 143, 145, 330, {96, 0, 127, 31}},       // R
    {{84, 116, 0}, 146, 147, 148, 332, {128, 0, 159, 31}},      // T
    {{89, 121, 0}, 149, 150, 151, 351, {160, 0, 191, 31}},      // Y
    {{85, 117, 0}, 152, 153, 154, 344, {192, 0, 223, 31}},      // U
    {{73, 105, 0}, 155, 156, 157, 316, {224, 0, 255, 31}},      // I
    {{79, 111, 0}, 158, 159, 160, 325, {256, 0, 287, 31}},      // O
    {{80, 112, 0}, 161, 162, 163, 326, {288, 0, 319, 31}},      // P
    {{219, 123, 91}, 213, 214, 215, 320, {320, 0, 351, 31}},    // [ {
    {{221, 125, 93}, 218, 217, 216, 328, {352, 0, 383, 31}},    // ] }
    {{220, 124, 92}, 219, 220, 221, 329, {384, 0, 446, 31}},    // backslash |
    Fixed(271, {-47, 32, 14, 63}),                              // Caps Lock
    {{65, 97, 0}, 164, 165, 166, 301, {15, 32, 46, 63}},        // A
    {{83, 115, 0}, 167, 168, 169, 331, {47, 32, 78, 63}},       // S
    {{68, 100, 0}, 170, 171, 172, 307, {79, 32, 110, 63}},      // D
    {{70, 102, 0}, 173, 174, 175, 313, {111, 32, 142, 63}},     // F
    {{71, 103, 0}, 176, 177, 178, 314, {143, 32, 174, 63}},     // G
    {{72, 104, 0}, 179, 180, 181, 315, {175, 32, 206, 63}},     // H
    {},                                                         // never created
    {{74, 106, 0}, 182, 183, 184, 317, {207, 32, 238, 63}},     // J
    {{75, 107, 0}, 185, 186, 187, 319, {239, 32, 270, 63}},     // K
    {{76, 108, 0}, 188, 189, 190, 322, {271, 32, 302, 63}},     // L
    {{186, 58, 59}, 281, 282, 283, 312, {303, 32, 334, 63}},    // ; :
    {{222, 34, 39}, 284, 285, 286, 350, {335, 32, 366, 63}},    // ' "
    {{13, 0, 0}, 267, 268, 269, 309, {367, 32, 446, 63}},       // Enter
    {{16, 0, 0}, 278, 279, 280, 0, {-47, 64, 29, 95}},          // left Shift
    {{90, 122, 0}, 191, 192, 193, 353, {31, 64, 62, 95}},       // Z
    {{88, 120, 0}, 194, 195, 196, 349, {63, 64, 94, 95}},       // X
    {{67, 99, 0}, 197, 198, 199, 306, {95, 64, 126, 95}},       // C
    {{86, 118, 0}, 200, 201, 202, 345, {127, 64, 158, 95}},     // V
    {{66, 98, 0}, 209, 210, 211, 304, {159, 64, 190, 95}},      // B
    {{78, 110, 0}, 203, 204, 205, 324, {191, 64, 222, 95}},     // N
    {{77, 109, 0}, 206, 207, 208, 323, {223, 64, 254, 95}},     // M
    {{188, 60, 44}, 287, 288, 289, 354, {255, 64, 286, 95}},    // , <
    {{190, 62, 46}, 290, 291, 292, 308, {287, 64, 318, 95}},    // . >
    {{191, 63, 47}, 293, 294, 295, 346, {319, 64, 350, 95}},    // / ?
    // Both Shift keys report 16: the left one shows either.
    Fixed(277, {351, 64, 446, 95}),                             // right Shift
    Fixed(273, {-47, 96, -1, 127}),                             // left Ctrl
    Fixed(274, {1, 96, 38, 127}),                               // blank
    Fixed(276, {40, 96, 77, 127}),                              // left Alt
    {{32, 0, 0}, 222, 223, 224, 318, {79, 96, 273, 127}},       // Space
    Fixed(276, {275, 96, 312, 127}),                            // right Alt
    Fixed(274, {314, 96, 351, 127}),                            // blank
    Fixed(274, {353, 96, 390, 127}),                            // blank
    Fixed(273, {392, 96, 446, 127}),                            // right Ctrl
}};

}  // namespace

// A slot outside 0..61 gets the static empty spec, so the returned reference stays valid and
// callers need no range check of their own. Slot 35 looks the same to them: code 0 and picture 0.
const CKeyboardView::KeySpec& CKeyboardView::Spec(int nSlot) {
  static constexpr KeySpec kNone{};
  if (nSlot < 0 || nSlot >= kSlots) return kNone;
  return kKeys[static_cast<std::size_t>(nSlot)];
}

// The first code alone decides. The unused slot has code 0 there, so it does not count as static.
bool CKeyboardView::IsStatic(int nSlot) { return Spec(nSlot).m_arrCodes[0] == kStaticCode; }

CKeyboardView::~CKeyboardView() { DestroyKeys(); }

// The chart is parsed first, since both the picture and the caps are drawn from it. The picture
// has the size of the plain one, so PaintBackground can place either at the same offset.
void CKeyboardView::UseRadicals(const std::string& strKeyTable) {
  m_pRadicals = std::make_unique<CRadicalKeyboard>();
  m_pRadicals->SetKeyTableText(strKeyTable);
  m_picture = m_pRadicals->Picture(CRadicalKeyboard::kPictureWidth, CRadicalKeyboard::kPictureHeight);
  MakeFaces();
}

// Draws four caps for each letter slot that the key table describes. The other slots keep empty
// images, which Create takes as the sign to use the resource bitmaps.
void CKeyboardView::MakeFaces() {
  // The same order as the bitmaps Create passes to SetBitmaps: normal, pressed, wrong, next. The
  // position in this array is the index of the face.
  static constexpr CRadicalKeyboard::Look kLooks[] = {CRadicalKeyboard::kNormal, CRadicalKeyboard::kPressed,
                                                      CRadicalKeyboard::kWrong, CRadicalKeyboard::kNext};
  for (int n = 0; n < kSlots; ++n) {
    const KeySpec& spec = Spec(n);
    const unsigned nCode = spec.m_arrCodes[0];
    // For letters the virtual-key code equals the upper-case ASCII letter, so 81 is 'Q'. The range
    // test must stand before the cast: the static code 1000 does not fit in a char and would be
    // cut to some other character.
    if (nCode < 'A' || nCode > 'Z' || m_pRadicals->Layout().Find(static_cast<char>(nCode)) == nullptr) continue;
    std::array<CPixelImage, 4>& arrFaces = m_arrFaces[static_cast<std::size_t>(n)];
    for (std::size_t nLook = 0; nLook < arrFaces.size(); ++nLook) {
      // The cap is drawn at the key's exact size: Q with {0, 0, 31, 31} gets pictures of 31 x 31.
      arrFaces[nLook] = m_pRadicals->CapPicture(static_cast<char>(nCode), kLooks[nLook], spec.m_rc.Width(),
                                                spec.m_rc.Height());
    }
  }
}

void CKeyboardView::Create(CWindow* pParent, int x, int y) {
  // The origin is stored first because PaintBackground below reads it.
  m_nX = x;
  m_nY = y;
  if (pParent != nullptr) {
    CPainter dc = pParent->GetPainter();
    PaintBackground(dc);
  }
  CWindow::SetCursor(CursorShape::kWait);
  for (int n = 0; n < kSlots; ++n) {
    const KeySpec& spec = Spec(n);
    // Leaves the unused slot without a window; DestroyKeys allows for that.
    if (spec.m_nNormal == 0) continue;
    CMenuButton& key = m_arrKeys[static_cast<std::size_t>(n)];
    key.SetCodes(spec.m_arrCodes[0], spec.m_arrCodes[1], spec.m_arrCodes[2]);
    key.SetBitmaps(spec.m_nNormal, spec.m_nPressed, spec.m_nWrong, spec.m_nNext);
    const std::array<CPixelImage, 4>& arrFaces = m_arrFaces[static_cast<std::size_t>(n)];
    // The first look stands for the whole set, as MakeFaces fills either all four or none. The
    // pointer refers to m_arrFaces in this object, not to a temporary.
    key.SetFaces(arrFaces[0].IsEmpty() ? nullptr : &arrFaces);
    // With the origin at (100, 250) the Tab key's {-47, 0, -1, 31} becomes {53, 250, 99, 281}. The
    // keys share one command id, so the id does not tell which key it came from.
    key.Create(pParent, kKeyId, spec.m_rc.Offset(x, y));
  }
  CWindow::SetCursor(CursorShape::kArrow);
}

// The radical picture, if there is one, replaces the resource bitmap. With the origin at (100,
// 250) the top-left lands at (50, 217). If the bitmap cannot be loaded, nothing is drawn.
void CKeyboardView::PaintBackground(CPainter& dc) const {
  if (!m_picture.IsEmpty()) {
    dc.Blit(m_nX + kPictureDx, m_nY + kPictureDy, m_picture.Width(), m_picture.Height(), m_picture, 0, 0);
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
