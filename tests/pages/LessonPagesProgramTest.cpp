// The lesson pages in the whole program, run headless through its script
// driver on the built content, in a scratch working directory with a user
// record written beforehand: choosing and starting lessons, the exercise
// menu's steps and what they store, the lesson-finished box, the lesson-title
// sound and the knowledge page's missing file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"

namespace {

// Screen points on 1024 x 768 (the menu items of the bar are the fixture's
// ClickItem): lesson n of the lesson list; the start button; entry n of the
// exercise list.
std::string ClickLesson(int n) { return "click 60 " + std::to_string(148 + 20 * n) + "\nwait 600\n"; }
const std::string kClickStart = "click 974 718\nwait 600\n";
std::string ClickEntry(int n) { return "click 919 " + std::to_string(600 + 20 * n) + "\nwait 600\n"; }

// The practice time runs from the first key press; one minute is 61 seconds
// of clock with a margin.
const std::string kRunOutTheClock = "key SPACE\nwait 61000\n";

class LessonPages : public CProgramRun {
 protected:
  // How many times the lesson-title sound (388) has played.
  int Count388() const {
    int n = 0;
    for (const std::string& str : Trace("sound")) n += str == "388";
    return n;
  }
};

int Result(const CUserSettings& record, int nRow, int nColumn) { return record.m_nResult[10 * nRow + nColumn]; }

TEST_F(LessonPages, AStoredLessonTwentyOneOpensTheListOnLessonTwenty) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 1;
    r.m_nLesson = 21;
  });
  // The start button stores the lesson shown.
  ASSERT_EQ(Run(kClickStart), 0);
  CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nLesson, 20);
  EXPECT_EQ(record.m_nPageType, 2);
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(LessonPages, ChoosingLessonFiveAfterStoppingLessonTwoAtExerciseThreeOpensItsExerciseThree) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 1;
    r.m_nLesson = 2;
    r.m_nExercise = 3;
  });
  ASSERT_EQ(Run(ClickLesson(5) + "shot chosen.bmp\n" + kClickStart + "shot menu.bmp\n"), 0);
  CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nLesson, 5);
  EXPECT_EQ(record.m_nExercise, 3);
  EXPECT_EQ(record.m_nPageType, 2);
  // Sentence practice: its echo pad lies under the text, where the page
  // background shows on the lesson page.
  std::optional<CPixelImage> chosen = Shot("chosen.bmp");
  std::optional<CPixelImage> menu = Shot("menu.bmp");
  ASSERT_TRUE(chosen && menu);
  EXPECT_EQ(chosen->GetPixel(100, 650), kPageBackground);
  EXPECT_NE(menu->GetPixel(100, 650), kPageBackground);
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(LessonPages, AClickOnALessonStoresItAtOnceAndADoubleClickStartsIt) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  ASSERT_EQ(Run(ClickLesson(9)), 0);
  EXPECT_EQ(ReadRecord().m_nLesson, 9);
  EXPECT_EQ(ReadRecord().m_nPageType, 1);

  ASSERT_EQ(Run("dblclick 60 " + std::to_string(148 + 20 * 4) + "\nwait 600\n"), 0);
  EXPECT_EQ(ReadRecord().m_nLesson, 4);
  EXPECT_EQ(ReadRecord().m_nPageType, 2);
}

TEST_F(LessonPages, TheLessonTitleSoundPlaysAtEveryPaintWithTheMenuSoundOn) {
  auto WriteListRecord = [this]() { WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; }); };
  WriteListRecord();
  ASSERT_EQ(Run("wait 600\n"), 0);
  const int nOpening = Count388();
  EXPECT_GE(nOpening, 1);

  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    int m_nMore;
  };
  const Case arrCases[] = {
      {"another lesson", ClickLesson(3), 1},
      {"the lesson already shown: saved, not drawn", ClickLesson(1), 0},
      {"two other lessons", ClickLesson(3) + ClickLesson(6), 2},
      // The about box covers the page; closing it repaints the page.
      {"a repaint", "press 5 5\nrelease 5 5\nwait 100\nkey ESCAPE\nwait 100\n", 1},
  };
  for (const Case& c : arrCases) {
    WriteListRecord();
    ASSERT_EQ(Run(c.m_strScript), 0) << c.m_pszWhat;
    EXPECT_EQ(Count388(), nOpening + c.m_nMore) << c.m_pszWhat;
  }

  for (int nSwitch : {0, 2}) {
    WriteRecord("Li.kxen", [nSwitch](CUserSettings& r) {
      r.m_nPageType = 1;
      r.m_bMenuSound = nSwitch;
    });
    ASSERT_EQ(Run(ClickLesson(3) + "press 5 5\nrelease 5 5\nwait 100\nkey ESCAPE\nwait 100\n"), 0);
    EXPECT_EQ(Count388(), 0) << nSwitch;
  }
}

