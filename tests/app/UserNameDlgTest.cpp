// The name dialog on the headless desktop: OK adds the name to the user
// list as it is on disk at that moment, so users another program added
// while the dialog was open stay in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CUserNameDlg.h"
#include "HeadlessDesktop.h"

namespace {

std::string ReadAll(const std::string& strPath) {
  std::ifstream in(strPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another copy of the tutor (on another machine of a lab, on one home
// folder) adds Bob while this dialog is open.
class CListChangedMeanwhileDlg : public CUserNameDlg {
 protected:
  bool OnInitDialog() override {
    const bool bFocus = CUserNameDlg::OnInitDialog();
    std::ofstream("TypeName.ini", std::ios::binary) << "\x02Li\x03"
                                                       "Bob";
    return bFocus;
  }
};

TEST(UserNameDlg, AListChangedOnDiskWhileTheDialogIsOpenKeepsEveryNameAfterOk) {
  struct Case {
    const char* m_pszTyped;
    std::string m_strList;  // after OK
    const char* m_pszUserFile;
  };
  const Case arrCases[] = {
      {"Ann",
       "\x02Li\x03"
       "Bob\x03"
       "Ann",
       "Ann.kxwb"},
      // The name the other program added is a known user here too.
      {"Bob",
       "\x02Li\x03"
       "Bob",
       "Bob.kxen"},
  };
  for (const Case& c : arrCases) {
    const CScratchDir dir(std::string("namedlg-") + c.m_pszTyped);
    std::ofstream("TypeName.ini", std::ios::binary) << "\x02Li";
    CHeadlessDesktop desk(std::string("type ") + c.m_pszTyped + "\nkey RETURN\n");
    CListChangedMeanwhileDlg dlg;
    ASSERT_EQ(dlg.DoModal(), kIdOk) << c.m_pszTyped;
    EXPECT_EQ(ReadAll("TypeName.ini"), c.m_strList) << c.m_pszTyped;
    EXPECT_EQ(dlg.GetUserFile(), c.m_pszUserFile) << c.m_pszTyped;
    EXPECT_EQ(dlg.GetUserKey(), c.m_pszTyped);
  }
}

}  // namespace
