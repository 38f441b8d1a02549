// A character's 拆分 marked on the radical keyboard: the coded radicals on
// their keys, the keys of what follows them.
#include <gtest/gtest.h>

#include <string>

#include "engines/CChaifenTable.h"
#include "engines/CKeyTable.h"
#include "engines/ChaifenMarks.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

CRadicalLayout Layout() {
  CKeyTable keys;
  keys.Parse(G(u8"g 11-G　字根：王 五 一\r\n"
               u8"t 31-T　字根：禾 丿 竹\r\n"
               u8"r 32-R　字根：白 手 扌\r\n"
               u8"n 51-N　字根：已 乙\r\n"
               u8"a 15-A　字根：工 戈\r\n"
               u8"c 54-C　字根：又 厶\r\n"
               u8"x 55-X　字根：纟 幺\r\n"));
  CRadicalLayout layout;
  layout.Parse(keys);
  return layout;
}

const ChaifenEntry& Entry(CChaifenTable& table, std::u8string_view line) {
  EXPECT_TRUE(table.Parse(G(line)));
  return table.GetEntries().front();
}

TEST(ChaifenMarks, MarksEachCodedRadicalOnItsKeyAndTheKeysAfterThem) {
  const CRadicalLayout layout = Layout();
  CChaifenTable table;
  // 经: 纟 又 工 on X C A, then the 识别码 G as a key.
  CRadicalMarks marks = chaifen_marks::Of(Entry(table, u8"经\t纟 又 工\t左右\t\txcag"), layout);
  EXPECT_TRUE(marks.IsRadicalMarked('x', 0));
  EXPECT_FALSE(marks.IsRadicalMarked('x', 1));
  EXPECT_TRUE(marks.IsRadicalMarked('c', 0));
  EXPECT_TRUE(marks.IsRadicalMarked('a', 0));
  EXPECT_TRUE(marks.IsKeyMarked('g'));
  EXPECT_EQ(marks.Bits('g'), marks.Bits('g') & ~((1u << CRadicalMarks::kMaxRadicals) - 1));
  EXPECT_FALSE(marks.IsKeyMarked('t'));
  // 我: five radicals, the fourth skipped, the last one's key T.
  marks = chaifen_marks::Of(Entry(table, u8"我\t丿 扌 乙 (丶) 丿\t\t\ttrnt"), layout);
  EXPECT_TRUE(marks.IsRadicalMarked('t', 1));
  EXPECT_TRUE(marks.IsRadicalMarked('r', 2));
  EXPECT_TRUE(marks.IsRadicalMarked('n', 1));
  EXPECT_FALSE(marks.IsKeyMarked('y'));
  // 五: its radical, then its strokes' keys.
  marks = chaifen_marks::Of(Entry(table, u8"五\t五\t成字字根\t一丨一\tgghg"), layout);
  EXPECT_TRUE(marks.IsRadicalMarked('g', 1));
  EXPECT_FALSE(marks.IsRadicalMarked('g', 0));
  EXPECT_TRUE(marks.IsKeyMarked('h'));
  // A radical the chart lacks on its key marks the key alone; no code, nothing.
  marks = chaifen_marks::Of(Entry(table, u8"汉\t氵 又\t左右\t\ticy"), layout);
  EXPECT_TRUE(marks.IsKeyMarked('i'));
  EXPECT_TRUE(marks.IsRadicalMarked('c', 0));
  EXPECT_TRUE(chaifen_marks::Of(Entry(table, u8"汉\t氵 又\t左右"), layout).IsEmpty());
}

}  // namespace
