#include "CPracticeSession.h"

#include <algorithm>
#include <filesystem>

#include "../aids/CEchoPad.h"
#include "../aids/CFallingWordsGame.h"
#include "../aids/CHandsView.h"
#include "../aids/CKeyboardView.h"
#include "../content/CUserSettings.h"
#include "../engines/CKeyRows.h"
#include "../content/ContentKey.h"
#include "../engines/CChaifenTable.h"
#include "../engines/ChaifenMarks.h"
#include "../platform/core/CDesktop.h"
#include "../platform/core/CFileSystem.h"
#include "../platform/core/Keys.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"
#include "CCandidateBar.h"
#include "CCountdown.h"
#include "CImeStatsPanel.h"
#include "CImeTypingLine.h"
#include "CKeyDrillWnd.h"
#include "CStatsPanel.h"
#include "CTypingLine.h"
#include "CWubiTypingLine.h"

namespace {

constexpr int kHandsBitmap = 359;
constexpr int kKeyDrillId = 0;
constexpr const char* kChaifenFile = ".\\wb\\chaifen.kxt";

const char* KeyTablePath(int nEnglish) { return nEnglish == 1 ? ".\\class\\eng_e.kxt" : ".\\wb\\wb_e.kxt"; }

// The drill's first character, or 0 (which no key and no description
// answers to) when the text is empty.
int FirstDrillChar(const CKeyDrill& drill) {
  return drill.GetExpected() == CKeyDrill::kNoKey ? 0 : drill.GetExpected();
}

}  // namespace

CPracticeSession::CPracticeSession() = default;

CPracticeSession::~CPracticeSession() { Close(); }

namespace {

// The radical keyboard's hands: three fifths of the plain ones, under the keys.
constexpr int kRadicalHandsWidth = 210;
constexpr int kRadicalHandsHeight = 98;
constexpr int kRadicalGap = 2;
// The countdown's foot and the exercise list's top-left corner (the list is
// the exercise menu's), which the keys stay clear of.
constexpr int kCountdownBottom = 158;
Point ListCorner(int W, int H) { return {W - 175, H - 243}; }

// From under the drill's description or the typing line to above the hands,
// across the page to the countdown's right edge; narrower when the keys
// would reach the exercise list.
Rect RadicalKeysArea(int nType, int W, int H) {
  const int nAbove = nType == 1 ? (H - 293) / 2 - 35 : H - 463;
  const int nTop = std::max(nAbove, kCountdownBottom) + kRadicalGap;
  const int nBottom = H - 100 - kRadicalHandsHeight - kRadicalGap;
  Rect rc{40, nTop, W - 35, nBottom};
  const CKeyRows rows = CKeyboardView::RadicalRows(rc);
  const Point corner = ListCorner(W, H);
  if (rows.KeyRect('p').right + kRadicalGap > corner.x && rows.KeyRect('l').bottom + kRadicalGap > corner.y) {
    rc.right = W - 235;
  }
  return rc;
}

}  // namespace

Rect CPracticeSession::ChildRect(Child child, int nType, int W, int H) {
  const int L = (W - 520) / 2;
  switch (child) {
    case Child::kRadicalKeys: return RadicalKeysArea(nType, W, H);
    case Child::kRadicalHands: {
      const Rect rcKeys = CKeyboardView::RadicalRows(RadicalKeysArea(nType, W, H)).Bounds();
      const int x = (rcKeys.left + rcKeys.right - kRadicalHandsWidth) / 2;
      return {x, H - 100 - kRadicalHandsHeight, x + kRadicalHandsWidth, H - 100};
    }
    case Child::kCountdown: return {W - 175, 15, W - 35, 158};
    case Child::kKeyDrill: return {L - 80, 35, L + 420, (H - 293) / 2 - 35};
    case Child::kHands: return {L - 20, H - 263, L + 330, H - 100};
    case Child::kKeyboardOrigin: {
      const int y = nType == 1 ? (H - 293) / 2 : H - 413;
      return {L - 20, y, L - 20, y};
    }
    case Child::kTypingLine:
      if (nType == 2) return {40, 20, W - 235, H - 463};
      // The candidate bar goes underneath.
      if (nType == kInputMethod) return {40, 20, W - 235, H - 170};
      if (nType == 3) return {40, 20, W - 235, H - 243};
      return {40, 20, W - 235, H - 100};
    case Child::kEchoPad: return {40, H - 230, W - 235, H - 100};
    case Child::kStats: return {W - 175, 158, W - 35, 308};
    case Child::kGame: return {(W - 625) / 2, (H - 501) / 2, (W + 275) / 2, (H + 441) / 2};
    case Child::kCandidateBar: return {40, H - 162, W - 235, H - 100};
  }
  return {};
}

