#pragma once
// What the window layer needs of a screen, an input source and a clock. The
// headless backend (virtual clock, in-memory screen, script-fed input) and the
// SDL2 backend (a real window) implement it.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "../gfx/CPixelImage.h"
#include "../gfx/Geometry.h"
#include "CWindow.h"

enum class InputKind {
  kKeyDown,    // m_nVirtKey, m_bRepeat
  kKeyUp,      // m_nVirtKey
  kChar,       // m_nChar: the character byte a Windows keyboard driver would give
  kText,       // m_strText: committed input-method text, GBK
  kMouseDown,  // left button; m_pt in screen pixels, m_nFlags MK_ flags
  kMouseUp,
  kMouseMove,
  kMouseWheel,  // m_nWheel at m_pt
  kCloseRequest,  // the window system asks the program to close
  kFocusIn,       // the program's screen gained the keyboard focus
  kFocusOut,
};

// m_nFlags of a key-down: Alt was held (a chord for the program's keys,
// never typing).
constexpr unsigned kKeyAltHeld = 0x0001;

struct InputEvent {
  InputKind m_kind = InputKind::kMouseMove;
  unsigned m_nVirtKey = 0;
  bool m_bRepeat = false;
  unsigned m_nChar = 0;
  std::string m_strText;
  Point m_pt;
  unsigned m_nFlags = 0;  // MK_ flags of a mouse event, kKeyAltHeld of a key-down
  int m_nWheel = 0;  // 120 a notch, positive away from the user
  std::int64_t m_nTimeMs = 0;  // clock time of the event
};

struct CaretOverlay {
  bool m_bVisible = false;  // shown and in the "on" phase of its blink
  Rect m_rcScreen;          // inverted when visible
};

class CBackend {
 public:
  virtual ~CBackend() = default;

  virtual Size GetScreenSize() const = 0;
  // The composed screen the windows draw into (GetScreenSize() large).
  virtual CPixelImage& GetScreen() = 0;
  // Shows the damaged rectangles of the screen, with the caret over them.
  virtual void Present(const std::vector<Rect>& arrDirty, const CaretOverlay& caret) = 0;

  // Milliseconds of the backend's monotonic clock (virtual when headless).
  virtual std::int64_t NowMs() = 0;
  // Unix seconds of the calendar clock, for dating what the learner did.
  // Only the history reads it, never a typing rule; the headless backend
  // keeps a virtual one that moves with its virtual clock.
  virtual std::int64_t WallClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }
  // Seconds east of UTC of the system's time zone (TZ, or the machine's
  // own) at a moment of the calendar clock: the learner's days are local
  // ones. The headless backend keeps the system's zone too, so a test sets TZ.
  virtual int UtcOffsetSeconds(std::int64_t nUnixSeconds) const {
    const std::time_t t = static_cast<std::time_t>(nUnixSeconds);
    std::tm local{};
    return ::localtime_r(&t, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
  }
  // Waits for the next input until nDeadlineMs (-1: no deadline). Returns
  // false when the deadline came first (the clock then reads at least the
  // deadline) or when input has ended (IsInputEnded()). A deadline already
  // reached asks only for input that is waiting: the desktop polls like that
  // while a timer message is due, since input ranks above timers. The desktop
  // asks only when it has nothing else to do, so a real backend sleeps here.
  virtual bool WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) = 0;
  // The script (headless) has run out: the desktop closes the program.
  virtual bool IsInputEnded() const { return false; }

  // Plays a whole WAVE file image asynchronously, replacing any sound playing.
  virtual void PlayWave(const std::uint8_t* pData, std::size_t nSize) = 0;
  // Opens an address in the desktop's browser without waiting for it.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  // On while a text field has the focus, so an input method can be used.
  virtual void SetTextInput(bool bOn) = 0;
  // The text on the desktop's clipboard, UTF-8; empty when it holds none.
  virtual std::string GetClipboardText() { return {}; }
  // Where a press with the left button drags the program's own window (in
  // screen pixels; empty for nowhere): the window system moves the window,
  // and the program gets neither the press nor its release. A backend whose
  // screen is the whole display has nothing to move and ignores it.
  virtual void SetWindowDragArea(const Rect& rcScreen) { (void)rcScreen; }
  // The command-line option that gives a screen of at least minimum here
  // ("--window 800x600"), or "" when none would.
  virtual std::string HintForScreenOf(Size minimum) const {
    (void)minimum;
    return {};
  }
};
