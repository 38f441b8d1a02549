/*
 * Shows one lesson at a time beside the list and stores the choice in the user record. Clicks
 * arrive as posted commands and arrow keys through MoveSelection; both end in SelectLesson, which
 * saves, erases the old texts and draws the new ones directly, without a full repaint. Starting a
 * lesson saves once more and posts kOpenLessonMenu to the parent. m_nLesson counts from 1, but
 * m_nShown and the index given to DrawLesson count from 0. CreatePage marks the list from
 * m_nLesson, so the stored lesson has to be loaded before it.
 */
#include "CLessonPane.h"

#include <algorithm>

#include "PageDrawing.h"
#include "content/WubiLessonTexts.h"
#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "resources/CResourceRegistry.h"
#include "shell/Commands.h"

namespace {

constexpr Color kTitleColor = Rgb(0xC8, 0xFA, 0x64);
constexpr Color kDescriptionColor = Rgb(0xFA, 0xC8, 0x82);
constexpr Color kShadowColor = Rgb(0x32, 0x1E, 0x3C);
constexpr int kTitleHeight = 28;
constexpr int kShadowOffset = 4;

CTextFont PageFont(int nHeight) { return SongFont(nHeight, 600); }

std::string EntryText(bool bEnglish, int nLesson) {
  static const std::string strEnglish = gbk::Text(u8"指法练习");
  static const std::string strWubi = gbk::Text(u8"五笔练习");
  return (bEnglish ? strEnglish : strWubi) + std::to_string(nLesson) + ":";
}

}  // namespace

CLessonPane::CLessonPane(int nCourse) : CContentPage(nCourse), m_pList(std::make_unique<CLessonList>()) {
  for (int n = 1; n <= kLessons; ++n) m_pList->AddString(EntryText(IsEnglish(), n));
}

int CLessonPane::DescriptionHeight() {
  return CDesktop::Exists() && CDesktop::Get().ScreenWidth() >= 1000 ? 24 : 18;
}

// The left margin of 150 clears the list, which ends at 125. A client area of 800 by 560 gives
// {150, 70, 715, 550}, so lines are wrapped to 565 pixels.
Rect CLessonPane::DescriptionBox(const Rect& rcClient) { return {150, 70, rcClient.right - 85, rcClient.bottom - 10}; }

std::string CLessonPane::DescriptionLines(std::string_view gbk, const Rect& rcClient, int nFontHeight) {
  return pagedraw::WrapToBox(gbk, DescriptionBox(rcClient).Width(), PageFont(nFontHeight));
}

void CLessonPane::SetUserFile(const std::string& strUserFile) {
  CContentPage::SetUserFile(strUserFile);
  m_record.Load(m_strUserFile);
  m_nLesson = m_record.m_nLesson;
  m_bMenuSound = m_record.m_bMenuSound;
  // 21 is stored once the last lesson is done; a damaged record may hold
  // anything, and shows the nearest lesson.
  const int nCount = m_pList ? m_pList->GetCount() : kLessons;
  m_nLesson = std::clamp(m_nLesson, 1, nCount);
}

bool CLessonPane::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  m_pParent = pParent;
  m_nDescriptionHeight = DescriptionHeight();
  m_rcClient = {0, 0, rc.Width(), rc.Height()};
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  const int W = rc.Width();
  const int H = rc.Height();
  m_btnStart.SetBitmaps(kStartBitmap, kStartPressedBitmap, 0);
  m_btnStart.Create(this, kStartId, {W - 80, H - 80, W - 10, H - 10});
  if (m_pList) {
    m_pList->Create(this, kListId, kListRect, kListBitmap);
    m_pList->SetCurSel(m_nLesson);
  }
  {
    CPainter dc = GetPainter();
    DrawLesson(dc, m_nLesson - 1);
  }
  // Has to match what was just drawn, because SelectLesson draws nothing when the selection equals
  // m_nShown.
  m_nShown = m_nLesson - 1;
  m_nDescriptionHeight = DescriptionHeight();
  return true;
}

// The list is a child of the page and goes first. With the pointer null, SaveSelection,
// SelectLesson and MoveSelection return without doing anything.
void CLessonPane::DestroyWindow() {
  if (m_pList) {
    m_pList->DestroyWindow();
    m_pList.reset();
  }
  CContentPage::DestroyWindow();
}

void CLessonPane::OnPaint(CPainter& dc) {
  m_rcClient = GetClientRect();
  m_nDescriptionHeight = DescriptionHeight();
  pagedraw::PaintPageFrame(dc, m_rcClient);
  if (IsEnglish()) {
    pagedraw::DrawShadowed(dc, {150, 100, m_rcClient.right - 20, m_rcClient.bottom - 20},
                           resources::LoadString(kEnglishDescription), PageFont(m_nDescriptionHeight),
                           kDescriptionColor, kShadowColor, kShadowOffset);
  }
  DrawLesson(dc, m_nLesson - 1);
}