Rect CPracticeSession::RectOf(Child child, int nType) const {
  const CDesktop& desk = CDesktop::Get();
  return ChildRect(child, nType, desk.ScreenWidth(), desk.ScreenHeight());
}

void CPracticeSession::SetUserFile(const std::string& strPath) {
  m_strUserFile = strPath;
  CUserSettings settings;
  settings.Load(strPath);
  m_nErrorSound = settings.m_bPracticeSound;
  SetDisplay(CDisplaySettings::ForUserFile(strPath));
}

void CPracticeSession::SetDisplay(const CDisplaySettings& display) {
  m_display = display;
  m_scheme = CColorScheme::Of(display.m_nScheme);
}

void CPracticeSession::SetObserver(IPracticeObserver* pObserver) {
  m_pObserver = pObserver;
  m_drill.SetObserver(pObserver);
  if (m_pTypingLine != nullptr) m_pTypingLine->SetObserver(pObserver);
  if (m_pWubiLine != nullptr) m_pWubiLine->SetObserver(pObserver);
  if (m_pImeLine != nullptr) m_pImeLine->SetObserver(pObserver);
}

std::int64_t CPracticeSession::Now() { return CDesktop::Get().NowMs(); }

int CPracticeSession::Start(int nType, CWindow* pParent, const std::string& strFile) {
  m_pParent = pParent;
  m_nCurrentType = nType;
  if (nType < 1 || nType > 5) return nType;
  // The exercise on screen goes on unchanged.
  if (m_nBuiltType == nType) return nType;
  // Read before the old screen goes, so a missing file leaves it on display.
  if (nType == 1) m_drill.Begin(content::ReadContentText(strFile));
  Close();
  // Until the new screen is complete nothing counts as built, so a failed
  // build is built afresh by the next Start.
  m_nBuiltType = 0;
  Build(nType, strFile);
  m_nBuiltType = nType;
  m_nCurrentType = nType;
  return nType;
}

int CPracticeSession::StartWithText(int nType, CWindow* pParent, std::string strText, const CWubiPhraseTable* pWords,
                                    std::size_t nStart) {
  m_pParent = pParent;
  m_nCurrentType = nType;
  if (nType < 2 || nType > 5) return nType;
  Close();
  m_nBuiltType = 0;
  m_bGivenText = true;
  m_strGivenText = std::move(strText);
  m_nGivenStart = nStart;
  m_pWords = pWords;
  Build(nType, std::string());
  m_pWords = nullptr;
  m_bGivenText = false;
  m_strGivenText.clear();
  m_nGivenStart = 0;
  m_nBuiltType = nType;
  m_nCurrentType = nType;
  return nType;
}

