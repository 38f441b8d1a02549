#pragma once
// The arithmetic of the live statistics panel: speed from the typed count and
// the seconds since the clock started, the three rows of 20 dots, and which
// numbers have to be drawn again. CStatsPanel draws what it returns.
#include <cstdint>

// Dots [m_nFrom, m_nTo) of a row, filled or empty; nothing when m_nFrom >= m_nTo.
struct CDotRun {
  int m_nFrom = 0;
  int m_nTo = 0;
  bool m_bFilled = false;
  bool IsEmpty() const { return m_nFrom >= m_nTo; }
};

// What an update or a tick changed.
struct CStatsEffects {
  int m_nOldSpeed = 0;  // erased (drawn in the panel colour) before the new one
  int m_nSpeed = 0;
  CDotRun m_speedDots;
  bool m_bAccuracy = false;  // accuracy redrawn (after an update)
  int m_nOldAccuracy = 0;
  int m_nAccuracy = 0;
  CDotRun m_accuracyDots;
  bool m_bBackspaces = false;  // backspace count changed and is redrawn
  int m_nBackspaces = 0;
  CDotRun m_backspaceDots;
};

class CStatsEngine {
 public:
  static constexpr int kDotsPerRow = 20;

  bool IsClockRunning() const { return m_bRunning; }
  // The clock started (its timer is set): seconds count from 0 again.
  void StartClock();
  void StopClock() { m_bRunning = false; }

  CStatsEffects Update(std::uint32_t nTyped, int nAccuracy, int nBackspaces);
  CStatsEffects Tick();

  // Row update from o dots drawn to n, capped at a row's 20 dots.
  static CDotRun RowChange(int nOld, int nNew);

  int GetSpeed() const { return m_nSpeed; }
  int GetShownAccuracy() const { return m_nShownAccuracy; }
  int GetShownBackspaces() const { return m_nShownBackspaces; }
  std::uint32_t GetSeconds() const { return m_nSeconds; }
  int GetSpeedDots() const { return m_nSpeedDots; }
  int GetAccuracyDots() const { return m_nAccuracyDots; }
  int GetBackspaceDots() const { return m_nBackspaceDots; }

 private:
  void RecomputeSpeed(CStatsEffects& fx);

  std::uint32_t m_nTyped = 0;
  int m_nAccuracy = 0;
  int m_nBackspaces = 0;
  std::uint32_t m_nSeconds = 0;
  int m_nSpeed = 0;
  int m_nShownAccuracy = 0;
  int m_nShownBackspaces = 0;
  int m_nSpeedDots = 0;
  int m_nAccuracyDots = 0;
  int m_nBackspaceDots = 0;
  bool m_bRunning = false;
};
