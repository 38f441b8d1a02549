// The whole program, run headless through its script driver in a scratch
// working directory on the build's content: start-up, the user list, the
// main window and the course shell as a learner meets them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The two courses paint their menu bars in different colours, so one pixel of the bar tells which
// course a shot shows.
constexpr Color kEnglishBar = Rgb(0x53, 0x53, 0x96);
constexpr Color kWubiBar = Rgb(0x67, 0x67, 0xC8);

// Takes the values one by one, so zero and control bytes are kept as they are. The tests use it
// for the user list, where a length byte stands before each name: {2, 'L', 'i'} is the one user
// "Li".
std::string Bytes(std::initializer_list<int> arr) {
  std::string str;
  for (int n : arr) str.push_back(static_cast<char>(n));
  return str;
}

// Enter on the welcome box, the name typed, Enter on the name box.
std::string LogIn(const std::string& strName) { return "key RETURN\ntype " + strName + "\nkey RETURN\n"; }

// No user list beforehand, and small Wubi content of the test's own in the
// scratch directory for the tests that take the build's away.
class Program : public CProgramRun {
 protected:
  using CProgramRun::WriteRecord;

  // Replaces the base class's set-up. Tests that loop over cases call it again themselves, so that
  // each case starts from this state and not from what the case before left behind.
  void SetUp() override {
    MakeScratchDir();
    fs::create_directories(m_dir / "wb");
    WriteContent("wb/wb.kxt", "工a\n了b\n");
    WriteContent("wb/Wbkxtell.kxt", "五笔字型\n");
  }

  // Through the content tool, so that the text is stored as the build's is.
  void WriteContent(const std::string& strRel, const std::string& strUtf8) {
    // The text goes through a passing source.txt in the scratch directory. It has to be removed
    // again, because some tests compare the directory's files with an exact set.
    WriteFile("source.txt", strUtf8);
    const fs::path source = m_dir / "source.txt";
    std::string strCommand =
        std::string("'") + DACTYRA_CONTENT_TOOL + "' write '" + source.string() + "' '" + (m_dir / strRel).string() + "'";
    ASSERT_EQ(std::system(strCommand.c_str()), 0) << strCommand;
    fs::remove(source);
  }
  // The defaults with only the page to open on set.
  void WriteRecord(const std::string& strFile, int nPageType) const {
    // Hands over to the base class's overload that takes a function. This overload would hide that
    // one if the using declaration above did not bring it back into view.
    WriteRecord(strFile, [nPageType](CUserSettings& record) { record.m_nPageType = nPageType; });
  }
  // The page type as the record's bytes hold it, without reading it back
  // through the record class; -1000 for a record of the wrong size.
  int SavedPageType(const std::string& strFile) {
    // A record is 876 bytes, that is 219 values of four bytes, and the page type is value 213, at
    // byte 852. The loop runs from the highest byte down because the lowest is stored first: bytes
    // 3, 0, 0, 0 give 3. The cast to unsigned char keeps a byte of 0x80 or more from spreading its
    // sign over the bits above it.
    std::string strBytes = ReadFile(strFile);
    if (strBytes.size() != 876) return -1000;
    std::int32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(strBytes[213 * 4 + i]);
    return n;
  }
};