int CPracticeSession::StartInputMethod(CWindow* pParent, const std::string& strText, const CWubiPhraseTable* pTable) {
  m_pParent = pParent;
  m_nCurrentType = kInputMethod;
  Close();
  m_nBuiltType = 0;
  m_nKeysTyped = 0;
  m_imeFigures = {};
  CreateCountdown();
  m_pImeLine = std::make_unique<CImeTypingLine>();
  m_pImeLine->SetUserFile(m_strUserFile);
  m_pImeLine->SetTable(pTable);
  m_pImeLine->SetObserver(m_pObserver);
  m_pImeLine->SetLook(m_scheme, m_display.m_bLineEndMarks);
  m_pImeLine->Create(m_pParent, kChildId, RectOf(Child::kTypingLine, kInputMethod), kExtra);
  m_pImeLine->SetText(strText);
  m_pCandidateBar = std::make_unique<CCandidateBar>();
  m_pCandidateBar->SetInput(&m_pImeLine->Engine().GetInput());
  m_pCandidateBar->SetPanelColour(m_scheme.m_clrPanel);
  // A click picks a candidate as its digit does, and counts as that key.
  m_pCandidateBar->SetOnChoose([this](int n) { CharInputMethod(static_cast<unsigned>('1' + n)); });
  m_pCandidateBar->Create(m_pParent, kChildId, RectOf(Child::kCandidateBar, kInputMethod));
  m_pImeStats = std::make_unique<CImeStatsPanel>();
  m_pImeStats->SetEngine(&m_pImeLine->Engine());
  m_pImeStats->SetScheme(m_scheme);
  m_pImeStats->Create(m_pParent, kChildId, RectOf(Child::kStats, kInputMethod));
  m_nBuiltType = kInputMethod;
  return kInputMethod;
}

bool CPracticeSession::TakesEscape() const {
  return m_nCurrentType == kInputMethod && m_pImeLine != nullptr && m_pImeLine->Engine().IsComposing();
}

void CPracticeSession::Build(int nType, const std::string& strFile) {
  m_nKeysTyped = 0;
  switch (nType) {
    case 1:
      CreateKeyDrillWnd();
      CreateCountdown();
      CreateHands();
      CreateKeyboard(nType);
      m_pKeyboard->MarkNext(FirstDrillChar(m_drill));
      break;
    case 2:
      CreateCountdown();
      CreateHands();
      CreateKeyboard(nType);
      CreateTypingLine(nType, strFile);
      if (HasLine()) m_pHands->ShowFinger(LineExpectedKey());
      MarkCurrentRadicals();
      break;
    case 3:
      CreateCountdown();
      CreateEchoPad();
      CreateTypingLine(nType, strFile);
      CreateStats();
      break;
    case 4:
      CreateCountdown();
      CreateStats();
      CreateTypingLine(nType, strFile);
      break;
    case 5:
      // English: the game; Wubi: statistics and the Wubi line without its code hint.
      CreateCountdown();
      if (m_nEnglish == 1) {
        CreateGame(strFile);
      } else {
        CreateStats();
        CreateTypingLine(nType, strFile);
      }
      break;
    default: break;
  }
}

void CPracticeSession::CreateCountdown() {
  m_pCountdown = std::make_unique<CCountdown>();
  m_pCountdown->SetUserFile(m_strUserFile);
  m_pCountdown->Create(m_pParent, kChildId, RectOf(Child::kCountdown, m_nCurrentType), kClockBitmap);
}

void CPracticeSession::CreateKeyDrillWnd() {
  // Held before the table is read, so a missing table leaves nothing behind.
  m_pKeyDrill = std::make_unique<CKeyDrillWnd>();
  m_pKeyDrill->LoadKeyTable(KeyTablePath(m_nEnglish));
  m_pKeyDrill->SetScheme(m_scheme);
  m_pKeyDrill->Create(m_pParent, kKeyDrillId, RectOf(Child::kKeyDrill, m_nCurrentType), 0);
  m_pKeyDrill->ShowKey(FirstDrillChar(m_drill));
}

bool CPracticeSession::UsesRadicalKeys() const {
  return m_nEnglish != 1 && std::filesystem::exists(filesystem_paths::ResolveContentPath(KeyTablePath(0)));
}

void CPracticeSession::CreateHands() {
  m_pHands = std::make_unique<CHandsView>();
  const Child child = UsesRadicalKeys() ? Child::kRadicalHands : Child::kHands;
  m_pHands->Create(m_pParent, kChildId, RectOf(child, m_nCurrentType), kHandsBitmap);
}

