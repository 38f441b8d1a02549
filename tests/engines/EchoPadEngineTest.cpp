#include <gtest/gtest.h>

#include "engines/CEchoPadEngine.h"

namespace {

// 10-pixel characters, lines 30 high, a text area of three lines:
// the caret wraps once it reaches 110 - 2 * 10 = 90.
CEchoPadEngine MakePad() {
  CEchoPadEngine pad;
  pad.SetFont(30, [](unsigned char) { return 10; });
  pad.SetTextArea({10, 10, 110, 110});
  return pad;
}

void EchoAll(CEchoPadEngine& pad, const std::string& strKeys) {
  for (char c : strKeys) pad.Echo(static_cast<unsigned char>(c));
}

bool HasOp(const CEchoEffects& fx, CEchoOp::Kind kind) {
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
  EchoAll(pad, "aaaaaaa");
  EXPECT_EQ(pad.GetCaretX(), 80);
  const CEchoEffects fx = pad.Echo('b');
  EXPECT_EQ(pad.GetText(), "aaaaaaab\r");
  EXPECT_EQ(pad.GetCaretX(), 10);
  EXPECT_EQ(pad.GetCaretY(), 40);
  EXPECT_EQ(fx.m_arrOps[1].m_ch, 'b');
  EXPECT_EQ(fx.m_arrOps[1].m_nX, 80);
  pad.Echo('c');
  EXPECT_EQ(pad.GetText(), "aaaaaaab\rc");
  EXPECT_EQ(pad.GetCaretX(), 20);
}

TEST(EchoPadEngine, EnterOnTheLastLineScrollsTheFirstAway) {
  CEchoPadEngine pad = MakePad();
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
  EchoAll(pad, "a\rb\raaaaaaa");
  const CEchoEffects fx = pad.Echo('z');
  EXPECT_TRUE(HasOp(fx, CEchoOp::Kind::kRedrawText));
  EXPECT_EQ(pad.GetText(), "b\raaaaaaaz\r");
  EXPECT_EQ(pad.GetCaretY(), 70);
}

TEST(EchoPadEngine, BackspaceRemovesWithinALineOnly) {
  struct Case {
    const char* m_szName;
    std::string m_strBefore;
    std::string m_strAfter;
  } cases[] = {
      {"empty pad", "", ""},
      {"after Enter", "ab\r", "ab\r"},
      {"after a wrap", "aaaaaaab", "aaaaaaab\r"},
      {"within a line", "ab", "a"},
  };
  for (const auto& c : cases) {
    CEchoPadEngine pad = MakePad();
    EchoAll(pad, c.m_strBefore);
    const int xBefore = pad.GetCaretX();
    const CEchoEffects fx = pad.Echo('\b');
    EXPECT_EQ(pad.GetText(), c.m_strAfter) << c.m_szName;
    const bool bRemoved = c.m_strAfter.size() < c.m_strBefore.size();
    EXPECT_EQ(fx.m_nOps, bRemoved ? 4 : 2) << c.m_szName;
    EXPECT_EQ(pad.GetCaretX(), bRemoved ? xBefore - 10 : xBefore) << c.m_szName;
  }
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
  EXPECT_EQ(pad.Blink(), EchoInk::kErase);
  EXPECT_EQ(pad.Blink(), EchoInk::kCaret);
  EXPECT_EQ(pad.Blink(), EchoInk::kErase);
}

}  // namespace
