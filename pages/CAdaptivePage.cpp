/*
 * Runs the adaptive practice page, which switches between an overview of the path and an exercise
 * typed from it; m_bPractising tells which of the two is on. MakePlan turns the learner's history
 * into m_plan, and both the overview's figures and the next exercise's text come from that plan.
 * It is therefore remade after an exercise ends, after Escape stops one and after the target
 * changes, before the overview is painted again. The overview's buttons are destroyed when an
 * exercise starts and made again when it is over. PaintOverview is static and is given all it
 * draws, so it needs no live page.
 */
#include "CAdaptivePage.h"

#include "AdaptiveText.h"
#include "CAdaptiveLayout.h"
#include "CWeakPracticePage.h"
#include "PageDrawing.h"
#include "engines/CKeyTable.h"
#include "learner/CLearnerHistory.h"
#include "learner/CPathContent.h"
#include "learner/LearnerDays.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileFault.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/CPainterSurface.h"
#include "shell/Commands.h"

namespace {

constexpr Color kChartGround = Rgb(0xF4, 0xF4, 0xF8);

CTextFont TitleFont() { return SongFont(16, 700); }
CTextFont ButtonFont() { return SongFont(12); }

// The figures' type, smaller for a line too long for its room (a long list
// of what is still short of the target), so that none is cut off.
CTextFont LineFontFor(const std::string& strLine, int nFont, int nRoom) {
  // The search stops at this height whether or not the line fits by then, and a type that starts
  // at or below it is returned unchanged.
  constexpr int kSmallest = 10;
  CTextFont font = SongFont(nFont);
  while (font.m_nHeight > kSmallest && CFontEngine::Instance().TextWidth(font, strLine) > nRoom) --font.m_nHeight;
  return font;
}

// nItem is the item's index in the path, so eval must have been made from that same path. Locked
// is tested first, and an unlocked item that is not practisable is waiting. The focus index means
// something only while m_bHasFocus is set.
CPathMark MarkOf(const CPathEvaluation& eval, std::size_t nItem) {
  const CPathItemState& state = eval.m_arrItems[nItem];
  CPathMark mark;
  mark.m_look = !state.m_bUnlocked ? PathLook::kLocked : state.m_bPractisable ? PathLook::kUnlocked : PathLook::kWaiting;
  mark.m_dLevel = state.m_dLevel;
  mark.m_bFocus = eval.m_bHasFocus && eval.m_nFocusItem == nItem;
  return mark;
}

// The legend of the marks: a square of each look and its name.
void PaintLegend(CPainter& dc, const Rect& rc, const CPathColours& colours, Color clrText) {
  struct Entry {
    Color m_c;
    const char8_t* m_pszName;
  };
  const Entry arrEntries[] = {{colours.m_locked, u8"未解锁"}, {colours.m_waiting, u8"待练"},
                              {colours.m_far, u8"差得远"},    {colours.m_half, u8"接近"},
                              {colours.m_near, u8"达到目标"}, {colours.m_focus, u8"重点"}};
  const CTextFont font = SongFont(12);
  int x = rc.left;
  const int h = 12;
  // Centres the squares in the row: the layout's legend runs from 13 to 32, so (19 - 12) / 2 = 3
  // puts them at y = 16.
  const int y = rc.top + (rc.Height() - h) / 2;
  for (const Entry& e : arrEntries) {
    dc.FillRect({x, y, x + h, y + h}, e.m_c);
    x += h + 3;
    const std::string strName = gbk::Text(e.m_pszName);
    dc.TextOut(x, y, strName, font, clrText);
    // The next square starts after the measured name: a name 36 wide takes 12 + 3 + 36 + 10 = 61
    // of the row.
    x += CFontEngine::Instance().TextWidth(font, strName) + 10;
  }
}

}  // namespace

CAdaptivePage::CAdaptivePage(int nCourse) : CExercisePage(nCourse) {}

