/*
 * Paints the analysis page from a copy of the learner's figures. Paint draws the frame, asks
 * CAnalysisLayout for the rectangles, and passes each one to the method for that part; the course
 * decides which parts appear. The setters keep the heat map in step with data and colours, so
 * painting changes nothing in the scene. WorstKeyAt and MistakeAt hold the positions inside the
 * two lists, and the painting methods take their coordinates from them. The code tables are
 * optional, and a cell stays blank where its table is absent.
 */
#include "CAnalysisScene.h"

#include <algorithm>

#include "AnalysisStyle.h"
#include "AnalysisText.h"
#include "CAnalysisLayout.h"
#include "CBarPanel.h"
#include "CProgressChart.h"
#include "engines/CChaifenTable.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CWubiDictionary.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"

namespace {

using namespace analysisstyle;

constexpr int kHeadingHeight = 24;
constexpr int kListLine = 24;
constexpr int kBookLine = 20;
// A character's two lines in the mistake book: the figures, then the 拆分.
constexpr int kBookSplitLine = 15;
// 20 + 15 = 35 pixels from one character to the next.
constexpr int kBookEntry = kBookLine + kBookSplitLine;
// A row's wrong and right counts stay this near its character on a wide
// page, where the book's right edge is far away.
constexpr int kBookWidest = 400;
constexpr std::size_t kWorstKeys = 5;
constexpr int kSwatch = 12;

// Finger names in the order of the finger classes, left little to right little.
const char8_t* const kFingerNames[CAnalysisData::kFingers] = {u8"左小", u8"左无", u8"左中", u8"左食", u8"左拇",
                                                           u8"右拇", u8"右食", u8"右中", u8"右无", u8"右小"};

int TextWidth(const CTextFont& font, const std::string& str) { return CFontEngine::Instance().TextWidth(font, str); }

// The grey swatch's words: "不足20次".
std::string TooFewLegend() {
  // Built from the constant itself, so the legend follows when the threshold changes.
  return gbk::Text(u8"不足") + std::to_string(CKeyStat::kPressesToJudge) + gbk::Text(u8"次");
}

}  // namespace

// The tables are kept as plain pointers, so they must live as long as the scene uses them. Either
// may be null: ExpectedCode then returns an empty string, and the book shows no pinyin or full
// code.
CAnalysisScene::CAnalysisScene(int nCourse, const CWubiCodeTable* pCodes, const CWubiDictionary* pDictionary)
    : m_nCourse(nCourse), m_pCodes(pCodes), m_pDictionary(pDictionary) {}

// The heat map is built from the key figures and the scheme together, so both setters rebuild it.
// They may be called in either order.
void CAnalysisScene::SetScheme(const CColorScheme& scheme) {
  m_scheme = scheme;
  m_heatMap.Build(m_data.Keys(), m_scheme);
}

void CAnalysisScene::SetData(const CAnalysisData& data) {
  m_data = data;
  m_heatMap.Build(m_data.Keys(), m_scheme);
}

// A GBK Chinese character is exactly two bytes, and these are the lookup's two arguments. Any
// other length, a missing table or an unknown character gives an empty string.
std::string CAnalysisScene::ExpectedCode(const std::string& strChar) const {
  if (m_pCodes == nullptr || strChar.size() != 2) return {};
  const auto code = m_pCodes->LookupCode(static_cast<unsigned char>(strChar[0]), static_cast<unsigned char>(strChar[1]));
  return code ? std::string(*code) : std::string();
}

// The text position of entry n, counted from 0; the swatch stands to its left. Entry 2 starts 24 +
// 4 + 2 * 24 = 76 pixels below the top of the list.
Point CAnalysisScene::WorstKeyAt(const Rect& rcList, int n) {
  return {rcList.left + kSwatch + 6, rcList.top + kHeadingHeight + 4 + n * kListLine};
}

