#include "CFreePracticeMenu.h"

#include <algorithm>

#include "COwnTextList.h"
#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

namespace {

// The character Ctrl+V types.
constexpr unsigned kCtrlV = 22;

// Text5 and Text15 are never read: Text0 and Text10 stand in their places.
constexpr std::array<int, CFreePracticeMenu::kArticleCount> kArticleNumbers = {0,  1,  2,  3,  4,  0,  6,
                                                                               7,  8,  9,  10, 11, 12, 13,
                                                                               14, 10, 16, 17, 18};

// Each kind's entry in the list.
const std::string& LabelOf(CFreePracticeMenu::Kind kind, bool bEnglish) {
  using Kind = CFreePracticeMenu::Kind;
  static const std::array<std::string, 8> arrLabels = {
      gbk::Text(u8"#:文章练习"), gbk::Text(u8"#:小游戏"), gbk::Text(u8"#:测试练习"), gbk::Text(u8"*:下一课-->>>"),
      gbk::Text(u8"#:实战练习"), gbk::Text(u8"#:词组练习"), gbk::Text(u8"#:词组实战"), gbk::Text(u8"#:自适应练习")};
  switch (kind) {
    case Kind::kSkill: return arrLabels[0];
    case Kind::kGameOrTest: return bEnglish ? arrLabels[1] : arrLabels[2];
    case Kind::kNextStep: return arrLabels[3];
    case Kind::kInputMethod: return arrLabels[4];
    case Kind::kWords: return arrLabels[5];
    case Kind::kWordsInputMethod: return arrLabels[6];
    case Kind::kAdaptive: return arrLabels[7];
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

// nIndex is a position in the ring, not a file number, and must be below kArticleCount. For
// English, index 5 maps to 0 and gives .\Class\Text0.kxt.
std::string CFreePracticeMenu::ArticlePath(bool bEnglish, int nIndex) {
  const std::string strDir = bEnglish ? ".\\Class\\" : ".\\wb\\";
  return strDir + "Text" + std::to_string(kArticleNumbers[nIndex]) + ".kxt";
}

const std::vector<CFreePracticeMenu::Kind>& CFreePracticeMenu::Kinds(bool bEnglish) {
  static const std::vector<Kind> arrEnglish = {Kind::kSkill, Kind::kGameOrTest, Kind::kNextStep, Kind::kAdaptive};
  static const std::vector<Kind> arrWubi = {Kind::kSkill,  Kind::kGameOrTest,       Kind::kNextStep, Kind::kInputMethod,
                                            Kind::kWords, Kind::kWordsInputMethod, Kind::kAdaptive};
  return bEnglish ? arrEnglish : arrWubi;
}

std::string CFreePracticeMenu::WordSetPath(int nIndex) {
  return std::string(".\\wb\\") + kWordSets[static_cast<std::size_t>(nIndex)] + ".kxt";
}

int CFreePracticeMenu::ListTop(bool bEnglish, int H) {
  // Three entries leave a line free below them; the list grows upwards by a
  // line for every entry past the fourth, so that the learner's texts keep
  // their room above it at 800 x 600.
  const int nExtra = std::max(0, static_cast<int>(Kinds(bEnglish).size()) - 4) * CLessonList::kItemHeight;
  return H - 130 - nExtra;
}

void CFreePracticeMenu::SetOwnTexts(const COwnTextPractice::CTools& tools) {
  if (tools.m_pLibrary == nullptr) return;
  m_pOwn = std::make_unique<COwnTextPractice>(m_bEnglish, tools);
}

Rect CFreePracticeMenu::OwnTextsRect(bool bEnglish, int nScreenWidth, int H) {
  constexpr int kGap = 4;
  const Rect rcStats = CPracticeSession::ChildRect(CPracticeSession::Child::kStats, kSkillPractice, nScreenWidth, 0);
  const Rect rc{rcStats.left, rcStats.bottom + kGap, rcStats.right, ListTop(bEnglish, H) - kGap};
  return rc.Height() >= COwnTextList::kLeastHeight ? rc : Rect{};
}

bool CFreePracticeMenu::OnCreatePage(const Rect& rc) {
  const int W = rc.Width();
  const int H = rc.Height();
  if (m_pList) m_pList->Create(this, kListId, {W - 160, ListTop(m_bEnglish, H), W - 20, H - 20}, kListBitmap);
  const Rect rcOwn = OwnTextsRect(m_bEnglish, CDesktop::Get().ScreenWidth(), H);
  if (m_pOwn && !rcOwn.IsEmpty()) {
    m_pOwn->SetCodeTable(GetSession().GetWubiCodeTable());
    m_pOwn->Create(this, rcOwn, m_strUserFile);
  } else {
    m_pOwn.reset();
  }
  StartKind(Kind::kSkill);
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
  } else if (!IsOnOwnText()) {
    // The learner's text goes on; the articles move one on.
    NextArticle();
  }
  StartKind(kind);
}

void CFreePracticeMenu::StartKind(Kind kind) {
  m_kind = kind;
  if (IsOnOwnText() && (kind == Kind::kSkill || kind == Kind::kGameOrTest)) {
    StartExerciseWithText(kind == Kind::kSkill ? kSkillPractice : kGameOrTest, m_pOwn->GetTypingText(),
                          {0, -1, false, 0, m_pOwn->GetTitle()}, nullptr, m_pOwn->GetPageStart());
    m_bOwnTextOnScreen = true;
    return;
  }
  // Back from a text of the learner's: the article's screen is built anew,
  // whatever type the text had on screen.
  if (m_bOwnTextOnScreen) GetSession().CloseAndForget();
  m_bOwnTextOnScreen = false;
  switch (kind) {
    case Kind::kSkill: StartExercise(kSkillPractice, GetArticle(), {0, m_nArticle, false}); break;
    case Kind::kGameOrTest: StartExercise(kGameOrTest, GetArticle(), {0, m_nArticle, false}); break;
    case Kind::kInputMethod: StartInputMethodOnFile(GetArticle(), {0, m_nArticle, false}); break;
    case Kind::kWords: StartWords(WordSetPath(m_nWordSet), {0, m_nWordSet, false}); break;
    case Kind::kWordsInputMethod:
      StartInputMethodOnFile(WordSetPath(m_nWordSet), {0, m_nWordSet, false, CPracticeSession::kWordsInputMethod},
                             true);
      break;
    case Kind::kNextStep:
    case Kind::kAdaptive: break;
  }
}

void CFreePracticeMenu::OnCommand(int nCommand) {
  switch (nCommand) {
    case kListId: OnEntryChosen(); return;
    case COwnTextList::kTextChosen:
    case COwnTextList::kPasteText:
    case COwnTextList::kDeleteText:
    case COwnTextList::kOpenShelf: OnOwnTextCommand(nCommand); return;
    default: CExercisePage::OnCommand(nCommand); return;
  }
}

void CFreePracticeMenu::OnOwnTextCommand(int nCommand) {
  if (!m_pOwn) return;
  SwitchOwnText([this, nCommand] { return m_pOwn->OnCommand(nCommand); });
}

void CFreePracticeMenu::SwitchOwnText(const std::function<bool()>& fnChoose) {
  const Kind kind = m_kind;
  EndExercise();
  // Another text starts with skill practice; otherwise what ran goes on (a
  // learner's text only by turns with the game or test).
  const bool bAnother = fnChoose();
  const bool bTurns = kind == Kind::kSkill || kind == Kind::kGameOrTest;
  StartKind(bAnother || (IsOnOwnText() && !bTurns) ? Kind::kSkill : kind);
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

bool CFreePracticeMenu::OnControlKey(unsigned nVirtKey) {
  const int nKinds = static_cast<int>(Kinds(m_bEnglish).size());
  if (nVirtKey >= '1' && nVirtKey < static_cast<unsigned>('1' + nKinds) && m_pList) {
    m_pList->SetCurSel(static_cast<int>(nVirtKey - '0'));
    OnEntryChosen();
    return true;
  }
  if (!m_pOwn) return false;
  if (nVirtKey == kVkDown || nVirtKey == kVkUp) {
    const int nBy = nVirtKey == kVkDown ? 1 : -1;
    if (m_pOwn->HasNext(nBy)) SwitchOwnText([this, nBy] { return m_pOwn->ChooseNext(nBy); });
    return true;
  }
  if (nVirtKey == kVkDelete) {
    PostCommand(COwnTextList::kDeleteText);
    return true;
  }
  return false;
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
  // The adaptive path has a page of its own, which comes back here.
  if (arrKinds[static_cast<std::size_t>(nEntry)] == Kind::kAdaptive) {
    AskPane(commands::kShowAdaptive);
    return;
  }
  // The list is the page's own texts: a learner's text is left.
  if (m_pOwn) m_pOwn->Leave();
  StartNext(arrKinds[static_cast<std::size_t>(nEntry)]);
}

// Asks the course pane for the knowledge page.
void CFreePracticeMenu::OnEscape() { AskPane(commands::kOpenKnowledge); }
