#include "CFreePracticeMenu.h"

#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

namespace {

// Text5 and Text15 are never read: Text0 and Text10 stand in their places.
constexpr std::array<int, CFreePracticeMenu::kArticleCount> kArticleNumbers = {0,  1,  2,  3,  4,  0,  6,
                                                                               7,  8,  9,  10, 11, 12, 13,
                                                                               14, 10, 16, 17, 18};

const std::array<std::string, 3>& Entries(bool bEnglish) {
  static const std::array<std::string, 3> arrEnglish = {gbk::Text(u8"#:文章练习"), gbk::Text(u8"#:小游戏"),
                                                        gbk::Text(u8"*:下一课-->>>")};
  static const std::array<std::string, 3> arrWubi = {gbk::Text(u8"#:文章练习"), gbk::Text(u8"#:测试练习"),
                                                     gbk::Text(u8"*:下一课-->>>")};
  return bEnglish ? arrEnglish : arrWubi;
}

}  // namespace

CFreePracticeMenu::CFreePracticeMenu(int nCourse)
    : CExercisePage(nCourse), m_bEnglish(nCourse == 1), m_pList(std::make_unique<CLessonList>()) {
  for (const std::string& strEntry : Entries(m_bEnglish)) m_pList->AddString(strEntry);
  for (int i = 0; i < kArticleCount; ++i) m_arrArticles[i] = ArticlePath(m_bEnglish, i);
}

std::string CFreePracticeMenu::ArticlePath(bool bEnglish, int nIndex) {
  const std::string strDir = bEnglish ? ".\\Class\\" : ".\\wb\\";
  return strDir + "Text" + std::to_string(kArticleNumbers[nIndex]) + ".kxt";
}

bool CFreePracticeMenu::OnCreatePage(const Rect& rc) {
  const int W = rc.Width();
  const int H = rc.Height();
  if (m_pList) m_pList->Create(this, kListId, {W - 160, H - 130, W - 20, H - 20}, kListBitmap);
  StartArticle(kSkillPractice);
  return true;
}

void CFreePracticeMenu::OnDestroyPage() {
  if (m_pList) {
    m_pList->DestroyWindow();
    m_pList.reset();
  }
}

void CFreePracticeMenu::NextArticle() {
  ++m_nArticle;
  if (m_nArticle >= kArticleCount) m_nArticle = 0;
}

int CFreePracticeMenu::OtherType() const {
  return GetSession().GetCurrentType() == kSkillPractice ? kGameOrTest : kSkillPractice;
}

void CFreePracticeMenu::StartArticle(int nType) { StartExercise(nType, GetArticle(), {0, m_nArticle, false}); }

void CFreePracticeMenu::OnCommand(int nCommand) {
  if (nCommand == kListId) {
    OnEntryChosen();
    return;
  }
  CExercisePage::OnCommand(nCommand);
}

void CFreePracticeMenu::OnExerciseFinished() {
  const int nType = OtherType();
  NextArticle();
  StartArticle(nType);
}

void CFreePracticeMenu::OnEntryChosen() {
  if (!m_pList) return;
  int nType = m_pList->GetCurSel() + kSkillPractice;
  EndExercise();
  NextArticle();
  if (nType == kNextStep) nType = OtherType();
  StartArticle(nType);
}

// Asks the course pane for the knowledge page.
void CFreePracticeMenu::OnEscape() { AskPane(commands::kOpenKnowledge); }
