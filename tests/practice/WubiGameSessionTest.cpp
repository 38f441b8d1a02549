// The Wubi typing line and the falling-words game inside the practice
// session, driven the way the lesson pages drive it, in the headless desktop
// with its virtual clock.
#include <gtest/gtest.h>

#include "PracticeTestSupport.h"
#include "aids/CEchoPad.h"
#include "aids/CFallingWordsGame.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "practice/CCountdown.h"
#include "practice/CStatsPanel.h"
#include "practice/CWubiTypingLine.h"

namespace {

using practice_test::CharsScript;
using practice_test::CHeadless;
using practice_test::COwnerPage;
using practice_test::CTempFolder;
using Child = CPracticeSession::Child;

constexpr Color kLineBackground = Rgb(0x53, 0x53, 0x96);

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

std::string CodeTable() { return G(u8"我trnt\r\n的r\r\n是j\r\n中khk\r\n国l\r\n"); }

// n characters alternating 的 (r) and 是 (j).
std::string Alternating(int n) {
  std::string strText;
  for (int i = 0; i < n; ++i) strText += G(i % 2 == 0 ? u8"的" : u8"是");
  return strText;
}

class WubiGameSessionTest : public ::testing::Test {
 protected:
  void Open(int nType, int nCourse, const std::string& strText, const std::string& strScript = {},
            int nGameSound = 1) {
    filesystem_paths::SetContentDir(m_tmp.Path());
    m_pHeadless = std::make_unique<CHeadless>(strScript);
    m_pOwner = std::make_unique<COwnerPage>();
    m_pOwner->Open();
    m_strFile = m_tmp.WriteContent("Wb73.kxt", strText);
    const std::string strUser = m_tmp.WriteUser();
    CUserSettings settings;
    settings.Load(strUser);
    settings.m_bGameSound = nGameSound;
    settings.Save(strUser);
    Session().SetCourse(nCourse);
    Session().SetWubiCodeTable(CodeTable());
    Session().SetUserFile(strUser);
    EXPECT_EQ(Session().Start(nType, m_pOwner.get(), m_strFile), nType);
  }
  void TearDown() override {
    m_pOwner.reset();
    m_pHeadless.reset();
  }
  CPracticeSession& Session() { return m_pOwner->m_session; }
  CWubiTypingLine& Line() { return *Session().GetWubiLine(); }
  CFallingWordsGame& Game() { return *Session().GetGame(); }
  void Type(const std::string& strKeys) {
    for (char c : strKeys) Session().OnChar(static_cast<unsigned char>(c));
  }
  // Screen pixels in the typing line's top-left corner, where the code hint goes, not in its background.
  int InkInHintCorner() {
    int n = 0;
    for (int y = 20; y < 50; ++y) {
      for (int x = 40; x < 120; ++x) n += m_pHeadless->Backend().GetScreen().GetPixel(x, y) != kLineBackground;
    }
    return n;
  }

