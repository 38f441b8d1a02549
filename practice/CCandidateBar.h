#pragma once
// The candidate bar under the typing line of 实战练习, drawn the way an input
// method draws its window: a light box with the code typed so far on its
// first line and the numbered candidates of the page on the next (the first
// one marked, each with its code while the wildcard Z is in the code, < and
// > where pages lie before or after). Candidates that do not fit one line
// run on to a second, and the box grows to hold them; codes that would need
// a third are left out. With no code open the box is gone and the panel
// colour shows. It only draws what the input engine holds.
#include <string_view>

#include "../engines/CWubiInputEngine.h"
#include "../platform/core/CWindow.h"

class CCandidateBar : public CWindow {
 public:
  static constexpr Color kBox = Rgb(0xFA, 0xFA, 0xF5);
  static constexpr Color kFrame = Rgb(0x70, 0x70, 0x80);
  static constexpr Color kCodeInk = Rgb(0x10, 0x30, 0xA0);
  static constexpr Color kNumberInk = Rgb(0x80, 0x80, 0x80);
  static constexpr Color kTextInk = Rgb(0x10, 0x10, 0x10);
  static constexpr Color kFirstInk = Rgb(0xD0, 0x20, 0x20);
  static constexpr int kFontSize = 16;
  static constexpr int kMargin = 6;
  static constexpr int kLineHeight = 22;
  // The box with one line of candidates; the window is one line taller.
  static constexpr int kBoxHeight = 62;
  static constexpr int kCandidateLines = 2;

  ~CCandidateBar() override;

  bool Create(CWindow* pParent, int nId, const Rect& rc);
  // The engine whose code and candidates are shown; not owned.
  void SetInput(const CWubiInputEngine* pInput) { m_pInput = pInput; }
  // Draws the bar again after the code or the candidates changed.
  void Refresh();

  // Where candidate n of the page starts (its number), in client
  // coordinates; the candidates run on from the second line and wrap.
  Point CandidatePoint(int n) const { return CandidatePoint(n, ShowsCodes()); }
  // True when the candidates are drawn with their codes: while the wildcard
  // Z is in the code, if they fit the bar's lines.
  bool ShowsCodes() const;

 protected:
  void OnPaint(CPainter& dc) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  void Draw(CPainter& dc) const;
  // The width of candidate n as drawn: its number, its text, and its code
  // when shown.
  int CandidateWidth(int n, bool bCodes) const;
  Point CandidatePoint(int n, bool bCodes) const;
  // The lines the candidates take, with or without their codes.
  int CandidateLines(bool bCodes) const;
  static CTextFont Font() { return SongFont(kFontSize, 0); }

  const CWubiInputEngine* m_pInput = nullptr;
};
