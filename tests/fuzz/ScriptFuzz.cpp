// libFuzzer entry for the script parser: any text loads, and running it
// against a target that only counts what it is given ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/CScriptDriver.h"

namespace {

class CCountingTarget : public IScriptTarget {
 public:
  void PushInput(const InputEvent&) override { ++m_nEvents; }
  void StartWait(std::int64_t nMs) override {
    if (nMs < 0) __builtin_trap();
  }
  bool SaveShot(const std::string&) override { return true; }
  void SetWallClock(std::int64_t) override {}

  long m_nEvents = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  CScriptDriver driver;
  driver.LoadText(std::string(reinterpret_cast<const char*>(pData), nSize), "fuzz");
  CCountingTarget target;
  // Every command is one line, so the steps are bounded by the lines.
  std::size_t nSteps = 0;
  while (driver.Step(target)) {
    if (++nSteps > nSize + 1) __builtin_trap();
  }
  return 0;
}
