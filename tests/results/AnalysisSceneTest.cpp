// The analysis page's drawing on its own, from figures given directly: the
// heat map's tints (red for many errors, green for none, untouched for keys
// never typed), the texts of the key list and the mistake book, the finger
// sums, the progress chart's dots, the sentence without history, and both
// courses fitting the pages of 800 x 600 and 1024 x 768 screens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engines/CWubiCodeTable.h"
#include "engines/KeyboardFacts.h"
#include "learner/CLearnerHistory.h"
#include "learner/CWubiDictionary.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CImageCodec.h"
#include "results/AnalysisStyle.h"
#include "results/AnalysisText.h"
#include "results/CAnalysisLayout.h"
#include "results/CAnalysisScene.h"
#include "results/CBarPanel.h"
#include "results/CKeyHeatMap.h"
#include "results/CProgressChart.h"
#include "shell/CDibImage.h"

namespace {

// Both pages take 15 off the screen's width and 70 off its height: 800 - 15 = 785 and 600 - 70 =
// 530, and likewise 1009 and 698 from 1024 x 768. A part that must fit is tried against both.
constexpr Size kSmallPage{785, 530};   // an 800 x 600 screen
constexpr Size kLargePage{1009, 698};  // 1024 x 768

// The time is the total over all presses, not the time of one, so the list's figure is nMs /
// nPresses. With chInstead left at 0 no key was typed in place of this one, and the line for the
// key ends after its time.
CKeyStat Key(char ch, std::int64_t nPresses, std::int64_t nErrors, std::int64_t nMs, char chInstead = 0) {
  CKeyStat stat;
  stat.m_chKey = ch;
  stat.m_nPresses = nPresses;
  stat.m_nErrors = nErrors;
  stat.m_nTotalMs = nMs;
  stat.m_chTypedInstead = chInstead;
  return stat;
}

CHistoryRow Exercise(int nSpeed, int nAccuracy) {
  CHistoryRow row;
  row.m_nSpeed = nSpeed;
  row.m_nAccuracy = nAccuracy;
  return row;
}

CCharStat Char(const char* pszUtf8, std::int64_t nAttempts, std::int64_t nErrors) {
  CCharStat stat;
  stat.m_strChar = gbk::Text(pszUtf8);
  stat.m_nAttempts = nAttempts;
  stat.m_nErrors = nErrors;
  return stat;
}

// Consecutive day numbers from 20000 on, with minutes running 0, 7, 14 and round again, so every
// third day has no practice. A count of 0 gives an empty list.
std::vector<CDayMinutes> Days(int nCount) {
  std::vector<CDayMinutes> arr;
  for (int i = 0; i < nCount; ++i) arr.push_back({20000 + i, i % 3 * 7});
  return arr;
}

// An English learner who types E badly (R in its place) and A well.
CAnalysisData EnglishData() {
  CAnalysisData data;
  data.Set({Key('e', 40, 24, 16000, 'r'), Key('s', 20, 2, 5000, 'd'), Key('a', 30, 0, 6000), Key(' ', 40, 0, 4000)}, {},
           {Exercise(40, 96), Exercise(55, 75)}, Days(14));
  return data;
}

// Paints the scene over the whole image with its corner at 0, 0, so rectangles from a layout of
// the same size can be used on the result directly. The picture is also written to /tmp when
// DACTYRA_KEEP_SHOTS is set, whatever its value, which is why each caller passes a distinct name.
CPixelImage Render(const CAnalysisScene& scene, Size page, const std::string& strShot) {
  CPixelImage img(page.cx, page.cy, 0);
  CPainter dc(img);
  scene.Paint(dc, {0, 0, page.cx, page.cy});
  if (std::getenv("DACTYRA_KEEP_SHOTS") != nullptr) imagecodec::SaveImageFile(img, "/tmp/" + strShot + ".png");
  return img;
}

struct Average {
  double m_dRed = 0, m_dGreen = 0, m_dBlue = 0;
};

// Each pixel adds its share, value / n, so the sums end as means from 0 to 255. Averaging lets a
// key's tint be judged despite its lettering. An empty rectangle skips the loops and gives zeros.
Average AverageIn(const CPixelImage& img, const Rect& rc) {
  Average a;
  const double n = static_cast<double>(rc.Width()) * rc.Height();
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) {
      const Color c = img.GetPixel(x, y);
      a.m_dRed += RedOf(c) / n;
      a.m_dGreen += GreenOf(c) / n;
      a.m_dBlue += BlueOf(c) / n;
    }
  }
  return a;
}

int CountColour(const CPixelImage& img, const Rect& rc, Color c) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) == c;
  return n;
}

