// A string member bound to the field's text, validated to at most 20 bytes:
// a failed validation shows the framework's message and keeps the dialog
// open with the focus in the field.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"

using namespace dialogtest;

namespace {

const char kTooLong[] = "Please enter no more than 20 characters.";

struct LimitCase {
  const char* m_pszName;
  const char* m_pszScript;
  const char* m_pszSaved;          // UTF-8 name after OK
  std::size_t m_nBoxes;            // validation messages shown
};

class Limit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limit, RefusesMoreThanTwentyBytes) {
  const LimitCase& c = GetParam();
  CSession s(std::string(c.m_pszScript) + "\nwait 1000");
  CTestDialog dlg(UserName());
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(gbk::ToUtf8(dlg.m_strName), c.m_pszSaved);
  EXPECT_EQ(s.Boxes(), std::vector<std::string>(c.m_nBoxes, kTooLong));
  EXPECT_EQ(s.Now(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Limit,
    ::testing::Values(
        LimitCase{"TwentyAsciiPass", "type abcdefghijklmnopqrst\nkey RETURN", "abcdefghijklmnopqrst", 0},
        LimitCase{"TenChinesePass", "text 一二三四五六七八九十\nkey RETURN", "一二三四五六七八九十", 0},
        // 21 bytes: the message; Enter closes the box, the field has the
        // focus with its text selected, End and Backspace make it 20.
        LimitCase{"TwentyOneAsciiRefused", "type abcdefghijklmnopqrstu\nkey RETURN\nkey RETURN\nkey 35\nkey BACK\nkey RETURN",
                  "abcdefghijklmnopqrst", 1},
        LimitCase{"TenChinesePlusOneRefused", "text 一二三四五六七八九十\ntype a\nkey RETURN\nkey ESCAPE\nkey 35\nkey BACK\nkey RETURN",
                  "一二三四五六七八九十", 1},
        LimitCase{"RefusedTwice", "type abcdefghijklmnopqrstu\nkey RETURN\nkey RETURN\nkey RETURN\nkey RETURN\ntype short\nkey RETURN",
                  "short", 2}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(DataExchange, FailedValidationLeavesTheFocusInTheField) {
  CSession s("type abcdefghijklmnopqrstuvwxyz\nkey RETURN\nkey RETURN\nwait 100\nkey ESCAPE");
  CTestDialog dlg(UserName());
  std::vector<bool> arrFocusInField;
  CTicker tick;
  tick.Start(50);
  dlg.m_onInit = [&](CTestDialog& d) {
    CComboField* pCombo = d.Combo();
    tick.m_onTick = [&arrFocusInField, pCombo] { arrFocusInField.push_back(CWindow::GetFocus() == pCombo); };
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(s.Boxes().size(), 1u);
  ASSERT_FALSE(arrFocusInField.empty());
  EXPECT_TRUE(arrFocusInField.back());
}

TEST(DataExchange, LoadingPutsTheMemberIntoTheField) {
  CSession s("type x\nkey RETURN\nwait 1000");
  CTestDialog dlg(UserName());
  dlg.m_strName = gbk::Text("王");
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // The field started with the member's text, selected: typing replaced it.
  EXPECT_EQ(dlg.m_strName, "x");
}

TEST(DataExchange, MessageNamesTheLimit) {
  EXPECT_EQ(CDataExchange::MaxCharsMessage(20), kTooLong);
  EXPECT_EQ(CDataExchange::MaxCharsMessage(5), "Please enter no more than 5 characters.");
}

}  // namespace