void CPracticeSession::CreateKeyboard(int nType) {
  m_pKeyboard = std::make_unique<CKeyboardView>();
  m_pKeyboard->SetScheme(m_scheme);
  // The Wubi learner sees the radicals of each key as it is asked, on keys
  // large enough to read them. Without the key table the plain keyboard
  // stands there (the drill has reported it).
  if (UsesRadicalKeys()) {
    m_pKeyboard->UseRadicals(content::ReadContentText(KeyTablePath(0)));
    m_pKeyboard->CreateRadicalKeys(m_pParent, RectOf(Child::kRadicalKeys, nType));
    return;
  }
  const Rect rcOrigin = RectOf(Child::kKeyboardOrigin, nType);
  m_pKeyboard->Create(m_pParent, rcOrigin.left, rcOrigin.top);
}

void CPracticeSession::CreateTypingLine(int nType, const std::string& strFile) {
  if (m_nEnglish != 1) {
    CreateWubiLine(nType, strFile);
    return;
  }
  m_pTypingLine = std::make_unique<CTypingLine>();
  m_pTypingLine->SetUserFile(m_strUserFile);
  m_pTypingLine->SetObserver(m_pObserver);
  m_pTypingLine->SetLook(m_scheme, m_display.m_bLineEndMarks);
  m_pTypingLine->Create(m_pParent, kChildId, RectOf(Child::kTypingLine, nType), kExtra);
  if (m_bGivenText) {
    m_pTypingLine->SetText(m_strGivenText, m_nGivenStart);
  } else {
    m_pTypingLine->Load(strFile);
  }
}

void CPracticeSession::CreateWubiLine(int nType, const std::string& strFile) {
  m_pWubiLine = std::make_unique<CWubiTypingLine>();
  // The test shows no codes.
  if (nType == 5) m_pWubiLine->SetCodeHint(false);
  // A text of the program's own (the review) ends on its last shown character.
  m_pWubiLine->SetEndsOnLastShown(m_bGivenText);
  m_pWubiLine->SetUserFile(m_strUserFile);
  m_pWubiLine->SetObserver(m_pObserver);
  m_pWubiLine->SetCodeTable(m_strWubiTable);
  m_pWubiLine->SetRankTable(m_strWubiRanks);
  m_pWubiLine->SetWordTable(m_pWords);
  m_pWubiLine->SetLook(m_scheme, m_display.m_bLineEndMarks);
  // The test is typed without help; a review also shows what comes next.
  const CoachMode coach = nType == 5 ? CoachMode::kOff : m_pReviewFader ? CoachMode::kReview : CoachMode::kMistakes;
  m_pWubiLine->SetCoach(m_pChaifen, coach, m_pReviewFader);
  if (m_bFadingCodeHints && coach == CoachMode::kReview) m_pWubiLine->SetCodeHintFader(m_pReviewFader);
  m_pWubiLine->Create(m_pParent, kChildId, RectOf(Child::kTypingLine, nType), kExtra);
  if (m_bIdentificationNotes && nType == 2) m_pWubiLine->SetIdentificationNotes(&NotesTable());
  if (m_bGivenText) {
    m_pWubiLine->SetText(m_strGivenText, m_nGivenStart);
  } else {
    m_pWubiLine->Load(strFile);
  }
}

const CChaifenTable& CPracticeSession::NotesTable() {
  // The application's table, when it gave one, serves the notes too.
  if (m_pChaifen != nullptr) return *m_pChaifen;
  if (m_pNotesTable == nullptr) {
    auto pTable = std::make_unique<CChaifenTable>();
    // A damaged table gives the notes of the lines before the damage; a
    // missing one is reported like a missing lesson file.
    pTable->Parse(content::ReadContentText(kChaifenFile));
    m_pNotesTable = std::move(pTable);
  }
  return *m_pNotesTable;
}

void CPracticeSession::CreateGame(const std::string& strFile) {
  m_pGame = std::make_unique<CFallingWordsGame>();
  m_pGame->SetUserFile(m_strUserFile);
  m_pGame->Create(m_pParent, kGameId, RectOf(Child::kGame, m_nCurrentType));
  if (m_bGivenText) {
    m_pGame->SetText(m_strGivenText);
  } else {
    m_pGame->LoadText(strFile);
  }
}

