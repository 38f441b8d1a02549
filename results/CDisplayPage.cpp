/*
 * Lets the learner pick a colour scheme and switch typing aids, and stores a change at once in the
 * display file that goes with the user's file. SetUserFile loads the settings and has to come
 * before CreatePage, which sets the switches from them. A new choice, whether by key, digit or
 * click, ends in ChooseScheme or TakeSwitches, which update m_settings, save it and invalidate
 * what looks different. The rectangle functions serve painting, hit testing and the focus ring
 * alike, so these agree on where things stand.
 */
#include "CDisplayPage.h"

#include <algorithm>

#include "platform/core/CDesktop.h"
#include "platform/core/DisplayScale.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "shell/CColorScheme.h"
#include "shell/Commands.h"

namespace {

// The look of the settings page this page belongs to.
constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr Color kLabelColor = Rgb(0xFA, 0xC8, 0xFE);
constexpr Color kValueColor = Rgb(0xEB, 0xD7, 0x9B);
constexpr Color kShadow = Rgb(0x19, 0x0F, 0x0F);
constexpr Color kChosenFrame = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kBoxFrame = Rgb(0x24, 0x24, 0x48);
constexpr int kShadowOffset = 3;
constexpr int kSwitchOn = 394;
constexpr int kSwitchOff = 393;
// Columns in pixels: labels start at kLeft, the controls at kControls, and the switch texts at
// kTexts, 24 past the right edge of a switch, which is at 266.
constexpr int kLeft = 40;
constexpr int kControls = 210;
constexpr int kTexts = 290;
constexpr int kRowPitch = 60;

CTextFont LabelFont() { return SongFont(28, 300); }
CTextFont TextFont() { return SongFont(20, 100); }

// Converted to GBK on the first call and kept, as painting asks for it again and again.
const std::string& Title() {
  static const std::string str = gbk::Text(u8"显示与辅助");
  return str;
}

const std::array<std::string, 5>& Labels() {
  static const std::array<std::string, 5> arr = {gbk::Text(u8"配色方案:"), gbk::Text(u8"行尾标记:"),
                                                  gbk::Text(u8"错键闪烁:"), gbk::Text(u8"按键声音:"),
                                                  gbk::Text(u8"界面大小:")};
  return arr;
}

// One text per switch, indexed by the Aid value, so the order here has to follow that numbering.
const std::array<std::string, CDisplayPage::kAids>& AidTexts() {
  static const std::array<std::string, CDisplayPage::kAids> arr = {
      gbk::Text(u8"每行末尾显示淡色的回车记号，换行处要按回车键。"),
      gbk::Text(u8"按错的键松开后，键盘上的叉号再留0.3秒。"),
      gbk::Text(u8"练习时每按一个键都响一声。")};
  return arr;
}

const std::string& Help() {
  static const std::string str =
      gbk::Text(u8"↑↓ 选择　←→ 或空格 修改　1-4 选配色　Esc 返回");
  return str;
}

// The shadow goes down first, or it would cover the letters. Both passes use a rectangle of the
// same size, so the words wrap alike.
void DrawShadowed(CPainter& dc, const Rect& rc, const std::string& str, const CTextFont& font, Color c) {
  dc.DrawText(rc.Offset(kShadowOffset, kShadowOffset), str, font, kDtWordBreak | kDtNoPrefix, kShadow);
  dc.DrawText(rc, str, font, kDtWordBreak | kDtNoPrefix, c);
}

}  // namespace

CDisplayPage::CDisplayPage(int nCourse) : CContentPage(nCourse) {}

// The window goes here, while the switches, the button and the ring still exist: members are
// destroyed only after this body.
CDisplayPage::~CDisplayPage() {
  if (IsWindow()) DestroyWindow();
}

// Centres a block 500 high but starts it no higher than 20: a height of 600 gives 50, and 480
// gives 20 instead of -10.
int CDisplayPage::Top(int H) { return std::max(20, (H - 500) / 2); }

// Boxes 120 wide with 10 between them: box 0 runs from 210 to 330, box 1 from 340 to 460. The gap
// has to hold the frame PaintSchemes draws around the chosen one.
Rect CDisplayPage::SchemeRect(int n, int, int H) {
  const int t = Top(H);
  return {kControls + 130 * n, t + 52, kControls + 130 * n + 120, t + 92};
}

