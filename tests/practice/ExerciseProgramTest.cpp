// The Wubi typing line and the falling-words game in the whole program, run
// headless through its script driver on the built content: Wubi lesson 7's
// sentence practice typed right and wrong until the clock ends it, and
// English lesson 1's game played to the end of its text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/ContentKey.h"
#include "engines/CGameEngine.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr Color kRight = Rgb(0x00, 0xFF, 0x00);
constexpr Color kWrong = Rgb(0xFF, 0x9B, 0x7D);
constexpr Color kUntyped = Rgb(0xC8, 0xFF, 0xFF);
constexpr Color kGameBackground = Rgb(0x67, 0x53, 0x96);
constexpr Color kStatusText = Rgb(0x00, 0xFF, 0xFA);
constexpr Color kTypedPart = Rgb(0xFF, 0x96, 0x64);

// The built content, read the way the program reads it.
std::string BuiltContent(const std::string& strWinPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(strWinPath);
}

class ExerciseProgram : public CProgramRun {};

// Pixels of rc whose colour is c blended over the line's background more
// closely than any other ink of the line (glyph edges are smoothed).
int CountInk(const CPixelImage& img, const Rect& rc, Color c) {
  constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
  const Color arrInks[] = {kUntyped, kRight, kWrong, Rgb(0xEB, 0xD7, 0x9B)};
  auto Residual = [&](Color p, Color ink) {
    // The best blend a * ink + (1 - a) * background for p, and how far off it is.
    double d[3] = {double(RedOf(ink) - RedOf(kBackground)), double(GreenOf(ink) - GreenOf(kBackground)),
                   double(BlueOf(ink) - BlueOf(kBackground))};
    double q[3] = {double(RedOf(p) - RedOf(kBackground)), double(GreenOf(p) - GreenOf(kBackground)),
                   double(BlueOf(p) - BlueOf(kBackground))};
    const double a = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double r = 0;
    for (int i = 0; i < 3; ++i) r += (q[i] - a * d[i]) * (q[i] - a * d[i]);
    return a < 0.5 ? 1e18 : r;
  };
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      const Color p = img.GetPixel(x, y);
      Color best = kBackground;
      double dBest = 1e17;
      for (Color ink : arrInks) {
        const double r = Residual(p, ink);
        if (r < dBest) {
          dBest = r;
          best = ink;
        }
      }
      n += best == c;
    }
  }
  return n;
}

// The codes of the first n practised characters of a Wubi text.
std::vector<std::string> FirstCodes(const std::string& strText, const CWubiCodeTable& table, int n) {
  std::vector<std::string> arrCodes;
  std::size_t nAt = 0;
  std::size_t nFrom = 0;
  while (static_cast<int>(arrCodes.size()) < n &&
         CWubiTypingEngine::NextCodedChar(strText, nFrom, table, arrCodes, nAt)) {
    nFrom = nAt + 2;
  }
  return arrCodes;
}

