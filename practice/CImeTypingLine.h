#pragma once
// The window of 实战练习: shows the page of CImePracticeEngine (the text
// typed through the tutor's Wubi input method), colours every character as
// the input method commits it (right or wrong), moves the caret bar, sounds
// wrong characters, turns pages and reports the end of the text (148 to
// itself, then 149 to its parent). The candidate bar beside it shows the
// input method's code and candidates; the statistics panel its figures.
#include <cstdint>
#include <string>

#include "../engines/CImePracticeEngine.h"
#include "CTypingWindow.h"

class CImeTypingLine : public CTypingWindow {
 public:
  CImeTypingLine() : CTypingWindow(20) {}
  ~CImeTypingLine() override;

  // Error sound switch and font size from the user record.
  void SetUserFile(const std::string& strPath);
  // The input method's table; before SetText. Not owned.
  void SetTable(const CWubiPhraseTable* pTable) { m_engine.SetTable(pTable); }
  void SetObserver(IPracticeObserver* pObserver) { m_engine.SetObserver(pObserver); }
  // Lays out the text's first page and shows it.
  void SetText(const std::string& strText);

  // nNowMs: the clock at the key.
  CImePracticeEffects TypeKey(unsigned nChar, std::int64_t nNowMs);
  const CImePracticeEngine& Engine() const { return m_engine; }
  CTextFont Font() const;
  Color InkColor(ImeInk ink) const;

 protected:
  void OnPaint(CPainter& dc) override;

 private:
  void PrepareLayout();
  void DrawCell(CPainter& dc, int nCell, bool bClear) const;
  void DrawPage(CPainter& dc) const;
  void PlaceCaret();

  CImePracticeEngine m_engine;
  bool m_bLayoutReady = false;
};
