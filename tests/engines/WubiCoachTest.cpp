// The coach line's rules: what it shows after a character typed wrong or a
// refused key and when it goes, the review's 拆分 before each character as
// the hint fader lets it, and the fader on its own.
#include <gtest/gtest.h>

#include <string>

#include "engines/CChaifenTable.h"
#include "engines/CHintFader.h"
#include "engines/CWubiCoach.h"
#include "platform/gfx/CGbk.h"

namespace {

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

const char8_t kTable[] =
    u8"经\t纟 又 工\t左右\t\txcag\n"
    u8"照\t日 刀 口 灬\t\t\tjvko\n"
    u8"码\t石 马\t左右\t\tdcg\n"
    u8"济\t氵 文 〢\t左右\t\tiyjh\n";

class WubiCoach : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_table.Parse(G(kTable)));
    m_coach.SetTable(&m_table);
    m_coach.SetMode(CoachMode::kMistakes);
  }
  std::string Spelling() const { return gbk::ToUtf8(m_coach.GetLine().FirstRow()); }
  std::string Diagnosis() const { return gbk::ToUtf8(m_coach.GetLine().m_diagnosis.m_strLine); }

  CChaifenTable m_table;
  CWubiCoach m_coach;
};

TEST(HintFader, ShowsANewCharacterUntilTwoRightInARowAndAgainAfterAMistake) {
  CHintFader fader;
  const std::string jing = G(u8"经");
  EXPECT_TRUE(fader.IsShown(jing));
  fader.Note(jing, true);
  EXPECT_TRUE(fader.IsShown(jing));
  fader.Note(jing, true);
  EXPECT_FALSE(fader.IsShown(jing));
  fader.Note(jing, true);
  EXPECT_FALSE(fader.IsShown(jing));
  fader.Note(jing, false);
  EXPECT_TRUE(fader.IsShown(jing));
  EXPECT_EQ(fader.GetRights(jing), 0);
  // Another character keeps its own count.
  fader.Note(G(u8"照"), true);
  EXPECT_EQ(fader.GetRights(G(u8"照")), 1);
  // Seeded from a history, kept within its bounds; anything but one
  // character is always shown.
  fader.SetRights(jing, 500);
  EXPECT_EQ(fader.GetRights(jing), CHintFader::kMaxRights);
  fader.SetRights(jing, -3);
  EXPECT_EQ(fader.GetRights(jing), 0);
  for (const std::string& str : {std::string("ab"), std::string(), G(u8"经济")}) {
    fader.Note(str, true);
    fader.Note(str, true);
    EXPECT_TRUE(fader.IsShown(str));
  }
}

TEST_F(WubiCoach, SpellsTheCharacterWithItsKeysAndCodes) {
  const ChaifenEntry* pJing = m_table.Find(G(u8"经"));
  EXPECT_EQ(gbk::ToUtf8(CWubiCoach::Spelling(pJing, G(u8"经"))), "经 = 纟X 又C 工A ＋ 识别码G");
  EXPECT_EQ(gbk::ToUtf8(CWubiCoach::Codes(pJing, "x")), "→ XCAG · 简码 X");
  // No simple code to name where the full one is judged.
  EXPECT_EQ(gbk::ToUtf8(CWubiCoach::Codes(m_table.Find(G(u8"照")), "jvko")), "→ JVKO");
  // A character without a 拆分: its code.
  EXPECT_EQ(gbk::ToUtf8(CWubiCoach::Spelling(nullptr, G(u8"的"))), "的");
  EXPECT_EQ(gbk::ToUtf8(CWubiCoach::Codes(nullptr, "r")), "→ R");
}

TEST_F(WubiCoach, ExplainsACharacterTypedWrongUntilTheNextIsDone) {
  EXPECT_FALSE(m_coach.OnJudged(G(u8"照"), "jvko", "jvko", true));
  EXPECT_FALSE(m_coach.GetLine().IsShown());
  EXPECT_TRUE(m_coach.OnJudged(G(u8"码"), "dcg", "dcf", false));
  EXPECT_EQ(Spelling(), "码 = 石D 马C ＋ 识别码G → DCG");
  EXPECT_EQ(Diagnosis(), "识别码是G，打成了F：末笔一，左右型");
  // Moving on to the next character changes nothing; finishing it does.
  EXPECT_FALSE(m_coach.OnCurrent(G(u8"照"), "jvko"));
  EXPECT_TRUE(m_coach.GetLine().IsShown());
  EXPECT_TRUE(m_coach.OnJudged(G(u8"照"), "jvko", "jvko", true));
  EXPECT_FALSE(m_coach.GetLine().IsShown());
  // A second wrong character in a row takes the line over.
  m_coach.OnJudged(G(u8"码"), "dcg", "dcf", false);
  EXPECT_TRUE(m_coach.OnJudged(G(u8"照"), "jvko", "jvkk", false));
  EXPECT_EQ(gbk::ToUtf8(m_coach.GetLine().m_strChar), "照");
  EXPECT_EQ(Diagnosis(), "第4码：灬在O，打成了K");
}

