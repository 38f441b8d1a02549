#include "CAnalysisView.h"

#include <algorithm>
#include <iterator>

#include "AnalysisStyle.h"
#include "CAnalysisLayout.h"
#include "content/CDisplaySettings.h"
#include "learner/CLearnerHistory.h"
#include "learner/CWeakPractice.h"
#include "learner/LearnerDays.h"
#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "shell/Commands.h"

CAnalysisView::CAnalysisView(int nCourse)
    : CContentPage(nCourse), m_scene(nCourse, &m_codes, &m_dictionary), m_rhythm(nCourse) {}

CAnalysisView::~CAnalysisView() {
  if (IsWindow()) DestroyWindow();
}

void CAnalysisView::SetWubiTables(const std::string& strCodeTable, std::string strDictionaryPath) {
  m_codes.SetTable(strCodeTable);
  m_strDictionaryPath = std::move(strDictionaryPath);
}

bool CAnalysisView::CreatePage(CWindow* pParent, int nId, const Rect& rc) {
  // The figures first: the window paints as soon as it exists.
  // A missing table leaves the pinyin and full codes out, nothing more.
  if (!m_strDictionaryPath.empty()) m_dictionary.Load(m_strDictionaryPath);
  m_scene.SetScheme(CColorScheme::Of(CDisplaySettings::ForUserFile(m_strUserFile).m_nScheme));
  Reload();
  if (!CreateChild(pParent, rc, nId)) return false;
  SetCursor(CursorShape::kArrow);
  const CAnalysisLayout layout(rc.Width(), rc.Height(), m_nCourse == 1);
  const CTextFont font = analysisstyle::SmallFont();
  m_btnBack.Create(this, layout.m_arrButtons[0], kBackId, gbk::Text(u8"返回成绩表"), font);
  // Weak-spot practice needs a history to be written to; a new learner
  // gets the home-row words.
  if (GetScene().GetData().IsKept() && m_pHistory != nullptr) {
    m_btnWeak.Create(this, layout.m_arrButtons[2], kWeakPracticeId, gbk::Text(u8"弱项练习"), font);
    m_btnAdaptive.Create(this, layout.m_rcAdaptiveButton, kAdaptiveId, gbk::Text(u8"自适应练习"), font);
  }
  // Nothing to clear without history.
  if (GetScene().GetData().HasHistory()) {
    m_btnClear.Create(this, layout.m_arrButtons[1], kClearId, gbk::Text(u8"清除记录"), font);
  }
  CreateViewButtons();
  BuildRing();
  SetFocus();
  return true;
}

void CAnalysisView::BuildRing() {
  // In the order they stand on the page; those not there are passed over.
  for (CPushButton* pButton : {&m_btnOpenRhythm, &m_btnBackToKeys, &m_btnGoalLess, &m_btnGoalMore, &m_btnTargetLess,
                               &m_btnTargetMore, &m_btnBack, &m_btnClear, &m_btnWeak, &m_btnAdaptive}) {
    m_ring.AddWindow(*pButton, [pButton] { pButton->Click(); });
  }
}

void CAnalysisView::OnKeyDown(unsigned nVirtKey, unsigned nRepeat) {
  // Escape goes up one step: from the goal view to the keys, then to the results table.
  if (nVirtKey == kVkEscape) {
    if (m_bRhythm) {
      ShowRhythm(false);
      SetFocus();
    } else {
      AskPane(commands::kShowResults);
    }
    return;
  }
  if (m_ring.OnKeyDown(*this, nVirtKey)) return;
  CContentPage::OnKeyDown(nVirtKey, nRepeat);
}

void CAnalysisView::OnKeyUp(unsigned nVirtKey) {
  m_ring.OnKeyUp(nVirtKey);
  CContentPage::OnKeyUp(nVirtKey);
}

