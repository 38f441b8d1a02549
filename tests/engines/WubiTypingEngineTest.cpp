#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/gfx/CGbk.h"
#include "SmallImeTable.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

// Four-, three- and one-letter codes, a character with an empty code; 猫 is
// not in the table.
std::string TestTable() {
  return G(u8"我trnt\r\n的r\r\n是j\r\n中khk\r\n国l\r\n空\r\n在d\r\n有e\r\n人w\r\n");
}

// Cells of 20: a line from x = 20 holds 4 characters (x + 20 <= R - 20 = 100);
// with B = 140 a page holds two lines (y 40 and 60).
CWubiTypingEngine MakeEngine(std::u8string_view text, bool bHint = true) {
  CWubiTypingEngine engine;
  engine.SetLayout({0, 0, 120, 140}, 20);
  engine.SetCodeHint(bHint);
  engine.SetCodeTable(TestTable());
  engine.SetText(G(text));
  return engine;
}

CWubiKeyEffects TypeAll(CWubiTypingEngine& engine, const std::string& strKeys) {
  CWubiKeyEffects fx;
  for (char c : strKeys) fx = engine.TypeKey(static_cast<unsigned char>(c));
  return fx;
}

TEST(WubiCodeTable, LooksUpTheFirstOccurrenceAtACharacterBoundary) {
  const std::string strTable = G(u8"啊安x\r\n") + "\xA1\xB0q\n" + G(u8"的r\r\n的z\r\n国");
  const CWubiCodeTable table(strTable);
  struct Case {
    const char* m_szName;
    std::string m_strChar;
    bool m_bFound;
    std::string m_strCode;
  } cases[] = {
      // The pair A1 B0 first occurs inside 啊安 (B0 A1 B0 B2), not at a boundary.
      {"pair straddling two characters is no match", "\xA1\xB0", true, "q"},
      {"first of two entries", G(u8"的"), true, "r"},
      {"code runs to the next character's end of line", G(u8"啊"), true, G(u8"安") + "x"},
      {"character at the very end has an empty code", G(u8"国"), true, ""},
      {"absent", G(u8"猫"), false, ""},
  };
  for (const Case& c : cases) {
    const auto code = table.LookupCode(static_cast<unsigned char>(c.m_strChar[0]),
                                       static_cast<unsigned char>(c.m_strChar[1]));
    ASSERT_EQ(code.has_value(), c.m_bFound) << c.m_szName;
    if (code) {
      EXPECT_EQ(std::string(*code), c.m_strCode) << c.m_szName;
    }
    // The index agrees with the multibyte-aware search it stands for.
    EXPECT_EQ(gbk::Find(strTable, c.m_strChar) != std::string::npos, c.m_bFound) << c.m_szName;
  }
  EXPECT_FALSE(CWubiCodeTable().LookupCode(0xB0, 0xA1).has_value());
}

