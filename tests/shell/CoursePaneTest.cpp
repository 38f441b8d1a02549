// The course panes with stand-in pages: the saved page reopened, menu
// choices remembered in the course's record, the click sound, the course
// change, and the page closed before the pane goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CEnglishPane.h"
#include "CPageCatalog.h"
#include "CWubiPane.h"
#include "HeadlessDesktop.h"
#include "content/CUserSettings.h"
#include "resources/CResourceRegistry.h"
#include "shell/Commands.h"

namespace {

class CStandInPage : public CContentPage {
 public:
  CStandInPage(int nType, int nCourse, std::vector<std::string>& log)
      : CContentPage(nCourse), m_nType(nType), m_log(log) {
    Log("open " + std::to_string(m_nType) + " course " + std::to_string(nCourse));
  }
  void DestroyWindow() override {
    if (IsWindow()) Log("close " + std::to_string(m_nType));
    CContentPage::DestroyWindow();
  }

 private:
  void Log(const std::string& str) { m_log.push_back(str); }
  int m_nType;
  std::vector<std::string>& m_log;
};

// The main window's stand-in: holds one pane and records the commands the
// pane posts to it.
class CHost : public CWindow {
 public:
  std::vector<int> m_arrCommands;
  std::vector<std::string> m_arrTrail;  // "<pane current> <page type>" when each command arrives
  std::unique_ptr<CCoursePane> m_pPane;

 protected:
  void OnCommand(int nCommand) override {
    m_arrCommands.push_back(nCommand);
    m_arrTrail.push_back(std::to_string(m_pPane->GetCurrent()) + " " +
                         std::to_string(m_pPane->GetSwitcher().GetPageType()));
  }
};

class CoursePane : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int nType : {1, 2, 3, 4, 6, 7, 8}) {
      m_catalog.Register(nType, [this, nType](int nCourse) {
        return std::make_unique<CStandInPage>(nType, nCourse, m_arrLog);
      });
    }
  }

  void WriteRecord(const std::string& strFile, int nPageType, int bMenuSound = 1) {
    CUserSettings record;
    record.m_nPageType = nPageType;
    record.m_bMenuSound = bMenuSound;
    record.Save(strFile);
  }
  static int SavedPageType(const std::string& strFile) {
    CUserSettings record;
    record.Load(strFile);
    return record.m_nPageType;
  }

  // Runs a script against a pane of the given kind; pages are pre-posted
  // commands to the pane before the script starts.
  struct Run {
    std::vector<int> m_arrCommands;
    std::vector<std::string> m_arrTrail;
    int m_nSounds;
    int m_nCurrent;
    int m_nSelected;
  };
  Run RunPane(bool bEnglish, const std::string& strScript, const std::vector<int>& arrPosted = {}) {
    CHeadlessDesktop desk(strScript);
    CHost host;
    host.CreatePopup({0, 0, 1024, 768}, nullptr);
    if (bEnglish) {
      host.m_pPane = std::make_unique<CEnglishPane>();
    } else {
      host.m_pPane = std::make_unique<CWubiPane>();
    }
    host.m_pPane->SetPageCatalog(&m_catalog);
    host.m_pPane->Create(&host, bEnglish ? "Li.kxen" : "Li.kxwb", 99999, {0, 25, 1024, 763});
    for (int nCommand : arrPosted) host.m_pPane->PostCommand(nCommand);
    desk.Run(host);
    Run run{host.m_arrCommands, host.m_arrTrail, desk.Backend().WavesPlayed(), host.m_pPane->GetCurrent(),
            host.m_pPane->GetMenuBar().GetSelected()};
    return run;
  }

  // Item i of the pane's menu bar on the screen: the pane is at (0, 25),
  // the bar at (10, 0) in it, items at (5 + 120 i, 5) in the bar.
  static std::string ClickItem(int i) {
    // The wait keeps two clicks on one item from making a double click.
    return "click " + std::to_string(10 + 5 + 120 * i + 60) + " " + std::to_string(25 + 20) + "\nwait 600\n";
  }
  static bool HasClickSound() {
    const std::uint8_t* pData = nullptr;
    std::size_t nSize = 0;
    return resources::FindWave(CCoursePane::kMenuSound, pData, nSize);
  }

  CScratchDir m_dir{"pane"};
  std::vector<std::string> m_arrLog;
  CPageCatalog m_catalog;
};

TEST_F(CoursePane, TheSavedPageTypeIsReopenedWithItsMenuItem) {
  struct Case {
    int m_nSaved;
    int m_nItem;
    const char* m_pszOpened;  // null: no page
  };
  const Case arrCases[] = {
      {1, 1, "open 1 course 1"}, {2, 1, "open 2 course 1"}, {3, 0, "open 3 course 1"}, {4, 3, "open 4 course 1"},
      {6, 2, "open 6 course 1"}, {7, 4, "open 7 course 1"}, {5, 0, nullptr},           {0, 0, nullptr},
      {-7, 0, nullptr},        {8, 0, nullptr},  // the analysis opens only from the results table
  };
  for (const Case& c : arrCases) {
    WriteRecord("Li.kxen", c.m_nSaved);
    m_arrLog.clear();
    Run run = RunPane(true, "");
    EXPECT_EQ(run.m_nSelected, c.m_nItem) << c.m_nSaved;
    EXPECT_EQ(run.m_nCurrent, c.m_nItem + 1) << c.m_nSaved;
    if (c.m_pszOpened) {
      ASSERT_FALSE(m_arrLog.empty()) << c.m_nSaved;
      EXPECT_EQ(m_arrLog.front(), c.m_pszOpened) << c.m_nSaved;
    } else {
      EXPECT_TRUE(m_arrLog.empty()) << c.m_nSaved;
    }
  }
}

