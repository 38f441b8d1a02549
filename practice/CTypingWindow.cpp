#include "CTypingWindow.h"

#include "../content/CUserSettings.h"
#include "../content/RecordBounds.h"
#include "../shell/Commands.h"

bool CTypingWindow::Create(CWindow* pParent, int nId, const Rect& rc, int nExtra) {
  m_pNotify = pParent;
  m_nExtra = nExtra;
  return CreateChild(pParent, rc, nId);
}

void CTypingWindow::LoadTypingSettings(const std::string& strPath) {
  CUserSettings settings;
  settings.Load(strPath);
  m_bErrorSound = settings.m_bPracticeSound == 1;
  m_nFontSize = recordbounds::TypingFontSize(settings);
}

void CTypingWindow::OnCommand(int nCommand) {
  if (nCommand == commands::kTextDone && m_pNotify != nullptr) m_pNotify->PostCommand(commands::kExerciseDone);
}

void CTypingWindow::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keyboard.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}

void CTypingWindow::OnDestroy() {
  if (m_bCaretMine) DestroyCaret();
  m_bCaretMine = false;
  CWindow::OnDestroy();
}