TEST(WubiTypingEngine, NextCodedCharSkipsWhatCannotBePractised) {
  const CWubiCodeTable table(TestTable());
  struct Case {
    const char* m_szName;
    std::string m_strText;
    bool m_bFound;
    std::size_t m_nAt;
  } cases[] = {
      {"ASCII and line breaks are passed over", "ab \r\n" + G(u8"我"), true, 5},
      {"a character without a code is passed over", G(u8"猫我"), true, 2},
      {"a lead byte with an ASCII trail is passed over with it", "\xCE" "a" + G(u8"的"), true, 2},
      {"a lone lead byte at the end", std::string("x\xCE"), false, 0},
      {"nothing coded", G(u8"猫猫") + "abc", false, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arrCodes;
    std::size_t nAt = 0;
    EXPECT_EQ(CWubiTypingEngine::NextCodedChar(c.m_strText, 0, table, arrCodes, nAt), c.m_bFound) << c.m_szName;
    EXPECT_EQ(arrCodes.size(), c.m_bFound ? 1u : 0u) << c.m_szName;
    if (c.m_bFound) {
      EXPECT_EQ(nAt, c.m_nAt) << c.m_szName;
    }
  }
}

TEST(WubiTypingEngine, PagesHoldLineBreaksAndTheNextPagesFirstCode) {
  // Ten coded characters (猫 and the ASCII are left out): the first page
  // takes eight in two lines, the last page the ninth; the tenth is never shown.
  CWubiTypingEngine engine = MakeEngine(u8"我的是中a国猫在有人\r\n我的是");
  EXPECT_EQ(engine.GetPage(), G(u8"我的是中") + "\n\r" + G(u8"国在有人") + "\n\r");
  EXPECT_EQ(engine.GetCodes(), (std::vector<std::string>{"trnt", "r", "j", "khk", "\r", "l", "d", "e", "w", "\r",
                                                         "trnt"}));
  EXPECT_FALSE(engine.IsLastPage());
  EXPECT_EQ(engine.GetCells()[5], (Point{20, 60}));
  EXPECT_EQ(engine.GetMarks(), engine.GetPage());

  engine.Paginate();
  EXPECT_EQ(engine.GetPage(), G(u8"我的"));
  EXPECT_EQ(engine.GetCodes(), (std::vector<std::string>{"trnt", "r", "j"}));
  EXPECT_TRUE(engine.IsLastPage());
  EXPECT_EQ(engine.GetTextIndex(), 0u);

  CWubiTypingEngine empty = MakeEngine(u8"abc 猫");
  EXPECT_EQ(empty.GetPage(), "");
  EXPECT_TRUE(empty.GetCodes().empty());
  EXPECT_TRUE(empty.IsLastPage());
  EXPECT_EQ(empty.GetExpectedKey(), 0);
  EXPECT_TRUE(empty.TypeKey('a').m_bTextDone);

  // A line whose file could not be read ends the same way.
  CWubiTypingEngine unread;
  unread.SetLayout({0, 0, 120, 140}, 20);
  EXPECT_TRUE(unread.TypeKey('a').m_bTextDone);
}

struct KeyCase {
  const char* m_szName;
  std::string m_strKeys;
  std::uint32_t m_nTyped;
  std::uint32_t m_nCorrect;
  std::int32_t m_nBackspaces;
  int m_nUnit;
  int m_nExpected;
};

TEST(WubiTypingEngine, CountersAfterKeys) {
  // 我(trnt) 的(r) 是(j) 中(khk) | 国(l) 在(d) 有(e) 人(w) | 是(j)
  const KeyCase cases[] = {
      {"four-letter code right", "trnt", 1, 1, 0, 1, 'r'},
      {"three letters in: the character is not yet counted", "trn", 0, 0, 0, 0, 't'},
      {"wrong second letter: all four keys typed, the character wrong", "txnt", 1, 0, 0, 1, 'r'},
      {"wrong last letter", "trnx", 1, 0, 0, 1, 'r'},
      {"one-letter code right", "trntr", 2, 2, 0, 2, 'j'},
      {"one-letter code wrong", "trntx", 2, 1, 0, 2, 'j'},
      {"a line break takes any key and counts nothing", "trntrjkhkx", 4, 4, 0, 5, 'l'},
      {"at a line break the expected key is Enter", "trntrjkhk", 4, 4, 0, 4, 13},
      {"backspace after a right character", "trntr\b", 1, 1, 1, 1, 'r'},
      {"backspace after a wrong character", "trntx\b", 1, 1, 1, 1, 'r'},
      {"retyped after backspace it counts again", "trntr\br", 2, 2, 1, 2, 'j'},
      {"backspace at the page start does nothing", "\b\b", 0, 0, 0, 0, 't'},
      {"backspace never crosses a line break", "trntrjkhk\rl\b\b\b", 4, 4, 0, 5, 'l'},
      // Taken back, but no backspace is counted for a move onto a line's first cell.
      {"backspace onto a line's first character takes it back too", "trntr\b\b", 0, 0, 1, 0, 't'},
      {"backspace inside a code takes back the character before", "trntrjk\b", 2, 2, 1, 2, 'j'},
      {"tab is a space, here a wrong letter", "t\tnt", 1, 0, 0, 1, 'r'},
  };
  for (const KeyCase& c : cases) {
    CWubiTypingEngine engine = MakeEngine(u8"我的是中国在有人是");
    TypeAll(engine, c.m_strKeys);
    EXPECT_EQ(engine.GetTypedCount(), c.m_nTyped) << c.m_szName;
    EXPECT_EQ(engine.GetCorrectCount(), c.m_nCorrect) << c.m_szName;
    EXPECT_EQ(engine.GetBackspaceCount(), c.m_nBackspaces) << c.m_szName;
    EXPECT_EQ(engine.GetUnit(), c.m_nUnit) << c.m_szName;
    EXPECT_EQ(engine.GetExpectedKey(), c.m_nExpected) << c.m_szName;
  }
}

TEST(WubiTypingEngine, AccuracyAndMarks) {
  CWubiTypingEngine engine = MakeEngine(u8"我的是中国在有人是");
  EXPECT_EQ(engine.GetAccuracy(), 0u);
  TypeAll(engine, "trntrjkhx");
  EXPECT_EQ(engine.GetAccuracy(), 75u);
  EXPECT_EQ(engine.GetMarks().substr(0, 4), std::string("\1\1\1\0", 4));
  TypeAll(engine, "\b");
  EXPECT_EQ(engine.GetMarks()[3], CWubiTypingEngine::kMarkRemoved);
  EXPECT_EQ(engine.GetAccuracy(), 100u);
}

TEST(WubiTypingEngine, EachKeyColoursTheCharacterAtTheCaret) {
  struct Step {
    char m_chKey;
    WubiInk m_ink;
    bool m_bError;
    int m_nCaretX;
  };
  struct Case {
    const char* m_szName;
    std::vector<Step> m_arrSteps;
  } cases[] = {
      {"four letters right",
       {{'t', WubiInk::kProgress, false, 20},
        {'r', WubiInk::kProgress, false, 20},
        {'n', WubiInk::kProgress, false, 20},
        {'t', WubiInk::kRight, false, 40}}},
      {"wrong second letter: sound on it and again at the end",
       {{'t', WubiInk::kProgress, false, 20},
        {'x', WubiInk::kWrong, true, 20},
        {'n', WubiInk::kWrong, false, 20},
        {'t', WubiInk::kWrong, true, 40}}},
  };
  for (const Case& c : cases) {
    CWubiTypingEngine engine = MakeEngine(u8"我的");
    for (const Step& step : c.m_arrSteps) {
      const CWubiKeyEffects fx = engine.TypeKey(static_cast<unsigned char>(step.m_chKey));
      ASSERT_EQ(fx.m_nCells, 1) << c.m_szName << " " << step.m_chKey;
      EXPECT_EQ(fx.m_arrCells[0].m_ink, step.m_ink) << c.m_szName << " " << step.m_chKey;
      EXPECT_EQ(fx.m_arrCells[0].m_nX, 20) << c.m_szName;
      EXPECT_EQ(fx.m_arrCells[0].m_nByte, 0u) << c.m_szName;
      EXPECT_EQ(fx.m_bPlayError, step.m_bError) << c.m_szName << " " << step.m_chKey;
      EXPECT_EQ(engine.GetCaretX(), step.m_nCaretX) << c.m_szName << " " << step.m_chKey;
    }
  }
}

TEST(WubiTypingEngine, ErrorSoundFollowsItsSwitch) {
  CWubiTypingEngine engine = MakeEngine(u8"我的");
  engine.SetErrorSound(false);
  EXPECT_FALSE(engine.TypeKey('x').m_bPlayError);
  EXPECT_EQ(engine.TypeKey('x').m_arrCells[0].m_ink, WubiInk::kWrong);
}

TEST(WubiTypingEngine, BackspaceUncoloursAPartlyTypedCharacterAndTheOneBefore) {
  CWubiTypingEngine engine = MakeEngine(u8"的我的");
  TypeAll(engine, "rtr");
  const CWubiKeyEffects fx = engine.TypeKey(8);
  ASSERT_EQ(fx.m_nCells, 2);
  EXPECT_EQ(fx.m_arrCells[0].m_nByte, 2u);
  EXPECT_EQ(fx.m_arrCells[0].m_ink, WubiInk::kUntyped);
  EXPECT_EQ(fx.m_arrCells[1].m_nByte, 0u);
  EXPECT_EQ(fx.m_arrCells[1].m_nX, 20);
  EXPECT_EQ(engine.GetCaretX(), 20);
  // The partial code is dropped: 的 starts again from its first letter.
  EXPECT_EQ(engine.GetExpectedKey(), 'r');
  EXPECT_TRUE(fx.m_bHint);
  EXPECT_EQ(fx.m_nHintUnit, 0);
}

TEST(WubiTypingEngine, ThePageEndKeyTurnsThePageUnjudgedAndTheHintShowsTheNewFirstCode) {
  // Eight characters fill the first page; 中 opens the second, 人 is the last.
  CWubiTypingEngine engine = MakeEngine(u8"的是的是的是的是中国人");
  TypeAll(engine, "rjrjq");  // q: the line break
  TypeAll(engine, "rjrj");
  EXPECT_EQ(engine.GetExpectedKey(), 13);
  TypeAll(engine, "\r");
  EXPECT_EQ(engine.GetTypedCount(), 8u);
  EXPECT_EQ(engine.GetExpectedKey(), 'k');  // the extra entry: the next page's first code
  EXPECT_EQ(engine.HintFor(engine.GetUnit()), nullptr);

  const CWubiKeyEffects fx = engine.TypeKey('z');
  EXPECT_TRUE(fx.m_bPageTurned);
  EXPECT_FALSE(fx.m_bTextDone);
  EXPECT_FALSE(fx.m_bPlayError);
  EXPECT_EQ(engine.GetTypedCount(), 8u);
  EXPECT_EQ(engine.GetPage(), G(u8"中国"));
  EXPECT_TRUE(fx.m_bHint);
  ASSERT_NE(engine.HintFor(0), nullptr);
  EXPECT_EQ(*engine.HintFor(0), "khk");
  EXPECT_EQ(engine.GetCaretX(), 20);
  EXPECT_EQ(engine.GetCaretY(), 40);

  // The last page: 中 国 typed, then any key at 人's cell ends the text.
  TypeAll(engine, "khkl");
  EXPECT_EQ(engine.GetExpectedKey(), 'w');
  EXPECT_TRUE(engine.TypeKey(8).m_bTextDone);
  EXPECT_TRUE(engine.TypeKey('w').m_bTextDone);
  EXPECT_EQ(engine.GetTypedCount(), 10u);
}

TEST(WubiTypingEngine, AProgramsTextEndsWhenItsLastShownCharacterIsTyped) {
  for (bool bOn : {false, true}) {
    CWubiTypingEngine engine = MakeEngine(u8"的是是");  // 的 是 shown, the last 是 the cell after them
    engine.SetEndsOnLastShown(bOn);
    EXPECT_FALSE(engine.TypeKey('r').m_bTextDone) << bOn;
    const CWubiKeyEffects fx = engine.TypeKey('j');
    EXPECT_EQ(fx.m_bTextDone, bOn);
    EXPECT_FALSE(fx.m_bHint) << bOn;
    EXPECT_EQ(engine.GetTypedCount(), 2u) << bOn;
    EXPECT_TRUE(engine.TypeKey('j').m_bTextDone) << bOn;
    EXPECT_EQ(engine.GetTypedCount(), 2u) << bOn;
  }
  // Only on the last page: a page that is full turns on the key after it.
  CWubiTypingEngine engine = MakeEngine(u8"的是的是的是的是中国人");
  engine.SetEndsOnLastShown(true);
  TypeAll(engine, "rjrjqrjr");
  EXPECT_FALSE(engine.TypeKey('j').m_bTextDone);  // the first page's last character
  EXPECT_FALSE(engine.IsLastPage());
}

TEST(WubiTypingEngine, AKeyGuidedPracticeRefusesSpoilsTheCharacterItCameIn) {
  struct CCharSeen : IPracticeObserver {
    std::vector<std::pair<std::string, bool>> m_arrChars;
    std::string m_strLetters;
    void OnKeyJudged(int, int, bool, std::int64_t) override {}
    void OnCharJudged(std::string_view strChar, std::string_view, std::string_view strTyped, bool bRight,
                      std::int64_t) override {
      m_arrChars.emplace_back(std::string(strChar), bRight);
      m_strLetters += std::string(strTyped) + "|";
    }
    void OnBackspace(std::int64_t) override {}
  } seen;
  CWubiTypingEngine engine = MakeEngine(u8"我的是中");
  engine.SetObserver(&seen);
  TypeAll(engine, "tr");
  const CWubiKeyEffects fx = engine.RefuseKey('x');
  ASSERT_EQ(fx.m_nCells, 1);
  EXPECT_EQ(fx.m_arrCells[0].m_ink, WubiInk::kWrong);
  EXPECT_FALSE(fx.m_bPlayError);  // the session sounds it
  EXPECT_EQ(engine.GetExpectedKey(), 'n');  // the caret waits for the right letter
  EXPECT_EQ(engine.GetTypedLetters(), "trx");
  EXPECT_TRUE(engine.IsTypedLetterWrong(2));
  TypeAll(engine, "nt");
  // A one-letter code too, refused before its key.
  engine.RefuseKey('q');
  TypeAll(engine, "rj");
  ASSERT_EQ(seen.m_arrChars.size(), 3u);
  EXPECT_FALSE(seen.m_arrChars[0].second);
  EXPECT_FALSE(seen.m_arrChars[1].second);
  EXPECT_TRUE(seen.m_arrChars[2].second);
  EXPECT_EQ(seen.m_strLetters, "trxnt|qr|j|");
  EXPECT_EQ(engine.GetTypedCount(), 3u);
  EXPECT_EQ(engine.GetCorrectCount(), 1u);
  EXPECT_EQ(engine.GetMarks().substr(0, 3), std::string({CWubiTypingEngine::kMarkWrong, CWubiTypingEngine::kMarkWrong,
                                                         CWubiTypingEngine::kMarkRight}));
}

TEST(WubiTypingEngine, TheKeyThatCompletesACharacterNamesItAndItsLetters) {
  CWubiTypingEngine engine = MakeEngine(u8"我的是中");
  EXPECT_EQ(TypeAll(engine, "tr").m_nJudgedUnit, -1);
  EXPECT_EQ(engine.GetCodePos(), 2u);
  CWubiKeyEffects fx = TypeAll(engine, "nx");
  EXPECT_EQ(fx.m_nJudgedUnit, 0);
  EXPECT_FALSE(fx.m_bJudgedRight);
  EXPECT_EQ(engine.GetJudgedLetters(), "trnx");
  EXPECT_EQ(engine.GetCodePos(), 0u);
  fx = engine.TypeKey('r');
  EXPECT_EQ(fx.m_nJudgedUnit, 1);
  EXPECT_TRUE(fx.m_bJudgedRight);
  EXPECT_EQ(engine.GetJudgedLetters(), "r");
  // A Backspace completes nothing.
  EXPECT_EQ(engine.TypeKey(8).m_nJudgedUnit, -1);
}

TEST(WubiTypingEngine, ARefusedKeyAtALineBreakSpoilsNothing) {
  CWubiTypingEngine engine = MakeEngine(u8"我的是中国人");  // a line of four, then a break
  TypeAll(engine, "trntrjkhk");
  ASSERT_EQ(engine.GetExpectedKey(), 13);
  const CWubiKeyEffects fx = engine.RefuseKey('x');
  EXPECT_EQ(fx.m_nCells, 0);
  EXPECT_TRUE(engine.GetTypedLetters().empty());
  TypeAll(engine, "\rl");
  EXPECT_EQ(engine.GetCorrectCount(), 5u);
}

TEST(WubiTypingEngine, EmptyCodeIsPassedWithoutJudging) {
  CWubiTypingEngine engine = MakeEngine(u8"空的是");
  const CWubiKeyEffects fx = engine.TypeKey('x');
  ASSERT_EQ(fx.m_nCells, 1);
  EXPECT_EQ(fx.m_arrCells[0].m_ink, WubiInk::kRight);
  EXPECT_FALSE(fx.m_bPlayError);
  EXPECT_EQ(engine.GetTypedCount(), 0u);
  EXPECT_EQ(engine.GetUnit(), 1);
}

TEST(WubiTypingEngine, HintIsShownOnlyWithItsSwitchAndNeverForTheLastEntry) {
  CWubiTypingEngine engine = MakeEngine(u8"我的是");
  ASSERT_NE(engine.HintFor(0), nullptr);
  EXPECT_EQ(*engine.HintFor(0), "trnt");
  EXPECT_NE(engine.HintFor(1), nullptr);
  EXPECT_EQ(engine.HintFor(2), nullptr);  // 是: the last coded character, never shown

  CWubiTypingEngine test = MakeEngine(u8"我的是", false);
  EXPECT_EQ(test.HintFor(0), nullptr);
  EXPECT_FALSE(test.TypeKey('t').m_bHint);
}

TEST(WubiTypingEngine, TheLettersTypedSoFarFollowTheCurrentCharacter) {
  // 我(trnt) 的(r) 是(j) 中(khk) | 国(l) ...; wrong letters are upper case
  // in the expectations.
  struct Case {
    const char* m_szName;
    std::string m_strKeys;
    std::string m_strShown;
  } cases[] = {
      {"nothing typed yet", "", ""},
      {"first letter", "t", "t"},
      {"three letters, the second wrong", "txn", "tXn"},
      {"the last letter completes the character and empties the field", "trnt", ""},
      {"a one-letter code never shows", "trntr", ""},
      {"the next character starts afresh", "trntrjk", "k"},
      {"a space and a key that prints nothing stand in for themselves", "t \x1b", "t_?"},
      {"backspace inside a code drops its letters", "trntrjkh\b", ""},
      {"backspace after a completed character shows nothing", "trnt\b", ""},
      // At a line's start the code typed so far stays, and so do its letters.
      {"backspace at a line's start keeps them", "trntrjkhk\rt\bx", "tX"},
  };
  for (const Case& c : cases) {
    CWubiTypingEngine engine = MakeEngine(u8"我的是中我在有人是");
    TypeAll(engine, c.m_strKeys);
    std::string strShown(engine.GetTypedLetters());
    for (std::size_t n = 0; n < strShown.size(); ++n) {
      if (engine.IsTypedLetterWrong(n)) strShown[n] = static_cast<char>(std::toupper(strShown[n]));
    }
    EXPECT_EQ(strShown, c.m_strShown) << c.m_szName;
  }
}

TEST(WubiTypingEngine, TheLettersTypedSoFarAreRedrawnOnlyWhenTheyChange) {
  CWubiTypingEngine engine = MakeEngine(u8"我的是");
  EXPECT_TRUE(engine.TypeKey('t').m_bTypedLetters);
  EXPECT_TRUE(engine.TypeKey('r').m_bTypedLetters);
  EXPECT_TRUE(TypeAll(engine, "nt").m_bTypedLetters);  // emptied
  EXPECT_FALSE(engine.TypeKey('r').m_bTypedLetters);   // one letter: nothing to show or clear
  EXPECT_FALSE(engine.TypeKey(8).m_bTypedLetters);
  // Enter is kept as itself, for the coach to name, not as the '?' of
  // other keys that print nothing.
  CWubiTypingEngine keys = MakeEngine(u8"我的是");
  keys.TypeKey('\r');
  keys.TypeKey('\x01');
  EXPECT_EQ(keys.GetTypedLetters(), "\r?");
  // The key that turns the page is not judged: the new page starts empty.
  CWubiTypingEngine paged = MakeEngine(u8"的是的是的是的是中国人");
  TypeAll(paged, "rjrjqrjrj\r");
  EXPECT_TRUE(paged.TypeKey('z').m_bPageTurned);
  EXPECT_TRUE(paged.GetTypedLetters().empty());
}

}  // namespace

