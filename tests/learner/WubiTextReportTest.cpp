// What a Chinese text holds for Wubi practice: characters without a code,
// outside the common list, traditional forms; and the generated common list.
#include <gtest/gtest.h>

#include <string>

#include "engines/CWubiCodeTable.h"
#include "learner/CChineseConverter.h"
#include "learner/CCommonChars.h"
#include "learner/CWubiTextReport.h"
#include "platform/gfx/CGbk.h"

namespace {

// A table that codes 学, 习, 体 and 中 (GBK, as the content file has it).
CWubiCodeTable SmallTable() { return CWubiCodeTable(gbk::Text(u8"学ip\r\n习nu\r\n体wsg\r\n中k\r\n")); }

TEST(WubiTextReport, CountsWhatTheTypingLinePassesOverAndWhatOpenCCWouldChange) {
  CCommonChars common;
  common.LoadText("# test list\n学\n习\n体\n");
  CChineseConverter converter;
  ASSERT_TRUE(converter.IsAvailable());
  // 體 is traditional (and has no code), ★ and ① have none, 中 is outside
  // this list; punctuation, Latin letters, digits and spaces count for nothing.
  const CWubiTextReport report = CWubiTextReport::Make("学习，體育★①中 abc １２。学", SmallTable(), common, converter);
  EXPECT_EQ(report.m_nHan, 6u);
  EXPECT_EQ(report.m_nUncoded, 4u);  // 體 育 ★ ①
  EXPECT_EQ(report.m_nUncommon, 3u);  // 體 育 中
  EXPECT_EQ(report.m_nTraditional, 1u);
  EXPECT_EQ(report.m_strUncodedExamples, gbk::Text(u8"體、育、★、①"));
  EXPECT_EQ(report.m_strTraditionalExamples, gbk::Text(u8"體"));
}

TEST(WubiTextReport, ExamplesNameEachCharacterOnceAndOnlyAFew) {
  CCommonChars common;
  CChineseConverter converter;
  const CWubiTextReport report =
      CWubiTextReport::Make("體體體體 ①②③④⑤⑥⑦⑧⑨", SmallTable(), common, converter);
  EXPECT_EQ(report.m_nUncoded, 13u);
  EXPECT_EQ(report.m_nTraditional, 4u);
  EXPECT_EQ(report.m_strTraditionalExamples, gbk::Text(u8"體"));
  EXPECT_EQ(report.m_strUncodedExamples, gbk::Text(u8"體、①、②、③、④、⑤、⑥、⑦"));
}

TEST(ChineseConverter, MakesTraditionalFormsSimplified) {
  CChineseConverter converter;
  std::string strOut;
  ASSERT_TRUE(converter.ToSimplified("體育運動會在學校裏舉行。", strOut));
  EXPECT_EQ(strOut, "体育运动会在学校里举行。");
  ASSERT_TRUE(converter.ToSimplified("", strOut));
  EXPECT_EQ(strOut, "");
}

TEST(CommonChars, TheBuiltListHoldsTheFirstLevelOfTheNationalList) {
  CCommonChars common;
  ASSERT_TRUE(common.Load(std::string(DACTYRA_RUN_DIR) + "/wb/" + CCommonChars::kFileName));
  EXPECT_EQ(common.GetCount(), 3500);
  EXPECT_TRUE(common.Contains(U'的'));
  EXPECT_TRUE(common.Contains(U'学'));
  EXPECT_FALSE(common.Contains(U'學'));
  EXPECT_FALSE(common.Contains(U'a'));
  CCommonChars missing;
  EXPECT_FALSE(missing.Load("/nonexistent/common.txt"));
  EXPECT_TRUE(missing.IsEmpty());
}

}  // namespace
