// The exercise page base in the headless desktop, through the smallest kind
// of exercise page a new kind would start from: what reaches the session,
// the sequence at an exercise's end, Escape, and leaving the page.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessDesktop.h"
#include "content/CUserSettings.h"
#include "pages/CExercisePage.h"
#include "shell/Commands.h"

namespace {

constexpr Rect kPageRect{10, 40, 1019, 738};
constexpr int kSkillPractice = 4;

// Skill practice on a text of its own; counts what the base asks of it.
class CTextPage : public CExercisePage {
 public:
  CTextPage() : CExercisePage(1) {}

  int m_nFinished = 0;
  int m_nEscapes = 0;
  int m_nDestroyed = 0;
  bool m_bRunningWhenFinished = true;
  bool IsRunning() const { return IsExerciseRunning(); }

 protected:
  bool OnCreatePage(const Rect&) override {
    StartExerciseWithText(kSkillPractice, "the quick brown fox", {});
    return true;
  }
  void OnExerciseFinished() override {
    ++m_nFinished;
    m_bRunningWhenFinished = IsExerciseRunning();
  }
  void OnEscape() override { ++m_nEscapes; }
  void OnDestroyPage() override { ++m_nDestroyed; }
};

struct PageRun {
  int m_nFinished = 0;
  int m_nEscapes = 0;
  int m_nDestroyed = 0;
  bool m_bRunningWhenFinished = true;
  bool m_bRunning = false;
  int m_nKeysTyped = 0;
  int m_nType = 0;
  bool m_bScreen = false;
};

// Runs the page on the script, with nDoneReports reports of a finished
// exercise waiting for it, then leaves it when bDestroy.
PageRun RunPage(const std::string& strScript, int nDoneReports = 0, bool bDestroy = false) {
  CScratchDir dir("exercise-page");
  CUserSettings record;
  record.m_nPracticeMinutes = 1;
  record.Save("Li.kxen");
  PageRun run;
  CHeadlessDesktop desk(strScript);
  CWindow host;
  host.CreatePopup({0, 0, 1024, 768}, nullptr);
  CTextPage page;
  page.SetUserFile("Li.kxen");
  EXPECT_TRUE(page.CreatePage(&host, 134, kPageRect));
  for (int i = 0; i < nDoneReports; ++i) page.PostCommand(commands::kExerciseDone);
  desk.Run(host);
  if (bDestroy) page.DestroyWindow();
  run.m_nFinished = page.m_nFinished;
  run.m_nEscapes = page.m_nEscapes;
  run.m_nDestroyed = page.m_nDestroyed;
  run.m_bRunningWhenFinished = page.m_bRunningWhenFinished;
  run.m_bRunning = page.IsRunning();
  run.m_nKeysTyped = page.GetSession().GetKeysTyped();
  run.m_nType = page.GetSession().GetBuiltType();
  run.m_bScreen = page.GetSession().GetStatsPanel() != nullptr;
  return run;
}

TEST(ExercisePage, KeysReachTheRunningExercise) {
  const PageRun run = RunPage("type the\n");
  EXPECT_EQ(run.m_nType, kSkillPractice);
  EXPECT_TRUE(run.m_bRunning);
  EXPECT_EQ(run.m_nKeysTyped, 3);
  EXPECT_EQ(run.m_nFinished, 0);
}

TEST(ExercisePage, TheEndIsFinishedOnceAndTheExerciseTakesNoMoreKeys) {
  struct Case {
    const char* m_pszWhat;
    std::string m_strScript;
    int m_nDoneReports;
    int m_nKeysTyped;
  };
  const Case arrCases[] = {
      // One minute of practice time from the first key; Enter closes the box.
      {"the clock runs out", "type th\nwait 61000\nkey RETURN\nwait 100\ntype e q\n", 0, 2},
      // The second report arrives while the box is open.
      {"two reports", "wait 100\nkey RETURN\nwait 100\ntype the\n", 2, 0},
  };
  for (const Case& c : arrCases) {
    const PageRun run = RunPage(c.m_strScript, c.m_nDoneReports);
    EXPECT_EQ(run.m_nFinished, 1) << c.m_pszWhat;
    EXPECT_FALSE(run.m_bRunningWhenFinished) << c.m_pszWhat;
    EXPECT_FALSE(run.m_bRunning) << c.m_pszWhat;
    EXPECT_EQ(run.m_nKeysTyped, c.m_nKeysTyped) << c.m_pszWhat;
  }
}

TEST(ExercisePage, EscapeIsThePagesOwnAndTheExerciseRunsOn) {
  const PageRun run = RunPage("type th\nkey ESCAPE\ntype e\n");
  EXPECT_EQ(run.m_nEscapes, 1);
  EXPECT_TRUE(run.m_bRunning);
  EXPECT_EQ(run.m_nKeysTyped, 3);
}

TEST(ExercisePage, LeavingThePageEndsTheExerciseThenTheOwnChildrenGo) {
  const PageRun run = RunPage("type th\n", 0, true);
  EXPECT_FALSE(run.m_bRunning);
  EXPECT_EQ(run.m_nDestroyed, 1);
  EXPECT_EQ(run.m_nFinished, 0);
  EXPECT_FALSE(run.m_bScreen);
}

}  // namespace

namespace {

TEST(ExercisePage, AWordSetTypedThroughTheInputMethodLeavesOutTheCopyOfItsLastWord) {
  struct Case {
    const char* m_szWords;
    const char* m_szTyped;
  } cases[] = {
      {"为什么 投资者\n投资者\n", "为什么 投资者"},
      {"中国 一个\r\n一个", "中国 一个"},
      {"中国 一个", "中国 一个"},  // no copy: the text as it is
      {"投资者\n", "投资者\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CExercisePage::WithoutEndCopy(c.m_szWords), c.m_szTyped) << c.m_szWords;
}

}  // namespace
