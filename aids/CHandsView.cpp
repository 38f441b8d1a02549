#include "CHandsView.h"

#include <algorithm>
#include <array>
#include <optional>

#include "../engines/KeyboardFacts.h"
#include "../resources/CResourceRegistry.h"

namespace {

// Where each finger's marker goes on the hands picture.
constexpr std::array<Point, keyboardfacts::kFingers> kOffsets = {{
    {6, 76}, {34, 30}, {62, 16}, {99, 24}, {151, 100},
    {193, 108}, {247, 31}, {279, 21}, {309, 30}, {334, 69},
}};

}  // namespace

Point CHandsView::MarkerOffset(int nFinger) {
  if (nFinger < 0 || nFinger >= keyboardfacts::kFingers) return {};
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
  const int nFinger = keyboardfacts::FingerOf(ch);
  if (nFinger == keyboardfacts::kNoFinger) return;
  const CPixelImage* pMarker = Marker();
  Point off = MarkerOffset(nFinger);
  if (IsScaled()) {
    const Rect rc = GetClientRect();
    off = {off.x * rc.Width() / kNativeWidth, off.y * rc.Height() / kNativeHeight};
  }
  m_ptNew = {m_rcClient.left + off.x, m_rcClient.top + off.y};
  if (pMarker == nullptr) {
    m_bFresh = false;
    m_ptOld = m_ptNew;
    return;
  }
  const int w = pMarker->Width();
  const int h = pMarker->Height();
  dc.Blit(m_ptNew.x, m_ptNew.y, w, h, *pMarker, 0, 0, BlitOp::kSrcInvert);
  // Right after a paint the picture holds no marker to take off.
  if (m_bFresh) {
    m_bFresh = false;
  } else {
    dc.Blit(m_ptOld.x, m_ptOld.y, w, h, *pMarker, 0, 0, BlitOp::kSrcInvert);
  }
  m_ptOld = m_ptNew;
}

bool CHandsView::IsScaled() const {
  const Rect rc = GetClientRect();
  return rc.Width() != kNativeWidth || rc.Height() != kNativeHeight;
}

const CPixelImage* CHandsView::Marker() {
  if (!m_marker.IsEmpty()) return &m_marker;
  const std::optional<CPixelImage> marker = resources::LoadBitmap(kMarkerBitmap);
  if (!marker) return nullptr;
  if (!IsScaled()) {
    m_marker = *marker;
  } else {
    const int nSize = std::max(7, kMarkerSize * GetClientRect().Width() / kNativeWidth);
    m_marker = CPixelImage(nSize, nSize);
    CPainter dc(m_marker);
    dc.StretchBlit({0, 0, nSize, nSize}, *marker, {0, 0, marker->Width(), marker->Height()});
  }
  return &m_marker;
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
