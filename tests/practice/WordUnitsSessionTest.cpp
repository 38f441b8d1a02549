// 词组练习's words on the Wubi line: the caret marks the whole word to type,
// so the learner sees where the word ends before typing its phrase code.
#include <gtest/gtest.h>

#include "PracticeTestSupport.h"
#include "engines/CWubiPhraseTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "practice/CWubiTypingLine.h"

namespace {

using practice_test::CHeadless;
using practice_test::COwnerPage;
using practice_test::CTempFolder;
using Child = CPracticeSession::Child;

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

constexpr int kFontSize = 30;
constexpr int kWordSkillScreen = 4;

class WordUnitsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_words.LoadText(G(u8"ggwh\t一个\nk\t中\nkhlg\t中国\n\n一个\tggwh\t1\n中\tk\t1\n中国\tkhlg\t1\n")));
    filesystem_paths::SetContentDir(m_tmp.Path());
    m_owner.Open();
    Session().SetCourse(0);
    Session().SetWubiCodeTable(G(u8"中k\r\n国l\r\n一g\r\n个wh\r\n"));
    Session().SetUserFile(m_tmp.WriteUser(5, 1, kFontSize));
    Session().StartWithText(kWordSkillScreen, &m_owner, G(u8"中国 一个 中 中国\r\n"), &m_words);
  }
  CPracticeSession& Session() { return m_owner.m_session; }
  // Where the caret shows: the pixels the presented screen has that the
  // program's own picture of the screen has not.
  Rect CaretRect() {
    m_headless.Desk().PresentNow();
    const CPixelImage shown = m_headless.Backend().ShownScreen();
    const CPixelImage plain = m_headless.Backend().GetScreen();
    Rect rcDiff;
    for (int y = 0; y < plain.Height(); ++y) {
      for (int x = 0; x < plain.Width(); ++x) {
        if (shown.GetPixel(x, y) != plain.GetPixel(x, y)) rcDiff = rcDiff.Union({x, y, x + 1, y + 1});
      }
    }
    return rcDiff;
  }

  CTempFolder m_tmp;
  CHeadless m_headless;
  COwnerPage m_owner;
  CWubiPhraseTable m_words;
};

TEST_F(WordUnitsSession, TheCaretIsAsWideAsTheWordToType) {
  const Rect rcLine = CPracticeSession::ChildRect(Child::kTypingLine, kWordSkillScreen, 1024, 768);
  const int x0 = rcLine.left + CWubiTypingEngine::kLeftMargin;
  EXPECT_EQ(CaretRect().Width(), 2 * kFontSize) << "中国";
  EXPECT_EQ(CaretRect().left, x0);
  for (const char c : std::string("khlg")) Session().OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(CaretRect().Width(), 2 * kFontSize) << "一个";
  EXPECT_EQ(CaretRect().left, x0 + 2 * kFontSize + kFontSize / 2) << "half a cell between words";
  for (const char c : std::string("ggwh")) Session().OnChar(static_cast<unsigned char>(c));
  EXPECT_EQ(CaretRect().Width(), kFontSize) << "中 on its own";
}

}  // namespace
