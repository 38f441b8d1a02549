// The radical keyboard in the whole program, run headless on the built
// content: its caps on the letter keys of the Wubi key drill and guided
// practice in every look, none of them in the English course, and the
// chart on the Wubi knowledge page switched with its button and the key T.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "aids/CKeyboardView.h"
#include "aids/CRadicalKeyboard.h"
#include "content/ContentKey.h"
#include "platform/core/CFileSystem.h"
#include "resources/CResourceRegistry.h"

namespace {

// The exercise page lies at (10, 65) of a 1024 x 768 screen; the Q key of
// the keyboard at (232, 237) of it in the drill, (232, 355) in guided practice.
constexpr Point kPage{10, 65};
Point QKey(int nType) { return nType == 1 ? Point{kPage.x + 232, kPage.y + 237} : Point{kPage.x + 232, kPage.y + 355}; }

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
  // The slot of a letter's key.
  static const CKeyboardView::KeySpec& LetterSpec(char c) {
    for (int n = 0; n < CKeyboardView::kSlots; ++n) {
      const CKeyboardView::KeySpec& spec = CKeyboardView::Spec(n);
      if (spec.m_arrCodes[0] == static_cast<unsigned>(c - 'a' + 'A')) return spec;
    }
    return CKeyboardView::Spec(-1);
  }
  // The letter's key shows the radical cap in look.
  bool KeyShowsCap(const CPixelImage& shot, int nType, char c, CRadicalKeyboard::Look look) const {
    const Rect rc = LetterSpec(c).m_rc;
    const Point q = QKey(nType);
    return Shows(shot, q.x + rc.left, q.y + rc.top, m_keyboard.CapPicture(c, look, rc.Width(), rc.Height()));
  }
  // The letter's key shows its plain picture nId (resource).
  static bool KeyShowsPlain(const CPixelImage& shot, int nType, char c, int nId) {
    const std::optional<CPixelImage> picture = resources::LoadBitmap(nId);
    const Rect rc = LetterSpec(c).m_rc;
    const Point q = QKey(nType);
    return picture && Shows(shot, q.x + rc.left, q.y + rc.top, *picture);
  }
  // Pixels of the keyboard picture's area outside every key that differ from picture.
  static int PictureDifferences(const CPixelImage& shot, int nType, const CPixelImage& picture) {
    const Point q = QKey(nType);
    const int x0 = q.x + CKeyboardView::kPictureDx;
    const int y0 = q.y + CKeyboardView::kPictureDy;
    int n = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const Point pt{x + CKeyboardView::kPictureDx, y + CKeyboardView::kPictureDy};
        bool bOnKey = false;
        for (int nSlot = 0; nSlot < CKeyboardView::kSlots && !bOnKey; ++nSlot) {
          const Rect& rc = CKeyboardView::Spec(nSlot).m_rc;
          bOnKey = CKeyboardView::Spec(nSlot).m_nNormal != 0 && pt.x >= rc.left && pt.x < rc.right &&
                   pt.y >= rc.top && pt.y < rc.bottom;
        }
        if (!bOnKey) n += shot.GetPixel(x0 + x, y0 + y) != picture.GetPixel(x, y);
      }
    }
    return n;
  }
  // Keys other than the letters A to Y that do not show their plain normal picture.
  static int PlainKeysChanged(const CPixelImage& shot, int nType) {
    int n = 0;
    for (int nSlot = 0; nSlot < CKeyboardView::kSlots; ++nSlot) {
      const CKeyboardView::KeySpec& spec = CKeyboardView::Spec(nSlot);
      if (spec.m_nNormal == 0 || (spec.m_arrCodes[0] >= 'A' && spec.m_arrCodes[0] <= 'Y')) continue;
      const std::optional<CPixelImage> picture = resources::LoadBitmap(spec.m_nNormal);
      if (!picture) {
        ++n;
        continue;
      }
      // Drawn stretched into the key, as the key draws it.
      CPixelImage cap(spec.m_rc.Width(), spec.m_rc.Height());
      CPainter dc(cap);
      dc.StretchBlit({0, 0, cap.Width(), cap.Height()}, *picture, {0, 0, picture->Width(), picture->Height()});
      const Point q = QKey(nType);
      n += !Shows(shot, q.x + spec.m_rc.left, q.y + spec.m_rc.top, cap);
    }
    return n;
  }
  // Every letter key but the one named shows its normal radical cap.
  int NormalCaps(const CPixelImage& shot, int nType, char chBut) const {
    int n = 0;
    for (char c = 'a'; c <= 'y'; ++c) n += c != chBut && KeyShowsCap(shot, nType, c, CRadicalKeyboard::kNormal);
    return n;
  }

  CRadicalKeyboard m_keyboard;
};

