#pragma once
// Scratch directories and waiting with slack for things other threads or
// processes do (the audio thread, a child program).
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace sdltest {

inline std::filesystem::path ScratchDir(const std::string& strTag) {
  const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("plat-sdl-" + strTag + "-" + std::to_string(::getpid()) + "-" + pInfo->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Polls until pred holds or nSeconds have gone by.
inline bool WaitFor(const std::function<bool()>& pred, int nSeconds = 5) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace sdltest
