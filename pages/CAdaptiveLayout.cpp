#include "CAdaptiveLayout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 15;
constexpr int kTopRow = 10;
constexpr int kGap = 10;
constexpr int kTargetLine = 2;  // the line of the target, with its buttons
// Where the - button stands on the target's line, in the type's heights:
// past the longest target text (Wubi's names a time a radical and its speed).
constexpr int kEnglishTargetEms = 20;
constexpr int kWubiTargetEms = 30;
// Wubi: the chart keeps most of the page; the figures' type grows with the
// page's height at one 36th of it.
constexpr int kWubiHeightShare = 36;

int LineHeightOf(int nFont) { return nFont * 10 / 7; }

// The largest type with which a long line fits across the page.
int FontForWidth(int nWidth) {
  const int nFont = (nWidth - 2 * kMargin) / CAdaptiveLayout::kLongLineEms;
  return std::clamp(nFont, CAdaptiveLayout::kSmallestLineFont, CAdaptiveLayout::kLargestLineFont);
}

}  // namespace

CAdaptiveLayout::CAdaptiveLayout(int nWidth, int nHeight, bool bEnglish) {
  m_ptTitle = {kMargin, kTopRow + 3};
  m_rcBack = {nWidth - kMargin - kButtonWidth, kTopRow, nWidth - kMargin, kTopRow + kButtonHeight};
  m_rcStart = {m_rcBack.left - 6 - kButtonWidth, kTopRow, m_rcBack.left - 6, kTopRow + kButtonHeight};
  m_rcLegend = {kMargin + 200, kTopRow + 3, m_rcStart.left - 8, kTopRow + kButtonHeight};
  const int nTop = kTopRow + kButtonHeight + 8;
  if (bEnglish) {
    PlaceEnglish(nWidth, nHeight, nTop);
  } else {
    PlaceWubi(nWidth, nHeight, nTop);
  }
  PlaceTargetButtons(bEnglish);
}

void CAdaptiveLayout::PlaceEnglish(int nWidth, int nHeight, int nTop) {
  const int nRoom = nHeight - kMargin - nTop;
  const auto blockHeight = [](int nScale, int nFont) {
    return nScale * kPicture.cy + kGap + kLines * LineHeightOf(nFont);
  };
  // The keyboard twice its size where it and the figures in their type fit;
  // a picture is only ever doubled, so its keys stay sharp.
  m_nLineFont = FontForWidth(nWidth);
  while (m_nLineFont > kSmallestLineFont && blockHeight(1, m_nLineFont) > nRoom) --m_nLineFont;
  const bool bDouble = 2 * kPicture.cx <= nWidth - 2 * kMargin && blockHeight(2, m_nLineFont) <= nRoom;
  const int nScale = bDouble ? 2 : 1;
  m_nLineHeight = LineHeightOf(m_nLineFont);
  // The keyboard in the middle of the page, a third of the room left over
  // above it; the figures under it from its left edge where a long line
  // fits from there, else as far left as it needs.
  const Size board{nScale * kPicture.cx, nScale * kPicture.cy};
  const int nBoardTop = nTop + std::max(0, nRoom - blockHeight(nScale, m_nLineFont)) / 3;
  const int nBoardLeft = (nWidth - board.cx) / 2;
  m_rcBoard = {nBoardLeft, nBoardTop, nBoardLeft + board.cx, nBoardTop + board.cy};
  const int nLeft = std::max(kMargin, std::min(nBoardLeft, nWidth - kMargin - kLongLineEms * m_nLineFont));
  const int nLinesTop = m_rcBoard.bottom + kGap;
  m_rcLines = {nLeft, nLinesTop, nWidth - kMargin, nLinesTop + kLines * m_nLineHeight};
}

void CAdaptiveLayout::PlaceWubi(int nWidth, int nHeight, int nTop) {
  m_nLineFont = std::min(FontForWidth(nWidth), std::max(kSmallestLineFont, nHeight / kWubiHeightShare));
  m_nLineHeight = LineHeightOf(m_nLineFont);
  const int nLinesHeight = kLines * m_nLineHeight;
  const int nBoardBottom = nHeight - kMargin - nLinesHeight - kGap;
  m_rcBoard = {kMargin, nTop, nWidth - kMargin, nBoardBottom};
  m_rcLines = {kMargin, nBoardBottom + kGap, nWidth - kMargin, nBoardBottom + kGap + nLinesHeight};
}

void CAdaptiveLayout::PlaceTargetButtons(bool bEnglish) {
  const int y = LineTop(kTargetLine);
  const int x = m_rcLines.left + (bEnglish ? kEnglishTargetEms : kWubiTargetEms) * m_nLineFont;
  const int nButton = 24 * m_nLineFont / kSmallestLineFont;
  const int nHeight = m_nLineHeight - 2;
  m_rcTargetMinus = {x, y, x + nButton, y + nHeight};
  m_rcTargetPlus = {m_rcTargetMinus.right + 4, y, m_rcTargetMinus.right + 4 + nButton, y + nHeight};
  m_nTargetButtonFont = m_nLineFont - 2;
}
