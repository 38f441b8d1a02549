#pragma once
// The window of the Wubi typing exercise: shows the page of
// CWubiTypingEngine, the code of the character at the caret in its top-left
// corner, colours each character as its code is typed (in progress, wrong,
// right), moves the caret bar, sounds wrong keys, turns pages and reports the
// end of the text (148 to itself, then 149 to its parent).
#include <cstdint>
#include <string>

#include "../engines/CWubiTypingEngine.h"
#include "CTypingWindow.h"

class CWubiTypingLine : public CTypingWindow {
 public:
  CWubiTypingLine() : CTypingWindow(20) {}
  ~CWubiTypingLine() override;

  // The test shows no code hint; before Create.
  void SetCodeHint(bool bOn) { m_engine.SetCodeHint(bOn); }
  // Error sound switch and font size from the user record.
  void SetUserFile(const std::string& strPath);
  // The Wubi code table the characters are looked up in; before Load.
  void SetCodeTable(std::string strTable) { m_engine.SetCodeTable(std::move(strTable)); }
  // Deciphers the content file and shows its first page with the hint of its
  // first character. A file that cannot be read raises CFileFault.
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
  // The echo pad never takes a Backspace back for this line.
  int IsBackspaceAccepted() const { return 0; }
  std::uint32_t GetAccuracy() const { return m_engine.GetAccuracy(); }
  const CWubiTypingEngine& Engine() const { return m_engine; }
  CTextFont Font() const;

 protected:
  void OnPaint(CPainter& dc) override;

 private:
  void PrepareLayout();
  void DrawCell(CPainter& dc, const CWubiCell& cell, bool bClear) const;
  void DrawPage(CPainter& dc) const;
  void DrawHint(CPainter& dc, int nUnit) const;
  // Beside the hint: the letters typed so far for the current character.
  Rect TypedLettersRect() const;
  void DrawTypedLetters(CPainter& dc) const;
  void PlaceCaret();

  CWubiTypingEngine m_engine;
  bool m_bLayoutReady = false;
};
