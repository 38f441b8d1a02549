// The letters typed so far of the current character beside the Wubi code
// hint, in the whole program run headless on the built content: they appear
// as a code is typed, go when the character is complete or taken back, and
// the test exercise shows none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"

namespace {

std::string BuiltContent(const std::string& strWinPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(strWinPath);
}

// The codes of the practised characters of a Wubi text, in order.
std::vector<std::string> Codes(const std::string& strWinPath, int n) {
  const CWubiCodeTable table(BuiltContent(".\\wb\\wb.kxt"));
  const std::string strText = BuiltContent(strWinPath);
  std::vector<std::string> arrCodes;
  std::size_t nAt = 0;
  std::size_t nFrom = 0;
  while (static_cast<int>(arrCodes.size()) < n &&
         CWubiTypingEngine::NextCodedChar(strText, nFrom, table, arrCodes, nAt)) {
    nFrom = nAt + 2;
  }
  return arrCodes;
}

// A letter no code of these has at position n.
char WrongFor(const std::string& strCode, std::size_t n) { return strCode[n] == 'z' ? 'y' : 'z'; }

class TypedLettersProgram : public CProgramRun {
 protected:
  // The page lies at (10, 65) of the screen and the line at (40, 20) of the
  // page; with the typing font of 30 the hint takes (0, 0, 120, 30) of the
  // line and the field the 120 pixels from 135.
  static constexpr Rect kField{50 + 135, 85, 50 + 255, 115};
  static constexpr Rect kHint{50, 85, 50 + 120, 115};

  // Inked pixels of the field whose hue is the in-progress colour
  // (EB D7 9B) or the wrong colour (FF 9B 7D), told apart by how far green
  // rose over the background against red.
  struct Ink {
    int m_nProgress = 0;
    int m_nWrong = 0;
    int m_nOther = 0;
  };
  static Ink FieldInk(const CPixelImage& shot) {
    Ink ink;
    for (int y = kField.top; y < kField.bottom; ++y) {
      for (int x = kField.left; x < kField.right; ++x) {
        const Color p = shot.GetPixel(x, y);
        if (p == kPageBackground) continue;
        const int nRed = RedOf(p) - 0x53;
        const int nGreen = GreenOf(p) - 0x53;
        if (nRed < 0x40) {
          ++ink.m_nOther;
        } else if (nGreen * 100 > 65 * nRed) {
          ++ink.m_nProgress;
        } else {
          ++ink.m_nWrong;
        }
      }
    }
    return ink;
  }

  void OpenWubiExercise(int nLesson, int nExercise) {
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
    WriteRecord("Li.kxwb", [&](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = nLesson;
      r.m_nExercise = nExercise;
    });
  }
};

TEST_F(TypedLettersProgram, AppearAsACodeIsTypedAndGoWhenTheCharacterIsCompleteOrTakenBack) {
  // Lesson 12's skill practice: three-letter codes.
  OpenWubiExercise(12, 4);
  const std::vector<std::string> arrCodes = Codes(".\\wb\\Wb124.kxt", 3);
  ASSERT_EQ(arrCodes.size(), 3u);
  for (const std::string& strCode : arrCodes) ASSERT_GE(strCode.size(), 2u) << strCode;
  const std::string& a = arrCodes[0];
  const std::string& b = arrCodes[1];
  std::string strScript = ClickItem(5) + "shot empty.bmp\n";
  strScript += "type " + a.substr(0, 1) + "\nshot first.bmp\n";
  strScript += "type " + std::string(1, WrongFor(a, 1)) + "\nshot wrong.bmp\n";
  strScript += "type " + a.substr(2) + "\nshot complete.bmp\n";
  strScript += "type " + b.substr(0, 1) + "\nshot next.bmp\n";
  strScript += "key BACK\nshot back.bmp\nquit\n";
  ASSERT_EQ(Run(strScript), 0);

  const CPixelImage empty = ShotOrFail("empty.bmp");
  const CPixelImage first = ShotOrFail("first.bmp");
  const CPixelImage wrong = ShotOrFail("wrong.bmp");
  const CPixelImage complete = ShotOrFail("complete.bmp");
  const CPixelImage next = ShotOrFail("next.bmp");
  const CPixelImage back = ShotOrFail("back.bmp");
  // The hint is there all along; the field only while a code is half typed.
  EXPECT_GT(CountNot(empty, kHint), 20);
  EXPECT_EQ(CountNot(empty, kField), 0);

  const Ink inkFirst = FieldInk(first);
  EXPECT_GT(inkFirst.m_nProgress, 10);
  EXPECT_EQ(inkFirst.m_nWrong, 0);
  const Ink inkWrong = FieldInk(wrong);
  EXPECT_GT(inkWrong.m_nWrong, 10);
  // The first letter stays as it was beside the wrong one.
  EXPECT_EQ(inkWrong.m_nProgress, inkFirst.m_nProgress);

  EXPECT_EQ(CountNot(complete, kField), 0);
  EXPECT_GT(FieldInk(next).m_nProgress, 10);
  EXPECT_EQ(CountNot(back, kField), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(TypedLettersProgram, ShowInGuidedSentenceAndArticlePractice) {
  struct Case {
    const char* m_szName;
    int m_nPageType;
    int m_nExercise;
    const char* m_pszFile;
  } cases[] = {
      {"guided practice", 2, 2, ".\\wb\\Wb122.kxt"},
      {"sentence practice", 2, 3, ".\\wb\\Wb123.kxt"},
      {"article practice", 6, 0, ".\\wb\\Text0.kxt"},
  };
  for (const Case& c : cases) {
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
    WriteRecord("Li.kxwb", [&](CUserSettings& r) {
      r.m_nPageType = c.m_nPageType;
      r.m_nLesson = 12;
      r.m_nExercise = c.m_nExercise;
    });
    // Right up to the first code of two letters or more, then its first letter.
    const std::vector<std::string> arrCodes = Codes(c.m_pszFile, 10);
    std::string strKeys;
    std::size_t n = 0;
    while (n < arrCodes.size() && arrCodes[n].size() < 2) strKeys += arrCodes[n++];
    ASSERT_LT(n, arrCodes.size()) << c.m_szName;
    strKeys += arrCodes[n][0];
    ASSERT_EQ(Run(ClickItem(5) + "type " + strKeys + "\nshot typed.bmp\nquit\n"), 0) << c.m_szName;
    const Ink ink = FieldInk(ShotOrFail("typed.bmp"));
    EXPECT_GT(ink.m_nProgress, 10) << c.m_szName;
    EXPECT_EQ(ink.m_nWrong, 0) << c.m_szName;
  }
}

TEST_F(TypedLettersProgram, TheTestExerciseShowsNone) {
  OpenWubiExercise(12, 5);
  const std::vector<std::string> arrCodes = Codes(".\\wb\\Wb125.kxt", 1);
  ASSERT_EQ(arrCodes.size(), 1u);
  ASSERT_GE(arrCodes[0].size(), 2u);
  const std::string strScript = ClickItem(5) + "type " + arrCodes[0].substr(0, 1) +
                                std::string(1, WrongFor(arrCodes[0], 1)) + "\nshot test.bmp\nquit\n";
  ASSERT_EQ(Run(strScript), 0);
  const CPixelImage test = ShotOrFail("test.bmp");
  EXPECT_EQ(CountNot(test, kHint), 0);
  EXPECT_EQ(CountNot(test, kField), 0);
}

}  // namespace
