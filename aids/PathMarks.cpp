/*
 * Turns a mark's look and level into the colour behind it, by mixing two colours channel by
 * channel.
 */
#include "PathMarks.h"

#include <algorithm>

Color MixColours(Color a, Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int x, int y) { return x + static_cast<int>((y - x) * t + 0.5); };
  return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

Color CPathColours::LevelTint(double dLevel) const {
  const double t = std::clamp(dLevel, 0.0, 1.0);
  // Each half of the range is stretched to 0..1, so level 0.75 mixes m_half and m_near evenly.
  return t < 0.5 ? MixColours(m_far, m_half, t * 2) : MixColours(m_half, m_near, (t - 0.5) * 2);
}

Color CPathColours::Ground(const CPathMark& mark) const {
  switch (mark.m_look) {
    case PathLook::kLocked: return m_locked;
    case PathLook::kWaiting: return m_waiting;
    case PathLook::kUnlocked: return LevelTint(mark.m_dLevel);
    case PathLook::kHidden: break;
  }
  return m_locked;
}