Rect CDisplayPage::SampleRect(int W, int H) {
  const int t = Top(H);
  // The right edge is 720, level with that of a fourth scheme box (210 + 3 * 130 + 120), or 40
  // short of the page's edge where that comes first.
  return {kControls, t + 102, std::min(W - 40, kControls + 510), t + 150};
}

// The aid's value is its row. PaintTexts uses the same 175 and row pitch for the labels, so the
// two have to change together.
Rect CDisplayPage::SwitchRect(Aid aid, int, int H) {
  const int y = Top(H) + 175 + kRowPitch * aid;
  return {kControls, y, kControls + 56, y + 30};
}

Rect CDisplayPage::BackRect(int, int H) {
  const int t = Top(H);
  return {kLeft, t + 430, kLeft + 160, t + 462};
}

std::string CDisplayPage::DisplayFile() const { return CDisplaySettings::FileNameFor(m_strUserFile); }

void CDisplayPage::SetUserFile(const std::string& strUserFile) {
  CContentPage::SetUserFile(strUserFile);
  m_settings = CDisplaySettings::ForUserFile(strUserFile);
}

// Without a user file there is nowhere to write, and a choice lasts only as long as m_settings
// does.
void CDisplayPage::Save() const {
  if (!m_strUserFile.empty()) m_settings.Save(DisplayFile());
}

bool CDisplayPage::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  const int W = rc.Width(), H = rc.Height();
  // In Aid order, since the loop below uses one index for the state, the switch and its rectangle.
  const std::array<bool, kAids> arrOn = {m_settings.m_bLineEndMarks, m_settings.m_bWrongKeyFlash,
                                         m_settings.m_bKeySound};
  for (int i = 0; i < kAids; ++i) {
    CToggleButton& sw = m_arrSwitches[static_cast<std::size_t>(i)];
    sw.Create(this, 150, SwitchRect(static_cast<Aid>(i), W, H));
    sw.SetImages(kSwitchOn, kSwitchOff);
    sw.SetState(arrOn[static_cast<std::size_t>(i)]);
    // The switches share one command, so it does not tell which of them changed; TakeSwitches
    // reads them all.
    sw.SetNotify(kSwitchChanged);
  }
  m_btnBack.Create(this, BackRect(W, H), kBackId, gbk::Text(u8"返回参数设置"), SongFont(16));
  BuildRing();
  // The keys come here, whatever was clicked last.
  SetFocus();
  return true;
}

// Lays the keyboard stops over the drawn controls, in page order: the schemes together as one
// stop, each switch, then the back button. It measures the client area, so the window has to
// exist, and it clears the ring first so that a second call would not double the stops.
void CDisplayPage::BuildRing() {
  const Rect rc = GetClientRect();
  const int W = rc.Width(), H = rc.Height();
  m_ring.Clear();
  const Rect rcSchemes = SchemeRect(0, W, H).Union(SchemeRect(CColorScheme::kCount - 1, W, H));
  m_ring.Add(rcSchemes, [this] { ChooseScheme((m_settings.m_nScheme + 1) % CColorScheme::kCount); },
             [this](int nStep) {
               // kCount is added because the remainder of a negative number is negative in C++:
               // with four schemes, a step of -1 from scheme 0 gives 3 rather than -1.
               ChooseScheme((m_settings.m_nScheme + nStep + CColorScheme::kCount) % CColorScheme::kCount);
             });
  for (int i = 0; i < kAids; ++i) {
    const Aid aid = static_cast<Aid>(i);
    // A press turns the switch over; a state other than 1 counts as off.
    m_ring.Add(SwitchRect(aid, W, H),
               [this, aid] { SetAid(aid, m_arrSwitches[static_cast<std::size_t>(aid)].GetState() != 1); });
  }
  m_ring.Add(BackRect(W, H), [this] { AskPane(commands::kShowSettings); });
}

// A number out of range, or the scheme already chosen, ends here without a save or a repaint.
void CDisplayPage::ChooseScheme(int nScheme) {
  if (nScheme < 0 || nScheme >= CColorScheme::kCount || nScheme == m_settings.m_nScheme) return;
  m_settings.m_nScheme = nScheme;
  Save();
  const Rect rc = GetClientRect();
  // The boxes are invalidated together because the old choice loses its frame as the new one gains
  // it. Growing each by 4 takes in that frame, which reaches 3 outside the box.
  for (int n = 0; n < CColorScheme::kCount; ++n) InvalidateRect(SchemeRect(n, rc.Width(), rc.Height()).Deflate(-4));
  InvalidateRect(SampleRect(rc.Width(), rc.Height()));
}

