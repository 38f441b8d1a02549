// The key drill and the guided practice screens of the practice session:
// the key drill window, the on-screen keyboard and the finger hints, driven
// the way the owner page drives them (key-down, character, key-up).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "PracticeTestSupport.h"
#include "aids/CHandsView.h"
#include "aids/CKeyboardView.h"
#include "platform/core/CFileFault.h"
#include "platform/gfx/CGbk.h"
#include "practice/CCountdown.h"
#include "practice/CKeyDrillWnd.h"
#include "practice/CTypingLine.h"
#include "resources/CResourceRegistry.h"

namespace {

using practice_test::CHeadless;
using practice_test::COwnerPage;
using practice_test::CTempFolder;

// Indexes into CKeyboardView's slot table, used to name a key in Green(), Shown() and Look().
constexpr int kSlotA = 29, kSlotS = 30, kSlotEnter = 41, kSlotX = 44, kSlotC = 45, kSlotB = 47, kSlotD = 31;
constexpr int kRightLittle = 9;

// A line is cut at its first space into key and description, so Enter has to be written as its
// decimal code 13. There is no entry for S or X.
const std::string kEnglishTable = "a A key\r\nb B key\r\nc C key\r\nd D key\r\n13 Enter key\r\n";

// What a key press produces: its virtual-key code and its character.
struct Press {
  unsigned m_nVirtKey;
  unsigned m_nChar;
};
constexpr Press kEnter{13, 13};
// Takes a lower-case letter: the virtual key is the code of its capital, the character the letter
// itself, so Letter('a') is {65, 97}.
constexpr Press Letter(char c) { return {static_cast<unsigned>(c - 'a' + 'A'), static_cast<unsigned>(c)}; }

// Fixture that holds a temporary content folder, a headless desktop and an owner page with the
// session under test. Tests of type 1 write the key table before Open, because Start reads it and
// throws when it is missing. The folder is declared first and so outlives desktop and owner.
class KeyDrillSession : public ::testing::Test {
 protected:
  // Builds a fresh desktop and owner, so it may be called again within one test, and the old owner
  // window goes before the desktop it lives on. Course and user file are set before Start, and
  // Start is expected to return the type it was asked for.
  void Open(int nType, const std::string& strText, int nSound = 1, int nCourse = 1, Size screen = {1024, 768}) {
    m_pOwner.reset();
    m_pHeadless.reset();
    filesystem_paths::SetContentDir(m_tmp.Path());
    m_pHeadless = std::make_unique<CHeadless>(std::string{}, screen);
    m_pOwner = std::make_unique<COwnerPage>();
    m_pOwner->Open({0, 0, screen.cx, screen.cy});
    m_strFile = m_tmp.WriteContent("Class11.kxt", strText);
    Session().SetCourse(nCourse);
    Session().SetUserFile(m_tmp.WriteUser(5, nSound));
    EXPECT_EQ(Session().Start(nType, m_pOwner.get(), m_strFile), nType);
  }
  // Same order as in Open: the owner's windows must be gone before their desktop is destroyed.
  void TearDown() override {
    m_pOwner.reset();
    m_pHeadless.reset();
  }
  CPracticeSession& Session() { return m_pOwner->m_session; }
  CKeyboardView& Keyboard() { return *Session().GetKeyboard(); }
  int Shown(int nSlot) { return Keyboard().Key(nSlot).GetShown(); }
  // The picture id a slot uses for one look. The look is passed as a pointer to member, so
  // &KeySpec::m_nWrong gives the slot's crossed picture, to be compared with Shown().
  static int Look(int nSlot, int CKeyboardView::KeySpec::*pLook) { return CKeyboardView::Spec(nSlot).*pLook; }
  // Slots that show their next (green) picture.
  std::vector<int> Green() {
    std::vector<int> arr;
    for (int n = 0; n < CKeyboardView::kSlots; ++n) {
      // Slots without a window are skipped before their picture is asked for. A slot whose m_nNext
      // is 0 has no green picture, and a shown id of 0 must not count as a match.
      if (Keyboard().Key(n).IsWindow() && CKeyboardView::Spec(n).m_nNext != 0 &&
          Shown(n) == CKeyboardView::Spec(n).m_nNext) {
        arr.push_back(n);
      }
    }
    return arr;
  }
  void Down(Press p) { Session().OnKeyDown(p.m_nVirtKey); }
  void Char(Press p) { Session().OnChar(p.m_nChar); }
  void Up(Press p) { Session().OnKeyUp(p.m_nVirtKey); }
  // The order of a real keystroke: the key-down shows the key pressed, the character is judged,
  // and the key-up settles which picture stays.
  void Stroke(Press p) {
    Down(p);
    Char(p);
    Up(p);
  }
  // Counted by the current backend, so the count starts again from zero after another Open.
  int Waves() { return m_pHeadless->Backend().WavesPlayed(); }
  // Posted commands reach the owner once the loop runs.
  void RunLoop() { m_pHeadless->Run(); }

