// The learner's colour scheme and learning aids in the whole program, run
// headless on the built content: each aid on and off (the line-end marks,
// the wrong key staying crossed for 300 ms of the virtual clock, a sound for
// every key), the scheme's colours on the exercise screen, and a wrong
// character underlined in every scheme.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/CDisplaySettings.h"
#include "practice/CTypingWindow.h"
#include "resources/CResourceRegistry.h"
#include "shell/CColorScheme.h"

namespace {

// The exercise page's client origin on a 1024 x 768 screen; the drill's Q
// key, and the S key relative to it; the typing line's first cell.
constexpr Point kPage{10, 65};
constexpr Point kDrillQ{kPage.x + 232, kPage.y + 237};
constexpr Rect kKeyS{47, 32, 78, 63};
constexpr int kSNormal = 167, kSWrong = 169;
constexpr Rect kTypingLine{kPage.x + 40, kPage.y + 20, 1024 - 235 + kPage.x, 300};
constexpr Point kFirstCell{kPage.x + 40 + 40, kPage.y + 20 + 40};

class LookAndAids : public CProgramRun {
 protected:
  using CProgramRun::WriteRecord;
  // Li on lesson 1's exercise menu at exercise n.
  void WriteRecord(int nExercise) const {
    WriteRecord("Li.kxen", [&](CUserSettings& record) {
      record.m_nPageType = 2;
      record.m_nLesson = 1;
      record.m_nExercise = nExercise;
      record.m_bPracticeSound = 1;
    });
  }
  void WriteDisplay(const CDisplaySettings& display) const { display.Save((m_dir / "Li.display").string()); }

