#pragma once
// How fast and how sure a learner is of one item the adaptive path follows
// (a key, a Wubi radical, a simple-code character, the capitals): the time
// a press takes and the share of presses typed wrong, smoothed over the
// recent presses so that the latest count most. Each press weighs half as
// much as the one kHalfLife presses after it; the history gives presses in
// sums per exercise, newest first, and an exercise's presses share its
// average. An item is confident when, over at least a few recent presses,
// both figures meet the learner's target.
#include <cstdint>

struct CConfidence {
  std::int64_t m_nPresses = 0;  // the presses the figures were smoothed over
  double m_dMs = 0;             // smoothed time a press
  double m_dErrorRate = 0;      // smoothed share of presses typed wrong
  bool HasPresses() const { return m_nPresses > 0; }
};

struct CConfidenceTarget {
  static constexpr double kMaxErrorRate = 0.05;
  double m_dMs = 0;                            // a press takes at most this long
  double m_dMaxErrorRate = kMaxErrorRate;      // and fewer than this share is wrong
  std::int64_t m_nLeastPresses = 10;           // over at least this many presses

  bool IsMet(const CConfidence& conf) const {
    return conf.m_nPresses >= m_nLeastPresses && IsFastEnough(conf) && conf.m_dErrorRate < m_dMaxErrorRate;
  }
  // Presses right at the target time are fast enough, whatever the
  // smoothing's rounding made of their time.
  bool IsFastEnough(const CConfidence& conf) const { return conf.m_dMs <= m_dMs * (1 + 1e-9); }
  // How near the item is to the target: 1 or more when its time and errors
  // meet it, less the further either is short (the lesser of the two
  // ratios), and scaled down while it has too few presses; 0 never typed.
  double Level(const CConfidence& conf) const;
};

class CConfidenceModel {
 public:
  static constexpr double kHalfLife = 25;
  // Presses further back than this weigh less than 3 % together: the
  // history is read no further for the item.
  static constexpr std::int64_t kEnoughPresses = 125;

  // The next older exercise's sum of the item.
  void Add(std::int64_t nPresses, std::int64_t nErrors, std::int64_t nTotalMs);
  CConfidence Get() const;
  bool IsFull() const { return m_nPresses >= kEnoughPresses; }

 private:
  std::int64_t m_nPresses = 0;
  double m_dWeight = 0;
  double m_dMs = 0;
  double m_dErrors = 0;
};
