// The on-screen keyboard in the headless desktop: its key table against the
// keyboard picture's table, the keys it creates, and which keys change look
// for each operation.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "../resources/KeyTableFixture.h"
#include "aids/CKeyboardView.h"
#include "engines/CKeyRows.h"
#include "platform/gfx/CGbk.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CHeadlessBackend.h"
#include "resources/CResourceRegistry.h"

namespace {

// Builds a keyboard view on an owner window inside a headless desktop and judges it by the picture
// number a key reports and by the pixels that reach the screen. A shared base fixture sets up
// backend, desktop, owner and a view without keys. One derived fixture then creates the picture
// keys, the other the radical caps, so the two kinds are tested over the same owner. The tests
// mark, press and release keys by code and compare the result with the key specs or with
// separately drawn caps. The table test needs no window at all.
constexpr Point kOrigin{232, 237};  // the key drill's place at 1024 x 768

// Slots of a few keys in the table.
constexpr int kSlotBackquote = 0, kSlot1 = 1, kSlotMinus = 11, kSlotTab = 14, kSlotA = 29, kSlotS = 30,
              kSlotEnter = 41, kSlotLeftShift = 42, kSlotRightShift = 53, kSlotSpace = 57;

// The screen holds want in rc, pixel for pixel.
bool Holds(const CPixelImage& screen, const Rect& rc, const CPixelImage& want) {
  // The screen is read at rc's offset but want from its own (0, 0), so want must be at least as
  // large as rc. An empty rc compares nothing and counts as a match.
  for (int y = 0; y < rc.Height(); ++y) {
    for (int x = 0; x < rc.Width(); ++x) {
      if (screen.GetPixel(rc.left + x, rc.top + y) != want.GetPixel(x, y)) return false;
    }
  }
  return true;
}

// Stands in for a page that hosts the keyboard. The keyboard's background picture is painted by
// its owner, so without this handler a repaint would leave plain colour around the keys.
class COwner : public CWindow {
 public:
  // Borrowed from the fixture, and null whenever no view exists.
  CKeyboardView* m_pKeyboard = nullptr;

 protected:
  void OnPaint(CPainter& dc) override {
    // The fill comes first because it covers the whole client area and would wipe out a picture
    // painted before it.
    dc.FillRect(GetClientRect(), Rgb(0x53, 0x53, 0x96));
    // The owner window is created before the view, so a paint may come while there is no keyboard
    // yet.
    if (m_pKeyboard != nullptr) m_pKeyboard->PaintBackground(dc);
  }
};

// A keyboard on an owner page of a headless 1024 x 768 desktop.
class KeyboardOwnerTest : public ::testing::Test {
 protected:
  // Leaves the view without key windows; a derived fixture adds the kind it needs after calling
  // this.
  void SetUp() override {
    m_pBackend = std::make_unique<CHeadlessBackend>(Size{1024, 768}, nullptr);
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
    m_pOwner = std::make_unique<COwner>();
    // The owner covers the screen from (0, 0), so its client coordinates equal screen coordinates.
    // The rectangle and pixel checks below rely on that.
    m_pOwner->CreatePopup({0, 0, 1024, 768}, nullptr);
    m_pKeyboard = std::make_unique<CKeyboardView>();
    m_pOwner->m_pKeyboard = m_pKeyboard.get();
  }
  void TearDown() override {
    // Cleared before the view is destroyed, so that a paint during teardown cannot follow a
    // dangling pointer. Then view, owner and desktop go in the reverse order of their creation,
    // while the backend the desktop was built on still exists.
    m_pOwner->m_pKeyboard = nullptr;
    m_pKeyboard.reset();
    m_pOwner.reset();
    m_pDesk.reset();
  }