// The top-left of a cell; a negative nRow means the column headings. The headings stand 24 pixels
// below the top of the book, row 0 at 24 + 20 = 44 and row 1 at 44 + 35 = 79.
Point CAnalysisScene::MistakeAt(const Rect& rcBook, int nRow, BookColumn column) {
  const int y = rcBook.top + kHeadingHeight + (nRow < 0 ? 0 : kBookLine + nRow * kBookEntry);
  switch (column) {
    // The second line of the entry starts 18 pixels under the first, level with the pinyin column
    // so that the larger character stands clear at the left.
    case BookColumn::kSplit: return {rcBook.left + 26, y + kBookLine - 2};
    case BookColumn::kChar: return {rcBook.left, nRow < 0 ? y : y - 2};
    case BookColumn::kPinyin: return {rcBook.left + 26, y};
    case BookColumn::kCode: return {rcBook.left + 78, y};
    // In a book 300 wide this column starts at left + 244; from 400 upwards it stays at left +
    // 344.
    case BookColumn::kWrong: return {std::min(rcBook.right, rcBook.left + kBookWidest) - 56, y};
    case BookColumn::kRight: return {std::min(rcBook.right, rcBook.left + kBookWidest) - 24, y};
  }
  return {rcBook.left, y};
}

void CAnalysisScene::Paint(CPainter& dc, const Rect& rcClient) const {
  dc.FillRect(rcClient, kBackground);
  dc.DrawEdge(rcClient, kEdgeRaisedOuter);
  dc.DrawEdge(rcClient.Deflate(5), kEdgeSunkenInner);
  // Only the width and height go in, so the rectangles count from (0, 0) and rcClient is expected
  // to start there. An empty corner line gives its height to the charts.
  const CAnalysisLayout layout(rcClient.Width(), rcClient.Height(), IsEnglish(), !m_strCornerLine.empty());
  PaintTitle(dc, layout.m_ptTitle);
  PaintCornerLine(dc, layout.m_rcCorner);
  // Title and corner line are already drawn and stay visible above and below the message.
  if (!m_data.HasHistory()) {
    PaintMessage(dc, layout.m_rcMessage);
    return;
  }
  m_heatMap.Paint(dc, layout.m_ptHeatMap);
  PaintLegend(dc, layout.m_ptLegend);
  // An English character is a key; a Wubi drill types keys, not characters.
  const std::string strUnit = gbk::Text(IsEnglish() ? u8"个/分" : u8"字/分");
  // History() leaves out the exercises left early, so their number is passed beside it.
  CProgressChart(strUnit, !IsEnglish(), m_scheme).Paint(dc, layout.m_rcProgress, m_data.History(), m_data.LeftEarly());
  PaintMinutes(dc, layout.m_rcMinutes);
  if (IsEnglish()) {
    PaintWorstKeys(dc, layout.m_rcKeyList);
    PaintFingers(dc, layout.m_rcFingers);
  } else {
    PaintMistakes(dc, layout.m_rcMistakes);
    PaintReview(dc, layout.m_rcReviewLine);
  }
}

void CAnalysisScene::PaintReview(CPainter& dc, const Rect& rc) const {
  // The list above keeps every character ever mistyped; the review counts
  // only those still in its boxes, so the line names them apart.
  if (m_nReviewInBook == 0) {
    dc.TextOut(rc.left, rc.top, gbk::Text(u8"现在没有要复习的字。"), TextFont(), kHeading);
    return;
  }
  const std::string strDue = gbk::Text(u8"今天要复习 ") + std::to_string(m_nReviewDue) + gbk::Text(u8" 个字，");
  const std::string strBook = gbk::Text(u8"还在复习中的字共 ") + std::to_string(m_nReviewInBook) + gbk::Text(u8" 个。");
  // The narrow column of a small page takes the sentence in two lines.
  if (TextWidth(TextFont(), strDue + strBook) <= rc.Width()) {
    dc.TextOut(rc.left, rc.top, strDue + strBook, TextFont(), kHeading);
    return;
  }
  dc.TextOut(rc.left, rc.top, strDue, TextFont(), kHeading);
  dc.TextOut(rc.left, rc.top + CFontEngine::Instance().LineHeight(TextFont()), strBook, TextFont(), kHeading);
}