  CTempFolder m_tmp;
  std::unique_ptr<CHeadless> m_pHeadless;
  std::unique_ptr<COwnerPage> m_pOwner;
  std::string m_strFile;
};

TEST_F(WubiGameSessionTest, TheWubiCourseBuildsItsOwnLineForTypesTwoToFiveAndTheTestHidesTheCodes) {
  for (int nType = 2; nType <= 5; ++nType) {
    Open(nType, 0, G(u8"我的是"));
    ASSERT_NE(Session().GetWubiLine(), nullptr) << nType;
    EXPECT_EQ(Session().GetTypingLine(), nullptr) << nType;
    EXPECT_EQ(Line().GetWindowRect(), CPracticeSession::ChildRect(Child::kTypingLine, nType, 1024, 768)) << nType;
    EXPECT_EQ(Line().Engine().GetPage(), G(u8"我的")) << nType;
    EXPECT_EQ(Line().Engine().HasCodeHint(), nType != 5) << nType;
    if (nType == 5) {
      EXPECT_EQ(InkInHintCorner(), 0);
      const auto& arrChildren = m_pOwner->Children();
      ASSERT_EQ(arrChildren.size(), 3u);
      EXPECT_EQ(arrChildren[0], Session().GetCountdown());
      EXPECT_EQ(arrChildren[1], Session().GetStatsPanel());
      EXPECT_EQ(arrChildren[2], Session().GetWubiLine());
      EXPECT_EQ(Session().GetGame(), nullptr);
    } else {
      EXPECT_GT(InkInHintCorner(), 0) << nType;
    }
    TearDown();
  }
}

TEST_F(WubiGameSessionTest, GuidedPracticePassesOnlyTheNextLetterAndEnterAtALineBreak) {
  // 23 characters fill the first line of the guided practice line (749 wide,
  // cells of 30); the 30th character is the text's last and never shown.
  Open(2, 0, Alternating(30));
  Type("jx");  // wrong letters: sounds, nothing typed
  EXPECT_EQ(m_pHeadless->Backend().WavesPlayed(), 2);
  EXPECT_EQ(Line().GetTypedCount(), 0u);
  for (int n = 0; n < 23; ++n) Type(n % 2 == 0 ? "r" : "j");
  EXPECT_EQ(Line().GetTypedCount(), 23u);
  EXPECT_EQ(Line().GetExpectedKey(), 13);
  Type("j");
  EXPECT_EQ(Line().Engine().GetUnit(), 23);  // still at the line break
  Type("\r");
  EXPECT_EQ(Line().Engine().GetUnit(), 24);
  EXPECT_EQ(Line().GetExpectedKey(), 'j');
  // The wrong keys before the first 的 make it mistyped, though the line never saw them.
  EXPECT_EQ(Line().Engine().GetMarks()[0], CWubiTypingEngine::kMarkWrong);
  EXPECT_EQ(Line().Engine().GetMarks()[1], CWubiTypingEngine::kMarkRight);
  EXPECT_EQ(Line().GetAccuracy(), 22u * 100u / 23u);
}

TEST_F(WubiGameSessionTest, TheCaretBarLiesUnderTheNextCharactersCell) {
  Open(4, 0, Alternating(10), "wait 10\n");
  Type("r");
  m_pHeadless->Run();  // presents the screen with the caret
  const CPixelImage shown = m_pHeadless->Backend().ShownScreen();
  const CPixelImage& plain = m_pHeadless->Backend().GetScreen();
  Rect rcDiff;
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x < plain.Width(); ++x) {
      if (shown.GetPixel(x, y) != plain.GetPixel(x, y)) rcDiff = rcDiff.Union({x, y, x + 1, y + 1});
    }
  }
  // The line lies at (40, 20); the second cell at (50, 40) of it, 30 square.
  EXPECT_EQ(rcDiff, (Rect{90, 90, 120, 93}));
}

TEST_F(WubiGameSessionTest, SentencePracticeFeedsTheStatisticsAndTheEchoPad) {
  Open(3, 0, Alternating(30));
  Type("rx\b");
  EXPECT_EQ(Line().GetTypedCount(), 1u);
  EXPECT_EQ(Line().GetBackspaceCount(), 1);
  const CStatsPanel& stats = *Session().GetStatsPanel();
  EXPECT_EQ(stats.GetShownAccuracy(), 100);
  EXPECT_EQ(stats.GetShownBackspaces(), 1);
  // The line never accepts a Backspace for the pad.
  EXPECT_EQ(Session().GetEchoPad()->Engine().GetText(), "rx");
}

TEST_F(WubiGameSessionTest, TheTestTypedToTheEndReports149) {
  // 我 的 on screen; 是, the last, is matched by the key after them.
  Open(5, 0, G(u8"我的是"), "char 116\nchar 114\nchar 110\nchar 116\nchar 114\nchar 106\nwait 100\n");
  m_pHeadless->Run();
  EXPECT_EQ(Line().GetTypedCount(), 2u);
  EXPECT_EQ(m_pOwner->m_arrDoneAt.size(), 1u);
  // The Wubi test has no game: its results stay.
  EXPECT_EQ(Session().GetGameScore(), 0);
}

TEST_F(WubiGameSessionTest, AfterTheLastShownCharacterNoHintStaysAndAProgramsTextEnds) {
  // 的 是 的 on screen, the last 是 is the cell after them, which shows no code.
  struct Case {
    const char* m_pszWhat;
    bool m_bGivenText;
    std::size_t m_nDoneAfterLast;  // 149s once the last shown character is typed
  };
  const Case arrCases[] = {{"a lesson waits for the key after it", false, 0}, {"the review ends at once", true, 1}};
  for (const Case& c : arrCases) {
    Open(4, 0, Alternating(4));
    if (c.m_bGivenText) {
      ASSERT_EQ(Session().StartWithText(4, m_pOwner.get(), Alternating(4)), 4);
    }
    Type("rj");
    EXPECT_GT(InkInHintCorner(), 0) << c.m_pszWhat;
    Type("r");
    m_pHeadless->Run();
    EXPECT_EQ(InkInHintCorner(), 0) << c.m_pszWhat;
    EXPECT_EQ(m_pOwner->m_arrDoneAt.size(), c.m_nDoneAfterLast) << c.m_pszWhat;
    EXPECT_EQ(Line().GetTypedCount(), 3u) << c.m_pszWhat;
    TearDown();
  }
}