// Right and bottom are exclusive, so touching rectangles share no pixels and an empty or reversed
// one counts 0. Against the background colour, the result is the amount of drawing inside rc.
int CountNot(const CPixelImage& img, const Rect& rc, Color c) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) != c;
  return n;
}

TEST(AnalysisText, KeyListAndMistakeBookLines) {
  EXPECT_EQ(gbk::ToUtf8(analysistext::WorstKeyLine(Key('e', 25, 3, 8000, 'r'))), "E 12% · 25次 · 320毫秒 · 常打成 R");
  EXPECT_EQ(gbk::ToUtf8(analysistext::WorstKeyLine(Key(' ', 4, 1, 1000, ';'))), "空格 25% · 4次 · 250毫秒 · 常打成 ;");
  EXPECT_EQ(gbk::ToUtf8(analysistext::WorstKeyLine(Key(',', 3, 0, 900))), ", 0% · 3次 · 300毫秒");
  EXPECT_EQ(gbk::ToUtf8(analysistext::WorstKeyLine(Key('\r', 3, 3, 0, ' '))), "回车 100% · 3次 · 0毫秒 · 常打成 空格");
  EXPECT_EQ(gbk::ToUtf8(analysistext::WorstKeyLine(Key('e', 320, 38, 1, 'r'), false)), "E 12% · 320次 · 常打成 R");
  EXPECT_EQ(gbk::ToUtf8(analysistext::CodeCell("x", "xcag")), "X · 全码 XCAG");
  EXPECT_EQ(analysistext::CodeCell("xcag", "xcag"), "XCAG");
  EXPECT_EQ(analysistext::CodeCell("xca", ""), "XCA");
  // 2026-01-05 is day 20458; the turn of a year and a leap day.
  EXPECT_EQ(analysistext::MonthDay(20458), "1/5");
  EXPECT_EQ(analysistext::MonthDay(20453), "12/31");
  EXPECT_EQ(analysistext::MonthDay(19782), "2/29");
}

TEST(AnalysisData, FingersSumTheirKeysAndWorstKeysSkipFlawlessOnes) {
  const CAnalysisData data = EnglishData();
  // E is the left middle finger, S the left ring, A the left little, Space the right thumb.
  EXPECT_EQ(data.Fingers()[2].m_nPresses, 40);
  EXPECT_DOUBLE_EQ(data.Fingers()[2].ErrorRate(), 0.6);
  EXPECT_DOUBLE_EQ(data.Fingers()[1].ErrorRate(), 0.1);
  EXPECT_EQ(data.Fingers()[0].m_nPresses, 30);
  EXPECT_EQ(data.Fingers()[5].m_nPresses, 40);
  EXPECT_EQ(data.Fingers()[4].m_nPresses, 0) << "no key belongs to the left thumb";
  const std::vector<CKeyStat> arrWorst = data.WorstKeys(5);
  ASSERT_EQ(arrWorst.size(), 2u);
  EXPECT_EQ(arrWorst[0].m_chKey, 'e');
  EXPECT_EQ(data.WorstKeys(1).size(), 1u);
  // Only mistyped characters go into the mistake book.
  CAnalysisData wubi;
  wubi.Set({}, {Char("经", 5, 2), Char("的", 9, 0)}, {Exercise(10, 80)}, {});
  ASSERT_EQ(wubi.Mistakes().size(), 1u);
  EXPECT_EQ(gbk::ToUtf8(wubi.Mistakes()[0].m_strChar), "经");
}

TEST(KeyHeatMap, ColoursRunFromGreenThroughYellowToRed) {
  // The three samples are the ends and the middle of the scale. The middle must be strong in both
  // red and green, which is yellow; the margins leave room to adjust the exact shades.
  const Color none = CKeyHeatMap::HeatColour(0);
  const Color half = CKeyHeatMap::HeatColour(CKeyHeatMap::kRedRate / 2);
  const Color full = CKeyHeatMap::HeatColour(CKeyHeatMap::kRedRate);
  EXPECT_GT(GreenOf(none), RedOf(none) + 100);
  EXPECT_GT(RedOf(half), 200);
  EXPECT_GT(GreenOf(half), 180);
  EXPECT_GT(RedOf(full), GreenOf(full) + 150);
  EXPECT_EQ(CKeyHeatMap::HeatColour(0.9), full) << "worse than the red rate stays red";
  EXPECT_EQ(CKeyHeatMap::KeyRect('e'), CKeyHeatMap::KeyRect('E'));
  // Characters of one physical key share its rectangle, whether they are letter cases or the
  // shifted sign of a digit.
  EXPECT_EQ(CKeyHeatMap::KeyRect('!'), CKeyHeatMap::KeyRect('1'));
  EXPECT_EQ(CKeyHeatMap::KeyRect(' ').Width(), 194);
  // A character without a key yields an empty rectangle rather than some other key's place.
  EXPECT_TRUE(CKeyHeatMap::KeyRect('\x01').IsEmpty());
}

