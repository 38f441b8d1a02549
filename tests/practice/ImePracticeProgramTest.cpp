// 实战练习 in the built program: a short article typed through the tutor's
// input method, with one 重码 choice and one wrong character; the candidate
// bar on screen, the typists' figures in the history row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CProgramRun.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "engines/CImePracticeEngine.h"
#include "engines/CWubiInputEngine.h"
#include "engines/CWubiPhraseTable.h"
#include "learner/CLearnerStore.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CPainter.h"
#include "shell/CColorScheme.h"
#include "practice/CCandidateBar.h"
#include "practice/CImeStatsPanel.h"
#include "practice/CWubiTypingLine.h"

namespace {

namespace fs = std::filesystem;

// 寸 by its code and the second candidate (a 重码 choice), 中国 by its
// phrase code (committed by the next letter), 是 where 一 stands (the wrong
// character), 的 by its simple code.
constexpr const char* kArticle = "寸中国一的";
const char* const kKeys[] = {"f", "g", "h", "y", "2", "k", "h", "l", "g", "j", "SPACE", "r", "SPACE"};
constexpr int kKeyGapMs = 250;
// Entry 4 of the Wubi free-practice list, and where the candidate bar is, on 1024 x 768.
constexpr const char* kInputMethodEntry = "click 920 662\nwait 600\n";
constexpr Rect kBar{40, 660, 800, 740};
constexpr Point kBarCorner{50, 671};  // the bar's own top left on the screen

class ImePracticeProgram : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    // The built content with the second article replaced by the short one.
    const fs::path copy = m_dir / "content";
    fs::create_directories(copy);
    for (const char* pszDir : {"Class", "wb"}) {
      fs::copy(fs::path(DACTYRA_RUN_DIR) / pszDir, copy / pszDir, fs::copy_options::recursive);
    }
    CContentCipher cipher;
    cipher.SetKey(content::ContentKey().data(), static_cast<short>(content::ContentKey().size()));
    WriteFile("content/wb/Text1.kxt", cipher.EncryptBytes(gbk::Text(std::string_view(kArticle)) + "\r\n"));
    m_content = copy;
    WriteRecord("Li.kxwb", [](CUserSettings& r) { r.m_nPageType = 6; });
  }

  // Wubi free practice, the entry, then every key apart by the gap; with
  // strChoice, that line instead of the key 2 that picks 寸.
  std::string Script(const std::string& strAfterFourKeys, const std::string& strChoice = {}) const {
    std::string str = ClickItem(5) + kInputMethodEntry;
    for (std::size_t n = 0; n < std::size(kKeys); ++n) {
      const std::string strKey = kKeys[n];
      if (n == 4 && !strChoice.empty()) {
        str += strChoice;
      } else {
        str += strKey.size() == 1 ? "type " + strKey + "\n" : "key " + strKey + "\n";
      }
      if (n == 3) str += strAfterFourKeys;
      if (n + 1 < std::size(kKeys)) str += "wait " + std::to_string(kKeyGapMs) + "\n";
    }
    return str + "wait 500\nshot done.bmp\nkey RETURN\nwait 100\n";
  }

  std::vector<CHistoryRow> History() const {
    CLearnerStore store;
    std::string strReason;
    EXPECT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), &strReason)) << strReason;
    return store.GetHistory("Li", 0, 10);
  }
};

TEST_F(ImePracticeProgram, TypesAnArticleThroughTheInputMethodAndKeepsTheTypistsFigures) {
  ASSERT_EQ(Run(Script("shot bar.bmp\n")), 0);
  // The one wrong character sounds once.
  const std::vector<std::string> arrSounds = Trace("sound");
  EXPECT_EQ(std::count(arrSounds.begin(), arrSounds.end(), "388"), 1);

  // With fghy open the bar shows its box, its code and the first candidate
  // marked; the text done, the box is gone.
  const CPixelImage bar = ShotOrFail("bar.bmp");
  EXPECT_GT(CountColour(bar, kBar, CCandidateBar::kBox), 10000);
  EXPECT_GT(CountColour(bar, kBar, CCandidateBar::kFirstInk), 10);
  EXPECT_GT(CountColour(bar, kBar, CCandidateBar::kCodeInk), 10);
  EXPECT_EQ(CountColour(ShotOrFail("done.bmp"), kBar, CCandidateBar::kBox), 0);

  const std::vector<CHistoryRow> rows = History();
  ASSERT_EQ(rows.size(), 1u);
  const CHistoryRow& row = rows[0];
  EXPECT_EQ(row.m_nExercise, 11) << "实战练习, a kind of its own";
  EXPECT_EQ(row.m_nArticle, 1);
  EXPECT_EQ(row.m_nChars, 5);
  EXPECT_EQ(row.m_nAccuracy, 80);
  EXPECT_EQ(row.m_nChoices, 1);
  const int nKeys = static_cast<int>(std::size(kKeys));
  EXPECT_EQ(row.m_nKeystrokes, nKeys);
  // From the first key to the last: 击键 and 速度 from the script's clock.
  const int nMs = (nKeys - 1) * kKeyGapMs;
  EXPECT_EQ(row.m_nDurationMs, nMs);
  EXPECT_EQ(row.m_nSpeed, 5 * 60000 / nMs);
  EXPECT_EQ(CImePracticeEngine::CodeLength100(row.m_nKeystrokes, row.m_nChars), 260);
  // The ideal: the text's fewest keys with the real table.
  CWubiPhraseTable table;
  ASSERT_TRUE(table.Load((m_content / "wb" / CWubiPhraseTable::kFileName).string()));
  const int nIdeal = CImePracticeEngine::IdealKeys(table, gbk::Text(std::string_view(kArticle)));
  EXPECT_EQ(row.m_nIdealLength100, CImePracticeEngine::CodeLength100(nIdeal, 5));
  // These keys were the fewest: 是 took 一's place for as many keys.
  EXPECT_EQ(nIdeal, nKeys);
}

