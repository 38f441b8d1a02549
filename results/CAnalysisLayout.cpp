#include "CAnalysisLayout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 15;      // from the client's edge, inside the 5-pixel frame
constexpr int kTopRow = 10;
constexpr int kPictureWidth = 499;   // the keyboard picture
constexpr int kPictureHeight = 162;
constexpr int kGap = 12;
constexpr int kMinutesHeight = 150;  // Wubi: under the mistake book
constexpr int kReviewHeight = 38;  // two lines of the text font: the sentence wraps on a small page
constexpr int kLegendWidth = 220;  // the five tints, and the grey of too few presses

}  // namespace

CAnalysisLayout::CAnalysisLayout(int nWidth, int nHeight, bool bEnglish, bool bCornerLine) {
  m_ptTitle = {kMargin, kTopRow + 3};
  int nRight = nWidth - kMargin;
  for (Rect& rc : m_arrButtons) {
    rc = {nRight - kButtonWidth, kTopRow, nRight, kTopRow + kButtonHeight};
    nRight -= kButtonWidth + 6;
  }
  m_ptLegend = {m_arrButtons[kButtons - 1].left - kLegendWidth, kTopRow + 5};
  const int nTop = kTopRow + kButtonHeight + 8;
  m_ptHeatMap = {kMargin, nTop};
  const int nLeftRight = kMargin + kPictureWidth;
  const int nColumn = nLeftRight + kGap + 4;
  const int nBottom = nHeight - kMargin - (bCornerLine ? kCornerHeight : 0);
  m_rcCorner = {kMargin, nBottom + 3, nWidth - kMargin, nBottom + 3 + kCornerHeight};
  const int nBelowMap = nTop + kPictureHeight + kGap;
  m_rcMessage = {kMargin, nTop + 40, nWidth - kMargin, nTop + 120};
  // The top row is full at 800 x 600: the adaptive path's button stands in
  // the heading of the column beside the keyboard.
  m_rcAdaptiveButton = {nWidth - kMargin - kButtonWidth, nTop, nWidth - kMargin, nTop + kButtonHeight};

  if (bEnglish) {
    m_rcKeyList = {nColumn, nTop, nWidth - kMargin, nTop + kPictureHeight};
    // The finger bars and the minutes share two fifths of what is left under
    // the map; the progress chart takes the rest, across the whole page.
    const int nFingers = std::max(100, (nBottom - nBelowMap) * 2 / 5);
    m_rcFingers = {kMargin, nBelowMap, nLeftRight, nBelowMap + nFingers};
    m_rcMinutes = {nColumn, nBelowMap, nWidth - kMargin, m_rcFingers.bottom};
    m_rcProgress = {kMargin, m_rcFingers.bottom + kGap, nWidth - kMargin, nBottom};
  } else {
    m_rcProgress = {kMargin, nBelowMap, nLeftRight, nBottom};
    m_rcMinutes = {nColumn, nBottom - kMinutesHeight, nWidth - kMargin, nBottom};
    m_rcReviewLine = {nColumn, m_rcMinutes.top - kGap - kReviewHeight, nWidth - kMargin, m_rcMinutes.top - kGap};
    m_rcMistakes = {nColumn, nTop, nWidth - kMargin, m_rcReviewLine.top - 4};
  }
}