TEST_F(LessonPages, CompletingExerciseFiveOfLessonSevenMovesToLessonEightAndTheLessonList) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 5;
    r.m_nPracticeMinutes = 1;
  });
  ASSERT_EQ(Run(kRunOutTheClock + "shot box.bmp\nkey RETURN\nwait 600\nshot list.bmp\n"), 0);
  CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nLesson, 8);
  EXPECT_EQ(record.m_nExercise, 1);
  // The page type stays that of the exercise menu: the pane's command 151
  // shows the list without storing it.
  EXPECT_EQ(record.m_nPageType, 2);
  // No game score yet, so the best score of 0 stands.
  EXPECT_EQ(Result(record, 6, 8), 0);
  // The lesson list is back, and it drew its lesson with the title sound.
  EXPECT_GE(Count388(), 1);
  std::optional<CPixelImage> box = Shot("box.bmp");
  std::optional<CPixelImage> list = Shot("list.bmp");
  ASSERT_TRUE(box && list);
  EXPECT_NE(list->GetPixel(60, 300), kPageBackground);
  EXPECT_NE(box->GetPixel(512, 384), list->GetPixel(512, 384));
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(LessonPages, TheFinishedBoxClosesOnEnterEscapeOrAClickAndTheNextExerciseFollows) {
  for (const char* pszClose : {"key RETURN\n", "key ESCAPE\n", "click 512 384\n", "click 440 350\n"}) {
    WriteRecord("Li.kxen", [](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 3;
      r.m_nExercise = 2;
      r.m_nPracticeMinutes = 1;
    });
    ASSERT_EQ(Run(kRunOutTheClock + "shot open.bmp\n" + pszClose + "wait 600\nshot closed.bmp\n"), 0) << pszClose;
    CUserSettings record = ReadRecord();
    EXPECT_EQ(record.m_nExercise, 3) << pszClose;
    EXPECT_EQ(record.m_nLesson, 3) << pszClose;
    EXPECT_EQ(Result(record, 2, 1), 1) << pszClose;
    std::optional<CPixelImage> open = Shot("open.bmp");
    std::optional<CPixelImage> closed = Shot("closed.bmp");
    ASSERT_TRUE(open && closed) << pszClose;
    EXPECT_NE(open->GetPixel(512, 384), closed->GetPixel(512, 384)) << pszClose;
  }
}

TEST_F(LessonPages, TheNextLessonEntryCountsTheRunningExerciseWithoutTheBox) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 3;
    r.m_nExercise = 2;
  });
  ASSERT_EQ(Run(ClickEntry(6) + "shot list.bmp\n"), 0);
  CUserSettings record = ReadRecord();
  EXPECT_EQ(Result(record, 2, 1), 1);
  EXPECT_EQ(Result(record, 2, 0), 0);
  EXPECT_EQ(record.m_nLesson, 4);
  EXPECT_EQ(record.m_nExercise, 1);
  std::optional<CPixelImage> list = Shot("list.bmp");
  ASSERT_TRUE(list);
  EXPECT_NE(list->GetPixel(60, 300), kPageBackground);
}

TEST_F(LessonPages, AnEntryOfTheExerciseListRecordsTheRunningExerciseAndSwitches) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 6;
    r.m_nExercise = 1;
  });
  // Entry 1 again: counted, and the drill stays; then entry 2, entry 2 again.
  ASSERT_EQ(Run(ClickEntry(1) + ClickEntry(2) + ClickEntry(2)), 0);
  CUserSettings record = ReadRecord();
  EXPECT_EQ(Result(record, 5, 0), 2);
  EXPECT_EQ(Result(record, 5, 1), 1);
  EXPECT_EQ(record.m_nExercise, 2);
  EXPECT_EQ(record.m_nLesson, 6);
}

