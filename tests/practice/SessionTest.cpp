// The practice session driven like the lesson pages drive it, in the headless
// desktop with its virtual clock.
#include <gtest/gtest.h>

#include "PracticeTestSupport.h"
#include "aids/CEchoPad.h"
#include "aids/CKeyboardView.h"
#include "engines/CKeyRows.h"
#include "platform/core/CFileFault.h"
#include "practice/CCountdown.h"
#include "practice/CStatsPanel.h"
#include "practice/CTypingLine.h"

namespace {

using practice_test::CharsScript;
using practice_test::CHeadless;
using practice_test::COwnerPage;
using practice_test::CTempFolder;
using Child = CPracticeSession::Child;

// Words enough for several pages at 1024 x 768.
std::string LongText(int nWords) {
  // Kept static so the array is built once. One round of ten words is 40 letters and, with a space
  // after each, 50 characters.
  static const char* kWords[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dogs", "and", "runs"};
  std::string strText;
  for (int n = 0; n < nWords; ++n) {
    // The space goes before each word but the first, so the text ends without one. 60 words
    // therefore give 6 * 50 - 1 = 299 characters, and 400 give 1999.
    if (n > 0) strText += ' ';
    strText += kWords[n % 10];
  }
  return strText;
}

// Holds one session inside an owner page on a headless desktop. A test calls Open once, or
// TearDown between two Opens; without that, the second Open would replace the desktop while the
// old owner page still stood on it.
class SessionTest : public ::testing::Test {
 protected:
  // Builds the surroundings in the order they depend on each other: content folder, desktop, owner
  // page, then course and user file, and Start last. The script only takes effect when the test
  // calls Run, so keys passed straight to OnChar come before scripted ones.
  void Open(int nType, const std::string& strText, const std::string& strScript = {}, int nMinutes = 5,
            int nSound = 1, int nCourse = 1) {
    filesystem_paths::SetContentDir(m_tmp.Path());
    m_pHeadless = std::make_unique<CHeadless>(strScript);
    m_pOwner = std::make_unique<COwnerPage>();
    m_pOwner->Open();
    m_strFile = m_tmp.WriteContent("Class14.kxt", strText);
    Session().SetCourse(nCourse);
    Session().SetUserFile(m_tmp.WriteUser(nMinutes, nSound));
    // Start answers with the type it was given when it succeeds. A mismatch is recorded without
    // ending the test.
    EXPECT_EQ(Session().Start(nType, m_pOwner.get(), m_strFile), nType);
  }
  // The owner page goes before the desktop its windows belong to. Tests that loop over cases call
  // this themselves; the call gtest makes afterwards then finds both pointers null and does
  // nothing.
  void TearDown() override {
    m_pOwner.reset();
    m_pHeadless.reset();
  }
  // Needs a living owner page, so it is usable only between Open and TearDown.
  CPracticeSession& Session() { return m_pOwner->m_session; }
  // The key drill has no typing line, so this must not be used with type 1.
  CTypingLine& Line() { return *Session().GetTypingLine(); }
  // Types the expected key n times (or until the text is done).
  void TypeRight(int n) {
    // Position and page are read anew on each pass because OnChar may turn the page and set the
    // position back to 0. The loop therefore carries on over page ends and stops early only where
    // the page stays full, at the end of the text.
    for (int i = 0; i < n && Line().Engine().GetPosition() < Line().Engine().GetPage().size(); ++i) {
      Session().OnChar(static_cast<unsigned>(Line().GetExpectedKey()));
    }
  }

  CTempFolder m_tmp;
  std::unique_ptr<CHeadless> m_pHeadless;
  std::unique_ptr<COwnerPage> m_pOwner;
  std::string m_strFile;
};

// The rectangles are left, top, right, bottom. The right-hand column hangs on the right edge: 1024
// - 175 = 849 and 1024 - 35 = 989, and at 800 wide 625 and 765. The type 4 typing line ends 235
// from the right and 100 from the bottom, giving 789 and 668, or 565 and 500 on the small screen.
TEST(SessionGeometry, ChildRectangles) {
  struct Case {
    Child m_child;
    int m_nType;
    int m_nW;
    int m_nH;
    Rect m_rc;
  } cases[] = {
      {Child::kCountdown, 4, 1024, 768, {849, 15, 989, 158}},
      {Child::kKeyDrill, 1, 1024, 768, {172, 35, 672, 202}},
      {Child::kHands, 2, 1024, 768, {232, 505, 582, 668}},
      {Child::kKeyboardOrigin, 1, 1024, 768, {232, 237, 232, 237}},
      {Child::kKeyboardOrigin, 2, 1024, 768, {232, 355, 232, 355}},
      {Child::kTypingLine, 2, 1024, 768, {40, 20, 789, 305}},
      {Child::kTypingLine, 3, 1024, 768, {40, 20, 789, 525}},
      {Child::kTypingLine, 4, 1024, 768, {40, 20, 789, 668}},
      {Child::kTypingLine, 5, 1024, 768, {40, 20, 789, 668}},
      {Child::kEchoPad, 3, 1024, 768, {40, 538, 789, 668}},
      {Child::kStats, 4, 1024, 768, {849, 158, 989, 308}},
      {Child::kGame, 5, 1024, 768, {199, 133, 649, 604}},
      {Child::kTypingLine, 4, 800, 600, {40, 20, 565, 500}},
      {Child::kCountdown, 4, 800, 600, {625, 15, 765, 158}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CPracticeSession::ChildRect(c.m_child, c.m_nType, c.m_nW, c.m_nH), c.m_rc)
        << static_cast<int>(c.m_child) << " type " << c.m_nType << " at " << c.m_nW;
  }
}

TEST(SessionGeometry, TheRadicalKeysAndTheirHandsStayClearOfEverythingElseOnEveryScreen) {
  // Strict comparisons let rectangles share an edge: one ending at 158 and one starting at 158 do
  // not overlap.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  // The yardstick for the key sizes checked below: type 2 on the smallest screen of the list.
  const CKeyRows smallest = CKeyboardView::RadicalRows(CPracticeSession::ChildRect(Child::kRadicalKeys, 2, 800, 600));
  for (const Size& screen : {Size{800, 600}, Size{1024, 768}, Size{1280, 1024}, Size{1600, 900}, Size{1920, 1080}}) {
    const int W = screen.cx;
    const int H = screen.cy;
    // The exercise menu's list of exercises, in these coordinates.
    const Rect rcList{W - 175, H - 243, W - 35, H - 90};
    for (int nType : {1, 2}) {
      const std::string strCase = std::to_string(W) + "x" + std::to_string(H) + " type " + std::to_string(nType);
      const Rect rcArea = CPracticeSession::ChildRect(Child::kRadicalKeys, nType, W, H);
      const CKeyRows rows = CKeyboardView::RadicalRows(rcArea);
      const Rect rcHands = CPracticeSession::ChildRect(Child::kRadicalHands, nType, W, H);
      // Type 1 has the drill window above the keys and type 2 the typing line, so the neighbour to
      // keep clear of depends on the type.
      const Rect rcAbove = nType == 1 ? CPracticeSession::ChildRect(Child::kKeyDrill, 1, W, H)
                                      : CPracticeSession::ChildRect(Child::kTypingLine, 2, W, H);
      // Space and the 26 letters make 27 keys, each checked by itself.
      std::vector<Rect> arrKeys{rows.KeyRect(' ')};
      for (char c = 'a'; c <= 'z'; ++c) arrKeys.push_back(rows.KeyRect(c));
      // The board under the keys stays in their place, clear of what is above.
      const int nMargin = CKeyboardView::BoardMargin(rows);
      // The board is the bounds of all keys widened by the margin on each side, so it can reach
      // outside the area even when no key does.
      const Rect rcBoard{rows.Bounds().left - nMargin, rows.Bounds().top - nMargin, rows.Bounds().right + nMargin,
                         rows.Bounds().bottom + nMargin};
      EXPECT_TRUE(rcBoard.left >= rcArea.left && rcBoard.top >= rcArea.top && rcBoard.right <= rcArea.right &&
                  rcBoard.bottom <= rcArea.bottom) << strCase;
      // Together with the check that the board lies inside the area, this keeps the board clear of
      // the window above as well.
      EXPECT_FALSE(overlap(rcArea, rcAbove)) << strCase;
      for (const Rect& rcKey : arrKeys) {
        EXPECT_FALSE(overlap(rcKey, rcAbove)) << strCase;
        EXPECT_FALSE(overlap(rcKey, CPracticeSession::ChildRect(Child::kCountdown, nType, W, H))) << strCase;
        EXPECT_FALSE(overlap(rcKey, rcList)) << strCase;
        EXPECT_FALSE(overlap(rcKey, rcHands)) << strCase;
      }
      EXPECT_FALSE(overlap(rcHands, rcList)) << strCase;
      // The hands stand on the same base line as the typing line's lowest edge, 668 on a 768 high
      // screen, and keep one width whatever the screen.
      EXPECT_EQ(rcHands.bottom, H - 100) << strCase;
      EXPECT_EQ(rcHands.Width(), 210) << strCase;
      // Never smaller than in guided practice at 800 x 600.
      EXPECT_GE(rows.KeyWidth(), smallest.KeyWidth()) << strCase;
      EXPECT_GE(rows.KeyHeight(), smallest.KeyHeight()) << strCase;
    }
  }
  // Larger keys for the drill, which has no typing line above them.
  EXPECT_GT(CKeyboardView::RadicalRows(CPracticeSession::ChildRect(Child::kRadicalKeys, 1, 1024, 768)).KeyHeight(),
            CKeyboardView::RadicalRows(CPracticeSession::ChildRect(Child::kRadicalKeys, 2, 1024, 768)).KeyHeight());
}

TEST_F(SessionTest, ChildrenOfEachTypeSitWhereTheTableSays) {
  Open(3, "ab cd");
  EXPECT_EQ(Session().GetCountdown()->GetWindowRect(), (Rect{849, 15, 989, 158}));
  EXPECT_EQ(Session().GetEchoPad()->GetWindowRect(), (Rect{40, 538, 789, 668}));
  EXPECT_EQ(Line().GetWindowRect(), (Rect{40, 20, 789, 525}));
  EXPECT_EQ(Session().GetStatsPanel()->GetWindowRect(), (Rect{849, 158, 989, 308}));
  // Creation order is the order on the owner.
  const auto& arrChildren = m_pOwner->Children();
  ASSERT_EQ(arrChildren.size(), 4u);
  EXPECT_EQ(arrChildren[0], Session().GetCountdown());
  EXPECT_EQ(arrChildren[1], Session().GetEchoPad());
  EXPECT_EQ(arrChildren[2], Session().GetTypingLine());
  EXPECT_EQ(arrChildren[3], Session().GetStatsPanel());
  // A different type replaces the windows on the same owner. The echo pad goes, and the typing
  // line grows down from 525 to 668 into its room.
  Session().Start(4, m_pOwner.get(), m_strFile);
  EXPECT_EQ(Session().GetEchoPad(), nullptr);
  EXPECT_EQ(Line().GetWindowRect(), (Rect{40, 20, 789, 668}));
  ASSERT_EQ(m_pOwner->Children().size(), 3u);
  // Type 4 creates the stats panel second, where type 3 has the echo pad.
  EXPECT_EQ(m_pOwner->Children()[1], Session().GetStatsPanel());
}

TEST_F(SessionTest, SkillPracticeTypedToTheEndReports149) {
  // Eight characters finish the text; x and y come after its end, so they must change neither the
  // typed count nor the accuracy.
  Open(4, "ab cd ef", CharsScript("ab cd ef") + CharsScript("x") + CharsScript("y"));
  m_pHeadless->Run();
  EXPECT_EQ(Line().GetTypedCount(), 8u);
  EXPECT_EQ(Line().GetAccuracy(), 100u);
  // The key after the text posts 148, whose handler posts 149; the owner's
  // Stop and Collect follow. A key after that ends it again (the owner would
  // have replaced the screen by then).
  ASSERT_EQ(m_pOwner->m_arrDoneAt.size(), 2u);
  EXPECT_EQ(Session().GetAccuracy(), 100);
  EXPECT_EQ(Session().GetBackspaceCount(), 0);
}

// Types a text of 1999 characters by asking for each expected key, and rebuilds the source from
// those keys to show that no character is lost or doubled where lines and pages break.
TEST_F(SessionTest, PagesTurnAndTheLastWordMustBeTyped) {
  const std::string strText = LongText(400);
  Open(4, strText);
  std::string strTyped;
  int nPages = 1;
  while (true) {
    const CTypingEngine& engine = Line().Engine();
    // A full page stops the loop only at the end of the text, since earlier pages turn as soon as
    // their last character is typed.
    if (engine.GetPosition() >= engine.GetPage().size()) break;
    const int nKey = Line().GetExpectedKey();
    // A line end is typed with Enter (13) where the source text has a space, so it is turned back
    // before the comparison.
    strTyped += nKey == 13 ? ' ' : static_cast<char>(nKey);
    // Worked out before OnChar, because that call turns the page and resets the position this
    // depends on.
    const bool bEndOfPage = engine.GetPosition() + 1 == engine.GetPage().size() && !engine.IsLastPage();
    Session().OnChar(static_cast<unsigned>(nKey));
    if (bEndOfPage) {
      ++nPages;
      EXPECT_EQ(Line().Engine().GetPosition(), 0u);
    }
  }
  EXPECT_GE(nPages, 2);
  EXPECT_EQ(strTyped, strText);
  EXPECT_EQ(Line().GetTypedCount(), strText.size());
  EXPECT_EQ(Line().GetAccuracy(), 100u);
  // Typing the last character does not end the exercise by itself; it takes one more key, and Run
  // to deliver the message that key posts.
  EXPECT_TRUE(m_pOwner->m_arrDoneAt.empty());
  Session().OnChar('x');
  m_pHeadless->Run();
  EXPECT_EQ(m_pOwner->m_arrDoneAt.size(), 1u);
}

TEST_F(SessionTest, StatisticsAfterSixtyTicks) {
  const std::string strText = LongText(60);
  // Only 120 of the 299 characters are typed, so the text is not finished and the run goes on
  // through the whole minute.
  Open(4, strText, CharsScript(strText.substr(0, 120)) + "wait 60000\n");
  m_pHeadless->Run();
  EXPECT_EQ(Line().GetTypedCount(), 120u);
  const CStatsPanel& stats = *Session().GetStatsPanel();
  EXPECT_EQ(stats.Engine().GetSeconds(), 60u);
  // 120 characters in 60 seconds make 120 a minute.
  EXPECT_EQ(stats.GetSpeed(), 120);
  EXPECT_EQ(stats.Engine().GetSpeedDots(), 6);
  // The clock started at the first key: twelve 5-second ticks.
  EXPECT_EQ(Session().GetCountdown()->Engine().GetRemainingSeconds(), 240);
  // Stop comes before Collect, the order in which an exercise is ended; Collect then copies the
  // figures from the windows into the session.
  Session().Stop();
  Session().Collect();
  EXPECT_EQ(Session().GetSpeed(), 120);
  EXPECT_EQ(Session().GetAccuracy(), static_cast<int>(Line().GetAccuracy()));
}

// Each end time is minutes * 60000 ms, so 5 gives 300000. 1 and 30 are accepted while 0 and 31
// fall back to 5 minutes. The last case is the smallest int, written as a subtraction because its
// positive counterpart does not fit.
TEST_F(SessionTest, CountdownEndsTheExerciseAtItsLastTick) {
  struct Case {
    int m_nMinutes;
    std::int64_t m_nEndMs;
  } cases[] = {{5, 300000}, {1, 60000}, {30, 1800000},
               // A time the settings page could never have stored runs the default 5 minutes.
               {0x7FFFFFFF, 300000}, {31, 300000}, {0, 300000}, {-1, 300000}, {-0x7FFFFFFF - 1, 300000}};
  for (const auto& c : cases) {
    // Key A starts the clock. The wait runs 20 seconds past the end so that a second report would
    // show up.
    Open(4, "ab cd", "key A\nwait " + std::to_string(c.m_nEndMs + 20000) + "\n", c.m_nMinutes);
    m_pHeadless->Run();
    // The owner stops the clock on 149, so it is reported once.
    ASSERT_EQ(m_pOwner->m_arrDoneAt.size(), 1u) << c.m_nMinutes;
    EXPECT_EQ(m_pOwner->m_arrDoneAt[0], c.m_nEndMs) << c.m_nMinutes;
    EXPECT_EQ(Session().GetCountdown()->Engine().TimeText(), " 0: 0");
    EXPECT_FALSE(Session().GetCountdown()->IsRunning());
    TearDown();
  }
}

TEST_F(SessionTest, LaterKeysDoNotRestartTheClock) {
  // The clock moves in 5-second ticks. Counted from key A the first falls at 5000 ms, inside the
  // script's 5100. If key B restarted it, the tick would move to 7500 and 300 seconds would still
  // be left.
  Open(4, "ab cd", "key A\nwait 2500\nkey B\nwait 2500\nkey C\nwait 100\n");
  m_pHeadless->Run();
  EXPECT_EQ(Session().GetCountdown()->Engine().GetRemainingSeconds(), 295);
}

TEST_F(SessionTest, StartWithTheTypeOnScreenKeepsIt) {
  Open(4, "ab cd");
  // Key down starts the clock and the character feeds the text. Both are sent, because the test
  // later checks the clock as well as the typed count.
  Session().OnKeyDown('A');
  Session().OnChar('a');
  CTypingLine* pLine = Session().GetTypingLine();
  EXPECT_EQ(Session().Start(4, m_pOwner.get(), m_strFile), 4);
  EXPECT_EQ(Session().GetTypingLine(), pLine);
  EXPECT_EQ(Line().GetTypedCount(), 1u);

  // Type 6: the screen stays, but keys, Stop and Collect are ignored.
  EXPECT_EQ(Session().Start(6, m_pOwner.get(), m_strFile), 6);
  // The built type tells which windows exist, the current type which exercise was last asked for.
  // They differ here, and that is what makes the session ignore input.
  EXPECT_EQ(Session().GetBuiltType(), 4);
  EXPECT_EQ(Session().GetCurrentType(), 6);
  Session().OnChar('b');
  EXPECT_EQ(Line().GetTypedCount(), 1u);
  Session().Stop();
  // Still running because Stop was ignored, not because it was restarted.
  EXPECT_TRUE(Session().GetCountdown()->IsRunning());
  Session().Collect();
  EXPECT_EQ(Session().GetAccuracy(), 0);

  // Going back to the built type picks the exercise up where it was: same line object, first
  // character still counted.
  EXPECT_EQ(Session().Start(4, m_pOwner.get(), m_strFile), 4);
  EXPECT_EQ(Session().GetTypingLine(), pLine);
  Session().OnChar('b');
  EXPECT_EQ(Line().GetTypedCount(), 2u);
}

TEST_F(SessionTest, SentenceEchoGetsEnterAtALineEnd) {
  Open(3, LongText(40));
  const std::size_t nLineEnd = Line().Engine().GetPage().find('\r');
  // Guards the cast and the substr below, which need a line end on the first page; 199 characters
  // are meant to wrap.
  ASSERT_NE(nLineEnd, std::string::npos);
  // Types up to the line end but not the Enter itself, so the next key falls exactly on it.
  TypeRight(static_cast<int>(nLineEnd));
  EXPECT_EQ(Session().GetEchoPad()->Engine().GetText(), Line().Engine().GetPage().substr(0, nLineEnd));
  Session().OnChar('x');  // wrong, at the line end
  const std::string& strEcho = Session().GetEchoPad()->Engine().GetText();
  ASSERT_FALSE(strEcho.empty());
  // The pad receives the line break and not the x, which keeps its lines in step with the text,
  // while the wrong key still counts as typed.
  EXPECT_EQ(strEcho.back(), '\r');
  EXPECT_EQ(Line().GetTypedCount(), nLineEnd + 1);
}

TEST_F(SessionTest, SentenceEchoTakesBackspaceExactlyWhenTheLineDoes) {
  // Keys after the optional first line typed right through its end; '\b' is
  // a Backspace. The pad must show what the line holds typed, nothing more.
  struct Case {
    const char* m_pszWhat;
    bool m_bFirstLine;
    std::string m_strKeys;
    std::string m_strPadLine;  // the pad's last line
    std::size_t m_nColumn;     // the line's position in its line
    int m_nBackspaces;
  };
  // Traced for "sads\b\bss": s, a, a wrong d and an s are typed, two Backspaces leave "sa", and
  // two more s give "sass" at column 4 with 2 backspaces. A Backspace in the first column is
  // ignored and not counted, so "q\b\b" counts 1.
  const Case arrCases[] = {
      {"over a right character", false, "sa\b", "s", 1, 1},
      {"over a wrong one", false, "sd\b", "s", 1, 1},
      {"twice over a mix, then on", false, "sads\b\bss", "sass", 4, 2},
      {"at the text's start", false, "\bs", "s", 1, 0},
      {"at a line start", true, "\bq", "q", 1, 0},
      {"at a line start after one taken back", true, "q\b\b", "", 0, 1},
  };
  for (const Case& c : arrCases) {
    Open(3, "sass " + LongText(40));
    std::size_t nLineStart = 0;
    if (c.m_bFirstLine) {
      // One past the '\r', so that TypeRight also types the Enter and the case begins in the first
      // column of the second line.
      nLineStart = Line().Engine().GetPage().find('\r') + 1;
      TypeRight(static_cast<int>(nLineStart));
    }
    // Through unsigned char, so that a negative char could not turn into a huge key code.
    for (char ch : c.m_strKeys) Session().OnChar(static_cast<unsigned char>(ch));
    const std::string& strPad = Session().GetEchoPad()->Engine().GetText();
    // Either break character counts; with none, the pad holds a single line starting at 0.
    const std::size_t nBreak = strPad.find_last_of("\r\n");
    EXPECT_EQ(strPad.substr(nBreak == std::string::npos ? 0 : nBreak + 1), c.m_strPadLine) << c.m_pszWhat;
    // The pad's last line must begin at the same offset as the page's, so nothing before it was
    // dropped or doubled.
    EXPECT_EQ(nBreak == std::string::npos ? 0 : nBreak + 1, nLineStart) << c.m_pszWhat;
    EXPECT_EQ(Line().Engine().GetPosition() - nLineStart, c.m_nColumn) << c.m_pszWhat;
    EXPECT_EQ(Line().GetBackspaceCount(), c.m_nBackspaces) << c.m_pszWhat;
    EXPECT_EQ(Session().GetStatsPanel()->GetShownBackspaces(), c.m_nBackspaces) << c.m_pszWhat;
    TearDown();
  }
}

// In type 2 a wrong key only plays the sound: the position stays, and accuracy is still 100 after
// the right key follows. In type 4 the same mistake counts as a typed character.
TEST_F(SessionTest, GuidedPracticeNeverPassesAWrongKey) {
  Open(2, "ab cd");
  Session().OnChar('x');
  EXPECT_EQ(Line().GetTypedCount(), 0u);
  EXPECT_EQ(m_pHeadless->Backend().WavesPlayed(), 1);
  Session().OnChar('a');
  EXPECT_EQ(Line().GetTypedCount(), 1u);
  EXPECT_EQ(Line().GetAccuracy(), 100u);
}

TEST_F(SessionTest, ErrorSoundFollowsThePracticeSoundSwitch) {
  // Only the value 1 switches the sound on; 2 is treated like 0.
  for (int nSound : {1, 0, 2}) {
    Open(4, "ab cd", {}, 5, nSound);
    Session().OnChar('x');
    EXPECT_EQ(m_pHeadless->Backend().WavesPlayed(), nSound == 1 ? 1 : 0) << nSound;
    EXPECT_EQ(Line().GetTypedCount(), 1u);
    TearDown();
  }
}

TEST_F(SessionTest, TimersThatCannotBeSetAreReported) {
  filesystem_paths::SetContentDir(m_tmp.Path());
  m_pHeadless = std::make_unique<CHeadless>();
  // Set before Start, because the echo pad already asks for its timer while the screen is built.
  // Open has no place for this step, so the setup is written out here.
  m_pHeadless->Desk().SetTimersFailForTest(true);
  m_pOwner = std::make_unique<COwnerPage>();
  m_pOwner->Open();
  Session().SetUserFile(m_tmp.WriteUser());
  Session().Start(3, m_pOwner.get(), m_tmp.WriteContent("Class13.kxt", "ab cd"));
  EXPECT_EQ(m_pHeadless->Boxes(), (std::vector<std::string>{"can not set Timer"}));  // echo pad
  Session().OnKeyDown('A');
  Session().OnChar('a');
  Session().OnKeyDown('B');  // the clock tries again at every key press
  // In order: the pad at Start, the clock at key A, the pad again at the character a, the clock at
  // key B. The two messages differ in spelling, which tells their senders apart.
  EXPECT_EQ(m_pHeadless->Boxes(), (std::vector<std::string>{"can not set Timer", "Can not set Timer !!!!!!",
                                                            "can not set Timer", "Can not set Timer !!!!!!"}));
  EXPECT_FALSE(Session().GetCountdown()->IsRunning());
}

TEST_F(SessionTest, MissingContentFile) {
  Open(4, "ab cd");
  CTypingLine* pLine = Session().GetTypingLine();
  // A drill file is read before the old screen goes: the screen stays.
  EXPECT_THROW(Session().Start(1, m_pOwner.get(), ".\\Class\\Class99.kxt"), CFileFault);
  // The same pointer shows that the old windows were kept and not rebuilt.
  EXPECT_EQ(Session().GetTypingLine(), pLine);
  EXPECT_EQ(Session().GetBuiltType(), 4);
  // Other types fail with their new windows in place and empty; the next
  // Start of that type builds it afresh.
  EXPECT_THROW(Session().Start(3, m_pOwner.get(), ".\\Class\\Class99.kxt"), CFileFault);
  EXPECT_NE(Session().GetTypingLine(), nullptr);
  EXPECT_EQ(Session().GetTypingLine()->Engine().GetPage(), "");
  // Type 3 was already asked for when the file was missing, yet this Start must not take the
  // keep-the-screen path, or the line would stay empty.
  EXPECT_EQ(Session().Start(3, m_pOwner.get(), m_strFile), 3);
  EXPECT_EQ(Line().Engine().GetPage(), "ab cd");
}

TEST_F(SessionTest, WubiTestCollectsNoGameResults) {
  // The last argument picks course 0, where type 5 comes with a stats panel. Nothing is typed, so
  // the speed collected is 0 too.
  Open(5, "ab cd", {}, 5, 1, 0);
  EXPECT_NE(Session().GetStatsPanel(), nullptr);
  Session().Stop();
  Session().Collect();
  EXPECT_EQ(Session().GetGameScore(), 0);
  EXPECT_EQ(Session().GetSpeed(), 0);
}

TEST_F(SessionTest, KeyDrillWalksItsTextAndEndsOnTheLastEnter) {
  // Written before Open, so that it is in place when the drill starts.
  m_tmp.WriteContent("eng_e.kxt", "a A\r\n");
  Open(1, "Ab\r\n");
  EXPECT_EQ(Session().GetDrill().GetExpected(), 'a');
  EXPECT_EQ(Session().GetTypingLine(), nullptr);
  EXPECT_NE(Session().GetCountdown(), nullptr);
  // A wrong key plays the sound and leaves the drill on the same character.
  Session().OnChar('x');
  EXPECT_EQ(m_pHeadless->Backend().WavesPlayed(), 1);
  EXPECT_EQ(Session().GetDrill().GetExpected(), 'a');
  // The drill expects 'a' although its text has 'A', and takes the capital for it, so case does
  // not matter here.
  Session().OnChar('A');
  Session().OnChar('b');
  EXPECT_EQ(Session().GetDrill().GetExpected(), 13);
  Session().OnChar(13);
  // The Enter that ends the text sets the index back to the start. The end of the exercise is only
  // posted, so the owner hears of it in Run.
  EXPECT_EQ(Session().GetDrill().GetIndex(), 0u);
  m_pHeadless->Run();
  EXPECT_EQ(m_pOwner->m_arrDoneAt.size(), 1u);
}

TEST_F(SessionTest, ExerciseWindowsHandTheFocusBack) {
  Open(3, "ab cd");
  // The casts give both pointers one type, which the braced list needs.
  for (CWindow* pChild : {static_cast<CWindow*>(Session().GetTypingLine()),
                          static_cast<CWindow*>(Session().GetStatsPanel())}) {
    pChild->SetFocus();
    // The owner must hold the focus again at once, so that key presses go on reaching the page.
    EXPECT_EQ(CWindow::GetFocus(), m_pOwner.get());
  }
}

TEST(SessionClose, WithoutAScreenDoesNothing) {
  // No Start was called, so there are no child windows. Each call has to notice that and return,
  // leaving the built type and the results at 0.
  CPracticeSession session;
  session.Close();
  session.Stop();
  session.Collect();
  EXPECT_EQ(session.GetBuiltType(), 0);
  EXPECT_EQ(session.GetSpeed(), 0);
}

}  // namespace
