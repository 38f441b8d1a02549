/*
 * Runs a course's free practice as a ring of articles, alternating between skill practice and a
 * second type, the game or the test. An exercise ends when the session reports kExerciseDone, when
 * a list entry is chosen or when the page is destroyed. Each path calls Stop, Collect and
 * m_log.End in that order, so the log reads settled results; the first two then move to the next
 * article and start it. Painting and keys are passed on to the session.
 */
#include "CFreePracticeMenu.h"

#include "CClassOverDlg.h"
#include "PageDrawing.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"

namespace {

// Text5 and Text15 are never read: Text0 and Text10 stand in their places.
constexpr std::array<int, CFreePracticeMenu::kArticleCount> kArticleNumbers = {0,  1,  2,  3,  4,  0,  6,
                                                                               7,  8,  9,  10, 11, 12, 13,
                                                                               14, 10, 16, 17, 18};

// The order matters: OnEntryChosen adds the list index to kSkillPractice to get the exercise type,
// so moving an entry changes what it starts.
const std::array<std::string, 3>& Entries(bool bEnglish) {
  static const std::array<std::string, 3> arrEnglish = {gbk::Text(u8"#:文章练习"), gbk::Text(u8"#:小游戏"),
                                                        gbk::Text(u8"*:下一课-->>>")};
  static const std::array<std::string, 3> arrWubi = {gbk::Text(u8"#:文章练习"), gbk::Text(u8"#:测试练习"),
                                                     gbk::Text(u8"*:下一课-->>>")};
  return bEnglish ? arrEnglish : arrWubi;
}

}  // namespace

CFreePracticeMenu::CFreePracticeMenu(int nCourse)
    : CContentPage(nCourse), m_bEnglish(nCourse == 1), m_pList(std::make_unique<CLessonList>()) {
  for (const std::string& strEntry : Entries(m_bEnglish)) m_pList->AddString(strEntry);
  for (int i = 0; i < kArticleCount; ++i) m_arrArticles[i] = ArticlePath(m_bEnglish, i);
  m_session.SetCourse(m_bEnglish ? 1 : 0);
}

CFreePracticeMenu::~CFreePracticeMenu() { m_session.Close(); }

// nIndex is a position in the ring, not a file number, and must be below kArticleCount. For
// English, index 5 maps to 0 and gives .\Class\Text0.kxt.
std::string CFreePracticeMenu::ArticlePath(bool bEnglish, int nIndex) {
  const std::string strDir = bEnglish ? ".\\Class\\" : ".\\wb\\";
  return strDir + "Text" + std::to_string(kArticleNumbers[nIndex]) + ".kxt";
}

bool CFreePracticeMenu::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  m_pParent = pParent;
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  SetFocus();
  const int W = rc.Width();
  const int H = rc.Height();
  // Measured from the right and bottom edges, so the list stays a 140 by 110 box in the corner at
  // any page size.
  if (m_pList) m_pList->Create(this, kListId, {W - 160, H - 130, W - 20, H - 20}, kListBitmap);
  StartArticle(kSkillPractice);
  return true;
}

void CFreePracticeMenu::DestroyWindow() {
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
  m_session.Close();
  if (m_pList) {
    // The list is taken down before its parent page. The reset pointer also makes a late
    // OnEntryChosen return at once.
    m_pList->DestroyWindow();
    m_pList.reset();
  }
  CContentPage::DestroyWindow();
}

void CFreePracticeMenu::NextArticle() {
  ++m_nArticle;
  if (m_nArticle >= kArticleCount) m_nArticle = 0;
}

int CFreePracticeMenu::OtherType() const {
  return m_session.GetCurrentType() == kSkillPractice ? kGameOrTest : kSkillPractice;
}

void CFreePracticeMenu::StartArticle(int nType) {
  m_session.SetUserFile(m_strUserFile);
  // The page opens while the program may be starting, outside any message,
  // so an article that cannot be read is reported here; the list stays and
  // the next step tries the next article.
  try {
    m_session.Start(nType, this, GetArticle());
  } catch (const CFileFault& fault) {
    CDesktop::Get().ShowMessageBox(fault.Message());
  }
  // Lesson 0 marks free practice. The log decides from the session's built type whether there is
  // anything to record.
  m_log.Begin(m_session, m_bEnglish ? 1 : 0, 0, m_nArticle);
}

void CFreePracticeMenu::OnCommand(int nCommand) {
  switch (nCommand) {
    case kExerciseDone: OnExerciseDone(); break;
    case kListId: OnEntryChosen(); break;
    default: CContentPage::OnCommand(nCommand); break;
  }
}

void CFreePracticeMenu::OnExerciseDone() {
  // A second report while the box is open (the clock running out as the
  // text ends) belongs to the exercise being finished.
  if (m_bFinishing) return;
  m_bFinishing = true;
  m_session.SetCourse(m_bEnglish ? 1 : 0);
  m_session.Stop();
  m_session.Collect();
  // The log is closed before the box opens, so the time the box stays up does not count towards
  // the exercise.
  m_log.End(m_session);
  CClassOverDlg dlg;
  dlg.DoModal();
  m_bFinishing = false;
  // The box runs its own message loop, during which this page may have been destroyed; nothing may
  // be started on it then.
  if (!IsWindow()) return;
  const int nType = OtherType();
  NextArticle();
  StartArticle(nType);
}

void CFreePracticeMenu::OnEntryChosen() {
  if (!m_pList) return;
  m_session.SetCourse(m_bEnglish ? 1 : 0);
  int nType = m_pList->GetCurSel() + kSkillPractice;
  m_session.Stop();
  m_session.Collect();
  m_log.End(m_session);
  NextArticle();
  // The last entry names no type of its own. It is resolved before StartArticle, while the session
  // still holds the type just left.
  if (nType == kNextStep) nType = OtherType();
  StartArticle(nType);
}

void CFreePracticeMenu::OnPaint(CPainter& dc) {
  pagedraw::PaintPageFrame(dc, GetClientRect());
  m_session.Paint(dc);
}

void CFreePracticeMenu::OnChar(unsigned nChar) {
  m_session.OnChar(nChar);
  CContentPage::OnChar(nChar);
}

void CFreePracticeMenu::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (nVirtKey == kVkEscape) {
    // Escape asks the parent to leave the page and goes neither to the session nor to the base
    // class, so it is not taken as typing.
    if (m_pParent != nullptr) m_pParent->PostCommand(kOpenKnowledge);
    return;
  }
  m_session.OnKeyDown(nVirtKey);
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}