// The slash is stored as a tilde, so the name can serve as a file name. The list holds the changed
// name with its length in front: "Li~Ming" is 7 bytes.
TEST_F(Program, ANewNameWithASlashBecomesAUserWithTwoDefaultRecords) {
  ASSERT_EQ(RunScript(LogIn("Li/Ming") + "wait 100\n"), 0);
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x07Li~Ming");
  for (const char* pszFile : {"Li~Ming.kxen", "Li~Ming.kxwb"}) {
    EXPECT_EQ(ReadFile(pszFile).size(), 876u) << pszFile;
    // 3 is the page type a new record starts with, in both courses.
    EXPECT_EQ(SavedPageType(pszFile), 3) << pszFile;
  }
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(Program, NoTypedNameCarriesASeparatorOrAControlCharacterIntoAFileName) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    std::string m_strKey;
  };
  // Code that skips a lead byte together with the byte after it would let the slash of the first
  // case through. The expected key has lost byte 254 and turned the slash into a tilde. In the
  // other two cases the control character is dropped and the letters around it close up.
  const Case arrCases[] = {
      {"lead byte before a slash", "key RETURN\nchar 254\ntype /evil\nkey RETURN\nwait 100\n", "~evil"},
      {"escape through the input method", "key RETURN\ntext x\x1by\nkey RETURN\nwait 100\n", "xy"},
      {"tab through the input method", "key RETURN\ntext a\tb\nkey RETURN\nwait 100\n", "ab"},
  };
  for (const Case& c : arrCases) {
    // The framework has run this once for the whole test. Without a new start per case, the
    // records of the case before would turn up in the exact file set below.
    SetUp();
    // Where a lead byte would have led the records if it had been kept.
    fs::create_directory(m_dir / "\xFE");
    ASSERT_EQ(RunScript(c.m_strScript), 0) << c.m_pszWhat;
    EXPECT_EQ(ReadFile("TypeName.ini"), std::string(1, static_cast<char>(c.m_strKey.size())) + c.m_strKey) << c.m_pszWhat;
    // The set must match exactly, so a record written under any other name fails the test.
    EXPECT_EQ(Files(), (std::set<std::string>{"TypeName.ini", c.m_strKey + ".kxen", c.m_strKey + ".kxwb", "script.txt",
                                              "trace.txt", "output.txt", "dactyra.lock"}))
        << c.m_pszWhat;
    EXPECT_TRUE(fs::is_empty(m_dir / "\xFE")) << c.m_pszWhat;
  }
}

// Bob has an English record but no Wubi one. Logging in as a known user must not make up the
// missing file, unlike adding a new user, which writes both.
TEST_F(Program, ChoosingAKnownNameKeepsTheListAndCreatesNothing) {
  const std::string strList = Bytes({2, 'L', 'i', 3, 'B', 'o', 'b'});
  WriteFile("TypeName.ini", strList);
  WriteRecord("Bob.kxen", 3);
  std::set<std::string> arrBefore = Files();
  ASSERT_EQ(RunScript(LogIn("Bob") + "wait 100\n"), 0);
  EXPECT_EQ(ReadFile("TypeName.ini"), strList);
  std::set<std::string> arrAfter = Files();
  // What the run itself leaves behind is taken out of both sets. The difference that remains would
  // be a file made for the user, such as Bob.kxwb.
  for (const char* pszRunFile : {"script.txt", "trace.txt", "output.txt", "dactyra.lock"}) arrAfter.erase(pszRunFile);
  arrBefore.erase("script.txt");
  EXPECT_EQ(arrAfter, arrBefore);
}

TEST_F(Program, NamesDifferingInCaseAreTwoUsers) {
  WriteFile("TypeName.ini", Bytes({2, 'L', 'i'}));
  ASSERT_EQ(RunScript(LogIn("li") + "wait 100\n"), 0);
  // The new user is added behind the old one, whose bytes stay as they were.
  EXPECT_EQ(ReadFile("TypeName.ini"), Bytes({2, 'L', 'i', 2, 'l', 'i'}));
  EXPECT_TRUE(Exists("li.kxen"));
  EXPECT_TRUE(Exists("li.kxwb"));
}

TEST_F(Program, AListRecordRunningPastTheEndIsDropped) {
  // The second record claims 9 bytes, but only 2 follow it. Logging in as the user before it
  // writes the list back without that tail. Li counts as known, so no Wubi record is made for him.
  WriteFile("TypeName.ini", Bytes({2, 'L', 'i', 9, 'B', 'o'}));
  ASSERT_EQ(RunScript(LogIn("Li") + "wait 100\n"), 0);
  EXPECT_EQ(ReadFile("TypeName.ini"), Bytes({2, 'L', 'i'}));
  EXPECT_FALSE(Exists("Li.kxwb"));
}

