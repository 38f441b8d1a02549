/*
 * Typed characters are mapped to key slots, their presses and errors summed per slot, and each
 * sum's error rate blended as a colour into a freshly loaded keyboard picture. Build does this
 * work and keeps the result; Paint only copies it and draws nothing while the picture is empty.
 * KeyRect goes through the same slot lookup and offset as Build, so it names the area that was
 * tinted.
 */
#include "CKeyHeatMap.h"

#include <algorithm>
#include <array>

#include "AnalysisStyle.h"
#include "engines/KeyboardFacts.h"
#include "shell/CDibImage.h"

namespace {

int Between(int a, int b, double t) { return a + static_cast<int>((b - a) * t + 0.5); }

Color Blend(Color a, Color b, double t) {
  return Rgb(Between(RedOf(a), RedOf(b), t), Between(GreenOf(a), GreenOf(b), t), Between(BlueOf(a), BlueOf(b), t));
}

// Where the Q key lies in the picture.
constexpr Point kQInPicture{-keyboardfacts::kPictureDx, -keyboardfacts::kPictureDy};

}  // namespace

// At kRedRate the scheme is asked for 1.0, at a rate of 0.05 for 0.25. Higher rates pass on values
// above 1.
Color CKeyHeatMap::HeatColour(double dRate, const CColorScheme& scheme) { return scheme.HeatColour(dRate / kRedRate); }

int CKeyHeatMap::SlotOf(char chKey) {
  const unsigned nCode = static_cast<unsigned char>(chKey);
  if (nCode >= 128) return -1;
  return keyboardfacts::SlotOf(nCode);
}

Rect CKeyHeatMap::KeyRect(char chKey) {
  const int nSlot = SlotOf(chKey);
  if (nSlot < 0) return {};
  return keyboardfacts::KeyAt(nSlot).m_rc.Offset(kQInPicture.x, kQInPicture.y);
}

bool CKeyHeatMap::Build(const std::vector<CKeyStat>& arrKeys, const CColorScheme& scheme) {
  // Each build starts from an untinted picture, since tinting the old one again would mix new
  // colours into earlier ones.
  m_picture = CPixelImage();
  if (!CDibImage().LoadResourceBitmap(keyboardfacts::kPicture, m_picture)) return false;
  struct Sum {
    std::int64_t m_nPresses = 0;
    std::int64_t m_nErrors = 0;
  };
  // Counts are added before dividing, so busy characters weigh more: 30 presses without error and
  // 10 with 4 errors on one key give 4 / 40 = 0.1.
  std::array<Sum, keyboardfacts::kSlots> arrSums{};
  for (const CKeyStat& stat : arrKeys) {
    const int nSlot = SlotOf(stat.m_chKey);
    if (nSlot < 0) continue;
    arrSums[static_cast<std::size_t>(nSlot)].m_nPresses += stat.m_nPresses;
    arrSums[static_cast<std::size_t>(nSlot)].m_nErrors += stat.m_nErrors;
  }
  for (int n = 0; n < keyboardfacts::kSlots; ++n) {
    const Sum& sum = arrSums[static_cast<std::size_t>(n)];
    if (sum.m_nPresses <= 0) continue;
    const double dRate = static_cast<double>(sum.m_nErrors) / static_cast<double>(sum.m_nPresses);
    const Color tint = sum.m_nPresses >= CKeyStat::kPressesToJudge ? HeatColour(dRate, scheme) : scheme.m_clrTooFew;
    Tint(keyboardfacts::KeyAt(n).m_rc.Offset(kQInPicture.x, kQInPicture.y), tint);
  }
  return true;
}

void CKeyHeatMap::Tint(const Rect& rc, Color c) {
  // Half the cap, half the tint: the letter stays readable.
  const Rect r = rc.Intersect({0, 0, m_picture.Width(), m_picture.Height()});
  for (int y = r.top; y < r.bottom; ++y) {
    Color* pRow = m_picture.Row(y);
    for (int x = r.left; x < r.right; ++x) pRow[x] = Blend(pRow[x], c, 0.55);
  }
}

void CKeyHeatMap::Paint(CPainter& dc, Point pt) const {
  if (m_picture.IsEmpty()) return;
  dc.Blit(pt.x, pt.y, m_picture.Width(), m_picture.Height(), m_picture, 0, 0);
}