  std::unique_ptr<CHeadlessBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
  std::unique_ptr<COwner> m_pOwner;
  std::unique_ptr<CKeyboardView> m_pKeyboard;
};

class KeyboardViewTest : public KeyboardOwnerTest {
 protected:
  void SetUp() override {
    KeyboardOwnerTest::SetUp();
    m_pKeyboard->Create(m_pOwner.get(), kOrigin.x, kOrigin.y);
  }
  const CMenuButton& Key(int nSlot) const { return m_pKeyboard->Key(nSlot); }
  // Slots whose key shows something other than its normal picture.
  std::vector<int> Changed() const {
    // Slots are gathered in ascending order, so a test can compare the result with a plain list.
    // Slots without a window are skipped, which leaves out the unused slot and makes the list
    // empty once the keys are destroyed.
    std::vector<int> arr;
    for (int n = 0; n < CKeyboardView::kSlots; ++n) {
      if (Key(n).IsWindow() && Key(n).GetShown() != CKeyboardView::Spec(n).m_nNormal) arr.push_back(n);
    }
    return arr;
  }
  // The screen under a key is its picture nId stretched over its rectangle.
  bool ScreenShows(int nSlot, int nId) const {
    // Spec rectangles are relative to the keyboard's origin, hence the offset.
    const Rect rc = CKeyboardView::Spec(nSlot).m_rc.Offset(kOrigin.x, kOrigin.y);
    const std::optional<CPixelImage> pic = resources::LoadBitmap(nId);
    // A picture that cannot be loaded counts as not shown, so the calling test fails rather than
    // reading an empty optional.
    if (!pic) return false;
    CPixelImage want(rc.Width(), rc.Height());
    CPainter(want).StretchBlit({0, 0, rc.Width(), rc.Height()}, *pic, {0, 0, pic->Width(), pic->Height()});
    // The screen is read without a PresentNow here, so the operation under test must already have
    // brought its change to the screen.
    return Holds(m_pBackend->GetScreen(), rc, want);
  }
};

TEST(KeyboardTable, MatchesThePictureTableWithSlot35Empty) {
  // The picture table has no row for the unused slot, so it is one shorter than the view's table.
  constexpr int kRows = sizeof(kKeyTable) / sizeof(kKeyTable[0]);
  ASSERT_EQ(kRows + 1, CKeyboardView::kSlots);
  EXPECT_EQ(CKeyboardView::Spec(CKeyboardView::kUnusedSlot).m_nNormal, 0);
  for (int nRow = 0; nRow < kRows; ++nRow) {
    // Rows from the unused slot onwards move up by one. With slot 35 empty, row 34 is slot 34 and
    // row 35 is slot 36.
    const int nSlot = nRow < CKeyboardView::kUnusedSlot ? nRow : nRow + 1;
    const KeyRow& row = kKeyTable[nRow];
    const CKeyboardView::KeySpec& spec = CKeyboardView::Spec(nSlot);
    // A row without a pressed picture is a static key. Its spec repeats the normal picture for
    // pressed and wrong, so those looks cannot alter it.
    const bool bStatic = row.m_nPressed == 0;
    EXPECT_EQ(CKeyboardView::IsStatic(nSlot), bStatic) << row.m_szName;
    EXPECT_EQ(spec.m_nNormal, row.m_nNormal) << row.m_szName;
    EXPECT_EQ(spec.m_nPressed, bStatic ? row.m_nNormal : row.m_nPressed) << row.m_szName;
    EXPECT_EQ(spec.m_nWrong, bStatic ? row.m_nNormal : row.m_nWrong) << row.m_szName;
    EXPECT_EQ(spec.m_nNext, row.m_nNext) << row.m_szName;
    EXPECT_EQ(spec.m_rc, (Rect{row.m_nLeft, row.m_nTop, row.m_nRight, row.m_nBottom})) << row.m_szName;
  }
}

TEST_F(KeyboardViewTest, CreatesSixtyOneKeysOverThePicture) {
  EXPECT_EQ(m_pKeyboard->GetOrigin(), kOrigin);
  // One window for every slot but the unused one; the owner has no other children.
  EXPECT_EQ(m_pOwner->Children().size(), 61u);
  EXPECT_FALSE(Key(CKeyboardView::kUnusedSlot).IsWindow());
  for (int n = 0; n < CKeyboardView::kSlots; ++n) {
    if (n == CKeyboardView::kUnusedSlot) continue;
    ASSERT_TRUE(Key(n).IsWindow()) << n;
    // The keys share one control id, so the id cannot tell them apart; the slot does.
    EXPECT_EQ(Key(n).GetDlgCtrlId(), 139);
    EXPECT_EQ(Key(n).GetWindowRect(), CKeyboardView::Spec(n).m_rc.Offset(kOrigin.x, kOrigin.y)) << n;
    EXPECT_TRUE(ScreenShows(n, CKeyboardView::Spec(n).m_nNormal)) << n;
  }
  EXPECT_EQ(m_pBackend->GetCursorShape(), CursorShape::kArrow);
}

TEST_F(KeyboardViewTest, ThePictureSurvivesARepaintOfTheOwner) {
  const std::optional<CPixelImage> picture = resources::LoadBitmap(CKeyboardView::kBackground);
  ASSERT_TRUE(picture);
  // The picture's top-left corner and the frame below the space bar lie outside every key.
  const Point arrPoints[] = {{1, 1}, {250, 160}, {497, 80}};
  // The picture starts 50 pixels left of the origin and 33 above it. Its point (1, 1) is therefore
  // expected on the screen at (183, 205).
  const int x0 = kOrigin.x - 50, y0 = kOrigin.y - 33;
  // The first pass checks the screen as creation left it, the second after the forced repaint at
  // the end of the first.
  for (int nPass = 0; nPass < 2; ++nPass) {
    for (Point p : arrPoints) {
      EXPECT_EQ(m_pBackend->GetScreen().GetPixel(x0 + p.x, y0 + p.y), picture->GetPixel(p.x, p.y)) << nPass;
    }
    m_pOwner->Invalidate();
    m_pDesk->PresentNow();
  }
}

TEST_F(KeyboardViewTest, MarkNextTurnsTheKeyOfTheCharacterGreen) {
  struct Case {
    int m_nCode;
    std::vector<int> m_arrSlots;
  } cases[] = {
      {'A', {kSlotA}}, {'a', {kSlotA}}, {'!', {kSlot1}}, {'_', {kSlotMinus}}, {'-', {kSlotMinus}},
      {'~', {kSlotBackquote}}, {13, {kSlotEnter}}, {' ', {kSlotSpace}}, {9, {}}, {10, {}},
      {-80, {}},  // a lead byte of a Chinese character
  };
  for (const Case& c : cases) {
    m_pKeyboard->MarkNext(c.m_nCode);
    // This tells which keys left their normal look; the check on GetShown below tells which look
    // they took. Codes with an empty list must leave the whole keyboard alone.
    EXPECT_EQ(Changed(), c.m_arrSlots) << c.m_nCode;
    for (int nSlot : c.m_arrSlots) {
      EXPECT_EQ(Key(nSlot).GetShown(), CKeyboardView::Spec(nSlot).m_nNext) << c.m_nCode;
      EXPECT_TRUE(ScreenShows(nSlot, CKeyboardView::Spec(nSlot).m_nNext)) << c.m_nCode;
      // The key's next release brings its normal look back.
      m_pKeyboard->SetStateByCode(CKeyboardView::Spec(nSlot).m_arrCodes[0], 0);
      EXPECT_TRUE(ScreenShows(nSlot, CKeyboardView::Spec(nSlot).m_nNormal)) << c.m_nCode;
    }
    // Every case has to end on a normal keyboard, or its leftovers would show up in the next
    // case's list.
    EXPECT_TRUE(Changed().empty()) << c.m_nCode;
  }
}

TEST_F(KeyboardViewTest, MarkWrongCrossesOnlyAKeyThatWasNotExpected) {
  // The expected character comes first and the typed one second. Equal characters are no mistake,
  // so nothing is crossed.
  m_pKeyboard->MarkWrong('s', 's');
  EXPECT_TRUE(Changed().empty());
  m_pKeyboard->MarkWrong('a', 's');
  EXPECT_EQ(Changed(), (std::vector<int>{kSlotS}));
  EXPECT_TRUE(ScreenShows(kSlotS, CKeyboardView::Spec(kSlotS).m_nWrong));
  // The release takes the key's code, the capital S, whereas the mark was asked for with the
  // character typed.
  m_pKeyboard->SetStateByCode('S', 0);
  EXPECT_TRUE(Changed().empty());
}

TEST_F(KeyboardViewTest, EitherShiftShowsTheLeftShiftPressed) {
  // 16 is the virtual key code of Shift without a side, so one code stands for both keys. The
  // second argument is 1 for down and 0 for up.
  m_pKeyboard->SetStateByCode(16, 1);
  EXPECT_EQ(Changed(), (std::vector<int>{kSlotLeftShift}));
  EXPECT_TRUE(ScreenShows(kSlotLeftShift, CKeyboardView::Spec(kSlotLeftShift).m_nPressed));
  EXPECT_TRUE(ScreenShows(kSlotRightShift, CKeyboardView::Spec(kSlotRightShift).m_nNormal));
  m_pKeyboard->SetStateByCode(16, 0);
  EXPECT_TRUE(Changed().empty());
}

TEST_F(KeyboardViewTest, StaticKeysNeverChange) {
  // An expected value of -1 equals none of the codes 0 to 255, so each MarkWrong call counts as a
  // mistake. Ordinary keys may end in any look; the loop below skips them.
  for (unsigned nCode = 0; nCode < 256; ++nCode) {
    m_pKeyboard->SetStateByCode(nCode, 1);
    m_pKeyboard->MarkWrong(-1, static_cast<int>(nCode));
    m_pKeyboard->MarkNext(static_cast<int>(nCode));
  }
  for (int n = 0; n < CKeyboardView::kSlots; ++n) {
    if (!CKeyboardView::IsStatic(n)) continue;
    EXPECT_EQ(Key(n).GetShown(), CKeyboardView::Spec(n).m_nNormal) << n;
    EXPECT_TRUE(ScreenShows(n, CKeyboardView::Spec(n).m_nNormal)) << n;
  }
  // Two keys known to be static, so the loop above cannot pass merely because it found none.
  EXPECT_TRUE(CKeyboardView::IsStatic(kSlotTab));
  EXPECT_TRUE(CKeyboardView::IsStatic(kSlotRightShift));
}

TEST_F(KeyboardViewTest, DestroyKeysTakesEveryKeyAway) {
  m_pKeyboard->DestroyKeys();
  EXPECT_TRUE(m_pOwner->Children().empty());
  // Looks asked for afterwards reach no window.
  m_pKeyboard->MarkNext('a');
  // A second call with no keys left must be harmless too.
  m_pKeyboard->DestroyKeys();
}

// The radical keyboard of the Wubi course: the letter rows and the space bar
// in the place given, every look drawn from the radical caps, and marks.
class RadicalKeysTest : public KeyboardOwnerTest {
 protected:
  static constexpr Rect kArea{40, 313, 989, 562};  // guided practice at 1024 x 768

