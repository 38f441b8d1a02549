#include "CHandsView.h"

#include <array>
#include <optional>
#include <string_view>

#include "../resources/CResourceRegistry.h"

namespace {

constexpr int kFirstChar = 8;
constexpr int kLastChar = 126;
constexpr int kRightLittle = 9;

// The characters of each finger but the right little one, which takes every
// other character from 8 to 126 that has a finger at all. The left thumb
// types nothing: the space bar belongs to the right thumb.
constexpr std::array<std::string_view, kRightLittle> kFingerChars = {
    "\t1!QqAaZz`~",        // left little
    "2@WwSsXx",            // left ring
    "3#EeDdCc",            // left middle
    "4$5%RrTtFfGgVvBb",    // left index
    "",                    // left thumb
    " ",                   // right thumb
    "6^7&YyUuHhJjNnMm",    // right index
    "8*IiKk,<",            // right middle
    "9(OoLl.>",            // right ring
};

constexpr std::array<Point, CHandsView::kFingers> kOffsets = {{
    {6, 76}, {34, 30}, {62, 16}, {99, 24}, {151, 100},
    {193, 108}, {247, 31}, {279, 21}, {309, 30}, {334, 69},
}};

constexpr std::array<signed char, kLastChar + 1> BuildFingers() {
  std::array<signed char, kLastChar + 1> arr{};
  for (int c = 0; c <= kLastChar; ++c) {
    // Line feed and the other control characters are no keys of their own.
    const bool bControl = c < 32 && c != '\b' && c != '\t' && c != '\r';
    arr[static_cast<std::size_t>(c)] = static_cast<signed char>(bControl ? CHandsView::kNoFinger : kRightLittle);
  }
  for (std::size_t f = 0; f < kFingerChars.size(); ++f) {
    for (char c : kFingerChars[f]) arr[static_cast<std::size_t>(c)] = static_cast<signed char>(f);
  }
  return arr;
}

constexpr std::array<signed char, kLastChar + 1> kFingerOf = BuildFingers();

}  // namespace

int CHandsView::FingerOf(int ch) {
  if (ch < kFirstChar || ch > kLastChar) return kNoFinger;
  return kFingerOf[static_cast<std::size_t>(ch)];
}

Point CHandsView::MarkerOffset(int nFinger) {
  if (nFinger < 0 || nFinger >= kFingers) return {};
  return kOffsets[static_cast<std::size_t>(nFinger)];
}

CHandsView::~CHandsView() {
  if (IsWindow()) DestroyWindow();
}

bool CHandsView::Create(CWindow* pParent, int nId, const Rect& rc, int nPicture) {
  m_nPicture = static_cast<std::uint16_t>(nPicture);
  return CreateChild(pParent, rc, nId);
}

void CHandsView::ShowFinger(int ch) {
  if (!IsWindow()) {
    m_nLastChar = ch;
    return;
  }
  CPainter dc = GetPainter();
  DrawFinger(dc, ch);
}

void CHandsView::DrawFinger(CPainter& dc, int ch) {
  m_nLastChar = ch;
  const int nFinger = FingerOf(ch);
  if (nFinger == kNoFinger) return;
  const std::optional<CPixelImage> marker = resources::LoadBitmap(kMarkerBitmap);
  const Point off = MarkerOffset(nFinger);
  m_ptNew = {m_rcClient.left + off.x, m_rcClient.top + off.y};
  if (marker) dc.Blit(m_ptNew.x, m_ptNew.y, kMarkerSize, kMarkerSize, *marker, 0, 0, BlitOp::kSrcInvert);
  // Right after a paint the picture holds no marker to take off.
  if (m_bFresh) {
    m_bFresh = false;
  } else if (marker) {
    dc.Blit(m_ptOld.x, m_ptOld.y, kMarkerSize, kMarkerSize, *marker, 0, 0, BlitOp::kSrcInvert);
  }
  m_ptOld = m_ptNew;
}

void CHandsView::OnPaint(CPainter& dc) {
  m_rcClient = GetClientRect();
  if (const std::optional<CPixelImage> picture = resources::LoadBitmap(m_nPicture)) {
    // Stretched four pixels wider than the view, so its right edge is cut off.
    const Rect rcTo{m_rcClient.left, m_rcClient.top, m_rcClient.left + m_rcClient.Width() + 4, m_rcClient.bottom};
    dc.StretchBlit(rcTo, *picture, {0, 0, picture->Width(), picture->Height()});
  }
  m_bFresh = true;
  DrawFinger(dc, m_nLastChar);
}

void CHandsView::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keys.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}