TEST_F(RadicalKeyboardProgram, TheWubiDrillShowsTheRadicalCapsInEveryLook) {
  // Lesson 1's drill starts "ggg fff": D is wrong, G right and asked again.
  OpenLessonOne(1, true);
  const std::string strScript = ClickItem(5) + "shot start.bmp\ndown 68\nchar 100\nshot wrong.bmp\nup 68\n" +
                                "down 71\nchar 103\nshot pressed.bmp\nup 71\nshot next.bmp\nquit\n";
  ASSERT_EQ(Run(strScript), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage start = ShotOrFail("start.bmp");
  EXPECT_TRUE(KeyShowsCap(start, 1, 'g', CRadicalKeyboard::kNext));
  EXPECT_EQ(NormalCaps(start, 1, 'g'), 24);
  // The other keys are plain, and so is the picture between the keys (the
  // radical one, drawn over the plain one).
  EXPECT_EQ(PlainKeysChanged(start, 1), 0);
  const CPixelImage picture = m_keyboard.Picture(CRadicalKeyboard::kPictureWidth, CRadicalKeyboard::kPictureHeight);
  EXPECT_EQ(PictureDifferences(start, 1, picture), 0);

  EXPECT_TRUE(KeyShowsCap(ShotOrFail("wrong.bmp"), 1, 'd', CRadicalKeyboard::kWrong));
  EXPECT_TRUE(KeyShowsCap(ShotOrFail("pressed.bmp"), 1, 'g', CRadicalKeyboard::kPressed));
  const CPixelImage next = ShotOrFail("next.bmp");
  EXPECT_TRUE(KeyShowsCap(next, 1, 'g', CRadicalKeyboard::kNext));
  EXPECT_EQ(NormalCaps(next, 1, 'g'), 24);
}

TEST_F(RadicalKeyboardProgram, WubiGuidedPracticeMarksTheExpectedRadicalCapAfterAWrongKey) {
  OpenLessonOne(2, true);
  ASSERT_EQ(Run(ClickItem(5) + "shot start.bmp\nkey Z\nshot wrong.bmp\nquit\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage start = ShotOrFail("start.bmp");
  EXPECT_EQ(NormalCaps(start, 2, '\0'), 25);
  const CPixelImage wrong = ShotOrFail("wrong.bmp");
  EXPECT_EQ(NormalCaps(wrong, 2, '\0'), 24);
  int nNext = 0;
  for (char c = 'a'; c <= 'y'; ++c) nNext += KeyShowsCap(wrong, 2, c, CRadicalKeyboard::kNext);
  EXPECT_EQ(nNext, 1);
}

TEST_F(RadicalKeyboardProgram, TheEnglishDrillAndGuidedPracticeKeepThePlainKeyboard) {
  for (int nType : {1, 2}) {
    OpenLessonOne(nType, false);
    ASSERT_EQ(Run("shot start.bmp\nquit\n"), 0);
    const CPixelImage start = ShotOrFail("start.bmp");
    // Lesson 1 starts with a: in the drill its key is marked at once.
    for (char c = 'a'; c <= 'y'; ++c) {
      const CKeyboardView::KeySpec& spec = LetterSpec(c);
      const int nId = nType == 1 && c == 'a' ? spec.m_nNext : spec.m_nNormal;
      EXPECT_TRUE(KeyShowsPlain(start, nType, c, nId)) << "type " << nType << " key " << c;
    }
    // Every other key and the picture between the keys are the plain ones.
    EXPECT_EQ(PlainKeysChanged(start, nType), 0) << "type " << nType;
    const std::optional<CPixelImage> plain = resources::LoadBitmap(CKeyboardView::kBackground);
    ASSERT_TRUE(plain);
    EXPECT_EQ(PictureDifferences(start, nType, *plain), 0) << "type " << nType;
  }
}

class RadicalChartProgram : public RadicalKeyboardProgram {
 protected:
  // The knowledge page takes (10, 65, 1019, 763) of the screen; the chart
  // fills the width of the text's place and is centred in its height.
  static constexpr Rect kChart{50, 65 + 198, 50 + 929, 65 + 198 + 301};
  static constexpr Point kButton{900, 65 + 698 - 23};

  bool ChartShown(const CPixelImage& shot) const { return Shows(shot, kChart.left, kChart.top, m_chart); }
  void SetUp() override {
    RadicalKeyboardProgram::SetUp();
    m_chart = m_keyboard.Picture(kChart.Width(), kChart.Height());
  }

  CPixelImage m_chart;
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
