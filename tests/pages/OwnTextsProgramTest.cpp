// The learner's own texts in the whole program, headless: a Chinese text
// pasted with a traditional character and a symbol without a code, turned
// simplified, a page of it typed, named in the history, listed again after a
// restart and reopened at its page; an English file imported from the
// command line, practised, then deleted, its history kept; and a file put
// into the texts folder by hand that is no text, named once.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "CProgramRun.h"
#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "learner/CChineseConverter.h"
#include "learner/CLearnerStore.h"
#include "learner/CTextNormaliser.h"
#include "learner/CTextPlaces.h"
#include "learner/Utf8Text.h"
#include "pages/CFreePracticeMenu.h"
#include "pages/COwnTextList.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"
#include "practice/CPracticeSession.h"

namespace {

namespace fs = std::filesystem;

constexpr Point kPageOrigin{10, 65};  // of every content page on the screen
constexpr int kWubiFont = 41;         // the largest: few characters make a page
const std::string kToWubi = "click 675 45\nwait 600\n";
const std::string kToFreePractice = "click 315 45\nwait 600\n";
const std::string kCtrlV = "down CONTROL\nkey V\nup CONTROL\nwait 600\n";

// The own-text panel of a course's page on a screen, and a click at the
// middle of a part of it.
struct CPanel {
  Size m_screen;
  bool m_bEnglish;
  Rect OnScreen() const {
    return CFreePracticeMenu::OwnTextsRect(m_bEnglish, m_screen.cx, m_screen.cy - 70).Offset(kPageOrigin.x, kPageOrigin.y);
  }
  Size ClientSize() const { return {OnScreen().Width(), OnScreen().Height()}; }
  std::string ClickIn(const Rect& rcInPanel) const {
    const Rect rc = OnScreen();
    return "click " + std::to_string(rc.left + (rcInPanel.left + rcInPanel.right) / 2) + " " +
           std::to_string(rc.top + (rcInPanel.top + rcInPanel.bottom) / 2) + "\nwait 600\n";
  }
  std::string Paste() const { return ClickIn(COwnTextList::PasteRectIn(ClientSize())); }
  std::string Delete() const { return ClickIn(COwnTextList::DeleteRectIn(ClientSize())); }
  std::string Text(int nRow) const { return ClickIn(COwnTextList::ItemRectIn(ClientSize(), nRow)); }
  std::string Button() const { return ClickIn({0, 0, ClientSize().cx, ClientSize().cy}); }
};

// The script's clipboard command for a UTF-8 text.
std::string Clipboard(const std::string& strUtf8) {
  std::string str = "clipboard ";
  for (char c : strUtf8) {
    if (c == '\n') {
      str += "\\n";
    } else if (c == '\\') {
      str += "\\\\";
    } else {
      str += c;
    }
  }
  return str + "\n";
}

// 從 is traditional and has no code, ★ has none; the rest is common, coded
// and long enough for two pages of the 41-pixel cells of a 1024 x 768 screen.
std::string ChineseText() {
  std::string str = "小草從地里探出头来★，河水也唱起了歌。\n";
  for (int i = 0; i < 12; ++i) str += "春天来了，燕子从南方飞回来了，田野里的花都开了。\n";
  return str;
}

class OwnTextsProgram : public CProgramRun {
 protected:
  std::vector<CHistoryRow> History(int nCourse) const {
    CLearnerStore store;
    std::string strReason;
    EXPECT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), &strReason)) << strReason;
    return store.GetHistory("Li", nCourse, 100);
  }
  // A command in the scratch directory; its exit status, its output in out.txt.
  int Shell(const std::string& strCommand) const {
    const int nStatus = std::system(("cd '" + m_dir.string() + "' && " + strCommand + " >out.txt 2>&1").c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  std::set<std::string> Texts() const {
    std::set<std::string> arr;
    for (const fs::directory_entry& e : fs::directory_iterator(m_dir / "texts")) {
      if (e.path().extension() == ".txt") arr.insert(e.path().filename().string());
    }
    return arr;
  }
  // The keys that type the first page of a Wubi text right and turn it, as
  // the skill-practice line of a 1024 x 768 screen lays it out.
  static std::string FirstPageKeys(const std::string& strUtf8) {
    filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
    const Rect rcLine = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, 4, 1024, 768);
    CWubiTypingEngine engine;
    engine.SetLayout({0, 0, rcLine.Width(), rcLine.Height()}, kWubiFont);
    engine.SetCodeTable(content::ReadContentText(".\\wb\\wb.kxt"));
    engine.SetText(CTextNormaliser::TypingText(strUtf8, false));
    std::string strKeys;
    for (int nGuard = 0; nGuard < 2000; ++nGuard) {
      const int nKey = engine.GetExpectedKey();
      // A line break, or the page's end, moves on with any key.
      const char ch = nKey >= 'a' && nKey <= 'z' ? static_cast<char>(nKey) : 'a';
      strKeys += ch;
      if (engine.TypeKey(static_cast<unsigned char>(ch)).m_bPageTurned) return strKeys;
    }
    ADD_FAILURE() << "the first page never turned";
    return strKeys;
  }
  static int Differ(const CPixelImage& a, const CPixelImage& b, const Rect& rc) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
      for (int x = rc.left; x < rc.right; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    }
    return n;
  }
};

