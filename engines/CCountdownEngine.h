#pragma once
// The practice-time clock without its window: total and remaining seconds,
// the dial step per 5-second tick, the covered angle and the end of time.
#include <cstdint>
#include <string>

#include "../platform/gfx/Geometry.h"

class CCountdownEngine {
 public:
  static constexpr int kTickSeconds = 5;

  // Practice time in minutes. Seconds are counted in 64 bits, so even a
  // minute count no record should hold cannot overflow.
  void SetMinutes(int nMinutes);
  // Degrees of dial per tick, fixed from the total (done when the clock is created).
  void ComputeStep();

  // One tick; true when the time is used up (the clock reports the end).
  bool Tick();

  std::int64_t GetTotalSeconds() const { return m_nTotal; }
  std::int64_t GetRemainingSeconds() const { return m_nRemaining; }
  int GetStep() const { return m_nStep; }
  double GetCoveredAngle() const { return m_dCovered; }
  // The sector a tick paints and the one a repaint paints (a degree further),
  // never more than the whole dial.
  int TickSectorDegrees() const;
  int PaintSectorDegrees() const;

  // " m:ss" the way the clock shows it: "%2d:%2d", spaces instead of zeros.
  std::string TimeText() const;

  // The dial box and centre inside a client rectangle.
  static Rect DialBox(const Rect& rcClient);
  static Point DialCentre(const Rect& rcClient);
  // A radial point of the dial at angle degrees (0 = three o'clock,
  // counter-clockwise), 1000 pixels from the centre.
  static Point RadialPoint(Point centre, int nDegrees);

 private:
  std::int64_t m_nTotal = 300;
  std::int64_t m_nRemaining = 300;
  int m_nStep = 6;
  double m_dCovered = 0.0;
};