TEST_F(LessonPages, LessonTwentyOneReadsClassElevenAndRecordsIntoTheLastRow) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 21;
    r.m_nExercise = 1;
    r.m_nPracticeMinutes = 1;
  });
  ASSERT_EQ(Run(kRunOutTheClock + "key RETURN\nwait 600\n"), 0);
  CUserSettings record = ReadRecord();
  EXPECT_EQ(Result(record, 20, 0), 1);
  EXPECT_EQ(record.m_nExercise, 2);
  EXPECT_EQ(record.m_nLesson, 21);
  EXPECT_TRUE(Trace("msgbox").empty());

  UseContentWithout("Class/Class11.kxt");
  ASSERT_EQ(Run(""), 0);
  std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(arrBoxes[0].find("Class11.kxt"), std::string::npos) << arrBoxes[0];
}

TEST_F(LessonPages, FinishingTheLessonPastTheLastRecordsNothingOutsideTheTable) {
  // The largest lesson number a record can hold stays where it is.
  for (auto [nLesson, nNext] : {std::pair{22, 23}, {0x7FFFFFFF, 0x7FFFFFFF}}) {
    WriteRecord("Li.kxen", [nLesson = nLesson](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = nLesson;
      r.m_nExercise = 2;
      r.m_nPracticeMinutes = 1;
    });
    ASSERT_EQ(Run(kRunOutTheClock + "key RETURN\nwait 600\n" + ClickEntry(6)), 0);
    CUserSettings record = ReadRecord();
    EXPECT_EQ(record.m_nPracticeMinutes, 1);
    EXPECT_EQ(record.m_nLesson, nNext);
    EXPECT_EQ(record.m_nExercise, 1);
    int nSum = 0;
    for (int v : record.m_nResult) nSum += v;
    EXPECT_EQ(nSum, 0);
  }
}

TEST_F(LessonPages, TheWubiExerciseMenuReadsItsFilesFromTheWbFolder) {
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 12;
    r.m_nExercise = 1;
  });
  UseContentWithout("wb/Wb121.kxt");
  ASSERT_EQ(Run(ClickItem(5)), 0);
  std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(arrBoxes[0].find("Wb121.kxt"), std::string::npos) << arrBoxes[0];
}

TEST_F(LessonPages, TheWubiLessonListShowsItsOwnTitleAndDescription) {
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  ASSERT_EQ(Run("shot english.bmp\n" + ClickItem(5) + "shot wubi.bmp\n"), 0);
  std::optional<CPixelImage> english = Shot("english.bmp");
  std::optional<CPixelImage> wubi = Shot("wubi.bmp");
  ASSERT_TRUE(english && wubi);
  // Both draw a description at the right of the list, in different words.
  int nDiffer = 0;
  for (int y = 150; y < 600; y += 3) {
    for (int x = 170; x < 900; x += 3) nDiffer += english->GetPixel(x, y) != wubi->GetPixel(x, y);
  }
  EXPECT_GT(nDiffer, 500);
}

TEST_F(LessonPages, AMissingEnglishKnowledgeFileLeavesAnEmptyPageAndTheProgramGoesOn) {
  UseContentWithout("Class/englishhelp.kxt");
  // The message box holds the input until it is closed.
  ASSERT_EQ(Run("key RETURN\nwait 3000\nshot empty.bmp\n" + ClickItem(1) + ClickItem(0) + "key RETURN\nwait 100\n"), 0);
  std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 2u);
  EXPECT_NE(arrBoxes[0].find("englishhelp.kxt"), std::string::npos) << arrBoxes[0];
  std::optional<CPixelImage> empty = Shot("empty.bmp");
  ASSERT_TRUE(empty);
  for (int y = 110; y < 700; y += 5) {
    for (int x = 60; x < 960; x += 5) ASSERT_EQ(empty->GetPixel(x, y), kPageBackground) << x << "," << y;
  }
  // The lesson page opened in between.
  EXPECT_GE(Count388(), 1);
}

}  // namespace
