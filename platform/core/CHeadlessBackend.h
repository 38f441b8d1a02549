#pragma once
// The backend of test runs: an in-memory screen, a clock that moves only when
// the script waits, and input read from a script. Nothing is shown or heard.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "CBackend.h"
#include "CScriptDriver.h"
#include "WallClockText.h"

class CHeadlessBackend : public CBackend, private IScriptTarget {
 public:
  // pDriver may be null: then input ends at once. screen is in layout
  // pixels; the screen image holds scale times as many.
  CHeadlessBackend(Size screen, std::unique_ptr<CScriptDriver> pDriver, PixelScale scale = {});
  ~CHeadlessBackend() override;

  Size GetScreenSize() const override { return {m_screen.LayoutWidth(), m_screen.LayoutHeight()}; }
  CPixelImage& GetScreen() override { return m_screen; }
  void Present(const std::vector<Rect>& arrDirty, const CaretOverlay& caret) override;
  std::int64_t NowMs() override { return m_nNowMs; }
  std::int64_t WallClockSeconds() override { return m_nWallBase + (m_nNowMs - m_nWallSetMs) / 1000; }
  bool WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) override;
  bool IsInputEnded() const override { return m_bEnded; }
  void PlayWave(const std::uint8_t* pData, std::size_t nSize) override;
  void OpenUrl(const std::string& url) override;
  void SetCursorShape(CursorShape shape) override { m_cursor = shape; }
  void SetTextInput(bool bOn) override { m_bTextInput = bOn; }
  std::string GetClipboardText() override { return m_strClipboard; }
  // The headless screen is a whole display: nothing to move; kept for tests.
  void SetWindowDragArea(const Rect& rcScreen) override { m_rcDragArea = rcScreen; }
  const Rect& GetWindowDragArea() const { return m_rcDragArea; }
  std::string HintForScreenOf(Size minimum) const override {
    return "--screen " + std::to_string(minimum.cx) + "x" + std::to_string(minimum.cy);
  }

  // The calendar clock reads nUnixSeconds now and moves on with the virtual clock.
  void SetWallClock(std::int64_t nUnixSeconds) override {
    m_nWallBase = nUnixSeconds;
    m_nWallSetMs = m_nNowMs;
  }

  // What a look at the screen would show: the screen with the caret inverted.
  CPixelImage ShownScreen() const;
  bool HadScriptErrors() const { return m_pDriver && m_pDriver->HadErrors(); }
  CursorShape GetCursorShape() const { return m_cursor; }
  bool IsTextInputOn() const { return m_bTextInput; }
  int WavesPlayed() const { return m_nWaves; }
  const std::vector<std::string>& OpenedUrls() const { return m_arrUrls; }
  int PresentCount() const { return m_nPresents; }

 private:
  void PushInput(const InputEvent& ev) override { m_queue.push_back(ev); }
  void StartWait(std::int64_t nMs) override { m_nWaitEnd = m_nNowMs + nMs; }
  bool SaveShot(const std::string& path) override;
  void SetClipboardText(const std::string& strUtf8) override { m_strClipboard = strUtf8; }

  CPixelImage m_screen;
  std::unique_ptr<CScriptDriver> m_pDriver;
  std::deque<InputEvent> m_queue;
  std::int64_t m_nNowMs = 0;
  std::int64_t m_nWaitEnd = 0;
  std::int64_t m_nWallBase = wallclock::kDefaultStart;
  std::int64_t m_nWallSetMs = 0;
  bool m_bCloseSent = false;
  bool m_bEnded = false;
  CaretOverlay m_caret;
  CursorShape m_cursor = CursorShape::kArrow;
  Rect m_rcDragArea;
  bool m_bTextInput = false;
  int m_nWaves = 0;
  int m_nPresents = 0;
  std::vector<std::string> m_arrUrls;
  std::string m_strClipboard;
};
