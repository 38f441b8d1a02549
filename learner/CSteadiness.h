#pragma once
// How steadily an exercise was typed, 0-100, from the spread of its speed
// second by second. The speed at each second is what was typed in the five
// seconds up to it (a single second holds too few keys to be a speed); the
// figure is 100 × (1 − the coefficient of variation of those speeds), no
// less than 0. An even rhythm keeps every window alike and scores near 100;
// bursts and stops spread them and score lower, whatever the mean speed.
#include <cstdint>
#include <span>

class CSteadiness {
 public:
  static constexpr int kWindowSeconds = 5;
  // Fewer whole seconds than this say nothing of a rhythm.
  static constexpr int kLeastSeconds = 10;
  static constexpr int kUnknown = -1;

  // arrPerSecond[n]: units (keys, or Wubi characters) judged in second n of
  // the exercise, every whole second of it. kUnknown when too short or
  // nothing was typed.
  static int Of(std::span<const std::uint16_t> arrPerSecond);
};
