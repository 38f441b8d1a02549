#pragma once
// The practice-time clock at the top right of every exercise screen: the
// remaining time as " m:ss" and as a dial covered sector by sector, a tick
// every 5 seconds (timer 100) from the first key press, WM_COMMAND 149 to the
// parent when the time is used up.
#include <string>

#include "../engines/CCountdownEngine.h"
#include "../platform/core/CWindow.h"
#include "../platform/gfx/CPixelImage.h"

class CCountdown : public CWindow {
 public:
  static constexpr int kTimerId = 100;
  static constexpr int kTimerMs = 5000;

  CCountdown() = default;
  ~CCountdown() override;

  // Practice time from the user record; before Create.
  void SetUserFile(const std::string& strPath);
  bool Create(CWindow* pParent, int nId, const Rect& rc, int nBitmapId);
  // Starts the clock unless it runs already.
  void StartTimer();
  void StopTimer();
  void DestroyWindow() override;
  bool IsRunning() const { return m_bRunning; }
  const CCountdownEngine& Engine() const { return m_engine; }

 protected:
  void OnTimer(int nId) override;
  void OnPaint(CPainter& dc) override;

 private:
  CPixelImage Background() const;
  // Text over the background bitmap, restoring what lies under it first.
  void DrawClockText(CPainter& dc, const CPixelImage& bmp, const Rect& rc, std::string_view gbkText,
                     const CTextFont& font, Color fg) const;
  void DrawTime(CPainter& dc, const CPixelImage& bmp) const;
  void DrawSector(CPainter& dc, int nDegrees) const;

  CCountdownEngine m_engine;
  CWindow* m_pNotify = nullptr;
  int m_nBitmapId = 0;
  bool m_bRunning = false;
};
