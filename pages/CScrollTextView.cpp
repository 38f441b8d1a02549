/*
 * SetText wraps the text to the width Create has stored, so Create comes first. The lines shown
 * run from m_nTop up to but not including m_nBottom; each move changes these two, redraws the
 * whole picture and copies it to the window. OnPaint only copies the picture again. The mouse
 * handlers colour single rows directly in the picture, and the colour lasts until the next full
 * redraw.
 */
#include "CScrollTextView.h"

#include <algorithm>

#include "engines/TextWrap.h"
#include "platform/core/Keys.h"

namespace {

CTextFont LineFont() { return SongFont(25, 300); }

// Lines a notch of the wheel scrolls, as the desktop's default has it.
constexpr int kWheelLines = 3;
constexpr int kWheelDelta = 120;

}  // namespace

bool CScrollTextView::Create(const Rect& rc, CWindow* pParent, int nId) {
  m_nWidth = std::max(0, rc.Width());
  m_nHeight = std::max(0, rc.Height());
  // The picture exists before the window paints for the first time.
  m_picture = pParent ? pParent->CompatibleImage(m_nWidth, m_nHeight, kBackground) : CPixelImage(m_nWidth, m_nHeight, kBackground);
  return CreateChild(pParent, rc, nId);
}

void CScrollTextView::SetText(std::string_view gbk) {
  m_arrLines = textwrap::WrapCells(gbk, m_nWidth);
  // Both must be zero, or ShowFromTop would scroll by a line instead of drawing from the start.
  m_nTop = 0;
  m_nBottom = 0;
  ShowFromTop();
}

void CScrollTextView::Tick() {
  if (GetTotal() <= 0 || !m_bEnabled || !m_bAutoScroll) return;
  // The top runs on until even the last line has left the window. With 30 lines it reaches 30,
  // where the picture is empty, and the next tick begins again at 0.
  if (m_nTop < GetTotal()) {
    ScrollDown();
    return;
  }
  m_nTop = 0;
  m_nBottom = 0;
  ShowFromTop();
}

void CScrollTextView::ShowFromTop() {
  if (m_nBottom > 0) {
    ScrollDown();
    return;
  }
  const int nVisible = std::min(GetTotal(), m_nHeight / kLineHeight);
  ClearPicture();
  for (int i = 0; i < nVisible; ++i) DrawLine(i, kLineHeight * i, kTextColor, BkMode::kTransparent);
  m_nBottom = nVisible;
  CopyToWindow({0, 0, m_nWidth, m_nHeight});
}

void CScrollTextView::ScrollDown() {
  // The bottom stops at the end of the text while the top goes on, so the lines shown grow fewer.
  if (m_nBottom < GetTotal()) ++m_nBottom;
  if (m_nTop < GetTotal()) ++m_nTop;
  DrawLines();
}

void CScrollTextView::ScrollUp() {
  if (m_nTop >= 1) --m_nTop;
  DrawLines();
}

bool CScrollTextView::ScrollByKey(unsigned nVirtKey) {
  // One row less than the window holds, so a line of the old page stays in view: a height of 260
  // gives 10 rows and a page of 9. A very low window still moves by one line.
  const int nPage = std::max(1, Rows() - 1);
  switch (nVirtKey) {
    case kVkUp: ScrollBy(-1); return true;
    case kVkDown: ScrollBy(1); return true;
    case kVkPrior: ScrollBy(-nPage); return true;
    case kVkNext: ScrollBy(nPage); return true;
    case kVkHome: ShowAt(0); return true;
    case kVkEnd: ShowAt(std::max(0, GetTotal() - Rows())); return true;
    default: return false;
  }
}

void CScrollTextView::ScrollBy(int nLines) {
  if (GetTotal() <= 0 || nLines == 0) return;
  // The text may have run further than its last screen by itself; a move
  // down then stays where it is rather than jumping back.
  const int nLast = std::max(m_nTop, GetTotal() - Rows());
  ShowAt(std::clamp(m_nTop + nLines, 0, std::max(0, nLast)));
}

