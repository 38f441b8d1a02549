#pragma once
// The keyboard picture of the on-screen keyboard with every typed key tinted
// by its error rate, from green (no errors) through yellow to red (a fifth
// of the presses or more wrong); a key pressed too few times to judge
// (CKeyStat::IsJudged) is tinted grey (analysisstyle::kTooFew), and keys never typed keep their own
// look. The tinted picture is made once from the statistics and then only
// copied.
#include <vector>

#include "learner/LearnerTypes.h"
#include "shell/CColorScheme.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPixelImage.h"

class CKeyHeatMap {
 public:
  // The error rate at which a key is fully red.
  static constexpr double kRedRate = 0.2;

  // The tint of an error rate, in a scheme's colours (the standard ones by default).
  static Color HeatColour(double dRate, const CColorScheme& scheme = CColorScheme::Of(0));
  // The key that types chKey, as a rectangle in the picture (empty when no
  // key of the picture types it).
  static Rect KeyRect(char chKey);

  // Tints the picture after the statistics; several statistics on one key
  // (a digit and its shifted sign) are summed. False when the picture is missing.
  bool Build(const std::vector<CKeyStat>& arrKeys, const CColorScheme& scheme = CColorScheme::Of(0));
  Size GetSize() const { return {m_picture.Width(), m_picture.Height()}; }
  // The picture with its top-left at pt.
  void Paint(CPainter& dc, Point pt) const;

 private:
  static int SlotOf(char chKey);
  void Tint(const Rect& rc, Color c);

  CPixelImage m_picture;
};
