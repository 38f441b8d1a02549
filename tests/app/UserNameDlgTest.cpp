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
    std::ofstream("TypeName.ini", std::ios::binary) << "\x02Li\x03" "Bob";
    return bFocus;
  }
};

TEST(UserNameDlg, AListChangedOnDiskWhileTheDialogIsOpenKeepsEveryNameAfterOk) {
  const CScratchDir dir("namedlg");
  std::ofstream("TypeName.ini", std::ios::binary) << "\x02Li";
  CHeadlessDesktop desk("type Ann\nkey RETURN\n");
  CListChangedMeanwhileDlg dlg;
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(ReadAll("TypeName.ini"), "\x02Li\x03" "Bob\x03" "Ann");
  EXPECT_EQ(dlg.GetUserFile(), "Ann.kxwb");
  EXPECT_EQ(dlg.GetUserKey(), "Ann");
}

TEST(UserNameDlg, ANameAnotherProgramAddedMeanwhileIsAKnownUser) {
  const CScratchDir dir("namedlg-known");
  std::ofstream("TypeName.ini", std::ios::binary) << "\x02Li";
  CHeadlessDesktop desk("type Bob\nkey RETURN\n");
  CListChangedMeanwhileDlg dlg;
  ASSERT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(ReadAll("TypeName.ini"), "\x02Li\x03" "Bob");
  EXPECT_EQ(dlg.GetUserFile(), "Bob.kxen");
}

}  // namespace
