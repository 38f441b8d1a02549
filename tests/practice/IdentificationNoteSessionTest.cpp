// The 识别码 drill in the practice session: beside the code hint of the
// guided practice, the last stroke and the shape of a character whose code
// ends in its 识别码; nothing for other characters, other exercises, or when
// the page did not ask for the notes.
#include <gtest/gtest.h>

#include "PracticeTestSupport.h"
#include "platform/core/CFileFault.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "practice/CWubiTypingLine.h"

namespace {

using practice_test::CHeadless;
using practice_test::COwnerPage;
using practice_test::CTempFolder;
using Child = CPracticeSession::Child;

constexpr Color kLineBackground = Rgb(0x53, 0x53, 0x96);

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

std::string CodeTable() { return G(u8"贴mhkg\r\n票sfiu\r\n结xf\r\n的r\r\n"); }

// The decomposition table as the build writes it, the full code last.
std::string ChaifenTable() {
  return G(u8"贴\t贝 卜 口\t左右\t\tmhkg\r\n票\t覀 二 小\t上下\t\tsfiu\r\n结\t纟 士 口\t左右\t\txfkg\r\n");
}

class IdentificationNoteSessionTest : public ::testing::Test {
 protected:
  // Starts nType on 贴票结的 (的 is never shown: a text's last character).
  void Open(int nType, bool bNotes, int nFontSize = 30, Size screen = {1024, 768}, bool bTable = true) {
    filesystem_paths::SetContentDir(m_tmp.Path());
    if (bTable) m_tmp.WriteContent("chaifen.kxt", ChaifenTable(), "wb");
    m_pHeadless = std::make_unique<CHeadless>(std::string(), screen);
    m_pOwner = std::make_unique<COwnerPage>();
    m_pOwner->Open({0, 0, screen.cx, screen.cy});
    const std::string strFile = m_tmp.WriteContent("Wb162.kxt", G(u8"贴票结的"));
    m_nScreenWidth = screen.cx;
    m_nScreenHeight = screen.cy;
    Session().SetCourse(0);
    Session().SetWubiCodeTable(CodeTable());
    Session().SetUserFile(m_tmp.WriteUser(5, 1, nFontSize));
    Session().SetIdentificationNotes(bNotes);
    EXPECT_EQ(Session().Start(nType, m_pOwner.get(), strFile), nType);
  }
  void TearDown() override {
    m_pOwner.reset();
    m_pHeadless.reset();
  }
  CPracticeSession& Session() { return m_pOwner->m_session; }
  void Type(const std::string& strKeys) {
    for (char c : strKeys) Session().OnChar(static_cast<unsigned char>(c));
  }
  // The hint row to the right of the typed letters, in screen pixels: from
  // the line's left edge plus 9 cells to its right edge.
  Rect NoteRow(int nType, int nFontSize) const {
    const Rect rcLine = CPracticeSession::ChildRect(Child::kTypingLine, nType, m_nScreenWidth, m_nScreenHeight);
    return {rcLine.left + 9 * nFontSize, rcLine.top, rcLine.right, rcLine.top + nFontSize};
  }
  // The ink of a screen rectangle: its pixel count and bounding box.
  std::pair<int, Rect> Ink(const Rect& rc) const {
    int n = 0;
    Rect rcInk{rc.right, rc.bottom, rc.left, rc.top};
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) {
        if (m_pHeadless->Backend().GetScreen().GetPixel(x, y) == kLineBackground) continue;
        ++n;
        rcInk = {std::min(rcInk.left, x), std::min(rcInk.top, y), std::max(rcInk.right, x + 1),
                 std::max(rcInk.bottom, y + 1)};
      }
    }
    return {n, rcInk};
  }
  std::string Pixels(const Rect& rc) const {
    std::string str;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) str += std::to_string(m_pHeadless->Backend().GetScreen().GetPixel(x, y));
    return str;
  }

  CTempFolder m_tmp;
  std::unique_ptr<CHeadless> m_pHeadless;
  std::unique_ptr<COwnerPage> m_pOwner;
  int m_nScreenWidth = 1024;
  int m_nScreenHeight = 768;
};

TEST_F(IdentificationNoteSessionTest, GuidedPracticeNotesTheLastStrokeAndShapeOfEachIdentificationCharacter) {
  Open(2, true);
  const Rect rcNote = NoteRow(2, 30);
  // 贴: 末笔横 左右型.
  const auto [nFirst, rcFirst] = Ink(rcNote);
  EXPECT_GT(nFirst, 100);
  const std::string strFirst = Pixels(rcNote);
  Type("mhkg");
  // 票: 末笔捺 上下型, another note in the same place.
  const auto [nSecond, rcSecond] = Ink(rcNote);
  EXPECT_GT(nSecond, 100);
  EXPECT_NE(Pixels(rcNote), strFirst);
  EXPECT_LE(rcSecond.left - rcNote.left, 30);
  Type("sfiu");
  // 结 is typed by its simple code XF, which stops before the 识别码: no note.
  EXPECT_EQ(Ink(rcNote).first, 0);
}

TEST_F(IdentificationNoteSessionTest, OnlyTheGuidedPracticeAskedForShowsNotes) {
  struct Case {
    const char* m_pszWhat;
    int m_nType;
    bool m_bNotes;
  };
  const Case arrCases[] = {{"guided practice of another lesson", 2, false},
                           {"sentence practice of a drill lesson", 3, true},
                           {"skill practice of a drill lesson", 4, true}};
  for (const Case& c : arrCases) {
    Open(c.m_nType, c.m_bNotes);
    EXPECT_EQ(Ink(NoteRow(c.m_nType, 30)).first, 0) << c.m_pszWhat;
    TearDown();
  }
}

TEST_F(IdentificationNoteSessionTest, TheNoteStaysInsideANarrowLineWithTheLargestFont) {
  // 800 pixels wide and the typing font at its largest: the note shrinks to
  // fit between the typed letters and the line's right edge.
  Open(2, true, 41, {800, 600});
  const Rect rcNote = NoteRow(2, 41);
  const auto [nInk, rcInk] = Ink(rcNote);
  EXPECT_GT(nInk, 100);
  EXPECT_LT(rcInk.right, rcNote.right - 1);
}

TEST_F(IdentificationNoteSessionTest, AMissingTableIsReportedLikeAMissingLessonFile) {
  filesystem_paths::SetContentDir(m_tmp.Path());
  EXPECT_THROW(Open(2, true, 30, {1024, 768}, false), CFileFault);
}

}  // namespace
