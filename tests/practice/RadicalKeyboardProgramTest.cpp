// The radical keyboard in the whole program, run headless on the built
// content: the Wubi key drill and guided practice show the letter rows and
// the space bar as large caps in every look, with radicals tall enough to
// read at 800 x 600 and 1024 x 768, and smaller hands under them (the
// English course keeps its plain keyboard: EnglishKeyboardPictureTest); the
// Wubi knowledge page shows the radical chart, switched with its button and
// the key T.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "RadicalInk.h"
#include "aids/CKeyboardView.h"
#include "aids/CRadicalChart.h"
#include "aids/CRadicalKeyboard.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CKeyRows.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "engines/ChaifenMarks.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CPainterSurface.h"
#include "practice/CPracticeSession.h"
#include "resources/CResourceRegistry.h"

namespace {

// The pages lie at (10, 65) of the screen.
constexpr Point kPage{10, 65};
using Child = CPracticeSession::Child;

Size ScreenOf(const std::string& strScreen) {
  const std::size_t n = strScreen.find('x');
  return {std::stoi(strScreen.substr(0, n)), std::stoi(strScreen.substr(n + 1))};
}

class RadicalKeyboardProgram : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    m_keyboard.SetKeyTableText(content::ReadContentText(".\\wb\\wb_e.kxt"));
  }

  // Li on the exercise menu of lesson 1 at exercise n of the course.
  void OpenLessonOne(int nExercise, bool bWubi) const {
    const std::function<void(CUserSettings&)> edit = [&](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 1;
      r.m_nExercise = nExercise;
    };
    const std::function<void(CUserSettings&)> selection = [](CUserSettings& r) { r.m_nPageType = 1; };
    WriteRecord("Li.kxen", bWubi ? selection : edit);
    if (bWubi) WriteRecord("Li.kxwb", edit);
  }

  // The screen at (x, y) holds img, pixel for pixel.
  static bool Shows(const CPixelImage& shot, int x, int y, const CPixelImage& img) {
    for (int j = 0; j < img.Height(); ++j) {
      for (int i = 0; i < img.Width(); ++i) {
        if (shot.GetPixel(x + i, y + j) != img.GetPixel(i, j)) return false;
      }
    }
    return true;
  }
  // The radical keys of exercise nType on a screen, in screen pixels.
  static CKeyRows Keys(int nType, Size screen) {
    const Rect rc = CPracticeSession::ChildRect(Child::kRadicalKeys, nType, screen.cx, screen.cy);
    return CKeyboardView::RadicalRows(rc.Offset(kPage.x, kPage.y));
  }
  // The key of c (a letter or ' ') shows its radical cap in look, with the
  // radicals nMarks names marked.
  bool KeyShowsCap(const CPixelImage& shot, const CKeyRows& keys, char c, CRadicalKeyboard::Look look,
                   std::uint32_t nMarks = 0) const {
    const Rect rc = keys.KeyRect(c);
    return Shows(shot, rc.left, rc.top, m_keyboard.CapPicture(c, look, rc.Width(), rc.Height(), nMarks));
  }
  // The radicals of the first character of a Wubi lesson text, as its
  // keyboard marks them.
  CRadicalMarks FirstCharacterMarks(const std::string& strLessonFile) const {
    CChaifenTable table;
    EXPECT_TRUE(table.Parse(content::ReadContentText(".\\wb\\chaifen.kxt")));
    const CWubiCodeTable codes(content::ReadContentText(".\\wb\\wb.kxt"));
    std::vector<std::string> arrCodes;
    std::size_t nAt = 0;
    const std::string strText = content::ReadContentText(strLessonFile);
    if (!CWubiTypingEngine::NextCodedChar(strText, 0, codes, arrCodes, nAt)) return {};
    const ChaifenEntry* pEntry = table.Find(std::string_view(strText).substr(nAt, 2));
    EXPECT_NE(pEntry, nullptr);
    return pEntry != nullptr ? chaifen_marks::Of(*pEntry, m_keyboard.Layout()) : CRadicalMarks();
  }
  // The letter keys A to Y but the one named that show their normal cap.
  int NormalCaps(const CPixelImage& shot, const CKeyRows& keys, char chBut) const {
    int n = 0;
    for (char c = 'a'; c <= 'y'; ++c) n += c != chBut && KeyShowsCap(shot, keys, c, CRadicalKeyboard::kNormal);
    return n;
  }
  // Pixels between the keys that are not the keyboard's board or the page:
  // no other key, no number row and no modifier is drawn.
  static int StrayPixels(const CPixelImage& shot, const CKeyRows& keys) {
    const Rect rcBounds = keys.Bounds();
    // The board's face below Q, its edge above it.
    const Color board = shot.GetPixel(rcBounds.left + 1, rcBounds.bottom - 1);
    const Color edge = shot.GetPixel((rcBounds.left + rcBounds.right) / 2, rcBounds.top - CKeyboardView::BoardMargin(keys));
    int n = 0;
    for (int y = rcBounds.top; y < rcBounds.bottom; ++y) {
      for (int x = rcBounds.left; x < rcBounds.right; ++x) {
        // Beside the lower rows the page is free (the exercise list is there).
        if (y >= keys.KeyRect('z').top && x >= std::max(keys.KeyRect('m').right, keys.KeyRect(' ').right)) continue;
        bool bOnKey = keys.KeyRect(' ').Contains({x, y});
        for (char c = 'a'; c <= 'z' && !bOnKey; ++c) bOnKey = keys.KeyRect(c).Contains({x, y});
        const Color c = shot.GetPixel(x, y);
        if (!bOnKey && c != board && c != edge && c != kPageBackground) ++n;
      }
    }
    return n;
  }

  CRadicalKeyboard m_keyboard;
};