TEST_F(Program, AnEmptyNameIsAskedForAgain) {
  // The first Enter answers the welcome box, the second sends the empty name and the third closes
  // the message. The name is then typed into the name box, which is still up.
  ASSERT_EQ(RunScript("key RETURN\nkey RETURN\nkey RETURN\ntype Ann\nkey RETURN\nwait 100\n"), 0);
  EXPECT_EQ(Trace("msgbox"), (std::vector<std::string>{"Please input your name or Select One!!"}));
  // The literal is split because "A" is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x03" "Ann");
}

TEST_F(Program, TwentyOneBytesAreRefusedAndTwentyAccepted) {
  // One Enter sends the name of 21 bytes and the next closes the refusal. The refused text stays
  // in the field, so 21 backspaces are needed before the 20 letters can be typed.
  std::string strScript = "key RETURN\ntype " + std::string(21, 'a') + "\nkey RETURN\nkey RETURN\n";
  for (int i = 0; i < 21; ++i) strScript += "key BACK\n";
  strScript += "type " + std::string(20, 'b') + "\nkey RETURN\nwait 100\n";
  ASSERT_EQ(RunScript(strScript), 0);
  EXPECT_EQ(Trace("msgbox"), (std::vector<std::string>{"Please enter no more than 20 characters."}));
  // 0x14 is 20, the length byte of the longest name accepted.
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x14" + std::string(20, 'b'));
  EXPECT_EQ(ReadFile(std::string(20, 'b') + ".kxen").size(), 876u);
  EXPECT_EQ(ReadFile(std::string(20, 'b') + ".kxwb").size(), 876u);
}

TEST_F(Program, AMissingWubiTextIsReportedByNameAndEndsTheProgram) {
  for (const char* pszFile : {"wb.kxt", "Wbkxtell.kxt"}) {
    SetUp();
    // The program now reads the small content that SetUp wrote here, so one of its texts can be
    // removed without touching the build's. The next round's SetUp writes both texts again.
    m_content = m_dir;
    fs::remove(m_dir / "wb" / pszFile);
    // The first Enter closes the message. Were the program to go on after it, the remaining keys
    // would log Li in and create the list, which is checked for below.
    EXPECT_EQ(RunScript("key RETURN\nkey RETURN\ntype Li\nkey RETURN\n"), 1) << pszFile;
    std::vector<std::string> arrBoxes = Trace("msgbox");
    ASSERT_EQ(arrBoxes.size(), 1u) << pszFile;
    EXPECT_NE(arrBoxes[0].find(pszFile), std::string::npos) << arrBoxes[0];
    EXPECT_FALSE(Exists("TypeName.ini")) << pszFile;
  }
}

TEST_F(Program, AScriptThatCannotBeReadEndsWithStatusTwo) {
  fs::create_directory(m_dir / "folder");
  for (const char* pszScript : {"missing.txt", "folder"}) {
    // The command is put together here because RunScript supplies a script of its own, while this
    // test needs a path with no readable script behind it. A directory is the second case because
    // its path exists and still yields no text.
    const std::string strCommand = "cd '" + m_dir.string() + "' && '" + DACTYRA_PROGRAM + "' --script " + pszScript +
                                   " >output.txt 2>&1";
    // The result is a wait status, not the exit code itself, so WIFEXITED has to hold before
    // WEXITSTATUS means anything.
    const int nStatus = std::system(strCommand.c_str());
    ASSERT_TRUE(WIFEXITED(nStatus)) << pszScript;
    EXPECT_EQ(WEXITSTATUS(nStatus), 2) << pszScript;
    EXPECT_EQ(ReadFile("output.txt"), std::string(pszScript) + ": cannot read the script\n") << pszScript;
    EXPECT_FALSE(Exists("TypeName.ini")) << pszScript;
  }
}

