// Why a Wubi code was wrong: a table of real characters typed wrong in each
// way a learner goes wrong, with the code the typing line judges (the
// shortest the code table gives) and the entries of the built 拆分 table.
#include <gtest/gtest.h>

#include <string>

#include "engines/CChaifenTable.h"
#include "engines/CCodeDiagnosis.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

// As the build writes them, the full code last.
const char8_t kTable[] =
    u8"经\t纟 又 工\t左右\t\txcag\n"
    u8"汉\t氵 又\t左右\t\ticy\n"
    u8"型\t一 廾 刂 土\t\t\tgajf\n"
    u8"将\t丬 夕 寸\t左右\t\tuqfy\n"
    u8"照\t日 刀 口 灬\t\t\tjvko\n"
    u8"有\t\uE189 月\t上下\t\tdef\n"
    u8"能\t厶 月 匕 匕\t\t\tcexx\n"
    u8"码\t石 马\t左右\t\tdcg\n"
    u8"这\t文 辶\t杂合\t\typi\n"
    u8"我\t丿 扌 乙 (丶) 丿\t\t\ttrnt\n"
    u8"五\t五\t成字字根\t一丨一\tgghg\n"
    u8"王\t王\t键名\t\tgggg\n"
    u8"一\t一\t单笔画\t\tggll\n";

class CodeDiagnosis : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string strError;
    ASSERT_TRUE(m_table.Parse(G(kTable), &strError)) << strError;
  }
  CChaifenTable m_table;
};

struct Case {
  const char8_t* m_szChar;
  const char* m_szJudged;
  const char* m_szTyped;
  CodeFault m_fault;
  int m_nPosition;
  const char8_t* m_szLine;
};

TEST_F(CodeDiagnosis, NamesWhatWentWrongOnRealCharacters) {
  const Case arrCases[] = {
      // A radical on another key, wherever it stands in the code.
      {u8"经", "x", "c", CodeFault::kWrongRadicalKey, 0, u8"第1码：纟在X，打成了C"},
      {u8"经", "xcag", "xdag", CodeFault::kWrongRadicalKey, 1, u8"第2码：又在C，打成了D"},
      {u8"能", "ce", "cx", CodeFault::kWrongRadicalKey, 1, u8"第2码：月在E，打成了X"},
      {u8"型", "gajf", "gajg", CodeFault::kWrongRadicalKey, 3, u8"第4码：土在F，打成了G"},
      {u8"将", "uqf", "uqd", CodeFault::kWrongRadicalKey, 2, u8"第3码：寸在F，打成了D"},
      // More than four radicals: the fourth letter is the last one's.
      {u8"我", "trnt", "trnr", CodeFault::kWrongRadicalKey, 3, u8"第4码：丿在T，打成了R"},
      // A space typed first is a wrong key, not the end of the code.
      {u8"经", "x", "_", CodeFault::kWrongRadicalKey, 0, u8"第1码：纟在X，打成了空格"},
      {u8"经", "xcag", "\rcag", CodeFault::kWrongRadicalKey, 0, u8"第1码：纟在X，打成了回车"},
      // The radicals' keys in another order.
      {u8"汉", "ic", "ci", CodeFault::kRadicalOrder, 0, u8"字根要按书写顺序：氵I 又C"},
      {u8"型", "gajf", "gjaf", CodeFault::kRadicalOrder, 1, u8"字根要按书写顺序：一G 廾A 刂J 土F"},
      {u8"能", "ce", "ec", CodeFault::kRadicalOrder, 0, u8"字根要按书写顺序：厶C 月E"},
      // The 识别码: left out (a space ends the code, as in an input method) or wrong.
      {u8"码", "dcg", "dc_", CodeFault::kMissingIdentification, 2, u8"少了识别码G：末笔一，左右型"},
      {u8"码", "dcg", "dc", CodeFault::kMissingIdentification, 2, u8"少了识别码G：末笔一，左右型"},
      {u8"码", "dcg", "dcf", CodeFault::kWrongIdentification, 2, u8"识别码是G，打成了F：末笔一，左右型"},
      {u8"这", "ypi", "ypd", CodeFault::kWrongIdentification, 2, u8"识别码是I，打成了D：末笔丶，杂合型"},
      // A full code begun where the simple code is judged.
      {u8"有", "e", "d", CodeFault::kFullForShort, 0, u8"有是一级简码E，不用打全码DEF"},
      {u8"经", "x", "xcag", CodeFault::kFullForShort, 1, u8"经是一级简码X，不用打全码XCAG"},
      {u8"将", "uqf", "uqfy", CodeFault::kFullForShort, 3, u8"将是三级简码UQF，不用打全码UQFY"},
      // The reverse: stopped after a few letters as if they were a simple code.
      {u8"照", "jvko", "jv_", CodeFault::kShortForFull, 2, u8"JV不是照的简码：要打全码JVKO"},
      {u8"将", "uqf", "uq_", CodeFault::kShortForFull, 2, u8"UQ不是将的简码：要打UQF"},
      // A 一级简码 key that no radical before it has.
      {u8"有", "e", "r", CodeFault::kWrongShortKey, 0, u8"一级简码：有在E，打成了R"},
      // The right letter with Caps Lock on.
      {u8"照", "jvko", "jVko", CodeFault::kUpperCase, 1, u8"第2码打成了大写V：请关掉大写锁定"},
      // Key names, 成字字根 and single strokes.
      {u8"王", "gggg", "ggfg", CodeFault::kWrongRadicalKey, 2, u8"第3码：王在G，打成了F"},
      {u8"五", "gghg", "ggjg", CodeFault::kWrongStrokeKey, 2, u8"第3码：次笔丨在H，打成了J"},
      {u8"五", "gghg", "gghh", CodeFault::kWrongStrokeKey, 3, u8"第4码：末笔一在G，打成了H"},
      {u8"一", "ggll", "ggl;", CodeFault::kWrongStrokeKey, 3, u8"第4码：单笔画补L，打成了;"},
      // A character without a 拆分: only the letters.
      {u8"的", "r", "t", CodeFault::kWrongKey, 0, u8"第1码是R，打成了T"},
      {u8"照", "jvko", "jvkoo", CodeFault::kWrongKey, 4, u8"JVKO就是照的码，多打了O"},
  };
  const CCodeDiagnoser diagnoser(&m_table);
  for (const Case& c : arrCases) {
    const CCodeDiagnosis d = diagnoser.Diagnose(G(c.m_szChar), c.m_szJudged, c.m_szTyped);
    const std::string strWhat = gbk::ToUtf8(G(c.m_szChar)) + " " + c.m_szTyped;
    EXPECT_EQ(d.m_fault, c.m_fault) << strWhat;
    EXPECT_EQ(d.m_nPosition, c.m_nPosition) << strWhat;
    EXPECT_EQ(gbk::ToUtf8(d.m_strLine), gbk::ToUtf8(G(c.m_szLine))) << strWhat;
  }
}