TEST(KeyHeatMap, TypedKeysAreTintedAndTheOthersKeepThePicture) {
  CPixelImage picture;
  ASSERT_TRUE(CDibImage().LoadResourceBitmap(keyboardfacts::kPicture, picture));
  CKeyHeatMap map;
  // '!' and '1' share one key: 1 error in 10 presses overall.
  ASSERT_TRUE(map.Build({Key('e', 20, 12, 0), Key('a', 20, 0, 0), Key('!', 10, 1, 0), Key('1', 10, 0, 0)}));
  CPixelImage img(picture.Width(), picture.Height(), 0);
  CPainter dc(img);
  map.Paint(dc, {0, 0});
  const Average e = AverageIn(img, CKeyHeatMap::KeyRect('e'));
  const Average a = AverageIn(img, CKeyHeatMap::KeyRect('a'));
  EXPECT_GT(e.m_dRed, e.m_dGreen + 60) << "E: many errors";
  EXPECT_GT(a.m_dGreen, a.m_dRed + 40) << "A: none";
  CKeyHeatMap single;
  ASSERT_TRUE(single.Build({Key('1', 20, 1, 0)}));
  CPixelImage imgSingle(picture.Width(), picture.Height(), 0);
  CPainter dcSingle(imgSingle);
  single.Paint(dcSingle, {0, 0});
  const Rect rcOne = CKeyHeatMap::KeyRect('1');
  for (int y = rcOne.top; y < rcOne.bottom; ++y)
    for (int x = rcOne.left; x < rcOne.right; ++x)
      ASSERT_EQ(img.GetPixel(x, y), imgSingle.GetPixel(x, y)) << "the rate of both characters together";
  for (char ch : {'w', 'r', ' ', ';'}) {
    const Rect rc = CKeyHeatMap::KeyRect(ch);
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) ASSERT_EQ(img.GetPixel(x, y), picture.GetPixel(x, y)) << ch;
  }
}

// L typed twice with one error is no worse than K typed 181 times with 7:
// it stands below K, grey, and so do its key and a finger with few presses.
TEST(AnalysisScene, AKeyWithTwoPressesIsNotRed) {
  CAnalysisData data;
  data.Set({Key('l', 2, 1, 600, 'k'), Key('k', 181, 7, 36000, 'j'), Key('j', 200, 2, 40000)}, {}, {Exercise(40, 96)},
           Days(14));
  const std::vector<CKeyStat> arrWorst = data.WorstKeys(5);
  ASSERT_EQ(arrWorst.size(), 3u);
  EXPECT_EQ(arrWorst[0].m_chKey, 'k');
  EXPECT_EQ(arrWorst[1].m_chKey, 'j');
  EXPECT_EQ(arrWorst[2].m_chKey, 'l');
  EXPECT_EQ(data.WorstKeys(1)[0].m_chKey, 'k');
  CAnalysisScene scene(1, nullptr, nullptr);
  scene.SetData(data);
  for (Size page : {kSmallPage, kLargePage}) {
    const CPixelImage img = Render(scene, page, "analysis-few-" + std::to_string(page.cx));
    const CAnalysisLayout layout(page.cx, page.cy, true);
    const Point ptK = CAnalysisScene::WorstKeyAt(layout.m_rcKeyList, 0);
    const Point ptL = CAnalysisScene::WorstKeyAt(layout.m_rcKeyList, 2);
    // The swatches left of the lines: K tinted by its rate, L grey.
    EXPECT_EQ(img.GetPixel(layout.m_rcKeyList.left + 4, ptK.y + 5), CKeyHeatMap::HeatColour(7.0 / 181));
    EXPECT_EQ(img.GetPixel(layout.m_rcKeyList.left + 4, ptL.y + 5), analysisstyle::kTooFew);
    const Rect rcMapL = CKeyHeatMap::KeyRect('l').Offset(layout.m_ptHeatMap.x, layout.m_ptHeatMap.y);
    const Average l = AverageIn(img, rcMapL);
    EXPECT_LT(l.m_dRed, l.m_dGreen + 20) << "L on the keyboard";
    EXPECT_LT(std::abs(l.m_dRed - l.m_dBlue), 40) << "grey";
    // The right ring finger types L alone: its bar is grey, whatever its rate.
    const Rect rcPlot = CBarPanel::PlotRect(layout.m_rcFingers, true);
    const int nSlot = rcPlot.Width() / CAnalysisData::kFingers;
    const int xRing = rcPlot.left + nSlot * 8 + nSlot / 2;
    EXPECT_EQ(img.GetPixel(xRing, rcPlot.bottom - 2), analysisstyle::kTooFew);
    const int xMiddle = rcPlot.left + nSlot * 7 + nSlot / 2;
    EXPECT_EQ(img.GetPixel(xMiddle, rcPlot.bottom - 2), CKeyHeatMap::HeatColour(7.0 / 181));
  }
}

