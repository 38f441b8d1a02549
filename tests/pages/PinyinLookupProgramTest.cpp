// 拼音查字 on the Wubi knowledge page in the whole program, run headless on
// the built content: P opens it, "jing" lists 经 first, its number shows
// its 拆分, XCAG and its radicals marked on the keys, pixel for pixel as
// the view draws that state; Escape brings the text back, from the lookup
// and from the radical chart alike.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "CProgramRun.h"
#include "aids/CPinyinLookupView.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CPinyinLookup.h"
#include "engines/CWubiCodeTable.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr Point kPage{10, 65};

class PinyinLookupProgram : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    std::ifstream in(std::string(DACTYRA_RUN_DIR) + "/wb/wbpinyin.txt", std::ios::binary);
    m_lookup.SetTable(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(m_chaifen.Parse(content::ReadContentText(".\\wb\\chaifen.kxt")));
    m_codes.SetTable(content::ReadContentText(".\\wb\\wb.kxt"));
    m_view.SetKeyTableText(content::ReadContentText(".\\wb\\wb_e.kxt"));
    m_view.SetTables(&m_chaifen, &m_codes);
  }

  // Where the lookup lies on a screen of that size, and how it looks.
  static Rect LookupRect(Size screen) { return {20, 16, screen.cx - 15 - 20, screen.cy - 70 - 44}; }
  CPixelImage Expected(Size screen) const {
    const Rect rc = LookupRect(screen);
    CPixelImage img(rc.Width(), rc.Height(), 0);
    CPainter dc(img);
    m_view.Paint(dc, {0, 0, rc.Width(), rc.Height()}, m_lookup);
    return img;
  }
  static int Differences(const CPixelImage& shot, Size screen, const CPixelImage& img) {
    const Rect rc = LookupRect(screen).Offset(kPage.x, kPage.y);
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) {
      for (int x = 0; x < img.Width(); ++x) n += shot.GetPixel(rc.left + x, rc.top + y) != img.GetPixel(x, y);
    }
    return n;
  }

  CPinyinLookup m_lookup;
  CChaifenTable m_chaifen;
  CWubiCodeTable m_codes;
  CPinyinLookupView m_view;
};

TEST_F(PinyinLookupProgram, JingLists经AndChoosingItShowsItsSplitAndXCAG) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 3; });
  for (char c : std::string("jing")) m_lookup.TypeChar(static_cast<unsigned char>(c));
  const CPinyinLookupView::Texts listed = m_view.TextsFor(m_lookup);
  // The most used character read jing comes first.
  EXPECT_EQ(gbk::ToUtf8(listed.m_strCandidates).rfind("1经 ", 0), 0u) << gbk::ToUtf8(listed.m_strCandidates);
  const CPixelImage expectedList = Expected({1024, 768});
  m_lookup.TypeChar('1');
  const CPinyinLookupView::Texts chosen = m_view.TextsFor(m_lookup);
  EXPECT_EQ(gbk::ToUtf8(chosen.m_strChar), "经");
  EXPECT_EQ(chosen.m_strPinyin, "jing");
  EXPECT_EQ(gbk::ToUtf8(chosen.m_strSpelling), "纟X 又C 工A ＋ 识别码G");
  EXPECT_EQ(gbk::ToUtf8(chosen.m_strCodes), "全码 XCAG · 简码 X");
  EXPECT_EQ(gbk::ToUtf8(chosen.m_strShape), "左右型，末笔横");
  const CRadicalMarks marks = m_view.MarksFor(gbk::Text("经"));
  for (char c : std::string("xcag")) EXPECT_TRUE(marks.IsKeyMarked(c)) << c;
  const CPixelImage expectedChosen = Expected({1024, 768});

  // In the lookup T is a letter like any other; Escape goes back.
  ASSERT_EQ(Run(ClickItem(5) + "shot text.bmp\ntype p\ntype jing\nshot listed.bmp\ntype 1\nshot chosen.bmp\n" +
                "key ESCAPE\nshot back.bmp\ntype P\ntype t\nshot again.bmp\nquit\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(Differences(ShotOrFail("listed.bmp"), {1024, 768}, expectedList), 0);
  EXPECT_EQ(Differences(ShotOrFail("chosen.bmp"), {1024, 768}, expectedChosen), 0);
  EXPECT_GT(Differences(ShotOrFail("back.bmp"), {1024, 768}, expectedChosen), 10000);
  EXPECT_EQ(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("back.bmp"), {50, 105, 979, 700}), 0);
  // Opened again it starts afresh with what is typed.
  CPinyinLookup fresh;
  std::ifstream in(std::string(DACTYRA_RUN_DIR) + "/wb/wbpinyin.txt", std::ios::binary);
  fresh.SetTable(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  fresh.TypeChar('t');
  m_lookup = fresh;
  EXPECT_EQ(Differences(ShotOrFail("again.bmp"), {1024, 768}, Expected({1024, 768})), 0);
}

TEST_F(PinyinLookupProgram, EscapeLeavesTheRadicalChartAsTDoes) {
  WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
  WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 3; });
  ASSERT_EQ(Run(ClickItem(5) + "shot text.bmp\ntype t\nshot chart.bmp\nkey ESCAPE\nshot back.bmp\n" +
                "type t\ntype T\nshot again.bmp\nquit\n"),
            0);
  const Rect rcPage{50, 105, 979, 700};
  EXPECT_GT(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("chart.bmp"), rcPage), 10000);
  EXPECT_EQ(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("back.bmp"), rcPage), 0);
  EXPECT_EQ(CountDifferences(ShotOrFail("text.bmp"), ShotOrFail("again.bmp"), rcPage), 0);
}

}  // namespace