TEST_F(WubiCoach, KeepsARefusedKeysLineThroughItsCharacterAndTheNext) {
  // Guided practice: C where 经's X is asked.
  EXPECT_TRUE(m_coach.OnRefused(G(u8"经"), "x", "c"));
  EXPECT_EQ(Diagnosis(), "第1码：纟在X，打成了C");
  // Its own completion, mistyped because of the refused key, is no new mistake.
  EXPECT_FALSE(m_coach.OnJudged(G(u8"经"), "x", "cx", false));
  EXPECT_EQ(Diagnosis(), "第1码：纟在X，打成了C");
  EXPECT_TRUE(m_coach.OnJudged(G(u8"照"), "jvko", "jvko", true));
  EXPECT_FALSE(m_coach.GetLine().IsShown());
}

TEST_F(WubiCoach, SeesAFullCodeSpillIntoTheNextCharacterUnlessTakenBack) {
  m_coach.OnJudged(G(u8"经"), "x", "x", true);
  m_coach.OnJudged(G(u8"济"), "iyj", "cag", false);
  EXPECT_EQ(Diagnosis(), "上个字经是一级简码X，不用打全码XCAG");
  m_coach.Reset();
  m_coach.OnJudged(G(u8"经"), "x", "x", true);
  m_coach.OnTakenBack();
  m_coach.OnJudged(G(u8"济"), "iyj", "cag", false);
  EXPECT_EQ(m_coach.GetLine().m_diagnosis.m_fault, CodeFault::kWrongRadicalKey);
}

TEST_F(WubiCoach, TheTestShowsNothing) {
  m_coach.SetMode(CoachMode::kOff);
  EXPECT_FALSE(m_coach.OnRefused(G(u8"经"), "x", "c"));
  EXPECT_FALSE(m_coach.OnJudged(G(u8"码"), "dcg", "dcf", false));
  EXPECT_FALSE(m_coach.OnCurrent(G(u8"码"), "dcg"));
  EXPECT_FALSE(m_coach.GetLine().IsShown());
}

TEST_F(WubiCoach, AReviewShowsEachCharacterBeforeItIsTypedUntilTwiceRight) {
  CHintFader fader;
  m_coach.SetMode(CoachMode::kReview);
  m_coach.SetFader(&fader);
  const std::string jing = G(u8"经");
  // 经经经: shown for the first two, no longer for the third.
  EXPECT_TRUE(m_coach.OnCurrent(jing, "x"));
  EXPECT_EQ(Spelling(), "经 = 纟X 又C 工A ＋ 识别码G → XCAG · 简码 X");
  EXPECT_EQ(m_coach.GetLine().m_diagnosis.m_fault, CodeFault::kNone);
  m_coach.OnJudged(jing, "x", "x", true);
  EXPECT_FALSE(m_coach.OnCurrent(jing, "x"));
  EXPECT_TRUE(m_coach.GetLine().IsShown());
  m_coach.OnJudged(jing, "x", "x", true);
  EXPECT_TRUE(m_coach.OnCurrent(jing, "x"));
  EXPECT_FALSE(m_coach.GetLine().IsShown());
  // Typed wrong: the mistake's line, which outlasts the next character's
  // start; once that is done, the faded character shows again.
  EXPECT_TRUE(m_coach.OnJudged(jing, "x", "c", false));
  EXPECT_EQ(Diagnosis(), "第1码：纟在X，打成了C");
  EXPECT_FALSE(m_coach.OnCurrent(jing, "x"));
  m_coach.OnJudged(jing, "x", "x", true);
  EXPECT_TRUE(m_coach.OnCurrent(jing, "x"));
  EXPECT_EQ(m_coach.GetLine().m_diagnosis.m_fault, CodeFault::kNone);
  EXPECT_TRUE(m_coach.GetLine().IsShown());
  // A line break shows nothing.
  EXPECT_TRUE(m_coach.OnCurrent("", ""));
  EXPECT_FALSE(m_coach.GetLine().IsShown());
}

}  // namespace
