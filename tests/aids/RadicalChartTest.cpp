// The radical chart of the knowledge page and of the printed sheet, drawn
// from the built key table: every radical inks its own cell and nothing
// strays from the cells' parts, the radicals stand tall enough to read, and
// dactyra-content keyboard writes the sheet as PNG, BMP or SVG.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RadicalInk.h"
#include "aids/CRadicalChart.h"
#include "content/ContentKey.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CImageCodec.h"
#include "platform/gfx/CPainterSurface.h"
#include "platform/gfx/CPrivateGlyphOutline.h"

namespace {

constexpr Color kPage = Rgb(0x53, 0x53, 0x96);
constexpr Color kPaper = Rgb(0xFF, 0xFF, 0xFF);

std::string BuiltKeyTable() {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(".\\wb\\wb_e.kxt");
}

bool IsPrivateUse(std::string_view gbkChar) {
  const std::u32string str = gbk::ToUtf32(gbkChar);
  return str.size() == 1 && str[0] >= 0xE000 && str[0] <= 0xF8FF;
}

Rect Inflate(const Rect& rc, int d) { return {rc.left - d, rc.top - d, rc.right + d, rc.bottom + d}; }

class RadicalChartTest : public ::testing::Test {
 protected:
  void SetUp() override { m_chart.SetKeyTableText(BuiltKeyTable()); }

  // What is wrong with the chart drawn in img (its cells laid out as chart
  // says): a radical or key name without ink in its square, ink standing
  // less than nMinHeight (full-height radicals), or ink outside every part
  // of a cell. One line each.
  std::string Check(const CPixelImage& img, const CRadicalChartLayout& chart, Color ground, int nMinHeight) const {
    std::string strWrong;
    for (const ChartCell& cell : chart.Cells()) {
      const RadicalKey& key = *m_chart.Layout().Find(cell.m_chLetter);
      const Color tint = CRadicalChart::ZoneTint(cell.m_nZone);
      const std::string strKey(1, cell.m_chLetter);
      // The key name, then the other radicals' characters, each in its square.
      std::vector<std::pair<Rect, std::string_view>> arrSquares;
      std::size_t nCell = 0;
      for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
        for (std::string_view ch : CRadicalLayout::Characters(key.m_arrRadicals[n])) {
          if (n == 0) {
            arrSquares.emplace_back(cell.m_rcKeyName, ch);
            break;
          }
          if (nCell < cell.m_arrRadicals.size()) arrSquares.emplace_back(cell.m_arrRadicals[nCell++], ch);
        }
      }
      if (arrSquares.size() != key.CellCount() - CRadicalLayout::Characters(key.m_arrRadicals[0]).size() + 1) {
        strWrong += strKey + ": not every radical has a square\n";
      }
      for (std::size_t n = 0; n < arrSquares.size(); ++n) {
        const radicalink::Ink ink = radicalink::Off(img, arrSquares[n].first, tint);
        const std::string strWhere = strKey + " radical " + std::to_string(n);
        if (ink.m_nPixels <= 4) strWrong += strWhere + ": no ink\n";
        if (radicalink::IsFullHeight(arrSquares[n].second) && ink.Height() < nMinHeight) {
          strWrong += strWhere + ": " + std::to_string(ink.Height()) + " px tall\n";
        }
      }
      // Nothing but tint, edge and ground outside the parts.
      std::vector<Rect> arrParts = {cell.m_rcLetter, cell.m_rcCode, cell.m_rcOneKey};
      for (const auto& square : arrSquares) arrParts.push_back(square.first);
      for (std::size_t n = 0; n < cell.m_arrVerseAt.size(); ++n) {
        const Point at = cell.m_arrVerseAt[n];
        const int nChars = static_cast<int>(CRadicalLayout::Characters(cell.m_arrVerseLines[n]).size());
        arrParts.push_back({at.x, at.y, at.x + nChars * chart.Type().m_nVerse, at.y + chart.Type().m_nVerse});
      }
      int nStray = 0;
      const Color edge = img.GetPixel(cell.m_rc.left + cell.m_rc.Width() / 2, cell.m_rc.top);
      for (int y = cell.m_rc.top; y < cell.m_rc.bottom; ++y) {
        for (int x = cell.m_rc.left; x < cell.m_rc.right; ++x) {
          const Color c = img.GetPixel(x, y);
          if (c == tint || c == edge || c == ground) continue;
          bool bInPart = false;
          for (const Rect& rc : arrParts) bInPart = bInPart || Inflate(rc, 1).Contains({x, y});
          nStray += bInPart ? 0 : 1;
        }
      }
      if (nStray > 0) strWrong += strKey + ": " + std::to_string(nStray) + " pixels outside its parts\n";
    }
    return strWrong;
  }