TEST_F(ExerciseProgram, WubiLessonSevenSentencePracticeColoursCountsAndStoresItsResults) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 7;
    r.m_nExercise = 3;
    r.m_nPracticeMinutes = 1;
  });
  const CWubiCodeTable table(BuiltContent(".\\wb\\wb.kxt"));
  const std::vector<std::string> arrCodes = FirstCodes(BuiltContent(".\\wb\\Wb73.kxt"), table, 10);
  ASSERT_EQ(arrCodes.size(), 10u);
  // Eight characters right, the ninth wrong and taken back, typed wrong again.
  std::string strKeys;
  for (int n = 0; n < 8; ++n) strKeys += arrCodes[static_cast<std::size_t>(n)];
  const std::string strWrong(arrCodes[8].size(), arrCodes[8][0] == 'z' ? 'y' : 'z');
  ASSERT_NE(strWrong, arrCodes[8]);
  std::string strScript = "click 675 45\nwait 600\nshot start.bmp\ntype " + strKeys + strWrong + "\n";
  strScript += "key BACK\nshot back.bmp\ntype " + strWrong + "\nshot typed.bmp\nwait 61000\nshot box.bmp\n";
  ASSERT_EQ(Run(strScript), 0);

  // The page lies at (10, 65) of the screen and the line at (40, 20) of the
  // page: cells are 30 wide from (70, 125); the hint sits at (50, 85).
  auto Cell = [](int n) { return Rect{70 + 30 * n, 125, 100 + 30 * n, 155}; };
  const Rect rcHint{50, 85, 130, 115};
  std::optional<CPixelImage> start = Shot("start.bmp");
  std::optional<CPixelImage> back = Shot("back.bmp");
  std::optional<CPixelImage> typed = Shot("typed.bmp");
  std::optional<CPixelImage> box = Shot("box.bmp");
  ASSERT_TRUE(start && back && typed && box);
  EXPECT_GT(CountInk(*start, Cell(0), kUntyped), 10);
  EXPECT_GT(CountInk(*start, rcHint, kUntyped), 5);
  for (int n = 0; n < 8; ++n) {
    EXPECT_GT(CountInk(*typed, Cell(n), kRight), 5) << n;
    EXPECT_EQ(CountInk(*typed, Cell(n), kUntyped), 0) << n;
  }
  EXPECT_GT(CountInk(*typed, Cell(8), kWrong), 5);
  EXPECT_EQ(CountInk(*back, Cell(8), kWrong), 0);
  EXPECT_GT(CountInk(*back, Cell(8), kUntyped), 5);
  EXPECT_GT(CountInk(*typed, Cell(9), kUntyped), 5);
  // The finished box covers the middle of the screen.
  EXPECT_NE(box->GetPixel(512, 384), typed->GetPixel(512, 384));

  // Row 7: speed, accuracy (8 of 9) and one Backspace; the next exercise follows.
  const CUserSettings record = ReadRecord("Li.kxwb");
  EXPECT_GT(record.m_nResult[60 + 2], 0);
  EXPECT_EQ(record.m_nResult[60 + 3], 88);
  EXPECT_EQ(record.m_nResult[60 + 4], 1);
  EXPECT_TRUE(Trace("msgbox").empty());
  // The wrong letter sounded twice (typed, then typed again).
  int n388 = 0;
  for (const std::string& str : Trace("sound")) n388 += str == "388";
  EXPECT_GE(n388, 2);
}

TEST_F(ExerciseProgram, EnglishLessonOneGamePlayedToTheEndOfItsTextStoresScoreAndLevel) {
  WriteRecord("Li.kxen", [](CUserSettings& r) {
    r.m_nPageType = 2;
    r.m_nLesson = 1;
    r.m_nExercise = 5;
  });
  // The words as the game takes them, and the score they make typed without a miss.
  CGameEngine model;
  model.SetCharWidths([](unsigned char) { return 10; });
  model.SetClientSize(450, 471);
  model.SetText(BuiltContent(".\\Class\\Class15.kxt"));
  std::vector<std::string> arrWords;
  while (!model.IsOver()) {
    arrWords.push_back(model.GetWord());
    for (char c : arrWords.back()) model.TypeKey(static_cast<unsigned char>(c));
  }
  ASSERT_GT(arrWords.size(), 20u);
  std::string strRest;
  for (std::size_t n = 1; n < arrWords.size(); ++n) strRest += arrWords[n];

  const std::string strScript = "shot open.bmp\ntype " + arrWords[0] + arrWords[1].substr(0, 1) +
                                "\nshot typing.bmp\ntype " + strRest.substr(1) + "\nwait 600\nshot box.bmp\n";
  ASSERT_EQ(Run(strScript), 0);

  // The game window lies at (199, 133, 649, 604) of the page, which lies at
  // (10, 65) of the screen; its falling column starts 240 to the right.
  std::optional<CPixelImage> open = Shot("open.bmp");
  std::optional<CPixelImage> typing = Shot("typing.bmp");
  std::optional<CPixelImage> box = Shot("box.bmp");
  ASSERT_TRUE(open && typing && box);
  const Rect rcStrip{209, 198, 659, 248};
  const Rect rcBlock{449, 258, 649, 298};
  EXPECT_GT(CountColour(*open, rcStrip, kStatusText), 50);
  EXPECT_EQ(open->GetPixel(310, 515), kGameBackground);
  EXPECT_EQ(CountColour(*open, rcBlock, kGameBackground), 0);
  EXPECT_EQ(CountColour(*open, rcBlock, kTypedPart), 0);
  EXPECT_GT(CountColour(*typing, rcBlock, kTypedPart), 5);
  EXPECT_NE(box->GetPixel(512, 384), typing->GetPixel(512, 384));

  const CUserSettings record = ReadRecord("Li.kxen");
  EXPECT_EQ(record.m_nResult[8], static_cast<std::int32_t>(model.GetScore()));
  EXPECT_EQ(record.m_nResult[9], model.GetLevel());
  EXPECT_TRUE(Trace("msgbox").empty());
}

}  // namespace
