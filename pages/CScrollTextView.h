#pragma once
// The text view of the knowledge page: the wrapped text drawn line by line
// into an off-screen picture that is copied to the window. Each Tick moves
// the text up one line and starts again from the top once it has passed.
// The left button holds it still; moving the mouse with the button held
// scrolls it by hand, and the line under the pointer is coloured. The arrow
// and page keys (through the page, which has the focus) and the mouse wheel
// move the text too, never past its first or last full screen.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CWindow.h"
#include "platform/gfx/CPixelImage.h"

class CScrollTextView : public CWindow {
 public:
  static constexpr int kLineHeight = 25;
  static constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
  static constexpr Color kTextColor = Rgb(0xFA, 0xC8, 0xFE);
  static constexpr Color kHoverColor = Rgb(0x37, 0xE1, 0x9B);
  static constexpr Color kPressColor = Rgb(0x00, 0x00, 0x00);

  CScrollTextView() = default;

  bool Create(const Rect& rc, CWindow* pParent, int nId);
  void SetText(std::string_view gbk);
  void Tick();
  // Up, Down, PageUp, PageDown, Home and End; false for any other key.
  bool ScrollByKey(unsigned nVirtKey);
  // nLines further down (negative: up).
  void ScrollBy(int nLines);
  // nDelta of the wheel (120 a notch, positive up).
  void ScrollByWheel(int nDelta);

  const std::vector<std::string>& GetLines() const { return m_arrLines; }
  int GetTotal() const { return static_cast<int>(m_arrLines.size()); }
  int GetTop() const { return m_nTop; }
  int GetBottom() const { return m_nBottom; }
  bool IsAutoScroll() const { return m_bAutoScroll; }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnMouseMove(unsigned nFlags, Point pt) override;
  void OnMouseWheel(unsigned nFlags, int nDelta, Point ptScreen) override;

 private:
  void ShowFromTop();
  void ScrollDown();
  void ScrollUp();
  // Shows the text from line nTop on.
  void ShowAt(int nTop);
  // Full lines the window holds.
  int Rows() const { return m_nHeight / kLineHeight; }
  void ClearPicture();
  void DrawLines();
  void DrawLine(int i, int y, Color c, BkMode mode);
  void CopyToWindow(const Rect& rc);
  // The visible row under pt, or -1.
  int RowAt(Point pt) const;
  Rect RowRect(int r) const { return {0, kLineHeight * r, m_nWidth, kLineHeight * r + kLineHeight}; }

  int m_nWidth = 0;
  int m_nHeight = 0;
  CPixelImage m_picture;
  std::vector<std::string> m_arrLines;
  int m_nTop = 0;
  int m_nBottom = 0;
  bool m_bAutoScroll = true;
  bool m_bEnabled = true;
  Point m_ptLast;
};