// The values fill CPathColours by position, so reordering its fields would recolour the marks and
// their legend without a compile error.
CPathColours CAdaptivePage::Colours(const CColorScheme& scheme) {
  // The tints from far to near are the scheme's error colours, as on the
  // analysis page's heat map; grey, pale blue and the orange frame keep
  // apart from them in every scheme.
  return {Rgb(0xB4, 0xB4, 0xBC), Rgb(0x88, 0x88, 0x90), Rgb(0xC8, 0xDC, 0xFF), scheme.m_clrBad,
          scheme.m_clrFair,      scheme.m_clrGood,      Rgb(0xFF, 0x80, 0x00), Rgb(0x10, 0x10, 0x30)};
}

std::vector<std::pair<char, CPathMark>> CAdaptivePage::KeyMarks(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  std::vector<std::pair<char, CPathMark>> arrMarks;
  for (std::size_t i = 0; i < path.Items().size(); ++i) {
    const CPathItem& item = path.Items()[i];
    const CPathMark mark = MarkOf(plan.m_eval, i);
    // The mark goes on 0x10, the virtual-key code of Shift, in place of the item's own m_chKey.
    if (item.m_tier == PathTier::kCapitals) {
      // The capitals are typed with either Shift.
      arrMarks.emplace_back('\x10', mark);
      continue;
    }
    arrMarks.emplace_back(item.m_chKey, mark);
  }
  return arrMarks;
}

CPathChart::KeyMarks CAdaptivePage::ChartMarks(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  CPathChart::KeyMarks marks;
  for (std::size_t i = 0; i < path.Items().size(); ++i) {
    const CPathItem& item = path.Items()[i];
    // 'a' gives 0 and 'z' gives 25; an item on another key has no place among the chart's letters
    // and is passed over.
    const int nLetter = item.m_chKey - 'a';
    if (nLetter < 0 || nLetter >= 26) continue;
    CPathKeyMarks& key = marks[static_cast<std::size_t>(nLetter)];
    const CPathMark mark = MarkOf(plan.m_eval, i);
    switch (item.m_tier) {
      case PathTier::kRadicals:
        // Grows on demand, so the radicals may come in any order: if radical 3 comes first the
        // list gets four entries, and 0 to 2 hold default marks until their items come.
        if (key.m_arrRadicals.size() <= item.m_nRadical) key.m_arrRadicals.resize(item.m_nRadical + 1);
        key.m_arrRadicals[item.m_nRadical] = mark;
        break;
      case PathTier::kOneKey: key.m_oneKey = mark; break;
      case PathTier::kTwoKey: key.m_twoKey = mark; break;
      // Items of the other tiers are not marked on the chart.
      default: break;
    }
  }
  return marks;
}

void CAdaptivePage::PaintOverview(CPainter& dc, const Rect& rcClient, const CAdaptivePath& path,
                                  const CAdaptivePlan& plan, const CRadicalLayout* pLayout,
                                  const CColorScheme& scheme) {
  const CPathColours colours = Colours(scheme);
  const bool bEnglish = path.Course() == 1;
  // Only the size of rcClient is used and the layout counts from 0, so the painter's origin must
  // be the page's top left corner. CreateButtons computes the same layout for the real buttons;
  // both need the same size and course, or the buttons leave their places beside the text.
  const CAdaptiveLayout layout(rcClient.Width(), rcClient.Height(), bEnglish);
  const std::string strTitle = gbk::Text(bEnglish ? u8"英文指法 自适应练习" : u8"五笔字型 自适应练习");
  dc.TextOut(layout.m_ptTitle.x, layout.m_ptTitle.y, strTitle, TitleFont(), scheme.m_clrProgress);
  PaintLegend(dc, layout.m_rcLegend, colours, scheme.m_clrPanelText);
  if (bEnglish) {
    CPathKeyboard keyboard;
    if (keyboard.Build(KeyMarks(path, plan), colours)) {
      keyboard.Paint(dc, layout.m_rcBoard);
    }
  } else if (pLayout != nullptr) {
    // Without a radical layout the chart's room stays empty, and the title, legend and figures are
    // still drawn.
    CPainterSurface surface(dc);
    CPathChart::Draw(surface, layout.m_rcBoard, *pLayout, ChartMarks(path, plan), colours, kChartGround);
  }
  // The order of these lines matters here: index 1 is coloured as the news of what was unlocked,
  // and the layout puts - and + beside index 2.
  const std::vector<std::string> arrLines = adaptivetext::Lines(path, plan);
  for (std::size_t n = 0; n < arrLines.size(); ++n) {
    const int y = layout.LineTop(static_cast<int>(n));
    // What this step unlocked stands out.
    const bool bNew = n == 1 && plan.m_eval.m_nUnlocked > plan.m_eval.m_nUnlockedBefore;
    // Each line is fitted by itself, so a long one shrinks alone while the spacing stays that of
    // the layout's type.
    const CTextFont font = LineFontFor(arrLines[n], layout.m_nLineFont, layout.m_rcLines.Width());
    dc.TextOut(layout.m_rcLines.left, y, arrLines[n], font, bNew ? scheme.m_clrRight : scheme.m_clrPanelText);
  }
}

