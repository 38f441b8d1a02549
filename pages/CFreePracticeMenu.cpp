#include "CFreePracticeMenu.h"

#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

namespace {

// Text5 and Text15 are never read: Text0 and Text10 stand in their places.
constexpr std::array<int, CFreePracticeMenu::kArticleCount> kArticleNumbers = {0,  1,  2,  3,  4,  0,  6,
                                                                               7,  8,  9,  10, 11, 12, 13,
                                                                               14, 10, 16, 17, 18};

// Each kind's entry in the list.
const std::string& LabelOf(CFreePracticeMenu::Kind kind, bool bEnglish) {
  using Kind = CFreePracticeMenu::Kind;
  static const std::array<std::string, 7> arrLabels = {
      gbk::Text(u8"#:文章练习"), gbk::Text(u8"#:小游戏"), gbk::Text(u8"#:测试练习"), gbk::Text(u8"*:下一课-->>>"),
      gbk::Text(u8"#:实战练习"), gbk::Text(u8"#:词组练习"), gbk::Text(u8"#:词组实战")};
  switch (kind) {
    case Kind::kSkill: return arrLabels[0];
    case Kind::kGameOrTest: return bEnglish ? arrLabels[1] : arrLabels[2];
    case Kind::kNextStep: return arrLabels[3];
    case Kind::kInputMethod: return arrLabels[4];
    case Kind::kWords: return arrLabels[5];
    case Kind::kWordsInputMethod: return arrLabels[6];
  }
  return arrLabels[0];
}

// The word sets by turns: two, three, four or more characters.
constexpr std::array<const char*, CFreePracticeMenu::kWordSetCount> kWordSets = {
    "Cz21", "Cz31", "Cz41", "Cz22", "Cz32", "Cz42", "Cz23", "Cz33", "Cz43", "Cz24", "Cz34", "Cz44"};

}  // namespace

CFreePracticeMenu::CFreePracticeMenu(int nCourse)
    : CExercisePage(nCourse), m_bEnglish(nCourse == 1), m_pList(std::make_unique<CLessonList>()) {
  for (const Kind kind : Kinds(m_bEnglish)) m_pList->AddString(LabelOf(kind, m_bEnglish));
  for (int i = 0; i < kArticleCount; ++i) m_arrArticles[i] = ArticlePath(m_bEnglish, i);
}

std::string CFreePracticeMenu::ArticlePath(bool bEnglish, int nIndex) {
  const std::string strDir = bEnglish ? ".\\Class\\" : ".\\wb\\";
  return strDir + "Text" + std::to_string(kArticleNumbers[nIndex]) + ".kxt";
}

const std::vector<CFreePracticeMenu::Kind>& CFreePracticeMenu::Kinds(bool bEnglish) {
  static const std::vector<Kind> arrEnglish = {Kind::kSkill, Kind::kGameOrTest, Kind::kNextStep};
  static const std::vector<Kind> arrWubi = {Kind::kSkill, Kind::kGameOrTest, Kind::kNextStep,
                                            Kind::kInputMethod, Kind::kWords, Kind::kWordsInputMethod};
  return bEnglish ? arrEnglish : arrWubi;
}

std::string CFreePracticeMenu::WordSetPath(int nIndex) {
  return std::string(".\\wb\\") + kWordSets[static_cast<std::size_t>(nIndex)] + ".kxt";
}

bool CFreePracticeMenu::OnCreatePage(const Rect& rc) {
  const int W = rc.Width();
  const int H = rc.Height();
  // The list grows upwards by a line for every entry past the first three.
  const int nExtra = (static_cast<int>(Kinds(m_bEnglish).size()) - 3) * CLessonList::kItemHeight;
  if (m_pList) m_pList->Create(this, kListId, {W - 160, H - 130 - nExtra, W - 20, H - 20}, kListBitmap);
  StartKind(Kind::kSkill);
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

void CFreePracticeMenu::NextWordSet() {
  ++m_nWordSet;
  if (m_nWordSet >= kWordSetCount) m_nWordSet = 0;
}

CFreePracticeMenu::Kind CFreePracticeMenu::OtherKind() const {
  return m_kind == Kind::kSkill ? Kind::kGameOrTest : Kind::kSkill;
}

void CFreePracticeMenu::StartNext(Kind kind) {
  if (kind == Kind::kNextStep) kind = OtherKind();
  if (kind == Kind::kWords || kind == Kind::kWordsInputMethod) {
    NextWordSet();
  } else {
    NextArticle();
  }
  StartKind(kind);
}

void CFreePracticeMenu::StartKind(Kind kind) {
  m_kind = kind;
  switch (kind) {
    case Kind::kSkill: StartExercise(kSkillPractice, GetArticle(), {0, m_nArticle, false}); break;
    case Kind::kGameOrTest: StartExercise(kGameOrTest, GetArticle(), {0, m_nArticle, false}); break;
    case Kind::kInputMethod: StartInputMethodOnFile(GetArticle(), {0, m_nArticle, false}); break;
    case Kind::kWords: StartWords(WordSetPath(m_nWordSet), {0, m_nWordSet, false}); break;
    case Kind::kWordsInputMethod:
      StartInputMethodOnFile(WordSetPath(m_nWordSet), {0, m_nWordSet, false, CPracticeSession::kWordsInputMethod});
      break;
    case Kind::kNextStep: break;
  }
}

void CFreePracticeMenu::OnCommand(int nCommand) {
  if (nCommand == kListId) {
    OnEntryChosen();
    return;
  }
  CExercisePage::OnCommand(nCommand);
}

void CFreePracticeMenu::OnExerciseFinished() {
  // Skill practice and the game or test take turns; the other kinds go on.
  const bool bTurns = m_kind == Kind::kSkill || m_kind == Kind::kGameOrTest;
  StartNext(bTurns ? OtherKind() : m_kind);
}

void CFreePracticeMenu::OnEntryChosen() {
  if (!m_pList) return;
  const std::vector<Kind>& arrKinds = Kinds(m_bEnglish);
  const int nEntry = m_pList->GetCurSel();
  if (nEntry < 0 || nEntry >= static_cast<int>(arrKinds.size())) return;
  EndExercise();
  StartNext(arrKinds[static_cast<std::size_t>(nEntry)]);
}

// Asks the course pane for the knowledge page.
void CFreePracticeMenu::OnEscape() { AskPane(commands::kOpenKnowledge); }
