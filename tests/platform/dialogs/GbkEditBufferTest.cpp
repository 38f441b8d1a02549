// The edit field's text model: every edit keeps double-byte characters whole.
#include <gtest/gtest.h>

#include "CGbk.h"
#include "CGbkEditBuffer.h"

namespace {

// Runs CGbkEditBuffer through editing steps and checks the stored bytes and the caret after them.
// The table-driven cases hold their steps as data, which Apply turns into calls on a fresh buffer;
// the later tests call the buffer directly with raw bytes that no UTF-8 literal could express.
// Text in the tables is UTF-8 and passes through G on its way in and gbk::ToUtf8 on its way out,
// while caret positions count GBK bytes, two for a Chinese character.
std::string G(const char* pszUtf8) { return gbk::Text(pszUtf8); }

enum class Op { kInsert, kBack, kDelete, kLeft, kRight, kHome, kEnd, kSetCaret, kSelectAll, kShiftLeft };

struct Step {
  Op m_op;
  const char* m_pszArg = "";  // UTF-8 text to insert
  int m_nArg = 0;             // SetCaret byte
};

struct EditCase {
  const char* m_pszName;
  std::vector<Step> m_arrSteps;
  const char* m_pszText;  // UTF-8
  // Counted in the GBK text, not in the UTF-8 literal above: "ab中" ends at 4.
  int m_nCaret;           // bytes
};

void Apply(CGbkEditBuffer& buf, const Step& s) {
  switch (s.m_op) {
    case Op::kInsert: buf.Insert(G(s.m_pszArg)); break;
    case Op::kBack: buf.Backspace(); break;
    case Op::kDelete: buf.Delete(); break;
    case Op::kLeft: buf.MoveLeft(); break;
    case Op::kRight: buf.MoveRight(); break;
    case Op::kHome: buf.MoveHome(); break;
    case Op::kEnd: buf.MoveEnd(); break;
    case Op::kSetCaret: buf.SetCaret(s.m_nArg); break;
    case Op::kSelectAll: buf.SelectAll(); break;
    case Op::kShiftLeft: buf.MoveLeft(true); break;
  }
}

class GbkEdit : public ::testing::TestWithParam<EditCase> {};

// The steps share one buffer, so each starts from the caret and selection the last one left. In
// CaretInsideAPairSnapsBack, byte 2 of "a中b" lies between the halves of 中; the caret goes back to
// 1, and inserting x there leaves it at 2. In BackspaceDeletesTheSelection, two shifted moves take
// the caret from 6 to 4 to 2, and one Backspace then removes bytes 2 to 5.
TEST_P(GbkEdit, KeepsCharactersWhole) {
  CGbkEditBuffer buf;
  for (const Step& s : GetParam().m_arrSteps) Apply(buf, s);
  EXPECT_EQ(gbk::ToUtf8(buf.GetText()), GetParam().m_pszText);
  EXPECT_EQ(buf.GetCaret(), GetParam().m_nCaret);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GbkEdit,
    ::testing::Values(
        EditCase{"BackspaceRemovesAWholeChineseCharacter", {{Op::kInsert, "ab中文"}, {Op::kBack}}, "ab中", 4},
        EditCase{"BackspaceAfterAsciiBehindChinese", {{Op::kInsert, "中x"}, {Op::kLeft}, {Op::kBack}}, "x", 0},
        EditCase{"DeleteRemovesAWholeChineseCharacter", {{Op::kInsert, "中文"}, {Op::kHome}, {Op::kDelete}}, "文", 0},
        EditCase{"ArrowsStepOverBothBytes", {{Op::kInsert, "中文"}, {Op::kHome}, {Op::kRight}, {Op::kInsert, "x"}},
                 "中x文", 3},
        EditCase{"CaretInsideAPairSnapsBack", {{Op::kInsert, "a中b"}, {Op::kSetCaret, "", 2}, {Op::kInsert, "x"}},
                 "ax中b", 2},
        EditCase{"BackspaceAtStartDoesNothing", {{Op::kInsert, "中"}, {Op::kHome}, {Op::kBack}}, "中", 0},
        EditCase{"DeleteAtEndDoesNothing", {{Op::kInsert, "中"}, {Op::kDelete}}, "中", 2},
        EditCase{"TypingReplacesTheSelection", {{Op::kInsert, "王小明"}, {Op::kSelectAll}, {Op::kInsert, "li"}},
                 "li", 2},
        EditCase{"BackspaceDeletesTheSelection",
                 {{Op::kInsert, "ab中文"}, {Op::kShiftLeft}, {Op::kShiftLeft}, {Op::kBack}}, "ab", 2},
        EditCase{"EndAfterHome", {{Op::kInsert, "中a"}, {Op::kHome}, {Op::kEnd}, {Op::kInsert, "文"}}, "中a文", 5}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(GbkEditBuffer, LeadByteWithoutItsTrailIsNeverStored) {
  CGbkEditBuffer buf;
  buf.Insert(std::string("ab\xD6", 3));  // 中 is D6 D0; the trail is missing
  EXPECT_EQ(buf.GetText(), "ab");
  // SetText filters like Insert: the complete pair stays, the lone lead byte at the end goes, and
  // the caret stands after the last byte kept.
  buf.SetText(std::string("x\xD6\xD0\xD6", 4));
  EXPECT_EQ(buf.GetText(), std::string("x\xD6\xD0", 3));
  EXPECT_EQ(buf.GetCaret(), 3);
}

TEST(GbkEditBuffer, OnlyTypableCharactersAreInserted) {
  struct Case {
    std::string m_strIn;
    std::string m_strStored;
  };
  // A lead byte without a valid trail is dropped alone, and the byte after it is judged afresh:
  // 0x30 is no trail, so "0" survives as a plain character, while 0x7F is dropped as a control.
  // The string with an embedded NUL needs its explicit length, or it would end at "a".
  const Case arrCases[] = {
      {"\xFE/evil", "/evil"},  // a lead byte whose next byte is no trail
      {"\xFE\x7F", ""},
      {"\x81\x30x", "0x"},
      {"x\x1By", "xy"},
      {"a\tb", "ab"},
      {std::string("a\0b", 3), "ab"},
      {"\r\n\x7F\xFF", ""},
      {"\xD6\xD0 ~", "\xD6\xD0 ~"},
      {"\x81\x40\xFE\xFE\x81\x7E\x81\x80", "\x81\x40\xFE\xFE\x81\x7E\x81\x80"},  // the trail ranges' ends
  };
  for (const Case& c : arrCases) {
    CGbkEditBuffer buf;
    buf.Insert(c.m_strIn);
    EXPECT_EQ(buf.GetText(), c.m_strStored) << c.m_strIn;
  }
}

TEST(GbkEditBuffer, TrailBytesThatLookLikeLeadBytesAreNotBoundaries) {
  // 个 is B8 F6: its trail byte is itself a lead-byte value, so boundaries
  // must be found from the start, never by looking one byte back.
  CGbkEditBuffer buf;
  buf.SetText(G("个个"));
  // The bytes are B8 F6 B8 F6, with boundaries at 0, 2 and 4. Offset 3 splits the second
  // character, so it belongs to the boundary at 2.
  EXPECT_EQ(buf.PrevBoundary(4), 2);
  EXPECT_EQ(buf.BoundaryAtOrBefore(3), 2);
  // Relies on SetText having left the caret at the end, byte 4.
  buf.Backspace();
  EXPECT_EQ(gbk::ToUtf8(buf.GetText()), "个");
}

}  // namespace
