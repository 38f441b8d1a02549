// The menu by the keyboard in the whole program: every item of both course
// panes reached by F1-F6 and by Alt with its letter exactly as by a click,
// Alt+F4 and F12 for the caption's boxes, and none of it while a dialog is up.
#include <gtest/gtest.h>

#include <string>

#include "CProgramRun.h"

namespace {

// Item letters: Knowledge, Lessons, Free practice, Results, Settings, the other course.
constexpr char kEnglishLetters[] = "KLFRSW";
constexpr char kWubiLetters[] = "KLFRSE";

std::string FKey(int nItem) { return "key F" + std::to_string(nItem + 1) + "\nwait 600\n"; }
std::string AltKey(char chLetter) { return std::string("down ALT\nkey ") + chLetter + "\nup ALT\nwait 600\n"; }

class MenuKeys : public CProgramRun {
 protected:
  // For each item of the pane on screen: from another item, the key; from
  // that item again, the click; both screens shot.
  static std::string EveryItem(const char* pszLetters, bool bAlt, const std::string& strTag) {
    std::string str;
    for (int i = 0; i < 5; ++i) {
      const int nOther = (i + 1) % 5;
      const std::string strName = strTag + std::to_string(i);
      str += ClickItem(nOther) + (bAlt ? AltKey(pszLetters[i]) : FKey(i)) + "shot key-" + strName + ".bmp\n";
      str += ClickItem(nOther) + ClickItem(i) + "shot click-" + strName + ".bmp\n";
    }
    return str;
  }
  void ExpectSameScreens(const std::string& strTag) {
    for (int i = 0; i < 5; ++i) {
      const std::string strName = strTag + std::to_string(i);
      const CPixelImage key = ShotOrFail("key-" + strName + ".bmp");
      const CPixelImage click = ShotOrFail("click-" + strName + ".bmp");
      ASSERT_EQ(key.Width(), click.Width());
      EXPECT_EQ(CountDifferences(key, click, {0, 0, key.Width(), key.Height()}), 0) << strName;
    }
  }
};

TEST_F(MenuKeys, EveryItemOfBothCoursesIsReachedByItsFunctionKeyAndByAltWithItsLetter) {
  // English by F-keys and letters, over to Wubi by F6, Wubi by both, and back by Alt+E.
  ASSERT_EQ(Run(EveryItem(kEnglishLetters, false, "english-f") + EveryItem(kEnglishLetters, true, "english-alt") +
                FKey(5) + "shot wubi.bmp\n" + EveryItem(kWubiLetters, false, "wubi-f") +
                EveryItem(kWubiLetters, true, "wubi-alt") + AltKey('E') + "shot english.bmp\n" + AltKey('W') +
                "shot wubi-again.bmp\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  for (const char* pszTag : {"english-f", "english-alt", "wubi-f", "wubi-alt"}) ExpectSameScreens(pszTag);
  // The course change: the Wubi bar's colour, and the English one's again.
  constexpr Point kBar{760, 45};
  EXPECT_EQ(ShotOrFail("wubi.bmp").GetPixel(kBar.x, kBar.y), Rgb(0x67, 0x67, 0xC8));
  EXPECT_EQ(ShotOrFail("english.bmp").GetPixel(kBar.x, kBar.y), Rgb(0x53, 0x53, 0x96));
  EXPECT_EQ(ShotOrFail("wubi-again.bmp").GetPixel(kBar.x, kBar.y), Rgb(0x67, 0x67, 0xC8));
}

TEST_F(MenuKeys, NotWhileADialogIsUpAndTheCaptionsBoxesByTheirKeys) {
  // F12: the about box; F3 meanwhile changes nothing; Escape closes the box.
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 4; });
  ASSERT_EQ(Run("wait 100\nshot before.bmp\nkey F12\nwait 300\nshot about.bmp\nkey F3\nwait 300\nshot still.bmp\n"
                "key ESCAPE\nwait 300\nshot after.bmp\n"),
            0);
  EXPECT_GT(CountDifferences(ShotOrFail("before.bmp"), ShotOrFail("about.bmp"), {0, 0, 1024, 768}), 1000);
  EXPECT_EQ(CountDifferences(ShotOrFail("about.bmp"), ShotOrFail("still.bmp"), {0, 0, 1024, 768}), 0);
  EXPECT_EQ(CountDifferences(ShotOrFail("before.bmp"), ShotOrFail("after.bmp"), {0, 0, 1024, 768}), 0);
  EXPECT_EQ(ReadRecord().m_nPageType, 4);

  // From an exercise, F1 goes to the knowledge page; Alt+F4 ends the
  // program as the close box does, the record saved.
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nExercise = 4;
  });
  ASSERT_EQ(Run("type as\nkey F1\nwait 600\ndown ALT\nkey F4\nup ALT\nwait 100\nshot gone.bmp\n"), 0);
  EXPECT_EQ(ReadRecord().m_nPageType, 3);
  EXPECT_FALSE(Exists("gone.bmp")) << "the program was still running";
}

}  // namespace
