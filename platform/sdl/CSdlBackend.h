#pragma once
// The backend of a real session: one borderless SDL2 window, the screen
// image presented into its surface rectangle by rectangle, keys turned into
// what a Windows keyboard driver reports, sounds and the desktop's browser.
// The loop sleeps in the event wait until input comes or the core's next
// timer is due.
#include <SDL2/SDL.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../core/CBackend.h"
#include "CChildLauncher.h"
#include "CSdlSound.h"

struct SdlBackendOptions {
  Size m_window;              // layout pixels; 0 x 0: the whole primary display
  PixelScale m_scale;         // the interface drawn this many times as large
  bool m_bAutoScale = false;  // instead, as the display's density asks
  Size m_smallest;            // the smallest layout the program takes (for auto)
  std::string m_strTitle;
  std::string m_strTimingLog;  // where to write presenting times; empty for none
};

// A message box of SDL's own, for refusals before any window of ours exists
// (or when our fonts cannot draw one); returns when it is closed.
void ShowStandaloneMessageBox(const std::string& strTitle, const std::string& strTextUtf8);

class CSdlBackend : public CBackend {
 public:
  // Null (with the reason in strProblem) when no window can be opened.
  static std::unique_ptr<CSdlBackend> Create(const SdlBackendOptions& options, std::string& strProblem);
  ~CSdlBackend() override;

  // In layout pixels; the screen image holds the device's (GetScale times as many).
  Size GetScreenSize() const override { return {m_screen.LayoutWidth(), m_screen.LayoutHeight()}; }
  CPixelImage& GetScreen() override { return m_screen; }
  void Present(const std::vector<Rect>& arrDirty, const CaretOverlay& caret) override;
  std::int64_t NowMs() override;
  bool WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) override;
  void PlayWave(const std::uint8_t* pData, std::size_t nSize) override;
  void OpenUrl(const std::string& url) override;
  void SetCursorShape(CursorShape shape) override;
  void SetTextInput(bool bOn) override;
  std::string GetClipboardText() override;
  std::string HintForScreenOf(Size minimum) const override;
  void SetWindowDragArea(const Rect& rcScreen) override;

  SDL_Window* GetWindow() const { return m_pWindow; }
  PixelScale GetScale() const { return m_scale; }

 private:
  CSdlBackend(SDL_Window* pWindow, Size device, PixelScale scale, const std::string& strTimingLog);
  void OpenTimingLog(const std::string& path);
  void PresentAll();
  bool CanDrawInto(const SDL_Surface* s, Size device) const;
  Rect ToDevice(const Rect& rcScreen) const { return m_scale.ToDevice(rcScreen); }
  static std::uint32_t MapColor(const SDL_Surface* s, Color c);
  void RebindSurface();
  // Presents rectangles of a screen that is the window's surface itself.
  void UpdateInPlace(const std::vector<Rect>& arrScreenRects);
  // Copies rectangles of a screen of our own into the window's surface.
  void CopyRects(const std::vector<Rect>& arrScreenRects);
  void NoteFirstPresent();
  void ApplyCursorShape();
  static SDL_HitTestResult HitTest(SDL_Window* pWindow, const SDL_Point* pPoint, void* pData);
  void SleepUntilInput(int nTimeoutMs);
  void Translate(const SDL_Event& e);
  void TranslateKey(const SDL_KeyboardEvent& key);
  void TranslateMotion(const SDL_MouseMotionEvent& motion);
  void TranslateButton(const SDL_MouseButtonEvent& button);
  void TranslateWheel(const SDL_MouseWheelEvent& wheel);
  void TranslateWindow(const SDL_WindowEvent& win);
  InputEvent& Push(InputKind kind, std::uint32_t nTimestamp);
  unsigned MouseFlags() const;
  Point ToScreen(int x, int y) const;
  void NoteWaitBegins();
  void NoteKeyPresented();

  SDL_Window* m_pWindow;
  // The window's surface itself when its pixels are laid out as ours:
  // drawn into directly. Otherwise a picture of our own, copied. Either way
  // a pixel of it is a pixel of the window, at the pixel scale.
  CPixelImage m_screen;
  PixelScale m_scale;
  bool m_bWindowed = false;  // a window of its own size, not the whole display
  Rect m_rcDragArea;         // layout pixels where a press moves the window
  CaretOverlay m_caret;
  std::vector<std::uint32_t> m_arrScratch;  // for window surfaces of other formats
  std::vector<SDL_Rect> m_arrUpdate;
  std::deque<InputEvent> m_pending;
  bool m_bTextInput = false;
  unsigned m_nButtons = 0;  // MK_ flags of the buttons held
  Point m_ptLastMove{-1, -1};
  unsigned m_nLastMoveFlags = 0;
  CursorShape m_cursor = CursorShape::kArrow;        // the shape shown
  CursorShape m_cursorWanted = CursorShape::kArrow;  // the shape asked for, shown at the next wait
  SDL_Cursor* m_arrCursors[3] = {nullptr, nullptr, nullptr};
  Rect m_rcTextInput;  // the caret rectangle last given to the input method
  std::unique_ptr<CSdlSound> m_pSound;
  int m_nDisplayFd;  // the X connection slept on; -1 for other video drivers
  CChildLauncher m_children;

  // Timing log (benchmarks): when the first pixels were presented and when
  // the first wait began, and for each key
  // typed the time from taking its event to presenting what it changed.
  std::FILE* m_pTiming = nullptr;
  bool m_bWaited = false;
  bool m_bPresented = false;
  std::int64_t m_nKeyTakenNs = -1;
  std::int64_t m_nClickTakenNs = -1;  // a left-button release, in the same way
};