TEST(AnalysisScene, TheHeatMapsLegendNamesBothEndsOfItsTints) {
  // "错得少", five tints, "多", then the grey of too few presses.
  CAnalysisScene scene(1, nullptr, nullptr);
  scene.SetData(EnglishData());
  CFontEngine& fonts = CFontEngine::Instance();
  for (Size page : {kSmallPage, kLargePage}) {
    const CPixelImage img = Render(scene, page, "analysis-legend-" + std::to_string(page.cx));
    const Point pt = CAnalysisLayout(page.cx, page.cy, true).m_ptLegend;
    const int xTints = pt.x + fonts.TextWidth(analysisstyle::SmallFont(), gbk::Text(u8"错得少")) + 4;
    const int xMany = xTints + 5 * (12 + 2);
    const int nMany = fonts.TextWidth(analysisstyle::SmallFont(), gbk::Text(u8"多"));
    EXPECT_GT(CountColour(img, {xTints - 20, pt.y, xTints, pt.y + 12}, analysisstyle::kText), 10) << page.cx;
    EXPECT_GT(CountColour(img, {xMany, pt.y, xMany + 2 + nMany, pt.y + 12}, analysisstyle::kText), 10) << page.cx;
  }
}

TEST(AnalysisScene, WithoutHistoryOnlyASentenceShows) {
  for (int nCourse : {0, 1}) {
    // Course 1 is the English one and 0 the Wubi one, as the layout's last argument below shows.
    // Neither the code table nor the dictionary is needed here, so both are null.
    CAnalysisScene scene(nCourse, nullptr, nullptr);
    CAnalysisData data;
    data.Set({}, {}, {}, {});
    scene.SetData(data);
    const CPixelImage img = Render(scene, kSmallPage, "analysis-empty-" + std::to_string(nCourse));
    const CAnalysisLayout layout(kSmallPage.cx, kSmallPage.cy, nCourse == 1);
    EXPECT_GT(CountNot(img, layout.m_rcMessage, analysisstyle::kBackground), 200) << "the sentence";
    // Nothing where the heat map and the charts would be.
    const Rect rcBelow{6, layout.m_rcMessage.bottom, kSmallPage.cx - 6, kSmallPage.cy - 6};
    EXPECT_EQ(CountNot(img, rcBelow, analysisstyle::kBackground), 0) << nCourse;
    // The strip from the heat map's top down to the message, which the rectangle below the message
    // doesn't cover.
    EXPECT_EQ(CountNot(img, {6, layout.m_ptHeatMap.y, kSmallPage.cx - 6, layout.m_rcMessage.top},
                       analysisstyle::kBackground),
              0);
  }
}

TEST(AnalysisScene, AHistoryThatCannotBeKeptIsSaidSoInsteadOfEmptyCharts) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("dactyra-analysis-unkept-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "progress.db", std::ios::binary) << std::string(4096, '\x5A');
  CLearnerHistory history;
  std::string strMessage;
  EXPECT_FALSE(history.Open((dir / "progress.db").string(), "Li", 20458, &strMessage));
  CAnalysisData unkept;
  unkept.Load(history, 1, 20458);
  EXPECT_FALSE(unkept.IsKept());
  EXPECT_FALSE(unkept.HasHistory());
  CAnalysisData empty;
  empty.Set({}, {}, {}, {});
  EXPECT_TRUE(empty.IsKept());
  CAnalysisScene sceneUnkept(1, nullptr, nullptr);
  sceneUnkept.SetData(unkept);
  CAnalysisScene sceneEmpty(1, nullptr, nullptr);
  sceneEmpty.SetData(empty);
  const CPixelImage imgUnkept = Render(sceneUnkept, kSmallPage, "analysis-unkept");
  const CPixelImage imgEmpty = Render(sceneEmpty, kSmallPage, "analysis-empty");
  const CAnalysisLayout layout(kSmallPage.cx, kSmallPage.cy, true);
  EXPECT_GT(CountNot(imgUnkept, layout.m_rcMessage, analysisstyle::kBackground), 200);
  int nDifferent = 0;
  for (int y = layout.m_rcMessage.top; y < layout.m_rcMessage.bottom; ++y)
    for (int x = layout.m_rcMessage.left; x < layout.m_rcMessage.right; ++x)
      nDifferent += imgUnkept.GetPixel(x, y) != imgEmpty.GetPixel(x, y);
  EXPECT_GT(nDifferent, 200) << "its own sentence";
  std::filesystem::remove_all(dir);
}

