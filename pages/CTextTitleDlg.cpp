/*
 * Asks for a title in a modal box, starting from the one offered. DoDataExchange carries
 * m_strTitle into the field and, on saving, back again, trimmed and refused if nothing is left.
 * The prompt is not a control of the template but is painted in OnPaint.
 */
#include "CTextTitleDlg.h"

#include "platform/dialogs/CComboField.h"
#include "platform/dialogs/CDataExchange.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr Color kPromptColor = Rgb(0x00, 0x00, 0x00);

const std::string& PromptText() {
  static const std::string str = gbk::Text(u8"文章的标题：");
  return str;
}

DialogControlTemplate Control(DialogControlKind kind, int nId, const char8_t* pszText, const Rect& rcUnits) {
  DialogControlTemplate control;
  control.m_kind = kind;
  control.m_nId = nId;
  control.m_strText = gbk::Text(pszText);
  control.m_rcUnits = rcUnits;
  return control;
}

// Removes plain spaces only. For two spaces, "ab" and a space, nStart is 2 and the last letter is
// at 3, so 3 - 2 + 1 = 2 bytes are kept. Working by bytes is sound here because no GBK trail byte
// equals a space.
std::string Trimmed(const std::string& str) {
  const std::size_t nStart = str.find_first_not_of(' ');
  if (nStart == std::string::npos) return {};
  return str.substr(nStart, str.find_last_not_of(' ') - nStart + 1);
}

}  // namespace

DialogTemplate CTextTitleDlg::Template() {
  DialogTemplate t;
  t.m_bCaption = t.m_bSysMenu = t.m_bModalFrame = t.m_bCentered = true;
  t.m_strCaption = gbk::Text(u8"粘贴文章");
  t.m_rcUnits = {0, 0, 220, 68};
  t.m_arrControls.push_back(Control(DialogControlKind::kEdit, kTitleField, u8"", {10, 22, 210, 36}));
  t.m_arrControls.push_back(Control(DialogControlKind::kDefPushButton, kIdOk, u8"确定", {58, 46, 108, 60}));
  t.m_arrControls.push_back(Control(DialogControlKind::kPushButton, kIdCancel, u8"取消", {114, 46, 164, 60}));
  return t;
}

CTextTitleDlg::CTextTitleDlg(std::string gbkTitle) : CDialogWindow(Template()), m_strTitle(std::move(gbkTitle)) {}

bool CTextTitleDlg::DoDataExchange(bool bSaveAndValidate) {
  CDataExchange dx(*this, bSaveAndValidate);
  // Ties m_pField to the edit control; OnInitDialog needs it for the limit and the focus.
  dx.Control(kTitleField, m_pField);
  dx.Text(kTitleField, m_strTitle);
  if (bSaveAndValidate) {
    // Trimmed before the test, so a title of spaces alone counts as empty and fails.
    m_strTitle = Trimmed(m_strTitle);
    if (m_strTitle.empty()) dx.Fail(gbk::Text(u8"请给文章起个标题。"));
  }
  return dx.Succeeded();
}

bool CTextTitleDlg::OnInitDialog() {
  CDialogWindow::OnInitDialog();
  if (m_pField != nullptr) {
    // Counted in bytes, the same limit Paste cuts the suggested title to.
    m_pField->SetLimitText(kMaxTitleBytes);
    // The offered title, selected, so typing replaces it.
    GotoDlgCtrl(m_pField);
  }
  // As in Win32 dialogs, false says that the focus has been set here; true would let the dialog
  // choose it.
  return false;
}

void CTextTitleDlg::OnPaint(CPainter& dc) {
  CDialogWindow::OnPaint(dc);
  // In dialog units like the template, so the prompt keeps its place above the field when the font
  // changes the scale.
  const Rect rcPrompt = MapDialogRect({10, 8, 210, 20});
  dc.DrawText(rcPrompt, PromptText(), GetDialogFont(), kDtSingleLine | kDtVCenter, kPromptColor, BkMode::kTransparent);
}
