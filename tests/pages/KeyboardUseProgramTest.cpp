// The pages used from the keyboard and the wheel in the whole program, run
// headless through its script driver on the built content: the lesson list
// moved with Up and Down and started with Enter, the knowledge text scrolled
// by keys and wheel, and Escape from free practice to the knowledge page.
#include <gtest/gtest.h>

#include <string>

#include "CProgramRun.h"

namespace {

const std::string kPageUp = "PAGEUP";
const std::string kPageDown = "PAGEDOWN";
const std::string kEnd = "END";
const std::string kHome = "HOME";

// Lesson n of the lesson list on 1024 x 768.
std::string ClickLesson(int n) { return "click 60 " + std::to_string(148 + 20 * n) + "\nwait 600\n"; }
std::string Keys(const std::string& strKey, int n) {
  std::string str;
  for (int i = 0; i < n; ++i) str += "key " + strKey + "\n";
  return str;
}

// The whole screen below the caption.
constexpr Rect kPage{0, 25, 1024, 768};
// The full lines of the knowledge page's text view on the screen (the
// partly shown one at its foot is drawn once the text has moved).
constexpr Rect kKnowledgeText{50, 105, 979, 700};

class KeyboardUse : public CProgramRun {
 protected:
  int Count(const std::string& strKind, const std::string& strWhat) const {
    int n = 0;
    for (const std::string& str : Trace(strKind)) n += str == strWhat;
    return n;
  }
  void WritePageRecord(int nPageType, int nLesson = 1) const {
    WriteRecord("Li.kxen", [nPageType, nLesson](CUserSettings& r) {
      r.m_nPageType = nPageType;
      r.m_nLesson = nLesson;
    });
  }
};

TEST_F(KeyboardUse, UpAndDownChooseALessonAsAClickWouldAndEnterStartsIt) {
  WritePageRecord(1);
  ASSERT_EQ(Run("wait 600\n" + ClickLesson(2) + "shot clicked.bmp\n" + ClickLesson(1) + "shot back.bmp\n"), 0);
  const int nTitleSounds = Count("sound", "388");
  ASSERT_EQ(ReadRecord().m_nLesson, 1);

  WritePageRecord(1);
  ASSERT_EQ(Run("wait 600\nkey DOWN\nwait 600\nshot down.bmp\nkey UP\nkey UP\nwait 600\nshot up.bmp\n"), 0);
  EXPECT_EQ(ReadRecord().m_nLesson, 1);
  EXPECT_EQ(ReadRecord().m_nPageType, 1);
  // Down and Up each show a new lesson with its sound; Up past the first does nothing.
  EXPECT_EQ(Count("sound", "388"), nTitleSounds);
  EXPECT_EQ(CountDifferences(ShotOrFail("clicked.bmp"), ShotOrFail("down.bmp"), kPage), 0);
  EXPECT_EQ(CountDifferences(ShotOrFail("back.bmp"), ShotOrFail("up.bmp"), kPage), 0);

  WritePageRecord(1, 20);
  ASSERT_EQ(Run("wait 600\nkey DOWN\nwait 600\n"), 0);
  EXPECT_EQ(ReadRecord().m_nLesson, 20);

  WritePageRecord(1, 4);
  ASSERT_EQ(Run("wait 600\ndblclick 60 248\nwait 600\nshot dblclicked.bmp\n"), 0);
  WritePageRecord(1, 4);
  ASSERT_EQ(Run("wait 600\nkey DOWN\nkey RETURN\nwait 600\nshot menu.bmp\n"), 0);
  EXPECT_EQ(ReadRecord().m_nLesson, 5);
  EXPECT_EQ(ReadRecord().m_nPageType, 2);
  EXPECT_EQ(CountDifferences(ShotOrFail("dblclicked.bmp"), ShotOrFail("menu.bmp"), kPage), 0);
  EXPECT_NE(CountDifferences(ShotOrFail("down.bmp"), ShotOrFail("menu.bmp"), kPage), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(KeyboardUse, TheEnterThatStartsALessonIsNotTypedIntoItsFirstExercise) {
  // Sentence practice with a stored run, left at once through the list: the
  // Enter that opened the menu must not count as its first keystroke.
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 1;
    r.m_nExercise = 3;
    r.m_nResult[2] = 41;
    r.m_nResult[3] = 99;
    r.m_nResult[4] = 3;
  });
  ASSERT_EQ(Run("wait 600\nkey RETURN\nwait 600\nclick 919 620\nwait 600\n"), 0);
  const CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nResult[2], 41);
  EXPECT_EQ(record.m_nResult[3], 99);
  EXPECT_EQ(record.m_nResult[4], 3);
  // The run still counts as left: the menu moves on.
  EXPECT_NE(record.m_nExercise, 3);
}

