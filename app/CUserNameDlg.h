#pragma once
// Asks who is practising: a drop-down of the known users (from
// "TypeName.ini") whose field also takes a new name. OK chooses or adds the
// user; the dialog cannot be cancelled.
#include <string>
#include <vector>

#include "platform/dialogs/CDialogWindow.h"

class CComboField;

class CUserNameDlg : public CDialogWindow {
 public:
  static constexpr int kTemplate = 133;
  static constexpr int kNameField = 1012;
  static constexpr int kPicture = 296;
  static constexpr int kMaxNameBytes = 20;

  CUserNameDlg();

  // After OK: the name as typed, its user key (which the records and the
  // history are kept under), and the user file ("<key>.kxen" for a known
  // user, "<key>.kxwb" for one just added).
  const std::string& GetUserName() const { return m_strName; }
  const std::string& GetUserKey() const { return m_strKey; }
  const std::string& GetUserFile() const { return m_strUserFile; }
  const std::vector<std::string>& GetNames() const { return m_arrNames; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool DoDataExchange(bool bSaveAndValidate) override;
  void OnPaint(CPainter& dc) override;

 private:
  void LoadNames();
  // Makes the records of a user just added, unless they are there already.
  void AddUserFiles(const std::string& strKey);
  // Adds the names the dialog does not show yet (users another program added).
  void ShowNames(const std::vector<std::string>& arrNames);

  std::string m_strUserFile;
  std::vector<std::string> m_arrNames;
  CComboField* m_pNames = nullptr;
  std::string m_strName;
  std::string m_strKey;
};