  static bool KeyShows(const CPixelImage& shot, const Rect& rc, int nId) {
    const std::optional<CPixelImage> picture = resources::LoadBitmap(nId);
    if (!picture) return false;
    for (int y = 0; y < rc.Height(); ++y) {
      for (int x = 0; x < rc.Width(); ++x) {
        if (shot.GetPixel(kDrillQ.x + rc.left + x, kDrillQ.y + rc.top + y) != picture->GetPixel(x, y)) return false;
      }
    }
    return true;
  }
  static int Count(const std::vector<std::string>& arr, const std::string& str) {
    int n = 0;
    for (const std::string& s : arr) n += s == str;
    return n;
  }
};

TEST_F(LookAndAids, TheWrongKeyStaysCrossedFor300MillisecondsOnlyWhenAsked) {
  for (const bool bFlash : {false, true}) {
    SCOPED_TRACE(bFlash ? "flash on" : "flash off");
    WriteRecord(1);
    CDisplaySettings display;
    display.m_bWrongKeyFlash = bFlash;
    WriteDisplay(display);
    // Lesson 1's drill starts with a: S is wrong, pressed and let go at once.
    ASSERT_EQ(Run("key S\nshot up.bmp\nwait 299\nshot late.bmp\nwait 1\nshot gone.bmp\n"), 0);
    EXPECT_EQ(Count(Trace("sound"), "388"), 1);
    EXPECT_EQ(KeyShows(ShotOrFail("up.bmp"), kKeyS, kSWrong), bFlash);
    EXPECT_EQ(KeyShows(ShotOrFail("late.bmp"), kKeyS, kSWrong), bFlash);
    EXPECT_TRUE(KeyShows(ShotOrFail("gone.bmp"), kKeyS, kSNormal));
  }
}

TEST_F(LookAndAids, AWrongKeyHeldStaysCrossedUntilTheFlashIsOverAndAPressEndsItEarly) {
  WriteRecord(1);
  CDisplaySettings display;
  display.m_bWrongKeyFlash = true;
  WriteDisplay(display);
  // S held for 400 ms: crossed all along; released after the flash, normal.
  ASSERT_EQ(Run("down 83\nchar 115\nwait 400\nshot held.bmp\nup 83\nshot up.bmp\n"
                "key S\ndown 83\nshot pressed.bmp\nup 83\nwait 300\nshot end.bmp\n"),
            0);
  EXPECT_TRUE(KeyShows(ShotOrFail("held.bmp"), kKeyS, kSWrong));
  EXPECT_TRUE(KeyShows(ShotOrFail("up.bmp"), kKeyS, kSNormal));
  // Pressed again during a flash: the press shows.
  EXPECT_FALSE(KeyShows(ShotOrFail("pressed.bmp"), kKeyS, kSWrong));
  EXPECT_TRUE(KeyShows(ShotOrFail("end.bmp"), kKeyS, kSNormal));
}

TEST_F(LookAndAids, TheKeyboardShowsTheNextKeyAndTheCrossInTheSchemesColours) {
  constexpr Rect kKeyA{15, 32, 46, 63};
  constexpr int kANext = 301;
  const CColorScheme& safe = CColorScheme::Of(CDisplaySettings::kColourSafe);
  WriteRecord(1);
  CDisplaySettings display;
  display.m_nScheme = CDisplaySettings::kColourSafe;
  WriteDisplay(display);
  ASSERT_EQ(Run("down 83\nchar 115\nshot wrong.bmp\n"), 0);
  const CPixelImage shot = ShotOrFail("wrong.bmp");
  // Not the green of the program's own picture: the next key is blue.
  EXPECT_FALSE(KeyShows(shot, kKeyA, kANext));
  const Point a{kDrillQ.x + kKeyA.left + kKeyA.Width() / 2, kDrillQ.y + kKeyA.top + 8};
  EXPECT_GT(BlueOf(shot.GetPixel(a.x, a.y)), RedOf(shot.GetPixel(a.x, a.y)) + 40);
  const Rect rcS = kKeyS.Offset(kDrillQ.x, kDrillQ.y);
  EXPECT_GT(CountColour(shot, rcS, safe.m_clrCross), 20);
}

TEST_F(LookAndAids, LineEndsShowAsAFaintMarkOnlyWhenAsked) {
  const CColorScheme& standard = CColorScheme::Of(0);
  for (const bool bMarks : {false, true}) {
    SCOPED_TRACE(bMarks ? "marks on" : "marks off");
    WriteRecord(4);  // skill practice: a page of lines
    CDisplaySettings display;
    display.m_bLineEndMarks = bMarks;
    WriteDisplay(display);
    ASSERT_EQ(Run("wait 100\nshot page.bmp\n"), 0);
    const int nMarks = CountColour(ShotOrFail("page.bmp"), kTypingLine, standard.m_clrLineEnd);
    if (bMarks) {
      EXPECT_GT(nMarks, 40);
    } else {
      EXPECT_EQ(nMarks, 0);
    }
  }
}

TEST_F(LookAndAids, TheWubiLineShowsItsLineEndsOnlyWhenAsked) {
  const CColorScheme& standard = CColorScheme::Of(0);
  for (const bool bMarks : {false, true}) {
    SCOPED_TRACE(bMarks ? "marks on" : "marks off");
    WriteRecord("Li.kxwb", [](CUserSettings& record) {
      record.m_nPageType = 2;
      record.m_nLesson = 1;
      record.m_nExercise = 4;
    });
    CDisplaySettings display;
    display.m_bLineEndMarks = bMarks;
    WriteDisplay(display);
    // F6 is the Wubi course; its skill practice of lesson 1.
    ASSERT_EQ(Run("key F6\nwait 600\nshot page.bmp\n"), 0);
    const int nMarks = CountColour(ShotOrFail("page.bmp"), kTypingLine, standard.m_clrLineEnd);
    if (bMarks) {
      EXPECT_GT(nMarks, 20);
    } else {
      EXPECT_EQ(nMarks, 0);
    }
  }
}

TEST_F(LookAndAids, EveryKeyTypedSoundsOnlyWhenAsked) {
  int arrClicks[2] = {};
  for (const bool bSound : {false, true}) {
    WriteRecord(4);
    CDisplaySettings display;
    display.m_bKeySound = bSound;
    WriteDisplay(display);
    ASSERT_EQ(Run("type abcde\n"), 0);
    arrClicks[bSound] = Count(Trace("sound"), "384");
  }
  // Five keys, each with its click; the start sounds the same either way.
  EXPECT_EQ(arrClicks[1] - arrClicks[0], 5);
}

TEST_F(LookAndAids, TheSchemeColoursTheScreenAndAWrongCharacterIsUnderlinedInEveryScheme) {
  for (int nScheme = 0; nScheme < CColorScheme::kCount; ++nScheme) {
    SCOPED_TRACE(nScheme);
    const CColorScheme& s = CColorScheme::Of(nScheme);
    WriteRecord(4);
    CDisplaySettings display;
    display.m_nScheme = nScheme;
    WriteDisplay(display);
    // The first character typed wrong (the text never starts with a tilde).
    ASSERT_EQ(Run("type ~\nwait 100\nshot wrong.bmp\nkey BACK\nshot back.bmp\n"), 0);
    const CPixelImage wrong = ShotOrFail("wrong.bmp");
    EXPECT_EQ(wrong.GetPixel(kPage.x + 20, kPage.y + 400), s.m_clrPage);
    EXPECT_EQ(wrong.GetPixel(kTypingLine.left + 5, kTypingLine.top + 5), s.m_clrPanel);
    const CTextFont font = TimesFont(30, 0);
    const Rect rcMark = CTypingWindow::WrongMarkRect(kFirstCell.x, kFirstCell.y, 10, font);
    EXPECT_EQ(CountColour(wrong, rcMark, s.m_clrWrong), rcMark.Width() * rcMark.Height());
    EXPECT_GT(CountColour(wrong, {kFirstCell.x, kFirstCell.y, kFirstCell.x + 30, kFirstCell.y + 30}, s.m_clrWrong),
              rcMark.Width() * rcMark.Height());
    // Taken back, the character is untyped again and the mark is gone.
    const CPixelImage back = ShotOrFail("back.bmp");
    EXPECT_EQ(CountColour(back, rcMark, s.m_clrWrong), 0);
    EXPECT_GT(CountColour(back, {kFirstCell.x, kFirstCell.y, kFirstCell.x + 30, kFirstCell.y + 30}, s.m_clrUntyped),
              0);
  }
}

}  // namespace
