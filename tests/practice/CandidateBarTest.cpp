// The candidate bar of 实战练习: every candidate of the page is drawn inside
// the box, however long the candidates are and however narrow the bar.
#include <gtest/gtest.h>

#include <string>

#include "PracticeTestSupport.h"
#include "engines/CWubiInputEngine.h"
#include "engines/CWubiPhraseTable.h"
#include "platform/gfx/CGbk.h"
#include "practice/CCandidateBar.h"

namespace {

using practice_test::CHeadless;

// Nine phrases under one code, as long as the wildcard's candidates with
// their codes are; and one short one.
constexpr char kLongTable[] =
    "aaaa\t恭恭敬敬\naaaa\t花花世界\naaaa\t黄花菜园\naaaa\t葡萄牙人\naaaa\t工工整整\n"
    "aaaa\t工期工期\naaaa\t工艺美术\naaaa\t工区工区\naaaa\t工巧工巧\n"
    "g\t一\n"
    "\n"
    "恭恭敬敬\taaaa\t1\n";

int CountColour(const CPixelImage& img, const Rect& rc, Color c) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left; x < rc.right; ++x) n += img.GetPixel(x, y) == c ? 1 : 0;
  }
  return n;
}

class CandidateBar : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_table.LoadText(gbk::Text(std::string_view(kLongTable))));
    m_input.SetTable(&m_table);
    m_parent.CreatePopup({0, 0, 1024, 768}, nullptr);
    m_bar.SetInput(&m_input);
  }
  void Type(const char* pszKeys) {
    for (const char* p = pszKeys; *p != 0; ++p) m_input.TypeKey(static_cast<unsigned char>(*p));
    m_bar.Refresh();
  }

  CHeadless m_headless;
  CWubiPhraseTable m_table;
  CWubiInputEngine m_input;
  CWindow m_parent;
  CCandidateBar m_bar;
};

TEST_F(CandidateBar, EveryCandidateOfThePageIsInsideTheBox) {
  // The bar's size under the typing line at 800 x 600 and at 1024 x 768.
  for (const Rect& rc : {Rect{40, 438, 565, 500}, Rect{40, 606, 789, 668}}) {
    for (const char* pszCode : {"aaaa", "zzzz"}) {
      SCOPED_TRACE(std::string(pszCode) + " in a bar " + std::to_string(rc.Width()) + " wide");
      m_input.Reset();
      ASSERT_TRUE(m_bar.Create(&m_parent, 1, rc));
      Type(pszCode);
      ASSERT_EQ(m_input.GetCandidateCount(), 9);
      const Rect rcClient = m_bar.GetClientRect();
      const CPixelImage screen = m_headless.Backend().ShownScreen();
      for (int n = 0; n < m_input.GetCandidateCount(); ++n) {
        const Rect rcCandidate = m_bar.CandidateRect(n);
        EXPECT_EQ(rcCandidate.Intersect(rcClient), rcCandidate) << "candidate " << n + 1;
        // Its text is drawn there (the first one in its own ink).
        const Rect rcOnScreen = rcCandidate.Offset(rc.left, rc.top);
        EXPECT_GT(CountColour(screen, rcOnScreen, n == 0 ? CCandidateBar::kFirstInk : CCandidateBar::kTextInk), 0)
            << "candidate " << n + 1;
      }
      m_bar.DestroyWindow();
    }
  }
}

TEST_F(CandidateBar, ShortCandidatesKeepTheBarsOwnType) {
  ASSERT_TRUE(m_bar.Create(&m_parent, 1, {40, 438, 565, 500}));
  Type("g");
  EXPECT_EQ(m_bar.CandidateFontSize(), CCandidateBar::kFontSize);
}

}  // namespace
