// The 识别码 drill of lessons 16-19 in the whole program, run headless on the
// built content: the guided practice shows each character's last stroke and
// shape beside its code hint, inside the line on the smallest screen and a
// common one; the lesson's other exercises show no note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"

namespace {

std::string BuiltContent(const std::string& strWinPath) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(strWinPath);
}

// The first n practised characters of a built Wubi text with their codes.
std::vector<std::pair<std::string, std::string>> FirstChars(const std::string& strWinPath, int n) {
  const CWubiCodeTable table(BuiltContent(".\\wb\\wb.kxt"));
  const std::string strText = BuiltContent(strWinPath);
  std::vector<std::pair<std::string, std::string>> arr;
  std::vector<std::string> arrCodes;
  std::size_t nAt = 0;
  std::size_t nFrom = 0;
  while (static_cast<int>(arr.size()) < n && CWubiTypingEngine::NextCodedChar(strText, nFrom, table, arrCodes, nAt)) {
    arr.emplace_back(strText.substr(nAt, 2), arrCodes.back());
    nFrom = nAt + 2;
  }
  return arr;
}

class IdentificationDrillProgram : public CProgramRun {
 protected:
  static constexpr int kFont = 30;  // the record's typing font

  void OpenWubiExercise(int nLesson, int nExercise) {
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 1; });
    WriteRecord("Li.kxwb", [&](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = nLesson;
      r.m_nExercise = nExercise;
    });
  }
  // The hint row right of the typed letters on a screen W wide: the page
  // lies at (10, 65) and is W - 15 wide; the line of every exercise lies at
  // (40, 20) of the page and ends 235 pixels before the page's right edge.
  static Rect NoteRow(int W) { return {10 + 40 + 9 * kFont, 65 + 20, 10 + (W - 15) - 235, 65 + 20 + kFont}; }
  // The rightmost inked column of a rectangle, or -1.
  static int RightmostInk(const CPixelImage& shot, const Rect& rc) {
    for (int x = rc.right - 1; x >= rc.left; --x)
      for (int y = rc.top; y < rc.bottom; ++y)
        if (shot.GetPixel(x, y) != kPageBackground) return x;
    return -1;
  }
};

TEST_F(IdentificationDrillProgram, GuidedPracticeNotesEachCharactersLastStrokeAndShapeInsideTheLine) {
  const auto arrChars = FirstChars(".\\wb\\Wb162.kxt", 2);
  ASSERT_EQ(arrChars.size(), 2u);
  // Both open the drill with characters whose fourth letter is the 识别码.
  CChaifenTable table;
  ASSERT_TRUE(table.Parse(BuiltContent(".\\wb\\chaifen.kxt")));
  for (const auto& [ch, code] : arrChars) {
    const ChaifenEntry* pEntry = table.Find(ch);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_NE(pEntry->IdentificationKey(), 0);
    EXPECT_EQ(code, pEntry->m_strCode);
  }
  for (const auto& [W, H] : {std::pair{800, 600}, std::pair{1024, 768}}) {
    const std::string strSize = std::to_string(W) + "x" + std::to_string(H);
    OpenWubiExercise(16, 2);
    ASSERT_EQ(Run(ClickItem(5) + "shot first.bmp\ntype " + arrChars[0].second + "\nshot second.bmp\nquit\n", strSize), 0);
    const Rect rcNote = NoteRow(W);
    for (const char* szShot : {"first.bmp", "second.bmp"}) {
      const CPixelImage shot = ShotOrFail(szShot);
      EXPECT_GT(CountNot(shot, rcNote), 100) << strSize << " " << szShot;
      // Ends before the line does, cut off nowhere.
      EXPECT_LT(RightmostInk(shot, rcNote), rcNote.right - 2) << strSize << " " << szShot;
    }
    EXPECT_TRUE(Trace("msgbox").empty()) << strSize;
  }
}

TEST_F(IdentificationDrillProgram, TheLessonsOtherExercisesShowNoNote) {
  for (int nExercise : {3, 4}) {
    OpenWubiExercise(16, nExercise);
    ASSERT_EQ(Run(ClickItem(5) + "shot other.bmp\nquit\n"), 0);
    EXPECT_EQ(CountNot(ShotOrFail("other.bmp"), NoteRow(1024)), 0) << nExercise;
  }
}

}  // namespace