TEST_F(Program, WithNoDisplayTheWindowedProgramSaysSoAndEnds) {
  // The time limit only ends a program that would otherwise run unseen.
  const std::string strCommand = "cd '" + m_dir.string() +
                                 "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                                 m_dir.string() + "' timeout 60 '" + DACTYRA_PROGRAM + "' >output.txt 2>&1";
  // Besides the unset variables, the runtime directory points at the scratch directory, where no
  // Wayland socket can be found under its default name. If the time limit strikes, timeout returns
  // 124, which cannot pass for the expected 1.
  const int nStatus = std::system(strCommand.c_str());
  ASSERT_TRUE(WIFEXITED(nStatus));
  EXPECT_EQ(WEXITSTATUS(nStatus), 1);
  EXPECT_EQ(ReadFile("output.txt"), "no display: set DISPLAY, or use --headless\n");
  EXPECT_FALSE(Exists("TypeName.ini"));
}

TEST_F(Program, MissingFontFamiliesAreNamedOnceAndNoFontAtAllEndsTheProgram) {
  const std::string strUming = "no font for the family \"AR PL UMing CN\": install the Debian package fonts-arphic-uming\n";
  const std::string strWqy = "no font for the family \"WenQuanYi Zen Hei\": install the Debian package fonts-wqy-zenhei\n";
  const std::string strLiberation =
      "no font for the family \"Liberation Serif\": install the Debian package fonts-liberation\n"
      "no font for the family \"Liberation Sans\": install the Debian package fonts-liberation\n";
  struct Case {
    const char* m_pszFontDir;  // the one folder fontconfig is shown; empty for none
    int m_nStatus;
    std::string m_strOutput;
  };
  // With only the Liberation folder visible, the other two families are named and the program
  // still runs. With no folder, each family is named, then the line saying no font file was found,
  // and the status is 1. The output is compared whole, so a family named twice fails too.
  const Case arrCases[] = {
      {"/usr/share/fonts/truetype/liberation", 0, strUming + strWqy},
      {"", 1, strUming + strWqy + strLiberation + "no font file found: the program cannot draw any text\n"},
  };
  for (const Case& c : arrCases) {
    // FONTCONFIG_FILE takes the place of the system's configuration, so without a dir element
    // fontconfig knows no font folder. The cache is kept in the scratch directory as well.
    const std::string strDir = c.m_pszFontDir[0] ? "<dir>" + std::string(c.m_pszFontDir) + "</dir>" : "";
    WriteFile("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig>" + strDir + "<cachedir>" + (m_dir / "fontcache").string() +
                                "</cachedir></fontconfig>\n");
    // Escape ends the program at the welcome box, or closes the refusal when there is no font.
    WriteFile("script.txt", "key ESCAPE\n");
    // A trace left by the case before must not be read as this one's.
    fs::remove(m_dir / "trace.txt");
    const std::string strCommand = "cd '" + m_dir.string() + "' && FONTCONFIG_FILE='" + (m_dir / "fonts.conf").string() +
                                   "' '" + DACTYRA_PROGRAM + "' --script script.txt --trace trace.txt --content '" +
                                   m_content.string() + "' >output.txt 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    ASSERT_TRUE(WIFEXITED(nStatus)) << c.m_pszFontDir;
    EXPECT_EQ(WEXITSTATUS(nStatus), c.m_nStatus) << c.m_pszFontDir;
    EXPECT_EQ(ReadFile("output.txt"), c.m_strOutput) << c.m_pszFontDir;
    // Without any font the refusal is a box too, with every line of it; a
    // missing family alone is no refusal.
    std::string strBox = c.m_strOutput.substr(0, c.m_strOutput.size() - 1);
    // The trace writes a line break as a backslash and an "n". The final newline was cut off
    // above, so only the breaks between lines are replaced. The replacement holds no newline, so
    // the search moves on to the next one.
    for (std::size_t n = 0; (n = strBox.find('\n', n)) != std::string::npos;) strBox.replace(n, 1, "\\n");
    EXPECT_EQ(Trace("msgbox"), c.m_nStatus == 1 ? std::vector<std::string>{strBox} : std::vector<std::string>{})
        << c.m_pszFontDir;
  }
}