void CAnalysisScene::PaintCornerLine(CPainter& dc, const Rect& rc) const {
  if (m_strCornerLine.empty()) return;
  // Right-aligned, and from the left edge when the page is too narrow for it.
  const int nWidth = TextWidth(SmallFont(), m_strCornerLine);
  // Without the max, a line wider than rc would start left of the margin.
  dc.TextOut(std::max(rc.left, rc.right - nWidth), rc.top, m_strCornerLine, SmallFont(), kTooFew);
}

void CAnalysisScene::PaintTitle(CPainter& dc, Point pt) const {
  const std::string strTitle = gbk::Text(IsEnglish() ? u8"英文指法 学习分析" : u8"五笔字型 学习分析");
  dc.TextOut(pt.x, pt.y, strTitle, TitleFont(), kHeading);
  // With no history the message takes the page's place, so no count is shown. The count covers the
  // charted exercises: if all the recent ones were left early, it reads 0.
  if (!m_data.HasHistory()) return;
  const std::string strCount =
      gbk::Text(u8"最近 ") + std::to_string(m_data.History().size()) + gbk::Text(u8" 次练习");
  dc.TextOut(pt.x + TextWidth(TitleFont(), strTitle) + 20, pt.y + 2, strCount, TextFont(), kText);
}

void CAnalysisScene::PaintLegend(CPainter& dc, Point pt) const {
  // Five steps from no errors to the rate at which a key is fully red.
  const std::string strFew = gbk::Text(u8"错得少");
  const std::string strMany = gbk::Text(u8"多");
  dc.TextOut(pt.x, pt.y, strFew, SmallFont(), kText);
  int x = pt.x + TextWidth(SmallFont(), strFew) + 4;
  for (int n = 0; n < 5; ++n) {
    // The rates run 0, a quarter, a half, three quarters and the whole of kRedRate, through the
    // same HeatColour as the lists, so legend and swatches agree under any scheme.
    dc.FillRect({x, pt.y, x + kSwatch, pt.y + kSwatch}, CKeyHeatMap::HeatColour(CKeyHeatMap::kRedRate * n / 4, m_scheme));
    x += kSwatch + 2;
  }
  dc.TextOut(x + 2, pt.y, strMany, SmallFont(), kText);
  // x moves on by measured text widths, so the grey swatch follows the words whatever their width
  // in the font.
  x += 2 + TextWidth(SmallFont(), strMany) + 10;
  dc.FillRect({x, pt.y, x + kSwatch, pt.y + kSwatch}, m_scheme.m_clrTooFew);
  dc.TextOut(x + kSwatch + 4, pt.y, TooFewLegend(), SmallFont(), kText);
}

void CAnalysisScene::PaintMessage(CPainter& dc, const Rect& rc) const {
  std::string str;
  // Asked first: when no history is kept, the invitation to finish an exercise would promise
  // figures that cannot appear.
  if (!m_data.IsKept()) {
    str = gbk::Text(u8"学习记录现在无法读取，练习照常进行，只是不记下按键统计和练习历史。");
  } else if (IsEnglish()) {
    str = gbk::Text(u8"这里还没有练习记录。完成一次练习以后，这里会显示键盘上每个键的错误率、"
                    u8"最常打错的键和每个手指的错误率，以及速度和准确率的变化。");
  } else {
    str = gbk::Text(u8"这里还没有练习记录。完成一次五笔练习以后，这里会显示各字母键的错误率、"
                    u8"常打错的字（错字本，附拼音和编码），以及速度和准确率的变化。");
  }
  dc.DrawText(rc, str, TextFont(), kDtWordBreak | kDtNoPrefix, kText);
}

