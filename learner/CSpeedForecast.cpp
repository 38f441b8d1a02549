/*
 * Turns history rows into points of practice time and speed, fits a line through their logarithms
 * and walks ahead day by day until it meets the target. Make drives it: Points, DaysOfFitted and
 * Pace prepare the input, FitLogs fits, and FirstDay is asked for the line and for each edge of
 * its band. Each early return leaves the state known so far, kTooThin unless set. Every x of the
 * fit is a logarithm of minutes.
 */
#include "CSpeedForecast.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "LearnerDays.h"

namespace {

// The two-sided 80 % point of the normal distribution.
constexpr double kBand = 1.2816;
// Practice time below half a minute is taken as half a minute: the law's
// logarithm has no place for none.
constexpr double kLeastMinutes = 0.5;

struct CFit {
  int m_nCount = 0;
  double m_dMeanX = 0, m_dMeanY = 0, m_dSxx = 0, m_dSlope = 0, m_dResidual = 0;
  double At(double x) const { return m_dMeanY + m_dSlope * (x - m_dMeanX); }
  // Half the width of the band around the fitted line at x.
  double Band(double x) const {
    // Narrowest at the mean of the points and wider away from it. It divides by m_dSxx, so Make
    // gives up on a fit without spread before asking for a band.
    return kBand * m_dResidual * std::sqrt(1.0 / m_nCount + (x - m_dMeanX) * (x - m_dMeanX) / m_dSxx);
  }
};

// Needs at least one point, with minutes and speed above zero for the logarithms; Points and
// IsFitted see to both.
CFit FitLogs(const std::vector<CSpeedPoint>& arrPoints) {
  CFit fit;
  fit.m_nCount = static_cast<int>(arrPoints.size());
  for (const CSpeedPoint& p : arrPoints) {
    fit.m_dMeanX += std::log(p.m_dMinutes);
    fit.m_dMeanY += std::log(p.m_dSpeed);
  }
  fit.m_dMeanX /= fit.m_nCount;
  fit.m_dMeanY /= fit.m_nCount;
  double dSxy = 0;
  for (const CSpeedPoint& p : arrPoints) {
    const double dx = std::log(p.m_dMinutes) - fit.m_dMeanX;
    fit.m_dSxx += dx * dx;
    dSxy += dx * (std::log(p.m_dSpeed) - fit.m_dMeanY);
  }
  // Points all at about the same practice time determine no slope. Make tests the same limit.
  if (fit.m_dSxx <= 1e-12) return fit;
  fit.m_dSlope = dSxy / fit.m_dSxx;
  double dSquares = 0;
  for (const CSpeedPoint& p : arrPoints) {
    const double dRes = std::log(p.m_dSpeed) - fit.At(std::log(p.m_dMinutes));
    dSquares += dRes * dRes;
  }
  // Two degrees of freedom went into the slope and the mean; the max keeps the divisor above zero.
  fit.m_dResidual = std::sqrt(dSquares / std::max(1, fit.m_nCount - 2));
  return fit;
}

// The fitted exercises with the practice time at each one's end, oldest first.
std::vector<CSpeedPoint> Points(const std::vector<CHistoryRow>& arrRecent, std::int64_t nTotalMs) {
  std::vector<CSpeedPoint> arrPoints;
  double dAfter = 0;  // practice time after the row, up to now
  // Goes back from the newest row: with 60 minutes in all and a last exercise of 5, the newest
  // point lies at 60 and the one before at 55.
  for (auto it = arrRecent.rbegin(); it != arrRecent.rend(); ++it) {
    if (it->m_bLeftEarly) continue;  // no practice time either
    if (CSpeedForecast::IsFitted(*it) && static_cast<int>(arrPoints.size()) < CSpeedForecast::kFitExercises) {
      const double dMinutes = (static_cast<double>(nTotalMs) - dAfter) / 60000.0;
      arrPoints.push_back({std::max(kLeastMinutes, dMinutes), static_cast<double>(it->m_nSpeed)});
    }
    // Added after the row's own point, which marks its end. Rows not fitted, such as key drills,
    // count here too, as they are part of the total.
    dAfter += static_cast<double>(std::max<std::int64_t>(0, it->m_nDurationMs));
  }
  std::reverse(arrPoints.begin(), arrPoints.end());
  return arrPoints;
}

int DaysOfFitted(const std::vector<CHistoryRow>& arrRecent) {
  std::set<std::int64_t> arrDays;
  int nFitted = 0;
  // Must choose the same rows as Points, so that the days counted are those of the fitted
  // exercises.
  for (auto it = arrRecent.rbegin(); it != arrRecent.rend() && nFitted < CSpeedForecast::kFitExercises; ++it) {
    if (!CSpeedForecast::IsFitted(*it)) continue;
    ++nFitted;
    const int nOffset = it->m_nUtcOffset == CHistoryRow::kNoOffset ? 0 : it->m_nUtcOffset;
    arrDays.insert(LocalDayOf(it->m_nWhen, nOffset));
  }
  return static_cast<int>(arrDays.size());
}

double Pace(const std::vector<CPracticeDay>& arrDays) {
  double dMinutes = 0;
  int nDays = 0;
  for (auto it = arrDays.rbegin(); it != arrDays.rend() && nDays < CSpeedForecast::kPaceDays; ++it) {
    // Days without practice are passed over: 30, 0 and 10 minutes make a pace of 20, not 13.
    if (it->m_nTotalMs <= 0) continue;
    dMinutes += static_cast<double>(it->m_nTotalMs) / 60000.0;
    ++nDays;
  }
  return nDays > 0 ? dMinutes / nDays : 0.0;
}

// Takes its own copy to sort; it must not be empty.
double Median(std::vector<double> arr) {
  std::sort(arr.begin(), arr.end());
  const std::size_t n = arr.size();
  return n % 2 ? arr[n / 2] : (arr[n / 2 - 1] + arr[n / 2]) / 2;
}

// The first of the days ahead on which f(log minutes) reaches the target's log.
template <class Edge>
int FirstDay(const CForecast& forecast, double dLogTarget, Edge edge) {
  // Day 0 is the present practice time. Stepping through the days also serves the band's edges,
  // which are not straight lines.
  for (int nDay = 0; nDay <= CSpeedForecast::kMaxDays; ++nDay) {
    const double dMinutes = forecast.m_dMinutesNow + nDay * forecast.m_dPaceMinutes;
    if (edge(std::log(dMinutes)) >= dLogTarget) return nDay;
  }
  return CForecast::kOpenEnded;
}

}  // namespace

