#pragma once
// The candidate bar under the typing line of 实战练习, drawn the way an input
// method draws its window: a light box with the code typed so far on its
// first line and the numbered candidates of the page on the next (the first
// one marked, each with its code while the wildcard Z is in the code, < and
// > where pages lie before or after). With no code open the box is gone and
// the panel colour shows. It only draws what the input engine holds; a click
// on a candidate is handed to the owner, which chooses it as its digit would.
#include <functional>
#include <string_view>

#include "../engines/CWubiInputEngine.h"
#include "../platform/core/CWindow.h"

class CCandidateBar : public CWindow {
 public:
  // The colour it leaves behind when nothing is composed: the screen's panel.
  void SetPanelColour(Color c) { m_clrPanel = c; }
  static constexpr Color kBox = Rgb(0xFA, 0xFA, 0xF5);
  static constexpr Color kFrame = Rgb(0x70, 0x70, 0x80);
  static constexpr Color kCodeInk = Rgb(0x10, 0x30, 0xA0);
  static constexpr Color kNumberInk = Rgb(0x80, 0x80, 0x80);
  static constexpr Color kTextInk = Rgb(0x10, 0x10, 0x10);
  static constexpr Color kFirstInk = Rgb(0xD0, 0x20, 0x20);
  static constexpr int kFontSize = 16;
  // A page whose candidates do not all fit the bar at kFontSize is drawn
  // smaller, down to this size, so that none of them is cut off.
  static constexpr int kSmallestFontSize = 12;
  static constexpr int kMargin = 6;
  static constexpr int kLineHeight = 22;

  ~CCandidateBar() override;

  bool Create(CWindow* pParent, int nId, const Rect& rc);
  // The engine whose code and candidates are shown; not owned.
  void SetInput(const CWubiInputEngine* pInput) { m_pInput = pInput; }
  // Called with the page's index of a candidate clicked (0 for the first).
  void SetOnChoose(std::function<void(int)> onChoose) { m_onChoose = std::move(onChoose); }
  // Draws the bar again after the code or the candidates changed.
  void Refresh();

  // Where candidate n of the page starts (its number), in client
  // coordinates; the candidates run on from the second line and wrap.
  Point CandidatePoint(int n) const;
  // The room candidate n takes: its number, its text and its code, one line high.
  Rect CandidateRect(int n) const;
  // The type size the page's candidates are drawn in.
  int CandidateFontSize() const;
  // The candidate under pt (client coordinates), -1 for none.
  int CandidateAt(Point pt) const;

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  Color m_clrPanel = Rgb(0x53, 0x53, 0x96);
  void Draw(CPainter& dc) const;
  // The width of candidate n as drawn in the font: its number, its text, its code.
  int CandidateWidth(int n, const CTextFont& font) const;
  Point CandidatePoint(int n, int nFontSize) const;
  static int LineHeightOf(int nFontSize) { return nFontSize + kLineHeight - kFontSize; }
  static CTextFont Font(int nFontSize = kFontSize) { return SongFont(nFontSize, 0); }

  const CWubiInputEngine* m_pInput = nullptr;
  std::function<void(int)> m_onChoose;
};
