#pragma once
// What a script's commands act on: the headless backend's input queue, its
// clock, its screen and its clipboard.
#include <cstdint>
#include <string>

#include "CBackend.h"

class IScriptTarget {
 public:
  virtual ~IScriptTarget() = default;
  virtual void PushInput(const InputEvent& ev) = 0;
  // The clock may run nMs further (through every timer deadline on the way).
  virtual void StartWait(std::int64_t nMs) = 0;
  // Writes the screen as shown; false when the file cannot be written.
  virtual bool SaveShot(const std::string& path) = 0;
  // Sets the calendar clock (Unix seconds); the monotonic clock does not jump.
  virtual void SetWallClock(std::int64_t nUnixSeconds) { (void)nUnixSeconds; }
  // What the desktop's clipboard holds from now on (bytes as given, meant as UTF-8).
  virtual void SetClipboardText(const std::string& strUtf8) { (void)strUtf8; }
};
