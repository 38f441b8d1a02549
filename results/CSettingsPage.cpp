/*
 * Edits one course's settings in memory and writes them to the user's record once, as the page
 * closes. SetUserFile fills m_values, CreatePage settles the layout and builds the controls, and
 * the buttons and their keys both end in OnCommand. A new size or time goes into m_values first,
 * and then the area that shows it is repainted. The sound switches differ: they hold their own
 * state until SaveSettings reads it.
 */
#include "CSettingsPage.h"

#include <cstdio>

#include "content/CUserSettings.h"
#include "platform/core/CDesktop.h"
#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

#ifndef DACTYRA_WEB_SITE
#define DACTYRA_WEB_SITE "https://dactyra.example.org/"
#endif

namespace {

constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr Color kLabelColor = Rgb(0xFA, 0xC8, 0xFE);
constexpr Color kValueColor = Rgb(0xEB, 0xD7, 0x9B);
constexpr Color kShadow = Rgb(0x19, 0x0F, 0x0F);
constexpr int kShadowOffset = 4;
constexpr int kThin = 100;
constexpr int kNormal = 300;

const std::string& Title(bool bEnglish) {
  static const std::string strEnglish = gbk::Text(u8"英文打字指法练习参数设置");
  static const std::string strWubi = gbk::Text(u8"中文五笔打字练习参数设置");
  return bEnglish ? strEnglish : strWubi;
}

const std::string& Sample(bool bEnglish) {
  static const std::string strEnglish = "The Best Typing Tutor : Dactyra Ver 3.00 ";
  static const std::string strWubi = gbk::Text(u8"希望本软件能够使你不再为缓慢的打字速度而苦恼！能够真正的“盲打” ");
  return bEnglish ? strEnglish : strWubi;
}

const std::string& Description() {
  static const std::string str = gbk::Text(
      u8"打字练习园地：英文指法与五笔字型两套课程，各二十课，从键位到文章循序渐进；"
      u8"另有自由练习、小游戏和逐课的成绩记录。这里的设置只属于当前课程，离开本页时自动保存。");
  return str;
}

const std::string& MinutesUnit() {
  static const std::string str = gbk::Text(u8"分钟");
  return str;
}

const std::array<std::string, 7>& Labels() {
  static const std::array<std::string, 7> arr = {
      gbk::Text(u8"菜单 音效:"), gbk::Text(u8"练习 音效:"), gbk::Text(u8"游戏 音效:"), gbk::Text(u8"练习 时间:"),
      gbk::Text(u8"打字 字体:"), gbk::Text(u8"游戏 字体:"), gbk::Text(u8"恢复预设值:")};
  return arr;
}
// Tops of the labels, in the order of Labels() and 60 pixels apart like the rows in
// CreateControls; all three have to change together.
constexpr std::array<int, 7> kLabelRows = {50, 110, 170, 230, 290, 350, 410};

// Word-wrapped text twice: in the shadow colour moved down and right, then in its own.
void DrawParagraph(CPainter& dc, const Rect& rc, const std::string& strText, const CTextFont& font, Color color) {
  // The shadow goes first so that the text lies over it, and the transparent mode keeps the second
  // pass from wiping out the shadow around the letters.
  dc.DrawText(rc.Offset(kShadowOffset, kShadowOffset), strText, font, kDtWordBreak, kShadow, BkMode::kTransparent);
  dc.DrawText(rc, strText, font, kDtWordBreak, color, BkMode::kTransparent);
}

std::string FormatNumber(int n) {
  char sz[16];
  std::snprintf(sz, sizeof sz, "%d", n);
  return sz;
}

}  // namespace

CSettingsPage::CSettingsPage(int nCourse) : CContentPage(nCourse) { m_strMinutes = FormatNumber(m_values.m_nMinutes); }

CSettingsPage::~CSettingsPage() {
  // Closing work runs while this class's handlers still exist.
  if (IsWindow()) DestroyWindow();
}

const std::string& CSettingsPage::WebSite() {
  static const std::string str = DACTYRA_WEB_SITE;
  return str;
}

