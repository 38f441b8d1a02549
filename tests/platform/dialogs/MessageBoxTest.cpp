// Message boxes: modal, the application's title as caption, the text in its
// lines, centred; Enter, Esc, Space, the OK button and the close box dismiss
// them.
#include <gtest/gtest.h>

#include "CFontEngine.h"
#include "DialogTestSupport.h"

using namespace dialogtest;

namespace {

// Opens message boxes on a headless desktop and checks how they are dismissed, what they answer
// and how they are laid out. Clicks need coordinates, so the click tests work in two passes: a
// measuring subclass opens the same box once, records its layout and ends it, then Fill puts the
// button centres into a script that a second session plays against a real box. The script clock
// serves as evidence: a wait placed after the dismissing input must not have run by the time the
// box returns.
const char kSmallScreen[] = "Sorry!!\r\nThis Program Only Can be use In 800*600 1024*768 >>>!!";

// Opens a box in a desktop of its own and reads where it and its parts are.
class CMeasuredBox : public CMessageBox {
 public:
  using CMessageBox::CMessageBox;
  // Filled while the box initialises, so it is meaningful only after DoModal has returned.
  Layout m_layout;

 protected:
  // The base initialisation runs first, so the rectangles read here include whatever it sets up.
  bool OnInitDialog() override {
    CMessageBox::OnInitDialog();
    m_layout.m_rcWindow = GetWindowRect();
    m_layout.m_rcClient = GetScreenRect();
    m_layout.m_rcCloseBox = GetCloseBoxRect();
    m_layout.m_mapControls[kIdOk] = GetDlgItem(kIdOk)->GetScreenRect();
    // Ending the box during its initialisation makes DoModal return without input, so measuring
    // needs no script.
    EndDialog(kIdOk);
    return true;
  }
};

// The session is declared before the box because the box needs a desktop to open on, and it is
// destroyed after it. The caption equals the application title CSession sets, so the measured box
// matches one shown with the default caption.
Layout MeasureBox(const std::string& gbkText) {
  CSession s;
  CMeasuredBox box(gbkText, "dactyra");
  box.DoModal();
  return box.m_layout;
}

struct DismissCase {
  const char* m_pszName;
  const char* m_pszScript;
};

class Dismiss : public ::testing::TestWithParam<DismissCase> {};

TEST_P(Dismiss, ClosesTheBox) {
  const Layout layout = MeasureBox(gbk::Text(kSmallScreen));
  // Both sessions use the default 1024 x 768 screen, so the measured points hold in this one.
  // Scripts without an "@" token pass through Fill unchanged.
  CSession s(Fill(std::string(GetParam().m_pszScript) + "\nwait 1000",
                  {{"ok", Centre(layout.m_mapControls.at(kIdOk))}, {"close", Centre(layout.m_rcCloseBox)}}));
  // With a single button, Escape and the close box answer kIdOk as well.
  EXPECT_EQ(CMessageBox::Show(gbk::Text(kSmallScreen)), kIdOk);
  EXPECT_EQ(s.Now(), 0) << "the box should have gone before the script's wait";
  // Closing a box must end its own modal loop without telling the whole application to quit.
  EXPECT_FALSE(s.Desk().IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Ways, Dismiss,
                         ::testing::Values(DismissCase{"Enter", "key RETURN"}, DismissCase{"Escape", "key ESCAPE"},
                                           DismissCase{"Space", "key SPACE"}, DismissCase{"ClickOk", "click @ok"},
                                           DismissCase{"CloseBox", "click @close"}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

// The question box: where its two buttons are, measured before a script clicks them.
class CMeasuredQuestion : public CMessageBox {
 public:
  // The last argument asks for the Cancel button beside OK; OnInitDialog below looks up both and
  // relies on them existing.
  explicit CMeasuredQuestion(const std::string& gbkText) : CMessageBox(gbkText, "dactyra", true) {}
  Layout m_layout;

 protected:
  bool OnInitDialog() override {
    CMessageBox::OnInitDialog();
    m_layout.m_rcWindow = GetWindowRect();
    m_layout.m_rcClient = GetScreenRect();
    m_layout.m_rcCloseBox = GetCloseBoxRect();
    for (int nId : {kIdOk, kIdCancel}) m_layout.m_mapControls[nId] = GetDlgItem(nId)->GetScreenRect();
    // The result is arbitrary here, since MeasureQuestion returns the layout and ignores the
    // answer.
    EndDialog(kIdOk);
    return true;
  }
};

const char kQuestion[] = "清除全部记录吗？";

Layout MeasureQuestion() {
  CSession s;
  CMeasuredQuestion box(gbk::Text(kQuestion));
  box.DoModal();
  return box.m_layout;
}

struct AnswerCase {
  const char* m_pszName;
  const char* m_pszScript;
  int m_nAnswer;
};

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, EndsTheQuestionWithItsButton) {
  const Layout layout = MeasureQuestion();
  CSession s(Fill(std::string(GetParam().m_pszScript) + "\nwait 1000",
                  {{"ok", Centre(layout.m_mapControls.at(kIdOk))},
                   {"cancel", Centre(layout.m_mapControls.at(kIdCancel))},
                   {"close", Centre(layout.m_rcCloseBox)}}));
  // CSession installs a handler for plain messages but none for questions; without this call
  // AskOkCancel would answer kIdCancel and show nothing.
  InstallMessageBoxes(s.Desk());
  EXPECT_EQ(s.Desk().AskOkCancel(gbk::Text(kQuestion)), GetParam().m_nAnswer);
  EXPECT_EQ(s.Now(), 0) << "the box should have gone before the script's wait";
}

// Focus starts on OK, so one Tab reaches Cancel, and Enter then presses the focused button instead
// of the default one. Escape and the close box count as Cancel, unlike in a box with OK alone.
INSTANTIATE_TEST_SUITE_P(Ways, Answer,
                         ::testing::Values(AnswerCase{"Enter", "key RETURN", kIdOk},
                                           AnswerCase{"ClickOk", "click @ok", kIdOk},
                                           AnswerCase{"Escape", "key ESCAPE", kIdCancel},
                                           AnswerCase{"ClickCancel", "click @cancel", kIdCancel},
                                           AnswerCase{"TabToCancelThenEnter", "key TAB\nkey RETURN", kIdCancel},
                                           AnswerCase{"CloseBox", "click @close", kIdCancel}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(MessageBox, QuestionButtonsStandSideBySideUnderTheText) {
  const Layout l = MeasureQuestion();
  const Rect rcOk = l.m_mapControls.at(kIdOk);
  const Rect rcCancel = l.m_mapControls.at(kIdCancel);
  EXPECT_EQ(rcOk.top, rcCancel.top);
  EXPECT_GT(rcCancel.left, rcOk.right);
  // Compares doubled centres, the sums of left and right edges, to avoid halving. A difference of
  // 1 is the half pixel left when the spare width is odd.
  EXPECT_LE(std::abs((rcOk.left + rcCancel.right) - (l.m_rcClient.left + l.m_rcClient.right)), 1);
  EXPECT_GE(rcOk.left, l.m_rcClient.left);
  EXPECT_LE(rcCancel.right, l.m_rcClient.right);
}

// Reads the words on the question's buttons as it opens.
class CLabelledQuestion : public CMessageBox {
 public:
  CLabelledQuestion(const std::string& gbkText, const CQuestionAnswers& answers)
      : CMessageBox(gbkText, "dactyra", true, answers) {}
  std::string m_strOk, m_strCancel;

 protected:
  bool OnInitDialog() override {
    CMessageBox::OnInitDialog();
    m_strOk = dynamic_cast<IWindowText*>(GetDlgItem(kIdOk))->GetWindowText();
    m_strCancel = dynamic_cast<IWindowText*>(GetDlgItem(kIdCancel))->GetWindowText();
    EndDialog(kIdOk);
    return true;
  }
};

TEST(MessageBox, AQuestionsButtonsCarryItsOwnWordsOrOkAndCancel) {
  CSession s;
  CLabelledQuestion plain(gbk::Text(kQuestion), {});
  plain.DoModal();
  EXPECT_EQ(plain.m_strOk, "OK");
  EXPECT_EQ(plain.m_strCancel, "Cancel");
  CLabelledQuestion own(gbk::Text(kQuestion), {gbk::Text("清除"), gbk::Text("取消")});
  own.DoModal();
  EXPECT_EQ(own.m_strOk, gbk::Text("清除"));
  EXPECT_EQ(own.m_strCancel, gbk::Text("取消"));
}

// No InstallMessageBoxes call here: with nobody to ask, a question must not count as confirmed.
TEST(MessageBox, AQuestionWithoutABoxAnswersCancel) {
  CSession s;
  EXPECT_EQ(s.Desk().AskOkCancel(gbk::Text(kQuestion)), kIdCancel);
}

TEST(MessageBox, OtherKeysLeaveItOpen) {
  CSession s("type abc\nkey TAB\nkey LEFT\nwait 100\nkey RETURN\nwait 1000");
  EXPECT_EQ(CMessageBox::Show(gbk::Text("打开文件错误")), kIdOk);
  // The clock reads 100 because the box outlived the typing, Tab and Left, sat through the first
  // wait, and closed on RETURN before the second.
  EXPECT_EQ(s.Now(), 100);
}

TEST(MessageBox, ShowsTheApplicationTitleAndTheTextInItsLines) {
  CSession s("key RETURN");
  // The empty caption makes the box fall back to the application title, which CSession set to
  // "dactyra".
  CMeasuredBox box(gbk::Text(kSmallScreen), {});
  box.DoModal();
  EXPECT_EQ(box.GetTemplate().m_strCaption, "dactyra");
  // The "\r\n" in the text separates the lines, and neither character is kept in them.
  ASSERT_EQ(box.GetLines().size(), 2u);
  EXPECT_EQ(box.GetLines()[0], "Sorry!!");
  EXPECT_EQ(box.GetLines()[1], "This Program Only Can be use In 800*600 1024*768 >>>!!");
  // Centred on the screen, with the OK button centred under the text.
  const Layout& l = box.m_layout;
  EXPECT_EQ(l.m_rcWindow.left, (1024 - l.m_rcWindow.Width()) / 2);
  EXPECT_EQ(l.m_rcWindow.top, (768 - l.m_rcWindow.Height()) / 2);
  const Rect rcOk = l.m_mapControls.at(kIdOk);
  EXPECT_LE(std::abs((rcOk.left + rcOk.right) - (l.m_rcClient.left + l.m_rcClient.right)), 1);
  // GetTextRect counts from the client area's corner while the button rectangle is in screen
  // coordinates, so the client top is added.
  EXPECT_GT(rcOk.top, l.m_rcClient.top + box.GetTextRect().bottom);
  // The whole text fits inside the box.
  const CTextFont font = dialogunits::DialogFont(FontFace::kSong, 9);
  EXPECT_LE(CFontEngine::Instance().TextWidth(font, box.GetLines()[1]), box.GetTextRect().Width());
  EXPECT_LE(box.GetTextRect().right, l.m_rcClient.Width());
}

TEST(MessageBox, DesktopBoxesGoThroughTheInstalledHandler) {
  CSession s("key RETURN\nwait 1000");
  CDesktop& desk = s.Desk();
  InstallMessageBoxes(desk);
  desk.ShowMessageBox(gbk::Text("can not set Timer"));
  EXPECT_EQ(s.Now(), 0);
}

TEST(MessageBox, LongLinesWrapToFitTheScreen) {
  CSession s("key RETURN", {800, 600});
  std::string text;
  // 40 repeats of six Chinese characters and a space come to about 3120 pixels at 12 and 6 pixels
  // each, far wider than the 800-pixel screen.
  for (int i = 0; i < 40; ++i) text += gbk::Text("打开文件错误 ");
  CMeasuredBox box(text, {});
  box.DoModal();
  EXPECT_GT(box.GetLines().size(), 1u);
  EXPECT_LE(box.m_layout.m_rcWindow.Width(), 800);
  std::string joined;
  for (const std::string& line : box.GetLines()) joined += line;
  // The space at a break must stay in one of the lines, or the joined text would come out shorter.
  EXPECT_EQ(joined, text);  // wrapping loses and splits nothing
}

TEST(MessageBox, BoxOverADialogGivesTheFocusBackToItsField) {
  // "Please input your name or Select One!!" over the user-name dialog: once
  // the box is gone the learner types into the field again.
  CSession s("key RETURN\nkey RETURN\ntype x\nkey RETURN\nwait 1000");
  class CEmptyRefused : public CTestDialog {
   public:
    using CTestDialog::CTestDialog;

   protected:
    void OnOK() override {
      // Copies the field into m_strName through DoDataExchange; without it the check below would
      // see the old value.
      UpdateData(true);
      if (m_strName.empty()) {
        // Blocks until the box is dismissed. Returning without EndDialog then keeps the dialog
        // open for another try.
        CDesktop::Get().ShowMessageBox("Please input your name or Select One!!");
        return;
      }
      EndDialog(kIdOk);
    }
  } dlg(UserName());
  // The first RETURN presses OK on an empty name and opens the box, the second closes it, x goes
  // into the field, and the third RETURN accepts it.
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.m_strName, "x");
  // One entry shows that the second attempt, with a name, raised no box. CSession's recording
  // handler is left in place for this.
  EXPECT_EQ(s.Boxes(), (std::vector<std::string>{"Please input your name or Select One!!"}));
  EXPECT_EQ(s.BoxCaptions(), (std::vector<std::string>{"dactyra"}));
}

}  // namespace

TEST(MessageBox, ABoxOfWorkLeftForTheDesktopsEndClosesAtOnce) {
  // A save finished as the desktop goes may still have to say it failed.
  bool bShown = false;
  {
    CSession s("wait 1000");
    InstallMessageBoxes(s.Desk());
    // Nothing in this block presents a frame, so the work is still queued when the session is
    // destroyed at the closing brace.
    s.Desk().RunAfterPresent([&] {
      s.Desk().ShowMessageBox(gbk::Text("打开文件错误"));
      bShown = true;
    });
  }
  // The flag is set after ShowMessageBox returns, and the script has no input to dismiss a box, so
  // true means the box closed by itself. It is declared outside the block to outlive the session.
  EXPECT_TRUE(bShown);
}