bool CPracticeSession::GetTextPlace(std::size_t& nPageStart, bool& bAtEnd) const {
  if (m_pWubiLine != nullptr) {
    nPageStart = m_pWubiLine->Engine().GetPageStart();
    bAtEnd = m_pWubiLine->Engine().IsAtEnd();
    return true;
  }
  if (m_pTypingLine != nullptr) {
    nPageStart = m_pTypingLine->Engine().GetPageStart();
    bAtEnd = m_pTypingLine->Engine().IsAtEnd();
    return true;
  }
  return false;
}

int CPracticeSession::LineExpectedKey() const {
  if (m_pWubiLine != nullptr) return m_pWubiLine->GetExpectedKey();
  return m_pTypingLine != nullptr ? m_pTypingLine->GetExpectedKey() : 0;
}

int CPracticeSession::LineBackspaceAccepted() const {
  if (m_pWubiLine != nullptr) return m_pWubiLine->IsBackspaceAccepted();
  return m_pTypingLine != nullptr ? m_pTypingLine->IsBackspaceAccepted() : 0;
}

void CPracticeSession::LineTypeKey(unsigned nChar) {
  if (m_pWubiLine != nullptr) m_pWubiLine->TypeKey(nChar, Now());
  if (m_pTypingLine != nullptr) m_pTypingLine->TypeKey(nChar, Now());
}

void CPracticeSession::CreateEchoPad() {
  m_pEchoPad = std::make_unique<CEchoPad>();
  m_pEchoPad->SetUserFile(m_strUserFile);
  m_pEchoPad->Create(m_pParent, kChildId, RectOf(Child::kEchoPad, m_nCurrentType));
}

void CPracticeSession::CreateStats() {
  m_pStats = std::make_unique<CStatsPanel>();
  m_pStats->SetScheme(m_scheme);
  m_pStats->Create(m_pParent, kChildId, RectOf(Child::kStats, m_nCurrentType), kExtra);
}

void CPracticeSession::MarkWrongKey(int nExpected, int nTyped) {
  if (m_display.m_bWrongKeyFlash) {
    m_pKeyboard->FlashWrong(nExpected, nTyped, kWrongKeyFlashMs);
  } else {
    m_pKeyboard->MarkWrong(nExpected, nTyped);
  }
}

void CPracticeSession::PlayError() const {
  if (m_nErrorSound == 1) resources::PlayWave(kErrorWave);
}

void CPracticeSession::OnChar(unsigned nChar) {
  if (!IsTypingChar(nChar)) return;
  // Backspace alone takes back nothing: a run of it is still an empty run.
  if (nChar != 8) ++m_nKeysTyped;
  // The click of a key goes first: the error sound of a wrong one, played
  // as the key is judged, takes its place. The game sounds its own.
  const bool bGame = m_nCurrentType == 5 && m_nEnglish == 1;
  if (m_display.m_bKeySound && !bGame && m_nBuiltType != 0) resources::PlayWave(kKeyWave);
  switch (m_nCurrentType) {
    case 1: CharDrill(nChar); break;
    case 2: CharGuided(nChar); break;
    case 3: CharSentence(nChar); break;
    case 4: CharTyping(nChar); break;
    case 5:
      // English: the game takes the character; Wubi: its typing line.
      if (m_nEnglish != 1) {
        CharTyping(nChar);
      } else if (m_pGame != nullptr) {
        m_pGame->TypeKey(nChar);
      }
      break;
    case kInputMethod: CharInputMethod(nChar); break;
    default: break;
  }
}

void CPracticeSession::CharInputMethod(unsigned nChar) {
  if (m_pImeLine == nullptr) return;
  const CImePracticeEffects fx = m_pImeLine->TypeKey(nChar, Now());
  if (fx.m_bComposition && m_pCandidateBar != nullptr) m_pCandidateBar->Refresh();
  if (fx.m_bCounters && m_pImeStats != nullptr) m_pImeStats->Update(Now());
}

