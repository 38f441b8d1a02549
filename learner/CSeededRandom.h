#pragma once
// SplitMix64: a small generator whose sequence is the same on every
// compiler and library, unlike the standard distributions, so a practice
// text depends only on its seed.
#include <cstddef>
#include <cstdint>

class CSeededRandom {
 public:
  explicit CSeededRandom(std::uint64_t nSeed) : m_nState(nSeed) {}
  std::uint64_t Next() {
    std::uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

 private:
  std::uint64_t m_nState;
};