TEST_F(RadicalKeyboardProgram, TheWubiDrillShowsLargeRadicalKeysInEveryLook) {
  for (const std::string strScreen : {"800x600", "1024x768"}) {
    SCOPED_TRACE(strScreen);
    const CKeyRows keys = Keys(1, ScreenOf(strScreen));
    // Lesson 1's drill starts "ggg fff": D is wrong, G right and asked again.
    OpenLessonOne(1, true);
    const std::string strScript = ClickItem(5) + "shot start.bmp\ndown 68\nchar 100\nshot wrong.bmp\nup 68\n" +
                                  "down 71\nchar 103\nshot pressed.bmp\nup 71\nshot next.bmp\nquit\n";
    ASSERT_EQ(Run(strScript, strScreen), 0);
    EXPECT_TRUE(Trace("msgbox").empty());
    const CPixelImage start = ShotOrFail("start.bmp");
    EXPECT_TRUE(KeyShowsCap(start, keys, 'g', CRadicalKeyboard::kNext));
    EXPECT_EQ(NormalCaps(start, keys, 'g'), 24);
    EXPECT_TRUE(KeyShowsCap(start, keys, 'z', CRadicalKeyboard::kNormal));
    EXPECT_TRUE(KeyShowsCap(start, keys, ' ', CRadicalKeyboard::kNormal));
    EXPECT_EQ(StrayPixels(start, keys), 0);

    EXPECT_TRUE(KeyShowsCap(ShotOrFail("wrong.bmp"), keys, 'd', CRadicalKeyboard::kWrong));
    EXPECT_TRUE(KeyShowsCap(ShotOrFail("pressed.bmp"), keys, 'g', CRadicalKeyboard::kPressed));
    const CPixelImage next = ShotOrFail("next.bmp");
    EXPECT_TRUE(KeyShowsCap(next, keys, 'g', CRadicalKeyboard::kNext));
    EXPECT_EQ(NormalCaps(next, keys, 'g'), 24);
  }
}

