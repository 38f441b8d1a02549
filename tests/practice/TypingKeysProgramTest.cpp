// What counts as typing in the whole program, run headless through its
// script driver on the built content: a sentence or skill run in which
// nothing was typed leaves the stored results alone, control characters
// other than Backspace, Tab and Enter reach no exercise, and the Wubi line
// counts no backspace for a move onto the first cell of a line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"

namespace {

// Entry n of the exercise list on 1024 x 768.
std::string ClickEntry(int n) { return "click 919 " + std::to_string(600 + 20 * n) + "\nwait 600\n"; }
// Opens the Wubi course from the English lesson page.
const std::string kToWubi = "click 675 45\nwait 600\n";
// One minute of practice time with a margin; the clock starts at the first key press.
const std::string kRunOutTheClock = "wait 61000\n";

int Result(const CUserSettings& record, int nRow, int nColumn) { return record.m_nResult[10 * nRow + nColumn]; }

std::string BuiltContent(const std::string& strWinPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(strWinPath);
}

class TypingKeys : public CProgramRun {
 protected:
  // Lesson 1 at exercise nExercise of the course file, with a run of 99 %
  // stored for sentence and skill practice.
  void WriteExerciseRecord(const std::string& strFile, int nExercise, int nLesson = 1) const {
    WriteRecord(strFile, [nExercise, nLesson](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = nLesson;
      r.m_nExercise = nExercise;
      r.m_nPracticeMinutes = 1;
      std::int32_t* pRow = r.m_nResult + 10 * (nLesson - 1);
      pRow[2] = 41;
      pRow[3] = 99;
      pRow[4] = 3;
      pRow[5] = 42;
      pRow[6] = 98;
      pRow[7] = 4;
    });
  }
  int ErrorSounds() const {
    int n = 0;
    for (const std::string& str : Trace("sound")) n += str == "388";
    return n;
  }
};

TEST_F(TypingKeys, ARunWithNothingTypedKeepsTheStoredResults) {
  struct Case {
    const char* m_pszWhat;
    int m_nExercise;
    std::string m_strScript;
  };
  // Shift starts the clock and types nothing.
  const Case arrCases[] = {
      {"sentence practice left through the list", 3, ClickEntry(1)},
      {"skill practice left through the list", 4, ClickEntry(2)},
      {"sentence practice run out", 3, "key SHIFT\n" + kRunOutTheClock + "key RETURN\nwait 600\n"},
      {"skill practice run out", 4, "key SHIFT\n" + kRunOutTheClock + "key RETURN\nwait 600\n"},
      {"only control characters", 3, "char 27\nchar 1\nchar 10\n" + ClickEntry(1)},
      {"only Backspace, which has nothing to take back", 4, "key BACK\nkey BACK\n" + ClickEntry(2)},
  };
  for (const Case& c : arrCases) {
    WriteExerciseRecord("Li.kxen", c.m_nExercise);
    ASSERT_EQ(Run(c.m_strScript), 0) << c.m_pszWhat;
    const CUserSettings record = ReadRecord();
    EXPECT_EQ(Result(record, 0, 2), 41) << c.m_pszWhat;
    EXPECT_EQ(Result(record, 0, 3), 99) << c.m_pszWhat;
    EXPECT_EQ(Result(record, 0, 4), 3) << c.m_pszWhat;
    EXPECT_EQ(Result(record, 0, 5), 42) << c.m_pszWhat;
    EXPECT_EQ(Result(record, 0, 6), 98) << c.m_pszWhat;
    EXPECT_EQ(Result(record, 0, 7), 4) << c.m_pszWhat;
    // The run still counts as left: the menu moves on as before.
    EXPECT_NE(record.m_nExercise, c.m_nExercise) << c.m_pszWhat;
  }

  // A single key typed is a run, and its figures replace the stored ones.
  WriteExerciseRecord("Li.kxen", 3);
  ASSERT_EQ(Run("type q\n" + ClickEntry(1)), 0);
  const CUserSettings record = ReadRecord();
  EXPECT_NE(Result(record, 0, 3), 99);
  EXPECT_EQ(Result(record, 0, 5), 42);
}

TEST_F(TypingKeys, ControlCharactersReachNoExercise) {
  struct Case {
    const char* m_pszWhat;
    const char* m_pszFile;
    int m_nExercise;
    Rect m_rcWatched;  // the exercise's windows on the screen
  };
  const Case arrCases[] = {
      {"key drill", "Li.kxen", 1, {10, 65, 1019, 700}},
      {"sentence practice, its line and echo pad", "Li.kxen", 3, {50, 85, 799, 603}},
      {"skill practice", "Li.kxen", 4, {50, 85, 799, 603}},
      {"game", "Li.kxen", 5, {10, 65, 1019, 700}},
      {"Wubi sentence practice", "Li.kxwb", 3, {50, 85, 799, 603}},
  };
  for (const Case& c : arrCases) {
    // The results page plays no lesson-title sound before the course changes.
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
    WriteExerciseRecord("Li.kxwb", 3);
    if (std::string(c.m_pszFile) == "Li.kxen") WriteExerciseRecord("Li.kxen", c.m_nExercise);
    const std::string strOpen = std::string(c.m_pszFile) == "Li.kxwb" ? kToWubi : "wait 600\n";
    // Escape, Ctrl+A, a line feed, Ctrl+Z, without their keys: only the
    // characters arrive, so nothing else could have moved the screen.
    ASSERT_EQ(Run(strOpen + "shot before.bmp\nchar 27\nchar 1\nchar 10\nchar 26\nchar 31\nshot after.bmp\n"), 0)
        << c.m_pszWhat;
    const CPixelImage before = ShotOrFail("before.bmp");
    const CPixelImage after = ShotOrFail("after.bmp");
    EXPECT_EQ(CountDifferences(before, after, c.m_rcWatched), 0) << c.m_pszWhat;
    EXPECT_EQ(ErrorSounds(), 0) << c.m_pszWhat;
  }
}

TEST_F(TypingKeys, EscapeInTheExerciseMenuLeavesForTheLessonsRecordingNothing) {
  WriteExerciseRecord("Li.kxen", 3);
  ASSERT_EQ(Run("type qq\nkey ESCAPE\nwait 600\nshot out.bmp\n"), 0);
  const CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nPageType, 2);
  EXPECT_EQ(record.m_nExercise, 3);
  EXPECT_EQ(Result(record, 0, 3), 99);
  // The lesson page: its start button at the lower right, no echo pad.
  const CPixelImage shot = ShotOrFail("out.bmp");
  EXPECT_EQ(shot.GetPixel(100, 650), kPageBackground);
}

