/*
 * Plays a falling-word game without a window: keys and ticks go in, and the score, pile, speed and
 * drawing or sound operations are checked. A word leaves play by being typed to its end or by
 * landing on the pile, and the next one then starts at the top. The current speed is the number of
 * ticks per step, so a lower value is faster. It sets the points for a key and part of the cost of
 * a landing. The game ends when the words run out or the pile has no more room, and that is
 * reported once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CGameEngine.h"

namespace {

// Every byte 10 pixels wide: a word is cut after 18 letters (180 >= 200 - 10 - 15).
CGameEngine MakeEngine(const std::string& strText, int nHeight = 471, int nWidth = 10) {
  // The widths and the window size come before the text, since a word is cut by its width in
  // pixels.
  CGameEngine engine;
  engine.SetCharWidths([nWidth](unsigned char) { return nWidth; });
  engine.SetClientSize(450, nHeight);
  engine.SetText(strText);
  return engine;
}

// Returns the effects of the last key alone; those of the earlier keys are dropped.
CGameEffects TypeAll(CGameEngine& engine, const std::string& strKeys) {
  CGameEffects fx;
  for (char c : strKeys) fx = engine.TypeKey(static_cast<unsigned char>(c));
  return fx;
}

bool Sounds(const CGameEffects& fx, int nWave) {
  for (int n = 0; n < fx.m_nOps; ++n) {
    const CGameOp& op = fx.m_arrOps[static_cast<std::size_t>(n)];
    if (op.m_kind == CGameOp::Kind::kSound && op.m_nIndex == nWave) return true;
  }
  return false;
}

// Ticks until the falling word lands (or the game ends); the effects of the landing tick.
CGameEffects TickUntilLanded(CGameEngine& engine) {
  // A landing is seen by the change in the pile's size. At the starting speed it takes 210 ticks,
  // so the limit is there only to turn an endless fall into a failure.
  const std::size_t nPile = engine.GetPile().size();
  for (int n = 0; n < 100000; ++n) {
    CGameEffects fx = engine.Tick();
    if (engine.GetPile().size() != nPile || engine.IsOver()) return fx;
  }
  ADD_FAILURE() << "the word never landed";
  return {};
}

std::vector<std::string> AllWords(CGameEngine& engine) {
  std::vector<std::string> arrWords;
  // Typing a word to its end brings the next one, so the loop walks through the whole text. The
  // limit of 100 stops it if the game does not end.
  while (!engine.IsOver() && arrWords.size() < 100) {
    arrWords.push_back(engine.GetWord());
    TypeAll(engine, engine.GetWord());
  }
  return arrWords;
}

TEST(GameEngine, WordsAreSplitAtSpacesReturnsNulsAndChineseBytesButNotAtLineFeeds) {
  struct Case {
    const char* m_szName;
    std::string m_strText;
    std::vector<std::string> m_arrWords;
  } cases[] = {
      {"line feed inside a word", "ab\ncd ef", {"abcd", "ef"}},
      {"separators", std::string("ab\rcd  ef\0gh", 12) + "\xD6\xD0ij", {"ab", "cd", "ef", "gh", "ij"}},
      {"a word wider than the block is cut into pieces that fit", std::string(40, 'x'),
       {std::string(18, 'x'), std::string(18, 'x'), "xxxx"}},
      {"leading and trailing separators", "  ab \r\n", {"ab"}},
  };
  // A line feed is dropped and joins what stands around it, so "ab\ncd" is one word. The 40
  // letters are cut as 18, 18 and 4. The text with a NUL is built with its length, 12, or it would
  // end at that byte.
  for (const Case& c : cases) {
    CGameEngine engine = MakeEngine(c.m_strText);
    EXPECT_EQ(AllWords(engine), c.m_arrWords) << c.m_szName;
    EXPECT_TRUE(engine.IsOver()) << c.m_szName;
  }
}

TEST(GameEngine, ATextWithoutAWordEndsTheGameAtOnce) {
  CGameEngine engine;
  engine.SetClientSize(450, 471);
  // SetText already looks for the first word, so the end is reported by its own return value, with
  // nothing to draw.
  const CGameEffects fx = engine.SetText("\xD6\xD0 \r\n");
  EXPECT_TRUE(engine.IsOver());
  EXPECT_TRUE(fx.m_bGameOver);
  EXPECT_EQ(fx.m_nOps, 0);
  // Keys and ticks are then ignored.
  EXPECT_EQ(engine.TypeKey('a').m_nOps, 0);
  for (int n = 0; n < 50; ++n) EXPECT_FALSE(engine.Tick().m_bGameOver);
}

TEST(GameEngine, KeysScoreAndCostTheCurrentSpeedPlusOneNeverBelowZero) {
  struct Case {
    const char* m_szName;
    std::string m_strKeys;
    std::uint32_t m_nScore;
    bool m_b388;
  } cases[] = {
      {"right key at the start", "h", 21, false},
      {"wrong key at 0", "x", 0, true},
      {"wrong key at 21 costs 21", "hx", 0, true},
      {"two right, one wrong", "hex", 21, true},
      {"case matters", "H", 0, true},
      {"backspace is a wrong key", "he\b", 21, true},
      {"enter is a wrong key", "he\r", 21, true},
  };
  // The speed starts at 20, so a key is worth 21 either way: "hex" gives 42 and loses 21. Case
  // counts, and Backspace takes nothing back but costs as much as any other wrong key.
  for (const Case& c : cases) {
    CGameEngine engine = MakeEngine("hello world");
    const CGameEffects fx = TypeAll(engine, c.m_strKeys);
    EXPECT_EQ(engine.GetScore(), c.m_nScore) << c.m_szName;
    EXPECT_EQ(Sounds(fx, 388), c.m_b388) << c.m_szName;
  }
  // Score 5, speed 20: the wrong key gives 0, not a wrapped-round number.
  CGameEngine engine = MakeEngine("hello world");
  TypeAll(engine, "h");
  // The cost is 5 letters + 2 * 20 + 100 - 1 typed = 144. The score is unsigned, so it has to stop
  // at 0 instead of going below.
  TickUntilLanded(engine);  // 21 - 144 -> 0
  TypeAll(engine, "worl");  // 84 at speed 20
  EXPECT_EQ(engine.GetScore(), 84u);
  TypeAll(engine, "xxxx");
  EXPECT_EQ(engine.GetScore(), 0u);

  CGameEngine quiet = MakeEngine("hello");
  // With the sound off the operation is missing from the list altogether, so the caller has
  // nothing to filter.
  quiet.SetSound(false);
  EXPECT_FALSE(Sounds(quiet.TypeKey('x'), 388));
}

TEST(GameEngine, ALandingCostsLengthPlusTwiceTheSpeedPlus100LessTheTypedLetters) {
  struct Case {
    const char* m_szName;
    std::string m_strKeys;
    std::uint32_t m_nBefore;
    std::uint32_t m_nAfter;
  } cases[] = {
      // 5 + 140 = 145 against nothing: 0.
      {"untyped at the start", "", 0, 0},
      // 5 + 140 - 3 = 142 against 3 x 21 = 63: 0.
      {"three of five typed", "wor", 63, 0},
  };
  for (const Case& c : cases) {
    CGameEngine engine = MakeEngine("world wide");
    TypeAll(engine, c.m_strKeys);
    EXPECT_EQ(engine.GetScore(), c.m_nBefore) << c.m_szName;
    const CGameEffects fx = TickUntilLanded(engine);
    EXPECT_EQ(engine.GetScore(), c.m_nAfter) << c.m_szName;
    EXPECT_TRUE(Sounds(fx, 384)) << c.m_szName;
    ASSERT_EQ(engine.GetPile().size(), 1u) << c.m_szName;
    EXPECT_EQ(engine.GetPile()[0].m_strWord, "world") << c.m_szName;
    // The word goes onto the pile with the number of letters typed, and the next word starts
    // afresh at the top. Each block adds 40 to the pile's height.
    EXPECT_EQ(engine.GetPile()[0].m_nTyped, static_cast<int>(c.m_strKeys.size())) << c.m_szName;
    EXPECT_EQ(engine.GetWord(), "wide") << c.m_szName;
    EXPECT_EQ(engine.GetBlockY(), 60) << c.m_szName;
    EXPECT_EQ(engine.GetPileHeight(), 40) << c.m_szName;
  }
  // With points to spare the penalty shows in full: 20 letters' worth of
  // score, then the 18-letter piece lands with 17 typed: 18 + 140 - 17 = 141.
  CGameEngine engine = MakeEngine(std::string(40, 'x'));
  // Stops one letter short of the 18-letter piece, since the last letter would complete the word
  // and it could not land.
  TypeAll(engine, std::string(17, 'x'));
  EXPECT_EQ(engine.GetScore(), 17u * 21u);
  TickUntilLanded(engine);
  EXPECT_EQ(engine.GetScore(), 17u * 21u - 141u);
}

TEST(GameEngine, TheBlockStepsEveryCeilSpeedPlusOneTicksAndLandsOnTheTenthStep) {
  CGameEngine engine = MakeEngine("alpha beta");
  EXPECT_EQ(engine.GetBlockX(), 240);
  int nTicks = 0;
  std::vector<int> arrStepAt;
  while (engine.GetPile().empty() && nTicks < 1000) {
    const int y = engine.GetBlockY();
    engine.Tick();
    ++nTicks;
    // The landing is recorded too, because y jumps from 420 back to 60. That makes ten entries, 21
    // ticks apart, the last at tick 210.
    if (engine.GetBlockY() != y) arrStepAt.push_back(nTicks);
  }
  // Nine steps 60 -> 420, then the landing (the block returns to 60).
  ASSERT_EQ(arrStepAt.size(), 10u);
  for (std::size_t n = 0; n < arrStepAt.size(); ++n) EXPECT_EQ(arrStepAt[n], 21 * static_cast<int>(n + 1)) << n;
}

TEST(GameEngine, ACompletedWordSpeedsTheNextUpAndRestartsTheTick) {
  std::string strText;
  for (int n = 0; n < 40; ++n) strText += "ab ";
  CGameEngine engine = MakeEngine(strText);
  // Five ticks are spent first, so that the 0 expected below shows the count was reset by the
  // finished word.
  for (int n = 0; n < 5; ++n) engine.Tick();
  TypeAll(engine, "ab");
  // Each finished word takes 0.8 off the ticks per step.
  EXPECT_DOUBLE_EQ(engine.GetTicksPerStep(), 19.2);
  EXPECT_EQ(engine.GetTick(), 0);
  EXPECT_EQ(engine.GetScore(), 42u);
  // Below 1 the speed alternates between 1.0 and 0.2.
  std::vector<double> arrSpeeds;
  // Entry n is the speed after n + 2 words. After 24 words it is 20 - 24 * 0.8 = 0.8; the next
  // would give 0 and is set to 1.0, then comes 0.2, and then 1.0 again. The score stays well below
  // 2000 here, so no level changes the speed.
  for (int n = 0; n < 27; ++n) {
    TypeAll(engine, engine.GetWord());
    arrSpeeds.push_back(engine.GetTicksPerStep());
  }
  EXPECT_NEAR(arrSpeeds[22], 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(arrSpeeds[23], 1.0);
  EXPECT_NEAR(arrSpeeds[24], 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(arrSpeeds[25], 1.0);
}

TEST(GameEngine, ALevelNeedsTwoThousandPointsAndRemovesThePileTopIfThereIsOne) {
  // One-pixel letters: a word of 100 letters fits one block.
  const std::string strLong(100, 'a');
  {
    // Empty pile: the level and the base speed rise, but no sound plays and
    // the current speed stays until the next landing.
    CGameEngine engine = MakeEngine(strLong + " b", 471, 1);
    // 95 letters at 21 points are 1995, five short of the level; the next one makes 2016.
    TypeAll(engine, std::string(95, 'a'));
    EXPECT_EQ(engine.GetScore(), 1995u);
    EXPECT_EQ(engine.GetLevel(), 0);
    const CGameEffects fx = engine.TypeKey('a');
    EXPECT_EQ(engine.GetScore(), 2016u);
    EXPECT_EQ(engine.GetLevel(), 1);
    EXPECT_EQ(engine.GetLevelBase(), 2000);
    EXPECT_DOUBLE_EQ(engine.GetBaseTicksPerStep(), 19.0);
    EXPECT_DOUBLE_EQ(engine.GetTicksPerStep(), 20.0);
    EXPECT_FALSE(Sounds(fx, 384));
    // The landing takes the current speed from the base speed again, and so the 19 set by the
    // level first shows here.
    TickUntilLanded(engine);
    EXPECT_DOUBLE_EQ(engine.GetTicksPerStep(), 19.0);
  }
  {
    // A word in the pile: the level-up takes it away with sound 384.
    CGameEngine engine = MakeEngine("zz " + strLong, 471, 1);
    // "zz" lands untyped at a score of 0, which its penalty cannot lower, so the 95 letters give
    // 1995 again.
    TickUntilLanded(engine);
    ASSERT_EQ(engine.GetPile().size(), 1u);
    TypeAll(engine, std::string(95, 'a'));
    const CGameEffects fx = engine.TypeKey('a');
    EXPECT_EQ(engine.GetLevel(), 1);
    EXPECT_TRUE(Sounds(fx, 384));
    EXPECT_TRUE(engine.GetPile().empty());
    EXPECT_EQ(engine.GetPileHeight(), 0);
    // One level per key: the next key is short of the following span.
    TypeAll(engine, "a");
    EXPECT_EQ(engine.GetLevel(), 1);
  }
}

TEST(GameEngine, TheGameEndsWhenThePileIsTooHighOrFull) {
  struct Case {
    const char* m_szName;
    int m_nHeight;
    std::size_t m_nPile;
  } cases[] = {
      {"the session's window: the tenth word ends it", 471, 10},
      {"a taller window still ends at the pile's capacity", 1200, CGameEngine::kPileCapacity},
  };
  // Forty words are more than either window can pile up, so the game cannot end for want of words.
  std::string strText;
  for (int n = 0; n < 40; ++n) strText += "word ";
  for (const Case& c : cases) {
    CGameEngine engine = MakeEngine(strText, c.m_nHeight);
    int nReports = 0;
    CGameEffects fx;
    // No key is typed, so every word lands. In the lower window the first rests at y 420 and each
    // later one 40 higher, until the tenth rests at 60, where blocks start.
    for (int n = 0; n < 200000 && !engine.IsOver(); ++n) {
      fx = engine.Tick();
      // Adds the flag as 0 or 1, to show that the end is reported exactly once.
      nReports += fx.m_bGameOver;
    }
    EXPECT_TRUE(engine.IsOver()) << c.m_szName;
    // The last thing drawn takes the falling block away.
    ASSERT_GT(fx.m_nOps, 0) << c.m_szName;
    const CGameOp& last = fx.m_arrOps[static_cast<std::size_t>(fx.m_nOps - 1)];
    EXPECT_EQ(last.m_kind, CGameOp::Kind::kErase) << c.m_szName;
    EXPECT_EQ(last.m_nY, 60) << c.m_szName;
    EXPECT_EQ(nReports, 1) << c.m_szName;
    EXPECT_EQ(engine.GetPile().size(), c.m_nPile) << c.m_szName;
    for (int n = 0; n < 100; ++n) EXPECT_FALSE(engine.Tick().m_bGameOver) << c.m_szName;
    EXPECT_EQ(engine.TypeKey('w').m_nOps, 0) << c.m_szName;
  }
}

TEST(GameEngine, TheLastWordTypedEndsTheGame) {
  CGameEngine engine = MakeEngine("one two");
  TypeAll(engine, "one");
  EXPECT_FALSE(engine.IsOver());
  const CGameEffects fx = TypeAll(engine, "two");
  EXPECT_TRUE(engine.IsOver());
  EXPECT_TRUE(fx.m_bGameOver);
  // The first word takes the speed from 20 to 19.2, and 20.2 points a key count as 20, so the sum
  // is 63 + 60 = 123.
  EXPECT_EQ(engine.GetScore(), 21u * 3u + 20u * 3u);  // the second word at speed 19.2
}

}  // namespace