TEST_F(RadicalKeyboardProgram, SentencesAfterTheDrillLeaveNothingOfTheKeysBoard) {
  // The board lies on the page under no window of its own; once the drill
  // has gone no pixel of its two colours may stay, not even in the corners
  // the sentences' windows leave free.
  for (const std::string strScreen : {"800x600", "1024x768"}) {
    SCOPED_TRACE(strScreen);
    const Size screen = ScreenOf(strScreen);
    OpenLessonOne(1, true);
    // The third entry of the exercise list, at the page's lower right.
    const Point ptSentences{kPage.x + screen.cx - 15 - 90, kPage.y + screen.cy - 70 - 173 + 29 + 40};
    ASSERT_EQ(Run(ClickItem(5) + "shot drill.bmp\nclick " + std::to_string(ptSentences.x) + " " +
                      std::to_string(ptSentences.y) + "\nwait 600\nshot sentences.bmp\nquit\n",
                  strScreen),
              0);
    const Rect rcScreen{0, 0, screen.cx, screen.cy};
    const Color kBoardEdge = Rgb(0x24, 0x24, 0x48);
    const Color kBoardFace = Rgb(0x3A, 0x3A, 0x6E);
    EXPECT_GT(CountColour(ShotOrFail("drill.bmp"), rcScreen, kBoardFace), 1000);
    const CPixelImage sentences = ShotOrFail("sentences.bmp");
    EXPECT_GT(CountNot(sentences, CPracticeSession::ChildRect(Child::kEchoPad, 3, screen.cx, screen.cy)
                                      .Offset(kPage.x, kPage.y)),
              1000)
        << "the sentences are on screen";
    EXPECT_EQ(CountColour(sentences, rcScreen, kBoardEdge) + CountColour(sentences, rcScreen, kBoardFace), 0);
  }
}

TEST_F(RadicalKeyboardProgram, TheDrillAndGuidedPracticeRadicalsStandTallEnoughToRead) {
  // Full-height radicals at least 12 pixels at 1024 x 768 and 10 at
  // 800 x 600, on the caps as the screen shows them (the test above holds
  // the screen to the caps), also on the highlighted next key.
  struct Case {
    Size m_screen;
    int m_nType;
    int m_nMin;
  };
  for (const Case& c : {Case{{800, 600}, 1, 10}, Case{{800, 600}, 2, 10}, Case{{1024, 768}, 1, 12},
                        Case{{1024, 768}, 2, 12}}) {
    const Rect q = Keys(c.m_nType, c.m_screen).KeyRect('q');
    for (CRadicalKeyboard::Look look : {CRadicalKeyboard::kNormal, CRadicalKeyboard::kNext}) {
      EXPECT_EQ(radicalink::CheckCaps(m_keyboard, q.Width(), q.Height(), c.m_nMin, look), "")
          << c.m_screen.cx << "x" << c.m_screen.cy << " type " << c.m_nType << " look " << look;
    }
  }
}