bool CAdaptivePage::OnCreatePage(const Rect&) {
  // Taken before an exercise puts the path's codes in front of the table. StartPractice joins them
  // to this copy each time, so the codes of earlier exercises do not pile up.
  m_strBaseTable = GetSession().GetWubiCodeTable();
  if (m_nCourse == 1) {
    m_path = CAdaptivePath::English();
  } else {
    std::string strError;
    m_path = pathcontent::WubiPath(m_pChaifen, strError);
    try {
      CKeyTable keys;
      keys.Parse(content::ReadContentText(".\\wb\\wb_e.kxt"));
      m_layout.Parse(keys);
    } catch (const CFileFault& fault) {
      strError = fault.Message();
      // Dropping the path makes an unreadable key table end in the same message as a path that
      // could not be built.
      m_path.reset();
    }
    if (!m_path) {
      CDesktop::Get().ShowMessageBox(gbk::Text(u8"五笔的字根表或拆分表读不出来，自适应练习没法开始。"));
      AskPane(commands::kLeaveAdaptive);
      // The page itself was created, so this is no failure; leaving is asked of the pane. Until
      // then m_path stays empty, and MakePlan, StartPractice, ChangeTarget and OnPaint each stop
      // on that.
      return true;
    }
  }
  // The plan comes first because CreateButtons makes the start button only when the plan has a
  // text.
  MakePlan();
  ShowOverview();
  return true;
}

void CAdaptivePage::OnDestroyPage() { DestroyButtons(); }

void CAdaptivePage::KeepState(const CPathState& state) {
  CLearnerHistory* pHistory = GetLearnerHistory();
  // With no history, or one that is not kept, the state is dropped without a message.
  if (pHistory == nullptr || !pHistory->IsKept()) return;
  std::string strMessage;
  if (!pHistory->SetPathState(m_nCourse, state, &strMessage) && !strMessage.empty()) {
    CDesktop::Get().ShowMessageBox(strMessage);
  }
}

void CAdaptivePage::MakePlan() {
  if (!m_path) return;
  // Without a history the plan is made from an empty store and an empty user name. It is static so
  // that the reference below stays valid.
  static const CLearnerStore kNoStore;
  const CLearnerHistory* pHistory = GetLearnerHistory();
  const CLearnerStore& store = pHistory != nullptr ? pHistory->GetStore() : kNoStore;
  const std::string strUser = pHistory != nullptr ? pHistory->GetUser() : std::string();
  const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
  m_plan = CAdaptivePractice::Make(store, strUser, *m_path, pathcontent::EnglishWords(), nToday);
  // Written back only when making the plan changed the state, so remaking an unchanged plan saves
  // nothing.
  if (m_plan.m_bStateChanged) KeepState(m_plan.m_state);
}

