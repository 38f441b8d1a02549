// The page switcher with stand-in pages that record what is done to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "CPageCatalog.h"
#include "CPageSwitcher.h"
#include "content/PageTypes.h"

namespace {

// Kept outside the pages so that what a page does last, its destroy and free, can still be read
// after it is gone.
struct PageLog {
  std::vector<std::string> m_arrEvents;
};

// Records the switcher's calls instead of making a window.
class CLoggingPage : public CContentPage {
 public:
  // The log is held by reference and must outlive the page, whose destructor still writes to it.
  CLoggingPage(int nType, int nCourse, PageLog& log) : CContentPage(nCourse), m_nType(nType), m_log(log) {
    Log("construct course=" + std::to_string(nCourse));
  }
  ~CLoggingPage() override { Log("free"); }
  void SetUserFile(const std::string& strFile) override {
    CContentPage::SetUserFile(strFile);
    Log("file " + strFile);
  }
  // Reports success without making a window and ignores the parent, which is why the tests can
  // pass nullptr to ShowPage.
  bool CreatePage(CWindow*, int nId, const Rect& rc) override {
    Log("create id=" + std::to_string(nId) + " rect=" + std::to_string(rc.left) + "," + std::to_string(rc.top) +
        "," + std::to_string(rc.right) + "," + std::to_string(rc.bottom));
    return true;
  }
  // Logged apart from "free", so a test can tell closing the page from deleting it and check their
  // order.
  void DestroyWindow() override { Log("destroy"); }

 private:
  void Log(const std::string& str) { m_log.m_arrEvents.push_back(std::to_string(m_nType) + ": " + str); }
  int m_nType;
  PageLog& m_log;
};

class PageSwitcher : public ::testing::Test {
 protected:
  // Type 5 is left out on purpose, having no page. The page size set here supplies the right and
  // bottom of the rectangle in the expected "create" events; the 10 and 40 come from the switcher.
  void SetUp() override {
    for (int nType : {1, 2, 3, 4, 6, 7}) {
      m_catalog.Register(nType, [this, nType](int nCourse) {
        return std::make_unique<CLoggingPage>(nType, nCourse, m_log);
      });
    }
    m_switcher.SetCatalog(&m_catalog);
    m_switcher.SetPageSize(1019, 738);
    m_switcher.SetUserFile("Li~Ming.kxen");
  }
  // Returns the events so far and leaves the log empty, so a test can drop those of its
  // preparation and compare the next step alone.
  std::vector<std::string> TakeEvents() { return std::exchange(m_log.m_arrEvents, {}); }