// 词组练习: with the input method's table a word between spaces is one unit,
// typed by its phrase code and taken back whole; a run the table does not
// know as a word is typed character by character.
TEST(WubiTypingEngine, WordsAreUnitsTypedByTheirPhraseCodes) {
  CWubiTypingEngine engine;
  engine.SetLayout({0, 0, 200, 140}, 20);
  engine.SetCodeTable(TestTable());
  engine.SetWordTable(&SmallImeTable());
  engine.SetText(G(u8"中国 我的 是人"));
  EXPECT_EQ(engine.GetPage(), G(u8"中国我的是"));
  EXPECT_EQ(engine.GetCodes(), (std::vector<std::string>{"khlg", "trnt", "r", "j", "w"}));
  EXPECT_EQ(engine.GetCells()[1], (Point{70, 40})) << "the word takes two cells and half a cell after it";
  EXPECT_EQ(engine.GetCells()[2], (Point{90, 40})) << "a character on its own is set off by nothing";
  EXPECT_EQ(engine.GetUnitBytes(0), 4u);
  const CWubiKeyEffects fx = TypeAll(engine, "khlg");
  EXPECT_EQ(engine.GetTypedCount(), 1u);
  EXPECT_EQ(engine.GetCorrectCount(), 1u);
  ASSERT_EQ(fx.m_nCells, 1);
  EXPECT_EQ(fx.m_arrCells[0].m_nBytes, 4u);
  EXPECT_EQ(engine.GetCaretX(), 70);
  TypeAll(engine, "trnt\b\b");
  EXPECT_EQ(engine.GetCaretX(), 20);
  EXPECT_EQ(engine.GetTypedCount(), 0u);
  EXPECT_EQ(engine.GetBackspaceCount(), 1);
}

