/*
 * Shows the remaining practice time as text and as a dial, and moves CCountdownEngine on from a
 * window timer. The minutes go into the engine before Create calls its ComputeStep, and StartTimer
 * then sets the ticks going. Each tick advances the engine and redraws just the time and the
 * sector, while OnPaint rebuilds the whole clock from the engine's state. m_bRunning records that
 * the timer is set and keeps it from being started or stopped twice.
 */
#include "CCountdown.h"

#include "../content/CUserSettings.h"
#include "../content/RecordBounds.h"
#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CGbk.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"
#include "PracticeColors.h"

CCountdown::~CCountdown() {
  // Called here because a virtual call made from the base destructor would no longer reach this
  // class's DestroyWindow, which stops the timer.
  if (IsWindow()) DestroyWindow();
}

void CCountdown::SetUserFile(const std::string& strPath) {
  CUserSettings settings;
  settings.Load(strPath);
  m_engine.SetMinutes(recordbounds::PracticeMinutes(settings));
}

bool CCountdown::Create(CWindow* pParent, int nId, const Rect& rc, int nBitmapId) {
  m_pNotify = pParent;
  m_nBitmapId = nBitmapId;
  m_engine.ComputeStep();
  return CreateChild(pParent, rc, nId);
}

void CCountdown::StartTimer() {
  if (m_bRunning) return;
  if (SetTimer(kTimerId, kTimerMs)) {
    m_bRunning = true;
  } else {
    // The clock stays stopped; the next key press tries again.
    static const std::string strFail = gbk::Text(u8"Can not set Timer !!!!!!");
    CDesktop::Get().ShowMessageBox(strFail);
  }
}

void CCountdown::StopTimer() {
  if (!m_bRunning) return;
  // The flag is cleared even if the window has gone, so a later StartTimer is not turned away.
  if (IsWindow()) KillTimer(kTimerId);
  m_bRunning = false;
}

void CCountdown::DestroyWindow() {
  // Comes first because StopTimer kills the timer only while the window exists.
  StopTimer();
  CWindow::DestroyWindow();
}

CPixelImage CCountdown::Background() const {
  if (auto bmp = resources::LoadBitmap(m_nBitmapId)) return std::move(*bmp);
  const Rect rc = GetClientRect();
  return CPixelImage(rc.Width() + 4, rc.Height(), practice_colors::kPanel);
}

void CCountdown::DrawClockText(CPainter& dc, const CPixelImage& bmp, const Rect& rc, std::string_view gbkText,
                               const CTextFont& font, Color fg) const {
  // The text goes onto a copy of the background and only its rectangle is copied to the screen, so
  // the old digits vanish without a blank moment between. The same rectangle serves for both, so
  // the bitmap has to line up with the client area.
  CPixelImage mem = dc.CompatibleCopy(bmp);
  CPainter memDc(mem);
  memDc.DrawText(rc, gbkText, font, kDtWordBreak, fg, BkMode::kTransparent);
  dc.Blit(rc.left, rc.top, rc.Width(), rc.Height(), mem, rc.left, rc.top);
}

void CCountdown::DrawTime(CPainter& dc, const CPixelImage& bmp) const {
  const Rect rc = GetClientRect();
  const Rect rcTime{rc.left + 36, rc.top + 103, rc.right - 10, rc.top + 128};
  DrawClockText(dc, bmp, rcTime, m_engine.TimeText(), ArialBoldFont(30, 300), practice_colors::kClockText);
}

// For 30 degrees the pie runs from 60 to 90, the stretch between twelve and one o'clock.
void CCountdown::DrawSector(CPainter& dc, int nDegrees) const {
  const Rect rc = GetClientRect();
  const Point centre = CCountdownEngine::DialCentre(rc);
  // Clockwise from twelve o'clock through nDegrees: counter-clockwise from 90 - b to 90.
  dc.Pie(CCountdownEngine::DialBox(rc), CCountdownEngine::RadialPoint(centre, 90 - nDegrees),
         CCountdownEngine::RadialPoint(centre, 90), PenSpec{1, 0x000000}, practice_colors::kPanel);
}

void CCountdown::OnTimer(int nId) {
  // The result is held until the clock has been redrawn, so the final state is drawn before the
  // parent is told.
  const bool bOver = m_engine.Tick();
  if (IsWindow()) {
    CPainter dc = GetPainter();
    DrawTime(dc, Background());
    DrawSector(dc, m_engine.TickSectorDegrees());
  }
  // The clock keeps running until the session stops it.
  if (bOver && m_pNotify != nullptr) m_pNotify->PostCommand(commands::kExerciseDone);
  CWindow::OnTimer(nId);
}

void CCountdown::OnPaint(CPainter& dc) {
  const Rect rc = GetClientRect();
  const CPixelImage bmp = Background();
  const Rect rcPart{0, 0, rc.Width() + 4, rc.Height()};
  dc.StretchBlit(rcPart.Offset(rc.left, rc.top), bmp, rcPart);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge({rc.left + 6, rc.top + 8, rc.right - 6, rc.bottom - 8}, kEdgeSunkenInner);
  dc.Ellipse({rc.left + 10, rc.top + 10, rc.right - 8, rc.top + 67}, PenSpec{2, practice_colors::kDialRim}, nullptr,
             PenMix::kMergeNotPen);
  static const std::string strLabel = gbk::Text(u8"剩余时间");
  DrawClockText(dc, bmp, {rc.left + 16, rc.top + 73, rc.right - 10, rc.top + 100}, strLabel, SongFont(26, 300),
                practice_colors::kClockLabel);
  DrawTime(dc, bmp);
  // Last, since the background copied above has covered any sector drawn before.
  DrawSector(dc, m_engine.PaintSectorDegrees());
}