  // The table holds just x and c, which leaves the other letters to test caps without an entry.
  // The view and m_caps get the same text, so m_caps can draw the picture expected of the view.
  void SetUp() override {
    KeyboardOwnerTest::SetUp();
    m_strTable = gbk::Text(u8"x 55-X 折区第五键　字根：纟 弓 匕 幺　口诀：慈母无心弓和匕，幼无力　一级简码：经\r\n"
                           u8"c 54-C 折区第四键　字根：又 巴 马 厶　口诀：又巴马，丢矢矣　一级简码：以\r\n");
    m_pKeyboard->UseRadicals(m_strTable);
    m_pKeyboard->CreateRadicalKeys(m_pOwner.get(), kArea);
    m_caps.SetKeyTableText(m_strTable);
  }
  // Looks for a key by its first code, which is the capital for a letter and 32 for the space bar.
  // The result is -1 when no slot has it, so callers pass codes that exist.
  static int SlotOf(unsigned nCode) {
    for (int n = 0; n < CKeyboardView::kSlots; ++n) {
      if (CKeyboardView::Spec(n).m_arrCodes[0] == nCode) return n;
    }
    return -1;
  }
  // The screen shows the cap of c in look with marks.
  bool ScreenShowsCap(char c, CRadicalKeyboard::Look look, std::uint32_t nMarks = 0) {
    // Brings pending paints to the screen before it is read.
    m_pDesk->PresentNow();
    const Rect rc = m_pKeyboard->KeyRect(SlotOf(c == ' ' ? 32u : static_cast<unsigned>(c - 'a' + 'A')));
    const CPixelImage want = m_caps.CapPicture(c, look, rc.Width(), rc.Height(), nMarks);
    return Holds(m_pBackend->GetScreen(), rc, want);
  }

