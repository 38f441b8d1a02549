#include "CHeadlessBackend.h"

#include "../gfx/CImageCodec.h"

CHeadlessBackend::CHeadlessBackend(Size screen, std::unique_ptr<CScriptDriver> pDriver, PixelScale scale)
    : m_screen(CPixelImage::ForLayout(screen.cx, screen.cy, scale, Rgb(0x3A, 0x6E, 0xA5))), m_pDriver(std::move(pDriver)) {}

CHeadlessBackend::~CHeadlessBackend() = default;

void CHeadlessBackend::Present(const std::vector<Rect>&, const CaretOverlay& caret) {
  // The screen image is what is shown; only the caret lies over it.
  m_caret = caret;
  ++m_nPresents;
}

bool CHeadlessBackend::WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) {
  for (;;) {
    if (!m_queue.empty()) {
      ev = std::move(m_queue.front());
      m_queue.pop_front();
      ev.m_nTimeMs = m_nNowMs;
      return true;
    }
    // A due timer: only input already typed comes before it, not the next line.
    if (nDeadlineMs >= 0 && nDeadlineMs <= m_nNowMs) return false;
    if (m_nWaitEnd > m_nNowMs) {
      // Time runs to the next deadline inside the wait, or to its end.
      if (nDeadlineMs >= 0 && nDeadlineMs <= m_nWaitEnd) {
        m_nNowMs = nDeadlineMs;
        return false;
      }
      m_nNowMs = m_nWaitEnd;
      continue;
    }
    if (m_bEnded) return false;
    if (m_pDriver && m_pDriver->Step(*this)) continue;
    if (!m_bCloseSent) {
      m_bCloseSent = true;
      ev = InputEvent{};
      ev.m_kind = InputKind::kCloseRequest;
      ev.m_nTimeMs = m_nNowMs;
      return true;
    }
    m_bEnded = true;
    return false;
  }
}

void CHeadlessBackend::PlayWave(const std::uint8_t*, std::size_t) { ++m_nWaves; }

void CHeadlessBackend::OpenUrl(const std::string& url) { m_arrUrls.push_back(url); }

CPixelImage CHeadlessBackend::ShownScreen() const {
  CPixelImage img = m_screen;
  if (m_caret.m_bVisible) {
    Rect rc = img.Scale().ToDevice(m_caret.m_rcScreen).Intersect({0, 0, img.Width(), img.Height()});
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) img.SetPixel(x, y, img.GetPixel(x, y) ^ 0xFFFFFF);
  }
  return img;
}

bool CHeadlessBackend::SaveShot(const std::string& path) { return imagecodec::SaveImageFile(ShownScreen(), path); }
