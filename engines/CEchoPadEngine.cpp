/*
 * Turns each typed character into changes to text and caret, plus the drawing operations that show
 * them. Echo erases the caret at its old place, lets one branch edit the text and move the caret,
 * then draws it at the new place. SetFont and SetTextArea have to come first, because wrapping and
 * scrolling are computed from the widths, line height and area.
 */
#include "CEchoPadEngine.h"

void CEchoPadEngine::SetFont(int nLineHeight, const CharWidthFn& fnWidth) {
  m_nLineHeight = nLineHeight;
  for (int b = 0; b < 256; ++b) m_arrWidth[static_cast<std::size_t>(b)] = fnWidth(static_cast<unsigned char>(b));
}

void CEchoPadEngine::SetTextArea(const Rect& rcArea) {
  m_rcArea = rcArea;
  // A later call changes only the area; text and caret position stay as they are.
  if (!m_bPlaced) {
    m_nCaretX = rcArea.left;
    m_nCaretY = rcArea.top;
    m_bPlaced = true;
    m_strText.reserve(1024);
  }
}

CEchoOp CEchoPadEngine::Glyph(int x, int y, char ch, EchoInk ink) {
  CEchoOp op;
  op.m_kind = CEchoOp::Kind::kGlyph;
  op.m_ink = ink;
  op.m_nX = x;
  op.m_nY = y;
  op.m_ch = ch;
  return op;
}

void CEchoPadEngine::Scroll(CEchoEffects& fx) {
  m_nCaretY -= m_nLineHeight;
  CEchoOp fill;
  fill.m_kind = CEchoOp::Kind::kFill;
  fill.m_ink = EchoInk::kErase;
  fill.m_rc = m_rcArea;
  fx.Add(fill);
  const std::size_t nBreak = m_strText.find_first_of("\r\n");
  // The first line goes together with its break, matching the caret moved up one line; without a
  // break the whole text goes.
  m_strText.erase(0, nBreak == std::string::npos ? m_strText.size() : nBreak + 1);
  CEchoOp redraw;
  redraw.m_kind = CEchoOp::Kind::kRedrawText;
  fx.Add(redraw);
}

void CEchoPadEngine::NewLine(char chBreak) {
  m_strText += chBreak;
  m_nCaretX = m_rcArea.left;
  m_nCaretY += m_nLineHeight;
}

int CEchoPadEngine::LastLineWidth() const {
  int w = 0;
  for (auto it = m_strText.rbegin(); it != m_strText.rend() && !IsBreak(*it); ++it) w += Width(static_cast<unsigned char>(*it));
  return w;
}

void CEchoPadEngine::Backspace(CEchoEffects& fx) {
  // At the start of a line the pad wrapped, the Backspace goes on at the end
  // of the line above, as the typing line's does; a line the learner ended
  // with Enter is never joined.
  if (m_nCaretX <= m_rcArea.left && !m_strText.empty() && m_strText.back() == kWrap) {
    // The wrap has to go before measuring: LastLineWidth stops at a break and would return 0. The
    // code below then removes the character before the wrap.
    m_strText.pop_back();
    m_nCaretY -= m_nLineHeight;
    m_nCaretX = m_rcArea.left + LastLineWidth();
  }
  if (m_strText.empty() || m_nCaretX <= m_rcArea.left) return;
  const char c = m_strText.back();
  m_strText.pop_back();
  const int w = Width(static_cast<unsigned char>(c));
  m_nCaretX -= w;
  fx.Add(Glyph(m_nCaretX, m_nCaretY, c, EchoInk::kErase));
  CEchoOp fill;
  fill.m_kind = CEchoOp::Kind::kFill;
  fill.m_ink = EchoInk::kErase;
  fill.m_rc = {m_nCaretX, m_nCaretY, m_nCaretX + w + 2, m_nCaretY + m_nLineHeight};
  fx.Add(fill);
}

CEchoEffects CEchoPadEngine::Echo(unsigned nChar) {
  CEchoEffects fx;
  fx.Add(Glyph(m_nCaretX, m_nCaretY, kCaretGlyph, EchoInk::kErase));
  const char ch = static_cast<char>(nChar);
  if (nChar == 13) {
    NewLine(kEnter);
    if (m_nCaretY > m_rcArea.bottom - m_nLineHeight) Scroll(fx);
  } else if (nChar == 8) {
    Backspace(fx);
  } else {
    const int w = Width(static_cast<unsigned char>(ch));
    const int xOld = m_nCaretX;
    const int yOld = m_nCaretY;
    m_nCaretX += w;
    m_strText += ch;
    // The caret has already advanced by w: with a right edge of 400 and a 10-pixel character,
    // reaching 380 ends the line.
    if (m_nCaretX < m_rcArea.right - 2 * w) {
      fx.Add(Glyph(xOld, yOld, ch, EchoInk::kText));
    } else {
      // The line is full: this character ends it and the next one starts a new line.
      NewLine(kWrap);
      if (m_nCaretY > m_rcArea.bottom - m_nLineHeight) {
        // The text already holds ch, so the redraw queued by Scroll covers it.
        Scroll(fx);
      } else {
        fx.Add(Glyph(xOld, yOld, ch, EchoInk::kText));
      }
    }
  }
  fx.Add(Glyph(m_nCaretX, m_nCaretY, kCaretGlyph, EchoInk::kCaret));
  return fx;
}

// Alternates on each call; m_nBlink starts at 1, so the first call returns the erase ink.
EchoInk CEchoPadEngine::Blink() {
  if (m_nBlink == 1) {
    m_nBlink = 0;
    return EchoInk::kErase;
  }
  m_nBlink = 1;
  return EchoInk::kCaret;
}
