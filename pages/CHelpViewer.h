#pragma once
// The knowledge page of a course: its teaching text in a view that scrolls by
// itself, one line about every 1.1 seconds. The English text is read from its
// content file each time the page opens; the Wubi text is the copy the
// application read at start-up. The page keeps the keyboard focus, so the
// arrow and page keys scroll the text; so does the wheel anywhere on it.
// On the Wubi page a button and the key T switch between the text and the
// radical chart, and another button and the key P open 拼音查字: pinyin
// letters typed there list characters to pick, each shown with its 拆分,
// its codes and its radicals marked on the keys; Escape goes back.
#include <string>

#include "CScrollTextView.h"
#include "aids/CPinyinLookupView.h"
#include "engines/CPinyinLookup.h"
#include "engines/CWubiCodeTable.h"
#include "platform/dialogs/CPushButton.h"
#include "shell/CContentPage.h"

class CHelpViewer : public CContentPage {
 public:
  static constexpr int kTimerId = 87686;
  static constexpr int kTimerMs = 100;
  static constexpr int kTickThreshold = 10;
  static constexpr int kViewId = 99999;
  static constexpr const char* kEnglishFile = ".\\class\\englishhelp.kxt";
  static constexpr const char* kWubiFile = ".\\wb\\Wbkxtell.kxt";
  // The Wubi page's switch between its text and the radical keyboard.
  static constexpr int kChartButtonId = 163;
  static constexpr const char* kKeyTableFile = ".\\wb\\wb_e.kxt";
  // The Wubi page's way into 拼音查字 and back.
  static constexpr int kLookupButtonId = 164;

  // nCourse: 1 English, 0 Wubi; strWubiText: the Wubi knowledge text (the
  // English page reads its own file).
  CHelpViewer(int nCourse, std::string strWubiText);

  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;
  // 拼音查字's tables: the pinyin table's path (read when it first opens),
  // the Wubi code table and the 拆分 (not owned; null: no 拆分 shown).
  void SetLookupTables(std::string strPinyinPath, std::string strCodeTable, const CChaifenTable* pChaifen);

  const std::string& GetKnowledgeFile() const { return m_strFile; }
  CScrollTextView& GetView() { return m_wndView; }
  int GetTickCount() const { return m_nTickCount; }
  bool IsChartShown() const { return m_bChart; }
  // Where the radical chart's cells and its legend lie on the page while it is shown.
  Rect ChartRect() const;
  Rect LegendRect() const;
  // Between the text and the radical keyboard (Wubi only).
  void ToggleChart();
  // Between the text and 拼音查字 (Wubi only).
  void ToggleLookup();
  bool IsLookupShown() const { return m_bLookup; }
  const CPinyinLookup& GetLookup() const { return m_lookup; }
  const CPinyinLookupView& GetLookupView() const { return m_lookupView; }
  // Where 拼音查字 is drawn while it is shown.
  Rect LookupRect() const { return ChartRect(); }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnTimer(int nId) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnMouseWheel(unsigned nFlags, int nDelta, Point ptScreen) override;
  void OnCommand(int nCommand) override;
  void OnChar(unsigned nChar) override;

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  void CreateChartButton();
  void CreateLookupButton();
  void PrepareChart();
  bool PrepareLookup();
  // Shows the text, the chart or the lookup, with the buttons that go with each.
  void ShowMode(bool bChart, bool bLookup);

  std::string m_strFile;
  std::string m_strWubiText;
  CScrollTextView m_wndView;
  int m_nTickThreshold = kTickThreshold;
  int m_nTickCount = 0;
  // Wubi: the button, and the chart drawn once when first shown.
  CPushButton m_wndChartButton;
  bool m_bChart = false;
  CPixelImage m_chart;
  Point m_ptChart;
  // Wubi: 拼音查字, its button and its tables.
  CPushButton m_wndLookupButton;
  bool m_bLookup = false;
  CPinyinLookup m_lookup;
  CPinyinLookupView m_lookupView;
  std::string m_strPinyinPath;
  CWubiCodeTable m_codes;
};