void CPracticeSession::CharDrill(unsigned nChar) {
  // The cross goes on before the key is judged; the key-up takes it off,
  // unless the learner asked for it to stay a while.
  if (m_pKeyboard != nullptr) MarkWrongKey(m_drill.GetExpected(), CKeyDrill::Lower(nChar));
  const CKeyDrill::Step step = m_drill.TypeChar(nChar, Now());
  if (!step.m_bRight) {
    PlayError();
    return;
  }
  const int nNext = m_drill.GetExpected();
  if (m_pKeyDrill != nullptr) m_pKeyDrill->ShowKey(nNext);
  if (m_pHands != nullptr) m_pHands->ShowFinger(nNext);
  if (step.m_bDone && m_pParent != nullptr) m_pParent->PostCommand(commands::kExerciseDone);
}

void CPracticeSession::CharGuided(unsigned nChar) {
  if (!HasLine()) return;
  const int nExpected = LineExpectedKey();
  if (nExpected != '\n') {
    // Only the right key reaches the line: the learner finds it before the text moves on.
    if (static_cast<int>(nChar) == nExpected) {
      LineTypeKey(nChar);
    } else {
      // The wrong key never reaches the line, so it is judged here; a Wubi
      // character it came in counts as mistyped all the same.
      if (m_pObserver != nullptr) m_pObserver->OnKeyJudged(nExpected, static_cast<int>(nChar), false, Now());
      if (m_pWubiLine != nullptr) m_pWubiLine->RefuseKey(nChar);
      PlayError();
      if (m_pKeyboard != nullptr && m_display.m_bWrongKeyFlash) MarkWrongKey(nExpected, static_cast<int>(nChar));
      if (m_pKeyboard != nullptr) m_pKeyboard->MarkNext(nExpected);
    }
  }
  if (m_pHands != nullptr) m_pHands->ShowFinger(LineExpectedKey());
  MarkCurrentRadicals();
}

void CPracticeSession::MarkCurrentRadicals() {
  if (m_pKeyboard == nullptr || m_pWubiLine == nullptr) return;
  const CRadicalLayout* pLayout = m_pKeyboard->GetRadicalLayout();
  if (pLayout == nullptr) return;
  const ChaifenEntry* pEntry = m_pChaifen != nullptr ? m_pChaifen->Find(m_pWubiLine->CurrentChar()) : nullptr;
  // Only the keys whose marks change are drawn again.
  m_pKeyboard->SetMarks(pEntry != nullptr ? chaifen_marks::Of(*pEntry, *pLayout) : CRadicalMarks());
}

void CPracticeSession::CharSentence(unsigned nChar) {
  if (!HasLine()) return;
  if (nChar == 8) {
    // The pad takes back exactly what the line took back, so the two agree.
    LineTypeKey(nChar);
    if (m_pEchoPad != nullptr && LineBackspaceAccepted() == 1) m_pEchoPad->Echo(8);
  } else {
    // At a line end whatever was typed ends the pad's line too.
    if (m_pEchoPad != nullptr) m_pEchoPad->Echo(LineExpectedKey() == 13 ? 13 : nChar);
    LineTypeKey(nChar);
  }
  UpdateStats();
}

void CPracticeSession::CharTyping(unsigned nChar) {
  if (!HasLine()) return;
  LineTypeKey(nChar);
  UpdateStats();
}

void CPracticeSession::UpdateStats() {
  if (m_pStats == nullptr) return;
  if (m_pWubiLine != nullptr) {
    m_pStats->Update(m_pWubiLine->GetTypedCount(), static_cast<int>(m_pWubiLine->GetAccuracy()),
                     m_pWubiLine->GetBackspaceCount());
  } else if (m_pTypingLine != nullptr) {
    m_pStats->Update(m_pTypingLine->GetTypedCount(), static_cast<int>(m_pTypingLine->GetAccuracy()),
                     m_pTypingLine->GetBackspaceCount());
  }
}

