// The key drill and the guided practice in the whole program, run headless
// through its script driver on the built content: exercise 1 of English
// lesson 1 typed to its end, and the screens of exercises 1 and 2 as shown.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/ContentKey.h"
#include "platform/core/CFileSystem.h"
#include "resources/CResourceRegistry.h"

namespace {

namespace fs = std::filesystem;

class KeyDrillProgram : public CProgramRun {
 protected:
  using CProgramRun::WriteRecord;
  // Li's record of a course on the exercise menu of lesson 1 at exercise n.
  void WriteRecord(int nExercise, int nPracticeSound = 1, const char* pszFile = "Li.kxen") const {
    WriteRecord(pszFile, [&](CUserSettings& record) {
      record.m_nPageType = 2;
      record.m_nLesson = 1;
      record.m_nExercise = nExercise;
      record.m_nPracticeMinutes = 5;
      record.m_bPracticeSound = nPracticeSound;
    });
  }
};

// The built drill text of lesson 1, as the program reads it.
std::string LessonOneDrill() {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  return content::ReadContentText(".\\Class\\Class11.kxt");
}

// Script lines that type a drill text as the learner would: every byte but
// the line feeds and the last one, line ends as Enter.
std::string TypeDrill(const std::string& strText) {
  std::string strScript;
  std::string strLine;
  for (std::size_t n = 0; n + 1 < strText.size(); ++n) {
    const char c = strText[n];
    if (c == '\n') continue;
    if (c != '\r') {
      strLine += c;
      continue;
    }
    if (!strLine.empty()) strScript += "type " + strLine + "\n";
    strLine.clear();
    strScript += "key RETURN\n";
  }
  if (!strLine.empty()) strScript += "type " + strLine + "\n";
  return strScript;
}

// The exercise page's client origin on a 1024 x 768 screen, and what lies on
// it: the Q key of the keyboard by exercise type, the finger view.
constexpr Point kPage{10, 65};
Point QKey(int nType) { return nType == 1 ? Point{kPage.x + 232, kPage.y + 237} : Point{kPage.x + 232, kPage.y + 355}; }
constexpr Point kHands{kPage.x + 232, kPage.y + 505};
constexpr Rect kDrillText{kPage.x + 178, kPage.y + 41, kPage.x + 666, kPage.y + 196};
constexpr Rect kKeyA{15, 32, 46, 63};
constexpr Rect kKeyS{47, 32, 78, 63};
constexpr Rect kKeyG{143, 32, 174, 63};
constexpr int kANormal = 164, kANext = 301, kSNormal = 167, kSWrong = 169, kGNext = 314;

// The key at rc (relative to the Q key) shows picture nId, pixel for pixel.
bool KeyShows(const CPixelImage& shot, int nType, const Rect& rc, int nId) {
  const std::optional<CPixelImage> picture = resources::LoadBitmap(nId);
  if (!picture) return false;
  const Point q = QKey(nType);
  for (int y = 0; y < rc.Height(); ++y) {
    for (int x = 0; x < rc.Width(); ++x) {
      if (shot.GetPixel(q.x + rc.left + x, q.y + rc.top + y) != picture->GetPixel(x, y)) return false;
    }
  }
  return true;
}

// The XORed marker turns the fingertip under its centre a vivid green.
bool MarkerAt(const CPixelImage& shot, Point offset) {
  const Color c = shot.GetPixel(kHands.x + offset.x + 10, kHands.y + offset.y + 10);
  return GreenOf(c) > 0xB0 && RedOf(c) < 0x60;
}
constexpr Point kLeftLittle{6, 76};
constexpr Point kRightLittle{334, 69};

int TextPixels(const CPixelImage& shot) {
  int n = 0;
  for (int y = kDrillText.top; y < kDrillText.bottom; ++y) {
    for (int x = kDrillText.left; x < kDrillText.right; ++x) n += shot.GetPixel(x, y) == Rgb(0xE6, 0xC8, 0xFE);
  }
  return n;
}

int Count(const std::vector<std::string>& arr, const std::string& str) {
  int n = 0;
  for (const std::string& s : arr) n += s == str;
  return n;
}

TEST_F(KeyDrillProgram, LessonOneDrillTypedToItsEndShowsTheFinishedBoxAndCountsOnce) {
  const std::string strDrill = LessonOneDrill();
  ASSERT_GE(strDrill.size(), 4u);
  ASSERT_EQ(strDrill.substr(strDrill.size() - 2), "\r\n");
  WriteRecord(1);
  // One wrong key first: it sounds, and the drill waits for the right one.
  ASSERT_EQ(Run("shot start.bmp\nshot start.png\nkey Q\n" + TypeDrill(strDrill) + "wait 600\nshot box.bmp\nshot box.png\nkey RETURN\nwait 600\n"),
            0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_EQ(Count(Trace("sound"), "388"), 1);
  const CUserSettings record = ReadRecord();
  EXPECT_EQ(record.m_nResult[0], 1);  // exercise 1 of lesson 1 done once
  EXPECT_EQ(record.m_nExercise, 2);
  // The finished box lies over the middle of the screen.
  const CPixelImage start = ShotOrFail("start.bmp");
  const CPixelImage box = ShotOrFail("box.bmp");
  EXPECT_NE(start.GetPixel(512, 384), box.GetPixel(512, 384));
}

TEST_F(KeyDrillProgram, TheDrillScreenShowsTheNextKeyTheCrossAndTheFinger) {
  WriteRecord(1);
  ASSERT_EQ(Run("shot start.bmp\nkey A\nshot a.bmp\ndown 83\nchar 115\nshot wrong.bmp\nup 83\nshot up.bmp\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage start = ShotOrFail("start.bmp");
  // The first key's description, the green A, and no finger yet.
  EXPECT_GT(TextPixels(start), 100);
  EXPECT_TRUE(KeyShows(start, 1, kKeyA, kANext));
  EXPECT_TRUE(KeyShows(start, 1, kKeyS, kSNormal));
  EXPECT_FALSE(MarkerAt(start, kLeftLittle));
  // Lesson 1 starts "aaa": after the first a, a again, on the left little finger.
  const CPixelImage a = ShotOrFail("a.bmp");
  EXPECT_TRUE(KeyShows(a, 1, kKeyA, kANext));
  EXPECT_TRUE(MarkerAt(a, kLeftLittle));
  EXPECT_FALSE(MarkerAt(a, kRightLittle));
  // S in place of a: crossed while held; on release the A is green again.
  const CPixelImage wrong = ShotOrFail("wrong.bmp");
  EXPECT_TRUE(KeyShows(wrong, 1, kKeyS, kSWrong));
  const CPixelImage up = ShotOrFail("up.bmp");
  EXPECT_TRUE(KeyShows(up, 1, kKeyS, kSNormal));
  EXPECT_TRUE(KeyShows(up, 1, kKeyA, kANext));
  EXPECT_TRUE(MarkerAt(up, kLeftLittle));
}

TEST_F(KeyDrillProgram, GuidedPracticeShowsTheFingerAtOnceAndTheNextKeyAfterAWrongOne) {
  WriteRecord(2);
  ASSERT_EQ(Run("shot start.bmp\nkey X\nshot wrong.bmp\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage start = ShotOrFail("start.bmp");
  EXPECT_TRUE(KeyShows(start, 2, kKeyA, kANormal));
  EXPECT_TRUE(MarkerAt(start, kLeftLittle));
  const CPixelImage wrong = ShotOrFail("wrong.bmp");
  EXPECT_TRUE(KeyShows(wrong, 2, kKeyA, kANext));
  EXPECT_TRUE(MarkerAt(wrong, kLeftLittle));
  EXPECT_EQ(Count(Trace("sound"), "388"), 1);
}

TEST_F(KeyDrillProgram, TheWubiDrillDescribesItsKeysFromItsOwnTable) {
  WriteRecord(1, 1, "Li.kxwb");
  // The menu bar's sixth item changes to the Wubi course.
  ASSERT_EQ(Run("click 675 45\nwait 600\nshot wubi.bmp\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage wubi = ShotOrFail("wubi.bmp");
  // Lesson 1 starts with g: described, and its key marked, on the radical
  // keyboard's cap rather than the plain one.
  EXPECT_GT(TextPixels(wubi), 100);
  EXPECT_FALSE(KeyShows(wubi, 1, kKeyG, kGNext));
}

}  // namespace
