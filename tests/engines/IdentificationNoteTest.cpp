// The 识别码 drill's note: the last stroke and the shape, only where the
// code the learner types ends in the 识别码.
#include <gtest/gtest.h>

#include <string>

#include "engines/CChaifenTable.h"
#include "engines/IdentificationNote.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

// Lines as the build writes them, the full code last.
const char8_t kTable[] =
    u8"贴\t贝 卜 口\t左右\t\tmhkg\n"
    u8"票\t覀 二 小\t上下\t\tsfiu\n"
    u8"君\t彐 丿 口\t杂合\t\tvtkd\n"
    u8"忙\t忄 亠 乙\t左右\t\tnynn\n"
    u8"市\t亠 冂 丨\t上下\t\tymhj\n"
    u8"伐\t亻 戈\t左右\t\twat\n"
    u8"结\t纟 士 口\t左右\t\txfkg\n"
    u8"照\t日 刀 口 灬\t\t\tjvko\n"
    u8"王\t王\t键名\t\tgggg\n";

TEST(IdentificationNote, NamesTheLastStrokeAndShapeWhereTheCodeEndsInTheIdentificationKey) {
  CChaifenTable table;
  std::string strError;
  ASSERT_TRUE(table.Parse(G(kTable), &strError)) << strError;
  struct Case {
    const char8_t* m_szChar;
    const char* m_szCode;
    const char8_t* m_szNote;
  };
  const Case arrCases[] = {
      {u8"贴", "mhkg", u8"末笔横 左右型"},
      {u8"票", "sfiu", u8"末笔捺 上下型"},
      {u8"君", "vtkd", u8"末笔横 杂合型"},
      {u8"忙", "nynn", u8"末笔折 左右型"},
      {u8"市", "ymhj", u8"末笔竖 上下型"},
      {u8"伐", "wat", u8"末笔撇 左右型"},   // two radicals: the third letter
      {u8"结", "xf", u8""},                 // its simple code stops before the 识别码
      {u8"照", "jvko", u8""},               // four radicals take none
      {u8"王", "gggg", u8""},               // a key name
      {u8"汉", "icy", u8""},                // not in the table
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(identification::Note(table, G(c.m_szChar), c.m_szCode), G(c.m_szNote))
        << reinterpret_cast<const char*>(c.m_szChar);
  }
}

}  // namespace
