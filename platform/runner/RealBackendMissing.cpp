// Builds without the SDL library still run headless; asked for a real window
// they say so and give up.
#include <cstdio>

#include "RealBackend.h"

std::unique_ptr<CBackend> CreateRealBackend(const RealBackendOptions&) {
  std::fprintf(stderr, "no real window in this build\n");
  return nullptr;
}