// Call this before CreatePage: the loaded sounds reach the switches in CreateControls, and
// SaveSettings later reads the switches, so sounds loaded after that would neither show nor be
// saved.
void CSettingsPage::SetUserFile(const std::string& strUserFile) {
  CContentPage::SetUserFile(strUserFile);
  CUserSettings record;
  record.Load(m_strUserFile);
  m_values.TakeFrom(record);
  m_strMinutes = FormatNumber(m_values.m_nMinutes);
}

bool CSettingsPage::IsWideScreen() const { return CDesktop::Get().ScreenWidth() > kNarrowScreen; }

// Centres a block 600 pixels high and moves it down 20: a height of 700 gives 70, 600 gives 20,
// and 530 gives -15, so m_y0 can be negative.
void CSettingsPage::ComputeOrigin() {
  m_x0 = 40;
  m_y0 = (GetClientRect().Height() - 600) / 2 + 20;
}

bool CSettingsPage::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  // Everything the first paint uses is settled before the window exists:
  // creating it paints it at once.
  m_strSample = Sample(IsEnglish());
  m_x0 = 40;
  // The same sum as in ComputeOrigin, taken from rc because there is no window yet to ask for its
  // client area.
  m_y0 = (rc.Height() - 600) / 2 + 20;
  m_nLabelHeight = IsWideScreen() ? 32 : 28;
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  CreateControls();
  // The page takes the keys for its controls.
  SetFocus();
  return true;
}

void CSettingsPage::CreateControls() {
  const int x = m_x0;
  const int y = m_y0;
  const std::array<int, 3> arrSounds = {m_values.m_nMenuSound, m_values.m_nPracticeSound, m_values.m_nGameSound};
  for (int i = 0; i < 3; ++i) {
    CToggleButton& sw = m_arrSwitches[i];
    // The switches share one id, so a command could not tell them apart; their state is read with
    // GetState when saving. Switch 1 spans y + 110 to y + 140.
    sw.Create(this, kSwitchId, {x + 220, y + 50 + 60 * i, x + 275, y + 80 + 60 * i});
    sw.SetImages(kSwitchOn, kSwitchOff);
    sw.SetState(arrSounds[i] == 1);
  }
  CreateButton(0, kMinutesUp, {x + 210, y + 230, x + 240, y + 260}, 395, 396);
  CreateButton(1, kMinutesDown, {x + 242, y + 230, x + 272, y + 260}, 397, 398);
  CreateButton(2, kTypingUp, {x + 210, y + 290, x + 240, y + 320}, 395, 396);
  CreateButton(3, kTypingDown, {x + 242, y + 290, x + 272, y + 320}, 397, 398);
  CreateButton(4, kGameUp, {x + 210, y + 350, x + 240, y + 380}, 395, 396);
  CreateButton(5, kGameDown, {x + 242, y + 350, x + 272, y + 380}, 397, 398);
  CreateButton(6, kRestore, {x + 210, y + 410, x + 270, y + 440}, 399, 400);
  CreateButton(7, kWebSite, {x + 60, y + 480, x + 110, y + 530}, 352, 355);
  m_btnDisplay.Create(this, DisplayButtonRect(GetClientRect().Height()), kDisplay, gbk::Text(u8"显示与辅助..."),
                      SongFont(16));
  BuildRing();
}

// Repeats ComputeOrigin's sum for the height it is given, so it does not depend on m_y0. With H =
// 600 the button spans 370 to 520 across and 508 to 540 down.
Rect CSettingsPage::DisplayButtonRect(int H) const {
  const int y = (H - 600) / 2 + 20;
  return {m_x0 + 330, y + 488, m_x0 + 480, y + 520};
}

