// The free practice page: its article sequence, its steps after a finished
// exercise and for each entry of its list, in the headless desktop of the
// test process; and in the whole program, what the learner sees at each step
// and that nothing is recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "HeadlessDesktop.h"
#include "content/CUserSettings.h"
#include "pages/CFreePracticeMenu.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CImageCodec.h"
#include "practice/CTypingLine.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FreePracticeArticles, NineteenArticlesWithTextZeroAndTenStandingInForFiveAndFifteen) {
  const int arrNumbers[] = {0, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 10, 16, 17, 18};
  for (int i = 0; i < CFreePracticeMenu::kArticleCount; ++i) {
    const std::string strName = "Text" + std::to_string(arrNumbers[i]) + ".kxt";
    EXPECT_EQ(CFreePracticeMenu::ArticlePath(true, i), ".\\Class\\" + strName) << i;
    EXPECT_EQ(CFreePracticeMenu::ArticlePath(false, i), ".\\wb\\" + strName) << i;
  }
}

// --- the page in the test process ---

// The page where a course pane puts it on 1024 x 768; entry n (1-based) of
// its list is then at (924, 618 + 20 n) on the screen. The Wubi course's
// list holds three entries more and reaches three lines higher.
constexpr Rect kPageRect{10, 40, 1019, 738};
// Apart by more than the double-click time: a double click is not a choice.
std::string Entry(int n, bool bWubi = false) {
  return "click 924 " + std::to_string((bWubi ? 558 : 618) + 20 * n) + "\nwait 600\n";
}
std::string Entries(int n, int nTimes, bool bWubi = false) {
  std::string str;
  for (int i = 0; i < nTimes; ++i) str += Entry(n, bWubi);
  return str;
}
// One minute of practice time from the first key, then the finished box closed.
const std::string kComplete = "key SPACE\nwait 61000\nkey RETURN\nwait 100\n";

struct PageRun {
  int m_nType = 0;
  int m_nIndex = -1;
  std::string m_strArticle;
  bool m_bSameLine = false;  // the typing line of the opening is still the one in use
  std::uint32_t m_nTyped = 0;
  bool m_bRecordUntouched = false;
};

PageRun RunPage(int nCourse, const std::string& strScript) {
  CScratchDir dir("free-practice");
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  CUserSettings record;
  record.m_nPracticeMinutes = 1;
  record.m_nPageType = 6;
  record.Save("Li.kxen");
  const std::string strBefore = ReadBytes("Li.kxen");
  PageRun run;
  {
    CHeadlessDesktop desk(strScript);
    CWindow host;
    host.CreatePopup({0, 0, 1024, 768}, nullptr);
    CFreePracticeMenu page(nCourse);
    page.SetUserFile("Li.kxen");
    page.CreatePage(&host, 134, kPageRect);
    const CTypingLine* pOpening = page.GetSession().GetTypingLine();
    desk.Run(host);
    run.m_nType = page.GetSession().GetCurrentType();
    run.m_nIndex = page.GetArticleIndex();
    run.m_strArticle = page.GetArticle();
    const CTypingLine* pLine = page.GetSession().GetTypingLine();
    run.m_bSameLine = pOpening != nullptr && pLine == pOpening;
    run.m_nTyped = pLine != nullptr ? pLine->GetTypedCount() : 0;
  }
  run.m_bRecordUntouched = ReadBytes("Li.kxen") == strBefore;
  filesystem_paths::SetContentDir("");
  return run;
}

TEST(FreePracticePage, EachStepMovesOneArticleOnAndAlternatesSkillPracticeWithTheGame) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    int m_nType;
    int m_nIndex;
  };
  const Case arrCases[] = {
      {"opening", "", 4, 0},
      {"skill practice finished", kComplete, 5, 1},
      {"then the game finished", kComplete + kComplete, 4, 2},
      {"the game entry while skill practice runs", Entry(2), 5, 1},
      {"the next-step entry while skill practice runs", Entry(3), 5, 1},
      {"the next-step entry while the game runs", Entry(2) + Entry(3), 4, 2},
      {"the game entry while the game runs", Entry(2) + Entry(2), 5, 2},
      {"the skill entry while the game runs", kComplete + Entry(1), 4, 2},
      {"eighteen steps reach the last article", Entries(3, 18), 4, 18},
      {"the nineteenth wraps to the first", Entries(3, 19), 5, 0},
      {"and the sequence goes on from there", Entries(3, 19) + kComplete, 4, 1},
  };
  for (const Case& c : arrCases) {
    PageRun run = RunPage(1, c.m_strScript);
    EXPECT_EQ(run.m_nType, c.m_nType) << c.m_pszWhat;
    EXPECT_EQ(run.m_nIndex, c.m_nIndex) << c.m_pszWhat;
    EXPECT_EQ(run.m_strArticle, CFreePracticeMenu::ArticlePath(true, c.m_nIndex)) << c.m_pszWhat;
    EXPECT_TRUE(run.m_bRecordUntouched) << c.m_pszWhat;
  }
}

