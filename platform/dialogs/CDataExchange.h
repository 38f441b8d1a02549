#pragma once
// Data exchange between a dialog's members and its controls, with
// validation. A dialog's DoDataExchange builds one and calls, in order:
//
//   CDataExchange dx(*this, bSaveAndValidate);
//   dx.Control(1012, m_pNames);   // the control object behind id 1012
//   dx.Text(1012, m_strName);     // its text <-> the member
//   dx.MaxChars(m_strName, 20);   // at most 20 bytes
//   return dx.Succeeded();
//
// The first failed validation shows its message, puts the focus back in the
// field it checked and makes every later call do nothing.
#include <string>

class CDialogWindow;
class CWindow;

class CDataExchange {
 public:
  CDataExchange(CDialogWindow& dlg, bool bSaveAndValidate);

  bool IsSaving() const { return m_bSaveAndValidate; }
  bool Succeeded() const { return !m_bFailed; }

  // Binds p to control nId (null when there is none of that type).
  template <class T>
  void Control(int nId, T*& p) {
    p = dynamic_cast<T*>(PrepareCtrl(nId));
  }
  // The control's text (GBK) to str when saving, str to the control otherwise.
  void Text(int nId, std::string& str);
  // Saving: more than nMaxBytes bytes shows "Please enter no more than N
  // characters." and fails.
  void MaxChars(const std::string& str, int nMaxBytes);

  // Shows gbkMessage, puts the focus in the last control named, fails.
  void Fail(const std::string& gbkMessage);

  // The framework's message for MaxChars (GBK).
  static std::string MaxCharsMessage(int nMaxBytes);

 private:
  CWindow* PrepareCtrl(int nId);

  CDialogWindow& m_dlg;
  CWindow* m_pLastControl = nullptr;
  bool m_bSaveAndValidate;
  bool m_bFailed = false;
};