void CAnalysisScene::PaintWorstKeys(CPainter& dc, const Rect& rc) const {
  dc.TextOut(rc.left, rc.top, gbk::Text(u8"最常打错的键"), HeadingFont(), kHeading);
  const std::vector<CKeyStat> arrWorst = m_data.WorstKeys(kWorstKeys);
  if (arrWorst.empty()) {
    // Level with the first entry, but from the left edge, as there is no swatch to clear.
    const Point pt = WorstKeyAt(rc, 0);
    dc.TextOut(rc.left, pt.y, gbk::Text(u8"还没有打错过键。"), TextFont(), kText);
    return;
  }
  for (std::size_t n = 0; n < arrWorst.size(); ++n) {
    const CKeyStat& stat = arrWorst[n];
    const Point pt = WorstKeyAt(rc, static_cast<int>(n));
    // A key pressed too few times is grey: its rate says little yet.
    const Color swatch = stat.IsJudged() ? CKeyHeatMap::HeatColour(stat.ErrorRate(), m_scheme) : m_scheme.m_clrTooFew;
    dc.FillRect({rc.left, pt.y + 1, rc.left + kSwatch, pt.y + 1 + kSwatch}, swatch);
    // Enter and Space have long names: their lines may need the smaller
    // font, and in the narrow column of a small page leave out the time.
    std::string strLine = analysistext::WorstKeyLine(stat);
    const bool bFits = TextWidth(TextFont(), strLine) <= rc.right - pt.x;
    // Three steps: the full line in the text font, the full line in the small font, then the small
    // font without the time. The last is drawn without measuring again.
    if (!bFits && TextWidth(SmallFont(), strLine) > rc.right - pt.x) strLine = analysistext::WorstKeyLine(stat, false);
    // The small font goes one pixel lower, to sit level with the swatch.
    dc.TextOut(pt.x, bFits ? pt.y : pt.y + 1, strLine, bFits ? TextFont() : SmallFont(),
               stat.IsJudged() ? kText : m_scheme.m_clrTooFew);
  }
}

void CAnalysisScene::PaintMistakes(CPainter& dc, const Rect& rc) const {
  using Column = BookColumn;
  dc.TextOut(rc.left, rc.top, gbk::Text(u8"错字本"), HeadingFont(), kHeading);
  const CTextFont font = SmallFont();
  // Headings and rows are both placed through MistakeAt, so a column moved there moves as a whole.
  auto Cell = [&](int nRow, Column column, const std::string& str, const CTextFont& f, Color c) {
    const Point pt = MistakeAt(rc, nRow, column);
    dc.TextOut(pt.x, pt.y, str, f, c);
  };
  Cell(-1, Column::kChar, gbk::Text(u8"字"), font, kHeading);
  Cell(-1, Column::kPinyin, gbk::Text(u8"拼音"), font, kHeading);
  Cell(-1, Column::kCode, gbk::Text(u8"编码"), font, kHeading);
  Cell(-1, Column::kWrong, gbk::Text(u8"错"), font, kHeading);
  Cell(-1, Column::kRight, gbk::Text(u8"对"), font, kHeading);
  if (m_data.Mistakes().empty()) {
    dc.TextOut(rc.left, MistakeAt(rc, 0, Column::kPinyin).y, gbk::Text(u8"还没有打错过字。"), TextFont(), kText);
    return;
  }
  int nRow = 0;
  for (const CCharStat& stat : m_data.Mistakes()) {
    // An entry is drawn only if its second line fits as well. The first needs 44 + 18 + 15 = 77
    // pixels and each further one 35, so a book 112 high holds two characters and one 111 high
    // holds one.
    if (MistakeAt(rc, nRow, Column::kSplit).y + kBookSplitLine > rc.bottom) break;
    const std::string strPinyin = m_pDictionary ? m_pDictionary->GetPinyin(stat.m_strChar) : std::string();
    const std::string strFull = m_pDictionary ? m_pDictionary->GetFullCode(stat.m_strChar) : std::string();
    Cell(nRow, Column::kChar, stat.m_strChar, TextFont(), kText);
    Cell(nRow, Column::kPinyin, strPinyin, font, kText);
    Cell(nRow, Column::kCode, analysistext::CodeCell(ExpectedCode(stat.m_strChar), strFull), font, kText);
    Cell(nRow, Column::kWrong, std::to_string(stat.m_nErrors), font, kText);
    Cell(nRow, Column::kRight, std::to_string(stat.Rights()), font, kText);
    // An entry without a code counts as no entry. SplitLine then gets an empty spelling and shows
    // just the codes typed instead, or nothing.
    const ChaifenEntry* pEntry = m_pChaifen != nullptr ? m_pChaifen->Find(stat.m_strChar) : nullptr;
    const std::string strSplit = analysistext::SplitLine(
        pEntry != nullptr && !pEntry->m_strCode.empty() ? CChaifenTable::Spelling(*pEntry) : std::string(),
        stat.m_arrTypedInstead);
    const Point pt = MistakeAt(rc, nRow, Column::kSplit);
    // The line may run to the real right edge of the book, beyond the 400 pixels that hold the
    // counts, since spelling and typed codes together can be long.
    dc.DrawText({pt.x, pt.y, rc.right, pt.y + kBookSplitLine}, strSplit, font, kDtLeft | kDtSingleLine | kDtNoPrefix,
                kHeading);
    ++nRow;
  }
}

