#pragma once
// The backend with a real window, built by the SDL library when it is part of
// the build. Returns null (with the reason in strProblem) when no window can
// be opened.
#include <memory>
#include <string>

#include "../core/CBackend.h"

struct RealBackendOptions {
  Size m_window;      // 0 x 0: full screen
  PixelScale m_scale;        // the interface drawn this many times as large
  bool m_bAutoScale = false; // instead, as the display's density asks
  Size m_smallest;           // the smallest screen the program takes (layout pixels)
  std::string m_strTitle;  // the application's title, for the window system
};

std::unique_ptr<CBackend> CreateRealBackend(const RealBackendOptions& options, std::string& strProblem);

// A message box that needs no window of ours and none of our fonts, for the
// refusals at start-up; nothing where the build has no real window.
void ShowRefusalBox(const std::string& strTitle, const std::string& strTextUtf8);
