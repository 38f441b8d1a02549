/*
 * Turns the totals given to Update and the seconds counted by Tick into speed, accuracy and dot
 * rows, returning what changed since the last call. Tick does not look at the running flag, so the
 * caller decides when seconds count.
 */
#include "CStatsEngine.h"

#include <algorithm>

void CStatsEngine::StartClock() {
  m_bRunning = true;
  m_nSeconds = 0;
}

CDotRun CStatsEngine::RowChange(int nOld, int nNew) {
  const int o = std::clamp(nOld, 0, kDotsPerRow);
  const int n = std::clamp(nNew, 0, kDotsPerRow);
  // From 5 to 8 fills dots 5, 6 and 7; from 8 to 5 empties the same three.
  if (n > o) return {o, n, true};
  return {n, o, false};
}

void CStatsEngine::RecomputeSpeed(CStatsEffects& fx) {
  fx.m_nOldSpeed = m_nSpeed;
  // At 0 seconds the old speed stays, as there is nothing to divide by. 50 typed in 30 seconds
  // give 100, which is 5 dots.
  if (m_nSeconds > 0) m_nSpeed = static_cast<int>(m_nTyped * 60u / m_nSeconds);
  fx.m_nSpeed = m_nSpeed;
  const int nDots = m_nSpeed / 20;
  fx.m_speedDots = RowChange(m_nSpeedDots, nDots);
  m_nSpeedDots = nDots;
}

CStatsEffects CStatsEngine::Update(std::uint32_t nTyped, int nAccuracy, int nBackspaces) {
  CStatsEffects fx;
  m_nTyped = nTyped;
  m_nAccuracy = nAccuracy;
  RecomputeSpeed(fx);

  fx.m_bAccuracy = true;
  fx.m_nOldAccuracy = m_nShownAccuracy;
  m_nShownAccuracy = nAccuracy;
  fx.m_nAccuracy = nAccuracy;
  const int nAccuracyDots = nAccuracy / 5;
  fx.m_accuracyDots = RowChange(m_nAccuracyDots, nAccuracyDots);
  m_nAccuracyDots = nAccuracyDots;

  m_nBackspaces = nBackspaces;
  // Unlike accuracy, the count is reported only when it differs from the one shown.
  if (nBackspaces != m_nShownBackspaces) {
    fx.m_bBackspaces = true;
    m_nShownBackspaces = nBackspaces;
    fx.m_nBackspaces = nBackspaces;
    const int nBackspaceDots = nBackspaces / 10;
    fx.m_backspaceDots = RowChange(m_nBackspaceDots, nBackspaceDots);
    m_nBackspaceDots = nBackspaceDots;
  }
  return fx;
}

CStatsEffects CStatsEngine::Tick() {
  CStatsEffects fx;
  ++m_nSeconds;
  RecomputeSpeed(fx);
  return fx;
}
