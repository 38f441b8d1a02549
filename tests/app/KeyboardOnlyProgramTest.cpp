// Every page and button of the whole program by the keys alone: what a key
// or a Ctrl chord does gives the very screen its click gives, on the lesson
// menu's and free practice's lists, the results table's and the analysis
// page's buttons; and a session from the log-in to the end without a mouse.
#include <gtest/gtest.h>

#include <string>

#include "CProgramRun.h"

namespace {

// Screen positions on 1024 x 768: the page lies at (10, 65); an entry of the
// lesson menu's list and of free practice's (English: three entries).
std::string ClickAt(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 600\n"; }
std::string LessonEntry(int n) { return ClickAt(914, 620 + 20 * (n - 1)); }
std::string FreeEntry(int n) { return ClickAt(914, 663 + 20 * (n - 1)); }
std::string Ctrl(const char* pszKey) { return std::string("down CONTROL\nkey ") + pszKey + "\nup CONTROL\nwait 600\n"; }

class KeyboardOnly : public CProgramRun {
 protected:
  // The same start twice: once by the mouse, once by the keys; the two last shots.
  void Compare(int nPageType, const std::string& strStart, const std::string& strMouse, const std::string& strKeys) {
    WriteRecord("Li.kxen", [nPageType](CUserSettings& r) { r.m_nPageType = nPageType; });
    ASSERT_EQ(Run(strStart + strMouse + "shot mouse.bmp\n"), 0);
    WriteRecord("Li.kxen", [nPageType](CUserSettings& r) { r.m_nPageType = nPageType; });
    std::filesystem::remove(m_dir / "progress.db");
    ASSERT_EQ(Run(strStart + strKeys + "shot keys.bmp\n"), 0);
    EXPECT_TRUE(Trace("msgbox").empty());
    const CPixelImage mouse = ShotOrFail("mouse.bmp");
    const CPixelImage keys = ShotOrFail("keys.bmp");
    EXPECT_EQ(CountDifferences(mouse, keys, {0, 0, mouse.Width(), mouse.Height()}), 0);
  }
};

TEST_F(KeyboardOnly, TheLessonMenusEntriesByCtrlAndTheirNumber) {
  Compare(2, "wait 100\n", LessonEntry(3), Ctrl("3"));
  EXPECT_EQ(ReadRecord().m_nExercise, 3);
  // Ctrl+N is the list's "*": the next lesson, on the lesson selection page.
  Compare(2, "wait 100\n", LessonEntry(6), Ctrl("N"));
  EXPECT_EQ(ReadRecord().m_nLesson, 2);
}

TEST_F(KeyboardOnly, FreePracticesEntriesByCtrlAndTheirNumber) { Compare(6, "wait 100\n", FreeEntry(2), Ctrl("2")); }

TEST_F(KeyboardOnly, TheResultsAndTheAnalysisButtonsByTheFrame) {
  // The results table's one button: framed by an arrow, pressed by Enter;
  // on the analysis page, Escape is the way back.
  const std::string strAnalysisButton = ClickAt(10 + 744, 65 + 583);
  Compare(4, "wait 100\n", strAnalysisButton, "key DOWN\nkey RETURN\nwait 600\n");
  Compare(4, "wait 100\n" + strAnalysisButton, ClickItem(3), "key ESCAPE\nwait 600\n");
}

TEST_F(KeyboardOnly, ASessionFromTheLogInToTheEndWithoutAMouse) {
  std::filesystem::remove(m_dir / "TypeName.ini");
  // The welcome box, the name, the lessons (F2), lesson 1 by Enter, its
  // skill practice (Ctrl+4) typed at, free practice (Alt+F), the results
  // (F4) and their analysis, the settings (F5) and 显示与辅助 with a scheme,
  // and Alt+F4 to end.
  ASSERT_EQ(RunScript("key RETURN\ntype Kim\nkey RETURN\nwait 300\nkey F2\nwait 600\nkey RETURN\nwait 600\n" +
                          Ctrl("4") + "type a sass\nwait 100\ndown ALT\nkey F\nup ALT\nwait 600\nkey F4\nwait 600\n"
                                      "key DOWN\nkey RETURN\nwait 600\nshot analysis.bmp\nkey ESCAPE\nwait 600\n"
                                      "key F5\nwait 600\nkey UP\nkey RETURN\nwait 600\nkey 2\nwait 100\n"
                                      "down ALT\nkey F4\nup ALT\nwait 100\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(ReadFile("Kim.display").substr(0, 9), "scheme=1\n");
  // Skill practice of lesson 1 was the exercise left last.
  const CUserSettings record = ReadRecord("Kim.kxen");
  EXPECT_EQ(record.m_nExercise, 4);
  EXPECT_EQ(record.m_nPageType, 7);
  EXPECT_TRUE(Exists("analysis.bmp"));
}

// Shift+Tab steps back only while Shift is down: a Shift let go while the
// window was away (Shift+Alt+Tab to another program) sends no release, and
// Tab must step forward again on return.
TEST_F(KeyboardOnly, TabStepsForwardAgainAfterShiftWasLetGoElsewhere) {
  // The settings page's first stops are its three sound switches: the
  // second framed, then Tab with Shift down, and Space.
  struct Case {
    const char* m_pszBetween;  // after Shift goes down
    bool m_bMenu, m_bGame;     // the switch turned on
  } const arrCases[] = {{"", true, false}, {"focus out\nwait 100\nfocus in\n", false, true}};
  for (const Case& c : arrCases) {
    SCOPED_TRACE(c.m_pszBetween);
    WriteRecord("Li.kxen", [](CUserSettings& r) {
      r.m_nPageType = 7;
      r.m_bMenuSound = 0;
      r.m_bPracticeSound = 0;
      r.m_bGameSound = 0;
    });
    ASSERT_EQ(Run("wait 100\nkey TAB\nkey TAB\ndown SHIFT\n" + std::string(c.m_pszBetween) +
                  "key TAB\nkey SPACE\nwait 100\n" + ClickItem(3)),
              0);
    const CUserSettings record = ReadRecord();
    EXPECT_EQ(record.m_bMenuSound, c.m_bMenu ? 1 : 0);
    EXPECT_EQ(record.m_bPracticeSound, 0);
    EXPECT_EQ(record.m_bGameSound, c.m_bGame ? 1 : 0);
  }
}

}  // namespace
