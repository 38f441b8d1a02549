// Builds without the SDL library still run headless; asked for a real window
// they say so and give up.
#include "RealBackend.h"

std::unique_ptr<CBackend> CreateRealBackend(const RealBackendOptions&, std::string& strProblem) {
  strProblem = "no real window in this build";
  return nullptr;
}

void ShowRefusalBox(const std::string&, const std::string&) {}
