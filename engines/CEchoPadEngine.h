#pragma once
// The rules of the echo pad without its window: the echoed text, the caret,
// wrapping, Enter, Backspace and scrolling. CEchoPad draws the operations
// each keystroke returns. The text keeps the pad's own wraps apart from the
// learner's Enter, so that a Backspace the typing line accepts always takes
// back the character it took, also across a wrap of the pad's.
#include <array>
#include <functional>
#include <string>

#include "../platform/gfx/Geometry.h"

enum class EchoInk { kText, kErase, kCaret };

struct CEchoOp {
  enum class Kind { kGlyph, kFill, kRedrawText };
  Kind m_kind = Kind::kGlyph;
  EchoInk m_ink = EchoInk::kText;
  int m_nX = 0;
  int m_nY = 0;
  char m_ch = 0;
  Rect m_rc;  // kFill
};

// The drawing one keystroke needs, in order; a fixed array, so an echo never allocates.
struct CEchoEffects {
  std::array<CEchoOp, 6> m_arrOps{};
  int m_nOps = 0;
  void Add(const CEchoOp& op) { m_arrOps[static_cast<std::size_t>(m_nOps++)] = op; }
};

class CEchoPadEngine {
 public:
  static constexpr char kCaretGlyph = '|';
  static constexpr char kEnter = '\r';      // a line the learner ended
  static constexpr char kWrap = '\n';       // a line the pad ended because it was full

  using CharWidthFn = std::function<int(unsigned char)>;

  // The font's widths and line height (font height + 4).
  void SetFont(int nLineHeight, const CharWidthFn& fnWidth);
  // The text area (client inset by 10); the first call also puts the caret
  // at its top-left.
  void SetTextArea(const Rect& rcArea);

  CEchoEffects Echo(unsigned nChar);
  // The blink: which ink the caret is drawn in now.
  EchoInk Blink();

  // The echoed text, its lines ended by kEnter or kWrap.
  const std::string& GetText() const { return m_strText; }
  static bool IsBreak(char c) { return c == kEnter || c == kWrap; }
  int GetCaretX() const { return m_nCaretX; }
  int GetCaretY() const { return m_nCaretY; }
  int GetLineHeight() const { return m_nLineHeight; }
  const Rect& GetTextArea() const { return m_rcArea; }
  int Width(unsigned char b) const { return m_arrWidth[b]; }

  // Calls f(x, y, ch) for every character of the text laid out from the
  // text area's top-left.
  template <class F>
  void ForEachGlyph(F f) const {
    int x = m_rcArea.left;
    int y = m_rcArea.top;
    for (char c : m_strText) {
      if (IsBreak(c)) {
        x = m_rcArea.left;
        y += m_nLineHeight;
        continue;
      }
      f(x, y, c);
      x += Width(static_cast<unsigned char>(c));
    }
  }

 private:
  void Scroll(CEchoEffects& fx);
  void Backspace(CEchoEffects& fx);
  void NewLine(char chBreak);
  // Width of the text after its last line break.
  int LastLineWidth() const;
  static CEchoOp Glyph(int x, int y, char ch, EchoInk ink);

  std::string m_strText;
  Rect m_rcArea;
  bool m_bPlaced = false;
  int m_nCaretX = 0;
  int m_nCaretY = 0;
  int m_nLineHeight = 30;
  int m_nBlink = 1;
  std::array<int, 256> m_arrWidth{};
};