void CPracticeSession::OnKeyDown(unsigned nVirtKey) {
  if (m_nCurrentType == kInputMethod) {
    if (m_pCountdown != nullptr) m_pCountdown->StartTimer();
    // Escape has no character: the input method hears it here.
    if (nVirtKey == kVkEscape && TakesEscape()) CharInputMethod(CWubiInputEngine::kEscape);
    return;
  }
  if (m_nCurrentType < 1 || m_nCurrentType > 5) return;
  if ((m_nCurrentType == 1 || m_nCurrentType == 2) && m_pKeyboard != nullptr) m_pKeyboard->SetStateByCode(nVirtKey, 1);
  // The first key press of an exercise starts its clock.
  if (m_pCountdown != nullptr) m_pCountdown->StartTimer();
}

void CPracticeSession::OnKeyUp(unsigned nVirtKey) {
  if ((m_nCurrentType != 1 && m_nCurrentType != 2) || m_pKeyboard == nullptr) return;
  m_pKeyboard->SetStateByCode(nVirtKey, 0);
  // In the drill the next key is green again after every release, also
  // after a wrong key whose cross has just gone.
  if (m_nCurrentType == 1) m_pKeyboard->MarkNext(m_drill.GetExpected());
}

void CPracticeSession::Paint(CPainter& dc) {
  // The keyboard's picture lies on the owner page itself, under its keys;
  // it exists only while a key drill or guided practice is on screen.
  if (m_pKeyboard != nullptr) m_pKeyboard->PaintBackground(dc);
}

void CPracticeSession::Stop() {
  switch (m_nCurrentType) {
    case 1:
    case 2:
      if (m_pCountdown != nullptr) m_pCountdown->StopTimer();
      break;
    case 5:
      if (m_pGame != nullptr) m_pGame->StopTimer();
      if (m_pCountdown != nullptr) m_pCountdown->StopTimer();
      break;
    case 3:
    case 4:
      if (m_pCountdown != nullptr) m_pCountdown->StopTimer();
      if (m_pStats != nullptr) m_pStats->StopTimer();
      break;
    case kInputMethod:
      if (m_pCountdown != nullptr) m_pCountdown->StopTimer();
      if (m_pImeStats != nullptr) m_pImeStats->StopTimer();
      break;
    default: break;
  }
}

void CPracticeSession::Collect() {
  if ((m_nCurrentType == 3 || m_nCurrentType == 4) && m_pStats != nullptr) {
    m_nSpeed = m_pStats->GetSpeed();
    m_nAccuracy = m_pStats->GetShownAccuracy();
    m_nBackspaces = m_pStats->GetShownBackspaces();
  }
  if (m_nCurrentType == kInputMethod && m_pImeLine != nullptr) {
    // The figures stand at the last key: the time after it is no typing.
    const CImePracticeEngine& engine = m_pImeLine->Engine();
    m_imeFigures = engine.Figures(engine.GetLastKeyMs());
    m_nSpeed = m_imeFigures.m_nSpeed;
    m_nAccuracy = m_imeFigures.m_nAccuracy;
    m_nBackspaces = m_imeFigures.m_nBackspaces;
  }
  // The Wubi test has no game: its results stay as they were.
  if (m_nCurrentType == 5 && m_pGame != nullptr) {
    m_nGameScore = static_cast<std::int32_t>(m_pGame->GetScore());
    m_nGameLevel = m_pGame->GetLevel();
  }
}

void CPracticeSession::CloseAndForget() {
  Close();
  m_nBuiltType = 0;
}

void CPracticeSession::Close() {
  m_pKeyDrill.reset();
  m_pImeStats.reset();
  m_pCandidateBar.reset();
  m_pImeLine.reset();
  m_pHands.reset();
  // The radical keys' board lies on the page itself, under no window of
  // its own: the page paints its background there again.
  if (m_pKeyboard != nullptr && m_pParent != nullptr && m_pParent->IsWindow() &&
      !m_pKeyboard->RadicalFrame().IsEmpty()) {
    m_pParent->InvalidateRect(m_pKeyboard->RadicalFrame());
  }
  m_pKeyboard.reset();
  m_pCountdown.reset();
  m_pTypingLine.reset();
  m_pWubiLine.reset();
  m_pStats.reset();
  m_pGame.reset();
  m_pEchoPad.reset();
}