TEST_F(OwnTextsProgram, APastedChineseTextIsMadeSimplifiedPractisedNamedAndReopenedAtItsPage) {
  const CPanel kPanel{{1024, 768}, false};
  WriteRecord("Li.kxwb", [](CUserSettings& record) {
    record.m_nPageType = 6;
    record.m_nTypingFontSize = kWubiFont;
  });
  // What the tutor keeps, and the keys of its first page.
  CChineseConverter converter;
  std::string strSimplified;
  ASSERT_TRUE(converter.ToSimplified(ChineseText(), strSimplified));
  std::u32string text;
  ASSERT_TRUE(utf8text::Decode(strSimplified, text));
  const std::string strKept = CTextNormaliser::Normalise(text, false);
  ASSERT_NE(strKept.find("小草从地里探出头来★"), std::string::npos) << strKept;
  const std::string strKeys = FirstPageKeys(strKept);

  ASSERT_EQ(Run(kToWubi + Clipboard(ChineseText()) + kPanel.Paste() + "shot title.bmp\n" +
                    // The title offered, then OK to the report: make it simplified.
                    "key RETURN\nwait 600\nkey RETURN\nwait 600\nshot first.bmp\ntype " + strKeys +
                    "\nwait 100\nshot second.bmp\nkey ESCAPE\nwait 600\n",
                "1024x768"),
            0)
      << ReadFile("output.txt");
  const std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(arrBoxes[0].find("《小草從地里探出头来★》"), std::string::npos) << arrBoxes[0];
  EXPECT_NE(arrBoxes[0].find("没有五笔编码的字符：2 个（從、★）"), std::string::npos) << arrBoxes[0];
  EXPECT_NE(arrBoxes[0].find("繁体字：1 个（從）"), std::string::npos) << arrBoxes[0];
  // The box's buttons are named in Chinese, as the question says.
  EXPECT_NE(arrBoxes[0].find("按“转换”把繁体字转换成简体字再练习，按“保留原文”照原样练习。"), std::string::npos)
      << arrBoxes[0];
  ASSERT_EQ(Texts(), (std::set<std::string>{"小草從地里探出头来★.txt"}));
  EXPECT_EQ(ReadFile("texts/小草從地里探出头来★.txt"), strKept);
  EXPECT_TRUE(Exists("Li.textpages"));

  // The history names the text; so does the report.
  const std::vector<CHistoryRow> arrRows = History(0);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(gbk::ToUtf8(arrRows[0].m_strText), "小草從地里探出头来★");
  EXPECT_EQ(arrRows[0].m_nLesson, 0);
  EXPECT_EQ(arrRows[0].m_nArticle, -1);
  EXPECT_GT(arrRows[0].m_nChars, 50);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  ASSERT_EQ(Shell("'" + std::string(DACTYRA_PROGRESS) + "' Li history --course wubi"), 0);
  EXPECT_NE(ReadFile("out.txt").find("小草從地里探出头来"), std::string::npos) << ReadFile("out.txt");

  // After a restart the text is listed, opens at the page reached, and is reported no more.
  ASSERT_EQ(Run(kToWubi + kToFreePractice + kPanel.Text(0) + "shot reopened.bmp\n", "1024x768"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage first = ShotOrFail("first.bmp");
  const CPixelImage second = ShotOrFail("second.bmp");
  const CPixelImage reopened = ShotOrFail("reopened.bmp");
  // The first line of characters, under the code hint and above the caret.
  const Rect rcLine = CPracticeSession::ChildRect(CPracticeSession::Child::kTypingLine, 4, 1024, 768);
  const Rect rcFirstRow = Rect{rcLine.left + 20, rcLine.top + 43, rcLine.right - kWubiFont, rcLine.top + 79}.Offset(
      kPageOrigin.x, kPageOrigin.y);
  EXPECT_GT(Differ(first, second, rcFirstRow), 500) << "the page turned";
  EXPECT_EQ(Differ(second, reopened, rcFirstRow), 0) << "reopened at the second page";
}

TEST_F(OwnTextsProgram, AnImportedEnglishTextIsPractisedAndDeletedWithItsHistoryKept) {
  const CPanel kPanel{{1024, 768}, true};
  WriteRecord("Li.kxen", [](CUserSettings& record) { record.m_nPageType = 6; });
  WriteFile("news.txt", "\xEF\xBB\xBF\xE2\x80\x9CGood morning,\xE2\x80\x9D said the baker, and opened the door.\r\n");
  ASSERT_EQ(Shell("'" + std::string(DACTYRA_PROGRAM) + "' --import news.txt"), 0) << ReadFile("out.txt");
  EXPECT_NE(ReadFile("out.txt").find("read as UTF-8 (BOM), added as \"news\" to the English free practice"),
            std::string::npos)
      << ReadFile("out.txt");
  EXPECT_EQ(ReadFile("texts/news.txt"), "\"Good morning,\" said the baker, and opened the door.\n");
  // The same file again is the same text.
  ASSERT_EQ(Shell("'" + std::string(DACTYRA_PROGRAM) + "' --import news.txt"), 0);
  EXPECT_EQ(Texts(), (std::set<std::string>{"news.txt"}));

  ASSERT_EQ(Run(kPanel.Text(0) + "shot practice.bmp\ntype \"Good morning,\" said\nwait 1000\nkey ESCAPE\nwait 600\n" +
                kToFreePractice + kPanel.Text(0) + kPanel.Delete() + "key RETURN\nwait 600\nshot gone.bmp\n" +
                // Ctrl+V pastes too: nothing on the clipboard, then a text whose title box is cancelled.
                kCtrlV + "key RETURN\nwait 100\n" + Clipboard("Some words to type, but not kept.") + kCtrlV +
                "key ESCAPE\nwait 600\n"),
            0);
  const std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 2u);
  EXPECT_NE(arrBoxes[0].find("删除文章《news》吗？"), std::string::npos) << arrBoxes[0];
  EXPECT_NE(arrBoxes[1].find("剪贴板里没有文字"), std::string::npos) << arrBoxes[1];
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(Exists("texts/news.txt"));
  const std::vector<CHistoryRow> arrRows = History(1);
  ASSERT_EQ(arrRows.size(), 1u);
  EXPECT_EQ(arrRows[0].m_strText, "news");
  EXPECT_EQ(arrRows[0].m_nChars, 20);
  EXPECT_EQ(arrRows[0].m_nAccuracy, 100);
  // The page shows the article again, and the panel none of the learner's texts.
  const CPixelImage gone = ShotOrFail("gone.bmp");
  const CPixelImage practice = ShotOrFail("practice.bmp");
  const Rect rcTextTop{90, 120, 700, 160};
  EXPECT_GT(Differ(gone, practice, rcTextTop), 500);
}

// The Wubi page of an 800 x 600 screen has a longer list and no room for
// the titles: the panel is one button, which opens them in a box.
TEST_F(OwnTextsProgram, OnASmallScreenTheWubiPanelIsAButtonThatOpensTheTexts) {
  const CPanel kPanel{{800, 600}, false};
  ASSERT_FALSE(kPanel.OnScreen().IsEmpty());
  EXPECT_TRUE(COwnTextList::IsCompact(kPanel.ClientSize()));
  EXPECT_FALSE(COwnTextList::IsCompact(CPanel{{800, 600}, true}.ClientSize()));
  WriteRecord("Li.kxwb", [](CUserSettings& record) { record.m_nPageType = 6; });
  fs::create_directories(m_dir / "texts");
  WriteFile("texts/sea.txt", "大海的波浪一浪接着一浪，拍打着岸边的礁石。\n");
  ASSERT_EQ(Run(kToWubi + "shot page.bmp\n" + kPanel.Button() + "shot box.bmp\nkey ESCAPE\nwait 600\nshot closed.bmp\n",
                "800x600"),
            0);
  const CPixelImage page = ShotOrFail("page.bmp");
  const CPixelImage box = ShotOrFail("box.bmp");
  const CPixelImage closed = ShotOrFail("closed.bmp");
  const Rect rcMiddle{300, 200, 500, 400};
  EXPECT_GT(Differ(page, box, rcMiddle), 1000) << "the box is up";
  EXPECT_EQ(Differ(page, closed, rcMiddle), 0) << "and gone again, nothing chosen";
  EXPECT_TRUE(Trace("msgbox").empty());
}

TEST_F(OwnTextsProgram, AFilePutInTheFolderThatIsNoTextIsNamedOnceAndAGbkFileIsTakenIn) {
  WriteRecord("Li.kxen", [](CUserSettings& record) { record.m_nPageType = 6; });
  WriteRecord("Li.kxwb", [](CUserSettings& record) { record.m_nPageType = 6; });
  fs::create_directories(m_dir / "texts");
  WriteFile("texts/photo.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  WriteFile("texts/gbk.txt", gbk::Text(u8"这是一个用国标码写成的中文文件，放进了文件夹。"));
  ASSERT_EQ(Run(kToWubi), 0);
  std::vector<std::string> arrBoxes = Trace("msgbox");
  ASSERT_EQ(arrBoxes.size(), 1u);
  EXPECT_NE(arrBoxes[0].find("photo.txt"), std::string::npos) << arrBoxes[0];
  EXPECT_EQ(ReadFile("texts/gbk.txt"), "这是一个用国标码写成的中文文件，放进了文件夹。\n");
  ASSERT_EQ(Run(kToWubi), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
}

// Ctrl+Down and Ctrl+Up step through the texts as clicks on them do: each
// text opens at the page it was left on and keeps that place when the next
// is chosen, whatever ran before it (an article here).
TEST_F(OwnTextsProgram, TextsChosenByTheKeysKeepTheirOwnPlaces) {
  WriteRecord("Li.kxen", [](CUserSettings& record) { record.m_nPageType = 6; });
  fs::create_directories(m_dir / "texts");
  std::string strWords;
  for (int i = 0; i < 40; ++i) strWords += "the quick brown fox jumps over the lazy dog ";
  strWords.pop_back();
  WriteFile("texts/a.txt", strWords + "\n");
  WriteFile("texts/b.txt", "and " + strWords + "\n");
  const std::size_t nLengthA = CTextNormaliser::TypingText(strWords + "\n", true).size();
  const std::size_t nLengthB = CTextNormaliser::TypingText("and " + strWords + "\n", true).size();
  // Places the learner reached earlier, as the places file keeps them.
  CTextPlaces places;
  places.Set("a.txt", {400, nLengthA, false});
  places.Set("b.txt", {800, nLengthB, false});
  ASSERT_TRUE(places.Save((m_dir / "Li.textpages").string()));

  const std::string kCtrlDown = "down CONTROL\nkey DOWN\nup CONTROL\nwait 600\n";
  ASSERT_EQ(Run("wait 600\n" + kCtrlDown + kCtrlDown + "key ESCAPE\nwait 600\n"), 0) << ReadFile("output.txt");
  EXPECT_TRUE(Trace("msgbox").empty());
  ASSERT_TRUE(places.Load((m_dir / "Li.textpages").string()));
  EXPECT_EQ(places.Get("a.txt", nLengthA).m_nPageStart, 400u);
  EXPECT_EQ(places.Get("b.txt", nLengthB).m_nPageStart, 800u);
}

// A place kept for a text that has changed since, or written by hand, may
// fall inside a character: the text then starts again rather than show its
// bytes paired wrong. A place between characters is kept.
TEST_F(OwnTextsProgram, APlaceInsideACharacterStartsTheTextAgain) {
  WriteRecord("Li.kxwb", [](CUserSettings& record) { record.m_nPageType = 6; });
  fs::create_directories(m_dir / "texts");
  const std::string strText = "我们今天学习五笔字型输入法，大家一起来练习打字吧。\n";
  WriteFile("texts/a.txt", strText);
  const std::size_t nLength = CTextNormaliser::TypingText(strText, false).size();
  const std::string kCtrlDown = "down CONTROL\nkey DOWN\nup CONTROL\nwait 600\n";
  for (const auto& [nPlanted, nKept] : {std::pair<std::size_t, std::size_t>{3, 0}, {4, 4}}) {
    SCOPED_TRACE(nPlanted);
    CTextPlaces places;
    places.Set("a.txt", {nPlanted, nLength, true});
    ASSERT_TRUE(places.Save((m_dir / "Li.textpages").string()));
    ASSERT_EQ(Run(kToWubi + kCtrlDown + "key ESCAPE\nwait 600\n"), 0) << ReadFile("output.txt");
    EXPECT_TRUE(Trace("msgbox").empty());
    ASSERT_TRUE(places.Load((m_dir / "Li.textpages").string()));
    EXPECT_EQ(places.Get("a.txt", nLength).m_nPageStart, nKept);
  }
}

}  // namespace
