// The coach line in the whole program, run headless on the built content:
// 经 mistyped in Wubi guided practice is explained beside the code hint,
// pixel for pixel where the line draws it and word for word in the trace,
// until the character after it is done; the test exercise says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CProgramRun.h"
#include "aids/CCoachLineView.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiCoach.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "practice/CPracticeSession.h"
#include "practice/CWubiTypingLine.h"

namespace {

constexpr Point kPage{10, 65};
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

class CoachLineProgram : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    ASSERT_TRUE(m_table.Parse(content::ReadContentText(".\\wb\\chaifen.kxt")));
  }

  // Li on the Wubi exercise menu of a lesson at an exercise.
  void OpenWubi(int nLesson, int nExercise) const {
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
    WriteRecord("Li.kxwb", [&](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = nLesson;
      r.m_nExercise = nExercise;
    });
  }

  // The coach line's place on the screen in exercise nType.
  static Rect CoachOnScreen(int nType) {
    const Rect rcLine = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, nType, kScreenW, kScreenH);
    const int nFont = CUserSettings().m_nTypingFontSize;
    const Rect rc = CWubiTypingLine::CoachRectIn({0, 0, rcLine.right - rcLine.left, rcLine.bottom - rcLine.top}, nFont);
    const int x = kPage.x + rcLine.left;
    const int y = kPage.y + rcLine.top;
    return {x + rc.left, y + rc.top, x + rc.right, y + rc.bottom};
  }

  // The line as it should look for a character typed wrong.
  CPixelImage ExpectedCoach(const Rect& rc, const std::string& gbkChar, const std::string& strJudged,
                            const std::string& strTyped) const {
    CCoachLine line;
    line.m_strChar = gbkChar;
    line.m_strSpelling = CWubiCoach::Spelling(m_table.Find(gbkChar), gbkChar);
    line.m_strCodes = CWubiCoach::Codes(m_table.Find(gbkChar), strJudged);
    line.m_diagnosis = CCodeDiagnoser(&m_table).Diagnose(gbkChar, strJudged, strTyped);
    CPixelImage img(rc.right - rc.left, rc.bottom - rc.top, 0);
    CPainter dc(img);
    CCoachLineView::Draw(dc, {0, 0, img.Width(), img.Height()}, line, CWubiTypingLine::CoachLook());
    return img;
  }

  static int Differences(const CPixelImage& shot, const Rect& rc, const CPixelImage& img) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) {
      for (int x = 0; x < img.Width(); ++x) n += shot.GetPixel(rc.left + x, rc.top + y) != img.GetPixel(x, y);
    }
    return n;
  }

  CChaifenTable m_table;
};

// Lesson 7's guided practice opens with the 一级简码 in key order, 24 on
// the first line: 以 and then 经 begin the second.
const char kFirstLine[] = "gfdsahjklmtrewqyuiopnbvc";

TEST_F(CoachLineProgram, GuidedPracticeExplainsAMistyped经UntilTheNextCharacterIsDone) {
  OpenWubi(7, 2);
  const std::string strScript = ClickItem(5) + "type " + kFirstLine + "\nkey RETURN\ntype c\nshot before.bmp\n" +
                                "type c\nshot wrong.bmp\ntype x\nshot done.bmp\ntype g\nshot next.bmp\nquit\n";
  ASSERT_EQ(Run(strScript), 0) << ReadFile("output.txt");
  const Rect rc = CoachOnScreen(2);
  EXPECT_EQ(CountNot(ShotOrFail("before.bmp"), rc), 0);
  // C where 纟's X is asked: the 拆分 with every radical's key and the
  // 识别码, the codes, and what went wrong.
  const std::vector<std::string> arrCoach = Trace("coach");
  ASSERT_EQ(arrCoach.size(), 2u);
  EXPECT_EQ(arrCoach[0], "经 = 纟X 又C 工A ＋ 识别码G → XCAG · 简码 X | 第1码：纟在X，打成了C");
  const CPixelImage wrong = ShotOrFail("wrong.bmp");
  EXPECT_GT(CountNot(wrong, rc), 200);
  EXPECT_EQ(Differences(wrong, rc, ExpectedCoach(rc, gbk::Text("经"), "x", "c")), 0);
  // Still there once 经 itself is done, gone when the character after it is.
  EXPECT_EQ(CountDifferences(wrong, ShotOrFail("done.bmp"), rc), 0);
  EXPECT_EQ(arrCoach[1], "");
  EXPECT_EQ(CountNot(ShotOrFail("next.bmp"), rc), 0);
}

TEST_F(CoachLineProgram, SkillPracticeExplainsTheCodeTypedAndTheTestNothing) {
  // In skill practice the wrong code is typed to its end; in the test
  // nothing is said, however wrong.
  for (const int nExercise : {4, 5}) {
    OpenWubi(7, nExercise);
    ASSERT_EQ(Run(ClickItem(5) + "type y\nshot wrong.bmp\nquit\n"), 0) << ReadFile("output.txt");
    const std::vector<std::string> arrCoach = Trace("coach");
    if (nExercise == 5) {
      EXPECT_TRUE(arrCoach.empty());
      EXPECT_EQ(CountNot(ShotOrFail("wrong.bmp"), CoachOnScreen(5)), 0);
      continue;
    }
    // Lesson 7's skill practice opens with the character the report names.
    ASSERT_EQ(arrCoach.size(), 1u) << nExercise;
    EXPECT_NE(arrCoach[0].find(" | "), std::string::npos);
    EXPECT_GT(CountNot(ShotOrFail("wrong.bmp"), CoachOnScreen(4)), 200);
  }
}

TEST_F(CoachLineProgram, EnterTypedForALetterIsNamed) {
  // Enter pressed where a code letter belongs, then the code's letters: the
  // coach says the first letter became 回车, not a '?' nobody typed.
  OpenWubi(7, 4);
  ASSERT_EQ(Run(ClickItem(5) + "key RETURN\ntype yyyy\nquit\n"), 0) << ReadFile("output.txt");
  const std::vector<std::string> arrCoach = Trace("coach");
  ASSERT_FALSE(arrCoach.empty());
  EXPECT_NE(arrCoach[0].find("第1码"), std::string::npos) << arrCoach[0];
  EXPECT_NE(arrCoach[0].find("打成了回车"), std::string::npos) << arrCoach[0];
}

}  // namespace
