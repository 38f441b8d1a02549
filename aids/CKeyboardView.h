#pragma once
// The on-screen keyboard of the key drill and the guided practice: a picture
// of the whole keyboard that the owner page paints, with one image button
// per key laid over it. A key answers to its virtual-key code and to the
// characters it types, and shows itself pressed, wrong (a cross) or next
// (green). Not a window: the keys are children of the owner page.
// The Wubi course's keyboard is the radical keyboard: the letter rows and
// the space bar only, as large as the place it is given, each letter key
// with its radicals, and radicals marked on it on request.
#include <array>
#include <memory>
#include <string>

#include "../engines/CKeyRows.h"
#include "../engines/CRadicalMarks.h"
#include "../engines/KeyboardFacts.h"
#include "../platform/core/CWindow.h"
#include "../shell/CColorScheme.h"
#include "../shell/CMenuButton.h"
#include "CRadicalKeyboard.h"

class CKeyboardView {
 public:
  static constexpr int kSlots = keyboardfacts::kSlots;
  static constexpr int kUnusedSlot = keyboardfacts::kUnusedSlot;
  static constexpr int kKeyId = 139;  // command of every key
  static constexpr int kBackground = keyboardfacts::kPicture;
  static constexpr unsigned kStaticCode = keyboardfacts::kStaticCode;
  static constexpr int kPictureDx = keyboardfacts::kPictureDx;
  static constexpr int kPictureDy = keyboardfacts::kPictureDy;

  struct KeySpec {
    std::array<unsigned, 3> m_arrCodes{};  // 0: empty slot
    int m_nNormal = 0;                     // 0: no key in this slot
    int m_nPressed = 0;
    int m_nWrong = 0;
    int m_nNext = 0;                       // 0: none
    Rect m_rc;                             // relative to the Q key's top-left
  };
  // The key of keyboardfacts with its pictures; an empty spec for slot 35
  // and for slots outside the table.
  static const KeySpec& Spec(int nSlot);

  CKeyboardView() = default;
  ~CKeyboardView();
  CKeyboardView(const CKeyboardView&) = delete;
  CKeyboardView& operator=(const CKeyboardView&) = delete;

  // The learner's colours for the next key and the wrong key's cross; before
  // UseRadicals and Create. The standard scheme keeps the program's own
  // key pictures; another gives each key pictures of its colours.
  void SetScheme(const CColorScheme& scheme);
  const CColorScheme& Scheme() const { return m_scheme; }

  // The Wubi course's keyboard: the letter keys show the radicals of the key
  // table text (GBK) in every look. Before CreateRadicalKeys.
  void UseRadicals(const std::string& strKeyTable);
  bool HasRadicals() const { return m_pRadicals != nullptr; }

  // Places the Q key's top-left at (x, y) in pParent's client area, paints
  // the picture there at once and creates the keys on pParent.
  void Create(CWindow* pParent, int x, int y);
  // The radical keyboard: the letter keys and the space bar as large as
  // fit rcArea of pParent's client area, on a picture of their own.
  void CreateRadicalKeys(CWindow* pParent, const Rect& rcArea);
  // The radical keys in their place, with room around them for the board
  // they lie on, which stays inside it.
  static CKeyRows RadicalRows(const Rect& rcArea);
  // How far the board reaches beyond the keys.
  static int BoardMargin(const CKeyRows& rows);
  // The marks the radical keys show from now on; only keys whose marks
  // change are drawn again.
  void SetMarks(const CRadicalMarks& marks);
  const CRadicalMarks& GetMarks() const { return m_marks; }
  // The radicals of the keys, for marks; null on the plain keyboard.
  const CRadicalLayout* GetRadicalLayout() const { return m_pRadicals ? &m_pRadicals->Layout() : nullptr; }
  // The picture, for the owner's paint handler: the keys cover only part of it.
  void PaintBackground(CPainter& dc) const;

  void SetStateByCode(unsigned nCode, int nState);
  // Crosses the key of typed when it is not the expected one.
  void MarkWrong(int nExpected, int nTyped);
  // The same for nMs, also when the key is let go at once.
  void FlashWrong(int nExpected, int nTyped, int nMs);
  void MarkNext(int nCode);
  void DestroyKeys();

  Point GetOrigin() const { return {m_nX, m_nY}; }
  const CMenuButton& Key(int nSlot) const { return m_arrKeys[static_cast<std::size_t>(nSlot)]; }
  // Where a slot's key lies in the parent (empty for a key not shown).
  Rect KeyRect(int nSlot) const;
  // What the radical keyboard's picture covers (empty for the plain one).
  Rect RadicalFrame() const { return m_rcFrame; }
  static bool IsStatic(int nSlot);

 private:
  // Characters arrive sign-extended; bytes of 128 and more answer to no key.
  static unsigned CodeOf(int nChar) { return static_cast<unsigned>(nChar); }

  void MakeFaces();
  void MakeFaces(int nSlot, std::uint32_t nMarks);
  // The plain keys' pictures in the scheme's colours.
  void MakeSchemeFaces();
  void CreateKeys(CWindow* pParent);

  int m_nX = 100;
  int m_nY = 250;
  std::array<CMenuButton, kSlots> m_arrKeys;
  std::array<Rect, kSlots> m_arrRects{};  // in the parent; empty: no key
  // With radicals: the caps, the picture behind the keys and the caps of
  // the letter keys and the space bar (empty for other slots), drawn once
  // so that a key press only copies them.
  std::unique_ptr<CRadicalKeyboard> m_pRadicals;
  CPixelImage m_picture;
  PixelScale m_scale;  // the screen's, for the pictures of the board and its caps
  CColorScheme m_scheme = CColorScheme::Of(0);
  Rect m_rcFrame;
  std::array<std::array<CPixelImage, 4>, kSlots> m_arrFaces;
  CRadicalMarks m_marks;
};
