#include "CFreePracticeMenu.h"

#include "COwnTextList.h"
#include "platform/core/CDesktop.h"
#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

namespace {

// The character Ctrl+V types.
constexpr unsigned kCtrlV = 22;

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

void CFreePracticeMenu::SetOwnTexts(const COwnTextPractice::CTools& tools) {
  if (tools.m_pLibrary == nullptr) return;
  m_pOwn = std::make_unique<COwnTextPractice>(m_bEnglish, tools);
}

Rect CFreePracticeMenu::OwnTextsRect(int nScreenWidth, int H) {
  const Rect rcStats = CPracticeSession::ChildRect(CPracticeSession::Child::kStats, kSkillPractice, nScreenWidth, 0);
  const Rect rc{rcStats.left, rcStats.bottom + 10, rcStats.right, H - 140};
  constexpr int nLeast = COwnTextList::kHeadHeight + COwnTextList::kItemHeight + COwnTextList::kButtonHeight +
                         2 * COwnTextList::kMargin;
  return rc.Height() >= nLeast ? rc : Rect{};
}

bool CFreePracticeMenu::OnCreatePage(const Rect& rc) {
  const int W = rc.Width();
  const int H = rc.Height();
  if (m_pList) m_pList->Create(this, kListId, {W - 160, H - 130, W - 20, H - 20}, kListBitmap);
  const Rect rcOwn = OwnTextsRect(CDesktop::Get().ScreenWidth(), H);
  if (m_pOwn && !rcOwn.IsEmpty()) {
    m_pOwn->SetCodeTable(GetSession().GetWubiCodeTable());
    m_pOwn->Create(this, rcOwn, m_strUserFile);
  } else {
    m_pOwn.reset();
  }
  StartArticle(kSkillPractice);
  return true;
}

void CFreePracticeMenu::OnDestroyPage() {
  if (m_pList) {
    m_pList->DestroyWindow();
    m_pList.reset();
  }
  if (m_pOwn) m_pOwn->Destroy();
}

void CFreePracticeMenu::NextArticle() {
  ++m_nArticle;
  if (m_nArticle >= kArticleCount) m_nArticle = 0;
}

int CFreePracticeMenu::OtherType() const {
  return GetSession().GetCurrentType() == kSkillPractice ? kGameOrTest : kSkillPractice;
}

void CFreePracticeMenu::StartArticle(int nType) {
  if (m_pOwn && m_pOwn->IsPractising()) {
    StartExerciseWithText(nType, m_pOwn->GetTypingText(), {0, -1, false, m_pOwn->GetTitle()}, m_pOwn->GetPageStart());
    m_bOwnTextOnScreen = true;
    return;
  }
  // Back from a text of the learner's: the article's screen is built anew,
  // whatever type the text had on screen.
  if (m_bOwnTextOnScreen) GetSession().CloseAndForget();
  m_bOwnTextOnScreen = false;
  StartExercise(nType, GetArticle(), {0, m_nArticle, false});
}

void CFreePracticeMenu::OnCommand(int nCommand) {
  switch (nCommand) {
    case kListId: OnEntryChosen(); return;
    case COwnTextList::kTextChosen:
    case COwnTextList::kPasteText:
    case COwnTextList::kDeleteText: OnOwnTextCommand(nCommand); return;
    default: CExercisePage::OnCommand(nCommand); return;
  }
}

void CFreePracticeMenu::OnOwnTextCommand(int nCommand) {
  if (!m_pOwn) return;
  const int nType = GetSession().GetCurrentType();
  EndExercise();
  // Another text starts with skill practice; otherwise what ran goes on.
  StartArticle(m_pOwn->OnCommand(nCommand) ? kSkillPractice : nType);
}

void CFreePracticeMenu::OnExerciseEnded() {
  if (m_pOwn) m_pOwn->NoteEnd(GetSession());
}

void CFreePracticeMenu::OnChar(unsigned nChar) {
  if (nChar == kCtrlV && m_pOwn) {
    PostCommand(COwnTextList::kPasteText);
    return;
  }
  CExercisePage::OnChar(nChar);
}

void CFreePracticeMenu::OnExerciseFinished() {
  const int nType = OtherType();
  // The learner's text goes on; the articles move one on.
  if (!m_pOwn || !m_pOwn->IsPractising()) NextArticle();
  StartArticle(nType);
}

void CFreePracticeMenu::OnEntryChosen() {
  if (!m_pList) return;
  int nType = m_pList->GetCurSel() + kSkillPractice;
  EndExercise();
  if (m_pOwn) m_pOwn->Leave();
  NextArticle();
  if (nType == kNextStep) nType = OtherType();
  StartArticle(nType);
}

// Asks the course pane for the knowledge page.
void CFreePracticeMenu::OnEscape() { AskPane(commands::kOpenKnowledge); }