double CForecast::SpeedAt(double dMinutes) const {
  return std::exp(m_dLogScale + m_dExponent * std::log(std::max(kLeastMinutes, dMinutes)));
}

bool CSpeedForecast::IsFitted(const CHistoryRow& row) {
  return !row.IsKeyDrill() && !row.m_bLeftEarly && row.m_nDurationMs >= kLeastDurationMs && row.m_nSpeed > 0;
}

CForecast CSpeedForecast::Make(const std::vector<CHistoryRow>& arrRecent, std::int64_t nTotalMs,
                               const std::vector<CPracticeDay>& arrDays, int nTarget) {
  CForecast forecast;
  forecast.m_nTarget = nTarget;
  forecast.m_arrPoints = Points(arrRecent, nTotalMs);
  forecast.m_dPaceMinutes = Pace(arrDays);
  forecast.m_dMinutesNow = std::max(kLeastMinutes, static_cast<double>(std::max<std::int64_t>(0, nTotalMs)) / 60000.0);
  const std::vector<CSpeedPoint>& arrPoints = forecast.m_arrPoints;
  if (static_cast<int>(arrPoints.size()) < kLeastExercises || DaysOfFitted(arrRecent) < kLeastDays || nTarget <= 0 ||
      forecast.m_dPaceMinutes <= 0) {
    return forecast;
  }
  const CFit fit = FitLogs(arrPoints);
  if (fit.m_dSxx <= 1e-12) return forecast;
  forecast.m_dExponent = fit.m_dSlope;
  // The line's value at x = 0, that is, the logarithm of the speed at one minute.
  forecast.m_dLogScale = fit.m_dMeanY - fit.m_dSlope * fit.m_dMeanX;
  forecast.m_dSpeedNow = forecast.SpeedAt(forecast.m_dMinutesNow);
  std::vector<double> arrLatest;
  for (std::size_t i = arrPoints.size() >= 5 ? arrPoints.size() - 5 : 0; i < arrPoints.size(); ++i)
    arrLatest.push_back(arrPoints[i].m_dSpeed);
  // The median of the last five keeps one lucky exercise from deciding: 40, 42, 90, 41, 43 gives
  // 42.
  if (forecast.m_dSpeedNow >= nTarget || Median(arrLatest) >= nTarget) {
    forecast.m_state = CForecast::State::kReached;
    return forecast;
  }
  const double dLogTarget = std::log(static_cast<double>(nTarget));
  forecast.m_nDays = fit.m_dSlope > 0 ? FirstDay(forecast, dLogTarget, [&](double x) { return fit.At(x); })
                                      : CForecast::kOpenEnded;
  if (forecast.m_nDays == CForecast::kOpenEnded) {
    forecast.m_state = CForecast::State::kNotRising;
    return forecast;
  }
  forecast.m_state = CForecast::State::kDays;
  // A day on which the target is met is a day of practice: at least one.
  forecast.m_nDays = std::max(1, forecast.m_nDays);
  // The upper edge is never below the line, so it meets the target no later.
  forecast.m_nDaysLow =
      std::clamp(FirstDay(forecast, dLogTarget, [&](double x) { return fit.At(x) + fit.Band(x); }), 1, forecast.m_nDays);
  forecast.m_nDaysHigh = FirstDay(forecast, dLogTarget, [&](double x) { return fit.At(x) - fit.Band(x); });
  // Without the test, max would turn the open end, -1, into m_nDays.
  if (forecast.m_nDaysHigh != CForecast::kOpenEnded) forecast.m_nDaysHigh = std::max(forecast.m_nDaysHigh, forecast.m_nDays);
  return forecast;
}
