// The radical keyboard: the chart read from key table lines, the caps laid
// out at every size, and every radical of the built key table drawn on its
// own key.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "aids/CRadicalKeyboard.h"
#include "content/ContentKey.h"
#include "engines/CKeyTable.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CImageCodec.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

std::vector<std::string> Gs(std::initializer_list<std::u8string_view> arrUtf8) {
  std::vector<std::string> arr;
  for (std::u8string_view str : arrUtf8) arr.push_back(G(str));
  return arr;
}

// The built key table, as the drill reads it.
std::string BuiltKeyTable() {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(".\\wb\\wb_e.kxt");
}

TEST(RadicalLayout, ReadsCodeRadicalsAndOneKeyCharacterOfEachLetterLine) {
  CKeyTable table;
  table.Parse(G(u8"g 11-G 横区第一键　字根：王 青字头 戋  一　口诀：王旁青头戋（兼）五一　一级简码：一\r\n"
                u8"13 回车键（Enter）：换行\r\n"
                u8"K 23-K 竖区第三键　字根：口 川\r\n"
                u8"g 99-G 又一行\r\n"
                u8"x 55-X 折区第五键　一级简码：经\r\n"
                u8"1 数字键\r\n"));
  CRadicalLayout layout;
  layout.Parse(table);
  ASSERT_EQ(layout.GetKeys().size(), 3u);

  const RadicalKey* pG = layout.Find('G');
  ASSERT_NE(pG, nullptr);
  EXPECT_EQ(pG->m_strCode, "11");
  // Runs of spaces part radicals once; the part ends at the full-width space.
  EXPECT_EQ(pG->m_arrRadicals, Gs({u8"王", u8"青字头", u8"戋", u8"一"}));
  EXPECT_EQ(pG->m_strOneKey, G(u8"一"));
  EXPECT_EQ(pG->CellCount(), 6u);

  // Radicals up to the line's end; no one-key character.
  const RadicalKey* pK = layout.Find('k');
  ASSERT_NE(pK, nullptr);
  EXPECT_EQ(pK->m_arrRadicals, Gs({u8"口", u8"川"}));
  EXPECT_EQ(pK->m_strOneKey, "");

  const RadicalKey* pX = layout.Find('x');
  ASSERT_NE(pX, nullptr);
  EXPECT_TRUE(pX->m_arrRadicals.empty());
  EXPECT_EQ(pX->m_strOneKey, G(u8"经"));
  EXPECT_EQ(layout.Find('a'), nullptr);
}

TEST(RadicalLayout, EveryCellFitsTheCapBelowItsStrip) {
  for (int nSize : {31, 46, 62, 93}) {
    for (std::size_t nCells = 0; nCells <= 14; ++nCells) {
      const RadicalFace face = CRadicalLayout::LayOut(nSize, nSize, nCells);
      const std::string strCase = std::to_string(nSize) + " px, " + std::to_string(nCells) + " cells";
      EXPECT_GE(face.m_nCell, 4) << strCase;
      EXPECT_GE(face.m_rcGrid.top, face.m_rcStrip.bottom) << strCase;
      for (std::size_t n = 0; n < nCells; ++n) {
        const Point pt = face.Cell(n);
        EXPECT_GE(pt.x, face.m_nBorder) << strCase << " cell " << n;
        EXPECT_LE(pt.x + face.m_nCell, nSize - face.m_nBorder) << strCase << " cell " << n;
        EXPECT_LE(pt.y + face.m_nCell, nSize - face.m_nBorder) << strCase << " cell " << n;
      }
    }
  }
  // Few radicals get large cells; a key name alone takes most of the cap.
  EXPECT_GT(CRadicalLayout::LayOut(31, 31, 2).m_nCell, CRadicalLayout::LayOut(31, 31, 9).m_nCell);
  EXPECT_GE(CRadicalLayout::LayOut(93, 93, 1).m_nCell, 50);
}

class RadicalKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { m_keyboard.SetKeyTableText(BuiltKeyTable()); }

  // The cap of key with only its first n radicals; the others are blanks of
  // as many characters, so that the cells stay where they were.
  CPixelImage CapWith(const RadicalKey& key, std::size_t n, int nSize) const {
    RadicalKey part = key;
    for (std::size_t i = n; i < part.m_arrRadicals.size(); ++i) {
      const std::size_t nChars = CRadicalLayout::Characters(part.m_arrRadicals[i]).size();
      part.m_arrRadicals[i].clear();
      for (std::size_t k = 0; k < nChars; ++k) part.m_arrRadicals[i] += "\xA1\xA1";
    }
    CPixelImage img(nSize, nSize);
    CPainter dc(img);
    m_keyboard.DrawCap(dc, {0, 0, nSize, nSize}, part, CRadicalKeyboard::kNormal);
    return img;
  }

  CRadicalKeyboard m_keyboard;
};

int Differences(const CPixelImage& a, const CPixelImage& b, const Rect& rc) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  }
  return n;
}

TEST_F(RadicalKeyboardTest, TheBuiltTableHasTheTwentyFiveLetterKeys) {
  const CRadicalLayout& layout = m_keyboard.Layout();
  EXPECT_EQ(layout.GetKeys().size(), 25u);
  for (char c = 'a'; c <= 'y'; ++c) {
    const RadicalKey* pKey = layout.Find(c);
    ASSERT_NE(pKey, nullptr) << c;
    EXPECT_EQ(pKey->m_strCode.size(), 2u) << c;
    EXPECT_FALSE(pKey->m_arrRadicals.empty()) << c;
    EXPECT_EQ(pKey->m_strOneKey.size(), 2u) << c;
  }
}

TEST_F(RadicalKeyboardTest, EveryRadicalIsInkedInItsOwnCellsOnItsOwnKey) {
  // Each radical added to a cap puts ink into each of its cells and
  // (nearly) nowhere else; the whole picture holds the same caps in the keys' rectangles.
  for (int nScale : {1, 3}) {
    const int w = nScale * CRadicalKeyboard::kPictureWidth;
    const int h = nScale * CRadicalKeyboard::kPictureHeight;
    const CPixelImage picture = m_keyboard.Picture(w, h);
    for (const RadicalKey& key : m_keyboard.Layout().GetKeys()) {
      const Rect rcKey = CRadicalKeyboard::KeyRect(key.m_chLetter, w, h);
      ASSERT_EQ(rcKey.Width(), rcKey.Height()) << key.m_chLetter;
      const int nSize = rcKey.Width();
      const RadicalFace face = CRadicalLayout::LayOut(nSize, nSize, key.CellCount());
      std::size_t nCell = 0;
      for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
        const CPixelImage before = CapWith(key, n, nSize);
        const CPixelImage after = CapWith(key, n + 1, nSize);
        int nInCells = 0;
        for (std::size_t i = 0; i < CRadicalLayout::Characters(key.m_arrRadicals[n]).size(); ++i, ++nCell) {
          const Point pt = face.Cell(nCell);
          const int nInk = Differences(before, after, {pt.x, pt.y, pt.x + face.m_nCell, pt.y + face.m_nCell});
          EXPECT_GT(nInk, 2) << "scale " << nScale << " key " << key.m_chLetter << " radical " << n;
          nInCells += nInk;
        }
        // Smoothed edges may spill a pixel over the cell, no more.
        EXPECT_GE(10 * nInCells, 9 * Differences(before, after, {0, 0, nSize, nSize}))
            << "scale " << nScale << " key " << key.m_chLetter << " radical " << n;
      }
      const CPixelImage cap = m_keyboard.CapPicture(key.m_chLetter, CRadicalKeyboard::kNormal, nSize, nSize);
      int nDiffer = 0;
      for (int y = 0; y < nSize; ++y) {
        for (int x = 0; x < nSize; ++x) nDiffer += cap.GetPixel(x, y) != picture.GetPixel(rcKey.left + x, rcKey.top + y);
      }
      EXPECT_EQ(nDiffer, 0) << "scale " << nScale << " key " << key.m_chLetter;
    }
  }
}