void CLessonPane::DrawLesson(CPainter& dc, int i) {
  // Sounds with each drawing of a lesson, repaints through OnPaint included.
  if (m_bMenuSound == 1) resources::PlayWave(kTitleSound);
  const int R = m_rcClient.right;
  if (IsEnglish()) {
    // The title strings follow one another: lesson 3 has i = 2 and takes string 218. The English
    // description is the same for each lesson, so OnPaint draws it and only the title changes
    // here.
    pagedraw::DrawShadowed(dc, {20, 13, 560, 70}, resources::LoadString(kEnglishFirstTitle + i),
                           PageFont(kTitleHeight), kTitleColor, kShadowColor, kShadowOffset);
    return;
  }
  pagedraw::DrawShadowed(dc, {20, 13, R - 40, 70}, wubitexts::WubiLessonTitle(i), PageFont(kTitleHeight),
                         kTitleColor, kShadowColor, kShadowOffset);
  pagedraw::DrawShadowed(dc, DescriptionBox(m_rcClient),
                         DescriptionLines(wubitexts::WubiLessonDescription(i), m_rcClient, m_nDescriptionHeight),
                         PageFont(m_nDescriptionHeight), kDescriptionColor, kShadowColor, kShadowOffset, kDtNoPrefix);
}

void CLessonPane::EraseLesson(CPainter& dc, int /*i: every lesson covers the same rectangles*/) {
  const int R = m_rcClient.right;
  const int B = m_rcClient.bottom;
  dc.FillRect({20, 13, R - 40, 60}, pagedraw::kPageBackground);
  // Reaches 5 pixels further right than DescriptionBox, which covers the shadow's offset of 4. The
  // English description stays, being common to the lessons.
  if (!IsEnglish()) dc.FillRect({150, 70, R - 80, B - 10}, pagedraw::kPageBackground);
}

void CLessonPane::OnCommand(int nCommand) {
  switch (nCommand) {
    case kListId: SelectLesson(); break;
    // A double-click needs no selecting here: its first press has already moved the list's
    // selection.
    case commands::kLessonDoubleClicked:
    case kStartId: StartLesson(); break;
    default: CContentPage::OnCommand(nCommand); break;
  }
}

void CLessonPane::SaveSelection() {
  if (!m_pList) return;
  m_record.m_nLesson = m_pList->GetCurSel() + 1;
  m_record.Save(m_strUserFile);
}

void CLessonPane::SelectLesson() {
  if (!m_pList) return;
  const int nSel = m_pList->GetCurSel();
  // Saved on every click, also on the lesson already shown.
  SaveSelection();
  if (nSel == m_nShown) return;
  CPainter dc = GetPainter();
  EraseLesson(dc, m_nShown);
  DrawLesson(dc, nSel);
  m_nLesson = nSel + 1;
  m_nShown = nSel;
}

void CLessonPane::StartLesson() {
  // The exercise menu resumes at the stored exercise, whichever lesson this is.
  SaveSelection();
  // The exercise menu takes its lesson from the user record, so the save has to come before this
  // command.
  if (m_pParent != nullptr) m_pParent->PostCommand(commands::kOpenLessonMenu);
}

void CLessonPane::OnKeyDown(unsigned nVirtKey, unsigned /*nRepeat*/) {
  switch (nVirtKey) {
    case kVkUp: MoveSelection(-1); break;
    case kVkDown: MoveSelection(1); break;
    // Started at its character (or its release, when none comes): started
    // at once, the exercise menu would open before the character arrives
    // and take it for the first key typed.
    case kVkReturn: m_bEnterDown = true; break;
    default: break;
  }
}

void CLessonPane::OnChar(unsigned nChar) {
  if (nChar == '\r') StartOnEnter();
}

void CLessonPane::StartOnEnter() {
  // One press of Enter brings both a character and a release; clearing the flag lets the first of
  // them start the lesson and makes the second do nothing. A release whose key went down on
  // another page is ignored too.
  if (!m_bEnterDown) return;
  m_bEnterDown = false;
  StartLesson();
}

void CLessonPane::MoveSelection(int nStep) {
  if (!m_pList) return;
  // Counted from 0: Down on the twentieth lesson gives 20, which equals GetCount, and the
  // selection stays.
  const int nSel = m_pList->GetCurSel() + nStep;
  if (nSel < 0 || nSel >= m_pList->GetCount()) return;
  // SetCurSel wants the number from 1 and posts nothing, so the work of a click follows as a
  // direct call.
  m_pList->SetCurSel(nSel + 1);
  SelectLesson();
}

void CLessonPane::OnKeyUp(unsigned nVirtKey) {
  if (nVirtKey == kVkReturn) StartOnEnter();
}