TEST_F(CoursePane, AMissingRecordIsCreatedAndOpensTheKnowledgePage) {
  Run run = RunPane(true, "");
  EXPECT_EQ(m_arrLog.front(), "open 3 course 1");
  EXPECT_EQ(run.m_nCurrent, 1);
  EXPECT_EQ(std::filesystem::file_size("Li.kxen"), 876u);
}

TEST_F(CoursePane, AMenuChoiceSoundsSavesAndOpensButTheSameChoiceAgainDoesNothing) {
  WriteRecord("Li.kxen", 3);
  Run run = RunPane(true, ClickItem(3) + ClickItem(3));
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);
  EXPECT_EQ(run.m_nCurrent, 4);
  EXPECT_EQ(std::count(m_arrLog.begin(), m_arrLog.end(), "open 4 course 1"), 1);
  if (HasClickSound()) {
    EXPECT_EQ(run.m_nSounds, 1);
  }
}

TEST_F(CoursePane, TheMenuSoundSwitchIsReadAtEveryChoice) {
  WriteRecord("Li.kxen", 3, /*bMenuSound=*/0);
  Run run = RunPane(true, ClickItem(1) + ClickItem(2) + ClickItem(4));
  EXPECT_EQ(run.m_nSounds, 0);
  EXPECT_EQ(SavedPageType("Li.kxen"), 7);
  // Only exactly 1 switches the sound on.
  WriteRecord("Li.kxen", 3, /*bMenuSound=*/2);
  run = RunPane(true, ClickItem(1));
  EXPECT_EQ(run.m_nSounds, 0);
}

TEST_F(CoursePane, TheCourseChangeIsPostedEveryTimeWithoutSoundOrSaving) {
  WriteRecord("Li.kxen", 4);
  Run run = RunPane(true, ClickItem(5) + ClickItem(5) + ClickItem(5));
  EXPECT_EQ(run.m_arrCommands, (std::vector<int>{162, 162, 162}));
  EXPECT_EQ(run.m_nSounds, 0);
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);
  // The open page stays while the main window has not swapped the pane.
  EXPECT_EQ(run.m_arrTrail.front(), "4 4");

  WriteRecord("Li.kxwb", 4);
  run = RunPane(false, ClickItem(5));
  EXPECT_EQ(run.m_arrCommands, (std::vector<int>{161}));
}

TEST_F(CoursePane, PageCommandsOpenPagesWithoutChangingTheCurrentItemOrTheRecord) {
  WriteRecord("Li.kxen", 4);
  Run run = RunPane(true, "", {138, 151});
  EXPECT_EQ(m_arrLog, (std::vector<std::string>{"open 4 course 1", "close 4", "open 2 course 1", "close 2",
                                                "open 1 course 1", "close 1"}));
  EXPECT_EQ(run.m_nCurrent, 4);
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);
  EXPECT_EQ(run.m_nSounds, 0);
}

TEST_F(CoursePane, TheAnalysisOpensAndClosesUnderTheResultsItemWithoutTouchingTheRecord) {
  WriteRecord("Li.kxen", 4);
  Run run = RunPane(true, "", {commands::kShowAnalysis, commands::kShowResults, commands::kShowAnalysis});
  EXPECT_EQ(m_arrLog, (std::vector<std::string>{"open 4 course 1", "close 4", "open 8 course 1", "close 8",
                                                "open 4 course 1", "close 4", "open 8 course 1", "close 8"}));
  EXPECT_EQ(run.m_nCurrent, 4);
  EXPECT_EQ(run.m_nSelected, 3);
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);
  EXPECT_EQ(run.m_nSounds, 0);
  // The results item, current all along, brings the table back from the analysis.
  m_arrLog.clear();
  run = RunPane(true, ClickItem(3) + ClickItem(3), {commands::kShowAnalysis});
  EXPECT_EQ(m_arrLog, (std::vector<std::string>{"open 4 course 1", "close 4", "open 8 course 1", "close 8",
                                                "open 4 course 1", "close 4"}));
  EXPECT_EQ(SavedPageType("Li.kxen"), 4);
}

TEST_F(CoursePane, TheWubiPaneMakesEveryPageInWubiModeAndKeepsItsOwnRecord) {
  WriteRecord("Li.kxen", 6);
  WriteRecord("Li.kxwb", 1);
  RunPane(false, ClickItem(0) + ClickItem(4), {138});
  for (const std::string& str : m_arrLog) {
    if (str.rfind("open", 0) == 0) {
      EXPECT_EQ(str.substr(str.size() - 8), "course 0") << str;
    }
  }
  EXPECT_EQ(SavedPageType("Li.kxwb"), 7);
  EXPECT_EQ(SavedPageType("Li.kxen"), 6);
}

TEST_F(CoursePane, DestroyingThePaneClosesItsPageFirst) {
  WriteRecord("Li.kxen", 7);
  RunPane(true, "");
  ASSERT_EQ(m_arrLog.size(), 2u);
  EXPECT_EQ(m_arrLog.back(), "close 7");
}

TEST(CoursePaneMapping, MenuItemsAndPageTypesCorrespond) {
  const int arrPageOfItem[] = {3, 1, 6, 4, 7, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(CCoursePane::PageTypeForItem(i), arrPageOfItem[i]) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CCoursePane::ItemForPageType(arrPageOfItem[i]), i) << i;
  EXPECT_EQ(CCoursePane::ItemForPageType(2), 1);
}

}  // namespace