// The dots of a line: solid squares of the dot's side in its colour.
std::vector<Point> Dots(const CPixelImage& img, const Rect& rc, Color c) {
  std::vector<Point> arr;
  // A window of n x n pixels slides over rc and reports its centre when all of it has the colour.
  // A solid square one pixel larger would be found four times, so an exact count also proves the
  // size. Rows are scanned from the top, then left to right, which fixes the order of the result.
  const int n = analysisstyle::kDot;
  for (int y = rc.top; y + n <= rc.bottom; ++y) {
    for (int x = rc.left; x + n <= rc.right; ++x) {
      bool bSolid = true;
      for (int dy = 0; dy < n && bSolid; ++dy)
        for (int dx = 0; dx < n && bSolid; ++dx) bSolid = img.GetPixel(x + dx, y + dy) == c;
      if (bSolid) arr.push_back({x + n / 2, y + n / 2});
    }
  }
  return arr;
}

TEST(AnalysisScene, TheProgressChartHasADotPerExerciseWhereItsFiguresAre) {
  CAnalysisScene scene(1, nullptr, nullptr);
  scene.SetData(EnglishData());
  for (Size page : {kSmallPage, kLargePage}) {
    const CPixelImage img = Render(scene, page, "analysis-english-" + std::to_string(page.cx));
    const CAnalysisLayout layout(page.cx, page.cy, true);
    // The negative deflation widens the plot by 4 on each side, so a dot centred on its edge is
    // still found whole.
    const Rect rcPlot = CProgressChart::PlotRect(layout.m_rcProgress).Deflate(-4);
    const std::vector<CHistoryRow>& arr = scene.GetData().History();
    // Found top down: the faster second exercise first.
    EXPECT_EQ(Dots(img, rcPlot, analysisstyle::kSpeed),
              (std::vector<Point>{CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 1),
                                  CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 0)}));
    // A dot partly painted over by the other line would not be solid and would be missing here, so
    // two found means that both are fully visible.
    EXPECT_EQ(Dots(img, rcPlot, analysisstyle::kAccuracy).size(), 2u);
    // The faster second exercise stands higher, at the right end.
    EXPECT_LT(CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 1).y,
              CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 0).y);
    // Every part lies inside the page's inner edge.
    for (const Rect& rc : {layout.m_rcKeyList, layout.m_rcFingers, layout.m_rcProgress, layout.m_rcMinutes}) {
      EXPECT_GE(rc.left, 6);
      EXPECT_GE(rc.top, 6);
      EXPECT_LE(rc.right, page.cx - 6);
      EXPECT_LE(rc.bottom, page.cy - 6);
      EXPECT_GT(CountNot(img, rc, analysisstyle::kBackground), 100);
    }
    // The heat map, 499 x 162, stands above the fingers, these above the progress chart, and the
    // key list to the right of the map. The parts may touch but not overlap.
    EXPECT_LE(layout.m_rcFingers.bottom, layout.m_rcProgress.top);
    EXPECT_LE(layout.m_ptHeatMap.y + 162, layout.m_rcFingers.top);
    EXPECT_GE(layout.m_rcKeyList.left, layout.m_ptHeatMap.x + 499);
  }
}