TEST_F(WubiGameSessionTest, TheEnglishGameSitsInTheMiddleAndTakesTheCharacters) {
  Open(5, 1, "alpha beta");
  ASSERT_NE(Session().GetGame(), nullptr);
  EXPECT_EQ(Session().GetWubiLine(), nullptr);
  EXPECT_EQ(Session().GetStatsPanel(), nullptr);
  EXPECT_EQ(Game().GetWindowRect(), (Rect{199, 133, 649, 604}));
  EXPECT_EQ(Game().GetDlgCtrlId(), 150);
  EXPECT_EQ(m_pOwner->Children().size(), 2u);
  // The first paint put the block at the top of the right-hand column.
  EXPECT_EQ(Game().Engine().GetBlockX(), 240);
  EXPECT_EQ(Game().Engine().GetBlockY(), 60);
  EXPECT_FALSE(Game().IsClockRunning());
  Type("al");
  EXPECT_EQ(Game().GetScore(), 42u);
  EXPECT_TRUE(Game().IsClockRunning());
  Game().SetFocus();
  EXPECT_EQ(CWindow::GetFocus(), m_pOwner.get());
}

TEST_F(WubiGameSessionTest, TheGameClockStartsWithTheFirstKeyAndStepsEveryTwentyOneTicks) {
  // 21 ticks of 50 ms make one step.
  Open(5, 1, "alpha beta", "wait 5000\nchar 97\nwait 1040\n");
  m_pHeadless->Run();
  EXPECT_EQ(Game().Engine().GetBlockY(), 60);
  TearDown();
  Open(5, 1, "alpha beta", "wait 5000\nchar 97\nwait 1060\n");
  m_pHeadless->Run();
  EXPECT_EQ(Game().Engine().GetBlockY(), 100);
}

TEST_F(WubiGameSessionTest, ALandedWordLiesInThePileAndTheNextOneFallsFromTheTop) {
  // Ten steps of 21 ticks: the first word lands after 10.5 seconds.
  Open(5, 1, "alpha beta", "char 120\nwait 10600\n");
  m_pHeadless->Run();
  ASSERT_EQ(Game().Engine().GetPile().size(), 1u);
  EXPECT_EQ(Game().Engine().GetWord(), "beta");
  // The game window lies at (199, 133) of the owner, here the screen.
  const CPixelImage& screen = m_pHeadless->Backend().GetScreen();
  auto Background = [&](const Rect& rc) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += screen.GetPixel(x, y) == CFallingWordsGame::kBackground;
    }
    return n;
  };
  const int nBlock = CGameEngine::kBlockWidth * CGameEngine::kBlockHeight;
  EXPECT_EQ(Background({209, 193, 409, 233}), 0);         // the pile's first block
  EXPECT_EQ(Background({439, 193, 639, 233}), 0);         // the new falling block
  EXPECT_EQ(Background({439, 553, 639, 593}), nBlock);    // where the word landed: erased
  EXPECT_EQ(Background({439, 233, 639, 553}), 320 * 200);  // the column between
}

TEST_F(WubiGameSessionTest, TheGameOverStopsItsClockAndTheOwnerCollectsScoreAndLevel) {
  Open(5, 1, "ab cd", CharsScript("abcd") + "wait 500\n");
  m_pHeadless->Run();
  ASSERT_EQ(m_pOwner->m_arrDoneAt.size(), 1u);
  EXPECT_FALSE(Game().IsClockRunning());
  EXPECT_TRUE(Game().Engine().IsOver());
  // 21 + 21, then 20 + 20 at 19.2 ticks per step.
  EXPECT_EQ(Session().GetGameScore(), 82);
  EXPECT_EQ(Session().GetGameLevel(), 0);
  // The next screen closes the game.
  Session().Start(4, m_pOwner.get(), m_strFile);
  EXPECT_EQ(Session().GetGame(), nullptr);
}

TEST_F(WubiGameSessionTest, StopHaltsTheGameAndTheGameSoundFollowsItsSwitch) {
  for (int nSound : {1, 0, 2}) {
    Open(5, 1, "alpha beta", {}, nSound);
    Type("x");
    EXPECT_EQ(m_pHeadless->Backend().WavesPlayed(), nSound == 1 ? 1 : 0) << nSound;
    EXPECT_TRUE(Game().IsClockRunning());
    Session().Stop();
    EXPECT_FALSE(Game().IsClockRunning());
    EXPECT_FALSE(Session().GetCountdown()->IsRunning());
    TearDown();
  }
}

TEST_F(WubiGameSessionTest, AGameClockThatCannotBeSetIsReportedOnceAndKeysStillScore) {
  Open(5, 1, "alpha beta");
  m_pHeadless->Desk().SetTimersFailForTest(true);
  Type("alp");
  EXPECT_EQ(m_pHeadless->Boxes(), (std::vector<std::string>{"can not set Timer"}));
  EXPECT_EQ(Game().GetScore(), 63u);
}

}  // namespace