// May be called again while the buttons stand: each is created only if its window is missing.
void CAdaptivePage::CreateButtons() {
  const Rect rc = GetClientRect();
  const CAdaptiveLayout layout(rc.Width(), rc.Height(), m_nCourse == 1);
  if (!m_btnBack.IsWindow()) m_btnBack.Create(this, layout.m_rcBack, kBackId, gbk::Text(u8"返回"), ButtonFont());
  if (!m_btnStart.IsWindow() && !m_plan.m_strText.empty()) {
    m_btnStart.Create(this, layout.m_rcStart, kStartId, gbk::Text(u8"开始练习"), ButtonFont());
  }
  const CTextFont targetFont = SongFont(layout.m_nTargetButtonFont);
  if (!m_btnLess.IsWindow()) m_btnLess.Create(this, layout.m_rcTargetMinus, kTargetLessId, "-", targetFont);
  if (!m_btnMore.IsWindow()) m_btnMore.Create(this, layout.m_rcTargetPlus, kTargetMoreId, "+", targetFont);
  // Filled once for the life of the page. The ring is given the button members, which outlast
  // their windows, so it need not be refilled when the windows are destroyed and made again.
  if (m_ring.Count() == 0) {
    // In the order they stand: the top row, then the target's buttons.
    for (CPushButton* pButton : {&m_btnStart, &m_btnBack, &m_btnLess, &m_btnMore}) {
      // The pointer is captured by value; a reference would be to the loop's variable, which is
      // gone when the button is pressed.
      m_ring.AddWindow(*pButton, [pButton] { pButton->Click(); });
    }
  }
}

void CAdaptivePage::DestroyButtons() {
  for (CPushButton* pButton : {&m_btnStart, &m_btnBack, &m_btnLess, &m_btnMore}) {
    // The start button may never have been made, and none of them stands when the page is
    // destroyed during an exercise.
    if (pButton->IsWindow()) pButton->DestroyWindow();
  }
}

// Callers make the plan first, since the buttons and the next paint both read it.
void CAdaptivePage::ShowOverview() {
  m_bPractising = false;
  GetSession().CloseAndForget();
  CreateButtons();
  // The keys come back to the page from a button clicked.
  SetFocus();
  Invalidate();
}

void CAdaptivePage::StartPractice() {
  if (!m_path || m_plan.m_strText.empty()) return;
  DestroyButtons();
  m_bPractising = true;
  CPracticeSession& session = GetSession();
  // A missing phrase table is not reported here; the exercise then starts without one.
  const CWubiPhraseTable* pWords = m_plan.m_bWords ? PhraseTable(false) : nullptr;
  if (m_nCourse == 0) {
    // The path's own codes first: a character is typed by its full code
    // until its simple code is unlocked. The places among candidates are
    // those of the course's codes, so none is shown.
    session.SetWubiCodeTable(m_plan.m_strCodes + m_strBaseTable);
    session.SetWubiRankTable(std::string());
    // Starts from an empty fader and refills it from the history, so nothing from the previous
    // exercise remains. It is a member because the session is handed its address.
    m_fader = CHintFader();
    if (const CLearnerHistory* pHistory = GetLearnerHistory()) {
      for (const auto& [strChar, nRights] : pHistory->GetStore().GetCharHints(pHistory->GetUser())) {
        m_fader.SetRights(strChar, nRights);
      }
    }
    session.SetReviewFader(&m_fader);
    session.SetFadingCodeHints(true);
  }
  // Comes after the tables and the fader are set, as it starts the session on the text.
  // kPathExercise is the kind the log records in place of the screen's own type.
  StartExerciseWithText(kScreen, m_plan.m_strText, {0, -1, false, CHistoryRow::kPathExercise}, pWords);
  Invalidate();
}

void CAdaptivePage::OnExerciseFinished() {
  // The base page has already ended the exercise and closed its box, so the history the plan reads
  // includes it.
  MakePlan();
  ShowOverview();
}

