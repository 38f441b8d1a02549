/*
 * Moves text between controls and strings, in the one direction chosen at construction, and checks
 * lengths when saving. A check should directly follow its field's lookup, because Fail returns the
 * focus to the control looked up last.
 */
#include "CDataExchange.h"

#include "../core/CDesktop.h"
#include "../gfx/CGbk.h"
#include "CDialogWindow.h"
#include "IWindowText.h"

CDataExchange::CDataExchange(CDialogWindow& dlg, bool bSaveAndValidate)
    : m_dlg(dlg), m_bSaveAndValidate(bSaveAndValidate) {}

CWindow* CDataExchange::PrepareCtrl(int nId) {
  // After a failure Text leaves its string alone, but Control sets its pointer to null.
  if (m_bFailed) return nullptr;
  m_pLastControl = m_dlg.GetDlgItem(nId);
  return m_pLastControl;
}

void CDataExchange::Text(int nId, std::string& str) {
  // A missing control and one without the text interface both give null here, and the string stays
  // unchanged.
  auto* pText = dynamic_cast<IWindowText*>(PrepareCtrl(nId));
  if (pText == nullptr) return;
  if (m_bSaveAndValidate) {
    str = pText->GetWindowText();
  } else {
    pText->SetWindowText(str);
  }
}

void CDataExchange::MaxChars(const std::string& str, int nMaxBytes) {
  if (m_bFailed || !m_bSaveAndValidate) return;
  if (static_cast<int>(str.size()) > nMaxBytes) Fail(MaxCharsMessage(nMaxBytes));
}

void CDataExchange::Fail(const std::string& gbkMessage) {
  if (m_bFailed) return;
  m_bFailed = true;
  if (CDesktop::Exists()) CDesktop::Get().ShowMessageBox(gbkMessage);
  m_dlg.GotoDlgCtrl(m_pLastControl);
}

std::string CDataExchange::MaxCharsMessage(int nMaxBytes) {
  static const std::string strFormat = gbk::Text(u8"Please enter no more than %1 characters.");
  std::string strMessage = strFormat;
  const std::size_t nAt = strMessage.find("%1");
  if (nAt != std::string::npos) strMessage.replace(nAt, 2, std::to_string(nMaxBytes));
  return strMessage;
}