TEST_F(TypingKeys, TheWubiLineCountsNoBackspaceOntoTheFirstCellOfALine) {
  const CWubiCodeTable table(BuiltContent(".\\wb\\wb.kxt"));
  std::vector<std::string> arrCodes;
  {
    const std::string strText = BuiltContent(".\\wb\\Wb73.kxt");
    std::size_t nAt = 0;
    std::size_t nFrom = 0;
    while (arrCodes.size() < 3 && CWubiTypingEngine::NextCodedChar(strText, nFrom, table, arrCodes, nAt)) {
      nFrom = nAt + 2;
    }
  }
  ASSERT_EQ(arrCodes.size(), 3u);
  struct Case {
    const char* m_pszWhat;
    std::string m_strKeys;
    int m_nBackspaces;
  };
  const Case arrCases[] = {
      {"onto the first cell", arrCodes[0] + "\nkey BACK\ntype " + arrCodes[0], 0},
      {"onto the second cell", arrCodes[0] + arrCodes[1] + "\nkey BACK\ntype " + arrCodes[1], 1},
  };
  for (const Case& c : arrCases) {
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
    WriteExerciseRecord("Li.kxwb", 3, 7);
    ASSERT_EQ(Run(kToWubi + "type " + c.m_strKeys + "\n" + kRunOutTheClock + "key RETURN\nwait 600\n"), 0)
        << c.m_pszWhat;
    const CUserSettings record = ReadRecord("Li.kxwb");
    EXPECT_EQ(Result(record, 6, 4), c.m_nBackspaces) << c.m_pszWhat;
    // The character taken back and typed again counts once, right.
    EXPECT_EQ(Result(record, 6, 3), 100) << c.m_pszWhat;
  }
}

}  // namespace