void CAdaptivePage::OnEscape() {
  if (!m_bPractising) {
    AskPane(commands::kLeaveAdaptive);
    return;
  }
  // Ends the exercise first, so that what was typed is handed to the history before MakePlan reads
  // it.
  EndExercise();
  MakePlan();
  ShowOverview();
}

void CAdaptivePage::ChangeTarget(bool bMore) {
  if (!m_path) return;
  const bool bEnglish = m_nCourse == 1;
  // For English, + adds a step and - takes one away. For Wubi, + compares true with false and
  // takes a step away, while - compares false with false and adds one.
  const int nStep = bEnglish ? CAdaptivePath::kEnglishTargetStep : CAdaptivePath::kWubiTargetStep;
  // Wubi's target is a time: more is slower, so + asks for less.
  const int nChange = (bMore == bEnglish) ? nStep : -nStep;
  CPathState state = m_plan.m_state;
  state.m_nTarget = CAdaptivePath::ClampTarget(m_nCourse, m_plan.m_nTarget + nChange);
  // At either limit the clamped value equals the old one, and nothing is saved or planned again.
  if (state.m_nTarget == m_plan.m_nTarget) return;
  // Has to come before MakePlan, which gets the new target only through the history's store and
  // not from this local copy.
  KeepState(state);
  MakePlan();
  Invalidate();
}

void CAdaptivePage::OnCommand(int nCommand) {
  switch (nCommand) {
    case kStartId: StartPractice(); break;
    case kBackId: AskPane(commands::kLeaveAdaptive); break;
    case kTargetLessId: ChangeTarget(false); break;
    case kTargetMoreId: ChangeTarget(true); break;
    // The exercise's own end report is among the commands passed on to the base page.
    default: CExercisePage::OnCommand(nCommand); break;
  }
}

void CAdaptivePage::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  if (!m_bPractising) {
    // Enter and Space act on their character (OnChar), so that neither
    // reaches the typing line a press of 开始练习 opens.
    if (nVirtKey == kVkReturn || nVirtKey == kVkSpace) return;
    // The ring's frame is drawn by OnPaint, so a key it takes needs a repaint. Other keys go on to
    // the base page, where Escape becomes OnEscape.
    if (m_ring.OnKeyDown(*this, nVirtKey)) {
      Invalidate();
      return;
    }
  }
  CExercisePage::OnKeyDown(nVirtKey, nRepeat);
}

void CAdaptivePage::OnKeyUp(unsigned nVirtKey) {
  if (!m_bPractising) m_ring.OnKeyUp(nVirtKey);
  CExercisePage::OnKeyUp(nVirtKey);
}

void CAdaptivePage::OnChar(unsigned nChar) {
  if (m_bPractising) {
    CExercisePage::OnChar(nChar);
    return;
  }
  switch (nChar) {
    case '\r':
    case ' ':
      // The framed button, or without a frame Enter starts the text.
      if (m_ring.Focus() >= 0) {
        // The ring is given Enter for both characters, so Space presses the framed button too.
        // Space without a frame does nothing.
        m_ring.OnKeyDown(*this, kVkReturn);
      } else if (nChar == '\r') {
        StartPractice();
      }
      break;
    case '+':
    case '=':
      ChangeTarget(true);
      break;
    case '-':
      ChangeTarget(false);
      break;
    default: CExercisePage::OnChar(nChar); break;
  }
}

void CAdaptivePage::OnPaint(CPainter& dc) {
  // The base page paints its frame and ground first; what follows is drawn over them.
  CExercisePage::OnPaint(dc);
  if (!m_path) return;
  if (m_bPractising) {
    CWeakPracticePage::PaintTitle(
        dc, CWeakPracticePage::TitleRect(CDesktop::Get().ScreenWidth(), CDesktop::Get().ScreenHeight()),
        m_plan.m_strTitle);
    return;
  }
  PaintOverview(dc, GetClientRect(), *m_path, m_plan, m_nCourse == 1 ? nullptr : &m_layout, GetSession().Scheme());
  // Last, so that the focus frame lies over the overview.
  m_ring.Paint(dc);
}