// The mouse picks a candidate as its digit would: a click on the code line
// or between candidates does nothing, a click on the second one is the same
// 重码 choice (and key) as 2, and the row comes out as the typed one.
TEST_F(ImePracticeProgram, AClickOnACandidateChoosesItAsItsDigitWould) {
  CWubiPhraseTable table;
  ASSERT_TRUE(table.Load((m_content / "wb" / CWubiPhraseTable::kFileName).string()));
  CWubiInputEngine input(&table);
  for (const char ch : std::string("fghy")) input.TypeKey(static_cast<unsigned char>(ch));
  ASSERT_GE(input.GetCandidateCount(), 2);
  EXPECT_EQ(gbk::ToUtf8(std::string(input.GetCandidate(1).m_strText)), "寸");
  // Where the bar lays its second candidate: after the first and the gap.
  CFontEngine& fonts = CFontEngine::Instance();
  const CTextFont font = SongFont(CCandidateBar::kFontSize, 0);
  const int xFirstEnd = CCandidateBar::kMargin + fonts.TextWidth(font, "1.") +
                        fonts.TextWidth(font, input.GetCandidate(0).m_strText);
  const int y = kBarCorner.y + CCandidateBar::kMargin + CCandidateBar::kLineHeight + CCandidateBar::kFontSize / 2;
  const std::string strClicks = "click " + std::to_string(kBarCorner.x + 60) + " " + std::to_string(kBarCorner.y + 12) +
                                "\nclick " + std::to_string(kBarCorner.x + xFirstEnd + 6) + " " + std::to_string(y) +
                                "\nshot still.bmp\nclick " + std::to_string(kBarCorner.x + xFirstEnd + 20) + " " +
                                std::to_string(y) + "\n";
  ASSERT_EQ(Run(Script("", strClicks)), 0);
  // Neither the code line nor the gap chose: the box was still open.
  EXPECT_GT(CountColour(ShotOrFail("still.bmp"), kBar, CCandidateBar::kBox), 10000);
  const std::vector<CHistoryRow> rows = History();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].m_nChars, 5);
  EXPECT_EQ(rows[0].m_nAccuracy, 80) << "寸 right, 是 for 一 wrong";
  EXPECT_EQ(rows[0].m_nChoices, 1);
  EXPECT_EQ(rows[0].m_nKeystrokes, static_cast<int>(std::size(kKeys)));
}

// Where img stands whole inside rc of the shot; {-1, -1} when nowhere.
Point Find(const CPixelImage& shot, const CPixelImage& img, const Rect& rc) {
  for (int y = rc.top; y + img.Height() <= rc.bottom; ++y) {
    for (int x = rc.left; x + img.Width() <= rc.right; ++x) {
      bool bAll = true;
      for (int j = 0; j < img.Height() && bAll; ++j) {
        for (int i = 0; i < img.Width() && bAll; ++i) bAll = shot.GetPixel(x + i, y + j) == img.GetPixel(i, j);
      }
      if (bAll) return {x, y};
    }
  }
  return {-1, -1};
}