void CAnalysisScene::PaintFingers(CPainter& dc, const Rect& rc) const {
  std::vector<CBarPanel::Bar> arrBars;
  for (int n = 0; n < CAnalysisData::kFingers; ++n) {
    const CAnalysisData::FingerStat& stat = m_data.Fingers()[static_cast<std::size_t>(n)];
    const double dRate = stat.ErrorRate();
    // A finger never pressed has a rate of 0 as well; its texts stay empty so that it does not
    // read as a faultless "0%". One pressed too seldom shows its figures, but in grey.
    const bool bTyped = stat.m_nPresses > 0;
    const std::string strValue = bTyped ? analysistext::Percent(dRate) : std::string();
    const Color colour = stat.IsJudged() ? CKeyHeatMap::HeatColour(dRate, m_scheme) : m_scheme.m_clrTooFew;
    // The bar takes the unrounded percentage while its text is rounded: 3 errors in 24 presses
    // give a bar of 12.5 labelled "13%".
    arrBars.push_back({gbk::Text(kFingerNames[n]), dRate * 100, strValue, colour,
                       bTyped ? analysistext::Presses(stat.m_nPresses) : std::string()});
  }
  CBarPanel(gbk::Text(u8"各手指的错误率"), "%", 10).Paint(dc, rc, arrBars);
}

void CAnalysisScene::PaintMinutes(CPainter& dc, const Rect& rc) const {
  std::vector<CBarPanel::Bar> arrBars;
  const std::vector<CDayMinutes>& arrDays = m_data.Days();
  // With 14 days the dates stand under indices 13, 9, 5 and 1. The unsigned subtraction cannot
  // wrap, because i stays below size(); with no days the loop does not run.
  for (std::size_t i = 0; i < arrDays.size(); ++i) {
    // Dates under every fourth day, counted back from today so today is named.
    const bool bLabel = (arrDays.size() - 1 - i) % 4 == 0;
    // Days without a date still get their bar, with an empty label, so the spacing stays one bar a
    // day.
    arrBars.push_back({bLabel ? analysistext::MonthDay(arrDays[i].m_nDay) : std::string(), double(arrDays[i].m_nMinutes),
                       std::string(), m_scheme.m_clrMinutes, std::string()});
  }
  CBarPanel(gbk::Text(u8"每天练习的分钟数"), "", 5).Paint(dc, rc, arrBars);
}