// Lists the places where the keyboard frame can stop, with the action for each. The rectangles
// repeat those in CreateControls and have to move with them. Clearing first keeps a second call
// from doubling the stops.
void CSettingsPage::BuildRing() {
  const int x = m_x0, y = m_y0;
  m_ring.Clear();
  for (int i = 0; i < 3; ++i) {
    CToggleButton& sw = m_arrSwitches[static_cast<std::size_t>(i)];
    // The stored function refers to an element of m_arrSwitches, a member declared before m_ring,
    // so the switch outlives it.
    m_ring.Add({x + 220, y + 50 + 60 * i, x + 275, y + 80 + 60 * i}, [&sw] { sw.SetState(sw.GetState() != 1); });
  }
  // An up and down pair: Right, Space and Enter go up, Left down.
  auto pair = [this](int nTop, int nUp, int nDown) {
    // One stop covers both buttons, 210 to 240 and 242 to 272. A plain press counts as up, and a
    // step picks its direction by its sign. Going through OnCommand gives the keys the same effect
    // as the buttons.
    m_ring.Add({m_x0 + 210, m_y0 + nTop, m_x0 + 272, m_y0 + nTop + 30}, [this, nUp] { OnCommand(nUp); },
               [this, nUp, nDown](int nStep) { OnCommand(nStep > 0 ? nUp : nDown); });
  };
  pair(230, kMinutesUp, kMinutesDown);
  pair(290, kTypingUp, kTypingDown);
  pair(350, kGameUp, kGameDown);
  m_ring.Add({x + 210, y + 410, x + 270, y + 440}, [this] { OnCommand(kRestore); });
  m_ring.Add({x + 60, y + 480, x + 110, y + 530}, [this] { OnCommand(kWebSite); });
  m_ring.Add(DisplayButtonRect(GetClientRect().Height()), [this] { OnCommand(kDisplay); });
}

void CSettingsPage::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  ComputeOrigin();
  // A key the ring has used goes no further; the others reach the base page.
  if (m_ring.OnKeyDown(*this, nVirtKey)) return;
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CSettingsPage::OnKeyUp(unsigned nVirtKey) {
  m_ring.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}

void CSettingsPage::CreateButton(int nIndex, int nId, const Rect& rc, int nNormal, int nPressed) {
  CMenuButton& button = m_arrButtons[nIndex];
  button.SetBitmaps(nNormal, nPressed, 0);
  button.Create(this, nId, rc);
}

void CSettingsPage::OnDestroy() {
  SaveSettings();
  CContentPage::OnDestroy();
}

void CSettingsPage::SaveSettings() {
  // Without a user file there is nothing to write to. The flag is set before the work, so a second
  // call does nothing.
  if (m_bSaved || m_strUserFile.empty()) return;
  m_bSaved = true;
  // The record is read again rather than written from the copy taken at
  // opening: the course pane stores the next page's type just before it
  // closes this one, and that must survive.
  CUserSettings record;
  record.Load(m_strUserFile);
  // The sounds come from the switches, because toggling one does not update the sound fields in
  // m_values.
  m_values.PutInto(record, m_arrSwitches[kMenuSound].GetState() == 1, m_arrSwitches[kPracticeSound].GetState() == 1,
                   m_arrSwitches[kGameSound].GetState() == 1);
  record.Save(m_strUserFile);
}

// --- drawing ---

void CSettingsPage::OnLButtonDown(unsigned nFlags, Point pt) {
  // A click brings the keyboard focus back to the page, so that OnKeyDown gets the keys for the
  // ring.
  SetFocus();
  CContentPage::OnLButtonDown(nFlags, pt);
}

void CSettingsPage::OnPaint(CPainter& dc) {
  ComputeOrigin();
  const Rect rc = GetClientRect();
  dc.FillRect(rc, kBackground);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rc.Deflate(5), kEdgeSunkenInner);
  DrawTitle(dc, rc);
  m_strSample = Sample(IsEnglish());
  for (std::size_t i = 0; i < Labels().size(); ++i) DrawLabel(dc, m_x0 + 40, m_y0 + kLabelRows[i], Labels()[i]);
  DrawParagraph(dc, {m_x0 + 380, m_y0 + 230, m_x0 + 650, m_y0 + 300}, MinutesUnit(), SongFont(24, kThin), kValueColor);
  DrawMinutes(dc);
  DrawParagraph(dc, {m_x0 + 320, m_y0 + 50, rc.right - m_x0 - 30, m_y0 + 225}, Description(), SongFont(24, kThin),
                kValueColor);
  DrawPreview(dc, rc);
  // Last, so that the texts do not cover the focus frame.
  m_ring.Paint(dc);
}

