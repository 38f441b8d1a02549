/*
 * Turns a client size into fixed pixel positions in one constructor pass. The title and the page's
 * buttons come from a CAnalysisLayout of the same size, the pair lists are placed up from the
 * bottom edge, and the goal and the forecast share the band left above them. Later rectangles are
 * derived from earlier ones, so the order of the assignments matters.
 */
#include "CRhythmLayout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 15;
constexpr int kTop = 40;
constexpr int kGap = 12;
constexpr int kHeading = 26;      // a panel's heading row
constexpr int kRing = 104;
// The heading row and five lines. It must agree with kHeadingHeight, kListLine and kPairsShown,
// which place the text in CRhythmScene.
constexpr int kListHeight = 24 + 5 * 22;
constexpr int kNoteHeight = 34;   // two lines of the small font
constexpr int kLabelWidth = 64;   // "每天目标", "目标速度" and a gap
constexpr int kValueWidth = 76;   // "200 个/分"

// A label, then [-] value [+] in one row from pt.
void Setter(Point pt, Rect& rcMinus, Rect& rcValue, Rect& rcPlus) {
  const int x = pt.x + kLabelWidth;
  const int y = pt.y - 4;
  rcMinus = {x, y, x + CRhythmLayout::kSetterButton, y + CRhythmLayout::kSetterButton};
  rcValue = {rcMinus.right + 4, y, rcMinus.right + 4 + kValueWidth, rcMinus.bottom};
  rcPlus = {rcValue.right + 4, y, rcValue.right + 4 + CRhythmLayout::kSetterButton, rcMinus.bottom};
}

}  // namespace

CRhythmLayout::CRhythmLayout(int nWidth, int nHeight, bool bEnglish) {
  const CAnalysisLayout keys(nWidth, nHeight, bEnglish);
  m_ptTitle = keys.m_ptTitle;
  const Rect& rcLast = keys.m_arrButtons[CAnalysisLayout::kButtons - 1];
  m_rcBackButton = rcLast.Offset(-(rcLast.Width() + 6), 0);

  const int nMiddle = nWidth / 2;
  // Height 530 gives 530 - 15 - 34 - 134 = 347. Below 413 the floor 40 + 26 + 104 + 60 = 230
  // holds, which keeps room for the ring and the day squares under it.
  const int nPairsTop = std::max(kTop + kHeading + kRing + 60, nHeight - kMargin - kNoteHeight - kListHeight);
  const int nBandBottom = nPairsTop - kGap;
  m_rcGoal = {kMargin, kTop, nMiddle - 6, nBandBottom};
  m_rcRing = {m_rcGoal.left + 4, m_rcGoal.top + kHeading + 4, m_rcGoal.left + 4 + kRing,
              m_rcGoal.top + kHeading + 4 + kRing};
  const int xLines = m_rcRing.right + 18;
  m_ptToday = {xLines, m_rcRing.top + 8};
  m_ptStreak = {xLines, m_rcRing.top + 34};
  m_ptGoalLabel = {xLines, m_rcRing.top + 70};
  Setter(m_ptGoalLabel, m_rcGoalMinus, m_rcGoalValue, m_rcGoalPlus);
  m_ptDays = {m_rcGoal.left + 4, m_rcRing.bottom + 18};

  m_rcForecast = {nMiddle + 6, kTop, nWidth - kMargin, nBandBottom};
  m_ptTargetLabel = {m_rcForecast.left, m_rcForecast.top + kHeading + 8};
  Setter(m_ptTargetLabel, m_rcTargetMinus, m_rcTargetValue, m_rcTargetPlus);
  m_rcSentence = {m_rcForecast.left, m_rcTargetMinus.bottom + 8, m_rcForecast.right, m_rcTargetMinus.bottom + 44};
  // The curve gets what the fixed rows above it leave: at height 530, from 140 down to 335.
  m_rcCurve = {m_rcForecast.left, m_rcSentence.bottom + 4, m_rcForecast.right, m_rcForecast.bottom};

  m_rcSlowPairs = {kMargin, nPairsTop, nMiddle - 6, nPairsTop + kListHeight};
  m_rcMissedPairs = {nMiddle + 6, nPairsTop, nWidth - kMargin, nPairsTop + kListHeight};
  m_rcNote = {kMargin, m_rcSlowPairs.bottom + 4, nWidth - kMargin, m_rcSlowPairs.bottom + 4 + kNoteHeight};
}

Rect CRhythmLayout::OpenButton(const CAnalysisLayout& keys) {
  const Rect& rc = keys.m_rcMinutes;
  return {rc.right - CAnalysisLayout::kButtonWidth, rc.top, rc.right, rc.top + CAnalysisLayout::kButtonHeight - 2};
}