void CAnalysisView::CreateViewButtons() {
  // The goal is written to the history, so the second view needs one, and
  // something practised to show.
  if (!GetScene().GetData().IsKept() || !GetScene().GetData().HasHistory() || m_pHistory == nullptr) return;
  const Rect rc = GetClientRect();
  const CTextFont font = analysisstyle::SmallFont();
  if (!m_bRhythm) {
    const CAnalysisLayout layout(rc.Width(), rc.Height(), m_nCourse == 1);
    m_btnOpenRhythm.Create(this, CRhythmLayout::OpenButton(layout), kOpenRhythmId, gbk::Text(u8"目标与节奏"), font);
    return;
  }
  const CRhythmLayout layout(rc.Width(), rc.Height(), m_nCourse == 1);
  m_btnBackToKeys.Create(this, layout.m_rcBackButton, kBackToKeysId, gbk::Text(u8"按键分析"), font);
  const CTextFont sign = analysisstyle::HeadingFont();
  m_btnGoalLess.Create(this, layout.m_rcGoalMinus, kGoalLessId, "-", sign);
  m_btnGoalMore.Create(this, layout.m_rcGoalPlus, kGoalMoreId, "+", sign);
  m_btnTargetLess.Create(this, layout.m_rcTargetMinus, kTargetLessId, "-", sign);
  m_btnTargetMore.Create(this, layout.m_rcTargetPlus, kTargetMoreId, "+", sign);
}

void CAnalysisView::ShowRhythm(bool bRhythm) {
  if (bRhythm == m_bRhythm) return;
  for (CPushButton* pButton : {&m_btnOpenRhythm, &m_btnBackToKeys, &m_btnGoalLess, &m_btnGoalMore, &m_btnTargetLess,
                               &m_btnTargetMore}) {
    if (pButton->IsWindow()) pButton->DestroyWindow();
  }
  m_bRhythm = bRhythm;
  CreateViewButtons();
  Invalidate();
}

std::int64_t CAnalysisView::LocalToday() const {
  CBackend& backend = CDesktop::Get().Backend();
  const std::int64_t nNow = backend.WallClockSeconds();
  return LocalDayOf(nNow, backend.UtcOffsetSeconds(nNow));
}

int CAnalysisView::NextGoal(int nMinutes, bool bMore) {
  if (bMore) {
    for (int n : kGoalSteps) {
      if (n > nMinutes) return n;
    }
    return kGoalSteps[std::size(kGoalSteps) - 1];
  }
  for (auto it = std::rbegin(kGoalSteps); it != std::rend(kGoalSteps); ++it) {
    if (*it < nMinutes) return *it;
  }
  return kGoalSteps[0];
}

int CAnalysisView::NextTarget(int nSpeed, bool bMore) const {
  // English in steps of 10 a minute (two words), Wubi of 5 characters.
  const int nStep = m_nCourse == 1 ? 10 : 5;
  const int nLeast = m_nCourse == 1 ? 50 : 10;
  const int nMost = m_nCourse == 1 ? 600 : 200;
  const int nOnStep = (nSpeed / nStep) * nStep;
  const int nNext = bMore ? nOnStep + nStep : (nOnStep == nSpeed ? nSpeed - nStep : nOnStep);
  return std::clamp(nNext, nLeast, nMost);
}

void CAnalysisView::SetGoal(int nMinutes, int nTarget) {
  if (m_pHistory == nullptr) return;
  std::string strMessage;
  if (!m_pHistory->SetGoal(m_nCourse, {LocalToday(), nMinutes, nTarget}, &strMessage)) {
    if (!strMessage.empty()) CDesktop::Get().ShowMessageBox(strMessage);
    return;
  }
  Reload();
  Invalidate();
}

void CAnalysisView::Reload() {
  CAnalysisData data;
  if (m_pHistory != nullptr) {
    // Just after log-in the class server may still be bringing the
    // learner's exercises from other machines; they are worth a moment.
    m_pHistory->AwaitClassHistory(kClassHistoryWaitMs);
    m_scene.SetCornerLine(m_pHistory->GetClassNotice());
    data.Load(*m_pHistory, m_nCourse, LocalToday());
  } else {
    data.Set({}, {}, {}, {});
  }
  m_scene.SetData(data);
  if (m_pHistory != nullptr && m_nCourse != 1) {
    const CWeakPracticePlan plan = PlanToday();
    m_scene.SetReview(plan.m_nDue, plan.m_nInBook);
  }
}

