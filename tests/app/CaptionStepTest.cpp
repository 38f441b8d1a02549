// The caption text's walk across the caption, tick by tick.
#include <gtest/gtest.h>

#include <vector>

#include "CMainFrame.h"

namespace {

TEST(CaptionStep, A25ByteCaptionStepsFrom40To530AndJumpsBack) {
  std::vector<int> arrSeen;
  int x = 40;
  for (int i = 0; i < 51; ++i) {
    arrSeen.push_back(x);
    x = CMainFrame::NextCaptionX(x, 25);
  }
  ASSERT_EQ(arrSeen.size(), 51u);
  EXPECT_EQ(arrSeen.front(), 40);
  EXPECT_EQ(arrSeen[48], 520);
  EXPECT_EQ(arrSeen[49], 530);
  EXPECT_EQ(arrSeen[50], 40);
}

TEST(CaptionStep, TheTurningPointFollowsTheCaptionLength) {
  // (90 - L) * 8 is the last x from which the text still moves on.
  EXPECT_EQ(CMainFrame::NextCaptionX(560, 20), 570);
  EXPECT_EQ(CMainFrame::NextCaptionX(561, 20), 40);
  // A caption longer than 90 bytes turns at once.
  EXPECT_EQ(CMainFrame::NextCaptionX(40, 100), 40);
}

}  // namespace