// The learner's colour scheme tints the heat map, the key list, the finger
// bars and the chart's lines: a bad key is vermilion in 色弱友好, not red.
TEST(AnalysisScene, TheSchemeColoursTheHeatMapTheBarsAndTheLines) {
  const CColorScheme& safe = CColorScheme::Of(3);
  CAnalysisData data = EnglishData();
  CAnalysisScene scene(1, nullptr, nullptr);
  scene.SetData(data);
  scene.SetScheme(safe);
  const CPixelImage img = Render(scene, kLargePage, "analysis-scheme");
  const CAnalysisLayout layout(kLargePage.cx, kLargePage.cy, true);
  const std::vector<CKeyStat> arrWorst = scene.GetData().WorstKeys(5);
  ASSERT_FALSE(arrWorst.empty());
  const Point ptWorst = CAnalysisScene::WorstKeyAt(layout.m_rcKeyList, 0);
  const Color swatch = img.GetPixel(layout.m_rcKeyList.left + 4, ptWorst.y + 5);
  EXPECT_EQ(swatch, arrWorst[0].IsJudged() ? CKeyHeatMap::HeatColour(arrWorst[0].ErrorRate(), safe) : safe.m_clrTooFew);
  EXPECT_NE(swatch, CKeyHeatMap::HeatColour(arrWorst[0].ErrorRate()));
  const Rect rcPlot = CProgressChart::PlotRect(layout.m_rcProgress).Deflate(-4);
  EXPECT_EQ(Dots(img, rcPlot, safe.m_clrSpeed).size(), 2u);
  EXPECT_EQ(Dots(img, rcPlot, safe.m_clrAccuracy).size(), 2u);
  EXPECT_TRUE(Dots(img, rcPlot, analysisstyle::kSpeed).empty());
  EXPECT_EQ(CKeyHeatMap::HeatColour(CKeyHeatMap::kRedRate, safe), safe.m_clrBad);
}

TEST(AnalysisScene, TheProgressChartNamesTheLearnersOwnTextOfTheNewestExercise) {
  CAnalysisData data = EnglishData();
  std::vector<CHistoryRow> arrHistory = data.History();
  arrHistory.back().m_strText = gbk::Text(u8"春天的故事");
  data.Set(data.Keys(), {}, arrHistory, Days(14));
  CAnalysisScene scene(1, nullptr, nullptr);
  scene.SetData(data);
  for (Size page : {kSmallPage, kLargePage}) {
    const CPixelImage img = Render(scene, page, "analysis-text-" + std::to_string(page.cx));
    const CAnalysisLayout layout(page.cx, page.cy, true);
    const Rect& rc = layout.m_rcProgress;
    // The line after the legend, in the text colour, inside the chart's width.
    const std::string strLine = CProgressChart::LastTextLine(arrHistory, 1000);
    EXPECT_EQ(strLine, gbk::Text(u8"最后一次：《春天的故事》"));
    const Rect rcHeading{rc.left, rc.top, rc.right, rc.top + 20};
    EXPECT_GT(CountColour(img, rcHeading, analysisstyle::kText), 50) << page.cx;
  }
  // A title too long for the room loses its end; an exercise of the program's own texts names none.
  const std::string strCut = CProgressChart::LastTextLine(arrHistory, 120);
  EXPECT_NE(strCut.find(gbk::Text(u8"…")), std::string::npos) << gbk::ToUtf8(strCut);
  EXPECT_TRUE(CProgressChart::LastTextLine(EnglishData().History(), 1000).empty());
  EXPECT_TRUE(CProgressChart::LastTextLine(arrHistory, 10).empty());
}

// A Wubi key drill types keys, not characters: its 215 keys a minute are a
// line of their own beside the sentences' characters a minute.
TEST(AnalysisScene, AWubiDrillIsChartedInKeysAMinute) {
  CHistoryRow drill = Exercise(215, 99);
  drill.m_nLesson = 7;
  drill.m_nExercise = CHistoryRow::kKeyDrill;
  CAnalysisData data;
  data.Set({}, {}, {Exercise(20, 90), drill, Exercise(25, 95)}, Days(14));
  CAnalysisScene wubi(0, nullptr, nullptr);
  wubi.SetData(data);
  for (Size page : {kSmallPage, kLargePage}) {
    const CPixelImage img = Render(wubi, page, "analysis-drill-" + std::to_string(page.cx));
    const CAnalysisLayout layout(page.cx, page.cy, false);
    const Rect rcPlot = CProgressChart::PlotRect(layout.m_rcProgress).Deflate(-4);
    const std::vector<CHistoryRow>& arr = wubi.GetData().History();
    EXPECT_EQ(Dots(img, rcPlot, analysisstyle::kDrillSpeed),
              (std::vector<Point>{CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 1)}));
    EXPECT_EQ(Dots(img, rcPlot, analysisstyle::kSpeed),
              (std::vector<Point>{CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 2),
                                  CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 0)}));
    // The axis reaches the drill's speed.
    EXPECT_GE(CProgressChart::SpeedPoint(layout.m_rcProgress, arr, 1).y, rcPlot.top);
  }
  // English characters are keys: one line for all.
  CAnalysisScene english(1, nullptr, nullptr);
  english.SetData(data);
  const CPixelImage img = Render(english, kLargePage, "analysis-drill-english");
  const CAnalysisLayout layout(kLargePage.cx, kLargePage.cy, true);
  const Rect rcPlot = CProgressChart::PlotRect(layout.m_rcProgress).Deflate(-4);
  EXPECT_TRUE(Dots(img, rcPlot, analysisstyle::kDrillSpeed).empty());
  EXPECT_EQ(Dots(img, rcPlot, analysisstyle::kSpeed).size(), 3u);
}

