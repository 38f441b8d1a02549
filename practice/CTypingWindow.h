#pragma once
// What the English and the Wubi typing lines share as windows: the user
// record's error-sound switch and typing font size, the end-of-text report
// (148 to itself, then 149 to the parent), giving the keyboard focus back to
// the owner page, and removing the caret the line made when it goes.
#include <string>

#include "../platform/core/CWindow.h"

class CTypingWindow : public CWindow {
 public:
  static constexpr int kErrorWave = 388;

  bool Create(CWindow* pParent, int nId, const Rect& rc, int nExtra);

 protected:
  explicit CTypingWindow(int nFontSize) : m_nFontSize(nFontSize) {}

  // Reads the error-sound switch and the typing font size from the record.
  void LoadTypingSettings(const std::string& strPath);

  void OnCommand(int nCommand) override;
  void OnSetFocus(CWindow* pOldFocus) override;
  void OnDestroy() override;

  CWindow* m_pNotify = nullptr;
  int m_nExtra = 0;
  int m_nFontSize;
  bool m_bErrorSound = true;
  bool m_bCaretMine = false;  // this line made the caret now shown
};
