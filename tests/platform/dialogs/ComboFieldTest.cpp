// The user-name dialog's drop-down list: editing mixed ASCII and Chinese,
// choosing with the arrow keys and the mouse, and its list below the field.
#include <gtest/gtest.h>

#include "CFontEngine.h"
#include "DialogTestSupport.h"

using namespace dialogtest;

namespace {

// "Li" and "li" differ only in case, so the results also show which of the two entries was chosen.
const char* const kNames[] = {"Li", "王小明", "li"};

// The user-name dialog as the program sets it up: the field moved to (40, 70)
// and 25 pixels high, the known names added in file order.
void SetUpNames(CTestDialog& d) {
  CComboField* pCombo = d.Combo();
  const int w = d.GetClientRect().Width();
  // The right edge comes to 2 * (w / 2) - 40, a margin of 40 after rounding the width down to
  // even: widths of 300 and 301 both give 260.
  pCombo->SetWindowPos({40, 70, 40 + 2 * (w / 2) - 80, 70 + 25});
  for (const char* psz : kNames) pCombo->AddString(gbk::Text(psz));
}

struct TypingCase {
  const char* m_pszName;
  const char* m_pszScript;
  const char* m_pszText;  // UTF-8, what the field holds at OK
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, FieldHoldsTheExpectedText) {
  // Each script gets one more Enter to press OK. Where a case already ends in Enter with the list
  // open, that one takes the highlighted name and the added one closes the dialog.
  CSession s(std::string(GetParam().m_pszScript) + "\nkey RETURN\nwait 1000");
  CTestDialog dlg(UserName());
  dlg.m_onInit = [](CTestDialog& d) {
    SetUpNames(d);
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // The field holds GBK bytes, so they are converted before being compared with the UTF-8 text of
  // the table.
  EXPECT_EQ(gbk::ToUtf8(dlg.m_strName), GetParam().m_pszText);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Typing,
    ::testing::Values(
        TypingCase{"AsciiThenChinese", "type ab\ntext 中文", "ab中文"},
        TypingCase{"BackspaceRemovesAWholeCharacter", "type ab\ntext 中文\nkey BACK", "ab中"},
        TypingCase{"BackspaceOverChineseBeforeAscii", "text 中\ntype x\nkey LEFT\nkey BACK", "x"},
        TypingCase{"DeleteRemovesAWholeCharacter", "text 中文\nkey LEFT\nkey LEFT\nkey DELETE", "文"},
        TypingCase{"HomeAndInsert", "type abc\nkey 36\ntext 中", "中abc"},
        TypingCase{"RightStepsOverBothBytes", "text 中文\nkey 36\nkey RIGHT\ntype x", "中x文"},
        TypingCase{"EndAfterHome", "type ab\nkey 36\nkey 35\ntype c", "abc"},
        // A double-byte character typed as two character messages.
        TypingCase{"LeadAndTrailBytesAsCharacters", "char 214\nchar 208\ntype a", "中a"},
        // A lead byte with no trail after it is dropped; the next byte is typed as itself.
        TypingCase{"LeadByteBeforeASlash", "char 254\ntype /x", "/x"},
        // Input-method text is filtered as typed characters are.
        TypingCase{"InputMethodControlCharacters", "text x\x1by\ttab", "xytab"},
        TypingCase{"DownChoosesTheFirstName", "key DOWN", "Li"},
        TypingCase{"DownTwiceChoosesTheSecond", "key DOWN\nkey DOWN", "王小明"},
        TypingCase{"DownStopsAtTheLast", "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN", "li"},
        TypingCase{"UpGoesBack", "key DOWN\nkey DOWN\nkey UP", "Li"},
        TypingCase{"TypingReplacesAChosenName", "key DOWN\ntype x", "x"},
        TypingCase{"ArrowFromATypedNameInTheList", "type Li\nkey DOWN", "王小明"},
        TypingCase{"F4DropsAndEnterTakesTheHighlight", "key 115\nkey DOWN\nkey DOWN\nkey RETURN", "王小明"},
        TypingCase{"F4ByName", "key F4\nkey DOWN\nkey RETURN", "Li"},
        TypingCase{"AltDownDrops", "down ALT\nkey DOWN\nup ALT\nkey DOWN\nkey RETURN", "Li"},
        // Escape closing only the list shows Alt+Down opened it (else it cancels the box).
        TypingCase{"AltDownDropsForEscapeToClose", "down ALT\nkey DOWN\nup ALT\nkey ESCAPE\ntype ok", "ok"},
        TypingCase{"EscapeClosesOnlyTheList", "key 115\nkey ESCAPE\ntype ok", "ok"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(ComboField, TheListDropsBelowTheFieldAndTheMouseChooses) {
  // The layout is measured with the same setup as the real run, since SetUpNames moves the field
  // and the mouse points are derived from its place.
  const Layout layout = Measure(UserName(), [](CTestDialog& d) { SetUpNames(d); });
  const Rect rcField = layout.m_mapControls.at(1012);
  const int nItem = CFontEngine::Instance().LineHeight(dialogunits::DialogFont(FontFace::kTimes, 14)) + 2;
  const Point ptButton{rcField.right - 8, (rcField.top + rcField.bottom) / 2};
  // Below the field come 1 pixel of border, two whole rows and half of the third. With rows of 20
  // pixels that is 51 below the field's bottom edge.
  const Point ptThird{rcField.left + 20, rcField.bottom + 1 + 2 * nItem + nItem / 2};
  // The waits of 10 match the ticker's period, so one sample follows each step: the button's
  // click, the move over the third name, and the click on it.
  CSession s(Fill("click @button\nwait 10\nmove @third\nwait 10\nclick @third\nwait 10\nkey RETURN\nwait 1000",
                  {{"button", ptButton}, {"third", ptThird}}));
  CTestDialog dlg(UserName());
  std::vector<Rect> arrDropped;
  CTicker tick;
  tick.Start(10);
  dlg.m_onInit = [&](CTestDialog& d) {
    SetUpNames(d);
    CComboField* pCombo = d.Combo();
    tick.m_onTick = [&arrDropped, pCombo] {
      // A closed list is recorded as an empty rectangle, so one vector holds both whether the list
      // was open and where it stood.
      arrDropped.push_back(pCombo->GetDroppedState() ? pCombo->GetDroppedRect() : Rect{});
    };
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(gbk::ToUtf8(dlg.m_strName), "li");
  ASSERT_GE(arrDropped.size(), 3u);
  // Dropped after the button's click, right below the field and as wide.
  EXPECT_EQ(arrDropped[0].top, rcField.bottom);
  EXPECT_EQ(arrDropped[0].left, rcField.left);
  EXPECT_EQ(arrDropped[0].right, rcField.right);
  // The extra 2 pixels are the border above and below the rows: three rows of 20 would give 62.
  EXPECT_EQ(arrDropped[0].Height(), 3 * nItem + 2);  // all three names fit
  EXPECT_FALSE(arrDropped[1].IsEmpty());
  EXPECT_TRUE(arrDropped[2].IsEmpty());  // the click on a name closed it
}

TEST(ComboField, ClickOutsideTheOpenListClosesItWithoutChoosing) {
  const Layout layout = Measure(UserName(), [](CTestDialog& d) { SetUpNames(d); });
  const Rect rcField = layout.m_mapControls.at(1012);
  const Point ptButton{rcField.right - 8, (rcField.top + rcField.bottom) / 2};
  // This corner of the client area is above and to the left of the field, which starts at (40,
  // 70), and the list drops downwards, so the click misses both.
  const Point ptOutside{layout.m_rcClient.left + 5, layout.m_rcClient.top + 5};
  CSession s(Fill("type me\nclick @button\nclick @outside\nkey RETURN\nwait 1000",
                  {{"button", ptButton}, {"outside", ptOutside}}));
  CTestDialog dlg(UserName());
  dlg.m_onInit = [](CTestDialog& d) {
    SetUpNames(d);
    return true;
  };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // The typed text must survive the closing. It is plain ASCII, the same in GBK and UTF-8, so no
  // conversion is needed.
  EXPECT_EQ(dlg.m_strName, "me");
}

TEST(ComboField, StringsKeepTheOrderTheyWereAddedIn) {
  // The strings are kept by the object itself: no window has been created for this field, nor for
  // the one in the sorted test.
  CComboField combo;
  for (const char* psz : {"zhang", "Li", "王", "a"}) combo.AddString(gbk::Text(psz));
  ASSERT_EQ(combo.GetCount(), 4);
  EXPECT_EQ(combo.GetLBText(0), "zhang");
  EXPECT_EQ(gbk::ToUtf8(combo.GetLBText(2)), "王");
  EXPECT_EQ(combo.GetLBText(3), "a");
  // Index 4 is one past the last entry and gives an empty string rather than a failure.
  EXPECT_EQ(combo.GetLBText(4), "");
  // Adding strings selects nothing, and -1 stands for no selection.
  EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST(ComboField, SortedListInsertsInOrderWithoutRegardToCase) {
  CComboField combo;
  combo.SetSorted(true);
  EXPECT_EQ(combo.AddString("li"), 0);
  // By byte value "Zhang" would come before "li", since capitals sort first. Index 1 shows that
  // case is ignored.
  EXPECT_EQ(combo.AddString("Zhang"), 1);
  EXPECT_EQ(combo.AddString("Chen"), 0);
  // The list is now Chen, li, Zhang, so the new entry goes in at 2 and pushes Zhang to 3.
  EXPECT_EQ(combo.AddString("LI"), 2);  // after the equal one already there
  EXPECT_EQ(combo.GetLBText(1), "li");
  EXPECT_EQ(combo.GetLBText(3), "Zhang");
}

TEST(ComboField, FieldAsksForInputMethodTextWhileFocused) {
  CSession s("wait 10\nkey RETURN\nwait 1000");
  CTestDialog dlg(UserName());
  bool bTextInput = false;
  CTicker tick;
  tick.Start(5);
  // Once seen on, the flag stays true, so a later sample taken with text input off cannot undo it.
  tick.m_onTick = [&] { bTextInput = bTextInput || s.Backend().IsTextInputOn(); };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_TRUE(bTextInput);
}

}  // namespace