TEST(FreePracticePage, TheSkillEntryDuringSkillPracticeSkipsAnArticleButKeepsTheTextOnScreen) {
  PageRun run = RunPage(1, "type The\n" + Entry(1));
  EXPECT_EQ(run.m_nType, 4);
  EXPECT_EQ(run.m_nIndex, 1);
  EXPECT_TRUE(run.m_bSameLine);
  EXPECT_EQ(run.m_nTyped, 3u);

  // Finishing it then starts the game on the article after the skipped one.
  run = RunPage(1, Entry(1) + kComplete);
  EXPECT_EQ(run.m_nType, 5);
  EXPECT_EQ(run.m_nIndex, 2);
}

TEST(FreePracticePage, TheWubiCourseReadsItsArticlesFromTheWbFolder) {
  PageRun run = RunPage(0, "");
  EXPECT_EQ(run.m_nType, 4);
  EXPECT_EQ(run.m_strArticle, ".\\wb\\Text0.kxt");
  run = RunPage(0, kComplete + Entries(3, 4, true));
  EXPECT_EQ(run.m_nIndex, 5);
  EXPECT_EQ(run.m_nType, 5);
  EXPECT_EQ(run.m_strArticle, ".\\wb\\Text0.kxt");
}

// --- the whole program ---

// Li's record opens the free practice page with one minute of practice time.
class FreePracticeProgram : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    WriteRecord("Li.kxen", [](CUserSettings& record) {
      record.m_nPracticeMinutes = 1;
      record.m_nPageType = 6;
    });
  }
};

// On the screen: the statistics panel of skill practice (the English game
// has none), the first lines of the article and the middle of the screen,
// where the finished box stands.
constexpr Rect kStatsPanel{10 + 849, 65 + 158, 10 + 989, 65 + 308};
constexpr Rect kTextTop{90, 120, 700, 160};

TEST_F(FreePracticeProgram, SkillPracticeThenTheBoxThenTheGameThenSkillPracticeAgainAndNothingIsRecorded) {
  const std::string strBefore = ReadBytes(m_dir / "Li.kxen");
  const std::string strFinish = "key SPACE\nwait 61000\n";
  ASSERT_EQ(Run("shot skill.bmp\n" + strFinish + "shot box.bmp\nkey RETURN\nwait 600\nshot game.bmp\n" + strFinish +
                "key RETURN\nwait 600\nshot again.bmp\n"),
            0);
  std::optional<CPixelImage> skill = Shot("skill.bmp");
  std::optional<CPixelImage> box = Shot("box.bmp");
  std::optional<CPixelImage> game = Shot("game.bmp");
  std::optional<CPixelImage> again = Shot("again.bmp");
  ASSERT_TRUE(skill && box && game && again);
  EXPECT_GT(CountNot(*skill, kStatsPanel), 1000);
  EXPECT_GT(CountNot(*skill, kTextTop), 1000);
  EXPECT_EQ(CountNot(*game, kStatsPanel), 0);
  EXPECT_GT(CountNot(*again, kStatsPanel), 1000);
  // Another article: its first lines differ from those of the first.
  int nDiffer = 0;
  for (int y = kTextTop.top; y < kTextTop.bottom; ++y) {
    for (int x = kTextTop.left; x < kTextTop.right; ++x) nDiffer += skill->GetPixel(x, y) != again->GetPixel(x, y);
  }
  EXPECT_GT(nDiffer, 500);
  EXPECT_NE(box->GetPixel(512, 384), skill->GetPixel(512, 384));
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(ReadBytes(m_dir / "Li.kxen"), strBefore);
}

TEST_F(FreePracticeProgram, TheThirdStepReadsTextTwo) {
  UseContentWithout("Class/Text2.kxt");
  const std::string strFinish = "key SPACE\nwait 61000\nkey RETURN\nwait 600\n";
  ASSERT_EQ(Run(strFinish), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  ASSERT_EQ(Run(strFinish + strFinish + "key RETURN\nwait 100\n"), 0);
  std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(arrBoxes[0].find("Text2.kxt"), std::string::npos) << arrBoxes[0];
}

TEST_F(FreePracticeProgram, TheMenuItemOpensThePageOnTheFirstArticleEveryTime) {
  CUserSettings record;
  record.Save((m_dir / "Li.kxen").string());  // opens on the knowledge page
  // Free practice, a step on, away to the results and back.
  ASSERT_EQ(Run("click 315 45\nwait 600\nshot first.bmp\nclick 924 703\nwait 600\nclick 924 703\nwait 600\n"
                "click 435 45\nwait 600\nclick 315 45\nwait 600\nshot back.bmp\n"),
            0);
  std::optional<CPixelImage> first = Shot("first.bmp");
  std::optional<CPixelImage> back = Shot("back.bmp");
  ASSERT_TRUE(first && back);
  EXPECT_GT(CountNot(*first, kTextTop), 1000);
  int nDiffer = 0;
  for (int y = 85; y < 700; ++y) {
    for (int x = 50; x < 800; ++x) nDiffer += first->GetPixel(x, y) != back->GetPixel(x, y);
  }
  EXPECT_EQ(nDiffer, 0);
  CUserSettings stored;
  stored.Load((m_dir / "Li.kxen").string());
  EXPECT_EQ(stored.m_nPageType, 6);
}

}  // namespace