// The keyboard's way to a switch. The switch has to be set first, because TakeSwitches reads the
// settings back from the switches.
void CDisplayPage::SetAid(Aid aid, bool bOn) {
  m_arrSwitches[static_cast<std::size_t>(aid)].SetState(bOn);
  TakeSwitches();
}

void CDisplayPage::TakeSwitches() {
  const auto on = [this](Aid aid) { return m_arrSwitches[static_cast<std::size_t>(aid)].GetState() == 1; };
  // Starting from a copy carries the scheme over unchanged, so the comparison below differs only
  // if an aid does.
  CDisplaySettings next = m_settings;
  next.m_bLineEndMarks = on(kLineEnds);
  next.m_bWrongKeyFlash = on(kWrongKeyFlash);
  next.m_bKeySound = on(kKeySound);
  if (next == m_settings) return;
  // Has to be worked out before m_settings is overwritten. Of the aids, only the line-end mark
  // shows in the sample.
  const bool bSample = next.m_bLineEndMarks != m_settings.m_bLineEndMarks;
  m_settings = next;
  Save();
  if (bSample) InvalidateRect(SampleRect(GetClientRect().Width(), GetClientRect().Height()));
}

void CDisplayPage::OnCommand(int nCommand) {
  switch (nCommand) {
    case kSwitchChanged: TakeSwitches(); break;
    case kBackId: AskPane(commands::kShowSettings); break;
    default: CContentPage::OnCommand(nCommand); break;
  }
}

void CDisplayPage::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // Tested before the ring, so these two keys leave the page whichever stop has the focus.
  if (nVirtKey == kVkEscape || nVirtKey == kVkBack) {
    AskPane(commands::kShowSettings);
    return;
  }
  if (m_ring.OnKeyDown(*this, nVirtKey)) return;
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CDisplayPage::OnKeyUp(unsigned nVirtKey) {
  m_ring.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}

void CDisplayPage::OnChar(unsigned nChar) {
  // The digit '1' stands for scheme 0. The ring moves to the schemes even if that one was already
  // chosen, so the next keys act on them.
  if (nChar >= '1' && nChar < '1' + CColorScheme::kCount) {
    ChooseScheme(static_cast<int>(nChar - '1'));
    m_ring.SetFocus(*this, kSchemeStop);
    return;
  }
  CContentPage::OnChar(nChar);
}

void CDisplayPage::OnLButtonDown(unsigned nFlags, Point pt) {
  const Rect rc = GetClientRect();
  for (int n = 0; n < CColorScheme::kCount; ++n) {
    // The boxes do not overlap, so at most one holds the point and the loop needs no early end.
    if (SchemeRect(n, rc.Width(), rc.Height()).Contains(pt)) ChooseScheme(n);
  }
  // The push button took the focus with its click; the keys stay here.
  SetFocus();
  CContentPage::OnLButtonDown(nFlags, pt);
}

// --- drawing ---

void CDisplayPage::OnPaint(CPainter& dc) {
  const Rect rc = GetClientRect();
  dc.FillRect(rc, kBackground);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rc.Deflate(5), kEdgeSunkenInner);
  PaintTexts(dc, rc);
  PaintSchemes(dc, rc);
  PaintSample(dc, rc);
  // Painted last, so that nothing drawn above covers the ring's mark.
  m_ring.Paint(dc);
}

void CDisplayPage::PaintTexts(CPainter& dc, const Rect& rc) const {
  const int W = rc.Width(), H = rc.Height();
  const int t = Top(H);
  DrawShadowed(dc, {kLeft + 80, t - 10, W - 20, t + 30}, Title(), SongFont(32, 300), kLabelColor);
  // The tops of the rows, one for each entry of Labels() and in the same order; a label added
  // there needs a row here.
  const int arrRows[] = {t + 58, t + 175, t + 175 + kRowPitch, t + 175 + 2 * kRowPitch, t + 360};
  for (std::size_t i = 0; i < Labels().size(); ++i) {
    DrawShadowed(dc, {kLeft, arrRows[i], kControls, arrRows[i] + 34}, Labels()[i], LabelFont(), kLabelColor);
  }
  for (int i = 0; i < kAids; ++i) {
    const Rect rcSwitch = SwitchRect(static_cast<Aid>(i), W, H);
    // The text area is 52 high, room for a text that wraps, and ends 56 below the switch's top,
    // still inside the row pitch of 60.
    DrawShadowed(dc, {kTexts, rcSwitch.top + 4, W - 30, rcSwitch.bottom + 26}, AidTexts()[static_cast<std::size_t>(i)],
                 TextFont(), kValueColor);
  }
  // The scale is the start's: a screen laid out again would be another program.
  const std::string strScale = gbk::Text(u8"现在是 ") + displayscale::Text(GetPixelScale()) +
                               gbk::Text(u8" 倍。用启动参数 --scale 改变（1 到 4，如 1.5），") +
                               gbk::Text(u8"默认按屏幕的像素密度自动选择。");
  DrawShadowed(dc, {kControls, t + 364, W - 30, t + 420}, strScale, TextFont(), kValueColor);
  const Rect rcBack = BackRect(W, H);
  DrawShadowed(dc, {rcBack.right + 24, rcBack.top + 6, W - 30, rcBack.bottom + 20}, Help(), TextFont(), kValueColor);
}

