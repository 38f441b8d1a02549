#pragma once
// Everything the analysis page draws, apart from its buttons: the frame and
// title, the heat map, the worst keys or the mistake book, the finger bars,
// the progress chart and the minutes per day, or the sentence that stands
// in for them while there is no history. Paints into any painter, so it is
// measured and checked without a window.
#include <string>

#include "CAnalysisData.h"
#include "CKeyHeatMap.h"
#include "platform/gfx/CPainter.h"

class CChaifenTable;
class CWubiCodeTable;
class CWubiDictionary;

class CAnalysisScene {
 public:
  // nCourse: 1 English, 0 Wubi. The code table and the dictionary serve the
  // mistake book; either may be null (its columns then stay empty).
  CAnalysisScene(int nCourse, const CWubiCodeTable* pCodes, const CWubiDictionary* pDictionary);

  // The learner's colours for the heat map and the charts.
  void SetScheme(const CColorScheme& scheme);
  // The 拆分 the mistake book shows under each character (not owned; null: none).
  void SetChaifenTable(const CChaifenTable* pTable) { m_pChaifen = pTable; }
  // Takes the figures to show and tints the heat map after them.
  void SetData(const CAnalysisData& data);
  const CAnalysisData& GetData() const { return m_data; }
  // Wubi: how many characters of the mistake book are due today, and how
  // many it holds, for the line under the book.
  void SetReview(int nDue, int nInBook) {
    m_nReviewDue = nDue;
    m_nReviewInBook = nInBook;
  }
  int GetReviewDue() const { return m_nReviewDue; }
  void Paint(CPainter& dc, const Rect& rcClient) const;

  // The mistake book's expected code of a character ("" if unknown).
  std::string ExpectedCode(const std::string& strChar) const;

  // Where the text of the nth worst key starts in the key list rcList.
  static Point WorstKeyAt(const Rect& rcList, int n);
  // Where a cell of the mistake book starts: nRow -1 is the column
  // headings; columns: character, pinyin, code, wrong, right, and under
  // the pinyin the second line, its 拆分 and the codes typed instead. The
  // character is drawn in the larger font, two pixels higher.
  enum class BookColumn { kChar, kPinyin, kCode, kWrong, kRight, kSplit };
  static Point MistakeAt(const Rect& rcBook, int nRow, BookColumn column);

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  void PaintTitle(CPainter& dc, Point pt) const;
  void PaintLegend(CPainter& dc, Point pt) const;
  void PaintMessage(CPainter& dc, const Rect& rc) const;
  void PaintWorstKeys(CPainter& dc, const Rect& rc) const;
  void PaintMistakes(CPainter& dc, const Rect& rc) const;
  void PaintFingers(CPainter& dc, const Rect& rc) const;
  void PaintMinutes(CPainter& dc, const Rect& rc) const;
  void PaintReview(CPainter& dc, const Rect& rc) const;

  int m_nCourse;
  const CWubiCodeTable* m_pCodes;
  const CWubiDictionary* m_pDictionary;
  const CChaifenTable* m_pChaifen = nullptr;
  CAnalysisData m_data;
  CKeyHeatMap m_heatMap;
  CColorScheme m_scheme = CColorScheme::Of(0);
  int m_nReviewDue = 0;
  int m_nReviewInBook = 0;
};