// An exercise left after a few keys says nothing of speed: no dot, no dip
// to zero, and the chart says how many it left out.
TEST(AnalysisScene, ALeftEarlyExerciseIsNotAPoint) {
  CHistoryRow left = Exercise(0, 0);
  left.m_bLeftEarly = true;
  // Steady exercises, as the tutor records them: the legend names three lines.
  CHistoryRow first = Exercise(40, 96);
  CHistoryRow second = Exercise(55, 75);
  first.m_nSteadiness = 80;
  second.m_nSteadiness = 70;
  CAnalysisData data;
  data.Set({}, {}, {first, left, second}, Days(14), 2);
  ASSERT_EQ(data.History().size(), 2u);
  EXPECT_EQ(data.History()[1].m_nSpeed, 55);
  EXPECT_EQ(data.LeftEarly(), 3);
  CAnalysisData none;
  none.Set({}, {}, {first, second}, Days(14));
  for (int nCourse : {0, 1}) {
    for (Size page : {kSmallPage, kLargePage}) {
      CAnalysisScene scene(nCourse, nullptr, nullptr);
      scene.SetData(data);
      const std::string strName = "analysis-left-" + std::to_string(nCourse) + "-" + std::to_string(page.cx);
      const CPixelImage img = Render(scene, page, strName);
      CAnalysisScene plain(nCourse, nullptr, nullptr);
      plain.SetData(none);
      const CPixelImage imgPlain = Render(plain, page, strName + "-none");
      const CAnalysisLayout layout(page.cx, page.cy, nCourse == 1);
      const Rect rcPlot = CProgressChart::PlotRect(layout.m_rcProgress);
      EXPECT_EQ(Dots(img, rcPlot.Deflate(-4), analysisstyle::kSpeed), Dots(imgPlain, rcPlot.Deflate(-4), analysisstyle::kSpeed));
      // The note, on the legend's line or the labels' row above the plot.
      const Rect rcHeading{layout.m_rcProgress.left, layout.m_rcProgress.top, layout.m_rcProgress.right, rcPlot.top};
      int nDiffering = 0;
      for (int y = 0; y < page.cy; ++y) {
        for (int x = 0; x < page.cx; ++x) {
          if (img.GetPixel(x, y) == imgPlain.GetPixel(x, y)) continue;
          ++nDiffering;
          EXPECT_TRUE(rcHeading.Contains({x, y})) << x << "," << y << " " << strName;
          // Clear of the accuracy's labels right of the plot, and of the
          // dots of a 100 % accuracy on its top line.
          EXPECT_LT(x, rcPlot.right) << x << "," << y << " " << strName;
          EXPECT_LT(y, rcPlot.top - analysisstyle::kDot / 2) << x << "," << y << " " << strName;
          if (!rcHeading.Contains({x, y}) || x >= rcPlot.right || y >= rcPlot.top - analysisstyle::kDot / 2) return;
        }
      }
      EXPECT_GT(nDiffering, 100) << strName;
    }
  }
}

TEST(AnalysisScene, TheMistakeBookNamesTheCharacterItsPinyinAndCodes) {
  CWubiCodeTable codes(gbk::Text("经x\r\n的r\r\n"));
  CWubiDictionary dictionary;
  dictionary.LoadText(gbk::Text("经\tjing\txcag\n的\tde\trqyy\n"));
  CAnalysisScene scene(0, &codes, &dictionary);
  CAnalysisData data;
  data.Set({Key('x', 24, 9, 6000, 'c')}, {Char("经", 8, 3)}, {Exercise(20, 70)}, Days(14));
  scene.SetData(data);
  EXPECT_EQ(scene.ExpectedCode(gbk::Text("经")), "x");
  EXPECT_EQ(scene.ExpectedCode(gbk::Text("甲")), "");
  for (Size page : {kSmallPage, kLargePage}) {
    const CPixelImage img = Render(scene, page, "analysis-wubi-" + std::to_string(page.cx));
    const CAnalysisLayout layout(page.cx, page.cy, false);
    EXPECT_GT(CountNot(img, layout.m_rcMistakes, analysisstyle::kBackground), 300);
    EXPECT_GT(CountNot(img, layout.m_rcReviewLine, analysisstyle::kBackground), 0) << "the review line";
    EXPECT_LE(layout.m_rcMistakes.bottom, layout.m_rcReviewLine.top);
    EXPECT_LE(layout.m_rcReviewLine.bottom, layout.m_rcMinutes.top);
    EXPECT_LE(layout.m_rcMinutes.bottom, page.cy - 6);
    const Average x = AverageIn(img, CKeyHeatMap::KeyRect('x').Offset(layout.m_ptHeatMap.x, layout.m_ptHeatMap.y));
    EXPECT_GT(x.m_dRed, x.m_dGreen + 40) << "a code letter typed badly";
  }
}

}  // namespace