  // The order of these members matters: they are destroyed in reverse, so the switcher and its
  // open page go while the log and the catalog still exist.
  PageLog m_log;
  CPageCatalog m_catalog;
  CPageSwitcher m_switcher;
};

using Events = std::vector<std::string>;

TEST_F(PageSwitcher, TheUserFileComesBeforeOrAfterCreationByType) {
  const std::string strRect = "rect=10,40,1019,738";
  struct Case {
    int m_nType;
    Events m_arrEvents;
  };
  // Type 2 gets the file after its creation, type 3 gets none, and the others get it before.
  const Case arrCases[] = {
      {1, {"1: construct course=1", "1: file Li~Ming.kxen", "1: create id=134 " + strRect}},
      {2, {"2: construct course=1", "2: create id=134 " + strRect, "2: file Li~Ming.kxen"}},
      {3, {"3: construct course=1", "3: create id=134 " + strRect}},
      {4, {"4: construct course=1", "4: file Li~Ming.kxen", "4: create id=134 " + strRect}},
      {6, {"6: construct course=1", "6: file Li~Ming.kxen", "6: create id=134 " + strRect}},
      {7, {"7: construct course=1", "7: file Li~Ming.kxen", "7: create id=134 " + strRect}},
  };
  for (const Case& c : arrCases) {
    // Closing and emptying the log first keeps the previous case's "destroy" and "free" out of the
    // events compared below.
    m_switcher.CloseAll();
    TakeEvents();
    m_switcher.ShowPage(nullptr, c.m_nType);
    EXPECT_EQ(TakeEvents(), c.m_arrEvents) << "type " << c.m_nType;
    EXPECT_EQ(m_switcher.GetPageType(), c.m_nType);
  }
}

TEST_F(PageSwitcher, ShowPageClosesTheOpenPageFirstEvenForTheSameType) {
  m_switcher.ShowPage(nullptr, 3);
  TakeEvents();
  m_switcher.ShowPage(nullptr, 3);
  Events arrEvents = TakeEvents();
  // Stops the test before the indexing below could run past the end of a shorter list.
  ASSERT_GE(arrEvents.size(), 3u);
  EXPECT_EQ(arrEvents[0], "3: destroy");
  EXPECT_EQ(arrEvents[1], "3: free");
  EXPECT_EQ(arrEvents[2], "3: construct course=1");
}

TEST_F(PageSwitcher, TypesWithoutAPageLeaveTheOpenPageAlone) {
  m_switcher.ShowPage(nullptr, 4);
  CContentPage* pOpen = m_switcher.GetPage();
  TakeEvents();
  for (int nType : {0, 5, 12, -1, 99}) {
    m_switcher.ShowPage(nullptr, nType);
    EXPECT_EQ(m_switcher.GetPage(), pOpen) << nType;
    EXPECT_EQ(m_switcher.GetPageType(), 4) << nType;
  }
  // An equal pointer alone could be a new page at the same address; the empty log shows that
  // nothing was closed or made.
  EXPECT_TRUE(TakeEvents().empty());
}

// Unlike a type that has no page at all, a known type closes the open page even though the catalog
// cannot make the new one. The switcher then reports no page and type 0.
TEST_F(PageSwitcher, AKnownTypeWithNoRegisteredClassClosesAndOpensNothing) {
  CPageCatalog sparse;
  sparse.Register(3, [this](int nCourse) { return std::make_unique<CLoggingPage>(3, nCourse, m_log); });
  m_switcher.SetCatalog(&sparse);
  m_switcher.ShowPage(nullptr, 3);
  TakeEvents();
  m_switcher.ShowPage(nullptr, 7);
  EXPECT_EQ(TakeEvents(), (Events{"3: destroy", "3: free"}));
  EXPECT_EQ(m_switcher.GetPage(), nullptr);
  EXPECT_EQ(m_switcher.GetPageType(), 0);
}

TEST_F(PageSwitcher, PagesAreMadeInTheCourseLastSet) {
  m_switcher.SetCourse(0);
  m_switcher.ShowPage(nullptr, 1);
  m_switcher.ShowPage(nullptr, 6);
  Events arrEvents = TakeEvents();
  EXPECT_EQ(arrEvents[0], "1: construct course=0");
  // Counted rather than indexed, because the first page's remaining events, its closing included,
  // stand before this one.
  EXPECT_EQ(std::count(arrEvents.begin(), arrEvents.end(), "6: construct course=0"), 1);
  EXPECT_EQ(m_switcher.GetPage()->GetCourse(), 0);
}

TEST_F(PageSwitcher, CloseAllRunsThePagesOwnDestroyAndFreesIt) {
  m_switcher.ShowPage(nullptr, 7);
  TakeEvents();
  m_switcher.CloseAll();
  EXPECT_EQ(TakeEvents(), (Events{"7: destroy", "7: free"}));
  // With no page open, closing again is allowed and does nothing.
  m_switcher.CloseAll();
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PageSwitcher, FreeingTheSwitcherClosesItsPage) {
  // A switcher of the test's own, so that its destruction happens inside the test and its events
  // can be checked.
  auto pSwitcher = std::make_unique<CPageSwitcher>();
  pSwitcher->SetCatalog(&m_catalog);
  pSwitcher->ShowPage(nullptr, 1);
  TakeEvents();
  pSwitcher.reset();
  EXPECT_EQ(TakeEvents(), (Events{"1: destroy", "1: free"}));
}

// Every page's controls are worked from the keyboard too.
TEST(PageSwitcherRules, EveryPageTakesTheFocus) {
  // Runs past both ends of the range 1 to 11, so -1, 0 and 12 are checked as refusals along with
  // the gap at 5.
  for (int nType = -1; nType <= 12; ++nType) {
    bool bExpected = nType >= 1 && nType <= 11 && nType != 5;
    EXPECT_EQ(CPageSwitcher::TakesFocus(nType), bExpected) << nType;
  }
}

TEST(PageSwitcherRules, TheUserFileIsKeptToFiftyNineBytes) {
  CPageSwitcher switcher;
  switcher.SetUserFile(std::string(80, 'x'));
  // A longer name is cut, not refused: the first 59 of the 80 bytes stay.
  EXPECT_EQ(switcher.GetUserFile(), std::string(59, 'x'));
}

}  // namespace

// Two separate questions: whether a type can be shown, and whether a saved record may bring it
// back. The six types in the loop pass both; the three named ones can be shown but are refused
// from a record.
TEST(PageSwitcherRules, TheAnalysisIsShownButNeverReopenedFromARecord) {
  for (int nType : {1, 2, 3, 4, 6, 7}) {
    EXPECT_TRUE(CPageSwitcher::IsPageType(nType)) << nType;
    EXPECT_TRUE(CPageSwitcher::IsStoredPageType(nType)) << nType;
  }
  EXPECT_TRUE(CPageSwitcher::IsPageType(pagetypes::kAnalysis));
  EXPECT_FALSE(CPageSwitcher::IsStoredPageType(pagetypes::kAnalysis));
  EXPECT_TRUE(CPageSwitcher::IsPageType(pagetypes::kDisplay));
  EXPECT_FALSE(CPageSwitcher::IsStoredPageType(pagetypes::kDisplay));
  EXPECT_TRUE(CPageSwitcher::IsPageType(pagetypes::kAdaptive));
  EXPECT_FALSE(CPageSwitcher::IsStoredPageType(pagetypes::kAdaptive));
  EXPECT_FALSE(CPageSwitcher::IsStoredPageType(5));
}