TEST_F(Program, EscapeEndsTheWelcomeBoxButNotTheNameBox) {
  // The name typed after Escape goes nowhere, because the program has already ended, with status
  // 0.
  ASSERT_EQ(RunScript("key ESCAPE\ntype Li\nkey RETURN\n"), 0);
  EXPECT_FALSE(Exists("TypeName.ini"));

  // In the name box Escape has no effect: the name typed after it is accepted and no message
  // appears.
  ASSERT_EQ(RunScript("key RETURN\nkey ESCAPE\ntype Li\nkey RETURN\nwait 100\n"), 0);
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x02Li");
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(Program, AScreenBelow800By600IsRefused) {
  // As with the missing texts, the first Enter closes the message and the rest would create a user
  // if the program carried on.
  ASSERT_EQ(RunScript("key RETURN\nkey RETURN\ntype Li\nkey RETURN\n", "640x480"), 1);
  EXPECT_EQ(Trace("msgbox"),
            (std::vector<std::string>{"Sorry!!\\r\\nThis Program Only Can be use In 800*600 1024*768 >>>!!"}));
  EXPECT_FALSE(Exists("TypeName.ini"));

  // Exactly 800 by 600 is the smallest size let through.
  ASSERT_EQ(RunScript(LogIn("Li") + "wait 100\n", "800x600"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(ReadFile("TypeName.ini"), "\x02Li");
}

TEST_F(Program, TheSavedPageIsReopenedAndChoosingItAgainIsSilent) {
  WriteFile("TypeName.ini", Bytes({2, 'L', 'i'}));
  WriteRecord("Li.kxen", 4);
  // Page type 4 belongs to item 3 and page type 3 to item 0. The record opens on 4, so both clicks
  // choose the page already shown and no sound is played.
  ASSERT_EQ(RunScript(LogIn("Li") + ClickItem(3) + ClickItem(3)), 0);
  EXPECT_TRUE(Trace("sound").empty());
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);

  // This run starts from the record the last one left, still at 4. The first click changes the
  // page and plays the sound, the second finds it already shown, so there is one sound for two
  // clicks.
  ASSERT_EQ(RunScript(LogIn("Li") + ClickItem(0) + ClickItem(0)), 0);
  EXPECT_EQ(Trace("sound"), (std::vector<std::string>{"384"}));
  EXPECT_EQ(SavedPageType("Li.kxen"), 3);
}

TEST_F(Program, APressReleasedOverAnotherItemChoosesNothing) {
  WriteFile("TypeName.ini", Bytes({2, 'L', 'i'}));
  WriteRecord("Li.kxen", 3);
  // Item centres lie 120 pixels apart from x = 75, so 315 is item 2 and 435 is item 3. The full
  // click afterwards shows that the bar still works, and its single sound shows that the first
  // press chose neither item.
  ASSERT_EQ(RunScript(LogIn("Li") + "press 315 45\nrelease 435 45\nwait 600\n" + ClickItem(3)), 0);
  EXPECT_EQ(Trace("sound"), (std::vector<std::string>{"384"}));
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);
}

TEST_F(Program, TheCourseChangeItemSwitchesCourseEveryTime) {
  std::string strScript = LogIn("Ann");
  for (int i = 0; i < 3; ++i) strScript += ClickItem(5) + "shot course" + std::to_string(i) + ".bmp\n";
  ASSERT_EQ(RunScript(strScript), 0);
  // A new user starts in the English course, so three changes show Wubi, English and Wubi again.
  const Color arrExpected[] = {kWubiBar, kEnglishBar, kWubiBar};
  for (int i = 0; i < 3; ++i) {
    std::optional<CPixelImage> shot = Shot("course" + std::to_string(i) + ".bmp");
    ASSERT_TRUE(shot) << i;
    // A point of the bar to the right of the last item.
    EXPECT_EQ(shot->GetPixel(800, 45), arrExpected[i]) << i;
  }
  EXPECT_TRUE(Trace("sound").empty());
}

TEST_F(Program, TheCaptionTextMovesTenPixelsEveryFiveSeconds) {
  // The two waits add up to exactly 5000 ms: one shot just before the step is due and one at it.
  ASSERT_EQ(RunScript(LogIn("abcd") + "shot c0.bmp\nwait 4999\nshot c1.bmp\nwait 1\nshot c2.bmp\n"), 0);
  auto LeftmostText = [this](const std::string& strShot) {
    std::optional<CPixelImage> shot = Shot(strShot);
    if (!shot) return -1;
    // The search starts to the right of the icon and stays inside the caption's height. It gives
    // the first column with a text pixel, or -1 when there is no shot or no text.
    for (int x = 21; x < 600; ++x) {
      for (int y = 2; y < 18; ++y) {
        Color c = shot->GetPixel(x, y);
        // The caption's background has too little green to match, and white has too much red, so
        // neither counts as text.
        if (GreenOf(c) > 0xC0 && RedOf(c) < 0xC0) return x;
      }
    }
    return -1;
  };
  int x0 = LeftmostText("c0.bmp");
  ASSERT_GE(x0, 40);
  // The text starts at 40, but its first letter's visible edge may lie a few pixels further in.
  // The step is therefore measured from the edge found, not from 40.
  EXPECT_LT(x0, 45);
  EXPECT_EQ(LeftmostText("c1.bmp"), x0);
  EXPECT_EQ(LeftmostText("c2.bmp"), x0 + 10);
}

TEST_F(Program, TheIconOpensTheAboutBoxAtTwentyTwenty) {
  const std::string strOpen = "press 5 5\nrelease 5 5\n";
  ASSERT_EQ(RunScript(LogIn("Li") + "shot before.bmp\n" + strOpen + "shot about.bmp\nkey RETURN\nshot after.bmp\nwait 600\n" +
                strOpen + "shot again.bmp\nkey ESCAPE\n"),
            0);
  std::optional<CPixelImage> before = Shot("before.bmp");
  std::optional<CPixelImage> about = Shot("about.bmp");
  std::optional<CPixelImage> after = Shot("after.bmp");
  std::optional<CPixelImage> again = Shot("again.bmp");
  ASSERT_TRUE(before && about && after && again);
  // Opened a second time it looks the same in the same place.
  for (int y = 25; y < 280; y += 7) {
    // Every seventh pixel each way is enough to show a box that moved or was drawn differently,
    // without comparing each one.
    for (int x = 20; x < 480; x += 7) ASSERT_EQ(again->GetPixel(x, y), about->GetPixel(x, y)) << x << "," << y;
  }
  // The box's frame starts at (20, 20); above and left of it the main window shows.
  EXPECT_EQ(about->GetPixel(19, 100), before->GetPixel(19, 100));
  EXPECT_EQ(about->GetPixel(100, 19), before->GetPixel(100, 19));
  EXPECT_NE(about->GetPixel(20, 100), before->GetPixel(20, 100));
  EXPECT_NE(about->GetPixel(100, 20), before->GetPixel(100, 20));
  // This point lay under the box, so the main window must have been painted there again.
  EXPECT_EQ(after->GetPixel(100, 150), before->GetPixel(100, 150));
}

TEST_F(Program, InvertingAnItemTwiceRestoresIt) {
  // Presses released off the bar move the highlight without choosing.
  ASSERT_EQ(RunScript(LogIn("Li") + "shot start.bmp\npress 315 45\nrelease 315 200\nshot moved.bmp\nwait 600\n" +
                "press 75 45\nrelease 75 200\nshot back.bmp\n"),
            0);
  std::optional<CPixelImage> start = Shot("start.bmp");
  std::optional<CPixelImage> moved = Shot("moved.bmp");
  std::optional<CPixelImage> back = Shot("back.bmp");
  ASSERT_TRUE(start && moved && back);
  // Both items must have changed: item 2 gained the highlight and item 0 lost it.
  EXPECT_NE(moved->GetPixel(300, 50), start->GetPixel(300, 50));
  EXPECT_NE(moved->GetPixel(60, 50), start->GetPixel(60, 50));
  for (int y = 30; y < 60; ++y) {
    // Six items of 120 pixels around centres 75 to 675 reach from 15 to 735, so the loop covers
    // them from end to end.
    for (int x = 15; x < 735; ++x) ASSERT_EQ(back->GetPixel(x, y), start->GetPixel(x, y)) << x << "," << y;
  }
  EXPECT_TRUE(Trace("sound").empty());
  EXPECT_EQ(SavedPageType("Li.kxen"), 3);
}

TEST_F(Program, AListThatCannotBeRewrittenIsKeptAndTheUserStillStarts) {
  WriteFile("TypeName.ini", Bytes({2, 'L', 'i'}));
  // The temporary file cannot be made where a directory stands in its way.
  fs::create_directories(m_dir / "TypeName.ini.dactyra-tmp");
  // The extra Enter closes the message about the list. The shot at the end exists only if the
  // script got that far.
  ASSERT_EQ(RunScript(LogIn("Ann") + "key RETURN\nwait 100\nshot main.bmp\n"), 0);
  EXPECT_EQ(Trace("msgbox"), (std::vector<std::string>{"打开文件错误"}));
  EXPECT_EQ(ReadFile("TypeName.ini"), Bytes({2, 'L', 'i'}));
  EXPECT_TRUE(Exists("Ann.kxen"));
  EXPECT_TRUE(Exists("Ann.kxwb"));
  EXPECT_TRUE(Exists("main.bmp"));
}

TEST_F(Program, TheCaptionIconComesFromTheWorkingDirectoryAndABadFileDrawsNone) {
  constexpr Color kCaption = Rgb(0x83, 0x56, 0xBE);
  constexpr Color kIcon = Rgb(0x20, 0xC0, 0x40);
  // Left half white (the caption shows) but for a black square, right half
  // black but for the icon colour in that square.
  CPixelImage icon(36, 18, 0xFFFFFF);
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 18; ++x) {
      bool bSquare = x >= 4 && x < 14 && y >= 4 && y < 14;
      icon.SetPixel(x, y, bSquare ? 0x000000 : 0xFFFFFF);
      icon.SetPixel(x + 18, y, bSquare ? kIcon : 0x000000);
    }
  }
  std::vector<std::uint8_t> bytes = imagecodec::EncodeBmp(icon);
  WriteFile("icon_menu.bmp", std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(RunScript(LogIn("Li") + "shot good.bmp\n"), 0);
  std::optional<CPixelImage> good = Shot("good.bmp");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->GetPixel(10, 10), kIcon);
  EXPECT_EQ(good->GetPixel(2, 2), kCaption);

  // 70 bytes keep the start of the file but are too few for 36 by 18 pixels. The program must
  // still start and leave the caption bare where the icon stood.
  bytes.resize(70);
  WriteFile("icon_menu.bmp", std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(RunScript(LogIn("Li") + "shot bad.bmp\n"), 0);
  std::optional<CPixelImage> bad = Shot("bad.bmp");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->GetPixel(10, 10), kCaption);
}

