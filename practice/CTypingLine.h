#pragma once
// The window of the English typing exercise: shows the page of CTypingEngine,
// colours each typed character, moves the underline caret, sounds wrong keys,
// turns pages and reports the end of the text (148 to itself, then 149 to
// its parent).
#include <cstdint>
#include <string>

#include "CTypingWindow.h"
#include "../engines/CTypingEngine.h"

class CTypingLine : public CTypingWindow {
 public:
  CTypingLine() : CTypingWindow(30) {}
  ~CTypingLine() override;

  // Error sound switch and font size from the user record.
  void SetUserFile(const std::string& strPath);
  // Deciphers the content file and shows its first page. A file that cannot
  // be read raises CFileFault; the line then stays empty.
  void Load(const std::string& strPath);
  // The same with a text already in hand, from the page that starts at
  // nStart of it.
  void SetText(std::string strText, std::size_t nStart = 0);

  // nNowMs: the clock at the key, for the observer.
  void TypeKey(unsigned nChar, std::int64_t nNowMs = 0);
  void SetObserver(IPracticeObserver* pObserver) { m_engine.SetObserver(pObserver); }
  int GetExpectedKey() const { return m_engine.GetExpectedKey(); }
  std::uint32_t GetTypedCount() const { return m_engine.GetTypedCount(); }
  std::int32_t GetBackspaceCount() const { return m_engine.GetBackspaceCount(); }
  int IsBackspaceAccepted() const { return m_engine.IsBackspaceAccepted(); }
  std::uint32_t GetAccuracy() const { return m_engine.GetAccuracy(); }
  const CTypingEngine& Engine() const { return m_engine; }
  CTextFont Font() const;

 protected:
  void OnPaint(CPainter& dc) override;

 private:
  void PrepareLayout();
  Color InkColor(CellInk ink) const;
  int LineEndWidth() const;
  // What a key's cell needs cleared before it is drawn again.
  void PrepareCell(CPainter& dc, const CKeyEffects& fx) const;
  void DrawCell(CPainter& dc, int x, int y, char chGlyph, CellInk ink) const;
  void DrawPage(CPainter& dc) const;
  void PlaceCaret(int nWidth);

  CTypingEngine m_engine;
  bool m_bFirstPaint = true;
  bool m_bLayoutReady = false;
};