  CRadicalChart m_chart;
};

// The knowledge page's place for the cells at each screen size: the page
// is the screen less 15 x 70 pixels, the cells leave 20 at the sides, 16
// above and 44 below for the legend and the button.
Rect PageChartRect(int W, int H) { return {20, 16, W - 15 - 20, H - 70 - 44}; }

TEST_F(RadicalChartTest, EachRadicalInksItsOwnCellOnThePageAtEveryScreenSize) {
  struct Case {
    int W;
    int H;
    int m_nMinHeight;
  };
  int nLast = 0;
  for (const Case& c : {Case{800, 600, 12}, Case{1024, 768, 18}, Case{1920, 1080, 24}}) {
    const Rect rc = PageChartRect(c.W, c.H);
    CPixelImage img(rc.right + 20, rc.bottom + 44, kPage);
    CPainter dc(img);
    CPainterSurface surface(dc);
    const CRadicalChartLayout chart = m_chart.Draw(surface, rc);
    ASSERT_EQ(chart.Cells().size(), 25u);
    EXPECT_EQ(Check(img, chart, kPage, c.m_nMinHeight), "") << c.W << "x" << c.H;
    // The chart grows with the page and uses most of its width.
    EXPECT_GT(chart.Type().m_nRadical, nLast);
    nLast = chart.Type().m_nRadical;
    EXPECT_GT(chart.Bounds().Width() * 10, rc.Width() * 9);
  }
}

TEST_F(RadicalChartTest, TheLegendNamesTheFiveZonesInTheirTintsAndFitsItsLine) {
  for (int w : {540, 800, 1700}) {
    CPixelImage img(w + 40, 30, kPage);
    CPainter dc(img);
    CPainterSurface surface(dc);
    m_chart.DrawLegend(surface, {0, 2, w, 28}, kPaper);
    for (int nZone = 1; nZone <= 5; ++nZone) {
      EXPECT_GT(radicalink::Off(img, {0, 0, w, 30}, CRadicalChart::ZoneTint(nZone)).m_nPixels, 0);
      EXPECT_LT(radicalink::Off(img, {0, 0, w, 30}, CRadicalChart::ZoneTint(nZone)).m_nPixels, w * 30) << nZone;
    }
    EXPECT_EQ(radicalink::Off(img, {w, 0, w + 40, 30}, kPage).m_nPixels, 0) << w;
  }
}

TEST_F(RadicalChartTest, TheSheetHoldsEveryRadicalInItsCellAtPrintSize) {
  constexpr int w = 3508;  // A4 landscape at 300 dots an inch
  constexpr int h = 2480;
  CPixelImage img(w, h);
  CPainter dc(img);
  CPainterSurface surface(dc);
  m_chart.DrawSheet(surface, w, h);
  const CRadicalChartLayout chart = CRadicalChartLayout::Fit(CRadicalChart::SheetChartRect(w, h), m_chart.Layout());
  // Six millimetres a radical, a full-height one inked over four and a half.
  EXPECT_GE(chart.Type().m_nRadical, 70);
  EXPECT_EQ(Check(img, chart, kPaper, 54), "");
  // The private radicals are drawn from their outlines: smooth, with
  // coverage between ink and paper, not blocks of a 16 x 16 picture.
  const ChartCell& g = *chart.Find('g');
  const radicalink::Ink ink = radicalink::Off(img, g.m_arrRadicals[0], CRadicalChart::ZoneTint(1));
  EXPECT_GE(ink.Height(), 40);
}