void CSettingsPage::DrawTitle(CPainter& dc, const Rect& rcClient) const {
  if (IsWideScreen()) {
    DrawLabel(dc, m_x0 + 80, m_y0 - 20, Title(IsEnglish()));
    return;
  }
  // Forty pixels wide: one character a line, down the left edge.
  DrawParagraph(dc, {20, 40, m_x0 + 20, rcClient.right - 20}, Title(IsEnglish()), SongFont(32, kNormal), kLabelColor);
}

void CSettingsPage::DrawLabel(CPainter& dc, int x, int y, const std::string& strText) const {
  const CTextFont font = SongFont(m_nLabelHeight, kNormal);
  dc.TextOut(x + kShadowOffset, y + kShadowOffset, strText, font, kShadow);
  dc.TextOut(x, y, strText, font, kLabelColor);
}

void CSettingsPage::DrawMinutes(CPainter& dc) const {
  DrawParagraph(dc, {m_x0 + 330, m_y0 + 230, m_x0 + 360, m_y0 + 270}, m_strMinutes, TimesFont(28, kNormal),
                kValueColor);
}

void CSettingsPage::DrawPreview(CPainter& dc, const Rect& rcClient) const {
  DrawParagraph(dc, {m_x0 + 330, m_y0 + 280, rcClient.right - m_x0 - 30, m_y0 + 430}, m_strSample,
                TimesFont(m_values.m_nPreviewSize, kNormal), kValueColor);
}

// --- commands ---

void CSettingsPage::OnCommand(int nCommand) {
  // The handlers below work out their repaint areas from the origin, so it must fit the present
  // height.
  ComputeOrigin();
  switch (nCommand) {
    case kTypingUp:
    case kTypingDown:
    case kGameUp:
    case kGameDown: OnSizeButton(nCommand); break;
    case kMinutesUp:
    case kMinutesDown: OnMinutesButton(nCommand); break;
    case kRestore: OnRestore(); break;
    case kWebSite: CDesktop::Get().OpenUrl(WebSite()); break;
    // The settings are saved as the page closes, before 显示与辅助 opens.
    case kDisplay: AskPane(commands::kShowDisplay); break;
    default: CContentPage::OnCommand(nCommand); break;
  }
}

Rect CSettingsPage::PreviewArea() const {
  // DrawPreview's rectangle with 5 more pixels at the right and the bottom, which takes in the
  // shadow 4 pixels out.
  return {m_x0 + 330, m_y0 + 280, GetClientRect().right - m_x0 - 25, m_y0 + 435};
}

Rect CSettingsPage::MinutesArea() const { return {m_x0 + 325, m_y0 + 225, m_x0 + 365, m_y0 + 275}; }

void CSettingsPage::OnSizeButton(int nCommand) {
  bool bChanged = false;
  switch (nCommand) {
    case kTypingUp: bChanged = m_values.StepTypingSize(+1); break;
    case kTypingDown: bChanged = m_values.StepTypingSize(-1); break;
    case kGameUp: bChanged = m_values.StepGameSize(+1); break;
    case kGameDown: bChanged = m_values.StepGameSize(-1); break;
    default: break;
  }
  if (bChanged) InvalidateRect(PreviewArea());
}

void CSettingsPage::OnMinutesButton(int nCommand) {
  if (!m_values.StepMinutes(nCommand == kMinutesUp ? +1 : -1)) return;
  // DrawMinutes shows this string, not the number, so it has to be renewed before the repaint.
  m_strMinutes = FormatNumber(m_values.m_nMinutes);
  InvalidateRect(MinutesArea());
}

void CSettingsPage::OnRestore() {
  m_values.Restore();
  m_strMinutes = FormatNumber(m_values.m_nMinutes);
  InvalidateRect({m_x0 + 325, m_y0 + 275, GetClientRect().right - m_x0 - 25, m_y0 + 435});
  InvalidateRect({m_x0 + 330, m_y0 + 230, m_x0 + 360, m_y0 + 270});
  // The switches must be set as well, because SaveSettings takes the sounds from them; otherwise
  // the old sounds would be saved. The record itself is not written until the page closes.
  m_arrSwitches[kMenuSound].SetState(m_values.m_nMenuSound == 1);
  m_arrSwitches[kPracticeSound].SetState(m_values.m_nPracticeSound == 1);
  m_arrSwitches[kGameSound].SetState(m_values.m_nGameSound == 1);
}
