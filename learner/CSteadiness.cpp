/*
 * Slides a window over the per-second counts, gathers the mean and spread of its sums in one pass
 * and turns their ratio into a score.
 */
#include "CSteadiness.h"

#include <algorithm>
#include <cmath>

int CSteadiness::Of(std::span<const std::uint16_t> arrPerSecond) {
  if (arrPerSecond.size() < static_cast<std::size_t>(kLeastSeconds)) return kUnknown;
  // Welford's running mean and spread of the window sums.
  double dMean = 0, dSquares = 0;
  int nWindows = 0;
  std::int64_t nWindow = 0;
  for (std::size_t n = 0; n < arrPerSecond.size(); ++n) {
    nWindow += arrPerSecond[n];
    // At n = 5 second 0 drops out, leaving seconds 1 to 5.
    if (n >= static_cast<std::size_t>(kWindowSeconds)) nWindow -= arrPerSecond[n - kWindowSeconds];
    if (n + 1 < static_cast<std::size_t>(kWindowSeconds)) continue;
    ++nWindows;
    const double d = static_cast<double>(nWindow);
    const double dDelta = d - dMean;
    dMean += dDelta / nWindows;
    dSquares += dDelta * (d - dMean);
  }
  if (nWindows == 0 || dMean <= 0) return kUnknown;
  // A mean of 20 with a deviation of 5 gives 0.25, a score of 75.
  const double dVariation = std::sqrt(std::max(0.0, dSquares / nWindows)) / dMean;
  return static_cast<int>(std::lround(100.0 * std::max(0.0, 1.0 - dVariation)));
}