TEST_F(KeyboardUse, KeysAndTheWheelScrollTheKnowledgeText) {
  WritePageRecord(3);
  // The pointer rests on the page's margin, where no line takes the hover colour.
  std::string strScript = "move 30 400\nwait 300\nshot top.bmp\n";
  strScript += Keys("DOWN", 3) + "shot down3.bmp\n" + Keys("UP", 1) + "shot up1.bmp\n";
  strScript += "key " + kHome + "\nwheel -1\nshot wheel.bmp\nwheel 1\nwheel 1\nshot wheelup.bmp\n";
  strScript += "key " + kPageDown + "\nshot pagedown.bmp\nkey " + kPageUp + "\nshot pageup.bmp\n";
  strScript += "key " + kEnd + "\nshot end.bmp\n" + Keys("DOWN", 2) + "key " + kPageDown + "\nshot past.bmp\n";
  strScript += "key " + kHome + "\nshot home.bmp\n";
  ASSERT_EQ(Run(strScript), 0);
  const CPixelImage top = ShotOrFail("top.bmp");
  auto Same = [&](const std::string& a, const std::string& b) {
    return CountDifferences(ShotOrFail(a), ShotOrFail(b), kKnowledgeText) == 0;
  };
  EXPECT_GT(CountNot(top, kKnowledgeText), 1000);
  EXPECT_FALSE(Same("top.bmp", "down3.bmp"));
  EXPECT_FALSE(Same("down3.bmp", "up1.bmp"));
  // A notch of the wheel is three lines; up past the top stays at the top.
  EXPECT_TRUE(Same("down3.bmp", "wheel.bmp"));
  EXPECT_TRUE(Same("top.bmp", "wheelup.bmp"));
  EXPECT_FALSE(Same("top.bmp", "pagedown.bmp"));
  EXPECT_TRUE(Same("top.bmp", "pageup.bmp"));
  // End shows the last screen full, which nothing moves further.
  EXPECT_FALSE(Same("top.bmp", "end.bmp"));
  EXPECT_TRUE(Same("end.bmp", "past.bmp"));
  EXPECT_TRUE(Same("top.bmp", "home.bmp"));
  // The text goes on scrolling by itself afterwards.
  ASSERT_EQ(Run(strScript + "wait 3000\nshot later.bmp\n"), 0);
  EXPECT_FALSE(Same("top.bmp", "later.bmp"));
}

TEST_F(KeyboardUse, EscapeInFreePracticeOpensTheKnowledgePageAsItsMenuItemWould) {
  WritePageRecord(6);
  ASSERT_EQ(Run("wait 600\n" + ClickItem(0) + "shot clicked.bmp\n"), 0);
  WritePageRecord(6);
  ASSERT_EQ(Run("wait 600\nkey ESCAPE\nwait 600\nshot escaped.bmp\n"), 0);
  EXPECT_EQ(ReadRecord().m_nPageType, 3);
  EXPECT_EQ(CountDifferences(ShotOrFail("clicked.bmp"), ShotOrFail("escaped.bmp"), kPage), 0);
  EXPECT_EQ(Count("sound", "384"), 1);
  EXPECT_TRUE(Trace("msgbox").empty());
}

}  // namespace