TEST_F(RadicalKeyboardTest, TheFourLooksOfACapDiffer) {
  constexpr Color kCross = Rgb(0xFF, 0x00, 0xFF);
  const CPixelImage normal = m_keyboard.CapPicture('g', CRadicalKeyboard::kNormal, 31, 31);
  const CPixelImage pressed = m_keyboard.CapPicture('g', CRadicalKeyboard::kPressed, 31, 31);
  const CPixelImage wrong = m_keyboard.CapPicture('g', CRadicalKeyboard::kWrong, 31, 31);
  const CPixelImage next = m_keyboard.CapPicture('g', CRadicalKeyboard::kNext, 31, 31);
  const Rect rcAll{0, 0, 31, 31};
  EXPECT_GT(Differences(normal, pressed, rcAll), 100);
  EXPECT_GT(Differences(normal, next, rcAll), 300);
  int nCross = 0;
  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 31; ++x) nCross += wrong.GetPixel(x, y) == kCross;
  }
  EXPECT_GT(nCross, 40);
  // The next key is green: its face is greener than it is red or blue.
  const Color c = next.GetPixel(15, 28);
  EXPECT_GT(GreenOf(c), RedOf(c));
  EXPECT_GT(GreenOf(c), BlueOf(c));
  // A letter the table lacks gets a cap without radicals.
  EXPECT_FALSE(m_keyboard.CapPicture('z', CRadicalKeyboard::kNormal, 31, 31).IsEmpty());
}

// dactyra-content keyboard, run in a scratch directory of the test's own.
class RadicalKeyboardTool : public RadicalKeyboardTest {
 protected:
  void SetUp() override {
    RadicalKeyboardTest::SetUp();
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
  // The chart the program draws, at the tool's size.
  CPixelImage Expected() const {
    return m_keyboard.Picture(3 * CRadicalKeyboard::kPictureWidth, 3 * CRadicalKeyboard::kPictureHeight);
  }
  static int Differences(const CPixelImage& a, const CPixelImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    return n;
  }

  std::filesystem::path m_dir;
};

TEST_F(RadicalKeyboardTool, WritesTheChartFromTheContentFileOrItsSource) {
  const std::string strContent = std::string(DACTYRA_RUN_DIR) + "/wb/wb_e.kxt";
  const std::string strSource = std::string(DACTYRA_SOURCE_DIR) + "/courseware/wubi/wb_e.txt";
  ASSERT_EQ(Run("keyboard chart.bmp '" + strContent + "'"), 0) << Read("err.txt");
  std::optional<CPixelImage> chart = imagecodec::LoadBmpFile((m_dir / "chart.bmp").string());
  ASSERT_TRUE(chart);
  EXPECT_EQ(Differences(*chart, Expected()), 0);

  ASSERT_EQ(Run("keyboard source.bmp '" + strSource + "'"), 0) << Read("err.txt");
  chart = imagecodec::LoadBmpFile((m_dir / "source.bmp").string());
  ASSERT_TRUE(chart);
  EXPECT_EQ(Differences(*chart, Expected()), 0);

  // For printing: PNG by its name, from wb/wb_e.kxt of the working directory.
  std::filesystem::create_directories(m_dir / "wb");
  std::filesystem::copy_file(strContent, m_dir / "wb" / "wb_e.kxt");
  ASSERT_EQ(Run("keyboard chart.png"), 0) << Read("err.txt");
  EXPECT_EQ(Read("chart.png").substr(0, 8), "\x89PNG\r\n\x1A\n");
}

TEST_F(RadicalKeyboardTool, RefusesAMissingTableAndOneWithoutLetterKeys) {
  EXPECT_EQ(Run("keyboard chart.png missing.kxt"), 1);
  EXPECT_NE(Read("err.txt").find("missing.kxt"), std::string::npos);
  std::ofstream(m_dir / "keys.txt", std::ios::binary) << "13 Enter\n32 Space\n";
  EXPECT_EQ(Run("keyboard chart.png keys.txt"), 1);
  EXPECT_NE(Read("err.txt").find("no letter keys"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "chart.png"));
  EXPECT_EQ(Run("keyboard"), 2);
}

}  // namespace