TEST_F(RadicalKeyboardProgram, WubiGuidedPracticeMarksTheExpectedKeyAfterAWrongOneAndShowsSmallerHands) {
  for (const std::string strScreen : {"800x600", "1024x768"}) {
    SCOPED_TRACE(strScreen);
    const Size screen = ScreenOf(strScreen);
    const CKeyRows keys = Keys(2, screen);
    OpenLessonOne(2, true);
    ASSERT_EQ(Run(ClickItem(5) + "shot start.bmp\nkey Z\nshot wrong.bmp\nquit\n", strScreen), 0);
    EXPECT_TRUE(Trace("msgbox").empty());
    // The radicals of the character to type are marked on their keys from
    // the start; every other key shows its normal cap.
    const CRadicalMarks marks = FirstCharacterMarks(".\\wb\\Wb12.kxt");
    ASSERT_FALSE(marks.IsEmpty());
    const CPixelImage start = ShotOrFail("start.bmp");
    int nMarked = 0;
    for (char c = 'a'; c <= 'y'; ++c) {
      if (marks.Bits(c) == 0) continue;
      ++nMarked;
      EXPECT_TRUE(KeyShowsCap(start, keys, c, CRadicalKeyboard::kNormal, marks.Bits(c))) << c;
    }
    EXPECT_EQ(NormalCaps(start, keys, '\0'), 25 - nMarked);
    EXPECT_EQ(StrayPixels(start, keys), 0);
    const CPixelImage wrong = ShotOrFail("wrong.bmp");
    int nNext = 0;
    char chNext = 0;
    for (char c = 'a'; c <= 'y'; ++c) {
      if (KeyShowsCap(wrong, keys, c, CRadicalKeyboard::kNext, marks.Bits(c))) {
        ++nNext;
        chNext = c;
      }
    }
    EXPECT_EQ(nNext, 1);
    EXPECT_EQ(NormalCaps(wrong, keys, '\0'), 25 - nMarked - (marks.Bits(chNext) == 0 ? 1 : 0));
    // The hands picture, scaled to its smaller place; only its marker differs.
    const Rect rcHands = CPracticeSession::ChildRect(Child::kRadicalHands, 2, screen.cx, screen.cy).Offset(kPage.x, kPage.y);
    const std::optional<CPixelImage> hands = resources::LoadBitmap(359);
    ASSERT_TRUE(hands);
    CPixelImage expected(rcHands.Width(), rcHands.Height());
    CPainter dc(expected);
    dc.StretchBlit({0, 0, rcHands.Width() + 4, rcHands.Height()}, *hands, {0, 0, hands->Width(), hands->Height()});
    int nDiffer = 0;
    for (int y = 0; y < rcHands.Height(); ++y) {
      for (int x = 0; x < rcHands.Width(); ++x) nDiffer += start.GetPixel(rcHands.left + x, rcHands.top + y) != expected.GetPixel(x, y);
    }
    EXPECT_GT(nDiffer, 0);  // the marker
    EXPECT_LT(nDiffer, 15 * 15);
  }
}

class RadicalChartProgram : public RadicalKeyboardProgram {
 protected:
  // The chart as the knowledge page draws it on a screen: the cells from 20
  // and 16 to 20 and 44 inside the page (the screen less 15 x 70), the
  // legend in the row of the button, which is drawn over the picture's corner.
  struct Expected {
    Point m_at;
    CPixelImage m_chart;
    Rect m_rcButton;  // in the chart picture
  };
  Expected ChartOn(Size screen) const {
    const int W = screen.cx - 15;
    const int H = screen.cy - 70;
    const Rect rcChart{20, 16, W - 20, H - 44};
    const Rect rcLegend{24, H - 36, W - 40 - 160 - 16, H - 10};
    CRadicalChart chart;
    chart.SetKeyTableText(content::ReadContentText(".\\wb\\wb_e.kxt"));
    Expected e{{kPage.x + 20, kPage.y + 16}, CPixelImage(rcChart.Width(), rcLegend.bottom - 16, kPageBackground), {}};
    CPainter dc(e.m_chart);
    CPainterSurface surface(dc);
    chart.Draw(surface, rcChart.Offset(-20, -16));
    chart.DrawLegend(surface, rcLegend.Offset(-20, -16), Rgb(0xFA, 0xC8, 0xFE));
    e.m_rcButton = Rect{W - 40 - 160, H - 36, W - 40, H - 10}.Offset(-20, -16);
    return e;
  }
  // Pixels of the chart's picture, the button's place apart, that the shot does not show.
  static int Missing(const CPixelImage& shot, const Expected& e) {
    int n = 0;
    for (int y = 0; y < e.m_chart.Height(); ++y) {
      for (int x = 0; x < e.m_chart.Width(); ++x) {
        if (e.m_rcButton.Contains({x, y})) continue;
        n += shot.GetPixel(e.m_at.x + x, e.m_at.y + y) != e.m_chart.GetPixel(x, y);
      }
    }
    return n;
  }
  bool ChartShown(const CPixelImage& shot) const { return Missing(shot, m_chart) == 0; }
  void SetUp() override {
    RadicalKeyboardProgram::SetUp();
    m_chart = ChartOn({1024, 768});
  }

