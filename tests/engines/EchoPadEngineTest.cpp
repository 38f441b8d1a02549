/*
 * Types keys into a small pad that shows what the learner types, and checks both the text it keeps
 * and the drawing it asks for. Echo changes the text and the caret and returns a short list of
 * drawing operations in the order they are to be carried out. In the text '\r' is an Enter of the
 * learner's and '\n' a break the pad made itself when a line was full. Scrolling and Backspace
 * depend on that difference and on where the caret stands.
 */
#include <gtest/gtest.h>

#include "engines/CEchoPadEngine.h"

namespace {

// 10-pixel characters, lines 30 high, a text area of three lines:
// the caret wraps once it reaches 110 - 2 * 10 = 90.
CEchoPadEngine MakePad() {
  // With one width for every character the caret stands at 10 + 10 * n, and the three lines begin
  // at y 10, 40 and 70.
  CEchoPadEngine pad;
  pad.SetFont(30, [](unsigned char) { return 10; });
  pad.SetTextArea({10, 10, 110, 110});
  return pad;
}

void EchoAll(CEchoPadEngine& pad, const std::string& strKeys) {
  // The cast keeps a byte above 127 from turning negative where char is signed.
  for (char c : strKeys) pad.Echo(static_cast<unsigned char>(c));
}

bool HasOp(const CEchoEffects& fx, CEchoOp::Kind kind) {
  // Only the first m_nOps entries belong to this key, so the search stops there and not at the end
  // of the array.
  for (int n = 0; n < fx.m_nOps; ++n) {
    if (fx.m_arrOps[static_cast<std::size_t>(n)].m_kind == kind) return true;
  }
  return false;
}

TEST(EchoPadEngine, CharactersAreDrawnAndTheCaretFollows) {
  CEchoPadEngine pad = MakePad();
  const CEchoEffects fx = pad.Echo('a');
  ASSERT_EQ(fx.m_nOps, 3);
  EXPECT_EQ(fx.m_arrOps[0].m_ink, EchoInk::kErase);  // old caret
  EXPECT_EQ(fx.m_arrOps[1].m_ch, 'a');
  EXPECT_EQ(fx.m_arrOps[1].m_nX, 10);
  EXPECT_EQ(fx.m_arrOps[2].m_ink, EchoInk::kCaret);
  EXPECT_EQ(fx.m_arrOps[2].m_nX, 20);
  EXPECT_EQ(pad.GetText(), "a");
}

TEST(EchoPadEngine, WrapAppendsTheCharacterAndALineBreakInOneKey) {
  CEchoPadEngine pad = MakePad();
  // Seven characters bring the caret to 80. The eighth is still drawn there, and as the caret
  // would then reach 90, the break is added at once instead of with the next key.
  EchoAll(pad, "aaaaaaa");
  EXPECT_EQ(pad.GetCaretX(), 80);
  const CEchoEffects fx = pad.Echo('b');
  EXPECT_EQ(pad.GetText(), "aaaaaaab\n");
  EXPECT_EQ(pad.GetCaretX(), 10);
  EXPECT_EQ(pad.GetCaretY(), 40);
  EXPECT_EQ(fx.m_arrOps[1].m_ch, 'b');
  EXPECT_EQ(fx.m_arrOps[1].m_nX, 80);
  pad.Echo('c');
  EXPECT_EQ(pad.GetText(), "aaaaaaab\nc");
  EXPECT_EQ(pad.GetCaretX(), 20);
}

TEST(EchoPadEngine, EnterOnTheLastLineScrollsTheFirstAway) {
  CEchoPadEngine pad = MakePad();
  // The caret is on the third line, at y 70, and a fourth would not fit. The text up to and
  // including the first '\r' is dropped, the rest moves up 30 pixels and the caret's y stays the
  // same.
  EchoAll(pad, "a\rb\rc");
  EXPECT_EQ(pad.GetCaretY(), 70);
  const CEchoEffects fx = pad.Echo('\r');
  EXPECT_TRUE(HasOp(fx, CEchoOp::Kind::kFill));
  EXPECT_TRUE(HasOp(fx, CEchoOp::Kind::kRedrawText));
  EXPECT_EQ(pad.GetText(), "b\rc\r");
  EXPECT_EQ(pad.GetCaretY(), 70);
  std::vector<std::pair<char, int>> arrGlyphs;
  pad.ForEachGlyph([&](int, int y, char c) { arrGlyphs.push_back({c, y}); });
  EXPECT_EQ(arrGlyphs, (std::vector<std::pair<char, int>>{{'b', 10}, {'c', 40}}));
}

TEST(EchoPadEngine, WrapOnTheLastLineScrollsInsteadOfDrawing) {
  CEchoPadEngine pad = MakePad();
  // The third line already holds seven characters, so z fills it and forces a wrap and a scroll in
  // one key. The line that goes is "a\r".
  EchoAll(pad, "a\rb\raaaaaaa");
  const CEchoEffects fx = pad.Echo('z');
  EXPECT_TRUE(HasOp(fx, CEchoOp::Kind::kRedrawText));
  EXPECT_EQ(pad.GetText(), "b\raaaaaaaz\n");
  EXPECT_EQ(pad.GetCaretY(), 70);
}

TEST(EchoPadEngine, BackspaceNeverJoinsALineTheLearnerEnded) {
  struct Case {
    const char* m_szName;
    std::string m_strBefore;
    std::string m_strAfter;
    int m_nCaretX;
    int m_nCaretY;
  } cases[] = {
      {"empty pad", "", "", 10, 10},
      {"after Enter", "ab\r", "ab\r", 10, 40},
      {"within a line", "ab", "a", 20, 10},
      // The pad's own wrap is no line end of the learner's: the Backspace
      // takes the character before it, as the typing line does.
      {"after the pad's wrap", "aaaaaaab", "aaaaaaa", 80, 10},
      {"after a wrap and one more", "aaaaaaabc", "aaaaaaab\n", 10, 40},
      {"after a wrap on the second line", "x\raaaaaaab", "x\raaaaaaa", 80, 40},
  };
  for (const auto& c : cases) {
    CEchoPadEngine pad = MakePad();
    EchoAll(pad, c.m_strBefore);
    // The sizes are compared because the operations depend on whether something was removed: four
    // if so, two if the Backspace was refused. Over a wrap two characters go at once, the '\n' and
    // the one before it.
    const std::size_t nBefore = pad.GetText().size();
    const CEchoEffects fx = pad.Echo('\b');
    EXPECT_EQ(pad.GetText(), c.m_strAfter) << c.m_szName;
    const bool bRemoved = pad.GetText().size() < nBefore;
    EXPECT_EQ(fx.m_nOps, bRemoved ? 4 : 2) << c.m_szName;
    EXPECT_EQ(pad.GetCaretX(), c.m_nCaretX) << c.m_szName;
    EXPECT_EQ(pad.GetCaretY(), c.m_nCaretY) << c.m_szName;
  }
}

TEST(EchoPadEngine, BackspaceOverAWrapErasesOnTheLineAbove) {
  CEchoPadEngine pad = MakePad();
  EchoAll(pad, "aaaaaaab");
  const CEchoEffects fx = pad.Echo('\b');
  EXPECT_EQ(fx.m_arrOps[0].m_nY, 40);  // the caret left the new line's start
  EXPECT_EQ(fx.m_arrOps[1].m_ch, 'b');
  EXPECT_EQ(fx.m_arrOps[1].m_nY, 10);
  // The erased cell is 12 pixels wide for a 10-pixel character, and as high as a line.
  EXPECT_EQ(fx.m_arrOps[2].m_rc, (Rect{80, 10, 92, 40}));
  EXPECT_EQ(fx.m_arrOps[3].m_nX, 80);
  // Typing on from x 80 fills the line again, so the break that the Backspace took away comes
  // back.
  pad.Echo('c');
  EXPECT_EQ(pad.GetText(), "aaaaaaac\n");
}

TEST(EchoPadEngine, BackspaceErasesTheCell) {
  CEchoPadEngine pad = MakePad();
  EchoAll(pad, "ab");
  const CEchoEffects fx = pad.Echo('\b');
  EXPECT_EQ(fx.m_arrOps[1].m_ch, 'b');
  EXPECT_EQ(fx.m_arrOps[1].m_ink, EchoInk::kErase);
  EXPECT_EQ(fx.m_arrOps[2].m_rc, (Rect{20, 10, 32, 40}));
}

TEST(EchoPadEngine, BlinkAlternates) {
  CEchoPadEngine pad = MakePad();
  // The caret is visible from the start, so the first blink takes it away.
  EXPECT_EQ(pad.Blink(), EchoInk::kErase);
  EXPECT_EQ(pad.Blink(), EchoInk::kCaret);
  EXPECT_EQ(pad.Blink(), EchoInk::kErase);
}

}  // namespace
