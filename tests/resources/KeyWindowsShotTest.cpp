// The test page again, this time of real windows on the headless desktop: a
// page that paints the keyboard and hands pictures, 61 image buttons as key
// windows over the keyboard, a menu bar, and image buttons with the settings
// pictures. The desktop composes them; the shot goes to the build directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CMenuBar.h"
#include "CMenuButton.h"
#include "CResourceRegistry.h"
#include "KeyTableFixture.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CHeadlessBackend.h"
#include "platform/core/CScriptDriver.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr Color kPage = Rgb(0x53, 0x53, 0x96);
constexpr int kOriginX = 120;  // the Q key's corner on the page
constexpr int kOriginY = 150;
constexpr Rect kHands{120, 330, 470, 493};

// A page that paints what the practice page paints under its windows.
class CTestPage : public CWindow {
 protected:
  void OnPaint(CPainter& dc) override {
    dc.FillRect({0, 0, 800, 600}, kPage);
    if (const auto keyboard = resources::LoadBitmap(129)) {
      dc.Blit(kOriginX - 50, kOriginY - 33, keyboard->Width(), keyboard->Height(), *keyboard, 0, 0);
    }
    if (const auto hands = resources::LoadBitmap(359)) {
      dc.StretchBlit({kHands.left, kHands.top, kHands.right + 4, kHands.bottom}, *hands,
                     {0, 0, hands->Width(), hands->Height()});
    }
    if (const auto marker = resources::LoadBitmap(360)) {
      dc.Blit(kHands.left + 247, kHands.top + 31, 21, 21, *marker, 0, 0, BlitOp::kSrcInvert);
    }
  }
};

TEST(KeyWindowsShot, KeysMenuAndControlsAsWindows) {
  const std::string path = std::string(DACTYRA_TEST_SHOT_DIR) + "/resources_key_windows.png";
  auto pDriver = std::make_unique<CScriptDriver>();
  pDriver->LoadText("wait 10\nshot " + path + "\n", "shot");
  CHeadlessBackend backend({800, 600}, std::move(pDriver));
  CDesktop desktop(backend);

  CTestPage page;
  page.CreatePopup({0, 0, 800, 600}, nullptr);
  CMenuBar bar;
  for (const char8_t* psz : {u8"基础知识", u8"指法练习", u8"自由练习", u8"练习成绩", u8"修改参数", u8"进入五笔练习"}) {
    bar.AddItem(gbk::Text(psz));
  }
  bar.SetSelected(1);
  bar.Create(&page, 153, {10, 0, 795, 40});

  // Each key answers to its own normal picture number, so looks can be set one by one.
  std::vector<std::unique_ptr<CMenuButton>> arrKeys;
  for (const KeyRow& k : kKeyTable) {
    auto pKey = std::make_unique<CMenuButton>();
    pKey->SetCodes(static_cast<unsigned>(1000 + arrKeys.size()));
    pKey->SetBitmaps(k.m_nNormal, k.m_nPressed ? k.m_nPressed : k.m_nNormal, k.m_nWrong ? k.m_nWrong : k.m_nNormal,
                     k.m_nNext);
    pKey->Create(&page, 139, Rect{k.m_nLeft, k.m_nTop, k.m_nRight, k.m_nBottom}.Offset(kOriginX, kOriginY));
    const std::string name = k.m_szName;
    const unsigned nCode = static_cast<unsigned>(1000 + arrKeys.size());
    if (name == "A" || name == "left Shift") pKey->SetState(nCode, 1);
    if (name == "K") pKey->SetState(nCode, 2);
    if (name == "J") pKey->ShowMark(nCode);
    arrKeys.push_back(std::move(pKey));
  }

  struct Control {
    int m_nNormal, m_nPressed;
    Rect m_rc;
  };
  const Control kControls[] = {
      {394, 393, {560, 340, 615, 370}}, {393, 394, {560, 400, 615, 430}}, {395, 396, {550, 460, 580, 490}},
      {397, 398, {582, 460, 612, 490}}, {399, 400, {550, 520, 610, 550}}, {352, 355, {650, 500, 700, 550}},
      {361, 362, {715, 515, 785, 585}},
  };
  std::vector<std::unique_ptr<CMenuButton>> arrControls;
  for (const Control& c : kControls) {
    auto pButton = std::make_unique<CMenuButton>();
    pButton->SetCodes(1);
    pButton->SetBitmaps(c.m_nNormal, c.m_nPressed, c.m_nNormal);
    pButton->Create(&page, 150, c.m_rc);
    arrControls.push_back(std::move(pButton));
  }

  desktop.SetMainWindow(&page);
  desktop.RunMessageLoop();
  EXPECT_FALSE(backend.HadScriptErrors());
  EXPECT_TRUE(std::filesystem::exists(path)) << path;

  // What the shot shows: the J key window green, the pressed A darker than
  // the S beside it, and the gap between two keys the keyboard's own case.
  const CPixelImage& screen = backend.GetScreen();
  const Color j = screen.GetPixel(kOriginX + 207 + 15, kOriginY + 32 + 4);
  EXPECT_GT(GreenOf(j), RedOf(j) + 30);
  const Color a = screen.GetPixel(kOriginX + 15 + 4, kOriginY + 32 + 10);
  const Color sKey = screen.GetPixel(kOriginX + 47 + 4, kOriginY + 32 + 10);
  EXPECT_LT(RedOf(a) + GreenOf(a), RedOf(sKey) + GreenOf(sKey));
  const std::optional<CPixelImage> keyboard = resources::LoadBitmap(129);
  ASSERT_TRUE(keyboard.has_value());
  EXPECT_EQ(screen.GetPixel(kOriginX + 46, kOriginY + 10), keyboard->GetPixel(50 + 46, 33 + 10));
}

}  // namespace
