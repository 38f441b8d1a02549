// The decomposition table read from its lines, each character found by a
// table read, the line the learner reads, and the check of entries against
// a radical chart and their full codes.
#include <gtest/gtest.h>

#include <string>

#include "engines/CChaifenCheck.h"
#include "engines/CChaifenTable.h"
#include "engines/CKeyTable.h"
#include "engines/CRadicalLayout.h"
#include "platform/gfx/CGbk.h"

namespace {

// GBK is the encoding the table is given and the one its strings are compared in, so every literal
// passes through here, expected values included.
std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

// Lines as the build writes them: the full code last.
const char8_t kTable[] =
    u8"# comment\r\n"
    u8"经\t纟 又 工\t左右\t\txcag\r\n"
    u8"照\t日 刀 口 灬\t\t\tjvko\r\n"
    u8"戆\t立 早 夂 (工 夂) 心\t\t\tujtn\r\n"
    u8"\r\n"
    u8"王\t王\t键名\t\tgggg\r\n"
    u8"五\t五\t成字字根\t一丨一\tgghg\r\n"
    u8"十\t十\t成字字根\t一丨\tfgh\r\n"
    u8"一\t一\t单笔画\t\tggll\r\n"
    u8"国\t囗 王 丶\t杂合\t\tlgyi\n"
    u8"汉\t氵 又\t左右";  // a source line: no code, no line end

// A line that fails to parse is reported with the parser's own message, but the table is still
// returned, so a break in kTable shows up in each test that uses it.
CChaifenTable Table() {
  CChaifenTable table;
  std::string strError;
  EXPECT_TRUE(table.Parse(G(kTable), &strError)) << strError;
  return table;
}

TEST(ChaifenTable, ReadsEveryKindAndFindsEachCharacter) {
  const CChaifenTable table = Table();
  // kTable has eleven lines; the comment and the blank line give no entry, which leaves nine.
  ASSERT_EQ(table.GetEntries().size(), 9u);
  const ChaifenEntry* pJing = table.Find(G(u8"经"));
  ASSERT_NE(pJing, nullptr);
  EXPECT_EQ(pJing->m_arrRadicals, (std::vector<std::string>{G(u8"纟"), G(u8"又"), G(u8"工")}));
  EXPECT_EQ(pJing->m_kind, ChaifenKind::kRadicals);
  EXPECT_EQ(pJing->m_nShape, 1);
  EXPECT_EQ(pJing->m_strCode, "xcag");
  // Three radicals take X, C and A, so the fourth letter of xcag is the 识别码. G is key 11 on the
  // chart: the first digit is the zone of the last stroke, the second agrees with shape 1.
  EXPECT_EQ(pJing->IdentificationKey(), 'g');
  EXPECT_EQ(pJing->LastStrokeZone(), 1);

  const ChaifenEntry* pGuo = table.Find(G(u8"国"));
  ASSERT_NE(pGuo, nullptr);
  EXPECT_EQ(pGuo->m_nShape, 3);
  EXPECT_EQ(pGuo->IdentificationKey(), 'i');
  EXPECT_EQ(pGuo->LastStrokeZone(), 4);

  const ChaifenEntry* pZhuang = table.Find(G(u8"戆"));
  ASSERT_NE(pZhuang, nullptr);
  ASSERT_EQ(pZhuang->m_arrRadicals.size(), 6u);
  // With more than four radicals the first three and the last are coded. Here 0, 1, 2 and 5 give
  // U, J, T and N, while 3 and 4, the ones in parentheses, give no letter. Four coded radicals
  // fill the code, so no 识别码 follows.
  for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(pZhuang->IsCoded(n), n < 3 || n == 5) << n;
  EXPECT_EQ(pZhuang->IdentificationKey(), 0);

  EXPECT_EQ(table.Find(G(u8"王"))->m_kind, ChaifenKind::kKeyName);
  EXPECT_EQ(table.Find(G(u8"五"))->m_kind, ChaifenKind::kCharacterRadical);
  EXPECT_EQ(table.Find(G(u8"五"))->m_strStrokes, G(u8"一丨一"));
  EXPECT_EQ(table.Find(G(u8"一"))->m_kind, ChaifenKind::kSingleStroke);
  // A source line has no code, so no 识别码 to name.
  EXPECT_EQ(table.Find(G(u8"汉"))->m_strCode, "");
  EXPECT_EQ(table.Find(G(u8"汉"))->IdentificationKey(), 0);
  // Not in the table, a single byte, nothing.
  EXPECT_EQ(table.Find(G(u8"码")), nullptr);
  // A miss is a null pointer, also for text that is no two-byte character and for a table that
  // never parsed a line.
  EXPECT_EQ(table.Find("a"), nullptr);
  EXPECT_EQ(table.Find(""), nullptr);
  EXPECT_EQ(CChaifenTable().Find(G(u8"经")), nullptr);
}

// Each kind splits its code differently. 经 has three radicals and a fourth letter, which is named
// as the 识别码; 照 has four radicals and none. 五 and 十 put their own key first and then one key for
// each stroke, so 十 stops at three letters. 汉 has no code in kTable, so its radicals stand without
// keys.
TEST(ChaifenTable, SpellsEachKindWithItsKeys) {
  const CChaifenTable table = Table();
  const struct {
    const char8_t* m_szChar;
    const char8_t* m_szSpelling;
  } cases[] = {
      {u8"经", u8"纟X 又C 工A ＋ 识别码G"},
      {u8"照", u8"日J 刀V 口K 灬O"},
      {u8"戆", u8"立U 早J 夂T (工 夂) 心N"},
      {u8"王", u8"王G×4"},
      {u8"五", u8"五G ＋ 一G 丨H 一G"},
      {u8"十", u8"十F ＋ 一G 丨H"},
      {u8"一", u8"一G ＋ G L L"},
      {u8"国", u8"囗L 王G 丶Y ＋ 识别码I"},
      {u8"汉", u8"氵 又"},
  };
  for (const auto& c : cases) {
    const ChaifenEntry* pEntry = table.Find(G(c.m_szChar));
    ASSERT_NE(pEntry, nullptr);
    // Both sides are compared as UTF-8, so a failure prints readable characters instead of GBK
    // bytes.
    EXPECT_EQ(gbk::ToUtf8(CChaifenTable::Spelling(*pEntry)), reinterpret_cast<const char*>(c.m_szSpelling));
  }
  // Shapes count from 1 and strokes run to 5; the numbers just outside, 0 and 6, give an empty
  // name.
  EXPECT_EQ(CChaifenTable::ShapeName(2), G(u8"上下型"));
  EXPECT_EQ(CChaifenTable::ShapeName(0), "");
  EXPECT_EQ(CChaifenTable::StrokeName(5), G(u8"折"));
  EXPECT_EQ(CChaifenTable::StrokeName(6), "");
}

TEST(ChaifenTable, NamesTheFirstLineItCannotRead) {
  const struct {
    const char8_t* m_szLine;
    const char* m_szError;
  } cases[] = {
      {u8"经经\t纟 又 工\t左右", "one character"},
      {u8"经", "fields"},
      {u8"经\t\t左右", "no radicals"},
      {u8"经\t纟 (又 工\t左右", "'(' without ')'"},
      {u8"经\t纟 又) 工\t左右", "')' without '('"},
      {u8"照\t日 (刀) 口 灬", "parentheses"},
      {u8"戆\t立 早 夂 工 夂 心", "parentheses"},
      {u8"经\t纟 又 工\t左边", "unknown"},
      {u8"经\t纟 又 工\t左右\t\txc4g", "letters"},
  };
  // Parentheses must mark exactly the radicals that are not coded: 照 has four, so none may be
  // skipped, and 戆 has six, so the two before the last must be.
  for (const auto& c : cases) {
    CChaifenTable table;
    std::string strError;
    EXPECT_FALSE(table.Parse(G(u8"汉\t氵 又\t左右\n") + G(c.m_szLine) + "\n", &strError)) << c.m_szError;
    EXPECT_NE(strError.find("line 2"), std::string::npos) << strError;
    EXPECT_NE(strError.find(c.m_szError), std::string::npos) << strError;
    EXPECT_NE(table.Find(G(u8"汉")), nullptr);  // the lines before it stay
  }
  CChaifenTable table;
  std::string strError;
  // A character may have only one entry; the second line is refused even though it equals the
  // first.
  EXPECT_FALSE(table.Parse(G(u8"汉\t氵 又\t左右\n汉\t氵 又\t左右\n"), &strError));
  EXPECT_NE(strError.find("again"), std::string::npos);
}

// A chart of the radicals the cases use, on their keys.
CRadicalLayout Layout() {
  CKeyTable keys;
  // Each line gives a key, its number and the radicals on it. 土 is there on F for the case that
  // puts it in place of 又, and 巠 is left out on purpose, since one case needs a radical the chart
  // lacks.
  keys.Parse(G(u8"g 11-G　字根：王 五 一　\r\n"
               u8"f 12-F　字根：土 十\r\n"
               u8"a 15-A　字根：工\r\n"
               u8"h 21-H　字根：丨\r\n"
               u8"j 22-J　字根：日\r\n"
               u8"k 23-K　字根：口\r\n"
               u8"l 24-L　字根：田 囗\r\n"
               u8"y 41-Y　字根：丶\r\n"
               u8"i 43-I　字根：氵\r\n"
               u8"o 44-O　字根：灬\r\n"
               u8"v 53-V　字根：刀\r\n"
               u8"c 54-C　字根：又\r\n"
               u8"x 55-X　字根：纟\r\n"));
  CRadicalLayout layout;
  layout.Parse(keys);
  return layout;
}

// Check builds the code the entry should give and compares it with the code table's. 纟 土 工 with 左右
// gives X, F, A and the 识别码 G, so XFAG is reported against XCAG. 五 with the strokes 一丨丨 gives G
// and then G, H, H, not GGHG.
TEST(ChaifenCheck, AcceptsEntriesThatGiveTheCodeAndNamesWhatIsWrong) {
  const CChaifenCheck check(Layout());
  const struct {
    const char8_t* m_szLine;
    const char* m_szCode;
    const char* m_szFault;  // empty: accepted
  } cases[] = {
      {u8"经\t纟 又 工\t左右", "xcag", ""},
      {u8"照\t日 刀 口 灬", "jvko", ""},
      {u8"国\t囗 王 丶\t杂合", "lgyi", ""},
      {u8"王\t王\t键名", "gggg", ""},
      {u8"五\t五\t成字字根\t一丨一", "gghg", ""},
      {u8"十\t十\t成字字根\t一丨", "fgh", ""},
      {u8"一\t一\t单笔画", "ggll", ""},
      {u8"汉\t氵 又\t左右", "icy", ""},
      // A radical on the wrong key, one the chart lacks, the 识别码 of another structure.
      {u8"经\t纟 土 工\t左右", "xcag", "give XFAG, the code table has XCAG"},
      {u8"经\t纟 巠\t左右", "xcag", "not a radical of the key table"},
      {u8"经\t纟 又 工\t上下", "xcag", "is not one of a"},
      {u8"经\t纟 又 工", "xcag", "need a structure"},
      {u8"照\t日 刀 口 灬\t杂合", "jvko", "take no"},
      {u8"五\t五\t成字字根\t一丨丨", "gghg", "give GGHH"},
      {u8"五\t五\t成字字根\t一", "gghg", "first, second and last"},
      {u8"王\t王\t键名", "ggg", "give GGGG"},
      {u8"经\t纟\t左右", "xcag", "one radical alone"},
      // The code the table carries must be the code table's.
      {u8"经\t纟 又 工\t左右\t\txcaf", "xcag", "the table says XCAF"},
  };
  for (const auto& c : cases) {
    CChaifenTable table;
    // Each line here is well formed and must parse; what is wrong with it is its content, which
    // only the check can see.
    ASSERT_TRUE(table.Parse(G(c.m_szLine)));
    // The code table's code is passed beside the entry, because most of these lines carry no code
    // of their own. The last case carries one, and then the two must agree.
    const std::string strFault = check.Check(table.GetEntries().front(), c.m_szCode);
    const std::string strCase = gbk::ToUtf8(G(c.m_szLine));
    // An empty fault means the entry was accepted, so it is compared exactly; otherwise only a
    // telling part of the message has to appear.
    if (*c.m_szFault == '\0') {
      EXPECT_EQ(gbk::ToUtf8(strFault), "") << strCase;
    } else {
      EXPECT_NE(strFault.find(c.m_szFault), std::string::npos) << strCase << ": " << gbk::ToUtf8(strFault);
    }
  }
}

}  // namespace