TEST_F(Program, AnUnreadableListIsReportedAndTheDialogWorksOn) {
  // A directory under the list's name makes reading it fail as well as writing it.
  fs::create_directories(m_dir / "TypeName.ini");
  // Two of the four Enters answer the welcome and name boxes. The other two close the message,
  // which comes once before the name is typed and once after it.
  ASSERT_EQ(RunScript("key RETURN\nkey RETURN\ntype Ann\nkey RETURN\nkey RETURN\nwait 100\nshot main.bmp\n"), 0);
  EXPECT_EQ(Trace("msgbox"), (std::vector<std::string>{"打开文件错误", "打开文件错误"}));
  EXPECT_TRUE(Exists("Ann.kxen"));
  EXPECT_TRUE(Exists("Ann.kxwb"));
  EXPECT_TRUE(Exists("main.bmp"));
}

TEST_F(Program, TheCloseBoxEndsTheProgram) {
  // The script goes on after the click, but no shot may appear, because the program has ended by
  // then. The record is in place all the same.
  ASSERT_EQ(RunScript(LogIn("Li") + "click 1014 10\nshot after.bmp\n"), 0);
  EXPECT_FALSE(Exists("after.bmp"));
  EXPECT_EQ(SavedPageType("Li.kxen"), 3);
}

}  // namespace
