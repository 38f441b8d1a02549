// 实战练习's rules: a text typed through the input method, judged per
// character committed, with the typists' figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallImeTable.h"
#include "engines/CImePracticeEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string Gbk(const char* szUtf8) { return gbk::Text(std::string_view(szUtf8)); }

// '<' is Backspace, '~' Escape.
unsigned KeyOf(char ch) {
  if (ch == '<') return 8;
  if (ch == '~') return 27;
  return static_cast<unsigned char>(ch);
}

class CCharLog : public IPracticeObserver {
 public:
  void OnKeyJudged(int, int, bool, std::int64_t) override { ++m_nKeys; }
  void OnCharJudged(std::string_view strChar, std::string_view strCode, std::string_view, bool bRight,
                    std::int64_t nNowMs) override {
    m_arrChars.push_back(gbk::ToUtf8(strChar) + ":" + std::string(strCode) + (bRight ? "+" : "-") + "@" +
                         std::to_string(nNowMs));
  }
  void OnBackspace(std::int64_t) override { ++m_nBackspaces; }

  std::vector<std::string> m_arrChars;
  int m_nKeys = 0;
  int m_nBackspaces = 0;
};

struct CPracticeRun {
  CImePracticeEngine m_engine;
  CCharLog m_log;
  bool m_bPosted = false;
  int m_nErrors = 0;

  explicit CPracticeRun(const char* szText, Rect rc = {0, 0, 640, 480}) {
    m_engine.SetTable(&SmallImeTable());
    m_engine.SetLayout(rc, 20);
    m_engine.SetObserver(&m_log);
    m_engine.SetText(Gbk(szText));
  }
  // One key every 100 ms from 1000 on.
  void Type(std::string_view strKeys) {
    for (const char ch : strKeys) {
      const CImePracticeEffects fx = m_engine.TypeKey(KeyOf(ch), m_nNow);
      m_nNow += 100;
      m_bPosted = m_bPosted || fx.m_bTextDone;
      if (fx.m_bPlayError) ++m_nErrors;
    }
  }
  std::string Inks() const {
    std::string str;
    for (int n = 0; n < m_engine.GetPageCells(); ++n) {
      const ImeInk ink = m_engine.GetCellInk(n);
      str += ink == ImeInk::kRight ? 'r' : ink == ImeInk::kWrong ? 'w' : '.';
    }
    return str;
  }
  std::int64_t m_nNow = 1000;
};

struct Case {
  const char* m_szName;
  const char* m_szText;
  const char* m_szKeys;
  const char* m_szInks;
  int m_nTyped;
  int m_nCorrect;
  int m_nChoices;
  int m_nBackspaces;
  int m_nErrors;  // wrong-character sounds
  bool m_bDone;
};

}  // namespace

TEST(ImePracticeEngine, JudgesWhatTheInputMethodCommits) {
  const Case cases[] = {
      {"a phrase then a simple code", "中国一", "khlgg ", "rrr", 3, 3, 0, 0, 0, true},
      {"a 重码 choice", "寸十", "fghy2fgh ", "rr", 2, 2, 1, 0, 0, true},
      {"the first candidate where the second was meant", "雨寸", "fghy fghy ", "rw", 2, 1, 0, 0, 1, true},
      {"a wrong character and its second try", "雨寸一", "fghy fghy <fghy;g ", "rrr", 3, 3, 1, 1, 1, true},
      {"Backspace in a code edits the code", "中一", "kh< g ", "rr", 2, 2, 0, 0, 0, true},
      {"Escape drops the code", "一", "khl~g ", "r", 1, 1, 0, 0, 0, true},
      {"marks are characters of the text", "中，一。", "k,g.", "rrrr", 4, 4, 0, 0, 0, true},
      {"a Space between words is no character", "中一", "k  g ", "rr", 2, 2, 0, 0, 0, true},
      {"a digit typed with nothing open is wrong", "中一", "k 1", "rw", 2, 1, 0, 0, 1, true},
      {"Backspace with nothing typed does nothing", "中", "<", ".", 0, 0, 0, 0, 0, false},
      {"a phrase longer than what is left", "中", "khlg ", "r", 1, 1, 0, 0, 0, true},
      {"characters the input method cannot type are left out", "中a国", "k l ", "rr", 2, 2, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_szName);
    CPracticeRun run(c.m_szText);
    run.Type(c.m_szKeys);
    const CImePracticeEngine& e = run.m_engine;
    EXPECT_EQ(run.Inks(), c.m_szInks);
    EXPECT_EQ(e.GetTypedCount(), static_cast<std::uint32_t>(c.m_nTyped));
    EXPECT_EQ(e.GetCorrectCount(), static_cast<std::uint32_t>(c.m_nCorrect));
    EXPECT_EQ(e.GetChoices(), c.m_nChoices);
    EXPECT_EQ(e.GetBackspaceCount(), c.m_nBackspaces);
    EXPECT_EQ(run.m_bPosted, c.m_bDone);
    EXPECT_EQ(e.GetKeystrokes(), static_cast<int>(std::string_view(c.m_szKeys).size()));
    EXPECT_EQ(run.m_nErrors, c.m_nErrors);
  }
}