// dactyra-content keyboard, run in a scratch directory of the test's own.
class RadicalKeyboardTool : public RadicalChartTest {
 protected:
  void SetUp() override {
    RadicalChartTest::SetUp();
    m_dir = std::filesystem::temp_directory_path() /
            ("radical-tool-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  int Run(const std::string& strArgs) const {
    const std::string strCommand = "cd '" + m_dir.string() + "' && '" + DACTYRA_CONTENT_TOOL + "' " + strArgs +
                                   " >out.txt 2>err.txt";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  std::string Read(const std::string& strName) const {
    std::ifstream in(m_dir / strName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::uint32_t Be32(const std::string& str, std::size_t n) {
    return (std::uint32_t(static_cast<unsigned char>(str[n])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(str[n + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(str[n + 2])) << 8) | static_cast<unsigned char>(str[n + 3]);
  }
  // A PNG's size from its header and its resolution in dots a metre (0 without one).
  static void PngFacts(const std::string& png, int& w, int& h, std::uint32_t& nPerMetre) {
    w = static_cast<int>(Be32(png, 16));
    h = static_cast<int>(Be32(png, 20));
    const std::size_t n = png.find("pHYs");
    nPerMetre = n == std::string::npos ? 0 : Be32(png, n + 4);
  }

  std::filesystem::path m_dir;
};

TEST_F(RadicalKeyboardTool, WritesAnA4SheetAsPngAtTheResolutionAskedFor) {
  const std::string strContent = std::string(DACTYRA_RUN_DIR) + "/wb/wb_e.kxt";
  // By default from wb/wb_e.kxt of the working directory, at 300 dots an inch.
  std::filesystem::create_directories(m_dir / "wb");
  std::filesystem::copy_file(strContent, m_dir / "wb" / "wb_e.kxt");
  ASSERT_EQ(Run("keyboard chart.png"), 0) << Read("err.txt");
  const std::string png = Read("chart.png");
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  int w = 0;
  int h = 0;
  std::uint32_t nPerMetre = 0;
  PngFacts(png, w, h, nPerMetre);
  EXPECT_EQ(w, 3508);
  EXPECT_EQ(h, 2480);
  EXPECT_EQ(nPerMetre, 11811u);
  // Deflated: a few hundred kilobytes, not the 26 MB of its pixels.
  EXPECT_LT(png.size(), 4'000'000u);

  ASSERT_EQ(Run("keyboard small.png --dpi 150 '" + strContent + "'"), 0) << Read("err.txt");
  PngFacts(Read("small.png"), w, h, nPerMetre);
  EXPECT_EQ(w, 1754);
  EXPECT_EQ(h, 1240);
  EXPECT_EQ(nPerMetre, 5906u);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "small.png.part"));
}

TEST_F(RadicalKeyboardTool, ABmpOfTheSheetIsThePictureTheProgramDraws) {
  const std::string strSource = std::string(DACTYRA_SOURCE_DIR) + "/courseware/wubi/wb_e.txt";
  ASSERT_EQ(Run("keyboard --dpi 100 sheet.bmp '" + strSource + "'"), 0) << Read("err.txt");
  const std::optional<CPixelImage> sheet = imagecodec::LoadBmpFile((m_dir / "sheet.bmp").string());
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->Width(), 1169);
  ASSERT_EQ(sheet->Height(), 827);
  CPixelImage img(1169, 827);
  CPainter dc(img);
  CPainterSurface surface(dc);
  m_chart.DrawSheet(surface, 1169, 827);
  EXPECT_EQ(radicalink::Between(*sheet, img, {0, 0, 1169, 827}).m_nPixels, 0);
}

TEST_F(RadicalKeyboardTool, AnSvgSheetHasEveryRadicalInItsCellAndThePrivateOnesAsPaths) {
  const std::string strContent = std::string(DACTYRA_RUN_DIR) + "/wb/wb_e.kxt";
  ASSERT_EQ(Run("keyboard sheet.svg '" + strContent + "'"), 0) << Read("err.txt");
  const std::string svg = Read("sheet.svg");
  ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("width=\"297mm\" height=\"210mm\" viewBox=\"0 0 3508 2480\""), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

  // Every character of every text with its place: (x, baseline, UTF-8).
  struct Placed {
    double x;
    double y;
    std::string str;
  };
  std::vector<Placed> arrChars;
  const std::regex text(R"re(<text x="([0-9. ]+)" y="([0-9.]+)"[^>]*>([^<]*)</text>)re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
    std::vector<double> arrXs;
    std::istringstream xs((*it)[1].str());
    for (double x = 0; xs >> x;) arrXs.push_back(x);
    std::string strGbk;
    ASSERT_TRUE(gbk::FromUtf8((*it)[3].str(), strGbk)) << (*it)[3].str();
    std::vector<std::string_view> arrText = CRadicalLayout::Characters(strGbk);
    ASSERT_EQ(arrXs.size(), arrText.size()) << (*it)[3].str();
    for (std::size_t i = 0; i < arrXs.size(); ++i) {
      arrChars.push_back({arrXs[i], std::stod((*it)[2].str()), std::string(arrText[i])});
    }
  }
  // The first point of every path.
  std::vector<std::pair<double, double>> arrPaths;
  const std::regex path(R"re(<path d="M([0-9.]+) ([0-9.]+))re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), path), end; it != end; ++it) {
    arrPaths.emplace_back(std::stod((*it)[1].str()), std::stod((*it)[2].str()));
  }
  const CRadicalChartLayout chart = CRadicalChartLayout::Fit(CRadicalChart::SheetChartRect(3508, 2480), m_chart.Layout());
  int nPrivate = 0;
  for (const ChartCell& cell : chart.Cells()) {
    const RadicalKey& key = *m_chart.Layout().Find(cell.m_chLetter);
    std::size_t nCell = 0;
    for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
      for (std::string_view ch : CRadicalLayout::Characters(key.m_arrRadicals[n])) {
        const Rect rc = n == 0 ? cell.m_rcKeyName : cell.m_arrRadicals[nCell++];
        bool bFound = false;
        if (IsPrivateUse(ch)) {
          ++nPrivate;
          for (const auto& [x, y] : arrPaths) bFound = bFound || rc.Contains({static_cast<int>(x), static_cast<int>(y)});
        } else {
          for (const Placed& placed : arrChars) {
            bFound = bFound || (placed.str == ch && placed.x >= rc.left && placed.x < rc.right && placed.y > rc.top &&
                                placed.y <= rc.bottom);
          }
        }
        EXPECT_TRUE(bFound) << cell.m_chLetter << " radical " << n << " " << gbk::ToUtf8(ch);
        if (n == 0) break;
      }
    }
  }
  EXPECT_GT(nPrivate, 20);
}