  CTempFolder m_tmp;
  std::unique_ptr<CHeadless> m_pHeadless;
  std::unique_ptr<COwnerPage> m_pOwner;
  std::string m_strFile;
};

TEST_F(KeyDrillSession, DrillScreenInCreationOrderAndPlace) {
  m_tmp.WriteContent("eng_e.kxt", kEnglishTable);
  Open(1, "ab\r\n");
  CKeyDrillWnd* pDrill = Session().GetKeyDrillWnd();
  ASSERT_NE(pDrill, nullptr);
  const auto& arrChildren = m_pOwner->Children();
  // The drill window, the countdown and the hands come first, followed by the 61 windows of the
  // keyboard.
  ASSERT_EQ(arrChildren.size(), 3u + 61u);
  EXPECT_EQ(arrChildren[0], pDrill);
  EXPECT_EQ(arrChildren[1], Session().GetCountdown());
  EXPECT_EQ(arrChildren[2], Session().GetHands());
  EXPECT_EQ(pDrill->GetWindowRect(), (Rect{172, 35, 672, 202}));
  EXPECT_EQ(pDrill->GetDlgCtrlId(), 0);
  EXPECT_EQ(pDrill->GetFontHeight(), 24);
  EXPECT_EQ(Session().GetHands()->GetWindowRect(), (Rect{232, 505, 582, 668}));
  EXPECT_EQ(Session().GetHands()->GetDlgCtrlId(), 134);
  EXPECT_EQ(Keyboard().GetOrigin(), (Point{232, 237}));
  // The Q key sits exactly at the keyboard's origin and measures 31 by 31 pixels: 232 + 31 = 263
  // and 237 + 31 = 268.
  EXPECT_EQ(Keyboard().Key(15).GetWindowRect(), (Rect{232, 237, 263, 268}));  // Q
  // The first key is described and green; no finger shows before the first right key.
  EXPECT_EQ(pDrill->GetDescription(), "A key");
  EXPECT_EQ(Green(), (std::vector<int>{kSlotA}));
  EXPECT_EQ(Session().GetHands()->GetLastChar(), 0);
}

TEST_F(KeyDrillSession, DrillWalkOverTwoLines) {
  m_tmp.WriteContent("eng_e.kxt", kEnglishTable);
  Open(1, "ab\r\ncd\r\n");
  struct Step {
    Press m_press;
    const char* m_pszShown;  // description afterwards
    int m_nExpected;
    int m_nGreen;  // slot, -1: none
  } steps[] = {
      {Letter('a'), "B key", 'b', kSlotB},         {Letter('b'), "Enter key", 13, kSlotEnter},
      {kEnter, "C key", 'c', kSlotC},                  {Letter('c'), "D key", 'd', kSlotD},
      {Letter('d'), "Enter key", 13, kSlotEnter},  {kEnter, "", 10, -1},
  };
  // Follows the drill key by key. After "b" the expected key is 13, described by the table's "13"
  // entry; after the final Enter it is 10, which has neither a description nor a green key.
  // Completion is checked before each stroke, so an early one would fail here.
  for (const Step& s : steps) {
    EXPECT_TRUE(m_pOwner->m_arrDoneAt.empty());
    Stroke(s.m_press);
    EXPECT_EQ(Session().GetKeyDrillWnd()->GetDescription(), s.m_pszShown) << s.m_press.m_nChar;
    EXPECT_EQ(Session().GetDrill().GetExpected(), s.m_nExpected);
    EXPECT_EQ(Session().GetHands()->GetLastChar(), s.m_nExpected);
    EXPECT_EQ(Green(), s.m_nGreen < 0 ? std::vector<int>{} : std::vector<int>{s.m_nGreen}) << s.m_press.m_nChar;
  }
  // The last line feed is never typed: the last Enter completes the drill,
  // and the marker stays on the Enter finger.
  EXPECT_EQ(Session().GetHands()->GetMarker(), CHandsView::MarkerOffset(kRightLittle));
  // The final Enter merely posts the completion command, so the owner records it once the loop has
  // run.
  RunLoop();
  EXPECT_EQ(m_pOwner->m_arrDoneAt.size(), 1u);
  EXPECT_EQ(Waves(), 0);
}

TEST_F(KeyDrillSession, AWrongKeyIsCrossedWhileHeldAndTheNextKeyTurnsGreenOnRelease) {
  // nSound is both the setting and the expected number of waves: one wrong key plays one wave with
  // sound on and none with it off.
  for (int nSound : {1, 0}) {
    m_tmp.WriteContent("eng_e.kxt", kEnglishTable);
    Open(1, "ab\r\n", nSound);
    // The key-down alone shows the pressed picture, since right or wrong is decided by the
    // character that follows.
    Down(Letter('s'));
    EXPECT_EQ(Shown(kSlotS), Look(kSlotS, &CKeyboardView::KeySpec::m_nPressed));
    Char(Letter('s'));
    EXPECT_EQ(Shown(kSlotS), Look(kSlotS, &CKeyboardView::KeySpec::m_nWrong));
    EXPECT_EQ(Waves(), nSound);
    Up(Letter('s'));
    EXPECT_EQ(Shown(kSlotS), Look(kSlotS, &CKeyboardView::KeySpec::m_nNormal));
    EXPECT_EQ(Green(), (std::vector<int>{kSlotA}));
    EXPECT_EQ(Session().GetDrill().GetExpected(), 'a');
    // The index stands one past the expected character: with "a" at position 0 still awaited it is
    // 1, and the wrong key has not moved it.
    EXPECT_EQ(Session().GetDrill().GetIndex(), 1u);
    EXPECT_EQ(Session().GetKeyDrillWnd()->GetDescription(), "A key");
    EXPECT_EQ(Session().GetHands()->GetLastChar(), 0);
    // Caps Lock on: the capital is the letter, and it is not crossed.
    Down(Letter('a'));
    Session().OnChar('A');
    EXPECT_EQ(Shown(kSlotA), Look(kSlotA, &CKeyboardView::KeySpec::m_nPressed));
    Up(Letter('a'));
    EXPECT_EQ(Session().GetDrill().GetExpected(), 'b');
    EXPECT_EQ(Shown(kSlotA), Look(kSlotA, &CKeyboardView::KeySpec::m_nNormal));
    EXPECT_EQ(Waves(), nSound);
  }
}

TEST_F(KeyDrillSession, TheWubiCourseReadsItsOwnTable) {
  std::filesystem::create_directories(m_tmp.Path() + "/wb");
  const std::string strGuide = gbk::Text(u8"11-G 横区第一键");
  // WriteContent puts its files into Class, so the table is written there and then moved to the wb
  // folder, where course 0 looks for it. No eng_e.kxt exists in this test, so reading the English
  // table would throw.
  m_tmp.WriteContent("wb_e.kxt", "g " + strGuide + "\r\n");
  std::filesystem::rename(m_tmp.Path() + "/Class/wb_e.kxt", m_tmp.Path() + "/wb/wb_e.kxt");
  Open(1, "gg\r\n", 1, 0);
  EXPECT_EQ(Session().GetKeyDrillWnd()->GetDescription(), strGuide);
}

TEST_F(KeyDrillSession, AMissingKeyTableIsAFileErrorAndTheNextStartBuildsAfresh) {
  // Type 4 starts without a key table, which leaves a built screen for the failing Start to
  // replace. Afterwards the built type is 0, so the old screen no longer counts as built.
  Open(4, "ab cd");
  EXPECT_THROW(Session().Start(1, m_pOwner.get(), m_strFile), CFileFault);
  EXPECT_EQ(Session().GetBuiltType(), 0);
  m_tmp.WriteContent("eng_e.kxt", kEnglishTable);
  EXPECT_EQ(Session().Start(1, m_pOwner.get(), m_strFile), 1);
  EXPECT_EQ(Session().GetKeyDrillWnd()->GetDescription(), "A key");
  // The full count of a fresh drill screen shows that neither the type 4 screen nor the failed
  // start left child windows behind.
  EXPECT_EQ(m_pOwner->Children().size(), 3u + 61u);
}

TEST_F(KeyDrillSession, GuidedPracticeShowsTheNextKeyOnlyAfterAWrongOne) {
  Open(2, "as df");
  const auto& arrChildren = m_pOwner->Children();
  // Countdown and hands, the 61 keyboard windows, then the typing line, which is created last.
  ASSERT_EQ(arrChildren.size(), 2u + 61u + 1u);
  EXPECT_EQ(arrChildren[0], Session().GetCountdown());
  EXPECT_EQ(arrChildren[1], Session().GetHands());
  EXPECT_EQ(arrChildren.back(), Session().GetTypingLine());
  EXPECT_EQ(Keyboard().GetOrigin(), (Point{232, 355}));
  EXPECT_EQ(Session().GetKeyDrillWnd(), nullptr);
  // The finger of the first key shows at once; no key is green yet.
  EXPECT_EQ(Session().GetHands()->GetLastChar(), 'a');
  EXPECT_TRUE(Green().empty());
  Stroke(Letter('x'));
  EXPECT_EQ(Waves(), 1);
  // The wrong X has been released, so its own key is normal again and the help goes to A, the key
  // still expected.
  EXPECT_EQ(Green(), (std::vector<int>{kSlotA}));
  EXPECT_EQ(Shown(kSlotX), Look(kSlotX, &CKeyboardView::KeySpec::m_nNormal));
  EXPECT_EQ(Session().GetTypingLine()->GetTypedCount(), 0u);
  // The green key stays until that key is pressed and released.
  Down(Letter('a'));
  EXPECT_EQ(Shown(kSlotA), Look(kSlotA, &CKeyboardView::KeySpec::m_nPressed));
  Char(Letter('a'));
  Up(Letter('a'));
  // The help does not move on: S is now expected, yet its key stays plain because no wrong key
  // came before it. The finger does move to S.
  EXPECT_TRUE(Green().empty());
  EXPECT_EQ(Session().GetTypingLine()->GetExpectedKey(), 's');
  EXPECT_EQ(Session().GetHands()->GetLastChar(), 's');
  Stroke(Letter('s'));
  EXPECT_TRUE(Green().empty());
  EXPECT_EQ(Session().GetHands()->GetLastChar(), ' ');
  EXPECT_EQ(Waves(), 1);
}

TEST_F(KeyDrillSession, TheOwnersPaintKeepsTheKeyboardPictureWhileTheKeyboardIsThere) {
  m_tmp.WriteContent("eng_e.kxt", kEnglishTable);
  Open(1, "ab\r\n");
  const std::optional<CPixelImage> picture = resources::LoadBitmap(CKeyboardView::kBackground);
  ASSERT_TRUE(picture);
  // The keyboard picture begins 50 pixels left of and 33 above the Q key. One pixel further in is
  // (183, 205) on the screen, which must match pixel (1, 1) of the picture.
  const Point pCorner{232 - 50 + 1, 237 - 33 + 1};  // off every key
  const CPixelImage& screen = m_pHeadless->Backend().GetScreen();
  m_pOwner->Invalidate();
  // Invalidate just marks the window for painting; the pixels are read after the desktop has
  // presented them.
  m_pHeadless->Desk().PresentNow();
  EXPECT_EQ(screen.GetPixel(pCorner.x, pCorner.y), picture->GetPixel(1, 1));
  // Sentence practice has no keyboard: its screen has none of the picture.
  Session().Start(3, m_pOwner.get(), m_strFile);
  EXPECT_EQ(Session().GetKeyboard(), nullptr);
  EXPECT_EQ(Session().GetHands(), nullptr);
  EXPECT_EQ(Session().GetKeyDrillWnd(), nullptr);
  EXPECT_EQ(m_pOwner->Children().size(), 4u);
  m_pOwner->Invalidate();
  m_pHeadless->Desk().PresentNow();
  // The plain colour with which the owner fills its client area before the session paints.
  EXPECT_EQ(screen.GetPixel(pCorner.x, pCorner.y), Rgb(0x53, 0x53, 0x96));
}

TEST_F(KeyDrillSession, DrillWindowAndHandsHandTheFocusBack) {
  m_tmp.WriteContent("eng_e.kxt", kEnglishTable);
  Open(1, "ab\r\n");
  for (CWindow* pChild : {static_cast<CWindow*>(Session().GetKeyDrillWnd()),
                          static_cast<CWindow*>(Session().GetHands())}) {
    // Keystrokes reach the session through the owner's key handlers, so typing would stop if one
    // of these children kept the focus.
    pChild->SetFocus();
    EXPECT_EQ(CWindow::GetFocus(), m_pOwner.get());
  }
}

}  // namespace