TEST(ImePracticeEngine, KeepsTheTypistsFigures) {
  CPracticeRun run("中国寸");
  run.Type("khlgfghy2");
  const CImePracticeEngine& e = run.m_engine;
  EXPECT_EQ(e.GetKeystrokes(), 9);
  EXPECT_EQ(e.GetTypedCount(), 3u);
  EXPECT_EQ(e.GetChoices(), 1);
  EXPECT_EQ(e.GetFirstKeyMs(), 1000);
  EXPECT_EQ(e.GetLastKeyMs(), 1800);
  EXPECT_EQ(CImePracticeEngine::CodeLength100(e.GetKeystrokes(), static_cast<int>(e.GetTypedCount())), 300);
  // The fewest keys: khlg, committed by the next code's first letter, then
  // fghy 2; as few as k Space l Space fghy 2.
  EXPECT_EQ(e.GetUnitCount(), 3);
  EXPECT_EQ(e.GetIdealKeys(), 9);
  // Keys after the end are not counted.
  run.Type("g ");
  EXPECT_EQ(e.GetKeystrokes(), 9);
  EXPECT_TRUE(e.IsDone());
}

TEST(ImePracticeEngine, TellsTheObserverOfEveryWubiCharacter) {
  CPracticeRun run("中，寸一");
  run.Type("k,fghy <fghy2g ");
  const std::vector<std::string> expect = {"中:k+@1100", "寸:fghy-@1600", "寸:fghy+@2200", "一:g+@2400"};
  EXPECT_EQ(run.m_log.m_arrChars, expect) << "the mark is no Wubi character";
  EXPECT_EQ(run.m_log.m_nBackspaces, 1);
  EXPECT_EQ(run.m_log.m_nKeys, 0) << "no key is judged on its own";
}

TEST(ImePracticeEngine, IdealKeysUseTheCheapestCodesAndPhrases) {
  struct Ideal {
    const char* m_szText;
    int m_nKeys;
  };
  const Ideal cases[] = {
      {"一", 2},        // g Space
      {"一。", 2},      // g and the mark commits it
      {"中国", 4},      // k Space l Space, cheaper than khlg and its Space
      {"寸", 5},        // fghy 2
      {"去云", 4},      // the phrase's unique code commits by itself
      {"去云去", 8},    // fcfc, then fcu Space
      {"雨寸", 9},      // fghy fghy 2: the first one's Space is saved by the next letter
      {"一……", 2},      // g and one key for both halves of the mark
      {"一——一", 4},    // g, the mark's one key, g Space
      {"", 0},
  };
  for (const Ideal& c : cases) {
    std::string strUnits = Gbk(c.m_szText);
    EXPECT_EQ(CImePracticeEngine::IdealKeys(SmallImeTable(), strUnits), c.m_nKeys) << c.m_szText;
  }
}