void CAnalysisView::OnPaint(CPainter& dc) {
  if (m_bRhythm) {
    m_rhythm.Paint(dc, GetClientRect(), m_scene.GetData());
  } else {
    m_scene.Paint(dc, GetClientRect());
  }
  m_ring.Paint(dc);
}

void CAnalysisView::OnCommand(int nCommand) {
  switch (nCommand) {
    case kBackId: AskPane(commands::kShowResults); break;
    case kClearId: OnClear(); break;
    case kWeakPracticeId: OnWeakPractice(); break;
    case kAdaptiveId: AskPane(commands::kShowAdaptive); break;
    case kOpenRhythmId: ShowRhythm(true); break;
    case kBackToKeysId: ShowRhythm(false); break;
    case kGoalLessId:
    case kGoalMoreId: {
      const CGoalSetting& setting = m_scene.GetData().Rhythm().m_setting;
      SetGoal(NextGoal(setting.m_nMinutes, nCommand == kGoalMoreId), setting.m_nTargetSpeed);
      break;
    }
    case kTargetLessId:
    case kTargetMoreId: {
      const CGoalSetting& setting = m_scene.GetData().Rhythm().m_setting;
      SetGoal(setting.m_nMinutes, NextTarget(setting.m_nTargetSpeed, nCommand == kTargetMoreId));
      break;
    }
    default: CContentPage::OnCommand(nCommand); return;
  }
  // A button clicked took the keys with it: they come back here.
  if (IsWindow()) SetFocus();
}

void CAnalysisView::OnClear() {
  // The Wubi course's characters go too: the mistake book and its review.
  const std::string strQuestion =
      m_nCourse == 1 ? gbk::Text(u8"要清除英文指法课程的全部按键统计和练习历史吗？\n练习成绩表里的成绩不受影响。")
                     : gbk::Text(u8"要清除五笔字型课程的全部按键统计、练习历史和错字本（连同复习进度）吗？\n"
                                 u8"练习成绩表里的成绩不受影响。");
  if (CDesktop::Get().AskOkCancel(strQuestion, {}, {gbk::Text(u8"清除"), gbk::Text(u8"取消")}) != kIdOk) return;
  if (m_pHistory == nullptr || !m_pHistory->GetStore().ClearUser(m_pHistory->GetUser(), m_nCourse)) {
    CDesktop::Get().ShowMessageBox(gbk::Text(u8"学习记录没能清除，请稍后再试。"));
    return;
  }
  Reload();
  if (m_btnClear.IsWindow()) m_btnClear.DestroyWindow();
  // Nothing is left to show but the sentence of the first view.
  ShowRhythm(false);
  if (m_btnOpenRhythm.IsWindow()) m_btnOpenRhythm.DestroyWindow();
  Invalidate();
}

CWeakPracticePlan CAnalysisView::PlanToday() const {
  const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
  // Asked for the Wubi review's figures only, which no lesson changes.
  return CWeakPractice::Make(m_pHistory->GetStore(), m_pHistory->GetUser(), m_nCourse, nToday,
                             CWeakPractice::SeedOfDay(nToday), 0);
}

void CAnalysisView::OnWeakPractice() {
  if (m_pHistory == nullptr) return;
  // Asked again now: the day may have turned since the page opened.
  if (m_nCourse != 1) {
    const CWeakPracticePlan plan = PlanToday();
    if (plan.m_nDue == 0) {
      const std::int64_t nToday = DayOf(CDesktop::Get().Backend().WallClockSeconds());
      CDesktop::Get().ShowMessageBox(CWeakPractice::NothingDueMessage(nToday, plan.m_nNextDueDay));
      return;
    }
  }
  AskPane(commands::kShowWeakPractice);
}