void CScrollTextView::ShowAt(int nTop) {
  if (GetTotal() <= 0) return;
  m_nTop = std::clamp(nTop, 0, GetTotal());
  // One line more than the window holds: the partly shown one at its foot.
  m_nBottom = std::min(GetTotal(), m_nTop + Rows() + 1);
  DrawLines();
}

// Multiplied before dividing, so a part of a notch counts: 120 gives 3 lines up, 40 gives one, and
// less than 40 rounds to none.
void CScrollTextView::ScrollByWheel(int nDelta) { ScrollBy(-nDelta * kWheelLines / kWheelDelta); }

void CScrollTextView::OnMouseWheel(unsigned /*nFlags*/, int nDelta, Point /*ptScreen*/) { ScrollByWheel(nDelta); }

void CScrollTextView::DrawLines() {
  ClearPicture();
  // Lines below the window's height fall outside the picture.
  const int nLast = std::min(m_nBottom, m_nTop + m_nHeight / kLineHeight + 1);
  for (int i = m_nTop; i < nLast; ++i) DrawLine(i, kLineHeight * (i - m_nTop), kTextColor, BkMode::kTransparent);
  CopyToWindow({0, 0, m_nWidth, m_nHeight});
}

void CScrollTextView::ClearPicture() { m_picture.Fill(kBackground); }

void CScrollTextView::DrawLine(int i, int y, Color c, BkMode mode) {
  if (i < 0 || i >= GetTotal() || m_picture.IsEmpty()) return;
  CPainter(m_picture).TextOut(0, y, m_arrLines[i], LineFont(), c, mode, 0xFFFFFF);
}

void CScrollTextView::CopyToWindow(const Rect& rc) {
  // Text can be drawn before there is a window; the picture keeps it for OnPaint.
  if (!IsWindow() || m_picture.IsEmpty()) return;
  CPainter dc = GetPainter();
  Rect r = rc.Intersect({0, 0, m_nWidth, m_nHeight});
  if (r.IsEmpty()) return;
  dc.Blit(r.left, r.top, r.Width(), r.Height(), m_picture, r.left, r.top);
}

void CScrollTextView::OnPaint(CPainter& dc) {
  if (!m_picture.IsEmpty()) dc.Blit(0, 0, m_nWidth, m_nHeight, m_picture, 0, 0);
}

// Tests full rows only, so a line partly shown at the foot is not found, nor is an empty row below
// the end of the text.
int CScrollTextView::RowAt(Point pt) const {
  for (int r = 0; r < m_nHeight / kLineHeight; ++r) {
    if (m_nTop + r < GetTotal() && RowRect(r).Contains(pt)) return r;
  }
  return -1;
}

void CScrollTextView::OnLButtonDown(unsigned nFlags, Point pt) {
  m_ptLast = pt;
  // Tick does nothing until the button is released.
  m_bAutoScroll = false;
  const int r = RowAt(pt);
  if (r >= 0) {
    // Drawn opaque: the pressed line stands on the white of the default background.
    DrawLine(m_nTop + r, kLineHeight * r, kPressColor, BkMode::kOpaque);
    CopyToWindow(RowRect(r));
  }
  CWindow::OnLButtonDown(nFlags, pt);
}

void CScrollTextView::OnLButtonUp(unsigned nFlags, Point pt) {
  m_bAutoScroll = true;
  CWindow::OnLButtonUp(nFlags, pt);
}

void CScrollTextView::OnMouseMove(unsigned nFlags, Point pt) {
  // Scrolls only when the left button is the sole flag, so holding Ctrl or Shift as well stops the
  // dragging.
  if (nFlags == kMkLButton) {
    if (m_ptLast.y < pt.y) {
      ScrollDown();
    } else {
      ScrollUp();
    }
  }
  m_ptLast = pt;
  const int r = RowAt(pt);
  // The row is looked up after any scrolling, so the colour falls on the line now under the
  // pointer.
  if (r >= 0) {
    DrawLine(m_nTop + r, kLineHeight * r, kHoverColor, BkMode::kTransparent);
    CopyToWindow(RowRect(r));
  }
  CWindow::OnMouseMove(nFlags, pt);
}