TEST_F(RadicalKeyboardTool, RefusesAMissingTableOneWithoutLetterKeysAndABadResolution) {
  EXPECT_EQ(Run("keyboard chart.png missing.kxt"), 1);
  EXPECT_NE(Read("err.txt").find("missing.kxt"), std::string::npos);
  std::ofstream(m_dir / "keys.txt", std::ios::binary) << "13 Enter\n32 Space\n";
  EXPECT_EQ(Run("keyboard chart.png keys.txt"), 1);
  EXPECT_NE(Read("err.txt").find("no letter keys"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "chart.png"));
  const std::string strContent = std::string(DACTYRA_RUN_DIR) + "/wb/wb_e.kxt";
  for (const char* pszDpi : {"10", "601", "300dpi", "''"}) {
    EXPECT_EQ(Run(std::string("keyboard chart.png --dpi ") + pszDpi + " '" + strContent + "'"), 2) << pszDpi;
    EXPECT_NE(Read("err.txt").find("--dpi"), std::string::npos) << pszDpi;
  }
  EXPECT_EQ(Run("keyboard chart.png '" + strContent + "' --dpi"), 2);
  EXPECT_EQ(Run("keyboard chart.png '" + strContent + "' other.kxt"), 2);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "chart.png"));
  EXPECT_EQ(Run("keyboard no/such/folder/chart.png '" + strContent + "'"), 1);
  EXPECT_NE(Read("err.txt").find("cannot write"), std::string::npos);
  EXPECT_EQ(Run("keyboard"), 2);
}

}  // namespace
