/*
 * The page reads the learner's record and draws it as a fixed-size table centred in the client
 * area, with one button for the analysis. SetUserFile fills the record, CreatePage makes the
 * button and enters it in the focus ring, and OnPaint draws from the record without reading the
 * file again. Keys go to the ring first, and the button's command is passed on to the pane. Table
 * and button take their places from TableOrigin, so they move together.
 */
#include "CResultsView.h"

#include <algorithm>
#include <cstdio>

#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

namespace {

constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr Color kTextColor = Rgb(0xE6, 0xC8, 0xFE);

// The runs of spaces put each exercise's name over its own columns.
const std::string& TitleLine(bool bEnglish) {
  static const std::string strEnglish = gbk::Text(
      u8"  手法练习一 手法练习二    句子练习                 技巧练习           游戏");
  static const std::string strWubi = gbk::Text(
      u8"  记忆简码一 简码练习二    五笔简码练习             五笔练习           测试练习");
  return bEnglish ? strEnglish : strWubi;
}

const std::string& HeadingLine() {
  static const std::string str = gbk::Text(
      u8"     (次)   (次)     速度   准确率  Backspace 速度  准确率 Backspace  分数  难度");
  return str;
}

const std::string& UnitsLine() {
  static const std::string str = gbk::Text(
      u8"                 (个/分)   (%)     (个)   (个/分)   (%)    (个)");
  return str;
}

const std::string& AnalysisLabel() {
  static const std::string str = gbk::Text(u8"学习分析");
  return str;
}

std::string RowLabel(int nLesson) {
  static const std::string strLesson = gbk::Text(u8"课程");
  return strLesson + std::to_string(nLesson) + ":";
}

std::string FormatValue(std::int32_t n) {
  char sz[16];
  std::snprintf(sz, sizeof sz, "%d", static_cast<int>(n));
  return sz;
}

}  // namespace

void CResultsView::SetUserFile(const std::string& strUserFile) {
  // The base call comes first because the load below reads the member m_strUserFile, not the
  // argument.
  CContentPage::SetUserFile(strUserFile);
  m_record.Load(m_strUserFile);
}

bool CResultsView::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  // The page's own window must exist before the button can be created as its child.
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  m_btnAnalysis.Create(this, AnalysisButtonRect(rc.Width(), rc.Height()), kAnalysisButtonId, AnalysisLabel(),
                       SongFont(12));
  m_ring.AddWindow(m_btnAnalysis, [this] { m_btnAnalysis.Click(); });
  SetFocus();
  return true;
}

void CResultsView::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (m_ring.OnKeyDown(*this, nVirtKey)) return;
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CResultsView::OnKeyUp(unsigned nVirtKey) {
  // Unlike a key press, a release goes to both the ring and the base class, whatever the ring does
  // with it.
  m_ring.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}

Point CResultsView::TableOrigin(int nWidth, int nHeight) {
  // A client of 800 x 600 gives (50, 30); one of 640 x 480 gives (30, -30), cutting the table off
  // at top and bottom.
  return {(nWidth - kTableWidth) / 2, (nHeight - kTableHeight) / 2};
}

// The button keeps at least 7 pixels below it. At a height of 500 the table starts at -20, so the
// button would be at 483 but is held at 471 and ends at 493. From a height of 524 on, the place
// below the table decides.
Rect CResultsView::AnalysisButtonRect(int nWidth, int nHeight) {
  constexpr int kButtonWidth = 90;
  constexpr int kButtonHeight = 22;
  const Point o = TableOrigin(nWidth, nHeight);
  // Below the units line; on 800 x 600 that leaves it just inside the edge.
  const int nTop = std::min(o.y + 503, nHeight - 7 - kButtonHeight);
  const int nLeft = o.x + 590;
  return {nLeft, nTop, nLeft + kButtonWidth, nTop + kButtonHeight};
}

void CResultsView::OnCommand(int nCommand) {
  if (nCommand == kAnalysisButtonId) {
    AskPane(commands::kShowAnalysis);
    return;
  }
  CContentPage::OnCommand(nCommand);
}

void CResultsView::OnPaint(CPainter& dc) {
  const Rect rc = GetClientRect();
  dc.FillRect(rc, kBackground);
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge(rc.Deflate(5), kEdgeSunkenInner);

  // The ring is painted after the background, which would otherwise cover its frame.
  m_ring.Paint(dc);
  const CTextFont font = SongFont(16, 300);
  const Point o = TableOrigin(rc.Width(), rc.Height());
  dc.TextOut(o.x + 40, o.y + 30, TitleLine(m_nCourse != 0), font, kTextColor);
  dc.TextOut(o.x + 32, o.y + 55, HeadingLine(), font, kTextColor);
  dc.TextOut(o.x + 52, o.y + 485, UnitsLine(), font, kTextColor);
  for (int r = 0; r < kLessons; ++r) {
    const int y = o.y + 80 + 20 * r;
    dc.TextOut(o.x + 20, y, RowLabel(r + 1), font, kTextColor);
    for (int c = 0; c < kColumns; ++c) {
      // The record holds the lessons one after another, ten values each. Lesson 3's third value
      // has r = 2 and c = 2, so it is index 22, drawn 210 pixels right of and 120 below the
      // origin.
      dc.TextOut(o.x + 80 + 65 * c, y, FormatValue(m_record.m_nResult[kColumns * r + c]), font, kTextColor);
    }
  }
}