// The panel's 码长 row says which figure is the text's ideal: the keys a
// character typed, then "理论" with the ideal, whole inside the panel (its
// colour still right of it) at both page sizes.
TEST_F(ImePracticeProgram, TheCodeLengthRowNamesTheTextsIdeal) {
  const CColorScheme scheme = CColorScheme::Of(0);
  auto image = [&scheme](const std::string& str, const CTextFont& font) {
    CPixelImage img(CFontEngine::Instance().TextWidth(font, str), CFontEngine::Instance().LineHeight(font),
                    scheme.m_clrPanel);
    CPainter(img).TextOut(0, 0, str, font, scheme.m_clrPanelText);
    return img;
  };
  // 寸 by fghy and 2: five keys for one character; the text's ideal is 2.60.
  CImeFigures figures;
  figures.m_nCodeLength100 = 500;
  figures.m_nIdealLength100 = 260;
  const int nRow = 2;
  ASSERT_EQ(gbk::ToUtf8(CImeStatsPanel::RowLabel(nRow)), "码长");
  EXPECT_EQ(gbk::ToUtf8(CImeStatsPanel::RowValue(nRow, figures)), "5.00");
  EXPECT_EQ(gbk::ToUtf8(CImeStatsPanel::RowIdeal(nRow, figures)), "理论2.60");
  const CPixelImage value = image(CImeStatsPanel::RowValue(nRow, figures), TimesFont(16, 600));
  const CPixelImage ideal = image(CImeStatsPanel::RowIdeal(nRow, figures), SongFont(12, 300));
  for (const Size screen : {Size{800, 600}, Size{1024, 768}}) {
    SCOPED_TRACE(screen.cx);
    const std::string strEntry =
        "click " + std::to_string(screen.cx - 104) + " " + std::to_string(screen.cy - 106) + "\nwait 600\n";
    ASSERT_EQ(Run(ClickItem(5) + strEntry + "type fghy\nwait 100\ntype 2\nwait 100\nshot panel.bmp\n",
                  std::to_string(screen.cx) + "x" + std::to_string(screen.cy)),
              0);
    const CPixelImage shot = ShotOrFail("panel.bmp");
    const Rect rcRight{screen.cx - 200, 150, screen.cx, 400};
    const Point ptValue = Find(shot, value, rcRight);
    const Point ptIdeal = Find(shot, ideal, rcRight);
    ASSERT_GE(ptValue.x, 0);
    ASSERT_GE(ptIdeal.x, 0);
    EXPECT_LT(ptValue.x + value.Width(), ptIdeal.x);
    EXPECT_LT(std::abs(ptValue.y + value.Height() - ptIdeal.y - ideal.Height()), 6) << "on one row";
    EXPECT_EQ(shot.GetPixel(ptIdeal.x + ideal.Width() + 1, ptIdeal.y + 2), scheme.m_clrPanel);
  }
}

TEST_F(ImePracticeProgram, EscapeDropsTheCodeBeforeItLeavesThePage) {
  ASSERT_EQ(Run(ClickItem(5) + kInputMethodEntry + "type fgh\nkey ESCAPE\nwait 100\nshot dropped.bmp\n" +
                "key ESCAPE\nwait 600\n"),
            0);
  EXPECT_EQ(CountColour(ShotOrFail("dropped.bmp"), kBar, CCandidateBar::kBox), 0);
  // The second Escape left for the knowledge page.
  CUserSettings record;
  record.Load((m_dir / "Li.kxwb").string());
  EXPECT_EQ(record.m_nPageType, 3);
}

}  // namespace

// 词组练习 on the first word set: 中国 by its phrase code, the next word
// mistyped; the word joins the review, the row counts as word practice.
TEST_F(ImePracticeProgram, WordPracticeTypesPhraseCodesAndReviewsAMistypedWord) {
  CWubiPhraseTable table;
  ASSERT_TRUE(table.Load((m_content / "wb" / CWubiPhraseTable::kFileName).string()));
  CWubiPhraseTable::CEntry second;
  const std::string strSecond = gbk::Text(std::string_view("一个"));
  ASSERT_TRUE(table.FindText(strSecond, second));
  std::string strWrong(second.m_strCode);
  strWrong[3] = strWrong[3] == 'a' ? 'b' : 'a';
  ASSERT_EQ(Run(ClickItem(5) + "click 920 682\nwait 600\ntype khlg\nwait 300\ntype " + strWrong +
                "\nwait 300\nclick 920 602\nwait 600\n"),
            0);
  const std::vector<CHistoryRow> rows = History();
  ASSERT_GE(rows.size(), 1u);
  EXPECT_EQ(rows[0].m_nExercise, 12);
  EXPECT_EQ(rows[0].m_nArticle, 0) << "the first word set";
  EXPECT_EQ(rows[0].m_nChars, 2);
  EXPECT_EQ(rows[0].m_nAccuracy, 50);
  CLearnerStore store;
  std::string strReason;
  ASSERT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), &strReason)) << strReason;
  const std::vector<CReviewCard> cards = store.GetReviewCards("Li");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].m_strChar, strSecond);
}

TEST(WubiCodeHint, ShowsThePlaceBesideTheCodeInEightHalfCells) {
  EXPECT_EQ(CWubiTypingLine::HintText("fghy", 2), "fghy \xA2\xDA ");  // fghy ②
  EXPECT_EQ(CWubiTypingLine::HintText("fghy", 1), "fghy    ");
  EXPECT_EQ(CWubiTypingLine::HintText("g", 0), "g       ");
  EXPECT_EQ(CWubiTypingLine::HintText("\r", 0), "        ");
  EXPECT_EQ(CWubiTypingLine::HintText("khlg", 10), "khlg \xA2\xE2 ");  // ⑩
}