TEST(ImePracticeEngine, TurnsPagesAndNeverTakesBackAcrossThem) {
  // Two cells a line (the margin, two cells and one cell's width spare),
  // one line a page.
  CPracticeRun run("中一国", {0, 0, 80, 120});
  ASSERT_EQ(run.m_engine.GetPageCells(), 2);
  EXPECT_EQ(run.m_engine.GetCellPoint(1).x, CImePracticeEngine::kLeftMargin + 20);
  const CImePracticeEffects fx = run.m_engine.TypeKey('k', 0);
  EXPECT_TRUE(fx.m_bComposition);
  run.Type(" g ");
  EXPECT_EQ(run.m_engine.GetPageCells(), 1);
  EXPECT_EQ(run.m_engine.GetCellText(0), Gbk("国"));
  run.Type("<");
  EXPECT_EQ(run.m_engine.GetTypedCount(), 2u) << "the earlier page stays typed";
  run.Type("l ");
  EXPECT_TRUE(run.m_bPosted);
}

TEST(ImePracticeEngine, NoRowStartsWithAClosingMarkOrEndsWithAnOpeningOneAndTheTextsLinesAndWordsShow) {
  // Two cells a row, and room for one more at the right edge.
  struct Case {
    const char* m_szText;
    std::vector<Point> m_arrPlaces;  // column and row of each cell
  } cases[] = {
      {"中一国中", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      // The comma hangs at the end of the row it closes.
      {"中一，国", {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
      // The opening quote starts the row of what it opens; the closing one hangs.
      {"中“一”国", {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
      // A title on a row of its own, not run into the text after it.
      {"中\n一国", {{0, 0}, {0, 1}, {1, 1}}},
      // A line end after a full row, a blank line, CR LF, a line end at the
      // start or before letters the input method does not type: no empty row.
      {"中一\n\n国", {{0, 0}, {1, 0}, {0, 1}}},
      {"\n中\r\n一", {{0, 0}, {0, 1}}},
      {"中\nab一", {{0, 0}, {0, 1}}},
  };
  // Four cells a row: blanks between words leave a cell empty, but never at
  // a row's start, and a line end is a new row whatever blanks come with it.
  const Case blanks[] = {
      {"中一 国中", {{0, 0}, {1, 0}, {3, 0}, {0, 1}}},
      {"中一国 中", {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
      {" 中\t\t一", {{0, 0}, {2, 0}}},
      {"中 \n 一", {{0, 0}, {0, 1}}},
  };
  for (const Case& c : blanks) {
    CPracticeRun run(c.m_szText, {0, 0, 120, 400});
    ASSERT_EQ(run.m_engine.GetPageCells(), static_cast<int>(c.m_arrPlaces.size())) << c.m_szText;
    for (std::size_t n = 0; n < c.m_arrPlaces.size(); ++n) {
      const Point pt = run.m_engine.GetCellPoint(static_cast<int>(n));
      EXPECT_EQ(pt.x, CImePracticeEngine::kLeftMargin + 20 * c.m_arrPlaces[n].x) << c.m_szText << " cell " << n;
      EXPECT_EQ(pt.y, CImePracticeEngine::kTopMargin + 20 * c.m_arrPlaces[n].y) << c.m_szText << " cell " << n;
    }
  }
  for (const Case& c : cases) {
    CPracticeRun run(c.m_szText, {0, 0, 80, 400});
    ASSERT_EQ(run.m_engine.GetPageCells(), static_cast<int>(c.m_arrPlaces.size())) << c.m_szText;
    for (std::size_t n = 0; n < c.m_arrPlaces.size(); ++n) {
      const Point pt = run.m_engine.GetCellPoint(static_cast<int>(n));
      EXPECT_EQ(pt.x, CImePracticeEngine::kLeftMargin + 20 * c.m_arrPlaces[n].x) << c.m_szText << " cell " << n;
      EXPECT_EQ(pt.y, CImePracticeEngine::kTopMargin + 20 * c.m_arrPlaces[n].y) << c.m_szText << " cell " << n;
    }
  }
}

TEST(ImePracticeEngine, ATextWithNothingToTypeEndsAtTheFirstKey) {
  CPracticeRun run("abc");
  EXPECT_EQ(run.m_engine.GetPageCells(), 0);
  run.Type("k");
  EXPECT_TRUE(run.m_bPosted);
}