  std::string m_strTable;
  CRadicalKeyboard m_caps;
};

TEST_F(RadicalKeysTest, OnlyTheLetterKeysAndTheSpaceBarStandInTheirRows) {
  EXPECT_TRUE(m_pKeyboard->HasRadicals());
  // Twenty-six letters and the space bar.
  EXPECT_EQ(m_pOwner->Children().size(), 27u);
  const CKeyRows rows = CKeyboardView::RadicalRows(kArea);
  for (int n = 0; n < CKeyboardView::kSlots; ++n) {
    const unsigned nCode = CKeyboardView::Spec(n).m_arrCodes[0];
    const bool bShown = (nCode >= 'A' && nCode <= 'Z') || nCode == 32;
    EXPECT_EQ(m_pKeyboard->Key(n).IsWindow(), bShown) << n;
    if (!bShown) continue;
    // The slot's code is a capital but the rows are asked by small letter: 88 becomes 'x'.
    const char c = nCode == 32 ? ' ' : static_cast<char>(nCode - 'A' + 'a');
    EXPECT_EQ(m_pKeyboard->KeyRect(n), rows.KeyRect(c)) << n;
    EXPECT_EQ(m_pKeyboard->Key(n).GetWindowRect(), rows.KeyRect(c)) << n;
  }
  // The origin is the corner of the Q key, which need not be the corner of the area given.
  EXPECT_EQ(m_pKeyboard->GetOrigin(), (Point{rows.KeyRect('q').left, rows.KeyRect('q').top}));
  EXPECT_TRUE(ScreenShowsCap('x', CRadicalKeyboard::kNormal));
  EXPECT_TRUE(ScreenShowsCap('q', CRadicalKeyboard::kNormal));  // not in the table: its letter alone
  EXPECT_TRUE(ScreenShowsCap(' ', CRadicalKeyboard::kNormal));
}

TEST_F(RadicalKeysTest, TheLooksOfTheDrillAreTheCapsLooks) {
  m_pKeyboard->MarkNext('x');
  EXPECT_TRUE(ScreenShowsCap('x', CRadicalKeyboard::kNext));
  m_pKeyboard->MarkWrong('x', 'c');
  EXPECT_TRUE(ScreenShowsCap('c', CRadicalKeyboard::kWrong));
  m_pKeyboard->SetStateByCode('C', 0);
  EXPECT_TRUE(ScreenShowsCap('c', CRadicalKeyboard::kNormal));
  m_pKeyboard->SetStateByCode(32, 1);
  EXPECT_TRUE(ScreenShowsCap(' ', CRadicalKeyboard::kPressed));
  // Keys the radical keyboard leaves out are no one's to mark.
  m_pKeyboard->MarkNext('1');
  m_pKeyboard->MarkWrong('x', ';');
  // Marking an absent key must not create a window for it.
  EXPECT_EQ(m_pOwner->Children().size(), 27u);
}

TEST_F(RadicalKeysTest, MarksAreDrawnOnTheirKeysInEveryLookAndOnlyThoseKeysChange) {
  CRadicalMarks marks;
  marks.MarkRadical('x', 0);
  // Radicals count from 0, so 2 is the third one in the line for c.
  marks.MarkRadical('c', 2);
  m_pKeyboard->SetMarks(marks);
  EXPECT_EQ(m_pKeyboard->GetMarks(), marks);
  EXPECT_TRUE(ScreenShowsCap('x', CRadicalKeyboard::kNormal, marks.Bits('x')));
  EXPECT_TRUE(ScreenShowsCap('c', CRadicalKeyboard::kNormal, marks.Bits('c')));
  EXPECT_TRUE(ScreenShowsCap('v', CRadicalKeyboard::kNormal));
  // Shows that the mark alters the picture; if marks were ignored in drawing, the checks above
  // would pass all the same.
  EXPECT_FALSE(ScreenShowsCap('x', CRadicalKeyboard::kNormal));
  // The marks stay with the key's other looks.
  m_pKeyboard->MarkNext('x');
  EXPECT_TRUE(ScreenShowsCap('x', CRadicalKeyboard::kNext, marks.Bits('x')));
  // The release takes x out of its next look, so the checks after clearing can compare with the
  // normal cap.
  m_pKeyboard->SetStateByCode('X', 0);
  // Cleared, the keys are plain again.
  m_pKeyboard->SetMarks(CRadicalMarks());
  EXPECT_TRUE(ScreenShowsCap('x', CRadicalKeyboard::kNormal));
  EXPECT_TRUE(ScreenShowsCap('c', CRadicalKeyboard::kNormal));
}

}  // namespace
