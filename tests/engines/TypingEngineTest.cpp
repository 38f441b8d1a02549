/*
 * Checks the engine that lays a text out in pages of lines and judges each key against them. The
 * layout is set before the text, because SetText already builds the first page from the client box
 * and the character widths. TypeKey compares a key with the page at the current position, updates
 * counters, marks and caret, and returns what to redraw or sound. A key at the last line end of a
 * page turns to the next one, which Paginate does without a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/CTypingEngine.h"

namespace {

// Letters 10 px, space 5, "M" 15, "W" 100 (wider than any test line), "^" 8.
int TestWidth(unsigned char b) {
  switch (b) {
    case ' ': return 5;
    case 'M': return 15;
    case 'W': return 100;
    case '^': return 8;
    default: return 10;
  }
}

// A line from x = 40 to R - 15 = 90 holds two two-letter words ("ab cd ").
// With B = 160 and pitch 30 a page holds two lines.
CTypingEngine MakeEngine(const std::string& strText, int nRight = 105, int nBottom = 160) {
  CTypingEngine engine;
  engine.SetLayout({0, 0, nRight, nBottom}, 30, TestWidth);
  engine.SetText(strText);
  return engine;
}

// Only the last key's effects are returned, so a page turn caused by an earlier key does not show
// in them. An empty string gives a default CKeyEffects.
CKeyEffects TypeAll(CTypingEngine& engine, const std::string& strKeys) {
  CKeyEffects fx;
  for (char c : strKeys) fx = engine.TypeKey(static_cast<unsigned char>(c));
  return fx;
}

const char kText[] = "ab cd ef gh ij";

// A word counts with the space after it: "ab cd " is 40 + 10 = 50 pixels and fills 40 to 90
// exactly, so the third word wraps. The space at a wrap becomes a carriage return in the page,
// which is the key expected there.
TEST(TypingEngineLayout, WrapsWordsIntoLinesAndPages) {
  CTypingEngine engine = MakeEngine(kText);
  EXPECT_EQ(engine.GetPage(), "ab cd\ref gh\r");
  EXPECT_FALSE(engine.IsLastPage());
  EXPECT_EQ(engine.GetTextIndex(), 12u);  // "ij" opens the next page
  EXPECT_EQ(engine.GetMarks(), engine.GetPage());
  engine.Paginate();
  EXPECT_EQ(engine.GetPage(), "ij");
  EXPECT_TRUE(engine.IsLastPage());
  // On the last page the index reads 0 and not the text's length, so it cannot serve to detect the
  // end; IsLastPage does that.
  EXPECT_EQ(engine.GetTextIndex(), 0u);
}

TEST(TypingEngineLayout, UsableWidthIsClientLessMarginAndM) {
  // An 800-pixel screen gives a typing line 525 wide; with 1-pixel letters,
  // no space width and a 27-pixel "M", a line takes 525 - 40 - 27 = 458 letters.
  auto fnWidth = [](unsigned char b) { return b == 'M' ? 27 : (b == ' ' ? 0 : 1); };
  const std::string strHundred(100, 'x');
  for (int nLast : {58, 59}) {
    CTypingEngine engine;
    engine.SetLayout({0, 0, 525, 668}, 30, fnWidth);
    // Four words of 100 letters and one of 58 make 458, which just fits. With 59 the last word
    // wraps and a line end appears in the page.
    engine.SetText(strHundred + " " + strHundred + " " + strHundred + " " + strHundred + " " +
                   std::string(static_cast<std::size_t>(nLast), 'y'));
    const bool bOneLine = engine.GetPage().find('\r') == std::string::npos;
    EXPECT_EQ(bOneLine, nLast == 58) << nLast;
  }
}

TEST(TypingEngineLayout, EmptyTextIsAnEmptyLastPage) {
  CTypingEngine engine = MakeEngine("");
  EXPECT_EQ(engine.GetPage(), "");
  EXPECT_TRUE(engine.IsLastPage());
  EXPECT_TRUE(engine.TypeKey('a').m_bTextDone);
}

// Collects every page of a text as typed, line ends as spaces.
std::string AllPages(CTypingEngine& engine, int nMaxPages = 1000) {
  std::string strAll;
  // The bound turns a layout that never reaches a last page into a failed test instead of an
  // endless loop.
  for (int n = 0; n < nMaxPages; ++n) {
    // A line end, also one that closes a page, stands where the text had a space, so the pages
    // join back into the text.
    for (char c : engine.GetPage()) strAll += c == '\r' ? ' ' : c;
    if (engine.IsLastPage()) return strAll;
    engine.Paginate();
  }
  ADD_FAILURE() << "no last page after " << nMaxPages << " pages";
  return strAll;
}

// A wide word is cut into pieces of 4 letters, because 4 * 10 and a space of 5 make 45 of the 50
// pixels and a fifth letter would make 55. 30 letters give seven such pieces and a rest of 2.
TEST(TypingEngineLayout, EveryTextEndsOnALastPageWithNothingLost) {
  const std::string strWide(30, 'z');
  struct Case {
    const char* m_szName;
    std::string m_strText;
    std::string m_strTyped;
  } cases[] = {
      {"plain words", "ab cd ef gh ij kl mn op qr", "ab cd ef gh ij kl mn op qr"},
      {"word wider than a line, cut into line-wide pieces", "ab " + strWide + " cd",
       "ab zzzz zzzz zzzz zzzz zzzz zzzz zzzz zz cd"},
      {"wide word first", strWide, "zzzz zzzz zzzz zzzz zzzz zzzz zzzz zz"},
      {"one character wider than a line", "ab W cd", "ab W cd"},
      {"600-byte word", std::string(600, 'k'), ""},
      {"trailing spaces", "ab cd ef   ", "ab cd ef"},
  };
  for (auto& c : cases) {
    CTypingEngine engine = MakeEngine(c.m_strText);
    const std::string strAll = AllPages(engine);
    // An empty m_strTyped means that only the letters are compared and the places of the cuts are
    // left open.
    if (!c.m_strTyped.empty()) {
      EXPECT_EQ(strAll, c.m_strTyped) << c.m_szName;
    } else {
      std::string strLetters;
      for (char b : strAll) {
        if (b != ' ') strLetters += b;
      }
      EXPECT_EQ(strLetters, c.m_strText) << c.m_szName;
    }
  }
}

// The usable width is 50 - 40 - 15 = -5, so no letter fits, yet the pages must come to an end with
// all six letters on them.
TEST(TypingEngineLayout, NarrowClientStillPaginates) {
  CTypingEngine engine = MakeEngine("abc def", 50, 60);
  const std::string strAll = AllPages(engine);
  std::string strLetters;
  for (char b : strAll) {
    if (b != ' ') strLetters += b;
  }
  EXPECT_EQ(strLetters, "abcdef");
}

struct KeyCase {
  const char* m_szName;
  std::string m_strKeys;
  std::uint32_t m_nTyped;
  std::uint32_t m_nCorrect;
  std::int32_t m_nBackspaces;
  // Outcome of the last backspace, not of the last key: after "x\ba" it is still 1.
  int m_nAccepted;
  std::size_t m_nPos;
};

// An accepted backspace takes one off the typed count, and one off the correct count if the
// character had been right: "ab" goes from 2 and 2 to 1 and 1, "ax" from 2 and 1 to 1 and 1. A
// refused one, at the start of a line or page, changes no counter. A wrong key moves the position
// on like a right one.
TEST(TypingEngineKeys, CountersAfterKeys) {
  const KeyCase cases[] = {
      {"all right", "ab", 2, 2, 0, 0, 2},
      {"tab is judged as a space", "ab\t", 3, 3, 0, 0, 3},
      {"wrong key at a line end moves on, typed only", "ab cdx", 6, 5, 0, 0, 6},
      {"tab at a line end is wrong", "ab cd\t", 6, 5, 0, 0, 6},
      {"enter at a line end is right", "ab cd\r", 6, 6, 0, 0, 6},
      {"backspace at a line start refused, repeatedly", "ab cd\r\b\b\b", 6, 6, 0, 0, 6},
      {"accepted then refused at the line start", "ab cd\re\b\b", 6, 6, 1, 0, 6},
      {"backspace over a right character", "ab\b", 1, 1, 1, 1, 1},
      {"backspace over a wrong character", "ax\b", 1, 1, 1, 1, 1},
      {"wrong, back, right", "x\ba", 1, 1, 1, 1, 1},
      {"backspace at the page start ignored", "\b\b", 0, 0, 0, 0, 0},
      {"backspace over a line's last character from its end", "ab cd\b", 4, 4, 1, 1, 4},
      {"double-byte key is just wrong", "\xD6", 1, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    CTypingEngine engine = MakeEngine(kText);
    TypeAll(engine, c.m_strKeys);
    EXPECT_EQ(engine.GetTypedCount(), c.m_nTyped) << c.m_szName;
    EXPECT_EQ(engine.GetCorrectCount(), c.m_nCorrect) << c.m_szName;
    EXPECT_EQ(engine.GetBackspaceCount(), c.m_nBackspaces) << c.m_szName;
    EXPECT_EQ(engine.IsBackspaceAccepted(), c.m_nAccepted) << c.m_szName;
    EXPECT_EQ(engine.GetPosition(), c.m_nPos) << c.m_szName;
  }
}

TEST(TypingEngineKeys, Accuracy) {
  CTypingEngine engine = MakeEngine(kText);
  EXPECT_EQ(engine.GetAccuracy(), 0u);
  TypeAll(engine, "ab x");
  // The x stands where c is expected, so 3 of 4 are right. With nothing typed the accuracy is 0,
  // both before the first key and after backspacing over them all.
  EXPECT_EQ(engine.GetAccuracy(), 75u);
  TypeAll(engine, "\b\b\b\b");
  EXPECT_EQ(engine.GetTypedCount(), 0u);
  EXPECT_EQ(engine.GetAccuracy(), 0u);
}

TEST(TypingEngineKeys, ExpectedKey) {
  CTypingEngine engine = MakeEngine("ab cd ef");
  EXPECT_EQ(engine.GetExpectedKey(), 'a');
  TypeAll(engine, "ab cd");
  EXPECT_EQ(engine.GetExpectedKey(), 13);
  TypeAll(engine, "\ref");
  EXPECT_EQ(engine.GetPosition(), engine.GetPage().size());
  EXPECT_EQ(engine.GetExpectedKey(), 13);  // past the end
}

// The positions follow from the widths: "ab cd" ends at 40 + 20 + 5 + 20 = 85, where the mark for
// a wrong line end is drawn. The caret then goes back to x = 40 and one pitch down, to 40 + 30 =
// 70.
TEST(TypingEngineKeys, CellsCaretAndSound) {
  struct Case {
    const char* m_szName;
    std::string m_strBefore;
    char m_chKey;
    bool m_bCell;
    char m_chGlyph;
    CellInk m_ink;
    int m_nCellX;
    bool m_bError;
    int m_nCaretX;
    int m_nCaretY;
  } cases[] = {
      {"right letter", "", 'a', true, 'a', CellInk::kCorrect, 40, false, 50, 40},
      {"wrong letter shows the expected one", "", 'x', true, 'a', CellInk::kWrong, 40, true, 50, 40},
      {"wrong space shows a bar", "ab", 'x', true, '|', CellInk::kMarked, 60, true, 65, 40},
      {"wrong line end shows a caret mark", "ab cd", 'x', true, '^', CellInk::kMarked, 85, true, 40, 70},
      {"right line end draws nothing", "ab cd", '\r', false, 0, CellInk::kUntyped, 0, false, 40, 70},
      {"backspace over a letter", "ab", '\b', true, 'b', CellInk::kUntyped, 50, false, 50, 40},
      {"backspace over a space hides the bar", "abx", '\b', true, '|', CellInk::kHidden, 60, false, 60, 40},
      {"refused backspace", "ab cd\r", '\b', false, 0, CellInk::kUntyped, 0, false, 40, 70},
  };
  for (const auto& c : cases) {
    CTypingEngine engine = MakeEngine(kText);
    TypeAll(engine, c.m_strBefore);
    const CKeyEffects fx = engine.TypeKey(static_cast<unsigned char>(c.m_chKey));
    EXPECT_EQ(fx.m_bCell, c.m_bCell) << c.m_szName;
    if (c.m_bCell) {
      EXPECT_EQ(fx.m_chCell, c.m_chGlyph) << c.m_szName;
      EXPECT_EQ(fx.m_ink, c.m_ink) << c.m_szName;
      EXPECT_EQ(fx.m_nCellX, c.m_nCellX) << c.m_szName;
    }
    EXPECT_EQ(fx.m_bPlayError, c.m_bError) << c.m_szName;
    EXPECT_EQ(engine.GetCaretX(), c.m_nCaretX) << c.m_szName;
    EXPECT_EQ(engine.GetCaretY(), c.m_nCaretY) << c.m_szName;
  }
}

TEST(TypingEngineKeys, ErrorSoundFollowsItsSwitch) {
  CTypingEngine engine = MakeEngine(kText);
  engine.SetErrorSound(false);
  EXPECT_FALSE(engine.TypeKey('x').m_bPlayError);
  // The switch silences the sound but the key is still marked wrong.
  EXPECT_EQ(engine.GetMarks()[0], CTypingEngine::kMarkWrong);
}

// Backspace moves the position back and leaves the mark as it was, so a mark alone does not show
// that its character is typed at the moment.
TEST(TypingEngineKeys, MarksKeepTheirValueAfterBackspaceUntilRetyped) {
  CTypingEngine engine = MakeEngine(kText);
  TypeAll(engine, "x\b");
  EXPECT_EQ(engine.GetMarks()[0], CTypingEngine::kMarkWrong);
  TypeAll(engine, "a");
  EXPECT_EQ(engine.GetMarks()[0], CTypingEngine::kMarkRight);
}

TEST(TypingEngineKeys, PageTurnsAndTheEndIsReported) {
  CTypingEngine engine = MakeEngine(kText);
  CKeyEffects fx = TypeAll(engine, "ab cd\ref gh");
  EXPECT_FALSE(fx.m_bPageTurned);
  fx = engine.TypeKey(' ');  // a wrong key at the page's last line end turns the page too
  EXPECT_TRUE(fx.m_bPageTurned);
  EXPECT_EQ(engine.GetPage(), "ij");
  EXPECT_EQ(engine.GetMarks(), "ij");
  EXPECT_EQ(engine.GetPosition(), 0u);
  EXPECT_EQ(engine.GetCaretX(), 40);
  EXPECT_EQ(engine.GetCaretY(), 40);
  // The first page has 12 characters with its two line ends, so the 12th key turns it; the space
  // typed for the last one is the one not counted as correct.
  EXPECT_EQ(engine.GetTypedCount(), 12u);
  EXPECT_EQ(engine.GetCorrectCount(), 11u);
  // The last word must be typed; only the key after it ends the text.
  EXPECT_FALSE(engine.TypeKey('i').m_bTextDone);
  EXPECT_FALSE(engine.TypeKey('j').m_bTextDone);
  EXPECT_TRUE(engine.TypeKey('x').m_bTextDone);
  EXPECT_TRUE(engine.TypeKey('\b').m_bTextDone);
  // Keys after the end report it again without being counted: 12 + 2 stays 14, and the backspace
  // takes nothing off.
  EXPECT_EQ(engine.GetTypedCount(), 14u);
}

TEST(TypingEngineKeys, CaretWidthIsTheCellUnderIt) {
  CTypingEngine engine = MakeEngine(kText);
  // The width belongs to the cell the caret has moved to: after a it is the 10 of b, after b the 5
  // of the space.
  EXPECT_EQ(engine.TypeKey('a').m_nCaretWidth, 10);
  EXPECT_EQ(engine.TypeKey('b').m_nCaretWidth, 5);
  EXPECT_EQ(TypeAll(engine, " cd").m_nCaretWidth, 8);  // a line end: the width of "^"
}

}  // namespace

namespace {

TEST(TypingEngineLayout, ATextReopensOnThePageWhereItWasLeftAndKnowsWhenItIsDone) {
  CTypingEngine engine = MakeEngine(kText);
  EXPECT_EQ(engine.GetPageStart(), 0u);
  TypeAll(engine, "ab cd\ref gh\r");
  ASSERT_EQ(engine.GetPage(), "ij");
  EXPECT_EQ(engine.GetPageStart(), 12u);
  EXPECT_FALSE(engine.IsAtEnd());
  TypeAll(engine, "ij");
  // IsAtEnd turns true with the last character typed, one key earlier than m_bTextDone.
  EXPECT_TRUE(engine.IsAtEnd());

  CTypingEngine reopened = MakeEngine("");
  // The saved page start goes in as the second argument, and the page is laid out from that byte
  // of the text.
  reopened.SetText(kText, 12);
  EXPECT_EQ(reopened.GetPage(), "ij");
  EXPECT_EQ(reopened.GetPageStart(), 12u);
  reopened.SetText("ab", 12);
  // A start of 12 lies past this text's 2 bytes, so the text opens from its beginning.
  EXPECT_EQ(reopened.GetPage(), "ab");
}

}  // namespace