TEST(WubiTypingEngine, TheHintNamesThePlaceOfWhatIsNotFirstAtItsCode) {
  CWubiTypingEngine engine;
  engine.SetLayout({0, 0, 200, 140}, 20);
  engine.SetCodeTable(G(u8"寸fghy\r\n雨fghy\r\n") + TestTable());
  engine.SetRankTable(G(u8"寸\t2\n"));
  engine.SetWordTable(&SmallImeTable());
  engine.SetText(G(u8"寸雨 跨国 中国 我"));
  EXPECT_EQ(engine.HintRankFor(0), 2);
  EXPECT_EQ(engine.HintRankFor(1), 0);
  EXPECT_EQ(engine.HintRankFor(2), 2) << "跨国 is second at khlg";
  EXPECT_EQ(engine.HintRankFor(3), 0);
  engine.SetCodeHint(false);
  EXPECT_EQ(engine.HintRankFor(0), 0);
}

namespace {

TEST(WubiTypingEngine, ATextReopensOnThePageWhereItWasLeftAndKnowsWhenItIsDone) {
  CWubiTypingEngine engine = MakeEngine(u8"的是的是的是的是中国人");
  EXPECT_EQ(engine.GetPageStart(), 0u);
  TypeAll(engine, "rjrjqrjrj\rz");
  ASSERT_EQ(engine.GetPage(), G(u8"中国"));
  EXPECT_EQ(engine.GetPageStart(), 16u);
  EXPECT_FALSE(engine.IsAtEnd());
  TypeAll(engine, "khk");
  EXPECT_FALSE(engine.IsAtEnd());
  TypeAll(engine, "l");
  EXPECT_TRUE(engine.IsAtEnd());

  CWubiTypingEngine reopened = MakeEngine(u8"");
  reopened.SetText(G(u8"的是的是的是的是中国人"), 16);
  EXPECT_EQ(reopened.GetPage(), G(u8"中国"));
  EXPECT_EQ(reopened.GetPageStart(), 16u);
  EXPECT_TRUE(reopened.IsLastPage());
  // A place past the text's end (the text changed) starts it again.
  reopened.SetText(G(u8"的是的是"), 16);
  EXPECT_EQ(reopened.GetPageStart(), 0u);
}

}  // namespace
