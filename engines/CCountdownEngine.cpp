/*
 * Counts practice time down in fixed ticks and turns the time used into dial angles and text. The
 * step derives from the total, so a new duration needs SetMinutes, then ComputeStep, before its
 * first Tick.
 */
#include "CCountdownEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void CCountdownEngine::SetMinutes(int nMinutes) {
  m_nTotal = std::int64_t{nMinutes} * 60;
  m_nRemaining = m_nTotal;
}

// The 1800 is 360 degrees times 5 seconds per tick: a total of 300 seconds gives 6 degrees, 420
// gives 4 because the division truncates.
void CCountdownEngine::ComputeStep() {
  // A record with no practice time (or a negative one) must not divide by zero.
  m_nStep = m_nTotal > 0 ? static_cast<int>(1800 / m_nTotal) : 0;
}

bool CCountdownEngine::Tick() {
  m_dCovered += m_nStep;
  m_nRemaining -= kTickSeconds;
  return m_nRemaining < 1;
}

int CCountdownEngine::TickSectorDegrees() const { return std::min(static_cast<int>(m_dCovered), 360); }

int CCountdownEngine::PaintSectorDegrees() const { return std::min(static_cast<int>(m_dCovered) + 1, 360); }

std::string CCountdownEngine::TimeText() const {
  char sz[32];
  std::snprintf(sz, sizeof sz, "%2lld:%2lld", static_cast<long long>(m_nRemaining / 60),
                static_cast<long long>(m_nRemaining % 60));
  return sz;
}

Rect CCountdownEngine::DialBox(const Rect& rc) { return {rc.left + 11, rc.top + 11, rc.right - 10, rc.top + 65}; }

Point CCountdownEngine::DialCentre(const Rect& rc) { return {(rc.left + rc.right + 1) / 2, rc.top + 38}; }

Point CCountdownEngine::RadialPoint(Point centre, int nDegrees) {
  const double dTheta = nDegrees * 3.1415926 / 180.0;
  // Screen y grows downward, hence the minus before the sine.
  return {static_cast<int>(centre.x + std::cos(dTheta) * 1000.0), static_cast<int>(centre.y - std::sin(dTheta) * 1000.0)};
}