namespace {

// Pixels of the band between a part's right edge and the page's inner edge,
// over the part's rows: where a text too long for its part would run on.
int PastTheRightEdge(const CPixelImage& img, const Rect& rc, Size page) {
  // rc.right is the first column outside the part. If the part already reaches the inner edge, the
  // band is empty and the count is 0.
  return CountNot(img, {rc.right, rc.top, page.cx - 6, rc.bottom}, analysisstyle::kBackground);
}

}  // namespace

TEST(AnalysisScene, TheMistakeBooksCountsStayNearTheirCharacters) {
  // On a full HD page the book is some 1,000 pixels wide; a row's counts
  // stay within reading distance of its character, clear of its codes.
  using Column = CAnalysisScene::BookColumn;
  for (Size page : {kSmallPage, kLargePage, Size{1905, 1010}}) {
    const Rect rcBook = CAnalysisLayout(page.cx, page.cy, false).m_rcMistakes;
    const int xWrong = CAnalysisScene::MistakeAt(rcBook, 0, Column::kWrong).x;
    const int xRight = CAnalysisScene::MistakeAt(rcBook, 0, Column::kRight).x;
    EXPECT_LE(xWrong - rcBook.left, 360) << page.cx;
    EXPECT_GE(xWrong - CAnalysisScene::MistakeAt(rcBook, 0, Column::kCode).x, 100) << page.cx;
    EXPECT_LT(xWrong, xRight) << page.cx;
    EXPECT_LE(xRight + 24, rcBook.right) << page.cx;
  }
}

TEST(AnalysisScene, LongLinesStayInsideTheirPartsOnTheSmallestPage) {
  // The review line with large counts, and key lines of Enter and Space,
  // whose names, times and keys typed instead are the longest.
  CAnalysisScene wubi(0, nullptr, nullptr);
  CAnalysisData wubiData;
  wubiData.Set({Key('x', 8, 3, 2000, 'c')}, {Char("经", 8, 3)}, {Exercise(20, 70)}, Days(14));
  wubi.SetData(wubiData);
  // Two and four digits make the review line long; without this call it would be drawn from the
  // scene's initial counts.
  wubi.SetReview(40, 1234);
  CAnalysisScene english(1, nullptr, nullptr);
  CAnalysisData englishData;
  // Enter gives 70 / 200 = 35% and 250000 / 200 = 1250 ms, Space 12% and 850 ms. Each names the
  // other as the key typed instead, so both long names stand in one line.
  englishData.Set({Key('\r', 200, 70, 250000, ' '), Key(' ', 400, 48, 340000, '\r'), Key('e', 10, 1, 2000, 'r')}, {},
                  {Exercise(40, 96)}, Days(14));
  english.SetData(englishData);
  for (Size page : {kSmallPage, kLargePage}) {
    const CAnalysisLayout wubiLayout(page.cx, page.cy, false);
    const CPixelImage imgWubi = Render(wubi, page, "analysis-review-" + std::to_string(page.cx));
    // Proves that the line was really drawn; otherwise the check for pixels past the edge would
    // also pass on an empty one.
    EXPECT_GT(CountNot(imgWubi, wubiLayout.m_rcReviewLine, analysisstyle::kBackground), 200);
    EXPECT_EQ(PastTheRightEdge(imgWubi, wubiLayout.m_rcReviewLine, page), 0) << page.cx;
    EXPECT_LE(wubiLayout.m_rcMistakes.bottom, wubiLayout.m_rcReviewLine.top);
    EXPECT_LE(wubiLayout.m_rcReviewLine.bottom, wubiLayout.m_rcMinutes.top);
    const CAnalysisLayout englishLayout(page.cx, page.cy, true);
    const CPixelImage imgEnglish = Render(english, page, "analysis-long-keys-" + std::to_string(page.cx));
    EXPECT_EQ(PastTheRightEdge(imgEnglish, englishLayout.m_rcKeyList, page), 0) << page.cx;
  }
}
