#include "CAdaptiveLayout.h"

namespace {

constexpr int kMargin = 15;
constexpr int kTopRow = 10;
constexpr int kGap = 10;
constexpr int kPictureHeight = 162;  // the keyboard picture
constexpr int kTargetLine = 2;       // the line of the target, with its buttons
// The target's line is longer for Wubi (a time a radical and its speed).
constexpr int kEnglishTargetWidth = 330;
constexpr int kWubiTargetWidth = 420;

}  // namespace

CAdaptiveLayout::CAdaptiveLayout(int nWidth, int nHeight, bool bEnglish) {
  m_ptTitle = {kMargin, kTopRow + 3};
  m_rcBack = {nWidth - kMargin - kButtonWidth, kTopRow, nWidth - kMargin, kTopRow + kButtonHeight};
  m_rcStart = {m_rcBack.left - 6 - kButtonWidth, kTopRow, m_rcBack.left - 6, kTopRow + kButtonHeight};
  m_rcLegend = {kMargin + 200, kTopRow + 3, m_rcStart.left - 8, kTopRow + kButtonHeight};
  const int nTop = kTopRow + kButtonHeight + 8;
  const int nLinesHeight = kLines * kLineHeight;
  const int nBoardBottom = bEnglish ? nTop + kPictureHeight : nHeight - kMargin - nLinesHeight - kGap;
  m_rcBoard = {kMargin, nTop, nWidth - kMargin, nBoardBottom};
  m_rcLines = {kMargin, nBoardBottom + kGap, nWidth - kMargin, nBoardBottom + kGap + nLinesHeight};
  const int y = LineTop(kTargetLine);
  const int nTargetWidth = bEnglish ? kEnglishTargetWidth : kWubiTargetWidth;
  m_rcTargetMinus = {kMargin + nTargetWidth, y, kMargin + nTargetWidth + 24, y + kLineHeight - 2};
  m_rcTargetPlus = {m_rcTargetMinus.right + 4, y, m_rcTargetMinus.right + 28, y + kLineHeight - 2};
}