  static constexpr Point kButton{900, 65 + 698 - 23};
  Expected m_chart;
};

TEST_F(RadicalChartProgram, TheWubiKnowledgePageSwitchesToTheChartWithItsButtonAndTheKeyT) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 3; });
  // The shots follow each click at once: the text's own scrolling would
  // move it within about a second.
  const std::string strButton = "click " + std::to_string(kButton.x) + " " + std::to_string(kButton.y) + "\n";
  ASSERT_EQ(Run(ClickItem(5) + "shot text.bmp\ntype t\nwait 2000\nkey DOWN\nkey NEXT\nshot chart.bmp\n" + strButton +
                "shot back.bmp\nwait 600\n" + strButton + "shot again.bmp\ntype T\nshot text2.bmp\nquit\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_FALSE(ChartShown(ShotOrFail("text.bmp")));
  EXPECT_TRUE(ChartShown(ShotOrFail("chart.bmp")));
  EXPECT_FALSE(ChartShown(ShotOrFail("back.bmp")));
  EXPECT_TRUE(ChartShown(ShotOrFail("again.bmp")));
  // The key still switches after a click on the button.
  EXPECT_FALSE(ChartShown(ShotOrFail("text2.bmp")));
  // While the chart is up (two seconds, and the keys that scroll the text)
  // the text stands still: it comes back as it left.
  EXPECT_EQ(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("back.bmp"), {50, 105, 979, 700}), 0);
}

TEST_F(RadicalChartProgram, TheChartFillsThePageAtEveryScreenSize) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 3; });
  for (const std::string strScreen : {"800x600", "1920x1080"}) {
    ASSERT_EQ(Run(ClickItem(5) + "type t\nshot chart.bmp\nquit\n", strScreen), 0);
    EXPECT_EQ(Missing(ShotOrFail("chart.bmp"), ChartOn(ScreenOf(strScreen))), 0) << strScreen;
  }
}

TEST_F(RadicalChartProgram, AKeyTableThatCannotBeReadIsReportedAndLeavesTheTextAsItWas) {
  // A folder where the key table should be: it exists, but reading it fails.
  UseContentWithout("wb/wb_e.kxt");
  std::filesystem::create_directory(m_content / "wb" / "wb_e.kxt");
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 3; });
  ASSERT_EQ(Run(ClickItem(5) + "move 30 400\nshot text.bmp\ntype t\nkey RETURN\nshot t.bmp\nkey DOWN\nshot down.bmp\nquit\n"), 0);
  EXPECT_EQ(Trace("msgbox"), std::vector<std::string>{"Access to .\\wb\\wb_e.kxt was denied."});
  // No chart came up: the text is on screen, and the keys still scroll it.
  const Rect rcText{50, 105, 979, 700};
  EXPECT_EQ(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("t.bmp"), rcText), 0);
  EXPECT_NE(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("down.bmp"), rcText), 0);
}

TEST_F(RadicalChartProgram, TheEnglishKnowledgePageHasNoChart) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 3; });
  ASSERT_EQ(Run("shot text.bmp\ntype t\nshot t.bmp\nclick " + std::to_string(kButton.x) + " " +
                std::to_string(kButton.y) + "\nwait 100\nshot click.bmp\nquit\n"),
            0);
  const CPixelImage text = ShotOrFail("text.bmp");
  EXPECT_FALSE(ChartShown(text));
  const Rect rcScreen{0, 0, 1024, 768};
  EXPECT_EQ(CountDifferences(text, ShotOrFail("t.bmp"), rcScreen), 0);
  EXPECT_EQ(CountDifferences(text, ShotOrFail("click.bmp"), rcScreen), 0);
}

}  // namespace