void CDisplayPage::PaintSchemes(CPainter& dc, const Rect& rc) const {
  const CTextFont font = SongFont(20, 600);
  for (int n = 0; n < CColorScheme::kCount; ++n) {
    const CColorScheme& s = CColorScheme::Of(n);
    const Rect rcBox = SchemeRect(n, rc.Width(), rc.Height());
    const bool bChosen = n == m_settings.m_nScheme;
    // The chosen box stands in a white frame, which needs its colour alone to be seen.
    dc.FillRect(rcBox.Deflate(-3), bChosen ? kChosenFrame : kBackground);
    dc.FillRect(rcBox, kBoxFrame);
    dc.FillRect(rcBox.Deflate(1), s.m_clrPanel);
    const std::string strName = std::to_string(n + 1) + " " + CColorScheme::NameOf(n);
    dc.DrawText(rcBox.Deflate(2), strName, font, kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix,
                s.m_clrUntyped);
    if (bChosen) {
      const Rect rcUnder = {rcBox.left + 8, rcBox.bottom - 6, rcBox.right - 8, rcBox.bottom - 3};
      dc.FillRect(rcUnder, s.m_clrRight);
    }
  }
}

void CDisplayPage::PaintSample(CPainter& dc, const Rect& rc) const {
  // A typing line in the chosen colours and the course's own script: three
  // characters right, one wrong (and underlined), the rest still to type,
  // and the line's end.
  const CColorScheme& s = CColorScheme::Of(m_settings.m_nScheme);
  const Rect rcSample = SampleRect(rc.Width(), rc.Height());
  dc.FillRect(rcSample, kBoxFrame);
  dc.FillRect(rcSample.Deflate(1), s.m_clrPanel);
  const bool bWubi = GetCourse() != 1;  // the English course is 1
  const CTextFont font = bWubi ? SongFont(28, 0) : TimesFont(28, 0);
  CFontEngine& fonts = CFontEngine::Instance();
  static const std::string strEnglish = "Typing tutor";
  static const std::string strWubi = gbk::Text(u8"五笔字型打字练习");
  const std::string& strText = bWubi ? strWubi : strEnglish;
  int x = rcSample.left + 14;
  const int y = rcSample.top + (rcSample.Height() - fonts.LineHeight(font)) / 2;
  int nChar = 0;
  for (std::size_t i = 0; i < strText.size(); ++nChar) {
    // In GBK a byte from 0x81 up leads a two-byte character, and the pair has to be measured and
    // drawn as one. The Wubi text is thus 16 bytes but 8 characters, which is why i counts bytes
    // while nChar counts characters for the colours.
    const std::size_t nBytes = static_cast<unsigned char>(strText[i]) >= 0x81 ? 2 : 1;
    const std::string_view ch(&strText[i], nBytes);
    i += nBytes;
    const Color ink = nChar < 3 ? s.m_clrRight : nChar == 3 ? s.m_clrWrong : s.m_clrUntyped;
    const int w = fonts.TextWidth(font, ch);
    dc.TextOut(x, y, ch, font, ink);
    if (nChar == 3) dc.FillRect(CColorScheme::WrongMarkRect(x, y, w, font), s.m_clrWrong);
    x += w;
  }
  if (m_settings.m_bLineEndMarks) {
    // After the loop x stands just past the last character, so the mark follows the text directly.
    // The 0 ends the string.
    static constexpr char32_t kMark[] = {CColorScheme::kLineEndMark, 0};
    dc.TextOutUnicode(x, y, kMark, font, s.m_clrLineEnd);
  }
}
