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
  Size m_window;      // 0 x 0: the whole primary display
  int m_nScale = 1;   // every screen pixel shown as m_nScale x m_nScale
  std::string m_strTitle;
  std::string m_strTimingLog;  // where to write presenting times; empty for none
};

class CSdlBackend : public CBackend {
 public:
  // Null (after saying why on standard error) when no window can be opened.
  static std::unique_ptr<CSdlBackend> Create(const SdlBackendOptions& options);
  ~CSdlBackend() override;

  Size GetScreenSize() const override { return {m_screen.Width(), m_screen.Height()}; }
  CPixelImage& GetScreen() override { return m_screen; }
  void Present(const std::vector<Rect>& arrDirty, const CaretOverlay& caret) override;
  std::int64_t NowMs() override;
  bool WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) override;
  void PlayWave(const std::uint8_t* pData, std::size_t nSize) override;
  void OpenUrl(const std::string& url) override;
  void SetCursorShape(CursorShape shape) override;
  void SetTextInput(bool bOn) override;
  std::string GetClipboardText() override;

  SDL_Window* GetWindow() const { return m_pWindow; }

 private:
  CSdlBackend(SDL_Window* pWindow, Size screen, int nScale);
  void OpenTimingLog(const std::string& path);
  void PresentAll();
  void CopyRects(const std::vector<Rect>& arrScreenRects);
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
  CPixelImage m_screen;
  int m_nScale;
  CaretOverlay m_caret;
  std::vector<std::uint32_t> m_arrScratch;  // for window surfaces of other formats
  std::vector<SDL_Rect> m_arrUpdate;
  std::deque<InputEvent> m_pending;
  bool m_bTextInput = false;
  unsigned m_nButtons = 0;  // MK_ flags of the buttons held
  Point m_ptLastMove{-1, -1};
  unsigned m_nLastMoveFlags = 0;
  CursorShape m_cursor = CursorShape::kArrow;
  SDL_Cursor* m_arrCursors[3] = {nullptr, nullptr, nullptr};
  Rect m_rcTextInput;  // the caret rectangle last given to the input method
  std::unique_ptr<CSdlSound> m_pSound;
  int m_nDisplayFd;  // the X connection slept on; -1 for other video drivers
  CChildLauncher m_children;

  // Timing log (benchmarks): when the first wait began, and for each key
  // typed the time from taking its event to presenting what it changed.
  std::FILE* m_pTiming = nullptr;
  bool m_bWaited = false;
  std::int64_t m_nKeyTakenNs = -1;
  std::int64_t m_nClickTakenNs = -1;  // a left-button release, in the same way
};
