/*
 * Colours a copy of the keyboard picture by the learner's marks and keeps it for painting. Build
 * loads the picture, finds keys through KeyRect and changes pixels with Tint and Frame; Paint then
 * just copies or stretches the result. A change of marks therefore needs another Build.
 */
#include "CPathKeyboard.h"

#include "engines/KeyboardFacts.h"
#include "shell/CDibImage.h"

namespace {

// Where the Q key lies in the picture.
constexpr Point kQInPicture{-keyboardfacts::kPictureDx, -keyboardfacts::kPictureDy};

}  // namespace

Rect CPathKeyboard::KeyRect(char chKey) {
  // Through unsigned char a byte such as 0xB0 becomes 176 and fails the test below, instead of
  // turning into a huge value by sign extension.
  const unsigned nCode = static_cast<unsigned char>(chKey);
  const int nSlot = nCode < 128 ? keyboardfacts::SlotOf(nCode) : -1;
  if (nSlot < 0) return {};
  // The key table measures from the Q key's corner, the picture from its own, hence the shift.
  return keyboardfacts::KeyAt(nSlot).m_rc.Offset(kQInPicture.x, kQInPicture.y);
}

bool CPathKeyboard::Build(const std::vector<std::pair<char, CPathMark>>& arrMarks, const CPathColours& colours) {
  m_picture = CPixelImage();
  if (!CDibImage().LoadResourceBitmap(keyboardfacts::kPicture, m_picture)) return false;
  for (const auto& [chKey, mark] : arrMarks) {
    const Rect rc = KeyRect(chKey);
    if (rc.IsEmpty() || mark.m_look == PathLook::kHidden) continue;
    // A locked key all but hidden in grey; an unlocked one half its cap,
    // half its tint, so that the letter stays readable.
    Tint(rc, colours.Ground(mark), mark.m_look == PathLook::kLocked ? 0.75 : 0.55);
  }
  // Frames come in a second pass, so that no tint, even from another character on the same key,
  // can colour over them.
  for (const auto& [chKey, mark] : arrMarks) {
    if (mark.m_bFocus) Frame(KeyRect(chKey), colours.m_focus);
  }
  return true;
}

void CPathKeyboard::Tint(const Rect& rc, Color c, double dShare) {
  // Clipping to the picture keeps the row pointer and the columns inside its pixels.
  const Rect r = rc.Intersect({0, 0, m_picture.Width(), m_picture.Height()});
  for (int y = r.top; y < r.bottom; ++y) {
    Color* pRow = m_picture.Row(y);
    for (int x = r.left; x < r.right; ++x) pRow[x] = MixColours(pRow[x], c, dShare);
  }
}

void CPathKeyboard::Frame(const Rect& rc, Color c) {
  const Rect r = rc.Intersect({0, 0, m_picture.Width(), m_picture.Height()});
  constexpr int kWidth = 3;
  for (int y = r.top; y < r.bottom; ++y) {
    Color* pRow = m_picture.Row(y);
    for (int x = r.left; x < r.right; ++x) {
      // The frame lies inside the key: for columns 10 to 39 it takes 10 to 12 and 37 to 39.
      const bool bEdge = x < r.left + kWidth || x >= r.right - kWidth || y < r.top + kWidth || y >= r.bottom - kWidth;
      if (bEdge) pRow[x] = c;
    }
  }
}

void CPathKeyboard::Paint(CPainter& dc, const Rect& rcTo) const {
  if (m_picture.IsEmpty()) return;
  if (rcTo.Width() == m_picture.Width() && rcTo.Height() == m_picture.Height()) {
    dc.Blit(rcTo.left, rcTo.top, m_picture.Width(), m_picture.Height(), m_picture, 0, 0);
    return;
  }
  dc.StretchBlit(rcTo, m_picture, {0, 0, m_picture.Width(), m_picture.Height()});
}
