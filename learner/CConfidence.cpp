/*
 * Smooths per-exercise sums into a time and an error rate, and grades them against a target. Add
 * relies on getting exercises newest first, because the presses already taken are the age of the
 * next ones.
 */
#include "CConfidence.h"

#include <algorithm>
#include <cmath>

double CConfidenceTarget::Level(const CConfidence& conf) const {
  if (!conf.HasPresses()) return 0;
  const double dRatio = conf.m_dMs > 0 ? m_dMs / conf.m_dMs : 1;
  // Lifts a time within the rounding tolerance to a full 1.
  const double dSpeed = IsFastEnough(conf) ? std::max(1.0, dRatio) : dRatio;
  // The small addend keeps a rate exactly at the limit below 1, as IsMet refuses it too: 0.05 /
  // 0.051 is 0.98.
  const double dSure = conf.m_dErrorRate < m_dMaxErrorRate ? 1 : m_dMaxErrorRate / (conf.m_dErrorRate + 1e-3);
  const double dEnough = std::min(1.0, static_cast<double>(conf.m_nPresses) / static_cast<double>(m_nLeastPresses));
  return std::min(dSpeed, dSure) * dEnough;
}

void CConfidenceModel::Add(std::int64_t nPresses, std::int64_t nErrors, std::int64_t nTotalMs) {
  if (nPresses <= 0) return;
  // The presses of this exercise weigh λ^k for k from the presses newer
  // than it on: their sum is λ^P (1 - λ^p) / (1 - λ).
  const double dLambda = std::exp2(-1.0 / kHalfLife);
  const double dWeight = std::pow(dLambda, static_cast<double>(m_nPresses)) *
                         (1 - std::pow(dLambda, static_cast<double>(nPresses))) / (1 - dLambda);
  const double dPresses = static_cast<double>(nPresses);
  m_dWeight += dWeight;
  m_dMs += dWeight * static_cast<double>(nTotalMs) / dPresses;
  // Errors are capped at the presses, so the rate cannot pass 1.
  m_dErrors += dWeight * static_cast<double>(std::min(nErrors, nPresses)) / dPresses;
  m_nPresses += nPresses;
}

CConfidence CConfidenceModel::Get() const {
  CConfidence conf;
  conf.m_nPresses = m_nPresses;
  if (m_dWeight > 0) {
    conf.m_dMs = m_dMs / m_dWeight;
    conf.m_dErrorRate = m_dErrors / m_dWeight;
  }
  return conf;
}