TEST_F(CodeDiagnosis, TellsTheLetterAndThePartItStandsFor) {
  const CCodeDiagnoser diagnoser(&m_table);
  const CCodeDiagnosis d = diagnoser.Diagnose(G(u8"经"), "xcag", "xdag");
  EXPECT_EQ(d.m_chExpected, 'C');
  EXPECT_EQ(d.m_chTyped, 'D');
  EXPECT_EQ(d.m_strPart, G(u8"又"));
  const CCodeDiagnosis stroke = diagnoser.Diagnose(G(u8"五"), "gghg", "ggjg");
  EXPECT_EQ(stroke.m_strPart, G(u8"丨"));
  EXPECT_EQ(diagnoser.Diagnose(G(u8"码"), "dcg", "dc").m_chTyped, 0);
}

TEST_F(CodeDiagnosis, SeesTheFullCodeOfTheCharacterBeforeSpillIntoThisOne) {
  // 经 is X; typed XCAG, the C and A went to 济, whose code is IYJ.
  const CCodeDiagnoser diagnoser(&m_table);
  const CCodeDiagnosis d = diagnoser.Diagnose({G(u8"济"), "iyj", "cag", G(u8"经"), "x"});
  EXPECT_EQ(d.m_fault, CodeFault::kFullForShort);
  EXPECT_EQ(gbk::ToUtf8(d.m_strLine), "上个字经是一级简码X，不用打全码XCAG");
  // Letters that are not its code's rest are this character's own fault.
  EXPECT_EQ(diagnoser.Diagnose({G(u8"济"), "iyj", "dag", G(u8"经"), "x"}).m_fault, CodeFault::kWrongKey);
  // One letter that the rest begins with may be a slip of its own.
  EXPECT_EQ(diagnoser.Diagnose({G(u8"有"), "e", "c", G(u8"经"), "x"}).m_fault, CodeFault::kWrongShortKey);
  // Nor can a character typed by its full code spill anything.
  EXPECT_EQ(diagnoser.Diagnose({G(u8"经"), "x", "g", G(u8"码"), "dcg"}).m_fault, CodeFault::kWrongRadicalKey);
}

TEST_F(CodeDiagnosis, FindsNothingWrongInARightOrEmptyCode) {
  const CCodeDiagnoser diagnoser(&m_table);
  for (const char* szTyped : {"x", ""}) {
    const CCodeDiagnosis d = diagnoser.Diagnose(G(u8"经"), "x", szTyped);
    EXPECT_EQ(d, CCodeDiagnosis{}) << szTyped;
    EXPECT_TRUE(d.m_strLine.empty());
  }
  // Without a table every fault is the letters'.
  const CCodeDiagnoser bare(nullptr);
  EXPECT_EQ(bare.Diagnose(G(u8"经"), "x", "c").m_fault, CodeFault::kWrongKey);
  EXPECT_EQ(gbk::ToUtf8(bare.Diagnose(G(u8"经"), "x", "c").m_strLine), "第1码是X，打成了C");
}

}  // namespace
