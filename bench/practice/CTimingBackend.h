#pragma once
// The headless backend timing every keystroke of a benchmark: a key-down
// handed out starts it, the next wait for input after its key-up ends it.
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/CHeadlessBackend.h"

class CTimingBackend : public CHeadlessBackend {
 public:
  using Clock = std::chrono::steady_clock;

  CTimingBackend(Size screen, std::unique_ptr<CScriptDriver> pDriver)
      : CHeadlessBackend(screen, std::move(pDriver)) {}

  bool WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) override {
    if (m_bKeyUpGiven) {
      m_arrMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_start).count());
      m_bKeyUpGiven = false;
    }
    const bool bGot = CHeadlessBackend::WaitEvent(ev, nDeadlineMs);
    if (bGot && ev.m_kind == InputKind::kKeyDown) m_start = Clock::now();
    if (bGot && ev.m_kind == InputKind::kKeyUp) m_bKeyUpGiven = true;
    return bGot;
  }
  // Milliseconds of every keystroke timed so far.
  std::vector<double> m_arrMs;

 private:
  Clock::time_point m_start;
  bool m_bKeyUpGiven = false;
};
